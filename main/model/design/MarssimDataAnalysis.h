#pragma once
// The MARSSIM data analysis of a locked survey design: the current contaminant's samples
// inside the bounds of the design's layers (site boundary, interpolated layers, polygons;
// every background sample) are tested against the design's release criteria by the
// library's sign test or, against the samples of the contaminant's background data set,
// its Wilcoxon rank sum test. The library shows the analysis and writes it to the report.
#include <functional>
#include <string>
#include <vector>

#include "main/model/estimation/EstimationContext.h"

class clsMARSSIMSampleDesign;
class clsMediaData;
class colLayer;

namespace dao {
class Database;
}
namespace kova {
class Session;
}

namespace modGeneralModeling {

struct MarssimAnalysisRequest {
  MarssimAnalysisRequest(const clsMARSSIMSampleDesign &design_, dao::Database &db_,
                         const clsMediaData &media_, const colLayer &layers_)
      : design(design_), db(db_), media(media_), layers(layers_) {}
  const clsMARSSIMSampleDesign &design;
  dao::Database &db;
  const clsMediaData &media;
  // The layers of the current layer design, with their site boundary and polygon levels.
  const colLayer &layers;
  // The name the analyst knows the layer design of `layers` by.
  std::string layerDesignName;
  long contaminant = 0;
  // The contaminant chosen as the background of the current one; 0 when none was chosen.
  long backgroundMatch = 0;
  // Names by contaminant number (entry 0 unused).
  std::vector<std::string> names;
  std::string reportFolder, reportFile;
  // A contaminant's samples under the data query, with depth (1-based).
  std::function<void(long contaminant, estimation::SampleArrays &samples)> retrieve;
};

// Hands the survey data to the library's analysis of the design's test (1 sign test, 2
// Wilcoxon rank sum; any other test runs nothing and gives false). Tells the analyst why it
// cannot, and gives false then: no survey data, no survey data inside the design's bounds
// (naming the depths and the layers when the samples inside the site boundary lie at depths
// no layer holds), no background data set chosen, no background data or a failure of the inclusion.
// Otherwise what the library answers.
[[nodiscard]] bool PerformMARSSIMDataAnalysis(const MarssimAnalysisRequest &request);

// The same for the current MARSSIM design and contaminant of the project open in the
// session, into the current report.
void PerformMARSSIMDataAnalysisOfTheCurrentDesign(kova::Session &session);

} // namespace modGeneralModeling
