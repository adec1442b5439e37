// SPDX-License-Identifier: MIT
#include "app/core/HostValues.h"

#include <cmath>

#include "platform/automation/AutomationError.h"

namespace modQuorix {

void RefuseNonFinite(double value) {
  if (!std::isfinite(value)) automation::raise(automation::err::Overflow);
}

automation::MemberTable RefusingNonFiniteDoubles(automation::MemberTable table) {
  std::vector<automation::Member> members = table.members();
  for (automation::Member& member : members) {
    if (member.kind != automation::Member::Kind::Property || !member.assign) continue;
    member.assign = [assign = std::move(member.assign)](automation::Object& object,
                                                        const automation::Variant& value) {
      if (value.type() == automation::VarType::Double) RefuseNonFinite(value.toDouble());
      assign(object, value);
    };
  }
  return automation::MemberTable(std::move(members));
}

}  // namespace modQuorix
