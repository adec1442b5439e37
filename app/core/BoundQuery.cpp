// SPDX-License-Identifier: MIT
#include "app/core/BoundQuery.h"

#include "app/core/modQuorix.h"
#include "platform/dao/QueryDef.h"

namespace modQuorix {

// Binds each value to the parameter index it has in the list, counting from 0, and closes the
// definition before the rows go to the caller.
dao::Recordset BoundRows(std::string_view sql, std::initializer_list<automation::Variant> values) {
  dao::QueryDef query = gdbData.createQueryDef(sql);
  int index = 0;
  for (const automation::Variant& value : values) query.setParameter(index++, value);
  dao::Recordset rows = query.openRecordset();
  query.close();
  return rows;
}

}  // namespace modQuorix
