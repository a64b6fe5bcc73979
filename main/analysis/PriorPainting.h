#pragma once
// The block work of the prior painting window that needs no window: the blocks a brush
// covers around a point, writing a class into a rectangle of blocks, the probability and
// variance of every block, and the texts the window shows for value classes, layers and
// the pointer.
#include <string>
#include <vector>

class PriorClassGrid;
class clsAlphaBetaData;
class clsGridDefinition;
class clslayer;
namespace dao {
class Database;
}

namespace priorpainting {

// The blocks a brush covers: first and last column and row, all 0 for a point outside the
// grid.
struct BlockRange {
  long columnStart = 0;
  long columnEnd = 0;
  long rowStart = 0;
  long rowEnd = 0;
  bool IsEmpty() const { return columnStart <= 0 || rowStart <= 0; }
  bool operator==(const BlockRange &) const = default;
};

// The column of an easting: the smallest c from 1 to nx whose eastern edge
// Xbegin + c * XSize is not west of it (so a point on the line between two columns lies in
// the western one); 0 west of the grid or east of its last column. The same for rows.
long ColumnOf(const clsGridDefinition &grid, double x);
long RowOf(const clsGridDefinition &grid, double y);

// The brush of size 0 ("Small") covers the block under the point, 1 ("Medium") three by
// three blocks around it and 2 ("Large") four by four reaching two blocks west and south
// and one east and north, each cut at the grid's edges (the large one keeps its four
// blocks at the west and south edges). All 0 outside the grid; another size leaves the
// range as it was given.
void DetermineRowAndColumnIDs(const clsGridDefinition &grid, double x, double y, BlockRange &range,
                              long brushSize);

// Writes the class into the blocks of the rectangle on one layer; class 0 (the eraser)
// writes -999, the mark of a block without class.
void UpdateTheAlphaAndBetaValues(long layer, long rowStart, long rowEnd, long columnStart, long columnEnd,
                                 PriorClassGrid &classes, long classIndex);

// Per block (block order from 1, entry 0 unused) the probability and variance of its
// class: -1e20 for a block without class (-999) and for class 0; a class beyond the value
// classes gives 0. A block whose class cannot be looked up is skipped (its entries 0).
void ConvertAlphaAndBetaValuesToMuAndVarianceValues(const clsAlphaBetaData &classes,
                                                    const PriorClassGrid &blocks,
                                                    std::vector<double> &probabilities,
                                                    std::vector<double> &variances);

// Whether an edge neighbour of the block on the layer holds the class; neighbours outside
// the grid do not count.
bool BlockIsAdjacentToSameTypeBlock(long column, long row, long layer, const PriorClassGrid &classes,
                                    long classIndex);

// The caption of a value class's option: "0" below a probability of 0.01, "1" above 0.99,
// otherwise the probability by the pattern "#.##" (.33, .5).
std::string ProbabilityCaption(double probability);
// The mean and variance captions of the Beta dialog: "Mu = " with "0", "1" or ".##", and
// "Sigma^2 = " with the variance by "#.##E-##".
std::string MuCaption(double mu);
std::string SigmaCaption(double variance);

// The layer list's entry: "Z = " and the minimum when minimum and maximum are equal,
// otherwise minimum, " <= Z < " and maximum, in the general number form.
std::string LayerCaption(const clslayer &layer);
// The pointer read-out of the status bar: "(x,y)" in the single-precision general form.
std::string PointerReadout(float x, float y);

// Stores the painted prior in its three tables: the value classes, the class of every
// block and every block's probability and variance, as one transaction, so that either
// all three are written or the stored prior stays as it was. A failure raises
// vbrt::RtError with the message the analyst is told.
void SaveThePaintedPrior(dao::Database &db, const std::string &priorName, const clsAlphaBetaData &classes,
                         const PriorClassGrid &blocks);

} // namespace priorpainting
