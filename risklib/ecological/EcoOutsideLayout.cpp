/*
 * Describes, as data, the tables and fields an outside ecological parameters file must have, and
 * checks a file against them. The small builder functions each make the rules of one table or one
 * kind of table, and Tables() gathers them once into a list. CheckEcologicalDatabase then works in
 * stages: the version, the listed tables, the field names written in the hierarchies, and last the
 * presence of an analyte. The stages must keep this order, because the later ones read tables and
 * fields that the earlier ones have checked. Problems found here are reported through
 * outsidetables::Refuse, with what is wrong and what to do about it.
 */
#include "risklib/ecological/EcoOutsideLayout.h"

#include "platform/dao/Database.h"
#include "platform/dao/Field.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/DatabaseNames.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/ecological/EcologicalTables.h"
#include "risklib/ecological/TRVHierarchyStore.h"

namespace ecooutside {

namespace {

using outsidetables::Content;
using outsidetables::Field;
using outsidetables::Table;

// Gives a whole list of names the same content and bounds. A caller that passes no bounds accepts
// values below 0.
std::vector<Field> Fields(const std::vector<std::string> &names, Content content,
                          outsidetables::Bounds bounds = outsidetables::kAnyNumber) {
  std::vector<Field> fields;
  for (const std::string &name : names)
    fields.push_back({name, content, bounds});
  return fields;
}

// Every field not named is a benchmark, a concentration: none below 0; a text field that holds
// notes is none.
Table BenchmarkTable(const std::string &name, std::vector<Field> more = {}) {
  Table table;
  table.name = name;
  table.labelField = ecotables::kNameField;
  table.fields = {{ecotables::kNameField, Content::Name}, {ecotables::kCasField}};
  // A field named in `more` gets its own rule in place of the one for unnamed fields. That is how
  // "Organics" can be a yes/no field in a table whose other fields are numbers.
  table.fields.insert(table.fields.end(), more.begin(), more.end());
  table.otherFieldsAreNumbers = true;
  table.otherFieldBounds = outsidetables::kNotNegative;
  table.textFieldsMayHoldNotes = true;
  return table;
}

// The factors as the contaminant parameter editor takes them: the octanol-water coefficient
// and the regressions' slopes and intercepts may be below 0, the uptake and emission factors,
// fractions and dose factors not.
bool MayBeNegative(const std::string &factor) {
  // Goes by the exact spelling used in SoilModelFactors: "Foliage_Slope" may be negative,
  // "Foliage_BAF" may not. A new factor with another ending is held to 0 or more unless it is
  // added here.
  return factor == "Log Kow" || factor.ends_with("_Slope") || factor.ends_with("_Intercept");
}

Table SoilBenchmarks() {
  // The codes and factors must be named one by one, since the rule for unnamed fields would hold
  // them all to 0 or more: a "Log Kow" of -0.5 is acceptable, but would fail as a benchmark. The
  // codes are also held to whole numbers.
  std::vector<Field> more = Fields(SoilModelCodes(), Content::Whole);
  for (const std::string &factor : SoilModelFactors())
    more.push_back({factor, Content::Number,
                    MayBeNegative(factor) ? outsidetables::kAnyNumber : outsidetables::kNotNegative});
  return BenchmarkTable(ecotables::kSOBenchmarks, more);
}

Table PhysicalParameters() {
  Table table;
  table.name = ecotables::kPhysicalParameters;
  table.labelField = "Parameter";
  table.fields = {{"Parameter", Content::Name}, {"Value", Content::Number}};
  // Each parameter is a row here, not a column, so the parameters are named as values of the
  // "Parameter" field.
  table.nameField = "Parameter";
  table.rowNames = {"Water Type", "Hardness", "pH", "Sediment Organic Carbon content",
                    "Soil Organic Carbon content"};
  return table;
}

Table Hierarchies() {
  Table table;
  table.name = ecotables::kHierarchies;
  table.fields =
      Fields({"Terrestrial Receptors", "Surface Water Choices", "Soil Choices", "Sediment Choices",
              "Biota Choices", "Surface Water TRV Choices", "Soil TRV Choices", "Sediment TRV Choices",
              "Biota TRV Choices", "Surface Water", "Soil", "Sediment", "Biota"},
             Content::Anything);
  return table;
}

Table ConversionFactors() {
  Table table;
  table.name = ecotables::kSWConversionFactors;
  table.labelField = ecotables::kNameField;
  table.fields = {{ecotables::kNameField, Content::Name},
                  {"CF Hardness Dependent", Content::YesNo},
                  {"Benchmark Hardness Dependent", Content::YesNo}};
  // No bounds are passed, so the default of any number applies and coefficients below 0 are
  // accepted.
  const std::vector<Field> numbers =
      Fields({"Acute CF", "Chronic CF", "Acute CF b", "Acute CF m", "Chronic CF b", "Chronic CF m",
              "NAWQC Acute Hardness m", "NAWQC Acute Hardness b", "NAWQC Chronic Hardness m",
              "NAWQC Chronic Hardness b", "TolvanR4 Acute Hardness m", "TolvanR4 Acute Hardness b",
              "TolvanR4 Chronic Hardness m", "TolvanR4 Chronic Hardness b"},
             Content::Number);
  table.fields.insert(table.fields.end(), numbers.begin(), numbers.end());
  return table;
}

// The sex and age text completes the table name: "Male" gives "Ecological Terrestrial Exposure
// Parameters Male". It must be spelt as in the file's table names.
Table ExposureParameters(const std::string &sexAge) {
  Table table;
  table.name = "Ecological Terrestrial Exposure Parameters " + sexAge;
  table.labelField = "CommonName";
  table.fields = {{"CommonName", Content::Name}, {"Scientific Name"}, {"Range"}};
  // The species editor's rules: the diet fractions from 0 to 1, the other parameters not below 0.
  const std::vector<Field> fractions =
      Fields({"Foliage Fraction", "Seed Fraction", "Earthworm Fraction", "Mammal Fraction",
              "Prey Foliage Fraction", "Prey Seed Fraction", "Prey Earthworm Fraction", "Prey Soil Fraction"},
             Content::Number, outsidetables::kFraction);
  // "Soil Fraction" belongs to this group and not to the diet fractions, so it has no upper limit
  // of 1, unlike "Prey Soil Fraction" above.
  const std::vector<Field> others =
      Fields({"Food Ingestion Rate (kg dw/kg BW day)", "Soil Fraction", "Adherence Factor",
              "Inhalation Rate (m3/d)", "Body Weight (kg)", "Surface Area (cm2)", "Area Usage Factor"},
             Content::Number, outsidetables::kNotNegative);
  table.fields.insert(table.fields.end(), fractions.begin(), fractions.end());
  table.fields.insert(table.fields.end(), others.begin(), others.end());
  return table;
}

// Sets no field rules and no label field, for tables that are listed by name alone.
Table Plain(const std::string &name) {
  Table table;
  table.name = name;
  return table;
}

std::string Quoted(const std::string &text) {
  return plova::QuotedList({text});
}

std::vector<std::string> FieldNames(dao::Database &database, const std::string &table) {
  std::vector<std::string> names;
  for (const auto &field : database.TableDefs(table).Fields())
    names.push_back(field->Name());
  return names;
}

// Each entry of the medium's lists in the hierarchies (its benchmark choices, its TRV choices
// and its order of preference) is read as the name of a field of its benchmark table: an entry
// that names no field of that table would leave a gap in every window that offers it.
// The tables and fields must have been checked as present.
void CheckNamedFields(dao::Database &database, const outsidetables::Source &source, long medium) {
  const std::string table = ecotables::BenchmarkTableOf(medium);
  const std::vector<std::string> lists{ecotables::ChoicesFieldOf(medium),
                                       trvhierarchy::ChoicesFieldOf(medium),
                                       ecotables::HierarchyFieldOf(medium)};
  // Read once per medium, before the rows, because every entry of its three lists is compared with
  // the same field names.
  const std::vector<std::string> fields = FieldNames(database, table);
  std::string selected;
  // Builds the selected columns in the order of `lists`, so that column f of a record belongs to
  // lists[f]. The message below relies on this to name the right field.
  for (const std::string &list : lists)
    selected += (selected.empty() ? "" : ", ") + plova::Bracketed(list);
  const auto records =
      database.OpenRecordset("SELECT " + selected + " FROM " + plova::Bracketed(ecotables::kHierarchies));
  // The row number counts from 1 and serves only to point out the faulty row in the message.
  for (long row = 1; !records->Eof(); records->MoveNext(), ++row)
    for (size_t f = 0; f < lists.size(); ++f) {
      const dao::Value value = records->Fields(static_cast<int>(f)).Value();
      const std::string name = value.IsNull() ? std::string() : value.AsString();
      // Null, empty and all-space entries are skipped: the lists are columns of one table, and a
      // shorter one leaves blanks in its last rows. Other entries are compared as they stand,
      // without trimming spaces.
      if (name.find_first_not_of(' ') == std::string::npos || outsidetables::FieldPosition(fields, name) >= 0)
        continue;
      outsidetables::Refuse(source,
                            "in its table " + Quoted(ecotables::kHierarchies) + ", " +
                                outsidetables::RowWords(row, "", "") + ", the field " + Quoted(lists[f]) +
                                " names " + Quoted(outsidetables::ShownText(name)) + ", but its table " +
                                Quoted(table) + " has no field of that name",
                            "Write there the name of a field of " + Quoted(table) +
                                ", spelt as that table spells it, or add the field to that table.");
    }
  records->Close();
}

void CheckNamedBenchmarkFields(dao::Database &database, const outsidetables::Source &source) {
  // A database error during reading is turned into a refusal of the file, so the caller gets the
  // same kind of report as for a wrong entry.
  try {
    // The numbers are listed because 3 is not among them. Each one selects its benchmark table and
    // its three list fields through the lookup functions in CheckNamedFields.
    for (const long medium : {1L, 2L, 4L, 5L})
      CheckNamedFields(database, source, medium);
  } catch (const vbrt::RtError &error) {
    outsidetables::Refuse(source,
                          "its table " + Quoted(ecotables::kHierarchies) + " could not be read (" +
                              error.Description() + ")",
                          "Repair the file, or use a copy that is sound.");
  }
}

} // namespace

const std::vector<std::string> &SoilModelCodes() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid. SoilBenchmarks draws on this list, so a code added here is also checked as a whole
  // number in outside files.
  static const std::vector<std::string> codes{"Volatile?",       "Foliage_Model", "Seed_Model",
                                              "Earthworm_Model", "Mammal_Model",  "Progeny?"};
  return codes;
}

const std::vector<std::string> &SoilModelFactors() {
  // A factor added here is checked in outside files as well, and its ending decides in
  // MayBeNegative whether it may be below 0. The spelling must match the field names of the soil
  // benchmark table exactly.
  static const std::vector<std::string> factors{"Log Kow",
                                                "VF",
                                                "PEF",
                                                "Dermal_ABSF",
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
                                                "LP Terrestrial Animals"};
  return factors;
}

const std::vector<Table> &Tables() {
  // The lambda runs once, on the first call; later calls return the same list. The order of the
  // entries is the order of checking, so it decides which problem is met first in a file that has
  // several.
  static const std::vector<Table> tables = [] {
    std::vector<Table> list{PhysicalParameters(),
                            Hierarchies(),
                            ConversionFactors(),
                            Plain(ecotables::kSDConversionFactors),
                            Plain("Ecological Web Resources"),
                            Plain("Ecological Population Model Parameters")};
    for (const char *sexAge : {"Female", "Juvenile", "Male", "SSL"})
      list.push_back(ExposureParameters(sexAge));
    list.push_back(BenchmarkTable(ecotables::kSWBenchmarks));
    // "Organics" is a flag and has to be named, or it would be checked as a concentration.
    list.push_back(BenchmarkTable(ecotables::kSDBenchmarks, {{"Organics", Content::YesNo}}));
    list.push_back(SoilBenchmarks());
    list.push_back(BenchmarkTable(ecotables::kBIOBenchmarks));
    return list;
  }();
  return tables;
}

void CheckEcologicalDatabase(const std::string &path) {
  // Carries the kind and path of the file into each check and refusal.
  const outsidetables::Source source{outsidedb::Kind::Ecological, path};
  const auto database = outsidetables::OpenSource(source);
  Table version;
  version.name = ecotables::kVersion;
  version.fields = {{"ID"}, {"Version", Content::Number}, {"Date"}};
  // The version table's fields are checked before CheckVersion reads the number from them. Both
  // steps precede the other tables, so a file that is too old is reported for its version and not
  // for a table it lacks.
  outsidetables::Check(*database, source, version);
  outsidetables::CheckVersion(*database, source, ecotables::kVersion, kLeastVersion, "Version");
  outsidetables::Check(*database, source, Tables());
  // Comes after the check of Tables(), as it selects from the hierarchies and lists the fields of
  // the benchmark tables without testing that they exist.
  CheckNamedBenchmarkFields(*database, source);
  // The set-up matches the project's contaminants against the analytes of the benchmark tables.
  bool analytes = false;
  try {
    // A recordset already at its end when opened has no rows. Once one table has shown a row, the
    // || stops the remaining ones from being opened.
    for (const std::string &table : ecotables::BenchmarkTables())
      analytes = analytes || !database->OpenRecordset("SELECT * FROM [" + table + "]")->Eof();
  } catch (const vbrt::RtError &error) {
    outsidetables::Refuse(source, "its benchmark tables could not be read (" + error.Description() + ")",
                          "Repair the file, or use a copy that is sound.");
  }
  // One filled table is enough: a file with a single soil analyte and three empty benchmark tables
  // passes.
  if (!analytes)
    outsidetables::Refuse(source, "its four benchmark tables hold no analyte",
                          "Fill in at least one of them (the example file beside the template shows how).");
}

} // namespace ecooutside
