#pragma once
// The MARSSIM grid design: the survey area of the current layer, the risk library's MARSSIM
// survey design (instrument check, number of samples, grid area) and the samples laid out
// for the survey unit's class: a square or triangular grid for classes I and II, simple
// random locations for class III. A locked design gives back its stored locations.
#include <memory>

#include "main/model/design/DesignSupport.h"

class clsDataSpatialExtent;
class clsErrorReport;
class clsMARSSIMSampleDesign;
class colHTMLReports;
class colLayer;

namespace dao {
class Database;
}
namespace kova {
class Feedback;
}

namespace design {

struct MARSSIMGridRequest {
  std::shared_ptr<dao::Database> project;
  // The site boundary box of the current picture.
  const clsDataSpatialExtent *siteBoundaries = nullptr;
  const colLayer *layers = nullptr;
  long mediaId = 0;
  // The project's reports; none: the library is given no report.
  const colHTMLReports *reports = nullptr;
};

// Places the design's samples in `points` (count in `count`) and keeps them in the design.
// A cancel or refusal in the library's windows ends with ErrorID -1 and "Error or user
// canceled."; the design then keeps its new site boundary, survey area, polygon level and
// project, and its earlier stored locations. A layout that fails ends with its own error
// and leaves the stored locations as they were.
void MARSSIMGridDesign(const MARSSIMGridRequest &request, clsMARSSIMSampleDesign &survey,
                       NewSamplePoints &points, long &count, clsErrorReport &errors,
                       kova::Feedback &progress);

// The random start of one layout: a whole number from 0 to 100 from a sequence reseeded
// from the clock, so two runs of one design lay out differently.
long MARSSIMRandomStart();

} // namespace design
