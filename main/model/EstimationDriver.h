#pragma once
// The estimation driver: the one entry through which the result map producers, the sample
// designs, the cost curves and cross validation obtain estimates on the block grid of every
// layer by the contaminant's interpolation method (1 nearest neighbour, 2 inverse distance,
// 3 ordinary kriging, 4 indicator kriging, 5 natural neighbour), and the keeper of the
// sample work file those runs read. Failures, refusals and a cancel (-1) go to the error
// record; the caller looks at ErrorID() after every call.
#include <vector>

class clsErrorReport;
class clsGeospatialParameters;
class clsVariographySet;

namespace kova {
class Feedback;
}

namespace model {

// One line of the sample work file: easting, northing, vertical coordinate (0 for samples
// without depth, the level two-dimensional runs estimate at) and value.
struct SampleFileLine {
  double easting = 0;
  double northing = 0;
  double vertical = 0;
  double value = 0;
};

// The samples and options of one run of the driver (see ProduceRawContourMap).
struct EstimationRun {
  const clsGeospatialParameters &settings;
  const std::vector<double> &values;
  const std::vector<double> &eastings;
  const std::vector<double> &northings;
  const std::vector<double> &depths;
  const clsVariographySet *variography;
  bool logNormal;
  bool threeDimensionalData;
  long gslibEstimationOption;
  double gslibEstimationParameter;
  bool writeDataFile;
  const std::vector<bool> &blockIncluded;
  bool showMessages;
  kova::Feedback *progress;
};

class EstimationDriver {
public:
  virtual ~EstimationDriver() = default;

  // Estimates every block of the settings' grid (GridDefinition) in every interpolated layer
  // of its Layers by its ChosenInterpolationScheme, all of the run. The sample arrays are
  // parallel and 1-based (element 0 unused). The variography set serves the two kriging
  // methods only (ordinary kriging uses its cutoff 0) and may be null for the others;
  // logNormal serves ordinary kriging. gslibEstimationOption and gslibEstimationParameter
  // are the settings' GSLIB estimation option and parameter as the caller chose them. With writeDataFile the
  // sample work file is written from the samples first; without it the file is read as it stands. estimate
  // and variance are sized afresh to nx*ny*layers + 1 entries in block grid order (entry 0
  // unused); blocks of layers that are not interpolated stay 0, blocks that could not be
  // estimated hold -1e20, and methods without a variance leave it at 0. blockIncluded
  // serves the closing check of unestimated blocks, which shows its messages only with
  // showMessages. progress is the run's line in its caller's progress (the layers there,
  // the share of a layer on its child line), which the run leaves open; with none the run
  // shows a window of its own.
  virtual void ProduceRawContourMap(const EstimationRun &run, std::vector<double> &estimate,
                                    std::vector<double> &variance, clsErrorReport &errors) = 0;

  // Appends the lines to the sample work file in its number form, so that later runs
  // that do not rewrite the file treat them as samples. A failed write leaves the file as
  // it was and is reported in the error record.
  virtual void AppendSampleLines(const std::vector<SampleFileLine> &lines, clsErrorReport &errors) = 0;
};

// The estimation driver in use; never null.
EstimationDriver &CurrentEstimationDriver();
// Installs an estimation driver (nullptr restores the default); gives the previous one.
EstimationDriver *SetEstimationDriver(EstimationDriver *driver);

} // namespace model
