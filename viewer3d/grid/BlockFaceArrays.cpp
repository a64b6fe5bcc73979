#include "viewer3d/grid/BlockFaceArrays.h"

#include "viewer3d/grid/CMorvelGrid.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace oxel {

namespace {

struct Walk {
  const CMorvelGrid &grid;
  const BlockSelection &sel;
  const std::array<double, 3> &origin;
  std::int32_t bx, by, bz; // blocks per axis
  std::vector<std::uint8_t> drawn;

  std::int64_t index(std::int32_t i, std::int32_t j, std::int32_t k) const {
    return (i - 1) + std::int64_t{bx} * (j - 1) + std::int64_t{bx} * by * (k - 1);
  }
  bool isDrawn(std::int32_t i, std::int32_t j, std::int32_t k) const {
    if (i < 1 || j < 1 || k < 1 || i > bx || j > by || k > bz)
      return false;
    return drawn[static_cast<std::size_t>(index(i, j, k))] != 0;
  }
  // A block has no bottom face (the one at its first z level): without a drawn block
  // across it, the block is open to an eye on that side and all its faces show from inside.
  bool isOpen(std::int32_t i, std::int32_t j, std::int32_t k) const { return !isDrawn(i, j, k - 1); }
};

std::uint8_t toByte(double fraction) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255.0));
}

void markDrawn(Walk &w) {
  const std::size_t n = static_cast<std::size_t>(std::int64_t{w.bx} * w.by * w.bz);
  w.drawn.assign(n, 0);
  for (std::size_t b = 0; b < n; ++b) {
    if (w.sel.remediationBlocks) {
      w.drawn[b] = w.sel.remediation[b] != 0;
    } else {
      const double v = w.sel.values[b];
      w.drawn[b] = w.sel.include[b] && v >= w.sel.minimumViewValue && v <= w.sel.maximumViewValue;
    }
  }
}

} // namespace

double alphaForValue(double value, double minimumViewValue, double maximumViewValue) {
  const double inverse =
      maximumViewValue == minimumViewValue ? 1.0 : 1.0 / (maximumViewValue - minimumViewValue);
  return std::min(1.0, (value - minimumViewValue) * 0.8 * inverse + 0.1);
}

void BlockFaceArrays::clear() {
  mVertices.clear();
  mNormals.clear();
  mColours.clear();
}

bool BlockFaceArrays::build(const CMorvelGrid &grid, const GridDrawingOrder &order,
                            const BlockSelection &selection, const std::array<double, 3> &origin,
                            const MiddleStep &middleStep) {
  clear();
  Walk w{
      grid, selection, origin, grid.numberXValues() - 1, grid.numberYValues() - 1, grid.numberZValues() - 1,
      {}};
  if (w.bx < 1 || w.by < 1 || w.bz < 1)
    return true;
  const std::size_t blocks = static_cast<std::size_t>(std::int64_t{w.bx} * w.by * w.bz);
  if (selection.values.size() < blocks ||
      (selection.remediationBlocks && selection.remediation.size() < blocks) ||
      (!selection.remediationBlocks &&
       (selection.include.size() < blocks || selection.blockColours.size() < blocks)))
    return true;
  markDrawn(w);
  mOpaque = selection.alpha >= 1 && (selection.remediationBlocks || !selection.transparencyBasedOnValue);
  if (!mOpaque) {
    // Every face of every drawn block: reserve once instead of growing through copies.
    const std::size_t vertices = static_cast<std::size_t>(std::count(w.drawn.begin(), w.drawn.end(), 1)) * 20;
    mVertices.reserve(vertices * 3);
    mNormals.reserve(vertices * 3);
    mColours.reserve(vertices * 4);
  }

  const auto &z = grid.getZValues();
  const double dx = grid.xDelta(), dy = grid.yDelta();
  const std::int8_t sx = dx < 0 ? -127 : 127, sy = dy < 0 ? -127 : 127;
  auto addQuad = [&](const double(&corner)[4][3], std::int8_t nx, std::int8_t ny, std::int8_t nz,
                     const std::array<std::uint8_t, 4> &rgba) {
    for (const auto &c : corner) {
      for (int a = 0; a < 3; ++a)
        mVertices.push_back(static_cast<float>(c[a] - origin[static_cast<std::size_t>(a)]));
      mNormals.insert(mNormals.end(), {nx, ny, nz});
      mColours.insert(mColours.end(), rgba.begin(), rgba.end());
    }
  };
  auto drawBlock = [&](std::int32_t i, std::int32_t j, std::int32_t k) {
    const std::size_t b = static_cast<std::size_t>(w.index(i, j, k));
    std::array<float, 3> rgb =
        selection.remediationBlocks ? selection.remediationColour : selection.blockColours[b];
    double alpha = selection.alpha;
    if (!selection.remediationBlocks && selection.transparencyBasedOnValue)
      alpha = alphaForValue(selection.values[b], selection.minimumViewValue, selection.maximumViewValue);
    const std::array<std::uint8_t, 4> rgba = {toByte(rgb[0]), toByte(rgb[1]), toByte(rgb[2]), toByte(alpha)};
    const double x0 = grid.xBegin() + (i - 1) * dx, x1 = x0 + dx;
    const double y0 = grid.yBegin() + (j - 1) * dy, y1 = y0 + dy;
    const double z0 = z[static_cast<std::size_t>(k - 1)], z1 = z[static_cast<std::size_t>(k)];
    const std::int8_t sz = z1 < z0 ? -127 : 127;
    // A face against a drawn neighbour shows only from inside an open block. Between two
    // open blocks one wall is enough, the lower block's: two faces in one plane would
    // fight over its pixels.
    const bool open = w.isOpen(i, j, k);
    auto hidden = [&](std::int32_t ni, std::int32_t nj, std::int32_t nk, bool neighbourKeepsWall = false) {
      return mOpaque && w.isDrawn(ni, nj, nk) && (!open || neighbourKeepsWall);
    };
    if (!hidden(i, j - 1, k, w.isOpen(i, j - 1, k)))
      addQuad({{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}, 0, static_cast<std::int8_t>(-sy), 0,
              rgba);
    if (!hidden(i - 1, j, k, w.isOpen(i - 1, j, k)))
      addQuad({{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}}, static_cast<std::int8_t>(-sx), 0, 0,
              rgba);
    if (!hidden(i, j + 1, k))
      addQuad({{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}}, 0, sy, 0, rgba);
    if (!hidden(i + 1, j, k))
      addQuad({{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}, sx, 0, 0, rgba);
    if (!hidden(i, j, k + 1))
      addQuad({{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}, 0, 0, sz, rgba);
  };

  const std::array<int, 3> sides = {order.iMaxSide, order.iMaxSideSecond, order.iMaxSideThird};
  auto loop = [&](int position) {
    const std::size_t s = static_cast<std::size_t>(sides[static_cast<std::size_t>(position)]);
    return std::array<std::int32_t, 3>{order.LoopStart[s], order.LoopStop[s], order.LoopStepFactorforSide[s]};
  };
  const auto axes = order.loopAxes();
  const auto outer = loop(0), middle = loop(1), inner = loop(2);
  std::int64_t visited = 0;
  std::int32_t ijk[3];
  for (std::int32_t u = outer[0]; outer[2] > 0 ? u <= outer[1] : u >= outer[1]; u += outer[2]) {
    ijk[axes[0]] = u;
    for (std::int32_t m = middle[0]; middle[2] > 0 ? m <= middle[1] : m >= middle[1]; m += middle[2]) {
      ijk[axes[1]] = m;
      if (middleStep && !middleStep(visited))
        return false;
      for (std::int32_t n = inner[0]; inner[2] > 0 ? n <= inner[1] : n >= inner[1]; n += inner[2]) {
        ijk[axes[2]] = n;
        ++visited;
        if (w.isDrawn(ijk[0], ijk[1], ijk[2]))
          drawBlock(ijk[0], ijk[1], ijk[2]);
      }
    }
  }
  return true;
}

void BlockFaceArrays::draw() const {
  if (mVertices.empty())
    return;
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, mVertices.data());
  glNormalPointer(GL_BYTE, 0, mNormals.data());
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, mColours.data());
  glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(mVertices.size() / 3));
  glPopClientAttrib();
}

} // namespace oxel
