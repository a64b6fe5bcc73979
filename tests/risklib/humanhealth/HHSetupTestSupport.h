#pragma once
// What the tests of the human-health risk set-up share: the outside parameter files the
// analyst chooses, written by the test through the database layer (SQLite files named like
// the shipped Access files), a scratch project, and row dumps.
//
// The toxicological profiles file ("tox_ok.mdb"): "Version" (Double) rows 3.0 and 4.1, and
// "ToxicologicalProfiles" with the 40 fields of the profiles layout (five texts, the 34
// values as Double, "TableIndexer" Long under its primary index), rows in key order:
//   1 Benzene 71432 Organics YES Carcinogen      2 Chromium III 7440473 Inorganics No Noncarcinogen
//   3 Chromium VI 7440473 Inorganics No Both     4 Lead 7439921 Inorganics No Noncarcinogen
//   5 4,4'-DDT 50293 Organics No Both            6 Uranium-238 (Null) Radionuclides Yes Carcinogen
//   7 Arsenic 7440382 Inorganics Yes Both
// Value k (1 .. 34) of row r is r + k / 100, except that row 6 leaves the even ones Null.
//
// The scenario parameters file ("scen_ok.mdb"): "ScenarioVersion" 4.1, "Food Ingestion" and
// the 28 scenario tables (TableIndexer Long under its primary index, Description, Unit,
// Symbol, Value Double), the soil and sediment farming tables with old descriptions in rows
// 1 and 2, a "Notes" table (one text longer than 255 characters), "MSysExtra" and a table
// "Gapped" keyed 1, 2 and 4.
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dao/Value.h"
#include "tests/support/TestTables.h"

namespace dao {
class Database;
}

namespace hhsetuptest {

using Column = kova::test::TableColumn;
using Row = kova::test::TableRow;

// Creates the table with its rows and, when the table has one, the primary index
// "TableIndexer".
void MakeTable(dao::Database &db, const std::string &name, const std::vector<Column> &columns,
               const std::vector<Row> &rows);

// The 34 value fields of a profile, in their order.
const std::vector<std::string> &ValueFieldNames();

struct Profile {
  long key;
  std::optional<std::string> name, cas, anatype, volatileOrganic, type;
  std::vector<std::optional<double>> values; // 34
};
// The seven profiles described above.
std::vector<Profile> StandardProfiles();

struct ToxOptions {
  std::vector<dao::Value> versions{dao::Value(3.0), dao::Value(4.1)};
  bool withVersionTable = true;
  std::optional<std::vector<Profile>> profiles; // the standard ones when none
};
// Writes a toxicological profiles file in a fresh folder; gives its path.
std::string WriteToxFile(const std::string &hint, const ToxOptions &options = {});

struct ScenarioOptions {
  bool withVersionTable = true;
  dao::Value version{4.1};
  // Only these tables (besides "ScenarioVersion"); all when empty.
  std::vector<std::string> only;
  // Runs on the open file after the tables are written.
  std::function<void(dao::Database &)> more;
};
std::string WriteScenarioFile(const std::string &hint, const ScenarioOptions &options = {});

// The 28 scenario table names, in the version-4 fix's order.
std::vector<std::string> ScenarioTableNames();

std::shared_ptr<dao::Database> ScratchProject(const std::string &hint);

// What the pages say of the templates and examples KOVA ships for the toxicological (true) or
// scenario database, and the whole message of such a file that is not there for the reason
// given ("there is no file /x/tox.mdb").
std::string ShippedFiles(bool toxicological);
QString NotFoundText(bool toxicological, const std::string &reason);

// The rows of a query as "a|b|c" texts (Null as "<null>").
std::vector<std::string> Rows(dao::Database &db, const std::string &sql);

} // namespace hhsetuptest
