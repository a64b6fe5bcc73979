/*
 * Builds and draws the twelve rectangular faces of a box with a notch in one corner. setup reduces
 * each axis to its notch side, far side, outward sign and inner wall, so one table of faces serves
 * whichever corner is cut. The drawing order is worked out again at each call, since it depends on
 * the eye.
 */
#include "viewer3d/grid/CBoxForChairCut.h"

#include "viewer3d/util/modSort.h"
#include "viewer3d/util/modUtilities.h"

namespace oxel {

namespace {

// How far beyond a side, along its normal, the point lies that marks the outside.
constexpr double kOutside = 1000;

// The working values of one axis: the limit at the notch's side, the other limit, the
// side's sign and where the notch's inner wall stands.
struct Axis {
  double chair, far, sign, step, low, high;
};

// With limits 0 to 10 and a length of 4, a notch at the minimum gives chair 0, far 10, sign -1 and
// step 4; at the maximum it gives chair 10, far 0, sign 1 and step 6.
Axis axisOf(bool atMin, double low, double high, double length) {
  Axis a;
  a.chair = atMin ? low : high;
  a.far = atMin ? high : low;
  a.sign = atMin ? -1 : 1;
  a.step = a.chair - a.sign * length;
  a.low = low;
  a.high = high;
  return a;
}

struct Range {
  double low, high;
};
// Which value is the lower depends on the notch's side, so the pair is put in order here.
Range between(double u, double v) {
  return {modUtilities::Min(u, v), modUtilities::Max(u, v)};
}

modChairCuts::CutFace faceOf(int orientation, double value, Range first, Range second, CutPoint normal,
                             CutPoint outside, int texturePlane) {
  return {orientation, value, first.low, first.high, second.low, second.high, normal, outside, texturePlane};
}

} // namespace

// The planes stay in place but lose their centres, so drawing raises 91 until setup has built new
// ones.
void CBoxForChairCut::tearDown() {
  for (auto &plane : mPlanes)
    if (plane)
      plane->tearDown();
}

void CBoxForChairCut::setup(std::span<const double> dLevels, const BoxCutRecord &settings,
                            std::span<const double> xCentres, std::span<const double> yCentres,
                            std::span<const double> zCentres, std::span<const double> values,
                            double badPointCutoff, const CutSetupContext &context) {
  using namespace modChairCuts;
  mBoxCut = settings;
  const AscendingAxis xs = ascendingAxis(xCentres), ys = ascendingAxis(yCentres);
  AscendingAxis zs = ascendingZAxis(zCentres);
  mZAscending = zs.nodes;
  const CutNodes grid{xs.nodes,         ys.nodes,         mZAscending, xs.wasDescending,
                      ys.wasDescending, zs.wasDescending, values,      badPointCutoff};

  const BoxCutRecord &b = mBoxCut;
  const Axis x = axisOf(b.AtXMin, b.XMin, b.XMax, b.xLength);
  const Axis y = axisOf(b.AtYMin, b.YMin, b.YMax, b.yLength);
  const Axis z = axisOf(b.AtZMin, b.ZMin, b.ZMax, b.zLength);
  const double cx = (b.XMin + b.XMax) / 2, cy = (b.YMin + b.YMax) / 2, cz = (b.ZMin + b.ZMax) / 2;
  // One outside point serves three faces: for a length of 0 or more the notch wall lies no further
  // out than the side, so a point beyond the side is in front of both.
  const CutPoint outZ{cx, cy, z.chair + kOutside * z.sign};
  const CutPoint outY{cx, y.chair + kOutside * y.sign, cz};
  const CutPoint outX{x.chair + kOutside * x.sign, cy, cz};
  // A side with the notch's opening is L-shaped and takes two rectangles. With limits 0 to 10 and
  // lengths of 4 they cover 60 + 24 = 84, which is 100 less the opening's 16.
  const Range allX{b.XMin, b.XMax}, allY{b.YMin, b.YMax}, allZ{b.ZMin, b.ZMax};
  // Constant z faces take x then y; constant y faces x then z; constant x faces z then y.
  const CutFace faces[kFaces] = {
      faceOf(2, z.chair, allX, between(y.far, y.step), {0, 0, z.sign}, outZ, 0),
      faceOf(2, z.chair, between(x.far, x.step), between(y.chair, y.step), {0, 0, z.sign}, outZ, 0),
      faceOf(2, z.step, between(x.chair, x.step), between(y.chair, y.step), {0, 0, z.sign}, outZ, 0),
      faceOf(1, y.chair, between(x.far, x.step), allZ, {0, y.sign, 0}, outY, 1),
      faceOf(1, y.chair, between(x.chair, x.step), between(z.far, z.step), {0, y.sign, 0}, outY, 1),
      faceOf(1, y.step, between(x.chair, x.step), between(z.chair, z.step), {0, y.sign, 0}, outY, 1),
      faceOf(0, x.chair, allZ, between(y.far, y.step), {x.sign, 0, 0}, outX, 2),
      faceOf(0, x.chair, between(z.far, z.step), between(y.chair, y.step), {x.sign, 0, 0}, outX, 2),
      faceOf(0, x.step, between(z.chair, z.step), between(y.chair, y.step), {x.sign, 0, 0}, outX, 2),
      faceOf(0, x.far, allZ, allY, {-x.sign, 0, 0}, {x.far - kOutside * x.sign, cy, cz}, 2),
      faceOf(1, y.far, allX, allZ, {0, -y.sign, 0}, {cx, y.far - kOutside * y.sign, cz}, 1),
      faceOf(2, z.far, allX, allY, {0, 0, -z.sign}, {cx, cy, z.far - kOutside * z.sign}, 0),
  };
  for (int i = 0; i < kFaces; ++i)
    mPlanes[static_cast<std::size_t>(i)] = buildTurnedFace(dLevels, faces[i], grid, context);
}

std::vector<int> CBoxForChairCut::drawingOrder(const CutPoint &eye) const {
  // Slot 0 stays unused so that positions equal face numbers. A face not yet built gets distance 0
  // and stays in the list; spitOutOpenGL skips it.
  vbrt::Array<double> distances(0, kFaces);
  for (int i = 1; i <= kFaces; ++i)
    distances(i) = face(i) ? face(i)->getDistanceToCenterPoint(eye) : 0;
  vbrt::Array<std::int32_t> order;
  modSort::SortArray(distances, order, std::nullopt, true);
  std::vector<int> faces;
  for (int k = 1; k <= kFaces; ++k)
    faces.push_back(order(k));
  return faces;
}

void CBoxForChairCut::spitOutOpenGL(const CutDrawingArguments &arguments) const {
  for (int f : drawingOrder(arguments.clsViewPoint3D))
    if (const CChairCutsForPlane *plane = face(f))
      plane->spitOutChairCuts(arguments);
}

} // namespace oxel
