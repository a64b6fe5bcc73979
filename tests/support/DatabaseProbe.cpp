#include "tests/support/DatabaseProbe.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/dao/Testing.h"
#include "tests/support/DiskThatFills.h"
#include "tests/support/TestHome.h"

#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

namespace kova::test {

DatabaseDump DumpDatabase(dao::Database &db) {
  db.TableDefs().Refresh();
  DatabaseDump dump;
  for (const auto &def : db.TableDefs()) {
    // Taking the reference creates the entry, so a table without rows still appears in the dump
    // with its field line.
    std::vector<std::string> &rows = dump[def->Name()];
    std::string fields = "fields:";
    for (int i = 0; i < def->Fields().Count(); ++i)
      fields += def->Fields()[i].Name() + ";";
    auto rs = db.OpenRecordset("Select * from [" + def->Name() + "]", dao::dbOpenSnapshot);
    while (!rs->Eof()) {
      std::string row;
      for (int i = 0; i < rs->Fields().Count(); ++i) {
        const dao::Value v = rs->Fields(i).Value();
        row += rs->Fields(i).Name() + "=" + (v.IsNull() ? std::string("<null>") : v.AsString()) + ";";
      }
      rows.push_back(row);
      rs->MoveNext();
    }
    rs->Close();
    // Sorting comes before the field line is put in front; the other way round that line would be
    // sorted in among the rows. Duplicate rows stay, so a row stored twice shows as a difference.
    std::sort(rows.begin(), rows.end());
    rows.insert(rows.begin(), fields);
  }
  return dump;
}

const char *NameOf(FaultMode mode) {
  switch (mode) {
  case FaultMode::OneShot:
    return "one-shot";
  case FaultMode::Persistent:
    return "persistent";
  case FaultMode::FullDisk:
    return "full-disk";
  }
  return "";
}

void FaultProbe::Arm() const {
  switch (mode) {
  case FaultMode::OneShot:
    dao::testing::FailNthWrite(n);
    break;
  case FaultMode::Persistent:
    dao::testing::FailEveryWriteFrom(n);
    break;
  case FaultMode::FullDisk:
    FillDiskFromWrite(n);
    break;
  }
}

// The outcome is noted before the faults are switched off, because FillDiskFromWrite(0) also
// clears the count of refused writes. A flag already set is kept, so the second call that
// ProbeEveryWrite makes after a run has disarmed its probe cannot lose it.
void FaultProbe::Disarm() {
  // On the full disk, only the writes that needed room are refused: the n-th write came when
  // one of them was.
  reached = reached || (mode == FaultMode::FullDisk ? WritesRefusedForAFullDisk() > 0
                                                    : dao::testing::WritesSinceArmed() >= n);
  dao::testing::FailNthWrite(0);
  FillDiskFromWrite(0);
}

std::string FaultProbe::What() const {
  return std::string(NameOf(mode)) + " write " + std::to_string(n);
}

// Work with three writes fails in the runs for n = 1, 2 and 3; the run for n = 4 ends with reached
// still false, and 3 is returned.
long ProbeEveryWrite(FaultMode mode, long limit, const std::function<void(FaultProbe &)> &run) {
  for (long n = 1; n <= limit; ++n) {
    FaultProbe probe{mode, n, false};
    run(probe);
    probe.Disarm();
    if (!probe.reached)
      return n - 1;
  }
  ADD_FAILURE() << "the work still writes after " << limit << " writes (" << NameOf(mode) << ")";
  return limit;
}

namespace {

// The notes of the table "Later Write" as the file holds them, read without the layer.
std::vector<std::string> LaterNotesInTheFile(const std::string &path) {
  // Stays empty when the file cannot be opened or the table is not in it, which the caller's
  // comparison then reports.
  std::vector<std::string> notes;
  sqlite3 *file = nullptr;
  if (sqlite3_open_v2(path.c_str(), &file, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(file, "SELECT Note FROM [Later Write]", -1, &statement, nullptr) == SQLITE_OK)
      while (sqlite3_step(statement) == SQLITE_ROW)
        notes.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
  }
  sqlite3_close(file);
  return notes;
}

} // namespace

void ExpectALaterWriteStored(dao::Database &db, const std::string &what) {
  try {
    db.Execute("CREATE TABLE [Later Write] (Note TEXT)");
    db.Execute("INSERT INTO [Later Write] (Note) VALUES ('later')");
  } catch (const vbrt::RtError &refused) {
    ADD_FAILURE() << what << ": a later write is refused: " << refused.Description();
    return;
  }
  // A second connection sees only committed data, so a row held in a transaction still open on db
  // would be missing here.
  EXPECT_EQ(LaterNotesInTheFile(db.Name()), std::vector<std::string>{"later"})
      << what << ": a later write did not reach the file";
  db.Execute("DROP TABLE [Later Write]");
}

std::vector<std::string> QueryRows(dao::Database &db, const std::string &sql) {
  std::vector<std::string> out;
  auto records = db.OpenRecordset(sql);
  for (; !records->Eof(); records->MoveNext()) {
    std::string line;
    for (int i = 0; i < records->Fields().Count(); ++i) {
      const dao::Value v = records->Fields(i).Value();
      line += (i ? "|" : "") + (v.IsNull() ? std::string("<null>") : v.AsString());
    }
    out.push_back(line);
  }
  return out;
}

std::shared_ptr<dao::Database> ScratchProjectDatabase(const std::string &hint) {
  return dao::DBEngine().Workspaces(0).CreateDatabase(MakeScratchFolder(hint) + "/project.kvd");
}

} // namespace kova::test
