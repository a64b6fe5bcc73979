/*
 * Builds the source databases and scratch projects for the ecological set-up tests, and supplies
 * the matchers and progress recorder that take the place of the user interface. WriteEcoFile
 * creates a database, fills the benchmark tables and then the tables that are copied whole,
 * applies the test's own changes last, and closes the file before handing back its path. The
 * tables depend on each other: the hierarchies name fields of the benchmark tables, so a name
 * changed in one place must be changed in the other. Tests also quote rows by number, so the order
 * of the rows matters.
 */
#include "tests/risklib/ecological/EcoTestSupport.h"

#include "platform/dao/Constants.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Field.h"
#include "platform/dao/Index.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/AppPaths.h"
#include "platform/vbrt/DateTime.h"
#include "risklib/ecological/EcoOutsideLayout.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/TestHome.h"

namespace ecotest {

namespace {

using dao::dbBoolean;
using dao::dbDate;
using dao::dbDouble;
using dao::dbLong;
using dao::dbText;
using V = dao::Value;
// A default-constructed Value is Null, which is not the same as zero or empty text; the tests read
// it back as <null>.
const V kNull;

// Makes an index over a single field; a primary one is also unique. The table must already exist,
// so callers check first that it was not left out. Field and flags are set before the index joins
// the table's definition.
void AddIndex(dao::Database &db, const std::string &table, const std::string &name, const std::string &field,
              bool primary) {
  dao::TableDef &definition = db.TableDefs(table);
  auto index = definition.CreateIndex(name);
  index->Fields().Append(index->CreateField(field));
  index->SetPrimary(primary);
  index->SetUnique(primary);
  definition.Indexes().Append(index);
}

void Benchmarks(dao::Database &db, const std::set<std::string> &without) {
  // Skips a table the test wants missing, so that the file lacks it altogether instead of holding
  // it empty.
  auto make = [&](const std::string &name, const std::vector<Column> &columns, const std::vector<Row> &rows) {
    if (!without.count(name))
      MakeTable(db, name, columns, rows);
  };
  // The only benchmark table here with its own TableIndexer. Arsenic and ARSENIC III share a CAS
  // number but not a name, and the name 4,4'-DDT contains an apostrophe, which needs care in SQL
  // text. Arsenic has a 0.0 and Pentachlorophenol a Null in the same field, so both cases occur.
  make("Ecological SW Benchmarks",
       {{"Analyte", dbText},
        {"casnum", dbText},
        {"NAWQC- Acute", dbDouble},
        {"NAWQC- Chronic", dbDouble},
        {"Tolvan R4- Acute", dbDouble},
        {"Tolvan R4- Chronic", dbDouble},
        {"EC20 Daphnids", dbDouble},
        {"Canadian WQG", dbDouble},
        {"TableIndexer", dbLong}},
       {{"Copper", "7440508", 0.013, 0.009, 0.0092, 0.0065, 0.0038, 0.002, 1},
        {"Cadmium", "7440439", 0.002, 0.00025, 0.0018, 0.00066, 0.00015, 0.000017, 2},
        {"Lead", "7439921", 0.065, 0.0025, 0.034, 0.0013, 0.0123, 0.001, 3},
        {"Pentachlorophenol", "87865", 0.019, 0.015, 0.02, 0.013, kNull, 0.0005, 4},
        {"Arsenic", "7440382", 0.34, 0.15, 0.36, 0.19, 0.0, 0.005, 5},
        {"ARSENIC III", "7440382", 0.34, 0.15, 0.3, 0.19, 0.9, 0.005, 6},
        {"4,4'-DDT", "50293", 0.0011, 0.000001, 0.00055, 0.000001, kNull, kNull, 7}});
  // Tests refer to these rows by position: Pyrene is row 1 and Copper row 2, and a row added by a
  // test becomes row 4. Zinc leaves the yes or no field Null.
  make("Ecological SD Benchmarks",
       {{"Analyte", dbText},
        {"casnum", dbText},
        {"Organics", dbBoolean},
        {"ARCS TEC", dbDouble},
        {"Washington NEL", dbDouble},
        {"Washington MAEL", dbDouble},
        {"NOAA ERL", dbDouble}},
       {{"Pyrene", "129000", true, 10.0, 100.0, 140.0, 0.665},
        {"Copper", "7440508", false, 28.0, 390.0, 390.0, 34.0},
        {"Zinc", "7440666", kNull, 98.0, 410.0, 960.0, 150.0}});
  // The soil table also carries the dose model's fields, here without values, and the TRV
  // sources that the hierarchies offer.
  std::vector<Column> soil{{"Analyte", dbText},           {"casnum", dbText},
                           {"Eco-SSL Plants", dbDouble},  {"Dutch Target", dbDouble},
                           {"Tolvan R4", dbDouble},       {"Deer mouse NOAEL", dbDouble},
                           {"Deer mouse LOAEL", dbDouble}};
  std::vector<Row> soilRows{{"Copper", "7440508", 70.0, 36.0, 40.0, kNull, kNull},
                            {"Arsenic", "7440382", 18.0, 29.0, 10.0, kNull, kNull},
                            {"Pyrene", "129000", kNull, kNull, 0.1, kNull, kNull}};
  // Comparing addresses tells the two name lists apart, which works because each function returns
  // a reference to the same list at every call. Codes become Long fields, factors Double.
  for (const auto *names : {&ecooutside::SoilModelCodes(), &ecooutside::SoilModelFactors()})
    for (const std::string &name : *names) {
      soil.push_back({name, names == &ecooutside::SoilModelCodes() ? dbLong : dbDouble});
      // Each added column needs a value in every row, or the rows would be shorter than the column
      // list.
      for (Row &row : soilRows)
        row.push_back(kNull);
    }
  make("Ecological SO Benchmarks", soil, soilRows);
  make("Ecological BIO Benchmarks",
       {{"Analyte", dbText}, {"casnum", dbText}, {"CEC 1988 fish", dbDouble}, {"ECW fish egg", dbDouble}},
       {{"Copper", "7440508", 2.0, 1.5}, {"Pyrene", "129000", 0.5, kNull}});
}

// Seventeen columns, in the order in which ConversionRows gives its values. The conversion factor
// pairs run b then m, but the hardness pairs run m then b; swapping a pair would still build the
// table, with wrong coefficients.
std::vector<Column> ConversionColumns() {
  std::vector<Column> columns{
      {"Analyte", dbText}, {"CF Hardness Dependent", dbBoolean}, {"Benchmark Hardness Dependent", dbBoolean}};
  for (const char *name :
       {"Acute CF", "Chronic CF", "Acute CF b", "Acute CF m", "Chronic CF b", "Chronic CF m",
        "NAWQC Acute Hardness m", "NAWQC Acute Hardness b", "NAWQC Chronic Hardness m",
        "NAWQC Chronic Hardness b", "TolvanR4 Acute Hardness m", "TolvanR4 Acute Hardness b",
        "TolvanR4 Chronic Hardness m", "TolvanR4 Chronic Hardness b"})
    columns.push_back({name, dbDouble});
  return columns;
}

// The published national ambient water quality criteria: conversion factors (fixed, or
// b - m ln H) and the hardness equations exp(m ln H + b) of the acute and chronic criteria
// (the Tolvan R4 pairs repeat them).
std::vector<Row> ConversionRows() {
  // Writes the four hardness coefficients twice, once for each set of columns. For Copper at
  // hardness 100 the acute equation gives exp(0.9422 * 4.605 - 1.700), about 14.0.
  auto row = [](const char *analyte, bool cfHardness, bool benchmarkHardness, V acuteCf, V chronicCf,
                V acuteB, V acuteM, V chronicB, V chronicM, double am, double ab, double cm, double cb) {
    return Row{analyte, cfHardness, benchmarkHardness,
               acuteCf, chronicCf,  acuteB,
               acuteM,  chronicB,   chronicM,
               am,      ab,         cm,
               cb,      am,         ab,
               cm,      cb};
  };
  // Copper, Zinc, Nickel and Silver have fixed factors and Null for b and m; Cadmium and Lead are
  // the other way round. Cadmium's acute factor at hardness 100 is 1.136672 - 0.041838 * 4.605,
  // about 0.944. Pentachlorophenol depends on neither, so all its numbers are Null.
  return {
      row("Copper", false, true, 0.960, 0.960, kNull, kNull, kNull, kNull, 0.9422, -1.700, 0.8545, -1.702),
      row("Cadmium", true, true, kNull, kNull, 1.136672, 0.041838, 1.101672, 0.041838, 1.0166, -3.924, 0.7409,
          -4.719),
      row("Lead", true, true, kNull, kNull, 1.46203, 0.145712, 1.46203, 0.145712, 1.273, -1.460, 1.273,
          -4.705),
      row("Zinc", false, true, 0.978, 0.986, kNull, kNull, kNull, kNull, 0.8473, 0.884, 0.8473, 0.884),
      row("Nickel", false, true, 0.998, 0.997, kNull, kNull, kNull, kNull, 0.8460, 2.255, 0.8460, 0.0584),
      row("Silver", false, true, 0.85, 0.85, kNull, kNull, kNull, kNull, 1.72, -6.59, 0, 0),
      Row{"Pentachlorophenol", false, false, kNull, kNull, kNull, kNull, kNull, kNull, kNull, kNull, kNull,
          kNull, kNull, kNull, kNull, kNull}};
}

// Fills the eleven tables that the set-up copies whole. As with the benchmarks, a table named in
// withoutTables is not created.
void WholeTables(dao::Database &db, const EcoFileOptions &options) {
  const std::set<std::string> &without = options.withoutTables;
  auto make = [&](const std::string &name, const std::vector<Column> &columns, const std::vector<Row> &rows) {
    if (!without.count(name))
      MakeTable(db, name, columns, rows);
  };
  std::vector<Row> versions;
  // IDs count from 1, so the second version gets ID 2. All versions share one date, and an empty
  // list gives a table without rows.
  for (size_t i = 0; i < options.versions.size(); ++i)
    versions.push_back({static_cast<long>(i) + 1, options.versions[i], DateOf(2004, 5, 12)});
  make("Ecological Benchmark Version", {{"ID", dbLong}, {"Version", dbDouble}, {"Date", dbDate}}, versions);
  make("Ecological SW Conversion Factors", ConversionColumns(), ConversionRows());
  make("Ecological Physical Parameters",
       {{"Parameter", dbText}, {"Value", dbDouble}, {"TableIndexer", dbLong}},
       {{"Water Type", 0.0, 1},
        {"Hardness", 100.0, 2},
        {"pH", 7.8, 3},
        {"Sediment Organic Carbon content", 0.01, 4},
        {"Soil Organic Carbon content", 0.01, 5}});
  // An index can only be added to a table that was made.
  if (!without.count("Ecological Physical Parameters")) {
    AddIndex(db, "Ecological Physical Parameters", "Parameter", "Parameter", false);
    // An Access-style primary key over the numbering the copy makes anew.
    AddIndex(db, "Ecological Physical Parameters", "PrimaryKey", "TableIndexer", true);
  }
  std::vector<Column> hierarchy;
  for (const char *name :
       {"Terrestrial Receptors", "Surface Water Choices", "Soil Choices", "Sediment Choices", "Biota Choices",
        "Surface Water TRV Choices", "Soil TRV Choices", "Sediment TRV Choices", "Biota TRV Choices",
        "Surface Water", "Soil", "Sediment", "Biota"})
    hierarchy.push_back({name, dbText});
  // Each name must be a field of the matching benchmark table, since the set-up refuses a file
  // whose hierarchies name an unknown field. The TRV sources belong to the soil table.
  const char *sw[] = {"NAWQC- Acute",       "NAWQC- Chronic", "Tolvan R4- Acute",
                      "Tolvan R4- Chronic", "EC20 Daphnids",  "Canadian WQG"};
  const char *so[] = {"Eco-SSL Plants", "Dutch Target", "Tolvan R4"};
  const char *sd[] = {"ARCS TEC", "Washington NEL", "Washington MAEL", "NOAA ERL"};
  const char *bio[] = {"CEC 1988 fish", "ECW fish egg"};
  const char *trv[] = {"Deer mouse NOAEL", "Deer mouse LOAEL"};
  std::vector<Row> hierarchyRows;
  // The longest list, surface water, sets the six rows; shorter lists are filled with Null. The
  // limits 3, 4 and 2 are the lengths of the other arrays and must change with them. Row 3, for
  // example, has Tolvan R4- Acute, Tolvan R4 and Washington MAEL, but no biota choice and no TRV
  // source.
  for (size_t r = 0; r < 6; ++r)
    hierarchyRows.push_back({r == 0 ? V("Deer mouse") : kNull, V(sw[r]), r < 3 ? V(so[r]) : kNull,
                             r < 4 ? V(sd[r]) : kNull, r < 2 ? V(bio[r]) : kNull, kNull,
                             r < 2 ? V(trv[r]) : kNull, kNull, kNull, kNull, kNull, kNull, kNull});
  make("Ecological Benchmark Hierarchies", hierarchy, hierarchyRows);
  make("Ecological SD Conversion Factors", {{"Analyte", dbText}, {"Factor", dbDouble}}, {{"Copper", 1.0}});
  make("Ecological Web Resources", {{"Resource", dbText}, {"Address", dbText}},
       {{"Benchmarks", "https://example.org/benchmarks"}});
  make("Ecological Population Model Parameters", {{"Species", dbText}, {"Rate", dbDouble}},
       {{"Deer mouse", 0.5}});
  std::vector<Column> exposure{{"CommonName", dbText}, {"Scientific Name", dbText}, {"Range", dbText}};
  for (const char *name :
       {"Food Ingestion Rate (kg dw/kg BW day)", "Foliage Fraction", "Seed Fraction", "Earthworm Fraction",
        "Mammal Fraction", "Soil Fraction", "Prey Foliage Fraction", "Prey Seed Fraction",
        "Prey Earthworm Fraction", "Prey Soil Fraction", "Adherence Factor", "Inhalation Rate (m3/d)",
        "Body Weight (kg)", "Surface Area (cm2)", "Area Usage Factor"})
    exposure.push_back({name, dbDouble});
  Row species{"Deer mouse", "Peromyscus maniculatus", "North America"};
  // One value for each of the 15 numeric columns above, from 0.1 to 1.5, so that a value in the
  // wrong column shows; Body Weight, the thirteenth, gets 1.3.
  for (int k = 0; k < 15; ++k)
    species.push_back(0.1 * (k + 1));
  // The four tables have the same columns and the same single species; only their names differ.
  for (const char *sexAge : {"Female", "Juvenile", "Male", "SSL"}) {
    const std::string name = std::string("Ecological Terrestrial Exposure Parameters ") + sexAge;
    make(name, exposure, {species});
    if (!without.count(name))
      AddIndex(db, name, "CommonName", "CommonName", false);
  }
}

} // namespace

void MakeTable(dao::Database &db, const std::string &name, const std::vector<Column> &columns,
               const std::vector<Row> &rows) {
  kova::test::MakeTestTable(db, name, columns, rows, false);
}

// Months count from 1: DateOf(2004, 5, 12) is 12 May 2004, which the tests read back as 5/12/2004.
dao::Value DateOf(int year, int month, int day) {
  return dao::Value::Date(vbrt::DateSerial(year, month, day));
}

// The file name is fixed and the hint only names the scratch folder. The test's changes run after
// all tables are filled, so they can alter or drop what is there, but must not touch a table that
// withoutTables leaves out.
std::string WriteEcoFile(const std::string &hint, const EcoFileOptions &options) {
  const std::string path = kova::test::MakeScratchFolder(hint) + "/eco_toxdata.mdb";
  auto db = dao::DBEngine().Workspaces(0).CreateDatabase(path);
  Benchmarks(*db, options.withoutTables);
  WholeTables(*db, options);
  // Calling an empty std::function would throw, and most files need no changes.
  if (options.more)
    options.more(*db);
  // Closed before the path is returned, so that the caller opens a finished file.
  db->Close();
  return path;
}

std::shared_ptr<dao::Database> ScratchProject(const std::string &hint) {
  return kova::test::ScratchProjectDatabase(hint);
}

// Gives one string per record with its fields joined by bars, such as Copper|0.013|1.
std::vector<std::string> Rows(dao::Database &db, const std::string &sql) {
  return kova::test::QueryRows(db, sql);
}

// Answers as a user who accepts the proposals, except where chosen names another row for a
// contaminant. A choice that is not on offer leaves the proposal in place. The list is captured by
// value because the matcher is called after this function has returned.
EcoContaminantScan::Matcher RegisterProposals(std::vector<std::pair<std::string, std::string>> chosen) {
  return [chosen](const EcoContaminantScan::MatchRequest &request) {
    EcoContaminantScan::MatchAnswer answer;
    answer.completed = true;
    for (size_t i = 1; i < request.names.size(); ++i) {
      // Row 0 means not registered; a contaminant whose category is not above 0 starts there.
      long row = request.categories[i] > 0 ? request.recommendations[i] : 0;
      // Names are compared exactly, letter case included, so arsenic and Arsenic can be given
      // different rows.
      for (const auto &[name, choice] : chosen)
        if (name == request.names[i])
          for (size_t p = 1; p < request.choiceNames.size(); ++p)
            if (request.choiceNames[p] == choice) {
              // The position in the list of choices is not the row's number in the table, so it is
              // translated here.
              row = request.tableIndexAtPosition[p];
              break;
            }
      // Both lists grow together, one entry per contaminant in the order of the request.
      answer.registered.push_back(row > 0);
      answer.registeredRows.push_back(row);
    }
    return answer;
  };
}

// The default answer never has completed set, which the set-up takes as the user leaving the
// matching.
EcoContaminantScan::Matcher QuitMatching() {
  return [](const EcoContaminantScan::MatchRequest &) { return EcoContaminantScan::MatchAnswer{}; };
}

std::string ShippedFiles() {
  return "KOVA ships an empty template, eco_toxdata.mdb, and a worked example, eco_toxdata-Example.mdb, in " +
         forms::AppPaths::installDataFolder().toStdString() + "; the help (F1) describes their tables.";
}

// The reason is given without a closing full stop, as the text that follows it adds one.
QString NotFoundText(const std::string &reason) {
  return QString::fromStdString("The ecological parameters database you selected was not found: " + reason +
                                ". Type the file's full name, or choose the file with Browse.  " +
                                ShippedFiles());
}

// The callbacks hold a pointer to this recorder, so it must outlive the returned Progress and stay
// where it is. Labels are all kept in order, while the bar keeps only its latest maximum and
// value.
EcoContaminantScan::Progress RecordedProgress::Sink() {
  EcoContaminantScan::Progress progress;
  progress.label = [this](const std::string &text) { labels.push_back(text); };
  progress.bar = [this](long, long max, long v) {
    maximum = max;
    value = v;
  };
  // An empty function rather than an unset one, so that the set-up can call it.
  progress.restorePointer = [] {};
  progress.hideWindow = [this] { hidden = true; };
  return progress;
}

} // namespace ecotest
