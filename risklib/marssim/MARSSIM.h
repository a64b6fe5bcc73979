#pragma once
// The library's MARSSIM class as the main program's data analysis hands a survey unit to it:
// the sign test of the survey data, or the Wilcoxon rank sum test of the survey data
// against the background data, against the release criteria of the locked design (the
// program passes them in). The library shows the analysis window and writes its results
// into the report's working copy; `ok` tells whether it did.
#include <memory>
#include <string>
#include <vector>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class MARSSIM {
public:
  virtual ~MARSSIM() = default;
  // Data arrays are 1-based (entry 0 unused).
  virtual void MARSSIMPerformAnalysisSignTest(dao::Database &db, long testType, long classType,
                                              const std::vector<double> &surveyData,
                                              const std::string &contaminantName, double dcglw,
                                              double dcglemc, double lbgr, double sigma, double alpha,
                                              double beta, long originalSamples, bool kovaPassesInTheData,
                                              const std::string &lockedDesignName,
                                              const std::string &reportDirectory,
                                              const std::string &reportName, bool &ok) = 0;
  virtual void MARSSIMPerformAnalysisWRSTest(
      dao::Database &db, long testType, long classType, const std::vector<double> &surveyData,
      const std::vector<double> &backgroundData, const std::string &contaminantName,
      const std::string &backgroundName, double dcglw, double dcglemc, double lbgr, double sigma,
      double alpha, double beta, long originalSamples, long referenceSamples, bool kovaPassesInTheData,
      const std::string &lockedDesignName, const std::string &reportDirectory, const std::string &reportName,
      bool &ok) = 0;
};

template <> std::unique_ptr<MARSSIM> plova::MakeDefault<MARSSIM>();
