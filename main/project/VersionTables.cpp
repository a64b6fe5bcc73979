// The "Version", "KOVA File Type" and "Duplicate Options" tables.
#include "main/core/clsDuplicatesData.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"
#include "platform/vbrt/Format.h"

using namespace projecttables;

namespace modDatabaseOperations {

// The first row gets index 1, from which UpdateVersionTable counts on.
void CreateVersionTable(dao::Database &db, const std::string &versionText) {
  Transaction tx;
  MakeKeyedTableAnew(db, "Version", {{"Version", dao::dbText, true}, {"TableIndexer", dao::dbLong}});
  auto rs = OpenKeyed(db, "Version");
  rs->AddNew();
  rs->Set("Version", versionText);
  rs->Set("TableIndexer", 1L);
  rs->Update();
  rs->Close();
  tx.Commit();
}

// Compares with the last row only: after rows "A" and "B", writing "A" again adds a third row.
void UpdateVersionTable(dao::Database &db, const std::string &versionText) {
  auto rs = OpenKeyed(db, "Version");
  // Needs at least one row, which CreateVersionTable provides.
  rs->MoveLast();
  const dao::Value last = rs->Fields("Version").Value();
  // A Null text counts as different, so a new row follows it.
  if (!last.IsNull() && last.AsString() == versionText) {
    rs->Close();
    return;
  }
  // Taken before AddNew, after which the fields belong to the new row and no longer to the last
  // one.
  const long lastIndex = static_cast<long>(rs->Fields("TableIndexer").Value().AsLong());
  rs->AddNew();
  rs->Set("Version", versionText);
  rs->Set("TableIndexer", lastIndex + 1);
  rs->Update();
  rs->Close();
}

void AppendVersionRow(dao::Database &db, const std::string &versionText) {
  UpdateVersionTable(db, versionText);
}

namespace {
// The whole number a part of the version text stands for; a trailing period is ignored.
long PartNumber(std::string part) {
  // The minor and major parts arrive with the period that ends them, so "10." becomes 10; a part
  // that is empty without it gives 0.
  if (!part.empty() && part.back() == '.')
    part.pop_back();
  if (part.empty())
    return 0;
  return vbrt::CLng(vbrt::CDbl(part));
}
} // namespace

// Works from the right end, so "Version 4.10.2" gives revision 2, then minor 10, then major 4.
// Parts not reached stay 0: "Version 4.10" has one period and gives only revision 10, and a text
// without a period gives three zeros.
void ParseVersionString(const std::string &versionText, long &major, long &minor, long &revision) {
  major = minor = revision = 0;
  if (versionText.empty())
    return;
  const auto last = versionText.rfind('.');
  if (last == std::string::npos)
    return;
  if (last + 1 < versionText.size())
    revision = PartNumber(versionText.substr(last + 1));
  // With the period at position 0 nothing precedes it, and last - 1 below would wrap round to the
  // largest size_t value.
  if (last == 0)
    return;
  const auto previous = versionText.rfind('.', last - 1);
  if (previous == std::string::npos)
    return;
  // The length last - previous takes in the closing period, which PartNumber removes.
  minor = PartNumber(versionText.substr(previous + 1, last - previous));
  if (previous == 0)
    return;
  // The major number is whatever stands between the last blank before it and its period, so
  // without a blank, as in "4.10.2", it stays 0.
  const auto blank = versionText.rfind(' ', previous - 1);
  if (blank == std::string::npos)
    return;
  major = PartNumber(versionText.substr(blank + 1, previous - blank));
}

// Row 1 holds the project kind and row 2 the sample data flag, as -1 or 0; the read and write
// routines find them by these index numbers.
void CreateFileTypeTable(dao::Database &db, long projectKind, bool hasSampleData) {
  Transaction tx;
  MakeKeyedTableAnew(db, "KOVA File Type", {{"File Type", dao::dbLong}, {"TableIndexer", dao::dbLong}});
  auto rs = OpenKeyed(db, "KOVA File Type");
  rs->AddNew();
  rs->Set("File Type", projectKind);
  rs->Set("TableIndexer", 1L);
  rs->Update();
  rs->AddNew();
  rs->Set("File Type", hasSampleData ? -1L : 0L);
  rs->Set("TableIndexer", 2L);
  rs->Update();
  rs->Close();
  tx.Commit();
}

void ReadFileType(dao::Database &db, long &projectKind, bool &hasSampleData) {
  std::shared_ptr<dao::Recordset> rs;
  // Any failure to open counts as a missing table, so this read can write to the database.
  if (!vbrt::IgnoreErrors([&] { rs = OpenKeyed(db, "KOVA File Type"); })) {
    // Files written before the table existed hold sample data; the caller learns that too,
    // so the next save does not mark the project as one without data.
    projectKind = 1;
    hasSampleData = true;
    CreateFileTypeTable(db, 1, true);
    return;
  }
  // Each row has its own guard: a missing or unreadable row leaves the caller's value as it was
  // and does not keep the other row from being read.
  vbrt::IgnoreErrors([&] {
    if (SeekRow(*rs, 1L))
      projectKind = static_cast<long>(rs->Fields("File Type").Value().AsLong());
  });
  vbrt::IgnoreErrors([&] {
    if (SeekRow(*rs, 2L))
      hasSampleData = rs->Fields("File Type").Value().AsLong() != 0;
  });
  rs->Close();
}

void WriteFileType(dao::Database &db, long projectKind, bool hasSampleData) {
  // A table that cannot be opened (a file written before it existed) or lacks a row is made
  // anew; those are the only errors passed over. A row that cannot be written raises and
  // leaves the previous kind.
  std::shared_ptr<dao::Recordset> rs;
  // Looks for both rows before anything is changed. The raise turns a missing row into the same
  // false result as a table that does not open.
  const bool whole = vbrt::IgnoreErrors([&] {
    rs = OpenKeyed(db, "KOVA File Type");
    if (!SeekRow(*rs, 1L) || !SeekRow(*rs, 2L))
      vbrt::Raise(dao::errNoCurrentRecord);
  });
  // The recordset may be open when only a row was missing, and it is closed before the table under
  // it is replaced.
  if (!whole) {
    if (rs)
      rs->Close();
    CreateFileTypeTable(db, projectKind, hasSampleData);
    return;
  }
  Transaction tx;
  // The check above ended on row 2, so row 1 has to be sought again before the edit.
  SeekRowOrRaise(*rs, 1L);
  rs->Edit();
  rs->Set("File Type", projectKind);
  rs->Update();
  SeekRowOrRaise(*rs, 2L);
  rs->Edit();
  rs->Set("File Type", hasSampleData ? -1L : 0L);
  rs->Update();
  rs->Close();
  tx.Commit();
}

// The flag parameter is unnamed and never set; a failure shows only as a raised error.
void CreateDuplicateOptionsTable(dao::Database &db, long reductionOption, long valueOption, bool &) {
  Transaction tx;
  MakeKeyedTableAnew(db, "Duplicate Options",
                     {{"Description", dao::dbText}, {"Value", dao::dbLong}, {"TableIndexer", dao::dbLong}});
  auto rs = OpenKeyed(db, "Duplicate Options");
  rs->AddNew();
  rs->Set("Description", "Duplicate Reduction");
  rs->Set("Value", reductionOption);
  rs->Set("TableIndexer", 1L);
  rs->Update();
  rs->AddNew();
  rs->Set("Description", "Value Option");
  rs->Set("Value", valueOption);
  rs->Set("TableIndexer", 2L);
  rs->Update();
  rs->Close();
  tx.Commit();
}

// ok turns true only after the last step, so it is still false when an error passes to the caller.
// Rows are found by index, 1 for the reduction and 2 for the value option; the description text is
// not checked.
void WriteDuplicateOptions(dao::Database &db, const clsDuplicatesData &duplicates, bool &ok) {
  ok = false;
  auto rs = OpenKeyed(db, "Duplicate Options");
  SeekRowOrRaise(*rs, 1L);
  rs->Edit();
  rs->Set("Value", duplicates.DuplicateReductionOption());
  rs->Update();
  SeekRowOrRaise(*rs, 2L);
  rs->Edit();
  rs->Set("Value", duplicates.ValueOption());
  rs->Update();
  rs->Close();
  ok = true;
}

// The first option is set before the second row is sought, so the caller should rely on both only
// when ok is true.
void ReadDuplicateOptions(dao::Database &db, clsDuplicatesData &duplicates, bool &ok) {
  ok = false;
  auto rs = OpenKeyed(db, "Duplicate Options");
  SeekRowOrRaise(*rs, 1L);
  duplicates.setDuplicateReductionOption(static_cast<long>(rs->Fields("Value").Value().AsLong()));
  SeekRowOrRaise(*rs, 2L);
  duplicates.setValueOption(static_cast<long>(rs->Fields("Value").Value().AsLong()));
  rs->Close();
  ok = true;
}

} // namespace modDatabaseOperations
