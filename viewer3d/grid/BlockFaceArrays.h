#pragma once
// The faces of the drawn blocks as vertex and colour arrays, drawn with glDrawArrays
// instead of one display-list call per block. Blocks are visited in the drawing order of
// the viewpoint, so translucent blocks blend back to front.
//
// When every drawn block is opaque, a face shared by two drawn blocks cannot be seen and
// is left out, which turns a solid 100^3 grid from millions of quads into the few on its
// outside. A block without a drawn block under it keeps its faces (one wall between two
// such blocks): having no bottom, it shows its inside to an eye on that side.
//
// Translucent blocks keep their faces, but of two faces in one plane only the one drawn
// first can show (the depth test refuses the second at the same depth), so a wall whose
// block across it comes earlier in the drawing order is left out; and a block behind so
// many translucent faces, on every way from the eye, that it cannot change a pixel by half a
// colour step is left out.
//
// Each quad carries its lit colour (BlockShading), worked out once for the side of the
// face the picture shows; the arrays are drawn unlit.
//
// Each block is a box from its lower corner over one spacing in x and y and its layer in z,
// with four sides and a top (at the layer's upper level, also where the levels are depths
// and run down) and no bottom, but for a translucent block with nothing drawn under it and
// an eye not above the grid: its bottom keeps an eye below from seeing the walls inside it. Coordinates are
// taken relative to a local origin in double precision before they become floats.
#include "viewer3d/grid/BlockShading.h"
#include "viewer3d/grid/GridDrawingOrder.h"
#include "viewer3d/grid/ViewingEye.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace oxel {

class CMorvelGrid;

// Quads first .. first + count - 1 of the arrays, which all show the side their normal
// `sign` (+1 or -1 along `axis`) points to and lie in one plane at `coordinate` across
// the axis (grid coordinates less the local origin); sign 0: seen from either side.
// Quads seen only from inside blocks open below (their inner sides, and the outer sides of
// walls with a drawn block across) also need the eye
// beyond the plane of those blocks' openings: `opening` across z, on the side
// `openingSign` points to (0: quads seen from outside).
struct FaceRun {
  int axis = 0, sign = 0;
  double coordinate = 0;
  std::size_t first = 0, count = 0;
  int openingSign = 0;
  double opening = 0;
  // Whether the eye can see quads of the run (no eye known: all of them).
  bool seenBy(const ViewingEye *eye) const;
};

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
  // Translucent blocks: per axis the side of the grid the eye looks from (+1 beyond the
  // maximum, -1 beyond the minimum, 0 within the grid's range or unknown). A face behind so
  // many translucent faces that it cannot change the picture by half a colour step is
  // left out; the eye's sides tell which faces lie in front of which.
  std::array<int, 3> eyeSides{};
  // Every drawn block is opaque: a constant alpha of 1 (remediation blocks know no
  // transparency by value).
  bool opaque() const { return alpha >= 1 && (remediationBlocks || !transparencyBasedOnValue); }
};

class BlockFaceArrays {
public:
  // Called at each middle step with the number of blocks visited so far; false cancels.
  using MiddleStep = std::function<bool(std::int64_t visited)>;

  // Which block faces are drawn, in drawing order, each as a face code (its block and
  // which of its faces); false when the walk was cancelled (`faces` then holds the blocks
  // visited before the cancel).
  static bool selectFaces(const CMorvelGrid &grid, const GridDrawingOrder &order,
                          const BlockSelection &selection, std::vector<std::uint32_t> &faces,
                          const MiddleStep &middleStep = {});
  // Puts the faces of opaque blocks in order of the side they show and their plane (the
  // quads seen only from inside open blocks apart, by their blocks' layer), so that a picture draws only
  // the planes that face its eye; gives the runs of that order.
  // Translucent faces keep their drawing order in one run.
  static std::vector<FaceRun> orderByVisibility(const CMorvelGrid &grid, const std::array<double, 3> &origin,
                                                bool opaque, std::vector<std::uint32_t> &faces);
  // The quads of faces: 4 vertices (x, y, z less the origin) and their RGBA bytes each;
  // no vertices when `vertices` is null. Large counts are shared among the processor's
  // cores.
  static void fillQuads(const CMorvelGrid &grid, const BlockSelection &selection,
                        const std::array<double, 3> &origin, const BlockShading &shading,
                        std::span<const std::uint32_t> faces, float *vertices, std::uint8_t *rgba);

  // All three steps into arrays of its own; false when the walk was cancelled.
  bool build(const CMorvelGrid &grid, const GridDrawingOrder &order, const BlockSelection &selection,
             const std::array<double, 3> &origin, const MiddleStep &middleStep = {},
             const BlockShading &shading = {});
  void clear();
  // Draws the quads into the current context.
  void draw() const;

  std::size_t quadCount() const { return mFaces.size(); }
  bool opaque() const { return mOpaque; }
  // Per quad vertex (x, y, z) relative to the origin, 4 vertices per quad.
  const std::vector<float> &vertices() const { return mVertices; }
  // RGBA bytes per vertex.
  const std::vector<std::uint8_t> &colours() const { return mColours; }
  // Per quad its face code.
  const std::vector<std::uint32_t> &faces() const { return mFaces; }

private:
  std::vector<float> mVertices;
  std::vector<std::uint8_t> mColours;
  std::vector<std::uint32_t> mFaces;
  bool mOpaque = true;
};

// The alpha of a block's value: 0.1 at the bottom of the view window rising to 0.9 at its
// top (1 beyond), the inverse range being 1 for a window without width.
double alphaForValue(double value, double minimumViewValue, double maximumViewValue);

} // namespace oxel
