/*
 * Checks grid set-up values and the host's array, copies that array into a flat vector, and turns
 * a per-cell test into runs that can be walked again. copyArray does no bounds checks of its own,
 * so checkArray has to pass first with the same counts. findRuns and forEachCell share one cell
 * order, and forEachCell needs the cellsY that findRuns was given, or it would visit other cells.
 */
#include "viewer3d/grid/modGridRuns.h"

#include "viewer3d/util/Oxel3DErrors.h"

#include <string>

namespace oxel::modGridRuns {

void checkSetup(const char *source, const std::string &prefix, const std::string &xCountText,
                const std::string &yCountText, std::int32_t nx, std::int32_t ny, double xDelta,
                double yDelta) {
  auto fail = [&](const std::string &text) {
    Oxel3DErrors::RaiseControlError(ERR_ILLEGAL_GRID_SETUP_PARAMETER, source, prefix + text);
  };
  if (nx < 1)
    fail(xCountText);
  if (ny < 1)
    fail(yCountText);
  if (xDelta == 0)
    fail("xDelta must be nonzero");
  if (yDelta == 0)
    fail("yDelta must be nonzero");
}

// A negative spacing passes checkSetup, so the far end can be the lower one: begin 10, count 4 and
// delta -2 give 2 here and 10 from highEnd.
double lowEnd(double begin, std::int32_t count, double delta) {
  return std::min(begin, begin + count * delta);
}

double highEnd(double begin, std::int32_t count, double delta) {
  return std::max(begin, begin + count * delta);
}

void checkArray(const char *source, const VariantArray &a, std::int32_t nx, std::int32_t ny) {
  if (a.Dimensions() != 2)
    Oxel3DErrors::RaiseControlError(ERR_ARRAY_HAS_WRONG_DIMENSIONS, source,
                                    "Expected array of dimension 2, but passed array has " +
                                        std::to_string(a.Dimensions()) + " dimensions");
  if (a.UBound(1) != nx || a.UBound(2) != ny)
    Oxel3DErrors::RaiseControlError(ERR_ARRAYS_NOT_CONSISTENT_WITH_GRID, source,
                                    "Expected array of dimensions (" + std::to_string(nx) + ", " +
                                        std::to_string(ny) + ") but received array of dimensions (" +
                                        std::to_string(a.UBound(1)) + ", " + std::to_string(a.UBound(2)) +
                                        ")");
  // Elements are read from index 1; an array starting later would be read outside it.
  if (a.LBound(1) > 1 || a.LBound(2) > 1)
    Oxel3DErrors::RaiseControlError(ERR_INCONSISTENT_ARRAY_DIMENSIONS, source,
                                    "Expected array starting at index 0 or 1");
}

std::vector<double> copyArray(const VariantArray &a, std::int32_t nx, std::int32_t ny) {
  // The row length counts from the array's own lower bound. With nx 3, ny 2 and both lower bounds
  // 0 it is 4, so element (3, 2) is read at 3 + 4 * 2 = 11 and stored at 2 + 3 * 1 = 5.
  const long rowLength = a.UBound(1) - a.LBound(1) + 1;
  std::vector<double> copy(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny), 0.0);
  for (std::int32_t j = 1; j <= ny; ++j)
    for (std::int32_t i = 1; i <= nx; ++i)
      copy[static_cast<std::size_t>((i - 1) + nx * (j - 1))] =
          a.Items()[static_cast<std::size_t>((i - a.LBound(1)) + rowLength * (j - a.LBound(2)))];
  return copy;
}

std::vector<quadIndexRange> findRuns(std::int32_t cellsX, std::int32_t cellsY,
                                     const std::function<bool(std::int32_t, std::int32_t)> &drawn,
                                     const std::function<void(std::int32_t, std::int32_t)> &skipped) {
  std::vector<quadIndexRange> runs;
  bool open = false;
  quadIndexRange run;
  // The cell visited just before the current one. A run broken at the top of a column thus ends at
  // the last cell of the column before.
  std::int32_t lastI = 0, lastJ = 0;
  for (std::int32_t i = 1; i <= cellsX; ++i) {
    for (std::int32_t j = 1; j <= cellsY; ++j) {
      if (drawn(i, j)) {
        if (!open)
          run = {i, j, 0, 0};
        open = true;
      } else {
        if (open) {
          run.i_stop = lastI;
          run.j_Stop = lastJ;
          runs.push_back(run);
          open = false;
        }
        if (skipped)
          skipped(i, j);
      }
      lastI = i;
      lastJ = j;
    }
  }
  // A run that reaches the last cell meets no cell to break it, so it is closed here.
  if (open) {
    run.i_stop = cellsX;
    run.j_Stop = cellsY;
    runs.push_back(run);
  }
  return runs;
}

void forEachCell(const quadIndexRange &run, std::int32_t cellsY,
                 const std::function<void(std::int32_t, std::int32_t)> &visit) {
  for (std::int32_t i = run.i_start; i <= run.i_stop; ++i) {
    // Only the first and last columns can be partial: a run from (1, 3) to (3, 2) with cellsY 4
    // visits j 3..4, then 1..4, then 1..2.
    const std::int32_t first = i == run.i_start ? run.j_Start : 1;
    const std::int32_t last = i == run.i_stop ? run.j_Stop : cellsY;
    for (std::int32_t j = first; j <= last; ++j)
      visit(i, j);
  }
}

} // namespace oxel::modGridRuns
