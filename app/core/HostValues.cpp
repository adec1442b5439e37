// SPDX-License-Identifier: MIT
#include "app/core/HostValues.h"

#include <cmath>
#include <string>

#include "platform/automation/AutomationError.h"
#include "platform/forms/Utf8.h"

namespace modQuorix {

void RefuseNonFinite(double value) {
  if (!std::isfinite(value)) automation::raise(automation::err::Overflow);
}

void RefuseLongText(std::string_view text, std::string_view what) {
  if (text.size() <= TextColumnLength || forms::utf8::length(text) <= static_cast<int>(TextColumnLength))
    return;
  automation::raise(automation::err::InvalidProcedureCall, "COMQuorix",
                    "The " + std::string(what) + " is longer than the " + std::to_string(TextColumnLength) +
                        " characters of the database's text columns.");
}

automation::MemberTable RefusingUnfitValues(automation::MemberTable table) {
  std::vector<automation::Member> members = table.members();
  for (automation::Member& member : members) {
    if (member.kind != automation::Member::Kind::Property || !member.assign) continue;
    member.assign = [assign = std::move(member.assign), name = member.name](
                        automation::Object& object, const automation::Variant& value) {
      if (value.type() == automation::VarType::Double) RefuseNonFinite(value.toDouble());
      if (value.type() == automation::VarType::String) RefuseLongText(value.toString(), name);
      assign(object, value);
    };
  }
  return automation::MemberTable(std::move(members));
}

}  // namespace modQuorix
