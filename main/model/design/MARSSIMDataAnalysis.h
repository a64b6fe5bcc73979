#pragma once
// The MARSSIM data analysis of one survey unit: the samples of the contaminant matched to
// the current locked design that lie inside the design's bounds (its layers, site boundary
// and polygons) are the survey data; for the Wilcoxon rank sum test the samples of the
// background data set matched to the contaminant are the reference area's. Both go, with
// the design's release criteria, to the risk library's analysis window, which can write
// its results into the current report.
#include <string>
#include <vector>

class clsDuplicatesData;
class clsMARSSIMSampleDesign;
class clsMediaData;
class clsQueryParameters;
class colLayer;

namespace dao {
class Database;
}
namespace kova {
class Feedback;
}

namespace modGeneralModeling {

struct MARSSIMDataAnalysisRequest {
  const clsMARSSIMSampleDesign *survey = nullptr;
  dao::Database *project = nullptr;
  // The design's statistical test: 1 sign test, 2 Wilcoxon rank sum.
  long test = 0;
  const clsMediaData *media = nullptr;
  clsDuplicatesData *duplicates = nullptr;
  long numberOfContaminants = 0;
  const clsQueryParameters *query = nullptr;
  std::vector<std::string> fieldNames;
  std::vector<long> primaryDataColumns;
  long contaminant = 0;
  // The background data set's contaminant number, 0 when none was chosen.
  long backgroundMatch = 0;
  // The names by contaminant number (element 0 unused).
  const std::vector<std::string> *contaminantNames = nullptr;
  const colLayer *layers = nullptr;
  std::string reportDirectory, reportName;
};

// What keeps the analysis from running is told to the analyst (no survey data, none inside
// the design, no background data set or no background data for the rank sum test) and
// leaves ok false; ok is true once the library has shown its window.
void PerformMARSSIMDataAnalysis(const MARSSIMDataAnalysisRequest &request, bool &ok,
                                kova::Feedback &feedback);

} // namespace modGeneralModeling
