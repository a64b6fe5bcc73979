/*
 * Turns a search or a variogram structure into the five numbers of an Ellipsoid, and writes these
 * and a super block's node grid as parameter file lines. The ellipsoid functions settle what an
 * empty box means, and the append functions write what they return. Nothing is kept between calls:
 * the caller's order of calls is the order of the lines.
 */
#include "main/model/estimation/ParameterFileParts.h"

#include "main/core/clsCorrelationStructure.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/model/estimation/EstimationChecks.h"
#include "main/model/estimation/EstimationLayer.h"

namespace estimation {

namespace {
double ZeroWhenEmpty(double angle) {
  return IsEmptyBox(angle) ? 0.0 : angle;
}
} // namespace

Ellipsoid SearchEllipsoid(const clsGeospatialParameters &s) {
  // The azimuth is passed on as it stands, with no default for an empty box. The anisotropy is
  // asked for only once the vertical radius is known to be filled.
  return {s.MajorAxisHorizontalSearchAngle(), ZeroWhenEmpty(s.MajorAxisVerticalSearchAngle()),
          ZeroWhenEmpty(s.RotationAngleAboutMajorAxis()), s.HorizontalSearchAnisotropy(),
          IsEmptyBox(s.VerticalSearchRadius()) ? 1.0 : s.VerticalSearchAnisotropy()};
}

Ellipsoid StructureEllipsoid(const clsCorrelationStructure &s, bool threeDimensional) {
  if (!threeDimensional)
    return {s.HorizontalAngle, 0, 0, s.Anisotropy(), 1};
  // Unlike the rotation, the vertical angle has no default here.
  return {s.HorizontalAngle, s.VerticalAngle, ZeroWhenEmpty(s.RotationAboutMajorAxis), s.Anisotropy(),
          s.ZAnisotropy()};
}

double EstimationLevel(const SuperBlock &block, bool threeDimensional) {
  return threeDimensional ? block.layer->VerticalInterpolationPoint() : 0.0;
}

void AppendNodeGrid(WorkFileText &text, const SuperBlock &block, const clsGeospatialParameters &settings,
                    bool threeDimensional) {
  const clsGridDefinition &grid = *settings.GridDefinition();
  // Nodes are block centres: with x0 = 100 and XSize = 10 the first node lies at 105.
  text.Line({double(block.width), block.x0 + grid.XSize() / 2, grid.XSize()});
  text.Line({double(block.height), block.y0 + grid.YSize() / 2, grid.YSize()});
  text.Line({1, EstimationLevel(block, threeDimensional), LayerBlockHeight(*block.layer)});
}

namespace {
void AppendEllipsoid(WorkFileText &text, const Ellipsoid &e) {
  text.Line({e.ang1, e.ang2, e.ang3, e.anis1, e.anis2});
}
} // namespace

void AppendSearchEllipsoid(WorkFileText &text, const clsGeospatialParameters &settings) {
  AppendEllipsoid(text, SearchEllipsoid(settings));
}

void AppendVariogramStructure(WorkFileText &text, const clsCorrelationStructure &s, bool threeDimensional) {
  text.Line({s.StructureID, s.MajorRange, s.Contribution});
  AppendEllipsoid(text, StructureEllipsoid(s, threeDimensional));
}

} // namespace estimation
