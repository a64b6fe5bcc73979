// Block painting of the prior painting window: the brush's trace on the canvas, the bucket
// fill of a region of one class, the fill of the blocks inside (or outside) the shapes of
// the shown layer's polygon level, and the undo of the last five presses.
#include "main/ui/analysis/frmProfessionalJudgementDataEntry.h"

#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsPolygonLevel.h"
#include "main/model/modPolygonalCode.h"
#include "main/plot/modGraphicFunctionsLibrary.h"
#include "main/ui/plot/PlotCanvas.h"
#include "platform/forms/PictureBox.h"
#include "platform/vbrt/Format.h"

namespace {

// The shapes of a level that take part in a fill: those not excluded.
template <class Visit> void ForEachIncludedShape(const clsPolygonLevel &level, Visit &&visit) {
  for (const auto &shape : *level.CollectionOfPolygonsAtThisLevel())
    if (!shape->Exclude())
      visit(*shape);
}

} // namespace

// The colour arrives as text holding a number, which CDbl parses before it is cut to a whole
// colour value. The box is given to the canvas by two opposite corners, so width and height are
// turned into an end point first.
void frmProfessionalJudgementDataEntry::DrawABox(double x, double y, double width, double height,
                                                 forms::PictureBox &box, const std::string &fillColor) {
  const long colour = static_cast<long>(vbrt::CDbl(fillColor));
  box.Line(x, y, x + width, y + height, colour, forms::Canvas::BoxStyle::BoxFilled);
}

// Turns an inclusive range of blocks, numbered from 1, into a rectangle in grid coordinates. With
// an XSize of 10, columns 3 to 5 give a width of (5 - 3 + 1) * 10 = 30 and a left edge 20 beyond
// Xbegin. A range that starts at column or row 0 or below draws nothing.
void frmProfessionalJudgementDataEntry::PaintTheBox(long columnStart, long columnEnd, long rowStart,
                                                    long rowEnd, const std::string &fillColor) {
  const clsGridDefinition &grid = *mclsGeospatial->GridDefinition();
  const double width = static_cast<double>(columnEnd - columnStart + 1) * grid.XSize();
  const double height = static_cast<double>(rowEnd - rowStart + 1) * grid.YSize();
  if (columnStart <= 0 || rowStart <= 0)
    return;
  DrawABox(grid.Xbegin() + static_cast<double>(columnStart - 1) * grid.XSize(),
           grid.Ybegin() + static_cast<double>(rowStart - 1) * grid.YSize(), width, height,
           *pbxProfessionalJudgementEntry, fillColor);
}

void frmProfessionalJudgementDataEntry::PaintBucketFill(double x, double y, long layer, long newClass) {
  long c0 = 0, c1 = 0, r0 = 0, r1 = 0;
  DetermineRowAndColumnIDs(x, y, c0, c1, r0, r1, 0);
  if (c0 <= 0 || r0 <= 0)
    return;
  const clsGridDefinition &grid = *mclsGeospatial->GridDefinition();
  // The class under the pointer is read before the fill starts, since the fill replaces it in the
  // same grid and needs the old value to know which blocks belong to the region.
  const long startClass = mlAlphaBetaChoiceID.Class(layer, r0, c0);
  modGraphicFunctionsLibrary::FloodFillBlocks(c0, r0, grid.NumberOfX(), grid.NumberOfY(), newClass,
                                              startClass, mlAlphaBetaChoiceID, layer);
  DrawAvailableData();
}

// The pressed point decides which blocks are filled. If included shapes hold it, the blocks inside
// any of those shapes take the class; if none does, the blocks outside all included shapes take
// it. A press where shapes A and B overlap therefore fills both, and a press in A alone leaves the
// rest of B as it was.
void frmProfessionalJudgementDataEntry::FillThePolygon(double x, double y, long currentClass, long layer) {
  const std::shared_ptr<clsPolygonLevel> level = CurrentPolygonLevel();
  if (!level)
    return;
  const std::shared_ptr<clsPolygonLevel> copy = level->Clone();
  clsPolygonLevel containing;
  ForEachIncludedShape(*copy, [&](const clsPolygonStructure &shape) {
    if (modPolygonalCode::PointIsInPolygonStructure(y, x, shape))
      containing.CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(
          shape.Clone());
  });
  const clsGridDefinition &grid = *mclsGeospatial->GridDefinition();
  const long nx = grid.NumberOfX(), ny = grid.NumberOfY();
  // Blocks are numbered from 1, so the extra entry keeps the last block in range and entry 0
  // stands unused. The flags are written with the offset in SetBlockValuesForPolygonAutoFill and
  // read back through FlatIndex, so the two numberings have to agree.
  std::vector<bool> include(static_cast<size_t>(mlAlphaBetaChoiceID.NumberOfBlocks()) + 1, false);
  SetBlockValuesForPolygonAutoFill(nx, grid.XSize(), grid.Xbegin(), ny, grid.YSize(), grid.Ybegin(), layer,
                                   include, copy.get(), &containing,
                                   containing.CollectionOfPolygonsAtThisLevel()->Count() == 0);
  // The blocks of the shown layer whose flags are set take the window's class.
  const long shown = CurrentLayerID();
  // Class 0 is the window's way of asking for no class, which the grid stores as kNoClass.
  const long value = currentClass == 0 ? PriorClassGrid::kNoClass : currentClass;
  for (long r = 1; r <= ny; ++r)
    for (long c = 1; c <= nx; ++c)
      if (include[static_cast<size_t>(mlAlphaBetaChoiceID.FlatIndex(shown, r, c))])
        mlAlphaBetaChoiceID.SetClass(shown, r, c, value);
  DrawAvailableData();
}

// Sets one flag per block, tested at the block's centre, so a block that a shape only touches at
// its edge is not counted as inside. The caller must size includeBlock for the last block number
// of the layer. Without a level the flags stay as they came in.
void frmProfessionalJudgementDataEntry::SetBlockValuesForPolygonAutoFill(
    long nx, double xSize, double xBegin, long ny, double ySize, double yBegin, long layer,
    std::vector<bool> &includeBlock, const clsPolygonLevel *level, const clsPolygonLevel *containing,
    bool pointIsNotInAPolygon) const {
  if (!level)
    return;
  // With nx 4 and ny 3, row 2 and column 3 of layer 2 have the index 12 + 4 + 3 = 19.
  const long offset = (layer - 1) * nx * ny;
  // xBegin and yBegin are the outer edges of the first block, not its centre: with xBegin 100 and
  // xSize 10, column 3 has its centre at 100 + 20 + 5 = 125.
  const auto centreX = [&](long c) { return xBegin + static_cast<double>(c - 1) * xSize + xSize / 2; };
  const auto centreY = [&](long r) { return yBegin + static_cast<double>(r - 1) * ySize + ySize / 2; };
  // Indexing a vector of bool yields a proxy object, which this lambda returns; that is why
  // flag(r, c) can stand on the left of an assignment and still change includeBlock.
  const auto flag = [&](long r, long c) {
    return includeBlock[static_cast<size_t>(offset + (r - 1) * nx + c)];
  };
  if (pointIsNotInAPolygon) {
    // The blocks whose centres lie outside every included shape.
    std::fill(includeBlock.begin(), includeBlock.end(), true);
    // Flags start as set and are cleared by the first shape that holds the centre; cleared blocks
    // are not tested again. Only the given layer is tested, so the flags of other layers stay set
    // and mean nothing to the caller.
    ForEachIncludedShape(*level, [&](const clsPolygonStructure &shape) {
      for (long r = 1; r <= ny; ++r)
        for (long c = 1; c <= nx; ++c)
          if (flag(r, c))
            flag(r, c) = !modPolygonalCode::PointIsInPolygonStructure(centreY(r), centreX(c), shape);
    });
    return;
  }
  // The blocks whose centres lie in a shape that holds the point.
  std::fill(includeBlock.begin(), includeBlock.end(), false);
  if (!containing)
    return;
  for (long r = 1; r <= ny; ++r)
    for (long c = 1; c <= nx; ++c) {
      bool inside = false;
      // The test short-circuits: once one shape holds the centre, the remaining shapes are visited
      // without the costly point test.
      ForEachIncludedShape(*containing, [&](const clsPolygonStructure &shape) {
        inside = inside || modPolygonalCode::PointIsInPolygonStructure(centreY(r), centreX(c), shape);
      });
      flag(r, c) = inside;
    }
}

bool frmProfessionalJudgementDataEntry::BlockIsAdjacentToSameTypeBlock(long column, long row, long layer,
                                                                       long classIndex) const {
  return priorpainting::BlockIsAdjacentToSameTypeBlock(column, row, layer, mlAlphaBetaChoiceID, classIndex);
}

void frmProfessionalJudgementDataEntry::UpdateUndo(long layer) {
  mUndo->UpdateUndo(layer, mlAlphaBetaChoiceID);
}

long frmProfessionalJudgementDataEntry::UndoLayer() {
  return mUndo->UndoLayer(mlAlphaBetaChoiceID);
}
