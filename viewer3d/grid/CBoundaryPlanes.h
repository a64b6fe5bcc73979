#pragma once
// The six sides of the box of block centres, painted in bands between the shells' levels so
// that the colours on the box's skin continue the shells. Faces are numbered 1 to 6 (x min,
// x max, y min, y max, z min, z max); a face is made of one or two rectangular pieces, each
// a banded cut plane turned to face the outside. The owner draws the far side of each pair
// of opposite faces before what lies inside the box and the near sides after it.
//
// CBoundaryPlanesBoxCutOfShell is the same skin for the box cut through the shells: the
// three faces that touch the notch are split into two pieces that leave its opening out.
#include "viewer3d/grid/BoxCutRecord.h"
#include "viewer3d/grid/CChairCutsForPlane.h"
#include "viewer3d/grid/modChairCuts.h"

#include <array>
#include <memory>
#include <span>

namespace oxel {

class CBoundaryPlanes {
public:
  CBoundaryPlanes() = default;
  virtual ~CBoundaryPlanes() = default;
  CBoundaryPlanes(const CBoundaryPlanes &) = delete;
  CBoundaryPlanes &operator=(const CBoundaryPlanes &) = delete;

  // The value box is the six limits of the record (the rest is not read); the centres come
  // in the grid's own order.
  void setup(std::span<const double> dLevels, const BoxCutRecord &valueBox, std::span<const double> xCentres,
             std::span<const double> yCentres, std::span<const double> zCentres,
             std::span<const double> values, double badPointCutoff, const CutSetupContext &context);
  // One piece, the whole box, per face.
  void setUpFacePieces(const BoxCutRecord &valueBox);
  void spitOutOpenGL(bool bDrawFarFaces, const CutDrawingArguments &arguments) const;
  void tearDown();

  const BoxCutRecord &valueBox() const { return mBox; }
  int pieceCount(int face) const { return mCounts[static_cast<std::size_t>(face - 1)]; }
  const BoxCutRecord &facePiece(int face, int piece) const {
    return mPieces[static_cast<std::size_t>(face - 1)][static_cast<std::size_t>(piece - 1)];
  }
  // Null for a piece that was not built.
  const CChairCutsForPlane *facePlane(int face, int piece) const {
    return mPlanes[static_cast<std::size_t>(face - 1)][static_cast<std::size_t>(piece - 1)].get();
  }
  // The faces drawn in the far pass (or the near pass) for an eye, in pair order; 0 for a
  // pair whose face of that pass was not built.
  std::array<int, 3> facesOfPass(bool bFarFaces, const CutPoint &eye) const;

protected:
  // Builds every piece of every face from the pieces and counts already set.
  void buildFaces(std::span<const double> dLevels, const CutNodes &grid, const CutSetupContext &context);

  BoxCutRecord mBox;
  std::array<std::array<BoxCutRecord, 2>, 6> mPieces{};
  std::array<int, 6> mCounts{};
  std::array<std::array<std::unique_ptr<CChairCutsForPlane>, 2>, 6> mPlanes;
};

class CBoundaryPlanesBoxCutOfShell : public CBoundaryPlanes {
public:
  // `settings` holds the value box in its limits and the notch in its flags and lengths;
  // the centres come ascending, each with whether the grid keeps it the other way.
  void setup(std::span<const double> dLevels, const BoxCutRecord &settings, const CutNodes &grid,
             const CutSetupContext &context);
  // The faces touching the notch get two pieces that leave the notch's opening out.
  void setUpFacePieces(const BoxCutRecord &settings);
  const BoxCutRecord &settings() const { return mBox; }
};

} // namespace oxel
