/*
 * Gives the ranked searches their geometry: TieGridOf copies the settings' grid and layer depths
 * into one TieGrid, and CentreOfNode works from that copy alone.
 */
#include "main/model/design/RankedPlacement.h"

#include "main/core/clsGeospatialParameters.h"
#include "main/core/colLayer.h"
#include "main/model/modGeneralModeling.h"

namespace design {

std::string NoMoreQualifyingNodesText(long identified) {
  return "Given the conditions of the new sampling scheme, there are no more qualifying grid points "
         "available "
         "to use as new sample locations. There have been " +
         std::to_string(identified) + " sample location(s) identified.";
}

TieGrid TieGridOf(const clsGeospatialParameters &settings) {
  const clsGridDefinition &g = *settings.GridDefinition();
  // The depth list opens with a placeholder so that layer l sits at index l.
  TieGrid grid{g.NumberOfX(), g.NumberOfY(), {0.0}, g.XSize(), g.YSize(), g.Xbegin(), g.Ybegin()};
  const colLayer &layers = *settings.Layers();
  for (long l = 1; l <= layers.Count(); ++l)
    grid.layerDepths.push_back(layers.Item(l)->VerticalInterpolationPoint());
  return grid;
}

NodeCentre CentreOfNode(long index, const TieGrid &grid) {
  NodeCentre c;
  modGeneralModeling::ConvertGridIndexToColumnRowLayer(index, grid.nx, grid.ny, c.column, c.row, c.layer);
  // With xBegin 100, xSize 10 and column 3 this gives 100 + 20 + 5 = 125.
  c.x = grid.xBegin + double(c.column - 1) * grid.xSize + grid.xSize / 2;
  c.y = grid.yBegin + double(c.row - 1) * grid.ySize + grid.ySize / 2;
  // A layer number beyond the list throws here.
  c.z = grid.layerDepths.at(std::size_t(c.layer));
  return c;
}

} // namespace design
