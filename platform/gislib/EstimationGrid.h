#pragma once
#include "platform/gislib/NeighbourSearch.h"
#include "platform/gislib/NodeEstimates.h"
#include "platform/gislib/WorkFiles.h"

#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

// The nodes of one estimation call (one super block of one level): nx × ny × nz nodes
// whose first centre and spacing the parameter file gives, in the order the program
// reads them back: levels, then rows from south to north, then columns from west to east.
namespace gislib {

struct NodeGrid {
  int nx = 0, ny = 0, nz = 0;
  double xmn = 0, xsiz = 0, ymn = 0, ysiz = 0, zmn = 0, zsiz = 0;

  std::size_t Rows() const { return static_cast<std::size_t>(ny) * static_cast<std::size_t>(nz); }
  std::size_t Count() const { return Rows() * static_cast<std::size_t>(nx); }
  double X(int ix) const { return xmn + ix * xsiz; }
  // Row `row` counts rows of all levels, south to north within a level.
  double Y(std::size_t row) const {
    return ymn + static_cast<double>(row % static_cast<std::size_t>(ny)) * ysiz;
  }
  double Z(std::size_t row) const {
    return zmn + static_cast<double>(row / static_cast<std::size_t>(ny)) * zsiz;
  }
};

// Refuses block counts below 1 and more blocks than one call can hold.
void CheckNodeCounts(int nx, int ny, int nz);

// Reads the three lines "n, first centre, spacing" of x, y and z starting at `line`.
NodeGrid ReadNodeGrid(const ParameterFile &file, std::size_t line);

// Reads "ndmin ndmax", "noct", "radius" and the angle line at the given lines.
SearchParameters ReadSearch(const ParameterFile &file, std::size_t countsLine, std::size_t octantLine,
                            std::size_t radiusLine, std::size_t anglesLine);

// Reads the column line "x y z value" and, when `trimmingLine` is not 0, the trimming
// limits "tmin tmax" (samples kept when tmin <= value < tmax).
SampleColumns ReadColumns(const ParameterFile &file, std::size_t line, std::size_t trimmingLine = 0);

// Writes one record per node, "x y z" and the node's entry of every column, CR LF.
void WriteNodeRecords(const std::filesystem::path &file, const NodeGrid &grid,
                      std::initializer_list<const std::vector<double> *> columns);

// Why blocks of one call went missing, counted across the parallel workers, so that a
// call that estimates nothing says why in its debug file.
struct MissingTally {
  std::atomic<std::size_t> tooFewData{0}, unsolvable{0}, overflow{0};
  void Count(NodeOutcome outcome) {
    if (outcome == NodeOutcome::TooFewData)
      ++tooFewData;
    else if (outcome == NodeOutcome::Unsolvable)
      ++unsolvable;
    else if (outcome == NodeOutcome::Overflow)
      ++overflow;
  }
  // Throws InputError when a block's result overflowed: the call then writes nothing.
  void RefuseOverflow() const;
  // The note for a call whose `estimates` (kMissing where none) hold no estimate at
  // all; empty when some block was estimated.
  std::string NoteWhenNoneEstimated(const std::vector<double> &estimates,
                                    const SearchParameters &search) const;
};

} // namespace gislib
