/*
 * Builds the state that a sample design test runs on. The constructor lays the grid and the layers
 * into the settings, the test then adds samples and may choose an estimation scheme, and Inputs
 * packs the result for a design call. NewPoints reads the placed points back for comparison.
 */
#include "tests/main/model/design/DesignTestSupport.h"

#include "main/core/Session.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/model/estimation/EstimationEngine.h"

namespace designtest {

// Defined here because the header only declares clsGeospatialParameters, and the unique_ptr needs
// the complete type to delete it.
DesignFixture::~DesignFixture() = default;

// The grid is not derived from size: with the defaults, 10 blocks of 1 just span a site of 10.
DesignFixture::DesignFixture(const std::vector<shapes::LayerSpec> &layerSpecs, long nx, long ny, double block,
                             double size)
    : layers(shapes::Layers(layerSpecs, 0, 0, size, size)),
      ownSettings(std::make_unique<clsGeospatialParameters>()), settings(*ownSettings) {
  auto grid = std::make_shared<clsGridDefinition>();
  grid->setNumberOfX(nx);
  grid->setNumberOfY(ny);
  grid->setXbegin(0);
  grid->setYbegin(0);
  grid->setXSize(block);
  grid->setYSize(block);
  settings.setGridDefinition(grid);
  settings.setLayers(layers);
  media.setMediaId(2);
}

void DesignFixture::EstimateByNearestNeighbour() {
  constexpr long kNearestNeighbour = 1;
  estimation::InstallEstimationEngine();
  settings.setChosenInterpolationScheme(kNearestNeighbour);
  settings.setSearchRadiusAlongMajorAxis(1000);
  settings.setSearchRadiusAlongMinorAxis(1000);
  settings.setVerticalSearchRadius(1000);
  settings.setMinimumData(1);
  settings.setMaximumData(1000);
}

void DesignFixture::Sample(double x, double y, double z, double v) {
  // Entry 0 is a placeholder, so the first sample lands at index 1; the four arrays must grow
  // together.
  samples.eastings.push_back(x);
  samples.northings.push_back(y);
  samples.depths.push_back(z);
  samples.values.push_back(v);
}

producers::PictureInputs DesignFixture::Inputs() {
  producers::PictureInputs inputs{kova::CurrentSession(), samples, *layers, media, settings};
  // Points into this fixture, which must outlive the returned inputs.
  inputs.progress = &progress;
  return inputs;
}

std::vector<Point> NewPoints(const producers::PictureResults &results) {
  std::vector<Point> points;
  // Starts past the unused entry 0, so empty results give no points.
  for (std::size_t i = 1; i < results.newSampleEastings.size(); ++i)
    points.push_back(
        {results.newSampleEastings[i], results.newSampleNorthings[i], results.newSampleDepths[i]});
  return points;
}

} // namespace designtest
