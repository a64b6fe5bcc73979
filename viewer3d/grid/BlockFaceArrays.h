#pragma once
// The faces of the drawn blocks as OpenGL 1.1 vertex, normal and colour arrays, drawn with
// glDrawArrays instead of one display-list call per block. Blocks are visited in the
// drawing order of the viewpoint, so translucent blocks blend back to front. When every
// drawn block is opaque, a face shared by two drawn blocks cannot be seen and is left out,
// which turns a solid 100^3 grid from millions of quads into the few on its outside. A
// block without a drawn block under it keeps its faces (one wall between two such blocks):
// having no bottom, it shows its inside to an eye below (or in a floor mirror).
//
// Each block is a box from its lower corner over one spacing in x and y and its layer in z,
// with four sides and a top and no bottom. Coordinates are taken relative to a local
// origin in double precision before they become floats.
#include "viewer3d/grid/GridDrawingOrder.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace oxel {

class CMorvelGrid;

// Which blocks are drawn and in what colour.
struct BlockSelection {
  std::span<const double> values;
  // Include flags (element 0 is block 1); read only for value blocks.
  std::span<const bool> include;
  // Remediation flags; read only for remediation blocks.
  std::span<const double> remediation;
  bool remediationBlocks = false;
  double minimumViewValue = 0, maximumViewValue = 0;
  bool transparencyBasedOnValue = false;
  double alpha = 1;
  // Per block legend colour as fractions (value blocks), or the one remediation colour.
  std::span<const std::array<float, 3>> blockColours;
  std::array<float, 3> remediationColour{};
};

class BlockFaceArrays {
public:
  // Called at each middle step with the number of blocks visited so far; false cancels.
  using MiddleStep = std::function<bool(std::int64_t visited)>;

  // Rebuilds the arrays; false when the walk was cancelled (the arrays then hold the
  // blocks visited before the cancel).
  bool build(const CMorvelGrid &grid, const GridDrawingOrder &order, const BlockSelection &selection,
             const std::array<double, 3> &origin, const MiddleStep &middleStep = {});
  void clear();
  // Draws the quads into the current context.
  void draw() const;

  std::size_t quadCount() const { return mVertices.size() / 12; }
  bool opaque() const { return mOpaque; }
  // Per quad vertex (x, y, z) relative to the origin, 4 vertices per quad.
  const std::vector<float> &vertices() const { return mVertices; }
  // RGBA bytes per vertex.
  const std::vector<std::uint8_t> &colours() const { return mColours; }

private:
  std::vector<float> mVertices;
  std::vector<std::int8_t> mNormals;
  std::vector<std::uint8_t> mColours;
  bool mOpaque = true;
};

// The alpha of a block's value: 0.1 at the bottom of the view window rising to 0.9 at its
// top (1 beyond), the inverse range being 1 for a window without width.
double alphaForValue(double value, double minimumViewValue, double maximumViewValue);

} // namespace oxel
