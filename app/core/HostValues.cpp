// SPDX-License-Identifier: MIT
#include "app/core/HostValues.h"

#include <cmath>
#include <functional>
#include <string>

#include "platform/automation/AutomationError.h"
#include "platform/forms/Utf8.h"
#include "platform/runtime/Conversions.h"

namespace modQuorix {

void RefuseNonFinite(double value) {
  if (!std::isfinite(value)) automation::raise(automation::err::Overflow);
}

void RefuseLongText(std::string_view text, std::string_view what) {
  // A UTF-8 character takes at least one byte, so a text of up to 255 bytes fits without counting.
  // Only longer ones are counted: 200 two-byte characters are 400 bytes and pass, 256 ASCII
  // letters are refused.
  if (text.size() <= TextColumnLength || forms::utf8::length(text) <= static_cast<int>(TextColumnLength))
    return;
  automation::raise(automation::err::InvalidProcedureCall, "COMQuorix",
                    "The " + std::string(what) + " is longer than the " + std::to_string(TextColumnLength) +
                        " characters of the database's text columns.");
}

namespace {

using Check = std::function<void(const std::string& name, const automation::Variant& value)>;

// The table with the let of each property that `checks` names running `check` before it stores.
automation::MemberTable checkingLets(const automation::MemberTable& table,
                                     const std::function<bool(const automation::Member&)>& checks,
                                     const Check& check) {
  std::vector<automation::Member> members = table.members();
  for (automation::Member& member : members) {
    if (member.kind != automation::Member::Kind::Property || !member.assign || !checks(member)) continue;
    // The former let moves into the new one, so wrapping a table twice chains the checks, the last
    // added running first. A check that raises keeps the former let from being called.
    member.assign = [assign = std::move(member.assign), name = member.name, check](
                        automation::Object& object, const automation::Variant& value) {
      check(name, value);
      assign(object, value);
    };
  }
  return automation::MemberTable(std::move(members));
}

}  // namespace

automation::MemberTable RefusingUnfitValues(automation::MemberTable table) {
  return checkingLets(
      table, [](const automation::Member&) { return true; },
      [](const std::string& name, const automation::Variant& value) {
        // Values of other types pass unchecked to the property's own let.
        if (value.type() == automation::VarType::Double) RefuseNonFinite(value.toDouble());
        if (value.type() == automation::VarType::String) RefuseLongText(value.toString(), name);
      });
}

automation::MemberTable RefusingBeyondLong(automation::MemberTable table, std::string_view property) {
  // The result of toLong is dropped; the call is made for its overflow error. 2147483647.4 rounds
  // to 2147483647 and passes, 2147483647.5 rounds to 2147483648 and is refused. A name that
  // matches no property leaves all lets unchanged.
  return checkingLets(
      table, [property](const automation::Member& member) { return member.name == property; },
      [](const std::string&, const automation::Variant& value) { runtime::toLong(value.toDouble()); });
}

}  // namespace modQuorix
