/*
 * Runs a caller's storing steps inside a single transaction of workspace 0.
 */
#include "risklib/common/LibraryTransaction.h"

#include "platform/dao/DBEngine.h"
#include "platform/vbrt/RtError.h"

namespace plova {

void InOneTransaction(const std::function<void()> &work) {
  dao::Workspace &workspace = dao::DBEngine().Workspaces(0);
  workspace.BeginTrans();
  try {
    work();
    workspace.CommitTrans();
  } catch (...) {
    // A failing rollback must not replace the work's own error, which is rethrown below.
    vbrt::IgnoreErrors([&] { workspace.Rollback(); });
    throw;
  }
}

} // namespace plova
