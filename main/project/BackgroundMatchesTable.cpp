/*
 * Stores the background match of each contaminant as one row keyed by its position, and reads the
 * matches back by that key. Both directions clear ok first and set it as their last step, so an
 * error raised on the way leaves it False.
 */
#include "main/project/BackgroundMatchesTable.h"

#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/Format.h"

#include <algorithm>

using namespace projecttables;

namespace modDatabaseOperations {

namespace {
const char *const kTable = "Background Matches";

// Entry i of a list the caller sized from 1 to n; the callers' lists always hold them.
template <typename T> const T &At(const std::vector<T> &list, long i) {
  // The negative test comes first because the cast would turn -1 into a huge index. Position 3
  // needs a list of at least four entries, as entry 0 is unused.
  if (i < 0 || static_cast<size_t>(i) >= list.size())
    vbrt::Raise(9, "Subscript out of range");
  return list[static_cast<size_t>(i)];
}
} // namespace

void SaveBackgroundMatches(dao::Database &db, long numberOfContaminants,
                           const std::vector<std::string> &names, const std::vector<long> &matches,
                           bool &ok) {
  ok = false;
  Transaction tx;
  MakeKeyedTableAnew(
      db, kTable,
      {{"Name", dao::dbText, true}, {"Background Match", dao::dbLong}, {"TableIndexer", dao::dbLong}});
  auto rs = OpenKeyed(db, kTable);
  for (long i = 1; i <= numberOfContaminants; ++i) {
    rs->AddNew();
    rs->Set("Name", At(names, i));
    rs->Set("Background Match", At(matches, i));
    // The position is the key that the read seeks, so names may repeat.
    rs->Set("TableIndexer", i);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
  ok = true;
}

void ReadBackgroundMatches(dao::Database &db, long numberOfContaminants, std::vector<long> &matches,
                           bool &ok) {
  ok = false;
  // A count of 3 gives four zeros; a negative count gives one.
  matches.assign(static_cast<size_t>(std::max(0L, numberOfContaminants)) + 1, 0L);
  auto rs = OpenKeyed(db, kTable);
  for (long i = 1; i <= numberOfContaminants; ++i) {
    SeekRowOrRaise(*rs, i);
    const dao::Value match = rs->Fields("Background Match").Value();
    if (match.IsNull())
      vbrt::Raise(94, "Invalid use of Null");
    matches[static_cast<size_t>(i)] = vbrt::CLng(match.AsDouble());
  }
  rs->Close();
  ok = true;
}

} // namespace modDatabaseOperations
