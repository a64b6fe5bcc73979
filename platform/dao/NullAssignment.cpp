/*
 * Null is refused before the conversion is reached, so AsDouble and AsBool here only see values
 * that hold something.
 */
#include "platform/dao/NullAssignment.h"

#include "platform/vbrt/RtError.h"

namespace dao {

namespace {
void RefuseNull(const Value &v) {
  if (v.IsNull())
    vbrt::Raise(94, "Invalid use of Null");
}
} // namespace

double AssignedDouble(const Value &v) {
  RefuseNull(v);
  return v.AsDouble();
}

bool AssignedBool(const Value &v) {
  RefuseNull(v);
  return v.AsBool();
}

} // namespace dao
