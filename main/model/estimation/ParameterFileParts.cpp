#include "main/model/estimation/ParameterFileParts.h"

#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/model/estimation/EstimationLayer.h"

namespace estimation {

double EstimationLevel(const SuperBlock &block, bool threeDimensional) {
  return threeDimensional ? block.layer->VerticalInterpolationPoint() : 0.0;
}

void AppendNodeGrid(WorkFileText &text, const SuperBlock &block, const clsGeospatialParameters &settings,
                    bool threeDimensional) {
  const clsGridDefinition &grid = *settings.GridDefinition();
  text.Line({double(block.width), block.x0 + grid.XSize() / 2, grid.XSize()});
  text.Line({double(block.height), block.y0 + grid.YSize() / 2, grid.YSize()});
  text.Line({1, EstimationLevel(block, threeDimensional), LayerBlockHeight(*block.layer)});
}

void AppendSearchEllipsoid(WorkFileText &text, const clsGeospatialParameters &settings) {
  text.Line({settings.MajorAxisHorizontalSearchAngle(), settings.MajorAxisVerticalSearchAngle(),
             settings.RotationAngleAboutMajorAxis(), settings.HorizontalSearchAnisotropy(),
             settings.VerticalSearchAnisotropy()});
}

} // namespace estimation
