/*
 * Reads the grid, search and column settings of an estimation call from its parameter file, and
 * writes the finished node values back as text records. The readers check what they read before
 * returning it, so a bad setting ends the call with an exception before any node is computed. The
 * writer walks the nodes row by row with x running fastest, the order the value columns must have.
 * The tally's methods turn the counts of failed nodes into a note or a refusal.
 */
#include "platform/gislib/EstimationGrid.h"

#include "platform/gislib/GisLib.h"

#include <algorithm>
#include <cmath>

namespace gislib {

namespace {
constexpr double kMaximumNodes = 1.0e7;
}

void CheckNodeCounts(int nx, int ny, int nz) {
  if (nx < 1 || ny < 1 || nz < 1)
    throw InputError("at least one block is needed in each direction");
  // The product is formed in double because it can exceed an int: 100000 × 100000 × 1 is 1e10.
  if (static_cast<double>(nx) * ny * nz > kMaximumNodes)
    throw InputError("too many blocks in one call");
}

NodeGrid ReadNodeGrid(const ParameterFile &file, std::size_t line) {
  NodeGrid g;
  const auto x = file.Numbers(line, 3, "nodes along x");
  const auto y = file.Numbers(line + 1, 3, "nodes along y");
  const auto z = file.Numbers(line + 2, 3, "nodes along z");
  g.nx = ToInteger(x[0], "the number of nodes along x");
  g.ny = ToInteger(y[0], "the number of nodes along y");
  g.nz = ToInteger(z[0], "the number of levels");
  // This must pass before the grid is used: its methods cast the counts to unsigned sizes, where
  // -1 would become huge, and divide by ny.
  CheckNodeCounts(g.nx, g.ny, g.nz);
  g.xmn = x[1];
  g.xsiz = x[2];
  g.ymn = y[1];
  g.ysiz = y[2];
  g.zmn = z[1];
  g.zsiz = z[2];
  return g;
}

SearchParameters ReadSearch(const ParameterFile &file, std::size_t countsLine, std::size_t octantLine,
                            std::size_t radiusLine, std::size_t anglesLine) {
  SearchParameters p;
  p.ndmin = file.Integer(countsLine, 0, 2, "minimum and maximum data");
  p.ndmax = file.Integer(countsLine, 1, 2, "minimum and maximum data");
  // A negative octant count means no limit, as 0 does.
  p.noct = std::max(0, file.Integer(octantLine, 0, 1, "maximum data per octant"));
  p.radius = file.Number(radiusLine, "search radius");
  const auto a = file.Numbers(anglesLine, 5, "search angles and anisotropies");
  p.ang1 = a[0];
  p.ang2 = a[1];
  p.ang3 = a[2];
  p.anis1 = a[3];
  p.anis2 = a[4];
  ValidateSearch(p);
  return p;
}

SampleColumns ReadColumns(const ParameterFile &file, std::size_t line, std::size_t trimmingLine) {
  SampleColumns c;
  c.x = file.Integer(line, 0, 4, "data columns");
  c.y = file.Integer(line, 1, 4, "data columns");
  c.z = file.Integer(line, 2, 4, "data columns");
  c.value = file.Integer(line, 3, 4, "data columns");
  if (c.x > 64 || c.y > 64 || c.z > 64 || c.value > 64)
    throw InputError("a data column number is too large");
  if (trimmingLine > 0) {
    const auto trim = file.Numbers(trimmingLine, 2, "trimming limits");
    c.tmin = trim[0];
    c.tmax = trim[1];
  }
  return c;
}

namespace {
// The node coordinates' text: each easting, and each row's northing and level, once.
struct CoordinateTexts {
  // The second vector has one entry per row of all levels: with ny = 3 and nz = 2 it holds six,
  // and entry 4 is the second row of the second level.
  std::vector<std::string> eastings, northingsAndLevels;
  std::size_t eastingsLength = 0, northingsAndLevelsLength = 0;
  explicit CoordinateTexts(const NodeGrid &grid) {
    eastings.resize(static_cast<std::size_t>(grid.nx));
    for (int ix = 0; ix < grid.nx; ++ix) {
      std::string &easting = eastings[static_cast<std::size_t>(ix)];
      AppendNumber(easting, grid.X(ix));
      easting += ' ';
      eastingsLength += easting.size();
    }
    northingsAndLevels.resize(grid.Rows());
    for (std::size_t row = 0; row < grid.Rows(); ++row) {
      std::string &text = northingsAndLevels[row];
      AppendNumber(text, grid.Y(row));
      text += ' ';
      AppendNumber(text, grid.Z(row));
      northingsAndLevelsLength += text.size();
    }
  }
};
} // namespace

void WriteNodeRecords(const std::filesystem::path &file, const NodeGrid &grid,
                      std::initializer_list<const std::vector<double> *> columns) {
  // Every row repeats the same eastings, and every node of a row its northing and level: each
  // is written once and copied.
  const CoordinateTexts coordinates(grid);
  WrittenNumbers written;
  // A record with two columns has five items, of which the first three are coordinates; only the
  // other two go into `values`.
  written.recordItems = 3 + columns.size();
  written.leadingItems = 3;
  std::string &out = written.text;
  // The coordinates' exact length, and at most 25 characters a value (a blank and
  // "-2.2250738585072014e-308") and the line end.
  const std::size_t nx = static_cast<std::size_t>(grid.nx);
  // Each easting occurs once per row and each northing and level text once per node of its row,
  // hence the factors Rows() and nx. Reserving the upper bound at once spares the text from being
  // copied as it grows.
  out.reserve(coordinates.eastingsLength * grid.Rows() + coordinates.northingsAndLevelsLength * nx +
              grid.Count() * (25 * columns.size() + 2));
  written.values.reserve(grid.Count() * columns.size());
  std::size_t node = 0;
  // `node` runs on across rows and levels, so every column needs Count() entries in this same
  // order.
  for (std::size_t row = 0; row < grid.Rows(); ++row)
    for (std::size_t ix = 0; ix < nx; ++ix, ++node) {
      out += coordinates.eastings[ix];
      out += coordinates.northingsAndLevels[row];
      for (const auto *column : columns) {
        const double value = (*column)[node];
        out += ' ';
        AppendNumber(out, value);
        written.values.push_back(value == 0 ? 0.0 : value); // a zero is written without its sign
      }
      out += "\r\n";
    }
  // `out` refers to the text inside `written`, so the file has to be written before `written` is
  // moved away. If writing throws, no numbers are kept for the file.
  WriteFileAtomically(file, out);
  KeepWrittenNumbers(file, std::move(written));
}

std::string MissingTally::NoteWhenNoneEstimated(const std::vector<double> &estimates,
                                                const SearchParameters &search) const {
  // A single estimated block is enough to leave the note empty, even if all others failed.
  if (estimates.empty() ||
      std::any_of(estimates.begin(), estimates.end(), [](double v) { return v != kMissing; }))
    return {};
  std::string note;
  // With ndmin at 0 the note says "fewer than 1", since a block cannot find fewer than 0 samples.
  if (tooFewData > 0)
    note += std::to_string(tooFewData.load()) + " block(s) found fewer than " +
            std::to_string(std::max(search.ndmin, 1)) + " sample(s) within the search radius";
  if (unsolvable > 0) {
    if (!note.empty())
      note += "; ";
    note += std::to_string(unsolvable.load()) + " block(s) gave no result (a singular kriging system)";
  }
  // Reached without text when neither counter moved although every estimate is missing.
  return note.empty() ? "no block could be computed" : note;
}

// Sees only what has been counted so far, so it belongs after the workers have finished and before
// the output is written.
void MissingTally::RefuseOverflow() const {
  if (overflow > 0)
    throw InputError(std::to_string(overflow.load()) +
                     " block(s) gave an estimate or variance that is not a finite number: the sample values "
                     "or the variogram model are too large to compute with");
}

} // namespace gislib
