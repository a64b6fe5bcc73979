/*
 * Opens the source database, shared or as a private copy, and then the table in it that callers
 * read.
 */
#include "risklib/humanhealth/SingleMatchSource.h"

#include <filesystem>

#include "platform/dao/Constants.h"
#include "platform/dao/DBEngine.h"
#include "platform/vbrt/RtError.h"

namespace singlematch {

std::shared_ptr<dao::Database> OpenSourceDatabase(const std::string &path) {
  std::error_code ec;
  // With an error code passed, a path that cannot be examined gives false instead of a filesystem
  // exception, so it too ends in 3024.
  if (!std::filesystem::is_regular_file(path, ec))
    vbrt::Raise(3024, "Could not find file '" + path + "'.");
  dao::Workspace &ws = dao::DBEngine().Workspaces(0);
  if (std::shared_ptr<dao::Database> open = ws.OpenIfAlreadyOpen(path))
    return open;
  return ws.OpenPrivateCopy(path);
}

std::shared_ptr<dao::Recordset> OpenSourceTable(dao::Database &db, const std::string &table, bool indexed) {
  std::shared_ptr<dao::Recordset> records = db.OpenRecordset(table, dao::dbOpenTable);
  // Seek needs a current index; callers that only read the field layout pass false.
  if (indexed)
    records->SetIndex("TableIndexer");
  return records;
}

} // namespace singlematch
