/*
 * Writes the parameter databases, project databases and message texts that the set-up tests work
 * with. WriteToxFile and WriteScenarioFile create a database in a scratch folder, fill it through
 * MakeTable as their options struct asks, close it and return its path, so a test receives a
 * finished file and no open handle. Cell values are computed from row and table numbers, which
 * lets a test work out by hand what it should read back. The order of ScenarioTableNames is part
 * of that calculation. The remaining functions pass calls on to shared test helpers or build
 * texts.
 */
#include "tests/risklib/humanhealth/HHSetupTestSupport.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/AppPaths.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/HumanHealthProjectTables.h"
#include "tests/support/TestHome.h"

namespace hhsetuptest {

namespace {

const char *const kScenarios[] = {"Residential", "Industrial", "Recreational", "Excavation", "Agricultural"};
const char *const kMedia[] = {"Soil", "Sediment", "Surfacewater", "Groundwater"};

dao::Value Optional(const std::optional<std::string> &text) {
  return text ? dao::Value(*text) : dao::Value();
}

// Rows are keyed 1 to count without gaps. A description list shorter than count is filled up with
// "Parameter n", so an empty list gives generated names throughout. With base 1000, row 3 carries
// unit u3, symbol s3 and value 1003.
std::vector<Row> ScenarioRows(long count, const std::vector<std::string> &descriptions, double base) {
  std::vector<Row> rows;
  for (long n = 1; n <= count; ++n) {
    const auto k = static_cast<size_t>(n - 1);
    const std::string description =
        k < descriptions.size() ? descriptions[k] : "Parameter " + std::to_string(n);
    rows.push_back({dao::Value(n), dao::Value(description), dao::Value("u" + std::to_string(n)),
                    dao::Value("s" + std::to_string(n)), dao::Value(base + static_cast<double>(n))});
  }
  return rows;
}

const std::vector<Column> kScenarioColumns = {{"TableIndexer", dao::dbLong},
                                              {"Description", dao::dbText},
                                              {"Unit", dao::dbText},
                                              {"Symbol", dao::dbText},
                                              {"Value", dao::dbDouble}};

const std::vector<std::string> kSoilDescriptions = {"Soil ingestion rate adult", "Soil ingestion rate child",
                                                    "Exposure frequency",        "Exposure time",
                                                    "Inhalation rate adult",     "Inhalation rate child",
                                                    "Skin surface area adult",   "Skin surface area child",
                                                    "Adherence factor adult",    "Adherence factor child",
                                                    "Exposure Duration Adult",   "Exposure Duration Child",
                                                    "Body weight adult",         "Body weight child",
                                                    "Exposure Duration"};
// Rows 1 and 2 carry the outdated beef and dairy texts that the version-4 fix is expected to
// replace, so these two must stay first and must differ from the new wording.
const std::vector<std::string> kFarmDescriptions = {
    "Fraction of beef food from the site (old)", "Fraction of dairy food from the site (old)",
    "Quantity of soil eaten by Beef cattle",     "Quantity of soil eaten by Dairy cattle",
    "Quantity of forage eaten by Beef cattle",   "Quantity of forage eaten by Dairy cattle",
    "Quantity of grain eaten by Beef cattle",    "Quantity of grain eaten by Dairy cattle",
    "Fraction of produce from the site",         "Produce ingestion rate"};

bool Wanted(const ScenarioOptions &options, const std::string &name) {
  if (options.only.empty())
    return true;
  for (const std::string &table : options.only)
    if (table == name)
      return true;
  return false;
}

} // namespace

void MakeTable(dao::Database &db, const std::string &name, const std::vector<Column> &columns,
               const std::vector<Row> &rows) {
  kova::test::MakeTestTable(db, name, columns, rows, true);
}

const std::vector<std::string> &ValueFieldNames() {
  return kova::test::ChemicalValueColumns();
}

std::vector<Profile> StandardProfiles() {
  struct Head {
    const char *name, *cas, *anatype, *vol, *type;
  };
  // The two chromium rows share one CAS number, so CAS does not identify a profile. Keys follow
  // the order here; inserting a row shifts the keys, and with them the values, of the later ones.
  const Head heads[] = {{"Benzene", "71432", "Organics", "YES", "Carcinogen"},
                        {"Chromium III", "7440473", "Inorganics", "No", "Noncarcinogen"},
                        {"Chromium VI", "7440473", "Inorganics", "No", "Both"},
                        {"Lead", "7439921", "Inorganics", "No", "Noncarcinogen"},
                        {"4,4'-DDT", "50293", "Organics", "No", "Both"},
                        {"Uranium-238", nullptr, "Radionuclides", "Yes", "Carcinogen"},
                        {"Arsenic", "7440382", "Inorganics", "Yes", "Both"}};
  std::vector<Profile> profiles;
  long key = 0;
  for (const Head &h : heads) {
    Profile p;
    p.key = ++key;
    p.name = h.name;
    if (h.cas)
      p.cas = h.cas;
    p.anatype = h.anatype;
    p.volatileOrganic = h.vol;
    p.type = h.type;
    // k counts from 1 while the vector counts from 0, so value k sits at values[k - 1]. Lead has
    // key 4, so its value 12 is 4.12 at index 11; for key 6, value 3 is 6.03 and value 4 is
    // absent.
    for (int k = 1; k <= 34; ++k)
      p.values.push_back(key == 6 && k % 2 == 0
                             ? std::nullopt
                             : std::optional<double>(static_cast<double>(key) + k / 100.0));
    profiles.push_back(p);
  }
  return profiles;
}

std::string WriteToxFile(const std::string &hint, const ToxOptions &options) {
  const std::string path = kova::test::MakeScratchFolder(hint) + "/tox_ok.mdb";
  auto db = dao::DBEngine().Workspaces(0).CreateDatabase(path);
  if (options.withVersionTable) {
    std::vector<Row> versions;
    for (const dao::Value &v : options.versions)
      versions.push_back({v});
    // The column type follows the first version alone. An empty list gives a Double column and a
    // table with no rows, which is a different case from having no Version table.
    MakeTable(*db, "Version",
              {{"Version",
                options.versions.empty() || !options.versions[0].IsText() ? dao::dbDouble : dao::dbText}},
              versions);
  }
  std::vector<Column> columns = {{"Names", dao::dbText},
                                 {"CAS", dao::dbText},
                                 {"ANATYPE", dao::dbText},
                                 {"VOL_ORG", dao::dbText},
                                 {"Type", dao::dbText}};
  for (const std::string &name : ValueFieldNames())
    columns.push_back({name, dao::dbDouble});
  columns.push_back({"TableIndexer", dao::dbLong});
  std::vector<Row> rows;
  // Only an unset option brings in the standard profiles; a list that is set but empty writes the
  // table without rows.
  for (const Profile &p : options.profiles.value_or(StandardProfiles())) {
    // Cells are matched to columns by position, so this order has to stay that of the columns
    // above: five texts, the 34 values, the key last.
    Row row = {Optional(p.name), Optional(p.cas), Optional(p.anatype), Optional(p.volatileOrganic),
               Optional(p.type)};
    for (size_t k = 0; k < 34; ++k)
      row.push_back(k < p.values.size() && p.values[k] ? dao::Value(*p.values[k]) : dao::Value());
    row.push_back(dao::Value(p.key));
    rows.push_back(row);
  }
  MakeTable(*db, "ToxicologicalProfiles", columns, rows);
  db->Close();
  return path;
}

// Five scenarios times four media give 20 names, and two farming kinds times four media give 8
// more, with Agricultural Farming Groundwater at the very end. WriteScenarioFile numbers its
// values by this order, so a reordering changes the contents of the tables.
std::vector<std::string> ScenarioTableNames() {
  std::vector<std::string> tables;
  for (const char *medium : kMedia)
    for (const char *scenario : kScenarios)
      tables.push_back(std::string(scenario) + " " + medium);
  for (const char *farm : {"Residential Farming", "Agricultural Farming"})
    for (const char *medium : kMedia)
      tables.push_back(std::string(farm) + " " + medium);
  return tables;
}

std::string WriteScenarioFile(const std::string &hint, const ScenarioOptions &options) {
  const std::string path = kova::test::MakeScratchFolder(hint) + "/scen_ok.mdb";
  auto db = dao::DBEngine().Workspaces(0).CreateDatabase(path);
  // ScenarioVersion depends on its own switch and is written even when the only list names other
  // tables.
  if (options.withVersionTable)
    MakeTable(*db, "ScenarioVersion", {{"Version", options.version.IsText() ? dao::dbText : dao::dbDouble}},
              {{options.version}});
  if (Wanted(options, "Food Ingestion"))
    MakeTable(*db, "Food Ingestion", kScenarioColumns, ScenarioRows(15, {}, 100));
  double base = 0;
  for (const std::string &table : ScenarioTableNames()) {
    // Counted up before the filter, so a table has the same values whether or not others are
    // written: Industrial Soil is second and holds 2001 to 2015, Residential Farming Soil is 21st
    // and holds 21001 to 21010.
    base += 1000;
    if (!Wanted(options, table))
      continue;
    // The full word is needed: plain Agricultural Soil is no farming table and gets the 15 soil
    // rows.
    const bool farm = table.find("Farming") != std::string::npos;
    const bool soilOrSediment =
        table.find("Soil") != std::string::npos || table.find("Sediment") != std::string::npos;
    if (farm && soilOrSediment)
      MakeTable(*db, table, kScenarioColumns, ScenarioRows(10, kFarmDescriptions, base));
    else if (soilOrSediment)
      MakeTable(*db, table, kScenarioColumns, ScenarioRows(15, kSoilDescriptions, base));
    else // the farming water tables hold the 13 rows their set reads, the others one more than 11
      MakeTable(*db, table, kScenarioColumns, ScenarioRows(farm ? 13 : 12, {}, base));
  }
  if (Wanted(options, "Notes"))
    MakeTable(*db, "Notes", {{"TableIndexer", dao::dbLong}, {"Note", dao::dbMemo}},
              {{dao::Value(1L), dao::Value(std::string(300, 'n'))}, {dao::Value(2L), dao::Value("short")}});
  if (Wanted(options, "MSysExtra"))
    MakeTable(*db, "MSysExtra", {{"TableIndexer", dao::dbLong}, {"X", dao::dbText}}, {{dao::Value(1L), "x"}});
  // Key 3 is left out, so the highest key, 4, exceeds the row count, 3.
  if (Wanted(options, "Gapped"))
    MakeTable(*db, "Gapped", kScenarioColumns,
              {{dao::Value(1L), "one", "u", "s", 1.0},
               {dao::Value(2L), "two", "u", "s", 2.0},
               {dao::Value(4L), "four", "u", "s", 4.0}});
  if (options.more)
    options.more(*db);
  db->Close();
  return path;
}

std::shared_ptr<dao::Database> ScratchProject(const std::string &hint) {
  return kova::test::ScratchProjectDatabase(hint);
}

std::vector<std::string> Rows(dao::Database &db, const std::string &sql) {
  return kova::test::QueryRows(db, sql);
}

std::string ShippedFiles(bool toxicological) {
  const std::string name = toxicological ? "ToxicologicalProfiles" : "ScenarioParameters";
  return "KOVA ships an empty template, " + name + ".mdb, and a worked example, " + name +
         "-Example.mdb, in " + forms::AppPaths::installDataFolder().toStdString() +
         "; the help (F1) describes their tables.";
}

// The reason is set between a colon and a full stop, so it has to come without closing
// punctuation.
QString NotFoundText(bool toxicological, const std::string &reason) {
  return QString::fromStdString(
      "The " + std::string(toxicological ? "toxicological profiles" : "scenario parameters") +
      " database you selected was not found: " + reason +
      ". Type the file's full name, or choose the file with Browse.  " + ShippedFiles(toxicological));
}

} // namespace hhsetuptest
