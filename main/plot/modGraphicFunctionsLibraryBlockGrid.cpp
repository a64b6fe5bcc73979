/*
 * Describes one layer of a block grid on a map: the grid's shape, a caption and, block by block,
 * an inclusion flag, a value or both. The public functions set the caption and then hand
 * FillBlocks a callback that writes the block's content. FillBlocks walks the layer row by row and
 * gives the callback two numbers, the block's place within the layer and its place in arrays that
 * hold the layers one after another.
 */
#include "main/plot/modGraphicFunctionsLibrary.h"

#include "main/core/PriorClassGrid.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/plot/clsMapStructure.h"
#include "platform/vbrt/RtError.h"

namespace modGraphicFunctionsLibrary {

namespace {

constexpr long kObjectNotSet = 91;
constexpr long kSubscriptOutOfRange = 9;

template <class T> const T &Required(const std::shared_ptr<T> &object) {
  if (!object)
    vbrt::Raise(kObjectNotSet);
  return *object;
}

void CheckIndex(size_t size, long i) {
  if (i < 0 || i >= static_cast<long>(size))
    vbrt::Raise(kSubscriptOutOfRange);
}

// Returns by value because a const vector<bool> yields a temporary bool, and a reference to it
// would dangle.
template <class T> T Entry(const std::vector<T> &values, long i) {
  CheckIndex(values.size(), i);
  return values[static_cast<size_t>(i)];
}

std::string BlocksCaption(long nx, long ny, long layers) {
  return "Blocks: " + std::to_string(nx) + " x " + std::to_string(ny) + " x " + std::to_string(layers) + "=" +
         std::to_string(nx * ny * layers);
}

// The grid's shape on the description; each block of the layer gets fill(k, flat entry).
template <class Fill>
void FillBlocks(clsMapStructure &map, const clsGridDefinition &grid, long layer, Fill &&fill) {
  const long nx = grid.NumberOfX(), ny = grid.NumberOfY();
  map.setNumberOfHorizontalBlocks(nx);
  map.setNumberOfVerticalBlocks(ny);
  map.HorizontalBlockSize = grid.XSize();
  map.VerticalBlockSize = grid.YSize();
  map.HorizontalBlockStart = grid.Xbegin();
  map.VerticalBlockStart = grid.Ybegin();
  long k = 0;
  // With 4 columns and 3 rows, row 2, column 3 of layer 2 is block 7 of the map and flat entry 12
  // + 4 + 3 = 19. Both numbers start at 1, so entry 0 of the arrays stays unused.
  for (long row = 1; row <= ny; ++row)
    for (long column = 1; column <= nx; ++column)
      fill(++k, column, row, nx * ny * (layer - 1) + nx * (row - 1) + column);
}

} // namespace

void SetBlockGridOfMapStructure(clsMapStructure &map, const clsGridDefinition &grid, const colLayer &layers,
                                long layer, const std::vector<bool> &include,
                                const std::vector<double> &values) {
  map.BlockResolutionCaption = BlocksCaption(grid.NumberOfX(), grid.NumberOfY(), layers.Count());
  // An array too short for the layer raises error 9 partway, when the shape and the earlier blocks
  // are already on the map.
  FillBlocks(map, grid, layer, [&](long k, long, long, long entry) {
    map.setIncludeTheBlock(k, Entry(include, entry));
    map.setBlockValue(k, Entry(values, entry));
  });
}

void SetClassGridOfMapStructure(clsMapStructure &map, const clsGeospatialParameters &estimation, long layer,
                                const PriorClassGrid &classes) {
  // A missing grid or missing layers raise error 91 before anything on the map has changed.
  const clsGridDefinition &grid = Required(estimation.GridDefinition());
  map.BlockResolutionCaption = "Rows: " + std::to_string(grid.NumberOfY()) +
                               " Columns:  " + std::to_string(grid.NumberOfX()) +
                               " Layers: " + std::to_string(Required(estimation.Layers()).Count());
  FillBlocks(map, grid, layer, [&](long k, long column, long row, long) {
    map.setIncludeTheBlock(k, true);
    // The class is looked up by layer, row and column, so the flat entry is not needed here.
    map.setBlockValue(k, static_cast<double>(classes.Class(layer, row, column)));
  });
}

// Block values already on the map stay as they are.
void SetBlockInclusionOfMapStructure(clsMapStructure &map, const clsGeospatialParameters &estimation,
                                     long layer, const std::vector<bool> &include) {
  const clsGridDefinition &grid = Required(estimation.GridDefinition());
  map.BlockResolutionCaption =
      BlocksCaption(grid.NumberOfX(), grid.NumberOfY(), Required(estimation.Layers()).Count());
  FillBlocks(map, grid, layer,
             [&](long k, long, long, long entry) { map.setIncludeTheBlock(k, Entry(include, entry)); });
}

} // namespace modGraphicFunctionsLibrary
