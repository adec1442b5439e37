// SPDX-License-Identifier: MIT
// Automation objects: late binding by name (case-insensitive) over one member table per class.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/Variant.h"

namespace automation {

// Arguments of a late-bound call. They are passed by reference: a member whose parameter is a
// non-const reference writes its value back into the caller's slot.
using Args = std::vector<Variant>;

class Object;

// The type a member declares in C++, as hosts that bind early see it. None: a method without result.
enum class DeclaredType { None, Boolean, Integer, Long, Double, String, Object, Variant };

struct Parameter {
  DeclaredType type = DeclaredType::Variant;
  bool byReference = false;  // written back into the caller's argument
  std::string name;          // empty when the table names none
};

struct Member {
  enum class Kind { Method, Property };
  std::string name;
  Kind kind = Kind::Method;
  std::function<Variant(Object&, Args&)> invoke;          // method, or property get; empty when write-only
  std::function<void(Object&, const Variant&)> assign;    // property let; empty when read-only
  DeclaredType type = DeclaredType::Variant;              // a property's value, a method's result
  std::vector<Parameter> parameters;                      // a method's, in order
};

// The members of one class, in interface order.
class MemberTable {
 public:
  MemberTable() = default;
  explicit MemberTable(std::vector<Member> members) : members_(std::move(members)) {}
  const Member* find(std::string_view name) const;        // without regard to case
  const Member* findExactly(std::string_view name) const;  // spelled as in the table
  const std::vector<Member>& members() const { return members_; }

 private:
  std::vector<Member> members_;
};

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;

  // "Library.Class" of this object.
  virtual std::string progId() const = 0;
  virtual const MemberTable& memberTable() const = 0;

  // By-name access; an unknown name raises 438, a wrong argument count 450, as does reading a
  // write-only or letting a read-only property.
  Variant get(std::string_view name);
  void let(std::string_view name, const Variant& value);
  Variant call(std::string_view name, Args& args);
  Variant call(std::string_view name, Args&& args = {});

  // The same through a member of this object's table, found by the caller.
  Variant get(const Member& m);
  void let(const Member& m, const Variant& value);
  Variant call(const Member& m, Args& args);

 private:
  const Member& member(std::string_view name) const;
};

bool equalsNoCase(std::string_view a, std::string_view b);

}  // namespace automation
