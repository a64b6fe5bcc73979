/*
 * Finds one settings row by its key and turns its value into a number, raising when either step
 * fails.
 */
#include "main/project/KeyValueRows.h"

#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"

namespace projecttables {

double StoredRowValue(dao::Recordset &rs, long row) {
  SeekRowOrRaise(rs, row);
  const dao::Value v = rs.Fields("Value").Value();
  // A Null in grid rows 1 to 6 thus leaves ReadGridDefinition's flag false.
  if (v.IsNull())
    vbrt::Raise(94, "Invalid use of Null");
  return v.AsDouble();
}

} // namespace projecttables
