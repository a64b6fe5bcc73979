#pragma once
// The histogram window of the statistics: the values of one analyte counted into equal
// bins, with their summary statistics, which it can add to the current report.
#include <memory>
#include <string>
#include <vector>

#include "risklib/common/ObjectFactory.h"

class StatisticsHistogram {
public:
  virtual ~StatisticsHistogram() = default;
  // |flag| 1 marks a detect. The report place is empty when no report is current.
  virtual void ShowTheForm(const std::vector<double> &values, const std::vector<long> &detectFlags,
                           const std::string &analyte, const std::string &footnote,
                           const std::string &reportDirectory, const std::string &reportName) = 0;
};

// A window of the library implements it: the windows library installs its maker.
template <> inline std::unique_ptr<StatisticsHistogram> plova::MakeDefault<StatisticsHistogram>() {
  return plova::WindowMaker<StatisticsHistogram>::Make("StatisticsHistogram");
}
