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

struct Member {
  enum class Kind { Method, Property };
  std::string name;
  Kind kind = Kind::Method;
  std::function<Variant(Object&, Args&)> invoke;          // method, or property get
  std::function<void(Object&, const Variant&)> assign;    // property let; empty when read-only
};

// The members of one class, in interface order.
class MemberTable {
 public:
  MemberTable() = default;
  explicit MemberTable(std::vector<Member> members) : members_(std::move(members)) {}
  const Member* find(std::string_view name) const;  // without regard to case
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

  // By-name access; an unknown name raises 438, a wrong argument count 450.
  Variant get(std::string_view name);
  void let(std::string_view name, const Variant& value);
  Variant call(std::string_view name, Args& args);
  Variant call(std::string_view name, Args&& args = {});

 private:
  const Member& member(std::string_view name) const;
};

bool equalsNoCase(std::string_view a, std::string_view b);

}  // namespace automation
