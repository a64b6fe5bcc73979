#pragma once
// A field value taken into a Double or Boolean variable as the language assigns it: like
// Value::AsDouble and Value::AsBool, except that Null raises run-time error 94 ("Invalid use
// of Null"), so a reader tells an empty field from a stored 0 or False.
#include "platform/dao/Value.h"

namespace dao {

double AssignedDouble(const Value &v);
bool AssignedBool(const Value &v);

} // namespace dao
