#include "main/core/DatabaseTransaction.h"

#include "platform/dao/DBEngine.h"
#include "platform/vbrt/RtError.h"

namespace kova {

DatabaseTransaction::DatabaseTransaction() {
  dao::DBEngine().Workspaces(0).BeginTrans();
  mOpen = true;
}

DatabaseTransaction::~DatabaseTransaction() {
  // A destructor cannot raise: the failure that brought us here is already on its way.
  if (mOpen)
    vbrt::IgnoreErrors([] { dao::DBEngine().Workspaces(0).Rollback(); });
}

void DatabaseTransaction::Commit() {
  dao::DBEngine().Workspaces(0).CommitTrans();
  mOpen = false;
}

} // namespace kova
