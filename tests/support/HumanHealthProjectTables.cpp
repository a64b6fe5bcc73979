/*
 * Builds the human-health tables of a test project inside an open DAO database. The row builders
 * pair each number with its description, unit and symbol; WriteTable turns the numbers into text
 * and hands them to MakeScenarioTable, which defines the table and fills it. The chemical side
 * runs apart from this: a substance function places its numbers by position through ProfileValues,
 * and MakeChemicalParameters writes the finished rows. What ties that side together is the order
 * of kValueColumns, since positions, row values and table fields all follow it. Both makers append
 * the complete table definition before they open a recordset on it by name.
 */
#include "tests/support/HumanHealthProjectTables.h"

#include <algorithm>

#include "platform/dao/Database.h"
#include "platform/vbrt/Format.h"

namespace kova::test {

namespace {

// Zero length is allowed so that a test can store an empty text as well as Null; the two stay
// different values in these tables.
void AddTextField(dao::TableDef &table, const std::string &name) {
  auto field = table.CreateField(name, dao::dbText);
  field->SetAllowZeroLength(true);
  table.Fields().Append(field);
}

// The index and its key field share one name, so the table must already have its "TableIndexer"
// field when this runs. The key is Text in the scenario tables and Long in "Chemical Parameters".
// Being unique, it allows each number once per table.
void AddPrimaryIndex(dao::TableDef &table) {
  auto index = table.CreateIndex("TableIndexer");
  index->Fields().Append(index->CreateField("TableIndexer"));
  index->SetPrimary(true);
  index->SetUnique(true);
  table.Indexes().Append(index);
}

// A missing optional becomes a default Value, which is Null; an optional that holds "" stays an
// empty text.
dao::Value TextOrNull(const std::optional<std::string> &text) {
  return text ? dao::Value(*text) : dao::Value();
}

// The 34 value columns of "Chemical Parameters".
const char *const kValueColumns[] = {"Oral RfD Water",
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

using Rows = std::vector<std::pair<RowTexts, double>>;

// Splits the rows into two parallel lists, so entry i of both belongs to the same row. The numbers
// become text here because the "Value" field is Text.
void WriteTable(dao::Database &db, const std::string &name, const Rows &rows) {
  std::vector<std::optional<std::string>> values;
  std::vector<RowTexts> texts;
  for (const auto &[row, value] : rows) {
    values.emplace_back(vbrt::GeneralNumber(value));
    texts.push_back(row);
  }
  // The empty list means no row is left out, so a row's "TableIndexer" is its place in `rows`
  // counted from 1: "Life Time", the last of the 15 food rows, gets "15". As every row brings its
  // texts, the "d<n>" defaults are not used here.
  MakeScenarioTable(db, name, values, {}, {"Value"}, texts);
}

// The descriptions are those of the distributed scenario parameters, which the parameter
// editors find the rows by (the farming soil tables as their version-4 fix leaves them).
// Soil and sediment: AF, BWa, EDa, IRa, SAa, BWc, EDc, IRc, EF, FI, Te, Se, IR, LT, ED.
Rows SoilRows(std::vector<double> v) {
  // The order of these texts is the contract with the callers, who pass bare numbers. In the
  // "Industrial Soil" list the eleventh number, 0.333, lands on "Gamma exposure time factor".
  // Moving a line here shifts the meaning of every list passed in.
  const RowTexts texts[] = {{"Adherence factor", "mg/cm2", "AF"},
                            {"Adult Body Weight", "kg", "BWa"},
                            {"Adult Exposure Duration", "yr", "EDa"},
                            {"Adult Soil Ingestion Rate", "mg/day", "IRa"},
                            {"Adult Surface Area", "m2", "SAa"},
                            {"Child Body Weight", "kg", "BWc"},
                            {"Child Exposure Duration", "yr", "EDc"},
                            {"Child Soil Ingestion Rate", "mg/day", "IRc"},
                            {"Exposure Frequency", "day/yr", "EF"},
                            {"Fraction Ingested", "unitless", "FI"},
                            {"Gamma exposure time factor", "hr/hr", "Te"},
                            {"Gamma shielding factor", "unitless", "Se"},
                            {"Total Inhalation Rate", "m3/day", "IR"},
                            {"Life Time", "yr", "LT"},
                            {"Exposure Duration", "yr", "ED"}};
  Rows rows;
  // The loop runs over the numbers, not the texts, so `v` may hold at most 15 entries; a shorter
  // list gives a table with fewer rows.
  for (size_t i = 0; i < v.size(); ++i)
    rows.emplace_back(texts[i], v[i]);
  return rows;
}

// Surface water and groundwater: BW, SA, LT, ED, EF, ET, FI, fish IR, IR air, IR water, EF fish.
Rows WaterRows(std::vector<double> v) {
  // Works as SoilRows does, with at most 11 numbers. Symbols mean something only within their
  // table: "IRa" is the inhalation rate here, but adult soil ingestion in the soil tables and
  // adult milk ingestion in the food table.
  const RowTexts texts[] = {{"Adult Body Weight", "kg", "BW"},
                            {"Adult Total Body Surface Area", "m2", "SA"},
                            {"Life Time", "yr", "LT"},
                            {"Exposure Duration", "yr", "ED"},
                            {"Exposure Frequency", "day/yr", "EF"},
                            {"Exposure Time", "hr/day", "ET"},
                            {"Fraction Ingested", "unitless", "FI"},
                            {"Fish Ingestion Rate", "kg/day", "IRf"},
                            {"Inhalation Rate", "m3/day", "IRa"},
                            {"Water Ingestion Rate", "L/day", "IRw"},
                            {"Exposure Frequency Fish", "day/yr", "EFf"}};
  Rows rows;
  for (size_t i = 0; i < v.size(); ++i)
    rows.emplace_back(texts[i], v[i]);
  return rows;
}

// Each symbol occurs twice, once for each kind of cattle or plant, so only the description tells
// the rows apart. The spelling, including "Beef" beside "beef", is therefore part of the data.
Rows FarmingSoilRows() {
  return {{{"Fraction of beef cattle food that comes from the site", "unitless", "Fs"}, 1},
          {{"Fraction of dairy cattle food that comes from the site", "unitless", "Fs"}, 1},
          {{"Fraction of the year that beef cattle are on site", "unitless", "Fp"}, 1},
          {{"Fraction of the year that dairy cattle are on site", "unitless", "Fp"}, 1},
          {{"Plant mass loading factor for pasture", "unitless", "MLF"}, 0.25},
          {{"Plant mass loading factor for vegetables", "unitless", "MLF"}, 0.25},
          {{"Quantity of pasture ingested by Beef cattle", "kg/day", "Qp"}, 11.77},
          {{"Quantity of pasture ingested by dairy cattle", "kg/day", "Qp"}, 16.9},
          {{"Quantity of soil ingested by Beef cattle", "kg/day", "Qs"}, 0.5},
          {{"Quantity of soil ingested by dairy cattle", "kg/day", "Qs"}, 0.4}};
}

// The numbers stand beside their texts because they do not vary by scenario or media. "Qw" occurs
// twice, 50 for beef and 60 for dairy cattle.
Rows FarmingWaterRows() {
  return {{{"Above Ground Exposure Time", "day", "Tv"}, 60},
          {{"Area Density for Root Zone", "kg/m2", "P"}, 240},
          {{"Interception Fraction", "unitless", "If"}, 0.4},
          {{"Irrigation Period", "unitless", "F"}, 0.5},
          {{"Irrigation Rate", "L/(m2-day)", "Ir"}, 3},
          {{"Long Term Deposition and Buildup", "day", "Tb"}, 10950},
          {{"Plant Mass Loading Factor - Vegetables", "unitless", "MLF"}, 0.25},
          {{"Plant Yield Wet", "kg/m2", "Yv"}, 2},
          {{"Quantity of Water Ingested - Beef Cattle", "L/day", "Qw"}, 50},
          {{"Quantity of Water Ingested - Dairy Cattle", "L/day", "Qw"}, 60},
          {{"Soil Leaching Rate", "1/day", "SLR"}, 0.001},
          {{"Translocation Factor", "unitless", "T"}, 1},
          {{"Weathering Half Life", "day", "Tw"}, 14}};
}

// "FI" stands for three different fractions: milk 1, vegetable 0.25 and beef 0.44. The exposure
// duration is the sum of the adult and child ones, 20 + 6 = 26, so a change to one of them calls
// for a change to the total.
Rows FoodRows() {
  return {{{"Adult Body Weight", "kg", "BWa"}, 80},
          {{"Child Body Weight", "kg", "BWc"}, 15},
          {{"Exposure Duration", "yr", "ED"}, 26},
          {{"Adult Exposure Duration", "yr", "EDa"}, 20},
          {{"Child Exposure Duration", "yr", "EDc"}, 6},
          {{"Exposure Frequency", "day/yr", "EF"}, 350},
          {{"Fraction Ingested Milk", "unitless", "FI"}, 1},
          {{"Fraction Ingested Vegetable", "unitless", "FI"}, 0.25},
          {{"Beef Ingestion Rate", "kg/day", "IRb"}, 0.075},
          {{"Milk Ingestion Rate Adult", "kg/day", "IRa"}, 0.3},
          {{"Milk Ingestion Rate Child", "kg/day", "IRc"}, 0.5},
          {{"Vegetable Ingestion Rate", "kg/day", "IRv"}, 0.2},
          {{"Body Weight", "kg", "BW"}, 80},
          {{"Fraction Ingested Beef", "unitless", "FI"}, 0.44},
          {{"Life Time", "yr", "LT"}, 70}};
}

} // namespace

// `values` decides how many row numbers there are, while `missing` and the stored "TableIndexer"
// count from 1. With three values and `missing` {2}, the table holds rows "1" and "3", and row "3"
// takes values[2].
void MakeScenarioTable(dao::Database &db, const std::string &name,
                       const std::vector<std::optional<std::string>> &values,
                       const std::vector<long> &missing, const std::vector<std::string> &valueColumns,
                       const std::vector<RowTexts> &descriptions) {
  auto table = db.CreateTableDef(name);
  for (const char *field : {"TableIndexer", "Description", "Unit", "Symbol"})
    AddTextField(*table, field);
  for (const std::string &field : valueColumns)
    AddTextField(*table, field);
  AddPrimaryIndex(*table);
  db.TableDefs().Append(table);
  auto rows = db.OpenRecordset(name);
  for (long n = 1; n <= static_cast<long>(values.size()); ++n) {
    // A skipped row keeps its number and its places in `values` and `descriptions`, so the later
    // rows do not move up.
    if (std::find(missing.begin(), missing.end(), n) != missing.end())
      continue;
    const std::string number = std::to_string(n);
    const auto at = static_cast<size_t>(n - 1);
    // `descriptions` may be shorter than `values`: with two given, row 3 falls back to "d3", "u3"
    // and "s3".
    const RowTexts texts =
        at < descriptions.size() ? descriptions[at] : RowTexts{"d" + number, "u" + number, "s" + number};
    rows->AddNew();
    rows->Set("TableIndexer", number);
    rows->Set("Description", texts.description);
    rows->Set("Unit", texts.unit);
    rows->Set("Symbol", texts.symbol);
    // Every value column of a row receives the same text; the columns cannot be given different
    // values through this function.
    for (const std::string &field : valueColumns)
      rows->Set(field, TextOrNull(values[at]));
    rows->Update();
  }
}

// Built on the first call and kept until the program ends, so callers may hold the reference.
// Entry i names the field that receives ChemicalRow::values[i].
const std::vector<std::string> &ChemicalValueColumns() {
  static const std::vector<std::string> columns(std::begin(kValueColumns), std::end(kValueColumns));
  return columns;
}

// The order of appending fixes the field positions: five texts at 0 to 4, the values at 5 to 38,
// "TableIndexer" at 39. Position p of ProfileValues is thus field p + 4; "ABS", position 23, is
// field 27.
void MakeChemicalParameters(dao::Database &db, const std::vector<ChemicalRow> &rows) {
  auto table = db.CreateTableDef("Chemical Parameters");
  for (const char *field : {"Names", "CAS", "ANATYPE", "VOL_ORG", "Type"})
    AddTextField(*table, field);
  for (const char *field : kValueColumns)
    AddTextField(*table, field);
  table->Fields().Append(table->CreateField("TableIndexer", dao::dbLong));
  AddPrimaryIndex(*table);
  db.TableDefs().Append(table);
  auto records = db.OpenRecordset("Chemical Parameters");
  for (const ChemicalRow &row : rows) {
    records->AddNew();
    records->Set("Names", TextOrNull(row.name));
    records->Set("CAS", TextOrNull(row.cas));
    records->Set("ANATYPE", TextOrNull(row.anatype));
    records->Set("VOL_ORG", TextOrNull(row.volatileOrganic));
    records->Set("Type", TextOrNull(row.type));
    // Stops at the shorter of the two lists: fields without a value are left unset, and values
    // past the last column are ignored.
    for (size_t i = 0; i < row.values.size() && i < std::size(kValueColumns); ++i)
      records->Set(kValueColumns[i], TextOrNull(row.values[i]));
    // The number comes from the caller and must differ between the rows, because the primary index
    // is unique.
    records->Set("TableIndexer", row.tableIndexer);
    records->Update();
  }
}

// Positions count from 1, so {24, 1e-3} fills row[23], the "KP" column. A position outside 1 to 34
// throws std::out_of_range from at(), with 0 wrapping round to a huge index. When a position is
// given twice, the later value stays.
std::vector<std::optional<std::string>> ProfileValues(const std::vector<std::pair<int, double>> &values) {
  std::vector<std::optional<std::string>> row(34);
  for (const auto &[position, value] : values)
    row.at(static_cast<size_t>(position - 1)) = vbrt::GeneralNumber(value);
  return row;
}

// The soil values are the water values times 0.6: 3e-4 gives 1.8e-4 and 1.5 gives 0.9. Both
// reference doses and slope factors are filled, in line with the type "Both". The inhalation
// columns for water, positions 7 and 8, stay Null.
ChemicalRow ArsenicRow(long tableIndexer) {
  // Oral RfD and SF (water, soil x RBA 0.6, diet), IUR 4.3e-3 per ug/m3 as per mg/m3, RfC,
  // dermal soil SF and RfD (GIABS 1), Bv, PEF, ABS, Kp.
  return {"Arsenic",
          "7440-38-2",
          "Inorganics",
          "NO",
          "Both",
          ProfileValues({{1, 3e-4},
                         {2, 1.5},
                         {3, 1.8e-4},
                         {4, 0.9},
                         {5, 3e-4},
                         {6, 1.5},
                         {9, 1.5e-5},
                         {10, 4.3},
                         {11, 3e-4},
                         {12, 1.5},
                         {13, 3e-4},
                         {14, 1.5},
                         {16, 0.01},
                         {17, 0.04},
                         {22, 1.359344e9},
                         {23, 0.03},
                         {24, 1e-3}}),
          tableIndexer};
}

// Only oral slope factors are given, with no reference dose, inhalation or dermal value, so a
// calculation on this row meets Null in those columns.
ChemicalRow LeadRow(long tableIndexer) {
  return {"Lead",
          "7439-92-1",
          "Inorganics",
          "NO",
          "Carcinogen",
          ProfileValues({{2, 0.0085}, {4, 0.0085}, {6, 0.0085}, {16, 0.009}, {22, 1.359344e9}, {24, 1e-4}}),
          tableIndexer};
}

// The counterpart of lead: reference doses and no slope factors. The dermal doses are 0.15 times
// the oral one, 4e-4 x 0.15 = 6e-5.
ChemicalRow AntimonyRow(long tableIndexer) {
  return {"Antimony",
          "7440-36-0",
          "Inorganics",
          "NO",
          "Noncarcinogen",
          ProfileValues({{1, 4e-4},
                         {3, 4e-4},
                         {5, 4e-4},
                         {11, 6e-5},
                         {13, 6e-5},
                         {16, 0.05},
                         {22, 1.359344e9},
                         {24, 1e-3}}),
          tableIndexer};
}

// Of the four substances, this is the one that fills "External SF Soil", "HalfLife" and "IEF"
// (positions 15, 25 and 34). It has slope factors but no reference doses, and "ABS" and "KP" stay
// Null.
ChemicalRow CesiumRow(long tableIndexer) {
  return {"Cesium-137",
          "10045-97-3",
          "Radionuclides",
          "NO",
          "Carcinogen",
          ProfileValues({{2, 3.04e-11},
                         {4, 4.33e-11},
                         {6, 4.33e-11},
                         {8, 1.19e-11},
                         {10, 1.19e-11},
                         {15, 2.55e-6},
                         {16, 0.04},
                         {22, 1.359344e9},
                         {25, 10990},
                         {34, 12}}),
          tableIndexer};
}

// Makes 29 tables: "Food Ingestion" once, as it belongs to no medium, and seven for each of the
// four media.
void MakeHumanHealthScenarioTables(dao::Database &db) {
  WriteTable(db, "Food Ingestion", FoodRows());
  for (const char *media : {"Soil", "Sediment"}) {
    const std::string m = media;
    // The residential and agricultural lists are equal, but each table is written out so that both
    // names exist.
    WriteTable(db, "Residential " + m,
               SoilRows({0.07, 80, 20, 100, 0.6032, 15, 6, 200, 350, 1, 1, 0.2, 20, 70, 26}));
    // The child's duration and ingestion rate are 0 rather than absent: the rows exist and hold a
    // zero, not Null.
    WriteTable(db, "Industrial " + m,
               SoilRows({0.12, 80, 25, 100, 0.3527, 15, 0, 0, 250, 1, 0.333, 0.2, 60, 70, 25}));
    WriteTable(db, "Agricultural " + m,
               SoilRows({0.07, 80, 20, 100, 0.6032, 15, 6, 200, 350, 1, 1, 0.2, 20, 70, 26}));
    // Differs from the residential list in two places: exposure frequency 75 instead of 350, and
    // gamma exposure time factor 0.083 instead of 1.
    WriteTable(db, "Recreational " + m,
               SoilRows({0.07, 80, 20, 100, 0.6032, 15, 6, 200, 75, 1, 0.083, 0.2, 20, 70, 26}));
    // The industrial list with a higher adherence factor (0.3) and soil ingestion (330), and one
    // year in both the adult and the total duration.
    WriteTable(db, "Excavation " + m,
               SoilRows({0.3, 80, 1, 330, 0.3527, 15, 0, 0, 250, 1, 0.333, 0.2, 60, 70, 1}));
    WriteTable(db, "Agricultural Farming " + m, FarmingSoilRows());
    WriteTable(db, "Residential Farming " + m, FarmingSoilRows());
  }
  for (const char *media : {"Surfacewater", "Groundwater"}) {
    const std::string m = media;
    WriteTable(db, "Residential " + m, WaterRows({80, 1.9652, 70, 26, 350, 0.71, 1, 0.054, 20, 2.5, 350}));
    // No fish is eaten in this scenario, so the fish ingestion rate and the fish exposure
    // frequency are both 0; the rows themselves stay.
    WriteTable(db, "Industrial " + m, WaterRows({80, 0.3527, 70, 25, 250, 0.5, 1, 0, 60, 1, 0}));
    WriteTable(db, "Agricultural " + m, WaterRows({80, 1.9652, 70, 26, 350, 0.71, 1, 0.054, 20, 2.5, 350}));
    // The frequency of 75 days stands in two places, general exposure and fish, just as 350 does
    // in the residential list.
    WriteTable(db, "Recreational " + m, WaterRows({80, 1.9652, 70, 26, 75, 1, 1, 0.054, 20, 0.05, 75}));
    // The construction worker of the soil tables: one year, the worker's skin, air and water.
    WriteTable(db, "Excavation " + m, WaterRows({80, 0.3527, 70, 1, 250, 0.5, 1, 0, 60, 1, 0}));
    WriteTable(db, "Agricultural Farming " + m, FarmingWaterRows());
    WriteTable(db, "Residential Farming " + m, FarmingWaterRows());
  }
}

} // namespace kova::test
