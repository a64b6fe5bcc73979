#include "platform/gridconvert/IdwGrid.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/gridconvert/NumberText.h"
#include "platform/gridconvert/ReplacingTextFile.h"

namespace gridconvert {

namespace {
constexpr const char *kVersionLine = "\"Version\",\"1\",\"2\"";

bool AppendNumbers(std::string &line, std::initializer_list<double> values) {
  bool first = true;
  for (double v : values) {
    if (!first)
      line += ',';
    first = false;
    if (!AppendGeneralNumber(line, v))
      return false;
  }
  return true;
}

bool ParseNumbers(const std::string &line, std::vector<double> &out, std::size_t expected) {
  out.clear();
  const char *p = line.data();
  const char *end = p + line.size();
  while (p <= end) {
    const char *comma = std::find(p, end, ',');
    double v = 0;
    const auto [ptr, ec] = std::from_chars(p, comma, v);
    if (ec != std::errc() || ptr != comma)
      return false;
    out.push_back(v);
    p = comma + 1;
  }
  return out.size() == expected;
}

// A block count of the file: a whole number from 0 to the largest int, so that the number of
// blocks of the grid is a long.
bool BlockCount(double value, long &count) {
  if (!(value >= 0 && value <= std::numeric_limits<int>::max() && value == std::floor(value)))
    return false;
  count = static_cast<long>(value);
  return true;
}

// Whether `count` value lines (each a digit and a line end at the least) can still follow in
// the file: a grid that claims more blocks than its file can hold is refused before room is
// made for its values.
bool FileCanHoldValues(std::istream &in, long count) {
  const std::istream::pos_type here = in.tellg();
  in.seekg(0, std::ios::end);
  const std::istream::pos_type end = in.tellg();
  in.seekg(here);
  return here >= 0 && end >= here && in && count <= (end - here) / 2;
}

bool NextLine(std::istream &in, std::string &line) {
  if (!std::getline(in, line))
    return false;
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  return true;
}
} // namespace

bool GridCanBeConverted(const IdwGrid &grid, std::string &error) {
  if (grid.nx <= 0 || grid.ny <= 0 || grid.values.size() != static_cast<std::size_t>(grid.nx * grid.ny)) {
    error = "the grid has no blocks to write";
    return false;
  }
  if (!std::all_of(grid.values.begin(), grid.values.end(), [](double v) { return std::isfinite(v); })) {
    error = "a value of the grid has no number text";
    return false;
  }
  return true;
}

bool WriteIdwFile(const std::filesystem::path &path, const IdwGrid &grid, std::string &error) {
  if (grid.nx < 0 || grid.ny < 0 || grid.values.size() != static_cast<std::size_t>(grid.nx * grid.ny)) {
    error = "the grid holds " + std::to_string(grid.values.size()) + " values for " +
            std::to_string(grid.nx) + " by " + std::to_string(grid.ny) + " blocks";
    return false;
  }
  ReplacingTextFile file(path);
  if (!file.IsOpen(error))
    return false;
  std::string &line = file.Buffer();
  line += kVersionLine;
  file.EndLine();
  const double header[3][3] = {{grid.xSize, grid.ySize, grid.zThickness},
                               {grid.xBegin, grid.yBegin, grid.zMinimum},
                               {grid.xEnd, grid.yEnd, grid.zMaximum}};
  for (const auto &triple : header) {
    if (!AppendNumbers(line, {triple[0], triple[1], triple[2]})) {
      error = "the grid definition or the layer has a value without number text";
      return false;
    }
    file.EndLine();
  }
  line += std::to_string(grid.nx) + ',' + std::to_string(grid.ny) + ",1";
  file.EndLine();
  line += std::to_string(grid.nx * grid.ny);
  file.EndLine();
  for (double v : grid.values) {
    if (!AppendGeneralNumber(line, v)) {
      error = "a block value has no number text";
      return false;
    }
    file.EndLine();
  }
  file.AppendLine("0");
  return file.Commit(error);
}

bool ReadIdwFile(const std::filesystem::path &path, IdwGrid &grid, std::string &error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "the grid file " + path.string() + " cannot be opened";
    return false;
  }
  std::string line;
  std::vector<double> n;
  const auto bad = [&] {
    error = path.string() + " is not a grid file";
    return false;
  };
  if (!NextLine(in, line) || line != kVersionLine)
    return bad();
  if (!NextLine(in, line) || !ParseNumbers(line, n, 3))
    return bad();
  grid.xSize = n[0], grid.ySize = n[1], grid.zThickness = n[2];
  if (!NextLine(in, line) || !ParseNumbers(line, n, 3))
    return bad();
  grid.xBegin = n[0], grid.yBegin = n[1], grid.zMinimum = n[2];
  if (!NextLine(in, line) || !ParseNumbers(line, n, 3))
    return bad();
  grid.xEnd = n[0], grid.yEnd = n[1], grid.zMaximum = n[2];
  if (!NextLine(in, line) || !ParseNumbers(line, n, 3) || !BlockCount(n[0], grid.nx) ||
      !BlockCount(n[1], grid.ny))
    return bad();
  const long blocks = grid.nx * grid.ny;
  if (!NextLine(in, line) || !ParseNumbers(line, n, 1) || n[0] != double(blocks) ||
      !FileCanHoldValues(in, blocks))
    return bad();
  grid.values.clear();
  grid.values.reserve(static_cast<std::size_t>(blocks));
  for (long k = 0; k < blocks; ++k) {
    if (!NextLine(in, line) || !ParseNumbers(line, n, 1))
      return bad();
    grid.values.push_back(n[0]);
  }
  if (!NextLine(in, line) || line != "0")
    return bad();
  return true;
}

} // namespace gridconvert
