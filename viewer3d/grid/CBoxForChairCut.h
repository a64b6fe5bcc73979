#pragma once
// The box chair cut: an axis-parallel box inside the grid with a smaller box (the notch)
// taken out of one of its corners, so that the solid seen from the side looks like a
// chair. Its twelve faces (the six sides less the notch's opening, the notch's three
// walls) are cut planes painted in bands between the value levels and drawn from the
// farthest to the nearest.
#include "viewer3d/grid/BoxCutRecord.h"
#include "viewer3d/grid/CChairCutsForPlane.h"
#include "viewer3d/grid/modChairCuts.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace oxel {

class CBoxForChairCut {
public:
  static constexpr int kFaces = 12;

  void tearDown();
  // The limits, flags and lengths go unchecked to the faces: a face whose rectangle leaves
  // the block centres is left without triangles and a notice is posted. The centres come
  // in the grid's own order.
  void setup(std::span<const double> dLevels, const BoxCutRecord &settings, std::span<const double> xCentres,
             std::span<const double> yCentres, std::span<const double> zCentres,
             std::span<const double> values, double badPointCutoff, const CutSetupContext &context);
  void spitOutOpenGL(const CutDrawingArguments &arguments) const;

  const BoxCutRecord &boxCut() const { return mBoxCut; }
  // Face 1..12; null before the set-up.
  const CChairCutsForPlane *face(int number) const {
    return mPlanes[static_cast<std::size_t>(number - 1)].get();
  }
  const std::vector<double> &zCentersAscending() const { return mZAscending; }
  // The faces in drawing order for an eye, farthest first.
  std::vector<int> drawingOrder(const CutPoint &eye) const;

private:
  BoxCutRecord mBoxCut;
  std::array<std::unique_ptr<CChairCutsForPlane>, kFaces> mPlanes;
  std::vector<double> mZAscending;
};

} // namespace oxel
