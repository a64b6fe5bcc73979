// The layout of the sample design, test and prior tables as a project file holds them, read
// back with SQLite itself: field names, types and order, zero-length settings, indexes and
// the default rows of a new project.
#include "main/core/Session.h"
#include "main/core/clsAlphaBetaData.h"
#include "main/core/clsErrorReport.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/PriorTables.h"
#include "main/project/UserDefinedSampleDesignTables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

#include <sqlite3.h>

using namespace projecttest;
using Table = std::vector<std::vector<std::string>>;

namespace {

// Rows of a query on a file opened with SQLite directly, read only.
Table Query(const std::string &path, const std::string &sql, const std::string &parameter = {}) {
  sqlite3 *file = nullptr;
  Table rows;
  // sqlite3_open_v2 usually hands out a handle even when it fails, so the handle is closed on this
  // path too; closing a null handle does nothing.
  if (sqlite3_open_v2(path.c_str(), &file, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << path;
    sqlite3_close(file);
    return rows;
  }
  sqlite3_stmt *statement = nullptr;
  if (sqlite3_prepare_v2(file, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    // The message is taken from the connection before any further call on it can replace it. The
    // failure is recorded without stopping, and the caller gets an empty table.
    ADD_FAILURE() << sqlite3_errmsg(file) << " in " << sql;
  } else {
    // Queries without a placeholder leave the parameter empty and bind nothing. Parameters count
    // from 1, while the result columns below count from 0. SQLITE_TRANSIENT makes SQLite keep its
    // own copy of the text.
    if (!parameter.empty())
      sqlite3_bind_text(statement, 1, parameter.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        // SQLite converts numbers to text here, which is why expected counts and flags are written
        // as strings. A NULL comes back as a null pointer and becomes "<null>", so it stays
        // distinct from an empty string.
        const unsigned char *text = sqlite3_column_text(statement, i);
        row.push_back(text ? reinterpret_cast<const char *>(text) : "<null>");
      }
      rows.push_back(row);
    }
  }
  // The statement has to go before the connection, as sqlite3_close refuses to close while
  // statements are open. After a failed prepare the statement is null and finalizing it has no
  // effect.
  sqlite3_finalize(statement);
  sqlite3_close(file);
  return rows;
}

// One expected column as the field catalogue lists it; type holds a DAO type constant, and
// zeroLength tells whether empty text may be stored.
struct Field {
  std::string name;
  int type;
  bool zeroLength = false;
};

// T, L, D and B keep the schema lists below short. Only text fields can ask for zero length, so
// the flag is false for the other three.
const Field T(const char *name, bool zeroLength = false) {
  return {name, dao::dbText, zeroLength};
}
const Field L(const char *name) {
  return {name, dao::dbLong};
}
const Field D(const char *name) {
  return {name, dao::dbDouble};
}
const Field B(const char *name) {
  return {name, dao::dbBoolean};
}

// Expected layout of one table. The order of the fields matters, since it is compared with both
// the catalogue's ordinals and the physical column order.
struct Schema {
  std::string table;
  std::vector<Field> fields;
  bool keyed; // one primary unique index "TableIndexer" on "TableIndexer"
  long rows;  // in a new project (-1: not checked here)
};

class DesignAndPriorTableSchemaTest : public ProjectTest {};

// Fills a new project with one design and one prior, saves it, drops the session and then inspects
// the file with plain SQLite. What is checked is therefore the stored layout, not the session's
// view of it.
TEST_F(DesignAndPriorTableSchemaTest, TablesHaveTheirFieldsIndexesAndDefaultRows) {
  const std::string path = dir + "/schema.kvd";
  CreateSiteWithoutData(path);
  // The calls below dereference the project database, so the test has to stop here if there is
  // none.
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  {
    clsErrorReport report;
    // Adding "Area1" leaves two traces checked below: a second row in "User Defined Samples" and
    // the empty table "Area1kvdSampleDesign".
    modDatabaseOperations::AddANewUserDefinedSampleDesign(*kova::CurrentSession().ProjectDatabase(), "Area1",
                                                          report);
    ASSERT_EQ(report.ErrorID(), 0);
    bool ok = false;
    clsAlphaBetaData classes;
    modDatabaseOperations::CreateAlphaBetaIndexValuesTable(*kova::CurrentSession().ProjectDatabase(),
                                                           "Prior A", classes, ok);
    // A grid of 2 x 2 x 1 has 4 blocks, yet the lists passed below hold 5 numbers: element 0 is a
    // filler, and both storage tables are expected to have 4 rows.
    const modDatabaseOperations::PriorBlockGrid grid{2, 2, 1};
    modDatabaseOperations::SaveAlphaBetaStorage(*kova::CurrentSession().ProjectDatabase(), "Prior A", ok,
                                                {0, 4, 4, 4, 4}, grid);
    modDatabaseOperations::SavePriorStorage(*kova::CurrentSession().ProjectDatabase(), "Prior A", ok,
                                            {0, .5, .5, .5, .5}, {0, .1, .1, .1, .1}, grid);
  }
  // Saving must come before the reset, because the queries below read the file at path and no
  // longer go through the session.
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  modMiscellaneousCode::ResetSession();

  // Shared by the four test parameter tables, which differ only in name; each is expected to hold
  // 4 rows.
  const std::vector<Field> testFields = {T("Description", true), T("Value", true), L("TableIndexer")};
  const std::vector<Schema> schemas = {
      {"Sample Designs", {L("TableIndexer"), T("Description", true), D("Value")}, true, 17},
      {"Sign Test Parameters", testFields, true, 4},
      {"Wilcoxon Rank Sum Parameters", testFields, true, 4},
      {"Quantile Test Parameters", testFields, true, 4},
      {"MARSSIM Sign Test Parameters", testFields, true, 4},
      {"User Defined Samples", {T("Name", true)}, false, 2},
      {"Area1kvdSampleDesign",
       {D("Easting"), D("Northing"), D("Depth"), T("SampleID"), L("CoreID")},
       false,
       0},
      {"MARSSIM Design Names",
       {T("Name", true),
        D("Alpha"),
        D("Area Factor"),
        D("Beta"),
        L("ChemicalId"),
        L("Class"),
        D("DCGL"),
        D("DCGLemc"),
        L("Grid Type"),
        L("Instrument Sensitivity Passed"),
        D("LBGR"),
        L("Locked"),
        D("MDC"),
        T("LayerDesignName", true),
        T("Polygon Level Name", true),
        L("Remind User Design Locked"),
        D("DEDUVU Grid Area"),
        D("Revised DCGLemc"),
        D("Sigma"),
        L("Stat Test"),
        L("Number Of Samples"),
        D("Boundary Easting Minimum"),
        D("Boundary Easting Maximum"),
        D("Boundary Northing Minimum"),
        D("Boundary Northing Maximum"),
        D("Boundary Vertical Minimum"),
        D("Boundary Vertical Maximum"),
        T("Units", true),
        T("Instrument Type", true),
        T("Instrument Rad", true),
        D("Grid Area"),
        D("Grid Area Used"),
        D("Survey Area"),
        L("Original Number Of Samples"),
        L("Alternative Number Of Samples")},
       false,
       0},
      {"Background Matches", {T("Name", true), L("Background Match"), L("TableIndexer")}, true, 0},
      {"Two Dimensional Elipgrid Parameters", {T("Description"), T("Value"), L("TableIndexer")}, true, 20},
      {"Professional Judgment Manager",
       {T("Name", true), D("Threshold"), D("EastingMinimum"), D("EastingMaximum"), D("NorthingMinimum"),
        D("NorthingMaximum"), L("EastingBlockResolution"), L("NorthingBlockResolution"), T("Layer Design"),
        B("HasUserDefinedAlphaAndBetaValues"), B("HasOnlyDefaultValues")},
       false,
       0},
      {"Prior A AlphaBetaIndexValues", {D("Alpha"), D("Beta"), L("Color"), L("TableIndexer")}, true, 7},
      {"Prior A AlphaBeta Storage", {D("AlphaBetaIndex"), L("TableIndexer")}, true, 4},
      {"Prior A Storage", {D("Probability"), D("Variance"), L("TableIndexer")}, true, 4},
  };
  for (const Schema &s : schemas) {
    SCOPED_TRACE(s.table);
    Table expectedMeta, expectedColumns;
    for (const Field &f : s.fields) {
      // Written in the form Query returns, with everything as text: a field made by T("Name",
      // true) gives its name, the number of dao::dbText and "1".
      expectedMeta.push_back({f.name, std::to_string(f.type), f.zeroLength ? "1" : "0"});
      expectedColumns.push_back({f.name});
    }
    EXPECT_EQ(Query(path,
                    "SELECT FieldName, Type, AllowZeroLength FROM MSysDaoFields WHERE TableName = ? ORDER BY "
                    "Ordinal",
                    s.table),
              expectedMeta);
    EXPECT_EQ(Query(path, "SELECT name FROM pragma_table_info(?) ORDER BY cid", s.table), expectedColumns);
    // A table with a key must have exactly one index entry, and one without must have none. The
    // plus sign before the field name is part of the stored text.
    EXPECT_EQ(Query(path,
                    "SELECT IndexName, Fields, IsPrimary, IsUnique FROM MSysDaoIndexes WHERE TableName = ?",
                    s.table),
              (s.keyed ? Table{{"TableIndexer", "+TableIndexer", "1", "1"}} : Table{}));
    // A table name cannot be bound as a parameter, so it is put into the statement; the double
    // quotes are needed because many of the names contain blanks.
    EXPECT_EQ(Query(path, "SELECT COUNT(*) FROM \"" + s.table + "\""), (Table{{std::to_string(s.rows)}}));
  }
  // The new project's test tables hold the default records and "User Defined Samples" its
  // one "(New)".
  EXPECT_EQ(Query(path, "SELECT Description, Value FROM \"Sign Test Parameters\" ORDER BY TableIndexer"),
            (Table{{"Alpha", "0.05"}, {"Beta", "0.05"}, {"LBGR", "0"}, {"Standard Deviation", "0.8"}}));
  EXPECT_EQ(Query(path, "SELECT Name FROM \"User Defined Samples\""), (Table{{"(New)"}, {"Area1"}}));
  // Spot check of two of the 20 default rows, picked by key and sorted so that row 6 comes before
  // row 13.
  EXPECT_EQ(Query(path,
                  "SELECT Value FROM \"Two Dimensional Elipgrid Parameters\" WHERE TableIndexer IN (6, 13)"
                  " ORDER BY TableIndexer"),
            (Table{{"False"}, {"1"}}));
}

} // namespace
