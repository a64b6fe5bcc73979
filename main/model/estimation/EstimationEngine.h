#pragma once
// The estimation driver of the program: runs the contaminant's interpolation method over
// the block grid through the work files of this program's work folder, and appends
// simulated samples to the sample work file.
#include "main/model/EstimationDriver.h"

namespace estimation {

class EstimationEngine : public model::EstimationDriver {
public:
  void ProduceRawContourMap(const model::EstimationRun &run, std::vector<double> &estimate,
                            std::vector<double> &variance, clsErrorReport &errors) override;
  // The lines go to the end of "temp.dat" in one write: the whole file or, after a
  // failure (no sample file yet, a file that cannot be written), the file as it was.
  void AppendSampleLines(const std::vector<model::SampleFileLine> &lines, clsErrorReport &errors) override;
};

// Makes the engine the program's estimation driver.
void InstallEstimationEngine();

} // namespace estimation
