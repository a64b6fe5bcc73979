/*
 * Stands in for an estimation in tests of code that works through the driver interface. A test
 * scripts the estimates or failures beforehand and reads the recorded runs and lines afterwards. A
 * run is recorded before its scripted error is applied, so failed runs appear too, whereas refused
 * sample lines are not kept.
 */
#pragma once
// An estimation driver for tests: records each run's grid, layers, options and include
// flags, gives every block of layer l the estimate scripted for l (or an error), and keeps
// the appended sample lines (or refuses them).
#include <map>
#include <vector>

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/model/EstimationDriver.h"

class EstimationDriverFake : public model::EstimationDriver {
public:
  // Holds copies, so a test can read them after the run's settings are gone. ProduceRawContourMap
  // fills the fields by position: a change of order here needs the same change there.
  struct Run {
    double xBegin, yBegin, xSize, ySize;
    long nx, ny, layers, scheme;
    double zOfLayer1;
    long gslibOption;
    double gslibParameter;
    bool writeDataFile;
    std::vector<bool> included;
  };

  void ProduceRawContourMap(const model::EstimationRun &run, std::vector<double> &estimate,
                            std::vector<double> &variance, clsErrorReport &errors) override {
    const clsGeospatialParameters &settings = run.settings;
    const clsGridDefinition &grid = *settings.GridDefinition();
    const colLayer &layers = *settings.Layers();
    runs.push_back({grid.Xbegin(), grid.Ybegin(), grid.XSize(), grid.YSize(), grid.NumberOfX(),
                    grid.NumberOfY(), layers.Count(), settings.ChosenInterpolationScheme(),
                    layers.Item("1")->ZMinimum(), run.gslibEstimationOption, run.gslibEstimationParameter,
                    run.writeDataFile, run.blockIncluded});
    // Leaves estimate and variance as the caller passed them.
    if (errorId != 0) {
      errors.setErrorID(errorId);
      return;
    }
    const long perLayer = grid.NumberOfX() * grid.NumberOfY();
    // One entry more than there are blocks, since blocks count from 1 and entry 0 stays 0.
    estimate.assign(static_cast<size_t>(perLayer * layers.Count()) + 1, 0.0);
    // Copied while the array is still all zeros, so the variance is 0 for every block.
    variance = estimate;
    // Blocks run layer by layer. With 6 blocks per layer, block 6 gives 5 / 6 + 1 = layer 1 and
    // block 7 gives 6 / 6 + 1 = layer 2. A layer without a scripted estimate yields 0, as the map
    // lookup adds it with that value.
    for (long k = 1; k < static_cast<long>(estimate.size()); ++k)
      estimate[static_cast<size_t>(k)] = estimateOfLayer[(k - 1) / perLayer + 1];
  }
  void AppendSampleLines(const std::vector<model::SampleFileLine> &lines, clsErrorReport &errors) override {
    if (refuseAppend) {
      errors.setErrorID(75);
      errors.setErrorDescription("Path/File access error");
      return;
    }
    appended.insert(appended.end(), lines.begin(), lines.end());
  }

  std::map<long, double> estimateOfLayer;
  long errorId = 0;
  bool refuseAppend = false;
  std::vector<Run> runs;
  std::vector<model::SampleFileLine> appended;
};
