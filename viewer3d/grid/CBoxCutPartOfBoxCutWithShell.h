#pragma once
// The notch of a box cut through the shells as one piece of the cut's back-to-front order:
// the notch's three inner walls, banded cut planes seen from the open corner, and the three
// block layers behind them. When its turn comes it orders its own walls and layers from
// the farthest to the nearest.
#include "viewer3d/grid/BoxCutRecord.h"
#include "viewer3d/grid/CBlockLayerForBoxCutAndShell.h"
#include "viewer3d/grid/CChairCutsForPlane.h"
#include "viewer3d/grid/ICanSpitOutOpenGL.h"
#include "viewer3d/grid/modChairCuts.h"

#include <array>
#include <memory>
#include <span>

namespace oxel {

class CBoxCutPartOfBoxCutWithShell : public ICanSpitOutOpenGL {
public:
  void setCenterPointCoordinates(double x, double y, double z) { mCentre = {x, y, z}; }
  const CutPoint &centerPoint() const { return mCentre; }
  // Layer 0 lies behind the x wall, 1 behind the y wall, 2 behind the z wall.
  void setThereAreNoBlocks(int enmWhichBlocks);
  void setupBlocks(int enmWhichBlocks, std::span<const double> dLevels, std::span<const double> theXs,
                   std::span<const std::int32_t> indexForTrilinearInterpolation_x,
                   std::span<const double> theYs,
                   std::span<const std::int32_t> indexForTrilinearInterpolation_y,
                   std::span<const double> theZs,
                   std::span<const std::int32_t> indexForTrilinearInterpolation_z, const CutNodes &grid,
                   const modMarchingTetrahedrons::VolumeScale &scale);
  // The walls from settings whose limits are the extents of the block centres; a model one
  // block centre deep in z gets no z wall.
  void setupPlanes(std::span<const double> dLevelsForPlanarIsoThings, const BoxCutRecord &wallSettings,
                   const CutNodes &grid, const CutSetupContext &context);
  double getDistanceToCenterPoint(const CutPoint &viewPoint) const override;
  void spitOutOpenGL(const CutDrawingArguments &arguments) const override;
  void tearDown();

  const BoxCutRecord &boxCut() const { return mBoxCut; }
  // Null while absent.
  const CChairCutsForPlane *plane(int index) const { return mPlanes[static_cast<std::size_t>(index)].get(); }
  const CBlockLayerForBoxCutAndShell *blockLayer(int index) const {
    return mLayers[static_cast<std::size_t>(index)].get();
  }
  bool bThereAreBlocks(int index) const { return mThereAreBlocks[static_cast<std::size_t>(index)]; }

private:
  CutPoint mCentre;
  BoxCutRecord mBoxCut;
  std::array<std::unique_ptr<CChairCutsForPlane>, 3> mPlanes;
  std::array<std::unique_ptr<CBlockLayerForBoxCutAndShell>, 3> mLayers;
  std::array<bool, 3> mThereAreBlocks{true, true, true};
};

} // namespace oxel
