#pragma once
// What tests set on the session in use beside its current analyte.
#include <utility>

#include "main/core/Session.h"

namespace sessiontest {

// The session's current analyte stays; only the number of its samples changes.
inline void SetNumberOfData(long numberOfData) {
  kova::Session &session = kova::CurrentSession();
  CurrentAnalyteData analyte = session.Analyte();
  session.TakeAnalyte(session.AnalyteContaminant(), std::move(analyte), numberOfData);
}

} // namespace sessiontest
