#pragma once
// The box cut through the isosurface shells: a rectangular notch taken out of one corner of
// the nested shells, so that the inner shells show. Outside the notch the shells are drawn
// with their own triangles in three ranges of whole cells; behind each notch wall a block
// layer carries the shells up to the wall; the walls and the model's six sides (less the
// notch's opening) are painted in bands between the value levels. The notch is measured
// from the outermost block centres; the settings' limits are not read.
#include "viewer3d/grid/BoxCutRecord.h"
#include "viewer3d/grid/CBlocksAroundBoxCut.h"
#include "viewer3d/grid/CBoundaryPlanes.h"
#include "viewer3d/grid/CBoxCutPartOfBoxCutWithShell.h"
#include "viewer3d/grid/modChairCuts.h"
#include "viewer3d/grid/modMarchingTetrahedrons.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace oxel {

class CBoxCutWithIsosurfaceShell {
public:
  CBoxCutWithIsosurfaceShell();

  void tearDown();
  // `dLevelsForPlanarIsoThings` band the walls and the sides; `dLevels` are the shell
  // levels of the block layers. The centres come in the grid's own order. A notch depth
  // outside 0 .. the distance between the outermost centres is brought inside it.
  void setup(std::span<const double> dLevelsForPlanarIsoThings, std::span<const double> dLevels,
             const BoxCutRecord &boxCut, std::span<const double> xCentres, std::span<const double> yCentres,
             std::span<const double> zCentres_originalOrder,
             const modMarchingTetrahedrons::VolumeScale &scale, std::span<const double> values,
             double badPointCutoff, const CutSetupContext &context);
  // Far sides, the four inner pieces from the farthest, near sides. Only after a set-up.
  void spitOutOpenGL(const CutDrawingArguments &arguments) const;

  const CBlocksAroundBoxCut &blocksAroundBoxCut(int index) const {
    return mBlocksAround[static_cast<std::size_t>(index)];
  }
  const CBoundaryPlanesBoxCutOfShell *boundaryPlanes() const { return mBoundary.get(); }
  const CBoxCutPartOfBoxCutWithShell *boxCutPart() const { return mPart.get(); }
  bool bZValuesWereDescending() const { return mZDescending; }
  const std::vector<double> &zCentersAscending() const { return mAscending[2]; }

private:
  std::array<CBlocksAroundBoxCut, 3> mBlocksAround;
  std::unique_ptr<CBoundaryPlanesBoxCutOfShell> mBoundary;
  std::unique_ptr<CBoxCutPartOfBoxCutWithShell> mPart;
  std::array<std::vector<double>, 3> mAscending;
  bool mZDescending = true;
};

} // namespace oxel
