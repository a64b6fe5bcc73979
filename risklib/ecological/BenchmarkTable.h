#pragma once
// What the benchmark result windows show: per medium (biota, sediment, soil, surface water)
// the benchmark values, the concentration-to-benchmark ratios or the screens ("Yes" when
// the concentration reaches the benchmark) of the chosen benchmark fields for each analyte
// of a benchmark recordset, after the analyte, its concentration, units and the chosen
// site statistics. Sediment and surface water benchmarks are adjusted to the site's
// physical parameters first.
#include <string>
#include <vector>

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace modBenchmarkRoutines {

enum class GridKind { Values, Ratios, Screens };

// The site data per selected analyte, all from index 1 (entry 0 unused).
struct SiteStatistics {
  std::vector<double> concentrations{0.0};
  std::vector<long> detects{0}, n{0};
  std::vector<double> means{0.0}, ucl95s{0.0}, maxDetects{0.0}, medians{0.0}, variances{0.0};
  std::vector<std::string> selectedAnalytes{std::string()};
};

// Detection frequency, mean, UCL95, maximum detect, median, variance.
struct StatisticsFlags {
  bool detectFrequency = false, mean = false, ucl95 = false, maxDetect = false, median = false,
       variance = false;
};

// The site's physical parameters the sediment and surface water grids adjust to, and the
// database whose conversion tables they read.
struct PhysicalParameters {
  dao::Database *database = nullptr;
  double organicCarbonSediment = 0.01;
  long waterType = 0;
  double hardness = 100, pH = 7.8;
};

struct GridRequest {
  long medium = 0; // 5 biota, 4 sediment, 2 soil, 1 surface water
  GridKind kind = GridKind::Values;
  // "Analyte" first, then the chosen benchmark fields (exact names).
  std::vector<std::string> fieldsToInclude{"Analyte"};
  StatisticsFlags statistics;
  bool suppressConcentrations = false;
  PhysicalParameters physical;
};

// "Benchmark information is from <file> version <v>. Dated <d>." from the row of ID "1" of
// "Ecological Benchmark Version", the file named as given (the one the benchmarks were read
// from; without a name, the file the project was set up from), or "No benchmark version
// information was found." when it cannot be read.
std::string GetBenchmarkVersionText(dao::Database &database, const std::string &fileName);
// The name of the file the project's ecological set-up copied its tables from, as the set-up
// recorded it; empty for a project set up before it kept the record, or not set up.
std::string SetupSourceOf(dao::Database &project);

// The chosen benchmark fields (those after "Analyte") that the recordset does not hold by
// that exact name, in the order chosen: a source ticked under such a name adds no column.
std::vector<std::string> ChosenFieldsNotHeld(const std::vector<std::string> &fieldsToInclude,
                                             dao::Recordset &records);
// What the window says of them: 'No column for "Tolvan R4": ...'; empty when there are none.
std::string NoColumnNote(const std::vector<std::string> &notHeld);

// A chosen benchmark field that the recordset holds as notes: a text field with a note
// (outsidetables::IsNoteText) in some row, `text` in the row of `analyte` the first. Such a
// field is no benchmark source: it adds no column.
struct NotesField {
  std::string field, analyte, text;
};
// The chosen benchmark fields (those after "Analyte") that hold notes, in the order chosen;
// reads the records from the first (the cursor ends after the last).
std::vector<NotesField> ChosenFieldsHoldingNotes(const std::vector<std::string> &fieldsToInclude,
                                                 dao::Recordset &records);
// What the window says of each: 'No column for "Tolvan R4": the field of that name in the
// benchmark table holds notes, not benchmarks ("n/a" for Lead).'; empty when there are none.
std::string NotesNote(const std::vector<NotesField> &notes);

} // namespace modBenchmarkRoutines
