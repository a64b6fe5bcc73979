#pragma once
// Shared set-up of the producer tests: a picture over the gstat reference samples and grid
// (60 x 55 unit blocks, one layer), the site boundary around it, a modelling core whose
// decision goal is scripted, and the reference columns of the producer fixtures.
#include <memory>
#include <string>
#include <vector>

#include "main/core/clsErrorReport.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsVariographySet.h"
#include "main/model/producers/PictureState.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

class clsGeospatialParameters;

namespace producertest {

inline constexpr long kNx = 60, kNy = 55;

// The producers' inputs with everything they refer to.
struct PictureFixture {
  explicit PictureFixture(long scheme, long nx = kNx, long ny = kNy, long layerCount = 1);
  // The first correlation structure of the data cutoff.
  void Model(double nugget, double type, double contribution, double range);
  // The search of the reference runs.
  void Search(long maxData, double radius);
  producers::PictureInputs Inputs();

  std::shared_ptr<clsGeospatialParameters> settings;
  std::shared_ptr<colLayer> layers;
  clsMediaData media;
  clsVariographySet variography;
  estimation::SampleArrays samples;
  clsErrorReport errors;
  estimationtest::ProgressRecorder progress;
  bool logNormal = false;
  bool useOnlySelectedData = false;
};

// A column of tests/fixtures/producers/<file>; NA reads as NaN.
std::vector<double> ReferenceColumn(const std::string &file, const std::string &column);

// Results that hold a recognisable earlier picture, to see that a failure keeps them.
producers::PictureResults EarlierPicture();
void ExpectUnchanged(const producers::PictureResults &actual);

} // namespace producertest
