/*
 * Builds scratch databases holding a small fixed set of analytes and species for terrestrial dose
 * tests. Both project builders draw on the same two in-memory maps, turning field text into cells
 * through Get and Typed, so they share the same analyte and species values. MakeProject writes its
 * tables straight into the scratch project. MakeSetUpProject instead writes a separate ecological
 * file with typed columns and runs EcoTableCopy on it, so its project holds whatever that step
 * copied. SetAnalyte and SetSpecies then change single cells of a project that already has the
 * tables.
 */
#include "tests/risklib/ecological/TerrestrialTestSupport.h"

#include <vector>

#include "platform/dao/Constants.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Index.h"
#include "platform/dao/TableDef.h"
#include "risklib/ecological/EcoTableCopy.h"
#include "tests/risklib/ecological/EcoTestSupport.h"

namespace terrestrial {

namespace {

using ecotest::Column;
using ecotest::Row;

// Columns stored as dbLong. These strings serve both as column names and as the keys looked up in
// Analytes, so the spelling has to agree: a key in the map that no column list names is never
// read, and a column with no matching key is filled with Null.
const std::vector<std::string> kCodes{"Volatile?",       "Foliage_Model", "Seed_Model",
                                      "Earthworm_Model", "Mammal_Model",  "Progeny?"};
// Columns stored as dbDouble, placed after the code columns in both benchmark tables. Adding a
// name here widens both tables at once, because the row loops run over the finished column list.
const std::vector<std::string> kNumbers{"VF",
                                        "PEF",
                                        "Dermal_ABSF",
                                        "Log Kow",
                                        "Foliage_BAF",
                                        "Foliage_Slope",
                                        "Foliage_Intercept",
                                        "Seed_BAF",
                                        "Seed_Slope",
                                        "Seed_Intercept",
                                        "Earthworm_BAF",
                                        "Earthworm_Slope",
                                        "Earthworm_Intercept",
                                        "Soil_Mamm_BAF",
                                        "Soil_Mamm_Slope",
                                        "Soil_Mamm_Intercept",
                                        "Diet_Mamm_BAF",
                                        "Diet_Mamm_Slope",
                                        "Diet_Mamm_Intercept",
                                        "Internal DCF",
                                        "Internal DCF (+progeny)",
                                        "External DCF",
                                        "BAF Terrestrial Plants",
                                        "LP Terrestrial Animals",
                                        "Deer mouse NOAEL",
                                        "Deer mouse LOAEL",
                                        "Short-tailed shrew NOAEL",
                                        "Short-tailed shrew LOAEL",
                                        "White-tailed deer NOAEL",
                                        "White-tailed deer LOAEL"};
// Shared by both exposure layouts: MakeProject stores all 17 as text, while the outside file keeps
// the first two as text and the other 15 as doubles. No species supplies "Range", so that column
// is Null throughout.
const std::vector<std::string> kSpeciesFields{"Scientific Name",
                                              "Range",
                                              "Food Ingestion Rate (kg dw/kg BW day)",
                                              "Foliage Fraction",
                                              "Seed Fraction",
                                              "Earthworm Fraction",
                                              "Mammal Fraction",
                                              "Soil Fraction",
                                              "Prey Foliage Fraction",
                                              "Prey Seed Fraction",
                                              "Prey Earthworm Fraction",
                                              "Prey Soil Fraction",
                                              "Adherence Factor",
                                              "Inhalation Rate (m3/d)",
                                              "Body Weight (kg)",
                                              "Surface Area (cm2)",
                                              "Area Usage Factor"};

// A model code has to agree with the coefficients given beside it. For foliage, seed and
// earthworm, 0 comes with a BAF, 1 with no coefficients, and 2 with a slope and intercept. Mammal
// codes run differently: 0 comes with Soil_Mamm_BAF, 1 with the Soil_Mamm regression, 2 with
// Diet_Mamm_BAF and 3 with the Diet_Mamm regression. Lead, for example, has Mammal_Model 2 and a
// Diet_Mamm_BAF of 0.35.
const std::map<std::string, Fields> &Analytes() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The map iterates in name order, Cadmium, Cs-137, Lead, Linear, Pyrene, X, whatever
  // order the entries are written in, and that order fixes the row order of the tables.
  static const std::map<std::string, Fields> analytes{
      {"X",
       {{"Volatile?", "1"},
        {"VF", "1e4"},
        {"PEF", "1.36e9"},
        {"Dermal_ABSF", "0.1"},
        {"Log Kow", "3"},
        {"Foliage_Model", "0"},
        {"Foliage_BAF", "0.4"},
        {"Seed_Model", "1"},
        {"Earthworm_Model", "2"},
        {"Earthworm_Slope", "0.8"},
        {"Earthworm_Intercept", "1.0"},
        {"Mammal_Model", "3"},
        {"Diet_Mamm_Slope", "0.5"},
        {"Diet_Mamm_Intercept", "-0.5"},
        {"Deer mouse NOAEL", "0"},
        {"Deer mouse LOAEL", "12.5"}}},
      // Uptake regressions ln(C tissue) = B1 ln(C soil) + B0 of published soil-to-plant,
      // soil-to-earthworm and soil-to-small-mammal models.
      {"Cadmium",
       {{"Volatile?", "0"},
        {"PEF", "1.36e9"},
        {"Dermal_ABSF", "0.001"},
        {"Foliage_Model", "2"},
        {"Foliage_Slope", "0.546"},
        {"Foliage_Intercept", "-0.475"},
        {"Seed_Model", "2"},
        {"Seed_Slope", "0.546"},
        {"Seed_Intercept", "-0.475"},
        {"Earthworm_Model", "2"},
        {"Earthworm_Slope", "0.795"},
        {"Earthworm_Intercept", "2.114"},
        {"Mammal_Model", "1"},
        {"Soil_Mamm_Slope", "0.4723"},
        {"Soil_Mamm_Intercept", "-1.2571"},
        {"Deer mouse NOAEL", "0.77"},
        {"Short-tailed shrew NOAEL", "1.0"}}},
      {"Lead",
       {{"Volatile?", "0"},
        {"PEF", "1.36e9"},
        {"Dermal_ABSF", "0.001"},
        {"Foliage_Model", "2"},
        {"Foliage_Slope", "0.561"},
        {"Foliage_Intercept", "-1.328"},
        {"Seed_Model", "0"},
        {"Seed_BAF", "0.03"},
        {"Earthworm_Model", "2"},
        {"Earthworm_Slope", "0.807"},
        {"Earthworm_Intercept", "-0.218"},
        {"Mammal_Model", "2"},
        {"Diet_Mamm_BAF", "0.35"},
        {"Short-tailed shrew LOAEL", "4.7"}}},
      {"Pyrene",
       {{"Volatile?", "1"},
        {"VF", "5.5e5"},
        {"PEF", "1.36e9"},
        {"Dermal_ABSF", "0.13"},
        {"Log Kow", "5.18"},
        {"Foliage_Model", "1"},
        {"Seed_Model", "1"},
        {"Earthworm_Model", "1"},
        {"Mammal_Model", "3"},
        {"Diet_Mamm_Slope", "0.8"},
        {"Diet_Mamm_Intercept", "-1.2"}}},
      {"Linear",
       {{"Volatile?", "0"},
        {"PEF", "1.36e9"},
        {"Dermal_ABSF", "0"},
        {"Foliage_Model", "0"},
        {"Foliage_BAF", "0.4"},
        {"Seed_Model", "0"},
        {"Seed_BAF", "0.2"},
        {"Earthworm_Model", "0"},
        {"Earthworm_BAF", "1.5"},
        {"Mammal_Model", "0"},
        {"Soil_Mamm_BAF", "0.3"}}},
      {"Cs-137",
       {{"Progeny?", "1"},
        {"Internal DCF (+progeny)", "3"},
        {"Internal DCF", "2"},
        {"External DCF", "0.5"},
        {"BAF Terrestrial Plants", "0.1"}}},
  };
  return analytes;
}

// In each species the foliage, seed, earthworm and mammal fractions add up to 1, with the soil
// fraction on top: 0.1 + 0.1 + 0.6 + 0.2 for the fixture species, plus 0.05 soil. The prey
// fractions count soil inside the total, as in 0.5 + 0.3 + 0.1 + 0.1, or are all 0 for the shrew,
// which eats no mammals. Keep these sums when editing a diet.
const std::map<std::string, Fields> &SpeciesRows() {
  static const std::map<std::string, Fields> species{
      {"Fixture species",
       {{"Food Ingestion Rate (kg dw/kg BW day)", "0.2"},
        {"Foliage Fraction", "0.1"},
        {"Seed Fraction", "0.1"},
        {"Earthworm Fraction", "0.6"},
        {"Mammal Fraction", "0.2"},
        {"Soil Fraction", "0.05"},
        {"Prey Foliage Fraction", "0.5"},
        {"Prey Seed Fraction", "0.3"},
        {"Prey Earthworm Fraction", "0.1"},
        {"Prey Soil Fraction", "0.1"},
        {"Adherence Factor", "1e-6"},
        {"Inhalation Rate (m3/d)", "0.03"},
        {"Body Weight (kg)", "0.015"},
        {"Surface Area (cm2)", "100"},
        {"Area Usage Factor", "1"}}},
      {"Short-tailed shrew",
       {{"Scientific Name", "Blarina brevicauda"},
        {"Food Ingestion Rate (kg dw/kg BW day)", "0.209"},
        {"Foliage Fraction", "0"},
        {"Seed Fraction", "0"},
        {"Earthworm Fraction", "1"},
        {"Mammal Fraction", "0"},
        {"Soil Fraction", "0.03"},
        {"Prey Foliage Fraction", "0"},
        {"Prey Seed Fraction", "0"},
        {"Prey Earthworm Fraction", "0"},
        {"Prey Soil Fraction", "0"},
        {"Adherence Factor", "1e-6"},
        {"Inhalation Rate (m3/d)", "0.026"},
        {"Body Weight (kg)", "0.015"},
        {"Surface Area (cm2)", "30"},
        {"Area Usage Factor", "1"}}},
      {"American kestrel",
       {{"Scientific Name", "Falco sparverius"},
        {"Food Ingestion Rate (kg dw/kg BW day)", "0.08"},
        {"Foliage Fraction", "0"},
        {"Seed Fraction", "0"},
        {"Earthworm Fraction", "0.1"},
        {"Mammal Fraction", "0.9"},
        {"Soil Fraction", "0.01"},
        {"Prey Foliage Fraction", "0.4"},
        {"Prey Seed Fraction", "0.4"},
        {"Prey Earthworm Fraction", "0.15"},
        {"Prey Soil Fraction", "0.05"},
        {"Adherence Factor", "1e-6"},
        {"Inhalation Rate (m3/d)", "0.08"},
        {"Body Weight (kg)", "0.12"},
        {"Surface Area (cm2)", "150"},
        {"Area Usage Factor", "0.5"}}},
  };
  return species;
}

// A missing field and one given as "" both come back as "", which Typed turns into Null. The maps
// can therefore leave out whatever an analyte or species lacks.
std::string Get(const Fields &fields, const std::string &name) {
  const auto found = fields.find(name);
  return found == fields.end() ? std::string() : found->second;
}

// Converts fixture text to a cell of the column's type; types other than dbLong and dbDouble keep
// the text as it is.
dao::Value Typed(const std::string &text, int type) {
  // This test must come first, since std::stol and std::stod throw on empty text. Only empty text
  // becomes Null: the "0" given as X's Deer mouse NOAEL is stored as the number 0.
  if (text.empty())
    return dao::Value();
  // std::stol stops at the first character that is not part of an integer, so "1e4" would give 1
  // here. Code fields therefore need plain integers, while exponents such as "1.36e9" belong in
  // the double columns.
  if (type == dao::dbLong)
    return dao::Value(static_cast<double>(std::stol(text)));
  if (type == dao::dbDouble)
    return dao::Value(std::stod(text));
  return dao::Value(text);
}

} // namespace

// Unlike MakeSetUpProject, this does not run the set-up copy, so a test on it depends only on the
// tables written here.
std::shared_ptr<dao::Database> MakeProject(const std::string &hint) {
  std::shared_ptr<dao::Database> db = ecotest::ScratchProject(hint);
  // The name column comes first, then 6 codes and 30 numbers, 37 columns in all. Rows are filled
  // by walking this same list, which keeps each cell under its own column.
  std::vector<Column> so{{"Analyte", dao::dbText}};
  for (const auto &code : kCodes)
    so.push_back({code, dao::dbLong});
  for (const auto &number : kNumbers)
    so.push_back({number, dao::dbDouble});
  std::vector<Row> analytes;
  for (const auto &[name, fields] : Analytes()) {
    Row row{dao::Value(name)};
    // Starts at 1 because the analyte name already fills cell 0.
    for (size_t k = 1; k < so.size(); ++k)
      row.push_back(Typed(Get(fields, so[k].name), so[k].type));
    analytes.push_back(row);
  }
  ecotest::MakeTable(*db, "Ecological SO Benchmarks", so, analytes);
  std::vector<Column> text{{"CommonName", dao::dbText}};
  for (const auto &field : kSpeciesFields)
    text.push_back({field, dao::dbText});
  std::vector<Row> species;
  for (const auto &[name, fields] : SpeciesRows()) {
    Row row{dao::Value(name)};
    for (const auto &field : kSpeciesFields)
      row.push_back(Typed(Get(fields, field), dao::dbText));
    species.push_back(row);
  }
  // Both classes start with identical rows. Declaring the loop variable as std::string lets the
  // table name be joined with +, which two character pointers would not allow.
  for (const std::string sexAge : {"SSL", "Female"})
    ecotest::MakeTable(*db, "Ecological Terrestrial Exposure Parameters " + sexAge, text, species);
  ecotest::MakeTable(*db, "Ecological Physical Parameters",
                     {{"Parameter", dao::dbText}, {"Value", dao::dbText}},
                     {{"Water Type", "0"},
                      {"Hardness", "100"},
                      {"pH", "7.8"},
                      {"Sediment Organic Carbon content", "0.01"},
                      {"Soil Organic Carbon content", "0.01"}});
  // Each column is a list of its own, and a row does not tie its cells together. The three
  // receptors end before the six soil TRV choices do, so the shorter lists are padded with "".
  ecotest::MakeTable(*db, "Ecological Benchmark Hierarchies",
                     {{"Terrestrial Receptors", dao::dbText},
                      {"Soil Choices", dao::dbText},
                      {"Soil TRV Choices", dao::dbText},
                      {"Soil", dao::dbText},
                      {"TableIndexer", dao::dbText}},
                     {{"Fixture species", "Eco-SSL Plants", "Deer mouse NOAEL", "Eco-SSL Plants", "1"},
                      {"Short-tailed shrew", "Dutch Target", "Deer mouse LOAEL", "", "2"},
                      {"American kestrel", "", "Short-tailed shrew NOAEL", "", "3"},
                      {"", "", "Short-tailed shrew LOAEL", "", "4"},
                      {"", "", "White-tailed deer NOAEL", "", "5"},
                      {"", "", "White-tailed deer LOAEL", "", "6"}});
  return db;
}

namespace {

// Used both to create the exposure tables in the outside file and to name them in withoutTables,
// so the two stay in step when a class is added.
const char *const kClasses[] = {"SSL", "Female", "Juvenile", "Male"};

// The analytes and species in the outside file's layout: typed fields, the exposure tables
// with an index "CommonName", the receptor list in the hierarchies.
void WriteTerrestrialTables(dao::Database &eco) {
  // The benchmark the hierarchies offer for soil, here without values.
  std::vector<Column> so{
      {"Analyte", dao::dbText}, {"casnum", dao::dbText}, {"Eco-SSL Plants", dao::dbDouble}};
  for (const auto &code : kCodes)
    so.push_back({code, dao::dbLong});
  for (const auto &number : kNumbers)
    so.push_back({number, dao::dbDouble});
  std::vector<Row> analytes;
  // Incremented before use, in map order: Cadmium gets 1001, Cs-137 1002, and X 1006. A new
  // analyte shifts the numbers of those sorted after it.
  long cas = 1000;
  for (const auto &[name, fields] : Analytes()) {
    Row row{dao::Value(name), dao::Value(std::to_string(++cas))};
    // Starts at 2, after the name and casnum. "Eco-SSL Plants" passes through the same lookup,
    // finds no such key and so ends up Null.
    for (size_t k = 2; k < so.size(); ++k)
      row.push_back(Typed(Get(fields, so[k].name), so[k].type));
    analytes.push_back(row);
  }
  ecotest::MakeTable(eco, "Ecological SO Benchmarks", so, analytes);
  std::vector<Column> exposure{{"CommonName", dao::dbText}};
  // "0.2" for the food ingestion rate becomes the double 0.2 here, whereas MakeProject keeps the
  // text.
  for (const auto &field : kSpeciesFields)
    exposure.push_back({field, field == "Scientific Name" || field == "Range" ? dao::dbText : dao::dbDouble});
  std::vector<Row> species;
  for (const auto &[name, fields] : SpeciesRows()) {
    Row row{dao::Value(name)};
    for (size_t k = 1; k < exposure.size(); ++k)
      row.push_back(Typed(Get(fields, exposure[k].name), exposure[k].type));
    species.push_back(row);
  }
  for (const char *sexAge : kClasses) {
    const std::string table = "Ecological Terrestrial Exposure Parameters " + std::string(sexAge);
    ecotest::MakeTable(eco, table, exposure, species);
    dao::TableDef &definition = eco.TableDefs(table);
    // The order matters: the table must exist before its definition can be fetched, and the index
    // needs its field before it is appended to the table's indexes.
    auto index = definition.CreateIndex("CommonName");
    index->Fields().Append(index->CreateField("CommonName"));
    definition.Indexes().Append(index);
  }
  std::vector<Column> hierarchy;
  for (const char *name :
       {"Terrestrial Receptors", "Surface Water Choices", "Soil Choices", "Sediment Choices", "Biota Choices",
        "Surface Water TRV Choices", "Soil TRV Choices", "Sediment TRV Choices", "Biota TRV Choices",
        "Surface Water", "Soil", "Sediment", "Biota"})
    hierarchy.push_back({name, dao::dbText});
  const char *receptors[] = {"Fixture species", "Short-tailed shrew", "American kestrel", "Red fox"};
  const char *trvs[] = {"Deer mouse NOAEL", "Deer mouse LOAEL", "Short-tailed shrew NOAEL",
                        "Short-tailed shrew LOAEL"};
  std::vector<Row> rows;
  // Each row must supply 13 cells to match the columns. Three values and three Nulls fill cells 0
  // to 5, the TRV lands in cell 6, "Soil TRV Choices", and six more Nulls complete the row.
  // Changing the column list means recounting these loops.
  for (size_t r = 0; r < 4; ++r) {
    Row row{dao::Value(receptors[r]), dao::Value("NAWQC- Acute"), dao::Value("Eco-SSL Plants")};
    for (int k = 0; k < 3; ++k)
      row.push_back(dao::Value());
    row.push_back(dao::Value(trvs[r]));
    for (int k = 0; k < 6; ++k)
      row.push_back(dao::Value());
    rows.push_back(row);
  }
  ecotest::MakeTable(eco, "Ecological Benchmark Hierarchies", hierarchy, rows);
}

} // namespace

// Returns nullptr when the set-up does not report completion, so check the result before using it.
std::shared_ptr<dao::Database> MakeSetUpProject(const std::string &hint) {
  ecotest::EcoFileOptions options;
  // Together with the four exposure tables added below, these are exactly the six tables
  // WriteTerrestrialTables creates. A table added to that function belongs in this set too.
  options.withoutTables = {"Ecological SO Benchmarks", "Ecological Benchmark Hierarchies"};
  for (const char *sexAge : kClasses)
    options.withoutTables.insert("Ecological Terrestrial Exposure Parameters " + std::string(sexAge));
  options.more = WriteTerrestrialTables;
  std::shared_ptr<dao::Database> project = ecotest::ScratchProject(hint);
  EcoTableCopy::Inputs inputs;
  inputs.chemicalDatabaseName = ecotest::WriteEcoFile(hint + "-eco", options);
  // A plain pointer without ownership; the shared_ptr in this function keeps the database alive
  // during the copy.
  inputs.project = project.get();
  inputs.resetToxicologicalData = true;
  // This list and the three below start with a blank entry, so real values begin at index 1, with
  // "casnum" at 1 and "Analyte" at 2 in fieldNames.
  inputs.recordSetNames = {"", "Ecological SW Benchmarks", "Ecological SD Benchmarks",
                           "Ecological SO Benchmarks", "Ecological BIO Benchmarks"};
  inputs.fieldNames = {"", "casnum", "Analyte"};
  inputs.contaminantNames = {""};
  inputs.casNumbers = {""};
  // One push to each list per analyte keeps them parallel: seven entries with the blank, Cadmium
  // at index 1 and X at index 6. The numbers written to the file's casnum column are not passed on
  // here.
  for (const auto &[name, fields] : Analytes()) {
    inputs.contaminantNames.push_back(name);
    inputs.casNumbers.push_back("");
  }
  ecotest::RecordedProgress progress;
  if (!EcoTableCopy::ProcessEcologicalSetup(inputs, progress.Sink(), ecotest::RegisterProposals())
           .riskSetupComplete)
    return nullptr;
  return project;
}

void SetAnalyte(dao::Database &db, const std::string &analyte, const std::string &field,
                const std::string &value) {
  // A parameter can stand for a value but not for a column, so the field name is joined into the
  // statement, in brackets because names such as "Log Kow" contain spaces. The two parameters bind
  // in order, new value first, then analyte. The value is passed as text without going through
  // Typed, even for numeric columns, and a name that matches no row updates none.
  db.Execute("UPDATE [Ecological SO Benchmarks] SET [" + field + "] = ? WHERE Analyte = ?",
             {value.empty() ? dao::Value() : dao::Value(value), dao::Value(analyte)});
}

void SetSpecies(dao::Database &db, const std::string &species, const std::string &field,
                const std::string &value, const std::string &sexAge) {
  // The class selects the table, so just that one changes: setting a field with the default "SSL"
  // leaves the "Female" row as it was. MakeProject creates exposure tables for those two classes
  // only.
  db.Execute("UPDATE [Ecological Terrestrial Exposure Parameters " + sexAge + "] SET [" + field +
                 "] = ? WHERE CommonName = ?",
             {value.empty() ? dao::Value() : dao::Value(value), dao::Value(species)});
}

} // namespace terrestrial
