#include "main/project/ProjectLoadTables.h"

#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/vbrt/RtError.h"

namespace modGlobalizedRoutines {

namespace {

// Read by every load. "HTMLReports" and "Number Format Table" are not listed: a new project
// gets them with its first save, and until then the load keeps no reports and the default
// formats.
const char *const kEveryProject[] = {
    "Miscellaneous",
    "AnalysisTypeTable",
    "User Defined Samples",
    "GIS Table",
    "Layer Names",
    "Grid Definition",
    "Sample Grid Definition",
    "Wilcoxon Rank Sum Parameters",
    "Sign Test Parameters",
    "Quantile Test Parameters",
    "MARSSIM Sign Test Parameters",
};
// Read for a project with data.
const char *const kProjectWithData[] = {"Available Media", "Data Summary", "Background Matches"};
// Read when the project holds samples.
const char *const kProjectWithSamples[] = {"Selected Data", "Primary Columns", "Duplicate Options"};

// Files written before "KOVA File Type" existed hold sample data, as the load assumes too.
void ReadKind(dao::Database &db, long &fileType, bool &hasSampleData) {
  fileType = 1;
  hasSampleData = true;
  if (!db.TableDefs().Find("KOVA File Type"))
    return;
  vbrt::IgnoreErrors([&] {
    auto rs = db.OpenRecordset("SELECT [File Type] FROM [KOVA File Type] WHERE [TableIndexer] = 1");
    // A kind the field cannot hold (a damaged file's 2.5 or infinity) is none of the kinds: the
    // check of the stored values names it.
    if (!rs->Eof()) {
      const dao::Value kind = rs->Fields(0).Value();
      fileType = kind.kind() == dao::Value::Kind::Double ? 0 : static_cast<long>(kind.AsLong());
    }
  });
  vbrt::IgnoreErrors([&] {
    auto rs = db.OpenRecordset("SELECT [File Type] FROM [KOVA File Type] WHERE [TableIndexer] = 2");
    if (!rs->Eof())
      hasSampleData = rs->Fields(0).Value().AsLong() != 0;
  });
}

} // namespace

std::vector<std::string> TablesTheLoadReads(long fileType, bool hasSampleData) {
  std::vector<std::string> tables(std::begin(kEveryProject), std::end(kEveryProject));
  if (fileType == 1) {
    tables.insert(tables.end(), std::begin(kProjectWithData), std::end(kProjectWithData));
    if (hasSampleData)
      tables.insert(tables.end(), std::begin(kProjectWithSamples), std::end(kProjectWithSamples));
  }
  return tables;
}

std::vector<std::string> MissingTablesForLoad(dao::Database &db) {
  db.TableDefs().Refresh();
  long fileType = 1;
  bool hasSampleData = true;
  ReadKind(db, fileType, hasSampleData);
  std::vector<std::string> missing;
  for (const auto &table : TablesTheLoadReads(fileType, hasSampleData))
    if (!db.TableDefs().Find(table))
      missing.push_back(table);
  return missing;
}

std::string MissingTablesMessage(const std::string &projectFile, const std::vector<std::string> &missing) {
  std::string list;
  for (const auto &table : missing)
    list += (list.empty() ? "\"" : ", \"") + table + "\"";
  return "The KOVA file " + projectFile + " cannot be opened: it lacks " +
         (missing.size() == 1 ? "the table " : "the tables ") + list +
         ".  The file may be damaged or incomplete; it has not been changed.";
}

void CheckContaminantCount(dao::Database &db, long count) {
  long rows = 0;
  if (db.TableDefs().Find("Data Summary")) {
    auto rs = db.OpenRecordset("SELECT COUNT(*) FROM [Data Summary]");
    rows = static_cast<long>(rs->Fields(0).Value().AsLong());
  }
  if (count < 0 || count > rows)
    vbrt::Raise(3021, "the number of contaminants in the table \"Miscellaneous\" (" + std::to_string(count) +
                          ") does not match the " + std::to_string(rows) +
                          " rows of the table \"Data Summary\"");
}

} // namespace modGlobalizedRoutines
