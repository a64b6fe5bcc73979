#pragma once
// The simple random design and the number of new samples it (and the simple grids) place:
// typed by the analyst, or worked out by the statistics library's sign test or rank sum
// sample size window.
#include <string>

#include "main/model/design/DesignSupport.h"

class Statistics;
class clsErrorReport;
class clsRemedialDesign;
class clsSampleDesignParameters;
class colLayer;

namespace dao {
class Database;
}
namespace kova {
class Session;
}
namespace model {
class ModellingCore;
}

namespace design {

// 0 "You pick", 1 "Based on Sign Test", 2 "Based on Wilcoxon Rank Sum".
struct SampleCountRequest {
  long method = 0;
  bool projectHoldsData = true;
  std::string analyte;
  long analysisType = 0;
  std::string reportFolder, reportName;
};

// Settles the requested number: unchanged for method 0; otherwise the session's decision goal
// is worked out (and shown) and the library's window gives the number. A cancel leaves ErrorID
// -1 with the number and the test records unchanged.
void CalculateRequiredNumberOfSamples(kova::Session &session, dao::Database &db,
                                      const SampleCountRequest &request, model::ModellingCore &core,
                                      const clsRemedialDesign &remedial,
                                      clsSampleDesignParameters &parameters, Statistics &statistics,
                                      long &requested, clsErrorReport &errors);

// Applies the random-seed convention before a design draws: -999 continues the running
// sequence (after one draw that decides how far), any other value v calls the generator
// with -v (a restart for positive v).
void StartRandomSequence(long seed);

// The most draws of a simple random design asked for n points.
long MostSimpleRandomDraws(long n);

// Draws points uniformly in the box until n of them land in an interpolated layer and its
// polygons, appending one point (or with the core option one per active layer) per accepted
// draw. When the draws run out first, "No valid samples can be generated." ends the design
// with ErrorID -1 and the points stay as they were.
void SimpleRandomDesign(NewSamplePoints &points, long n, double eastingMinimum, double eastingMaximum,
                        double northingMinimum, double northingMaximum, const colLayer &layers, bool core,
                        long seed, clsErrorReport &errors);

} // namespace design
