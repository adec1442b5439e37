// SPDX-License-Identifier: MIT
// A query of the material database read at once: its values bound in the order of its "?" markers.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/automation/Variant.h"
#include "platform/dao/Recordset.h"

namespace modQuorix {

// The rows of `sql` on gdbData with `values` bound; the query definition is closed, the snapshot
// stays readable.
dao::Recordset BoundRows(std::string_view sql, std::initializer_list<automation::Variant> values);

}  // namespace modQuorix
