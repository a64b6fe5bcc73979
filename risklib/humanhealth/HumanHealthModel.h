#pragma once
// The library's human-health risk model: the risk of contaminant concentrations and the
// risk-based concentration (PRG) of a contaminant, both under the exposure scenario chosen
// for the medium in the project's scenario tables, and the summary window of a pooled run.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "risklib/common/LibraryStatus.h"
#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class HumanHealthModel {
public:
  virtual ~HumanHealthModel() = default;
  // The risk at each concentration of the contaminant (its number in the project's list);
  // with correctedRisk false the risks are uncorrected. A failure goes to the status.
  virtual void ProduceRisks(dao::Database *scenarioDatabase, long mediaId, long contaminant,
                            bool correctedRisk, const std::vector<double> &concentrations,
                            std::vector<double> &risks, plova::LibraryStatus &status) = 0;
  // The risk-based concentration of the contaminant; 0 when there is none.
  virtual double ProducePRGValue(dao::Database *scenarioDatabase, long mediaId, long contaminant) = 0;
  // "Summed Zida Report Summary": one line per pooled contaminant (name, number of
  // unestimated blocks, "Yes" for all-zero blocks), shown modally.
  virtual void ShowSummedRiskReport(const std::vector<std::array<std::string, 3>> &lines) = 0;
};

template <> std::unique_ptr<HumanHealthModel> plova::MakeDefault<HumanHealthModel>();
