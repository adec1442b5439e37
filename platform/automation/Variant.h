// SPDX-License-Identifier: MIT
// The platform's Variant: Empty, Null, Boolean, Integer (16 bit), Long (32 bit), Double, String, Object,
// with the runtime's conversions between them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <optional>
#include <variant>

namespace automation {

class Object;

enum class VarType { Empty, Null, Boolean, Integer, Long, Double, String, Object };

class Variant {
 public:
  Variant() = default;  // Empty
  Variant(bool value) : value_(value) {}
  Variant(int32_t value) : value_(value) {}
  Variant(double value) : value_(value) {}
  Variant(std::string value) : value_(std::move(value)) {}
  Variant(const char* value) : value_(std::string(value)) {}
  Variant(std::shared_ptr<Object> value) : value_(std::move(value)) {}

  static Variant null();
  static Variant integer(int16_t value);

  VarType type() const { return static_cast<VarType>(value_.index()); }
  bool isEmpty() const { return type() == VarType::Empty; }
  bool isNull() const { return type() == VarType::Null; }
  bool isNumeric() const;  // Boolean, Integer, Long, Double, or Empty

  // Conversions as the runtime makes them: Null raises 94, a text that is no number 13, a number
  // outside the target range 6; Double to whole numbers rounds halves to even.
  bool toBool() const;
  int16_t toInteger() const;
  int32_t toLong() const;
  double toDouble() const;
  std::string toString() const;
  std::shared_ptr<Object> toObject() const;  // 424 when the Variant holds no object

  friend bool operator==(const Variant& a, const Variant& b) { return a.value_ == b.value_; }

 private:
  struct EmptyTag {
    bool operator==(const EmptyTag&) const = default;
  };
  struct NullTag {
    bool operator==(const NullTag&) const = default;
  };
  using Storage =
      std::variant<EmptyTag, NullTag, bool, int16_t, int32_t, double, std::string, std::shared_ptr<Object>>;
  explicit Variant(Storage value) : value_(std::move(value)) {}
  Storage value_;
};

// Compares two Variants as the runtime's relational operators do: numbers by value, texts as texts,
// a number and a numeric text by value. Returns nullopt when a Null takes part; raises 13 when the
// values cannot be compared.
std::optional<int> compareVariants(const Variant& a, const Variant& b);

}  // namespace automation
