/*
 * Turns pointer positions into blocks of the grid, paints classes into them and stores the result.
 * A point gives a column and row, the brush size widens these to a rectangle, and the rectangle is
 * written to the class grid. On saving, the class numbers are converted into a probability and a
 * variance per block, and all of it is written in one transaction. Rows, columns and blocks count
 * from 1, and a column or row of 0 means outside the grid.
 */
#include "main/analysis/PriorPainting.h"

#include <algorithm>

#include "main/core/DatabaseTransaction.h"
#include "main/core/PriorClassGrid.h"
#include "main/core/clsAlphaBetaData.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clslayer.h"
#include "main/project/PriorTables.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace priorpainting {

namespace {

constexpr double kNoValue = -1e20;

// The smallest c from 1 to count with begin + c * size >= value, 0 when none is or when
// the value lies before begin. Edges grow with c for a positive size, so a binary search
// finds the same block as walking the columns one by one.
long BlockOf(double begin, double size, long count, double value) {
  if (value < begin || count < 1)
    return 0;
  const auto edge = [&](long c) { return begin + static_cast<double>(c) * size; };
  // With a size of zero or below the edges do not grow with c, so the binary search would not hold
  // and the columns are walked instead.
  if (!(size > 0)) {
    for (long c = 1; c <= count; ++c)
      if (edge(c) >= value)
        return c;
    return 0;
  }
  // With this ruled out, the search below must end on a valid block.
  if (edge(count) < value)
    return 0;
  long low = 1, high = count;
  // Keeps the answer between low and high. For begin 0, size 10, count 5 and value 25, middle 3
  // has edge 30 and becomes high, middle 2 has edge 20 and moves low to 3, so the block is 3. A
  // value of 20 lies on an edge and gives block 2.
  while (low < high) {
    const long middle = low + (high - low) / 2;
    if (edge(middle) >= value)
      high = middle;
    else
      low = middle + 1;
  }
  return low;
}

} // namespace

long ColumnOf(const clsGridDefinition &grid, double x) {
  return BlockOf(grid.Xbegin(), grid.XSize(), grid.NumberOfX(), x);
}

long RowOf(const clsGridDefinition &grid, double y) {
  return BlockOf(grid.Ybegin(), grid.YSize(), grid.NumberOfY(), y);
}

void DetermineRowAndColumnIDs(const clsGridDefinition &grid, double x, double y, BlockRange &range,
                              long brushSize) {
  const long c = ColumnOf(grid, x);
  const long r = RowOf(grid, y);
  // One coordinate outside is enough to empty the whole range, so a brush is not drawn along the
  // border from a point beyond it.
  if (c == 0 || r == 0) {
    range = BlockRange{};
    return;
  }
  const long nx = grid.NumberOfX(), ny = grid.NumberOfY();
  switch (brushSize) {
  case 0:
    range = {c, c, r, r};
    break;
  case 1:
    // At column 1 of 10 this gives columns 1 to 2: the part beyond the edge is cut, not shifted.
    range = {std::max(c - 1, 1L), std::min(c + 1, nx), std::max(r - 1, 1L), std::min(r + 1, ny)};
    break;
  case 2: {
    // The end is counted from the cut start, not from c. Column 5 of 10 gives 3 to 6, column 1
    // gives 1 to 4, and column 10 gives only 8 to 10.
    const long columnStart = std::max(c - 2, 1L), rowStart = std::max(r - 2, 1L);
    range = {columnStart, std::min(columnStart + 3, nx), rowStart, std::min(rowStart + 3, ny)};
    break;
  }
  default:
    break;
  }
}

// The bounds are inclusive and not checked here. The zeros of an empty BlockRange would still run
// the loops once, for row 0 and column 0, so test IsEmpty before calling.
void UpdateTheAlphaAndBetaValues(long layer, long rowStart, long rowEnd, long columnStart, long columnEnd,
                                 PriorClassGrid &classes, long classIndex) {
  const long value = classIndex == 0 ? PriorClassGrid::kNoClass : classIndex;
  for (long row = rowStart; row <= rowEnd; ++row)
    for (long column = columnStart; column <= columnEnd; ++column)
      classes.SetClass(layer, row, column, value);
}

void ConvertAlphaAndBetaValuesToMuAndVarianceValues(const clsAlphaBetaData &classes,
                                                    const PriorClassGrid &blocks,
                                                    std::vector<double> &probabilities,
                                                    std::vector<double> &variances) {
  const size_t count = static_cast<size_t>(blocks.NumberOfBlocks()) + 1;
  probabilities.assign(count, 0.0);
  variances.assign(count, 0.0);
  // Each class is looked up once; a class whose lookup fails leaves its blocks at 0.
  struct Moments {
    bool known = false;
    double probability = 0, variance = 0;
  };
  // Remembers results by class number, so a large grid with few classes needs few lookups. The
  // count is held at 0 or above before the cast, as a negative one would become a huge size.
  std::vector<Moments> byClass(static_cast<size_t>(std::max(classes.NumberOfValues(), 0L)) + 1);
  const std::vector<long> &list = blocks.Blocks();
  for (size_t n = 1; n < count; ++n) {
    const long k = list[n];
    // Unpainted blocks are settled before any lookup, since their mark is not a class number.
    if (k == PriorClassGrid::kNoClass) {
      probabilities[n] = kNoValue;
      variances[n] = kNoValue;
      continue;
    }
    if (k >= 0 && static_cast<size_t>(k) < byClass.size() && byClass[static_cast<size_t>(k)].known) {
      probabilities[n] = byClass[static_cast<size_t>(k)].probability;
      variances[n] = byClass[static_cast<size_t>(k)].variance;
      continue;
    }
    // A class that cannot be read fails the conversion: its blocks are never stored as 0.
    const double p = classes.Probability(k), v = classes.Variance(k);
    probabilities[n] = p;
    variances[n] = v;
    // A number beyond the table has no slot to be remembered in and is looked up again for each of
    // its blocks.
    if (k >= 0 && static_cast<size_t>(k) < byClass.size())
      byClass[static_cast<size_t>(k)] = {true, p, v};
  }
}

// Looks at the four edge neighbours only; diagonal ones and the block itself do not count.
// Contains is asked first so that Class is not called for a position outside the grid.
bool BlockIsAdjacentToSameTypeBlock(long column, long row, long layer, const PriorClassGrid &classes,
                                    long classIndex) {
  const long neighbours[4][2] = {{column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}};
  for (const auto &[c, r] : neighbours)
    if (classes.Contains(layer, r, c) && classes.Class(layer, r, c) == classIndex)
      return true;
  return false;
}

// Near the ends the text is fixed rather than formatted: 0.004 shows as "0" and 0.995 as "1",
// while 0.25 shows as ".25".
std::string ProbabilityCaption(double probability) {
  if (probability < 0.01)
    return "0";
  if (probability > 0.99)
    return "1";
  return vbrt::Format(probability, "#.##");
}

std::string MuCaption(double mu) {
  if (mu < 0.01)
    return "Mu = 0";
  if (mu > 0.99)
    return "Mu = 1";
  return "Mu = " + vbrt::Format(mu, ".##");
}

std::string SigmaCaption(double variance) {
  return "Sigma^2 = " + vbrt::Format(variance, "#.##E-##");
}

std::string LayerCaption(const clslayer &layer) {
  // A layer without thickness would read as an empty interval, so it is shown as one height. A
  // layer from 0 to 5 reads "0 <= Z < 5".
  if (layer.ZMinimum() == layer.ZMaximum())
    return "Z = " + vbrt::GeneralNumber(layer.ZMinimum());
  return vbrt::GeneralNumber(layer.ZMinimum()) + " <= Z < " + vbrt::GeneralNumber(layer.ZMaximum());
}

std::string PointerReadout(float x, float y) {
  return "(" + vbrt::GeneralNumber(x) + "," + vbrt::GeneralNumber(y) + ")";
}

void SaveThePaintedPrior(dao::Database &db, const std::string &priorName, const clsAlphaBetaData &classes,
                         const PriorClassGrid &blocks) {
  const modDatabaseOperations::PriorBlockGrid grid{blocks.Columns(), blocks.Rows(), blocks.Layers()};
  kova::DatabaseTransaction transaction;
  bool ok = false;
  // Only an error from writing the value classes gets this wording, with its number and source
  // kept; errors from the later steps pass on as raised.
  try {
    modDatabaseOperations::WriteAlphaBetaIndexValues(db, priorName, classes, ok);
  } catch (const vbrt::RtError &e) {
    throw vbrt::RtError(e.Number(), "An error (" + e.Description() + ") has occurred updating the KOVA file.",
                        e.Source());
  }
  modDatabaseOperations::SaveAlphaBetaStorage(db, priorName, ok, blocks.Blocks(), grid);
  std::vector<double> probabilities, variances;
  // Converted inside the transaction, so a class that cannot be read also keeps the two tables
  // written before it from being committed.
  ConvertAlphaAndBetaValuesToMuAndVarianceValues(classes, blocks, probabilities, variances);
  modDatabaseOperations::SavePriorStorage(db, priorName, ok, probabilities, variances, grid);
  transaction.Commit();
}

} // namespace priorpainting
