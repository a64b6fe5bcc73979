/*
 * Gives the data tests their databases, files, import answers and finished projects. Databases and
 * written files go into one scratch folder and draw on one running number, so names do not collide
 * within a run. BuildProject takes a CSV file through the real import steps in order, and
 * RetrievalRequest then points a query at the resulting project. The dump and lookup helpers read
 * tables back as plain values that tests can compare.
 */
#include "tests/main/data/DataTestSupport.h"
#include "tests/support/TestPaths.h"

#include "main/data/DataWindowSeams.h"
#include "main/data/modDuplicates.h"
#include "main/project/modDatabaseOperations.h"
#include "tests/support/TestHome.h"

#include "platform/dao/Database.h"

#include <fstream>
#include <stdexcept>

namespace datatest {

namespace {
// The folder is made on the first call and shared by all later ones.
std::string &Scratch() {
  static std::string folder = kova::test::MakeScratchFolder("sampledata");
  return folder;
}
int &Counter() {
  static int counter = 0;
  return counter;
}
} // namespace

// With the hint "load", the first call makes load1.kvd. The number lets a test use the same hint
// in a loop.
std::shared_ptr<dao::Database> NewDatabase(const std::string &hint) {
  const std::string path = Scratch() + "/" + hint + std::to_string(++Counter()) + ".kvd";
  return dao::DBEngine().Workspaces(0).CreateDatabase(path);
}

// The number goes in front of the name, so the file keeps its extension.
std::string WriteFile(const std::string &name, const std::string &text) {
  const std::string path = Scratch() + "/" + std::to_string(++Counter()) + "_" + name;
  // Binary mode keeps line breaks exactly as the test wrote them. The stream closes on return, so
  // the caller can read the file at once.
  std::ofstream out(path, std::ios::binary);
  out << text;
  return path;
}

std::string FixturePath(const std::string &relative) {
  return kova::test::FixturesDir() + "/" + relative;
}

// Header positions count from 1 and a role without a column stays -1. The header "", Easting,
// Name, Value gives 2, -1, 1, -1, -1, 3, -1, -1, -1. If a name occurs twice, the last one wins.
std::vector<long> RolesByHeader(const std::vector<std::string> &header) {
  const char *roleNames[9] = {"Name",  "CAS",    "Easting", "Northing", "Depth",
                              "Value", "Detect", "Media",   "Time"};
  std::vector<long> roles(9, -1);
  for (int r = 0; r < 9; ++r)
    for (std::size_t i = 1; i < header.size(); ++i)
      if (header[i] == roleNames[r])
        roles[static_cast<std::size_t>(r)] = static_cast<long>(i);
  return roles;
}

// Replaces the window callbacks in shared state, so the answers stay in force after this call
// until something sets others.
void AnswerTheImportWindowsWith(const std::string &file) {
  auto &windows = modDatabaseOperations::CurrentImportWindows();
  // The path is captured by value because the callback runs after this function has returned.
  windows.ImportDataForm = [file](std::string &chosen, std::string &table, long &type, long &columns,
                                  std::vector<std::string> &names, bool &ok) {
    chosen = file;
    table.clear();
    // The type has to be known first, as reading the column names depends on it.
    modDatabaseOperations::DetermineImportFileType(chosen, type, ok);
    modDatabaseOperations::ReadImportColumnNames(chosen, type, "", columns, names, ok);
  };
  windows.ColumnDefinitionsForm2 = [](std::vector<long> &roles, long, const std::vector<std::string> &names,
                                      bool &ok) {
    roles = RolesByHeader(names);
    // RolesByHeader knows the last role only as "Time". A "Date" column is taken here as well, and
    // wins if the header has both.
    for (std::size_t i = 1; i < names.size(); ++i)
      if (names[i] == "Date")
        roles[modDatabaseOperations::kRoleTime] = static_cast<long>(i);
    ok = true;
  };
}

// The steps depend on each other: the scan fills the names and counts, collecting the data fills
// the record ids, and building the selected table uses both. The order must stay.
Project BuildProject(const std::string &csvPath, const std::string &hint) {
  using namespace modDatabaseOperations;
  Project p;
  p.db = NewDatabase(hint);
  bool ok = false;
  ReadImportColumnNames(csvPath, kImportDelimitedText, "", p.numberOfColumns, p.fieldNames, ok);
  if (!ok)
    throw std::runtime_error("column names");
  CheckImportHeaderNames(p.fieldNames, ok);
  p.roles = RolesByHeader(p.fieldNames);
  long rows = 0;
  ScanTextDataFile(csvPath, p.numberOfColumns, rows, kova::NoFeedback(), ok);
  ConvertImportFile(*p.db, csvPath, "", p.numberOfColumns, p.fieldNames, ok, "Original Data",
                    kova::NoFeedback());
  if (!ok)
    throw std::runtime_error("conversion");
  std::vector<long> counts;
  std::vector<bool> logNormal;
  ScanInContaminants(*p.db, p.mediaRecord, p.media, p.roles, p.numberOfContaminants, p.names, counts, p.cas,
                     logNormal, kova::NoFeedback(), ok);
  long largest = 0;
  RecordIdTable ids;
  CollectDataIntoOriginalData(*p.db, p.numberOfContaminants, p.names, p.roles, counts, p.media, p.mediaRecord,
                              kova::NoFeedback(), largest, ids, ok);
  SampleBounds bounds;
  BuildSelectedDataTable(*p.db, p.numberOfContaminants, counts, ids, p.numberOfColumns, p.fieldNames, p.roles,
                         bounds, p.threeD, 1, kova::NoFeedback(), ok);
  // The extent holds minimum and maximum in pairs: Easting, Northing, Depth.
  p.extent[0] = bounds.minimumEasting;
  p.extent[1] = bounds.maximumEasting;
  p.extent[2] = bounds.minimumNorthing;
  p.extent[3] = bounds.maximumNorthing;
  p.extent[4] = bounds.minimumDepth;
  p.extent[5] = bounds.maximumDepth;
  MarkAvailableMedia(p.media, p.mediaRecord);
  CreateNonDetectOptionTable(*p.db);
  // Contaminants count from 1, so there is one flag more than contaminants; all are set.
  CreateContaminantsCurrentlyIncludedTable(
      *p.db, std::vector<bool>(static_cast<std::size_t>(p.numberOfContaminants) + 1, true));
  return p;
}

// Coordinates up to 1e10, the largest the cell check accepts in the tests, lie well inside this
// box.
clsQueryParameters UnboundedQuery() {
  clsQueryParameters q;
  q.setBeginningX(-1e20);
  q.setBeginningY(-1e20);
  q.setBeginningZ(-1e20);
  q.setEndingX(1e20);
  q.setEndingY(1e20);
  q.setEndingZ(1e20);
  return q;
}

// The request keeps plain pointers to the project's database and media, the duplicates and the
// query. All of them must outlive it, so the query must be a named variable, not a temporary.
modDatabaseOperations::AnalyteRetrievalRequest RetrievalRequest(const Project &p, long contaminant,
                                                                clsDuplicatesData &duplicates,
                                                                const clsQueryParameters &query) {
  modDatabaseOperations::AnalyteRetrievalRequest request;
  request.contaminant = contaminant;
  request.project = p.db.get();
  request.media = &p.mediaRecord;
  request.duplicates = &duplicates;
  request.query = &query;
  request.numberOfContaminants = p.numberOfContaminants;
  request.columnNames = p.fieldNames;
  request.primaryDataColumns = p.roles;
  return request;
}

// Returns -1 when no row has this number.
long DuplicateIdOf(dao::Database &db, long tableIndexer) {
  auto row = db.OpenRecordset("SELECT DuplicateID FROM [Selected Data] WHERE TableIndexer = ?",
                              {dao::Value(tableIndexer)}, dao::dbOpenSnapshot);
  const long id = row->Eof() ? -1 : static_cast<long>(row->Fields(0).Value().AsLong());
  row->Close();
  return id;
}

// The table needs a TableIndexer field, which fixes the row order. The brackets allow names with
// spaces.
std::vector<std::string> DumpTable(dao::Database &db, const std::string &table) {
  auto rs = db.OpenRecordset("Select * from [" + table + "] Order by TableIndexer", dao::dbOpenSnapshot);
  std::vector<std::string> rows;
  while (!rs->Eof()) {
    std::string row;
    for (int i = 0; i < rs->Fields().Count(); ++i) {
      dao::Value v = rs->Fields(i).Value();
      // Null is written as <null>, so it differs from an empty text: "Value=<null>;" against
      // "Value=;".
      row += rs->Fields(i).Name() + "=" + (v.IsNull() ? std::string("<null>") : v.AsString()) + ";";
    }
    rows.push_back(row);
    rs->MoveNext();
  }
  return rows;
}

} // namespace datatest
