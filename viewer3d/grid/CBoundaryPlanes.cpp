/*
 * Builds the skin of the block-centre box as banded planes and picks which of them belong to the
 * far or near pass for a given eye. Either set-up first lays down the pieces and their counts,
 * then drops a face when the box is flat in z, and only then builds the planes. Choosing the faces
 * of a pass relies on the built planes alone, so a dropped face shows up there as a null plane.
 */
#include "viewer3d/grid/CBoundaryPlanes.h"

#include "viewer3d/util/modUtilities.h"

namespace oxel {

namespace {

// How far out from the middle of a face its outside point is placed.
constexpr double kOutside = 1000;

struct Range {
  double low, high;
};

// Face f (1..6) of a piece: how it is built and turned.
modChairCuts::CutFace faceOf(int f, const BoxCutRecord &p) {
  const double xc = (p.XMin + p.XMax) / 2, yc = (p.YMin + p.YMax) / 2, zc = (p.ZMin + p.ZMax) / 2;
  // The order of the two in-plane ranges changes with the axis: z then y for the x faces, x then z
  // for the y faces, x then y for the z faces. The odd face of each pair takes the low limit with
  // a normal pointing down the axis, the even one the high limit with the normal reversed.
  switch (f) {
  case 1:
    return {0, p.XMin, p.ZMin, p.ZMax, p.YMin, p.YMax, {-1, 0, 0}, {p.XMin - kOutside, yc, zc}, 2};
  case 2:
    return {0, p.XMax, p.ZMin, p.ZMax, p.YMin, p.YMax, {1, 0, 0}, {p.XMax + kOutside, yc, zc}, 2};
  case 3:
    return {1, p.YMin, p.XMin, p.XMax, p.ZMin, p.ZMax, {0, -1, 0}, {xc, p.YMin - kOutside, zc}, 1};
  case 4:
    return {1, p.YMax, p.XMin, p.XMax, p.ZMin, p.ZMax, {0, 1, 0}, {xc, p.YMax + kOutside, zc}, 1};
  case 5:
    return {2, p.ZMin, p.XMin, p.XMax, p.YMin, p.YMax, {0, 0, -1}, {xc, yc, p.ZMin - kOutside}, 0};
  default:
    return {2, p.ZMax, p.XMin, p.XMax, p.YMin, p.YMax, {0, 0, 1}, {xc, yc, p.ZMax + kOutside}, 0};
  }
}

BoxCutRecord boxOfCentres(std::span<const double> x, std::span<const double> y, std::span<const double> z) {
  using modUtilities::Max;
  using modUtilities::Min;
  BoxCutRecord box;
  // Centres may run either way, so the ends are sorted: 30 down to 10 gives 10 to 30. An empty
  // axis leaves both limits at 0.
  const auto limits = [](std::span<const double> c, double &low, double &high) {
    if (c.empty())
      return;
    low = Min(c.front(), c.back());
    high = Max(c.front(), c.back());
  };
  limits(x, box.XMin, box.XMax);
  limits(y, box.YMin, box.YMax);
  limits(z, box.ZMin, box.ZMax);
  return box;
}

} // namespace

void CBoundaryPlanes::setUpFacePieces(const BoxCutRecord &valueBox) {
  for (std::size_t f = 0; f < 6; ++f) {
    // Both slots receive the whole box, but the count of 1 keeps the second from being built.
    mPieces[f] = {valueBox, valueBox};
    mCounts[f] = 1;
  }
}

void CBoundaryPlanes::setup(std::span<const double> dLevels, const BoxCutRecord &valueBox,
                            std::span<const double> xCentres, std::span<const double> yCentres,
                            std::span<const double> zCentres, std::span<const double> values,
                            double badPointCutoff, const CutSetupContext &context) {
  mBox = valueBox;
  setUpFacePieces(valueBox);
  const AscendingAxis x = modChairCuts::ascendingAxis(xCentres), y = modChairCuts::ascendingAxis(yCentres);
  const AscendingAxis z = modChairCuts::ascendingZAxis(zCentres);
  CutNodes grid{x.nodes,         y.nodes,         z.nodes, x.wasDescending,
                y.wasDescending, z.wasDescending, values,  badPointCutoff};
  // A single layer of block centres: face 5 alone paints the flat box.
  if (valueBox.ZMax == valueBox.ZMin)
    mCounts[5] = 0;
  // Must come last, since it reads the pieces and counts settled above.
  buildFaces(dLevels, grid, context);
}

void CBoundaryPlanes::buildFaces(std::span<const double> dLevels, const CutNodes &grid,
                                 const CutSetupContext &context) {
  for (int f = 1; f <= 6; ++f)
    for (int p = 1; p <= pieceCount(f); ++p)
      mPlanes[static_cast<std::size_t>(f - 1)][static_cast<std::size_t>(p - 1)] =
          modChairCuts::buildTurnedFace(dLevels, faceOf(f, facePiece(f, p)), grid, context);
}

std::array<int, 3> CBoundaryPlanes::facesOfPass(bool bFarFaces, const CutPoint &eye) const {
  std::array<int, 3> faces{};
  for (int pair = 0; pair < 3; ++pair) {
    const int first = 2 * pair + 1, second = first + 1;
    const CChairCutsForPlane *a = facePlane(first, 1), *b = facePlane(second, 1);
    int nearFace = first, farFace = second;
    // In a flat model face 6 has no plane, so face 5 becomes the near one and the far pass gets 0
    // for the pair. With neither built, both passes get 0.
    if (!a || !b) {
      // A face that was not built is the far one of its pair.
      nearFace = a ? first : second;
      // For an eye far out along positive x, face 1 is the more distant, so face 2 is near and
      // face 1 far. At equal distances the first of the pair counts as near.
      farFace = a ? second : first;
    } else if (a->getDistanceToCenterPoint(eye) > b->getDistanceToCenterPoint(eye)) {
      nearFace = second;
      farFace = first;
    }
    const int face = bFarFaces ? farFace : nearFace;
    faces[static_cast<std::size_t>(pair)] = facePlane(face, 1) ? face : 0;
  }
  return faces;
}

// The first piece decides the pass for its whole face, and a second piece is drawn along with it.
void CBoundaryPlanes::spitOutOpenGL(bool bDrawFarFaces, const CutDrawingArguments &arguments) const {
  for (int face : facesOfPass(bDrawFarFaces, arguments.clsViewPoint3D))
    if (face > 0)
      for (int p = 1; p <= pieceCount(face); ++p)
        if (const CChairCutsForPlane *plane = facePlane(face, p))
          plane->spitOutChairCuts(arguments);
}

void CBoundaryPlanes::tearDown() {
  for (auto &face : mPlanes)
    for (auto &plane : face)
      if (plane) {
        plane->tearDown();
        plane.reset();
      }
}

void CBoundaryPlanesBoxCutOfShell::setUpFacePieces(const BoxCutRecord &s) {
  // Gives the three faces away from the notch their single whole piece; the three at the notch are
  // overwritten below.
  CBoundaryPlanes::setUpFacePieces(s);
  // Along each axis: the notch's range and the rest of the box.
  const auto split = [](bool atMin, double low, double high, double length, Range &notch, Range &rest) {
    // On an axis from 0 to 100 with length 30, a notch at the low side takes 0 to 30 and leaves 30
    // to 100; at the high side it takes 70 to 100 and leaves 0 to 70.
    notch = atMin ? Range{low, low + length} : Range{high - length, high};
    rest = atMin ? Range{low + length, high} : Range{low, high - length};
  };
  Range nx, rx, ny, ry, nz, rz;
  split(s.AtXMin, s.XMin, s.XMax, s.xLength, nx, rx);
  split(s.AtYMin, s.YMin, s.YMax, s.yLength, ny, ry);
  split(s.AtZMin, s.ZMin, s.ZMax, s.zLength, nz, rz);
  const auto piece = [&s](Range x, Range y, Range z) {
    BoxCutRecord p = s;
    p.XMin = x.low;
    p.XMax = x.high;
    p.YMin = y.low;
    p.YMax = y.high;
    p.ZMin = z.low;
    p.ZMax = z.high;
    return p;
  };
  const Range wx{s.XMin, s.XMax}, wy{s.YMin, s.YMax}, wz{s.ZMin, s.ZMax};
  // Indices into the arrays here count from 0, one less than the face numbers.
  const std::size_t xFace = s.AtXMin ? 0 : 1, yFace = s.AtYMin ? 2 : 3, zFace = s.AtZMin ? 4 : 5;
  // Two rectangles form an L round the opening. With y and z from 0 to 100 and a low notch of 30
  // in both, they cover 30 by 70 and 70 by 100, which is 9100 of the 10000, short by just the 30
  // by 30 opening. The axis across the face keeps its full range, so the face stays at the box's
  // side.
  mPieces[xFace] = {piece(wx, ny, rz), piece(wx, ry, wz)};
  mPieces[yFace] = {piece(nx, wy, rz), piece(rx, wy, wz)};
  mPieces[zFace] = {piece(rx, ny, wz), piece(wx, ry, wz)};
  mCounts[xFace] = mCounts[yFace] = mCounts[zFace] = 2;
}

void CBoundaryPlanesBoxCutOfShell::setup(std::span<const double> dLevels, const BoxCutRecord &settings,
                                         const CutNodes &grid, const CutSetupContext &context) {
  mBox = settings;
  setUpFacePieces(settings);
  // A flat model: only the z face at the notch's side is built.
  if (settings.ZMax == settings.ZMin)
    mCounts[settings.AtZMin ? 5 : 4] = 0;
  buildFaces(dLevels, grid, context);
}

} // namespace oxel

namespace oxel::modChairCuts {

std::unique_ptr<CBoundaryPlanes>
createBoundaryPlanes(std::span<const double> dLevels, std::span<const double> xCentres,
                     std::span<const double> yCentres, std::span<const double> zCentres,
                     std::span<const double> values, double badPointCutoff, const CutSetupContext &context) {
  auto planes = std::make_unique<CBoundaryPlanes>();
  planes->setup(dLevels, boxOfCentres(xCentres, yCentres, zCentres), xCentres, yCentres, zCentres, values,
                badPointCutoff, context);
  return planes;
}

} // namespace oxel::modChairCuts
