// SPDX-License-Identifier: MIT
#include "platform/automation/Object.h"

#include <cctype>

#include "platform/automation/AutomationError.h"

namespace automation {

// Resolves member names to table entries and runs them on an object. The by-name forms of get, let
// and call look the name up and pass the entry to the forms that take a Member, which check it and
// run its stored function. Reading is a call without arguments, so get and call share one path and
// one check.
bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

const Member* MemberTable::find(std::string_view name) const {
  for (const Member& m : members_)
    if (equalsNoCase(m.name, name)) return &m;
  return nullptr;
}

const Member* MemberTable::findExactly(std::string_view name) const {
  for (const Member& m : members_)
    if (m.name == name) return &m;
  return nullptr;
}

const Member& Object::member(std::string_view name) const {
  const Member* m = memberTable().find(name);
  if (!m) raise(err::MemberNotSupported, progId());
  return *m;
}

Variant Object::get(std::string_view name) {
  return get(member(name));
}

void Object::let(std::string_view name, const Variant& value) {
  let(member(name), value);
}

Variant Object::call(std::string_view name, Args& args) {
  return call(member(name), args);
}

Variant Object::get(const Member& m) {
  Args none;
  return call(m, none);
}

void Object::let(const Member& m, const Variant& value) {
  // Letting a method raises the same error as an unknown name, while a property without assign
  // gets the argument-count error below.
  if (m.kind != Member::Kind::Property) raise(err::MemberNotSupported, progId());
  if (!m.assign) raise(err::WrongNumberOfArguments, progId());
  m.assign(*this, value);
}

Variant Object::call(const Member& m, Args& args) {
  if (!m.invoke) raise(err::WrongNumberOfArguments, progId());
  return m.invoke(*this, args);
}

Variant Object::call(std::string_view name, Args&& args) {
  // The named local selects the Args& overload; whatever the member writes back is dropped with
  // it.
  Args local = std::move(args);
  return call(name, local);
}

}  // namespace automation
