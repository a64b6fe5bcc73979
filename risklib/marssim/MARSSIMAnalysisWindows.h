#pragma once
// The analysis windows of a MARSSIM data analysis: the sign test or the rank sum test of a
// locked design's survey data, run and shown in one modal window that may write to the
// current report.
#include <memory>
#include <string>
#include <vector>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class MARSSIMAnalysisWindows {
public:
  virtual ~MARSSIMAnalysisWindows() = default;

  struct Analysis {
    long testType = 0, classType = 0;
    std::vector<double> surveyData, backgroundData;
    std::string contaminantName, backgroundName;
    double dcglW = 0, dcglEmc = 0, lbgr = 0, alpha = 0, sigma = 0, beta = 0;
    long numberOfOriginalSamples = 0, numberOfReferenceSamples = 0;
  };
  struct Report {
    std::string lockedDesignName, directory, name;
  };

  // True when the window was shown (it returns when the analyst closes it).
  virtual bool SignTest(dao::Database &database, const Analysis &analysis, const Report &report) = 0;
  virtual bool WRSTest(dao::Database &database, const Analysis &analysis, const Report &report) = 0;
};

// A window of the library implements it: the windows library installs its maker.
template <> inline std::unique_ptr<MARSSIMAnalysisWindows> plova::MakeDefault<MARSSIMAnalysisWindows>() {
  return plova::WindowMaker<MARSSIMAnalysisWindows>::Make("MARSSIMAnalysisWindows");
}
