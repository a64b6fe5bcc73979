#include "viewer3d/grid/BlockFaceArrays.h"

#include "viewer3d/grid/CMorvelGrid.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <thread>

namespace oxel {

namespace {

// The faces of a block: the walls toward the lower and the higher y and x index, the top at
// the block's upper z level (the higher of its two, whichever way the levels run) and the
// bottom at its lower one, which only a translucent block with nothing drawn under it has.
enum Kind : std::uint32_t { kY0 = 0, kX0 = 1, kY1 = 2, kX1 = 3, kTop = 4, kBottom = 5 };
// The side of a face a quad shows: the outside (the face's outward normal) or the inside. A
// face seen from either side (a wall of a block open below) is two quads, one per side, each
// lit for its own side; a picture draws the one that faces its eye.
enum Side : std::uint32_t { kOutside = 0, kInside = 1 };
constexpr std::uint32_t kSideShift = 3, kBlockShift = 5;
// Set on a quad that shows only from inside an open block: an inner side, or the outer side
// of a wall with a drawn block across it.
constexpr std::uint32_t kThroughOpening = 1u << 4;

std::uint32_t faceCode(std::size_t block, Kind kind, Side side, bool throughOpening) {
  return static_cast<std::uint32_t>(block) << kBlockShift | (throughOpening ? kThroughOpening : 0u) |
         side << kSideShift | kind;
}

std::uint8_t toByte(double fraction) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255.0));
}

// Where the blocks lie, relative to the local origin.
struct Geometry {
  const CMorvelGrid &grid;
  std::array<double, 3> origin;
  std::int32_t bx, by, bz; // blocks per axis
  // The step of the layer index toward the layer above: levels given as depths run down.
  std::int32_t up;

  struct Box {
    double x0, x1, y0, y1, z0, z1;
  };
  Geometry(const CMorvelGrid &g, const std::array<double, 3> &o)
      : grid(g), origin(o), bx(g.numberXValues() - 1), by(g.numberYValues() - 1), bz(g.numberZValues() - 1),
        up(levelsRunDown(g) ? -1 : 1) {}
  static bool levelsRunDown(const CMorvelGrid &g) {
    const auto &z = g.getZValues();
    return z.size() >= 2 && z.back() < z.front();
  }
  // Of a layer's two levels (index k - 1 and k, from 0), the one its top lies on.
  std::size_t topLevel(std::int32_t k) const { return static_cast<std::size_t>(up > 0 ? k : k - 1); }
  std::size_t bottomLevel(std::int32_t k) const { return static_cast<std::size_t>(2 * k - 1) - topLevel(k); }
  std::int64_t index(std::int32_t i, std::int32_t j, std::int32_t k) const {
    return (i - 1) + std::int64_t{bx} * (j - 1) + std::int64_t{bx} * by * (k - 1);
  }
  Box box(std::int32_t i, std::int32_t j, std::int32_t k) const {
    const auto &z = grid.getZValues();
    const double x0 = grid.xBegin() + (i - 1) * grid.xDelta(), y0 = grid.yBegin() + (j - 1) * grid.yDelta();
    return {x0, x0 + grid.xDelta(), y0, y0 + grid.yDelta(), z[bottomLevel(k)], z[topLevel(k)]};
  }
  Box box(std::size_t block) const {
    const std::size_t perLayer = static_cast<std::size_t>(bx) * static_cast<std::size_t>(by);
    const auto i = static_cast<std::int32_t>(block % static_cast<std::size_t>(bx)) + 1;
    const auto j =
        static_cast<std::int32_t>((block / static_cast<std::size_t>(bx)) % static_cast<std::size_t>(by)) + 1;
    const auto k = static_cast<std::int32_t>(block / perLayer) + 1;
    return box(i, j, k);
  }
  // The outward normal of a face and the face's centre, less the origin.
  std::array<double, 3> normal(const Box &b, Kind kind) const {
    const double sx = b.x1 < b.x0 ? -1 : 1, sy = b.y1 < b.y0 ? -1 : 1, sz = b.z1 < b.z0 ? -1 : 1;
    switch (kind) {
    case kY0:
      return {0, -sy, 0};
    case kX0:
      return {-sx, 0, 0};
    case kY1:
      return {0, sy, 0};
    case kX1:
      return {sx, 0, 0};
    case kTop:
      return {0, 0, sz};
    default:
      return {0, 0, -sz};
    }
  }
  std::array<double, 3> centre(const Box &b, Kind kind) const {
    double x = (b.x0 + b.x1) / 2, y = (b.y0 + b.y1) / 2, z = (b.z0 + b.z1) / 2;
    if (kind == kY0 || kind == kY1)
      y = kind == kY0 ? b.y0 : b.y1;
    else if (kind == kX0 || kind == kX1)
      x = kind == kX0 ? b.x0 : b.x1;
    else
      z = kind == kTop ? b.z1 : b.z0;
    return {x - origin[0], y - origin[1], z - origin[2]};
  }
};

// The colour of a face: its block's colour and alpha, lit for the side shown.
struct Colouring {
  const Geometry &geometry;
  const BlockSelection &sel;
  const BlockShading &shading;

  std::array<std::uint8_t, 4> rgba(std::uint32_t code, const Geometry::Box &b) const {
    const std::size_t block = code >> kBlockShift;
    const auto kind = static_cast<Kind>(code & 7u);
    const auto side = static_cast<Side>((code >> kSideShift) & 1u);
    const std::array<float, 3> rgb = sel.remediationBlocks ? sel.remediationColour : sel.blockColours[block];
    double alpha = sel.alpha;
    if (!sel.remediationBlocks && sel.transparencyBasedOnValue)
      alpha = alphaForValue(sel.values[block], sel.minimumViewValue, sel.maximumViewValue);
    if (!shading.lit())
      return {toByte(rgb[0]), toByte(rgb[1]), toByte(rgb[2]), toByte(alpha)};
    const std::array<double, 3> centre = geometry.centre(b, kind);
    std::array<double, 3> normal = geometry.normal(b, kind);
    if (side == kInside)
      for (double &c : normal)
        c = -c;
    const std::array<unsigned char, 3> lit = BlockShading::apply(shading.at(centre, normal), rgb);
    return {lit[0], lit[1], lit[2], toByte(alpha)};
  }
};

// Which blocks are drawn, in an array with a border of undrawn blocks around the grid, so
// that a block's neighbours are read without range checks.
struct Walk {
  const Geometry &geometry;
  const BlockSelection &sel;
  std::size_t px = 0, pxy = 0; // strides of the padded array in y and z
  std::vector<std::uint8_t> drawn;

  Walk(const Geometry &g, const BlockSelection &s)
      : geometry(g), sel(s), px(static_cast<std::size_t>(g.bx) + 2),
        pxy(px * (static_cast<std::size_t>(g.by) + 2)) {}
  // Block (i, j, k) with 0 <= i <= bx + 1 (and so on), 1 to bx being the grid's.
  std::size_t at(std::int32_t i, std::int32_t j, std::int32_t k) const {
    return static_cast<std::size_t>(i) + px * static_cast<std::size_t>(j) + pxy * static_cast<std::size_t>(k);
  }
  bool isDrawn(std::int32_t i, std::int32_t j, std::int32_t k) const { return drawn[at(i, j, k)] != 0; }
  // A block has no bottom face: without a drawn block under it, the block is open to an eye
  // below and all its faces show from inside.
  bool isOpen(std::int32_t i, std::int32_t j, std::int32_t k) const {
    return !isDrawn(i, j, k - geometry.up);
  }
  void markDrawn() {
    drawn.assign(pxy * (static_cast<std::size_t>(geometry.bz) + 2), 0);
    std::size_t b = 0;
    for (std::int32_t k = 1; k <= geometry.bz; ++k)
      for (std::int32_t j = 1; j <= geometry.by; ++j) {
        std::uint8_t *row = drawn.data() + at(1, j, k);
        for (std::int32_t i = 0; i < geometry.bx; ++i, ++b) {
          if (sel.remediationBlocks) {
            row[i] = sel.remediation[b] != 0;
          } else {
            const double v = sel.values[b];
            row[i] = sel.include[b] && v >= sel.minimumViewValue && v <= sel.maximumViewValue;
          }
        }
      }
  }
  void leaveOutHiddenBlocks(int layers);
};

// How many translucent faces of the selection's constant alpha hide what lies behind them:
// behind that many, a face changes no pixel by half a colour step. None (0) where every
// face may show.
int hidingLayers(const BlockSelection &sel) {
  if (sel.opaque() || sel.transparencyBasedOnValue || sel.alpha <= 0)
    return 0;
  const int layers = static_cast<int>(std::ceil(std::log(0.5 / 255.0) / std::log(1.0 - sel.alpha)));
  return layers <= 16 ? std::max(layers, 1) : 0;
}

// A ray from the eye reaching a block crosses at least one face for every block it passes
// from the outside of the drawn blocks (each plane between two drawn blocks holds one face);
// it comes in from the eye's side on every axis on which the eye lies outside the grid. A
// block at least `layers` such steps from every way in is behind that many faces.
void Walk::leaveOutHiddenBlocks(int layers) {
  constexpr std::uint8_t kFar = 255;
  std::vector<std::uint8_t> depth(drawn.size(), kFar);
  // The neighbours through which a ray can come in: on the eye's side of each axis, or on
  // both sides where the eye lies within the grid's range.
  const std::ptrdiff_t strides[3] = {1, static_cast<std::ptrdiff_t>(px), static_cast<std::ptrdiff_t>(pxy)};
  std::vector<std::ptrdiff_t> waysIn;
  for (std::size_t axis = 0; axis < 3; ++axis)
    for (const int step : {1, -1})
      if (sel.eyeSides[axis] == 0 || sel.eyeSides[axis] == step)
        waysIn.push_back(step * strides[axis]);
  for (int pass = 0; pass < layers; ++pass)
    for (std::int32_t k = 1; k <= geometry.bz; ++k)
      for (std::int32_t j = 1; j <= geometry.by; ++j)
        for (std::size_t b = at(1, j, k), last = b + static_cast<std::size_t>(geometry.bx); b < last; ++b) {
          if (!drawn[b] || depth[b] != kFar)
            continue;
          for (const std::ptrdiff_t way : waysIn) {
            const std::size_t n = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(b) + way);
            if (pass == 0 ? !drawn[n] : depth[n] == pass - 1) {
              depth[b] = static_cast<std::uint8_t>(pass);
              break;
            }
          }
        }
  for (std::size_t b = 0; b < drawn.size(); ++b)
    if (depth[b] == kFar)
      drawn[b] = 0;
}

struct FaceChoice {
  Kind kind;
  Side side;
  bool throughOpening = false;
};

// The quads an opaque block keeps. A face against a drawn neighbour shows only from inside
// an open block. Between two open blocks one wall is enough, the lower block's: two faces
// in one plane would fight over its pixels.
int opaqueFaces(const Walk &w, std::int32_t i, std::int32_t j, std::int32_t k, FaceChoice (&faces)[10]) {
  const bool open = w.isOpen(i, j, k);
  auto hidden = [&](std::int32_t ni, std::int32_t nj, std::int32_t nk, bool neighbourKeepsWall = false) {
    return w.isDrawn(ni, nj, nk) && (!open || neighbourKeepsWall);
  };
  int count = 0;
  // The walls of an open block show their inside through the open side as well; against a
  // drawn block, the outside too shows only through an opening.
  const auto wall = [&](Kind kind, bool neighbourDrawn) {
    faces[count++] = {kind, kOutside, neighbourDrawn};
    if (open)
      faces[count++] = {kind, kInside, true};
  };
  if (!hidden(i, j - 1, k, w.isOpen(i, j - 1, k)))
    wall(kY0, w.isDrawn(i, j - 1, k));
  if (!hidden(i - 1, j, k, w.isOpen(i - 1, j, k)))
    wall(kX0, w.isDrawn(i - 1, j, k));
  if (!hidden(i, j + 1, k))
    wall(kY1, w.isDrawn(i, j + 1, k));
  if (!hidden(i + 1, j, k))
    wall(kX1, w.isDrawn(i + 1, j, k));
  // The top of an open block shows its inside through the open side, and its outside
  // only when nothing is drawn on it.
  const std::int32_t above = k + w.geometry.up;
  if (!hidden(i, j, above)) {
    if (!open || !w.isDrawn(i, j, above))
      faces[count++] = {kTop, kOutside};
    if (open)
      faces[count++] = {kTop, kInside, true};
  }
  return count;
}

// The faces a translucent block keeps, each lit for the side toward the eye: the eye looks
// from the end of each loop, that is from higher indexes on an axis walked upwards.
int translucentFaces(const Walk &w, const std::array<std::int32_t, 3> &step, std::int32_t i, std::int32_t j,
                     std::int32_t k, FaceChoice (&faces)[10]) {
  auto side = [](bool towardsEye) { return towardsEye ? kOutside : kInside; };
  int count = 0;
  // A wall on the side of an earlier block that is drawn lies under that block's face.
  if (!(step[1] > 0 && w.isDrawn(i, j - 1, k)))
    faces[count++] = {kY0, side(step[1] < 0)};
  if (!(step[0] > 0 && w.isDrawn(i - 1, j, k)))
    faces[count++] = {kX0, side(step[0] < 0)};
  if (!(step[1] < 0 && w.isDrawn(i, j + 1, k)))
    faces[count++] = {kY1, side(step[1] > 0)};
  if (!(step[0] < 0 && w.isDrawn(i + 1, j, k)))
    faces[count++] = {kX1, side(step[0] > 0)};
  // Open below, a translucent block would show the walls inside it, some of them its
  // neighbours', to an eye under it; its bottom closes it. An eye above the grid sees no
  // bottom but through its own block.
  if (w.sel.eyeSides[2] != w.geometry.up && !w.isDrawn(i, j, k - w.geometry.up))
    faces[count++] = {kBottom, side(step[2] * w.geometry.up < 0)};
  faces[count++] = {kTop, side(step[2] * w.geometry.up > 0)};
  return count;
}

void corners(const Geometry::Box &b, Kind kind, double (&c)[4][3]) {
  const double x0 = b.x0, x1 = b.x1, y0 = b.y0, y1 = b.y1, z0 = b.z0, z1 = b.z1;
  const double quads[6][4][3] = {
      {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}},
      {{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}},
      {{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}},
      {{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}},
      {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}},
      {{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}},
  };
  std::copy(&quads[kind][0][0], &quads[kind][0][0] + 12, &c[0][0]);
}

bool selectionFits(const Geometry &g, const BlockSelection &selection) {
  const std::size_t blocks = static_cast<std::size_t>(std::int64_t{g.bx} * g.by * g.bz);
  if (selection.values.size() < blocks)
    return false;
  if (selection.remediationBlocks)
    return selection.remediation.size() >= blocks;
  return selection.include.size() >= blocks && selection.blockColours.size() >= blocks;
}

// The vertices and colours of a run of faces.
void fillRange(const Geometry &geometry, const Colouring &colouring, std::span<const std::uint32_t> faces,
               float *vertices, std::uint8_t *rgba) {
  for (const std::uint32_t code : faces) {
    const Geometry::Box box = geometry.box(code >> kBlockShift);
    const std::array<std::uint8_t, 4> colour = colouring.rgba(code, box);
    for (int v = 0; v < 4; ++v, rgba += 4)
      std::copy(colour.begin(), colour.end(), rgba);
    if (!vertices)
      continue;
    double c[4][3];
    corners(box, static_cast<Kind>(code & 7u), c);
    for (const auto &corner : c)
      for (std::size_t a = 0; a < 3; ++a)
        *vertices++ = static_cast<float>(corner[a] - geometry.origin[a]);
  }
}

// Parts of a long run are filled side by side; each part writes its own slice.
constexpr std::size_t kFacesPerThread = 1 << 14;
constexpr unsigned kMostThreads = 8;

} // namespace

double alphaForValue(double value, double minimumViewValue, double maximumViewValue) {
  const double inverse =
      maximumViewValue == minimumViewValue ? 1.0 : 1.0 / (maximumViewValue - minimumViewValue);
  return std::min(1.0, (value - minimumViewValue) * 0.8 * inverse + 0.1);
}

bool BlockFaceArrays::selectFaces(const CMorvelGrid &grid, const GridDrawingOrder &order,
                                  const BlockSelection &selection, std::vector<std::uint32_t> &faces,
                                  const MiddleStep &middleStep) {
  faces.clear();
  const Geometry geometry(grid, {});
  if (geometry.bx < 1 || geometry.by < 1 || geometry.bz < 1 || !selectionFits(geometry, selection))
    return true;
  Walk w(geometry, selection);
  w.markDrawn();
  const bool opaque = selection.opaque();
  if (const int layers = hidingLayers(selection); layers > 0)
    w.leaveOutHiddenBlocks(layers);
  const std::array<int, 3> sides = {order.iMaxSide, order.iMaxSideSecond, order.iMaxSideThird};
  std::array<std::int32_t, 3> stepOfAxis{1, 1, 1};
  for (int s : sides)
    stepOfAxis[static_cast<std::size_t>(order.RelevantLoopVariable[static_cast<std::size_t>(s)])] =
        order.LoopStepFactorforSide[static_cast<std::size_t>(s)];
  auto loop = [&](int position) {
    const std::size_t s = static_cast<std::size_t>(sides[static_cast<std::size_t>(position)]);
    return std::array<std::int32_t, 3>{order.LoopStart[s], order.LoopStop[s], order.LoopStepFactorforSide[s]};
  };
  const auto axes = order.loopAxes();
  const auto outer = loop(0), middle = loop(1), inner = loop(2);
  std::int64_t visited = 0;
  std::int32_t ijk[3];
  FaceChoice chosen[10];
  faces.reserve(std::size_t(std::count(w.drawn.begin(), w.drawn.end(), 1)) * (opaque ? 1 : 3));
  for (std::int32_t u = outer[0]; outer[2] > 0 ? u <= outer[1] : u >= outer[1]; u += outer[2]) {
    ijk[axes[0]] = u;
    for (std::int32_t m = middle[0]; middle[2] > 0 ? m <= middle[1] : m >= middle[1]; m += middle[2]) {
      ijk[axes[1]] = m;
      if (middleStep && !middleStep(visited))
        return false;
      for (std::int32_t n = inner[0]; inner[2] > 0 ? n <= inner[1] : n >= inner[1]; n += inner[2]) {
        ijk[axes[2]] = n;
        ++visited;
        if (!w.isDrawn(ijk[0], ijk[1], ijk[2]))
          continue;
        const int count = opaque ? opaqueFaces(w, ijk[0], ijk[1], ijk[2], chosen)
                                 : translucentFaces(w, stepOfAxis, ijk[0], ijk[1], ijk[2], chosen);
        const std::size_t block = static_cast<std::size_t>(geometry.index(ijk[0], ijk[1], ijk[2]));
        for (int f = 0; f < count; ++f)
          faces.push_back(faceCode(block, chosen[f].kind, chosen[f].side, chosen[f].throughOpening));
      }
    }
  }
  return true;
}

bool FaceRun::seenBy(const ViewingEye *eye) const {
  if (sign == 0 || !eye)
    return true;
  // The inside of a block shows only through its open bottom.
  return eye->sees(axis, coordinate, sign) && (openingSign == 0 || eye->sees(2, opening, openingSign));
}

std::vector<FaceRun> BlockFaceArrays::orderByVisibility(const CMorvelGrid &grid,
                                                        const std::array<double, 3> &origin, bool opaque,
                                                        std::vector<std::uint32_t> &faces) {
  const std::size_t quads = faces.size();
  if (!opaque || quads == 0)
    return {FaceRun{0, 0, 0, 0, quads}};
  const Geometry geometry(grid, origin);
  // Group 1 + 2 * axis + (sign > 0) holds the quads that show the side of their plane that
  // the sign points to, by the level of the plane (group 0 stays empty); from key `inner`
  // on, the inner sides of open blocks likewise, each level split by the blocks' layer.
  const std::size_t levels = static_cast<std::size_t>(std::max({geometry.bx, geometry.by, geometry.bz})) + 2;
  const std::size_t bx = static_cast<std::size_t>(geometry.bx), by = static_cast<std::size_t>(geometry.by),
                    bz = static_cast<std::size_t>(geometry.bz), inner = 7 * levels;
  const auto keyOf = [&](std::uint32_t code) -> std::size_t {
    const auto kind = static_cast<Kind>(code & 7u);
    const auto side = static_cast<Side>((code >> kSideShift) & 1u);
    const std::size_t block = code >> kBlockShift;
    const std::array<double, 3> normal = geometry.normal(geometry.box(block), kind);
    const std::size_t axis = kind == kTop || kind == kBottom ? 2 : kind == kX0 || kind == kX1 ? 0 : 1;
    const bool positive = (normal[axis] > 0) != (side == kInside);
    const std::size_t layer = block / (bx * by);
    const std::size_t level = axis == 0      ? block % bx + (kind == kX1)
                              : axis == 1    ? (block / bx) % by + (kind == kY1)
                              : kind == kTop ? geometry.topLevel(static_cast<std::int32_t>(layer) + 1)
                                             : geometry.bottomLevel(static_cast<std::int32_t>(layer) + 1);
    if (code & kThroughOpening)
      return inner + ((2 * axis + positive) * levels + level) * bz + layer;
    return (1 + 2 * axis + positive) * levels + level;
  };
  std::vector<std::size_t> start(inner + 6 * levels * bz + 1, 0);
  std::vector<std::uint32_t> keys(quads);
  for (std::size_t q = 0; q < quads; ++q) {
    keys[q] = static_cast<std::uint32_t>(keyOf(faces[q]));
    ++start[keys[q] + 1];
  }
  for (std::size_t k = 1; k < start.size(); ++k)
    start[k] += start[k - 1];
  std::vector<FaceRun> runs;
  const auto &z = grid.getZValues();
  for (std::size_t key = 0; key + 1 < start.size(); ++key) {
    const std::size_t count = start[key + 1] - start[key];
    if (count == 0)
      continue;
    FaceRun run{0, 0, 0, start[key], count};
    if (key >= levels) {
      const bool inside = key >= inner;
      const std::size_t planeKey = inside ? (key - inner) / bz + levels : key;
      const std::size_t group = planeKey / levels - 1, level = planeKey % levels;
      run.axis = static_cast<int>(group / 2);
      run.sign = group % 2 ? 1 : -1;
      run.coordinate = run.axis == 0 ? grid.xBegin() + static_cast<double>(level) * grid.xDelta() - origin[0]
                       : run.axis == 1
                           ? grid.yBegin() + static_cast<double>(level) * grid.yDelta() - origin[1]
                           : z[level] - origin[2];
      if (inside) {
        // The open bottom of the layer's blocks faces down.
        const std::size_t layer = (key - inner) % bz;
        run.opening = z[geometry.bottomLevel(static_cast<std::int32_t>(layer) + 1)] - origin[2];
        run.openingSign = -1;
      }
    }
    runs.push_back(run);
  }
  std::vector<std::uint32_t> ordered(quads);
  for (std::size_t q = 0; q < quads; ++q)
    ordered[start[keys[q]]++] = faces[q];
  faces.swap(ordered);
  return runs;
}

void BlockFaceArrays::fillQuads(const CMorvelGrid &grid, const BlockSelection &selection,
                                const std::array<double, 3> &origin, const BlockShading &shading,
                                std::span<const std::uint32_t> faces, float *vertices, std::uint8_t *rgba) {
  const Geometry geometry(grid, origin);
  const Colouring colouring{geometry, selection, shading};
  const unsigned cores = std::max(1u, std::min(std::thread::hardware_concurrency(), kMostThreads));
  const std::size_t parts =
      std::min<std::size_t>(cores, (faces.size() + kFacesPerThread - 1) / kFacesPerThread);
  if (parts <= 1) {
    fillRange(geometry, colouring, faces, vertices, rgba);
    return;
  }
  const std::size_t each = (faces.size() + parts - 1) / parts;
  std::vector<std::thread> workers;
  for (std::size_t p = 1; p < parts; ++p) {
    const std::size_t first = p * each, count = std::min(each, faces.size() - first);
    workers.emplace_back(fillRange, std::cref(geometry), std::cref(colouring), faces.subspan(first, count),
                         vertices ? vertices + 12 * first : nullptr, rgba + 16 * first);
  }
  fillRange(geometry, colouring, faces.subspan(0, each), vertices, rgba);
  for (std::thread &worker : workers)
    worker.join();
}

void BlockFaceArrays::clear() {
  mVertices.clear();
  mColours.clear();
  mFaces.clear();
}

bool BlockFaceArrays::build(const CMorvelGrid &grid, const GridDrawingOrder &order,
                            const BlockSelection &selection, const std::array<double, 3> &origin,
                            const MiddleStep &middleStep, const BlockShading &shading) {
  clear();
  mOpaque = selection.opaque();
  const bool finished = selectFaces(grid, order, selection, mFaces, middleStep);
  mVertices.resize(mFaces.size() * 12);
  mColours.resize(mFaces.size() * 16);
  fillQuads(grid, selection, origin, shading, mFaces, mVertices.data(), mColours.data());
  return finished;
}

void BlockFaceArrays::draw() const {
  if (mVertices.empty())
    return;
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, mVertices.data());
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, mColours.data());
  glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(mVertices.size() / 3));
  glPopClientAttrib();
}

} // namespace oxel
