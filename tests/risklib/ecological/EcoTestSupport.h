#pragma once
// What the ecological tests share: an ecological parameters file written by the test (an
// SQLite file named like the shipped one, with the tables the set-up and the screening
// read), a scratch project, and the scripted answers of the matching window.
#include <QString>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/dao/Value.h"
#include "risklib/ecological/EcoContaminantScan.h"
#include "tests/support/TestTables.h"

namespace dao {
class Database;
}

namespace ecotest {

using Column = kova::test::TableColumn;
using Row = kova::test::TableRow;

// Creates a table of the columns and rows.
void MakeTable(dao::Database &db, const std::string &name, const std::vector<Column> &columns,
               const std::vector<Row> &rows);
// A date as the database keeps it.
dao::Value DateOf(int year, int month, int day);

struct EcoFileOptions {
  std::set<std::string> withoutTables;
  // The rows of "Ecological Benchmark Version" (ID 1, 2, ...); empty: no version rows.
  std::vector<dao::Value> versions{dao::Value(4.1)};
  // Runs on the open file after the standard tables are written.
  std::function<void(dao::Database &)> more;
};

// Writes an ecological parameters file in a fresh folder and closes it; gives its path.
// Benchmarks (surface water "NAWQC- Acute", "NAWQC- Chronic", "Tolvan R4- Acute",
// "Tolvan R4- Chronic", "EC20 Daphnids", "Canadian WQG"):
//   Copper 7440508, Cadmium 7440439, Lead 7439921, Pentachlorophenol 87865, Arsenic
//   7440382, ARSENIC III 7440382, 4,4'-DDT 50293 (with a 0 and a Null value);
// sediment ("Organics", "ARCS TEC", "Washington NEL", "Washington MAEL", "NOAA ERL"):
//   Pyrene (organic), Copper (inorganic), Zinc (Organics Null);
// soil ("Eco-SSL Plants", "Dutch Target", "Tolvan R4"): Copper, Arsenic, Pyrene;
// biota ("CEC 1988 fish", "ECW fish egg"): Copper, Pyrene.
// Conversion factors of Copper, Cadmium, Lead and Pentachlorophenol with the published
// national ambient water quality criteria coefficients.
std::string WriteEcoFile(const std::string &hint, const EcoFileOptions &options = {});

std::shared_ptr<dao::Database> ScratchProject(const std::string &hint);

// The rows of a query as "a|b|c" texts (Null as "<null>").
std::vector<std::string> Rows(dao::Database &db, const std::string &sql);

// A matching that registers every contaminant with a proposal to its proposed row and,
// where `names` gives a name, the contaminant of that name to the first choice so named.
EcoContaminantScan::Matcher RegisterProposals(std::vector<std::pair<std::string, std::string>> chosen = {});
// A matching the analyst quits.
EcoContaminantScan::Matcher QuitMatching();

// What the file steps say of the templates and examples KOVA ships: "KOVA ships an empty
// template, eco_toxdata.mdb, and a worked example, ...", and the whole message of a file that
// is not there for the reason given ("there is no file /x/eco.mdb").
std::string ShippedFiles();
QString NotFoundText(const std::string &reason);

// A progress that keeps every label text.
struct RecordedProgress {
  std::vector<std::string> labels;
  long maximum = 0, value = 0;
  bool hidden = false;
  EcoContaminantScan::Progress Sink();
};

} // namespace ecotest
