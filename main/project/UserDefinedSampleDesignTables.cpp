/*
 * Keeps each user-defined sample design in a table of its own and the designs' names in one list
 * table. Functions that take a report run their work inside Reported, so a database error ends as
 * a number and text in the report; SaveUserDefinedSampleNames takes none and lets errors through,
 * so that a caller's transaction can fail with it. Writers put their changes between a Transaction
 * and its Commit, which an error skips. Readers fill a local value and hand it over only after the
 * last row, so a failed read leaves the caller's data alone.
 */
#include "main/project/UserDefinedSampleDesignTables.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsUserSample.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"

using namespace projecttables;

namespace modDatabaseOperations {

namespace {

const char *const kNamesTable = "User Defined Samples";
const char *const kNew = "(New)";

// Runs one routine under the error report's protocol: the routine's name is added to the
// location, and a database error goes into the report instead of to the caller.
template <typename Work> void Reported(clsErrorReport &report, const char *routine, Work work) {
  // Declared outside the try block, so the scope is still alive while the catch fills in the
  // report. Exceptions of other types than RtError are not caught here.
  ErrorLocationScope scope(report, routine);
  try {
    work();
  } catch (const vbrt::RtError &e) {
    report.setErrorID(e.Number());
    report.setErrorDescription(e.Description());
  }
}

// A design name names a table only when the program's name rule accepts it.
std::string CheckedTableName(const std::string &designName) {
  // Raised inside the caller's work, so a refused name reaches the report by the same path as a
  // database error, before a table is touched.
  if (designName.empty() || !modMiscellaneousCode::NameIsAcceptable(designName))
    vbrt::Raise(dao::errInvalidName, "'" + designName + "' is not a valid name.");
  return UserDefinedSampleDesignTableName(designName);
}

// Needs the table to be absent: saving drops the old one first, while adding a design lets the
// clash raise.
void CreateDesignTable(dao::Database &db, const std::string &table) {
  auto def = db.CreateTableDef(table);
  const std::pair<const char *, int> fields[] = {{"Easting", dao::dbDouble},
                                                 {"Northing", dao::dbDouble},
                                                 {"Depth", dao::dbDouble},
                                                 {"SampleID", dao::dbText},
                                                 {"CoreID", dao::dbLong}};
  for (const auto &[name, type] : fields)
    def->Fields().Append(def->CreateField(name, type));
  // Appended last, so the table comes into being with all five columns.
  db.TableDefs().Append(def);
}

} // namespace

std::string UserDefinedSampleDesignTableName(const std::string &designName) {
  return designName + "kvdSampleDesign";
}

void AddANewUserDefinedSampleDesign(dao::Database &db, const std::string &designName,
                                    clsErrorReport &report) {
  Reported(report, "AddANewUserDefinedSampleDesign", [&] {
    const std::string table = CheckedTableName(designName);
    Transaction tx;
    // Made before the list is opened, so a design whose table already exists raises here and its
    // name is not listed twice.
    CreateDesignTable(db, table);
    auto names = db.OpenRecordset(kNamesTable, dao::dbOpenTable);
    names->AddNew();
    names->Set("Name", designName);
    names->Update();
    names->Close();
    tx.Commit();
  });
}

void SaveUserDefinedSampleDesign(dao::Database &db, const std::string &designName,
                                 const colUserSamples &samples, clsErrorReport &report) {
  Reported(report, "SaveUserDefinedSampleDesign", [&] {
    const std::string table = CheckedTableName(designName);
    Transaction tx;
    // Only the design's own table is replaced; the list of names is not touched by a save.
    DropTableIfExists(db, table);
    CreateDesignTable(db, table);
    auto rs = db.OpenRecordset(table, dao::dbOpenTable);
    for (const auto &sample : samples) {
      rs->AddNew();
      rs->Set("Easting", sample->Easting);
      rs->Set("Northing", sample->Northing);
      rs->Set("Depth", sample->Depth);
      // ReadUserDefinedSampleDesign does not fetch this column, so the constant never reaches a
      // caller.
      rs->Set("SampleID", "dummy");
      rs->Set("CoreID", sample->CoreID);
      rs->Update();
    }
    rs->Close();
    tx.Commit();
  });
}

void ReadUserDefinedSampleDesign(dao::Database &db, const std::string &designName, UserDesignSamples &samples,
                                 clsErrorReport &report) {
  Reported(report, "ReadUserDefinedSampleDesign", [&] {
    auto rs = db.OpenRecordset(CheckedTableName(designName), dao::dbOpenTable);
    // Each vector starts with one 0, so the first row read lands at position 1.
    UserDesignSamples read;
    while (!rs->Eof()) {
      read.eastings.push_back(rs->Fields("Easting").Value().AsDouble());
      read.northings.push_back(rs->Fields("Northing").Value().AsDouble());
      read.depths.push_back(rs->Fields("Depth").Value().AsDouble());
      read.coreIDs.push_back(static_cast<long>(rs->Fields("CoreID").Value().AsLong()));
      rs->MoveNext();
    }
    rs->Close();
    // The unused position 0 is taken off: three rows give vectors of four elements and a count of
    // 3, an empty table a count of 0.
    read.count = static_cast<long>(read.eastings.size()) - 1;
    samples = std::move(read);
  });
}

void ReadUserDefinedSampleDesignNames(dao::Database &db, std::vector<std::string> &names,
                                      clsErrorReport &report) {
  Reported(report, "ReadUserDefinedSampleDesignNames", [&] {
    auto rs = db.OpenRecordset(kNamesTable, dao::dbOpenTable);
    // Element 0 is the unused empty text. Rows "A" and "B" end as "", "(New)", "A", "B"; rows
    // "(New)" and "A" get no second "(New)".
    std::vector<std::string> read(1);
    while (!rs->Eof()) {
      read.push_back(rs->Fields("Name").Value().AsString());
      rs->MoveNext();
    }
    rs->Close();
    // "(New)" is how the sample design step offers a new design: it always leads the list.
    if (read.size() < 2 || read[1] != kNew)
      read.insert(read.begin() + 1, kNew);
    names = std::move(read);
  });
}

void DeleteUserDefinedSampleDesign(dao::Database &db, const std::string &designName,
                                   const std::vector<std::string> &remainingNames, clsErrorReport &report) {
  Reported(report, "DeleteUserDefinedSampleDesign", [&] {
    const std::string table = CheckedTableName(designName);
    Transaction tx;
    DropTableIfExists(db, table);
    // Opens a Transaction of its own inside this one and raises on failure, which skips the Commit
    // below. The names are written as given, so the caller must already have taken the deleted
    // design out of them.
    SaveUserDefinedSampleNames(db, remainingNames);
    tx.Commit();
  });
}

void SaveUserDefinedSampleNames(dao::Database &db, const std::vector<std::string> &names) {
  Transaction tx;
  DropTableIfExists(db, kNamesTable);
  auto def = db.CreateTableDef(kNamesTable);
  auto field = def->CreateField("Name", dao::dbText);
  // Lets an empty element of the names be stored as a row instead of being refused.
  field->SetAllowZeroLength(true);
  def->Fields().Append(field);
  db.TableDefs().Append(def);
  auto rs = db.OpenRecordset(kNamesTable, dao::dbOpenTable);
  // Element 0 is skipped: "", "(New)", "A" gives two rows. A vector of one element or none leaves
  // the new table empty.
  for (size_t i = 1; i < names.size(); ++i) {
    rs->AddNew();
    rs->Set("Name", names[i]);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
}

} // namespace modDatabaseOperations
