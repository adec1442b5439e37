// SPDX-License-Identifier: MIT
#include "platform/automation/Variant.h"

#include "platform/automation/AutomationError.h"
#include "platform/runtime/Conversions.h"

namespace automation {

Variant Variant::null() { return Variant(Storage(NullTag{})); }
// Passed to the public constructors, an int16_t would be promoted to int32_t and stored as a Long;
// building the Storage directly keeps it an Integer.
Variant Variant::integer(int16_t value) { return Variant(Storage(value)); }

bool Variant::isNumeric() const {
  switch (type()) {
    case VarType::Empty:
    case VarType::Boolean:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Double:
      return true;
    default:
      return false;
  }
}

double Variant::toDouble() const {
  switch (type()) {
    case VarType::Empty:
      return 0;
    case VarType::Null:
      raise(err::InvalidUseOfNull);
    case VarType::Boolean:
      // True counts as -1, so it compares equal to the number -1 and less than 0.
      return std::get<bool>(value_) ? -1 : 0;
    case VarType::Integer:
      return std::get<int16_t>(value_);
    case VarType::Long:
      return std::get<int32_t>(value_);
    case VarType::Double:
      return std::get<double>(value_);
    case VarType::String:
      return runtime::textToDouble(std::get<std::string>(value_));
    case VarType::Object:
      break;
  }
  raise(err::TypeMismatch);
}

int32_t Variant::toLong() const {
  if (type() == VarType::Long) return std::get<int32_t>(value_);
  return runtime::toLong(toDouble());
}

int16_t Variant::toInteger() const {
  if (type() == VarType::Integer) return std::get<int16_t>(value_);
  return runtime::toInteger(toDouble());
}

bool Variant::toBool() const {
  if (type() == VarType::Boolean) return std::get<bool>(value_);
  if (type() == VarType::String) {
    const std::string& s = std::get<std::string>(value_);
    if (s.size() == 4 && (s == "True" || s == "true" || s == "TRUE")) return true;
    if (s.size() == 5 && (s == "False" || s == "false" || s == "FALSE")) return false;
  }
  return toDouble() != 0;
}

std::string Variant::toString() const {
  switch (type()) {
    case VarType::Empty:
      return {};
    case VarType::Null:
      raise(err::InvalidUseOfNull);
    case VarType::Boolean:
      return std::get<bool>(value_) ? "True" : "False";
    case VarType::Integer:
      return std::to_string(std::get<int16_t>(value_));
    case VarType::Long:
      return std::to_string(std::get<int32_t>(value_));
    case VarType::Double:
      return runtime::numberToText(std::get<double>(value_));
    case VarType::String:
      return std::get<std::string>(value_);
    case VarType::Object:
      break;
  }
  raise(err::TypeMismatch);
}

std::shared_ptr<Object> Variant::toObject() const {
  // Only the type is checked: a Variant built from a null pointer still has type Object and yields
  // null here.
  if (type() != VarType::Object) raise(err::ObjectRequired);
  return std::get<std::shared_ptr<Object>>(value_);
}

std::optional<int> compareVariants(const Variant& a, const Variant& b) {
  if (a.isNull() || b.isNull()) return std::nullopt;
  // Two texts compare character by character, so "10" sorts before "9"; with the number 10 on one
  // side and "9" on the other, the result is 1.
  if (a.type() == VarType::String && b.type() == VarType::String) {
    int c = a.toString().compare(b.toString());
    return (c > 0) - (c < 0);
  }
  double x = a.toDouble(), y = b.toDouble();
  return (x > y) - (x < y);
}

}  // namespace automation
