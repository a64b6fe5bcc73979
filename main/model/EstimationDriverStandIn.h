#pragma once
// Default estimation driver while the estimation engines are not built: it estimates
// nothing, writes no work file and leaves "Estimation is not available yet." in the error
// record, so that no picture or design ever takes its arrays for a result.
#include "main/model/EstimationDriver.h"

namespace model {

class EstimationDriverStandIn : public EstimationDriver {
public:
  void ProduceRawContourMap(const EstimationRun &, std::vector<double> &, std::vector<double> &,
                            clsErrorReport &errors) override;
  void AppendSampleLines(const std::vector<SampleFileLine> &, clsErrorReport &errors) override;
};

} // namespace model
