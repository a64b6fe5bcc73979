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

// Installs another session as the program's for the life of the object (a tool's session, say,
// beneath windows that hold their own), then the one installed before.
class InstalledSession {
public:
  explicit InstalledSession(kova::Session &session) : mBefore(kova::CurrentSession()) {
    kova::InstallSession(&session);
  }
  ~InstalledSession() { kova::InstallSession(&mBefore); }
  InstalledSession(const InstalledSession &) = delete;
  InstalledSession &operator=(const InstalledSession &) = delete;

private:
  kova::Session &mBefore;
};

} // namespace sessiontest
