#include "risklib/humanhealth/HHOutsideLayout.h"

#include "platform/dao/Database.h"
#include "platform/dao/Field.h"
#include "platform/dao/TableDef.h"
#include "platform/dao/TextOrder.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/OutsideTableCheck.h"
#include "risklib/humanhealth/HHProjectTables.h"
#include "risklib/humanhealth/clsHHFarmingSoilParameters.h"
#include "risklib/humanhealth/clsHHFarmingWaterParameters.h"
#include "risklib/humanhealth/clsHHFoodIngestionParameters.h"
#include "risklib/humanhealth/clsHHSoilScenarioParameters.h"
#include "risklib/humanhealth/clsHHWaterScenarioParameters.h"

namespace hhoutside {

namespace {

using outsidetables::Content;
using outsidetables::Refuse;
using outsidetables::Source;

std::string Quoted(const std::string &text) {
  return "\"" + text + "\"";
}

std::vector<std::string> FieldNames(const dao::TableDef &definition) {
  std::vector<std::string> names;
  for (const auto &field : definition.Fields())
    names.push_back(field->Name());
  return names;
}

bool Has(const std::vector<std::string> &names, const std::string &name) {
  return outsidetables::FieldPosition(names, name) >= 0;
}

// The value fields are read by their position: each must stand where the layout puts it,
// spelt as the editors write it.
void CheckValuePositions(const Source &source, const std::vector<std::string> &names) {
  const std::string table = "its table " + Quoted(HHProjectTables::kToxicologicalProfiles);
  const std::string fix = "The 34 value fields are read by their position, in the order of the layout. " +
                          outsidetables::LayoutFix(source);
  const std::vector<std::string> &values = ProfileValueFields();
  for (size_t v = 0; v < values.size(); ++v) {
    const size_t position = v + ProfileHeadFields().size();
    const std::string place = "field " + std::to_string(position + 1);
    if (!Has(names, values[v]))
      Refuse(source, table + " has no field " + Quoted(values[v]) + " (" + place + " of the layout)", fix);
    // The last name is TableIndexer: a value field cannot stand there.
    if (position + 1 >= names.size())
      Refuse(source, table + " has " + Quoted(values[v]) + " after its " + place + "'s place", fix);
    if (!dao::TextsEqual(names[position], values[v]))
      Refuse(source,
             table + " has " + Quoted(names[position]) + " as its " + place + ", where KOVA reads " +
                 Quoted(values[v]),
             fix);
    if (names[position] != values[v])
      Refuse(source,
             table + " spells its " + place + " " + Quoted(names[position]) + ", where KOVA writes " +
                 Quoted(values[v]),
             "Spell the field as the layout does.");
  }
}

// The file's table list holds the profiles table (CheckToxicologicalDatabase).
void CheckProfileLayout(dao::Database &database, const Source &source) {
  const std::string &name = HHProjectTables::kToxicologicalProfiles;
  const std::vector<std::string> names = FieldNames(database.TableDefs(name));
  const std::string table = "its table " + Quoted(name);
  size_t key = names.size();
  for (size_t i = 0; i < names.size(); ++i)
    if (dao::TextsEqual(names[i], "TableIndexer"))
      key = i;
  if (key == names.size())
    Refuse(source, table + " has no field TableIndexer, which numbers its rows 1, 2, 3 ... as its last field",
           outsidetables::LayoutFix(source));
  if (key + 1 != names.size())
    Refuse(source, table + " has the field " + Quoted(names[key + 1]) + " after TableIndexer",
           "TableIndexer must be the table's last field: move or remove the fields after it.");
  const std::vector<std::string> &head = ProfileHeadFields();
  for (const std::string &field : head)
    if (!Has(names, field))
      Refuse(source, table + " has no field " + Quoted(field), outsidetables::LayoutFix(source));
  // With the five and TableIndexer present there are at least six names. "Names" and "CAS"
  // are read by position too; the three class texts stand anywhere among fields 3 to 5.
  for (size_t i = 0; i < head.size(); ++i) {
    const bool placed = i < 2 ? dao::TextsEqual(names[i], head[i])
                              : dao::TextsEqual(names[2], head[i]) || dao::TextsEqual(names[3], head[i]) ||
                                    dao::TextsEqual(names[4], head[i]);
    if (!placed)
      Refuse(source, table + " has the field " + Quoted(head[i]) + " out of its place",
             "Its first five fields are \"Names\", \"CAS\" and \"ANATYPE\", \"VOL_ORG\", \"Type\". " +
                 outsidetables::LayoutFix(source));
  }
  CheckValuePositions(source, names);
  if (names.size() != head.size() + ProfileValueFields().size() + 1)
    Refuse(source,
           table + " has the field " + Quoted(names[head.size() + ProfileValueFields().size()]) +
               " where TableIndexer belongs",
           outsidetables::LayoutFix(source));
}

outsidetables::Table ProfileTable() {
  outsidetables::Table table;
  table.name = HHProjectTables::kToxicologicalProfiles;
  table.keyed = true;
  table.notEmpty = true;
  table.labelField = "Names";
  // Every profile has a name; two profiles may share one (the matching tells them apart by CAS).
  table.fields.push_back({"Names", Content::Label});
  // Toxicity values, transfer and emission factors, half-lives: none below 0.
  for (const std::string &field : ProfileValueFields())
    table.fields.push_back({field, Content::Number, outsidetables::kNotNegative});
  return table;
}

outsidetables::Table ScenarioRows(const ScenarioTable &scenario) {
  outsidetables::Table table;
  table.name = scenario.name;
  table.keyed = true;
  table.rows = scenario.parameters;
  table.labelField = "Description";
  // Exposure parameters (rates, times, weights, fractions): none below 0.
  table.fields = {
      {"Description"}, {"Unit"}, {"Symbol"}, {"Value", Content::Number, outsidetables::kNotNegative}};
  return table;
}

} // namespace

const std::vector<std::string> &ProfileHeadFields() {
  static const std::vector<std::string> fields{"Names", "CAS", "ANATYPE", "VOL_ORG", "Type"};
  return fields;
}

const std::vector<std::string> &ProfileValueFields() {
  static const std::vector<std::string> fields{"Oral RfD Water",
                                               "Oral SF Water",
                                               "Oral RfD Soil",
                                               "Oral SF Soil",
                                               "Oral RfD Diet",
                                               "Oral SF Diet",
                                               "Inhalation RfC Water",
                                               "Inhalation UR/SF Water",
                                               "Inhalation RfC Soil",
                                               "Inhalation UR/SF Soil",
                                               "Dermal RfD Water",
                                               "Dermal SF Water",
                                               "Dermal RfD Soil",
                                               "Dermal SF Soil",
                                               "External SF Soil",
                                               "Wet BV",
                                               "Dry BV",
                                               "Milk BTF",
                                               "Beef BTF",
                                               "Fish BTF",
                                               "VF",
                                               "PEF",
                                               "ABS",
                                               "KP",
                                               "HalfLife",
                                               "CSAT",
                                               "Oral Sub RfD Water",
                                               "Oral Sub RfD Soil",
                                               "Oral Sub RfD Diet",
                                               "Inhalation Sub RfC Water",
                                               "Inhalation Sub RfC Soil",
                                               "Dermal Sub RfD Water",
                                               "Dermal Sub RfD Soil",
                                               "IEF"};
  return fields;
}

const std::vector<ScenarioTable> &ScenarioTables() {
  static const std::vector<ScenarioTable> tables = [] {
    std::vector<ScenarioTable> list{{"Food Ingestion", clsHHFoodIngestionParameters::kParameterCount}};
    const char *scenarios[] = {"Residential", "Industrial", "Recreational", "Excavation", "Agricultural"};
    const std::pair<const char *, long> media[] = {
        {"Soil", clsHHSoilScenarioParameters::kParameterCount},
        {"Sediment", clsHHSoilScenarioParameters::kParameterCount},
        {"Surfacewater", clsHHWaterScenarioParameters::kParameterCount},
        {"Groundwater", clsHHWaterScenarioParameters::kParameterCount}};
    const std::pair<const char *, long> farming[] = {
        {"Soil", clsHHFarmingSoilParameters::kParameterCount},
        {"Sediment", clsHHFarmingSoilParameters::kParameterCount},
        {"Surfacewater", clsHHFarmingWaterParameters::kParameterCount},
        {"Groundwater", clsHHFarmingWaterParameters::kParameterCount}};
    for (const auto &[medium, rows] : media)
      for (const char *scenario : scenarios) {
        const bool water = rows == clsHHWaterScenarioParameters::kParameterCount;
        list.push_back(
            {std::string(scenario) + " " + medium, rows, !water || std::string(scenario) != "Excavation"});
      }
    for (const char *farm : {"Residential Farming", "Agricultural Farming"})
      for (const auto &[medium, rows] : farming)
        list.push_back({std::string(farm) + " " + medium, rows});
    return list;
  }();
  return tables;
}

void CheckToxicologicalDatabase(const std::string &path) {
  const Source source{outsidedb::Kind::Toxicological, path};
  const auto database = outsidetables::OpenSource(source);
  outsidetables::CheckTablesPresent(*database, source,
                                    {kVersionTable, HHProjectTables::kToxicologicalProfiles});
  outsidetables::CheckVersion(*database, source, kVersionTable, kLeastToxicologicalVersion);
  try {
    CheckProfileLayout(*database, source);
  } catch (const vbrt::RtError &error) {
    Refuse(source,
           "its table " + Quoted(HHProjectTables::kToxicologicalProfiles) + " could not be read (" +
               error.Description() + ")",
           "Repair the file with an SQLite or Access tool, or use a copy that is sound.");
  }
  outsidetables::Check(*database, source, ProfileTable());
}

void CheckScenarioDatabase(const std::string &path) {
  const Source source{outsidedb::Kind::Scenario, path};
  const auto database = outsidetables::OpenSource(source);
  std::vector<std::string> required{kScenarioVersionTable};
  for (const ScenarioTable &table : ScenarioTables())
    if (table.required)
      required.push_back(table.name);
  outsidetables::CheckTablesPresent(*database, source, required);
  outsidetables::CheckVersion(*database, source, kScenarioVersionTable, kLeastScenarioVersion);
  // The table list is fresh (CheckTablesPresent).
  std::vector<outsidetables::Table> tables;
  for (const ScenarioTable &table : ScenarioTables())
    if (table.required || database->TableDefs().Find(table.name))
      tables.push_back(ScenarioRows(table));
  outsidetables::Check(*database, source, tables);
}

} // namespace hhoutside
