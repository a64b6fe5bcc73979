#include "platform/natneighbour/NaturalNeighbour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/gislib/WorkFiles.h"
#include "platform/natneighbour/SibsonInterpolator.h"

namespace natneighbour {

namespace fs = std::filesystem;

namespace {

using gislib::InputError;

// temp.dat of this method: easting, northing, value per line. A line of four numbers
// (a sample appended by the sample designs) is easting, northing, depth, value.
std::vector<Sample> ParseSamples(const std::string &bytes) {
  std::vector<Sample> samples;
  std::vector<double> numbers;
  std::size_t lineNo = 0, pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string::npos)
      end = bytes.size();
    const std::string_view line(bytes.data() + pos, end - pos);
    pos = end + 1;
    ++lineNo;
    numbers.clear();
    for (std::string_view item : gislib::SplitItems(line)) {
      double v = 0;
      if (!gislib::ParseNumber(item, v))
        throw InputError("line " + std::to_string(lineNo) +
                         " of the data file holds an item that is not a number");
      numbers.push_back(v);
    }
    if (numbers.empty())
      continue;
    if (numbers.size() < 3)
      throw InputError("line " + std::to_string(lineNo) + " of the data file holds fewer than 3 numbers");
    samples.push_back({numbers[0], numbers[1], numbers.size() >= 4 ? numbers[3] : numbers[2]});
  }
  return samples;
}

std::uint64_t Fnv1a(const std::string &bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// The triangulation of the last data file read: a run calls once per tile and layer
// with the same temp.dat, so it is built once per run. Keyed by the file's path, size
// and a hash of its bytes, so a rewritten or appended file is read afresh.
struct CachedTriangulation {
  fs::path path;
  std::size_t size = 0;
  std::uint64_t hash = 0;
  std::shared_ptr<const SibsonInterpolator> interpolator;
};

std::mutex gCacheMutex;
CachedTriangulation gCache;

std::shared_ptr<const SibsonInterpolator> LoadInterpolator(const fs::path &dataFile) {
  const fs::path absolute = fs::absolute(dataFile);
  const std::string bytes = gislib::ReadWholeFile(absolute);
  const std::uint64_t hash = Fnv1a(bytes);
  std::lock_guard lock(gCacheMutex);
  if (gCache.interpolator && gCache.path == absolute && gCache.size == bytes.size() && gCache.hash == hash)
    return gCache.interpolator;
  auto interpolator = std::make_shared<const SibsonInterpolator>(ParseSamples(bytes));
  gCache = {absolute, bytes.size(), hash, interpolator};
  return interpolator;
}

void AppendLine(std::string &out, std::initializer_list<double> values) {
  bool first = true;
  for (double v : values) {
    if (!first)
      out += ' ';
    first = false;
    gislib::AppendNumber(out, v);
  }
  out += "\r\n";
}

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v))
      return false;
  return true;
}

// Runs one call: the output and the debug file "natn.dbg" lie in the output's folder.
std::int32_t RunCall(const std::string &outFile, const std::function<void(const fs::path &)> &body) {
  const fs::path output = fs::absolute(outFile);
  const bool ok = gislib::RunEstimation(output.parent_path(), "natn.dbg", output.filename().string(),
                                        [&](gislib::CallFiles &) { body(output); });
  return ok ? 0 : 1;
}

} // namespace

bool InsideBoundary(double x, double y, double x0, double x1, double mx, double y0, double y1, double my) {
  const double west = std::min(x0, x1) - std::fabs(mx), east = std::max(x0, x1) + std::fabs(mx);
  const double south = std::min(y0, y1) - std::fabs(my), north = std::max(y0, y1) + std::fabs(my);
  return x >= west && x <= east && y >= south && y <= north;
}

std::int32_t nngridKOVAGridWithBoundary(const std::string &dataFile, const std::string &outFile, double bx0,
                                        double bx1, double bmx, double by0, double by1, double bmy,
                                        double gx0, double gdx, std::int32_t gnx, double gy0, double gdy,
                                        std::int32_t gny, std::int32_t /*flag*/) {
  return RunCall(outFile, [&](const fs::path &output) {
    if (!AllFinite({bx0, bx1, bmx, by0, by1, bmy, gx0, gdx, gy0, gdy}))
      throw InputError("nngridKOVAGridWithBoundary: a grid or boundary argument is not a finite number");
    if (!(gdx > 0.0) || !(gdy > 0.0))
      throw InputError("nngridKOVAGridWithBoundary: the block sizes must be positive");
    if (gnx < 0 || gny < 0)
      throw InputError("nngridKOVAGridWithBoundary: the block counts must not be negative");
    const auto interpolator = LoadInterpolator(dataFile);

    std::string out;
    out.reserve(64 * static_cast<std::size_t>(gnx) * static_cast<std::size_t>(gny) + 256);
    out += "NATN natural neighbour grid\r\n";
    out += std::to_string(gnx) + " " + std::to_string(gny) + "\r\n";
    AppendLine(out, {bx0, bx1, by0, by1});
    AppendLine(out, {gx0 + 0.5 * gdx, gy0 + 0.5 * gdy});
    AppendLine(out, {gdx, gdy});
    out += std::to_string(interpolator->VertexCount()) + "\r\n";

    for (const GridNode &node :
         GridWithBoundary(*interpolator, bx0, bx1, bmx, by0, by1, bmy, gx0, gdx, gnx, gy0, gdy, gny))
      AppendLine(out, {node.x, node.y, node.value});
    gislib::WriteFileAtomically(output, out);
  });
}

std::vector<GridNode> GridWithBoundary(const SibsonInterpolator &interpolator, double bx0, double bx1,
                                       double bmx, double by0, double by1, double bmy, double gx0, double gdx,
                                       std::int32_t gnx, double gy0, double gdy, std::int32_t gny) {
  std::vector<GridNode> nodes;
  nodes.reserve(static_cast<std::size_t>(std::max(0, gnx)) * static_cast<std::size_t>(std::max(0, gny)));
  ForGridNodes(
      interpolator, bx0, bx1, bmx, by0, by1, bmy, gx0, gdx, gnx, gy0, gdy, gny,
      [](std::int32_t, std::int32_t) { return true; },
      [&](std::int32_t, std::int32_t, const GridNode &node) { nodes.push_back(node); });
  return nodes;
}

void ForGridNodes(const SibsonInterpolator &interpolator, double bx0, double bx1, double bmx, double by0,
                  double by1, double bmy, double gx0, double gdx, std::int32_t gnx, double gy0, double gdy,
                  std::int32_t gny, const std::function<bool(std::int32_t, std::int32_t)> &wanted,
                  const std::function<void(std::int32_t, std::int32_t, const GridNode &)> &take) {
  SibsonInterpolator::Cursor cursor;
  for (std::int32_t r = 1; r <= gny; ++r) {
    const double y = gy0 + (r - 0.5) * gdy;
    for (std::int32_t q = 1; q <= gnx; ++q) {
      if (!wanted(r, q))
        continue;
      const double x = gx0 + (q - 0.5) * gdx;
      double value = kMissing;
      if (!InsideBoundary(x, y, bx0, bx1, bmx, by0, by1, bmy) ||
          !interpolator.Interpolate(x, y, cursor, value))
        value = kMissing;
      take(r, q, {x, y, value});
    }
  }
}

std::int32_t calcNNAtPoint(const std::string &dataFile, const std::string &outFile, double x0, double x1,
                           double dx, double y0, double y1, double dy, double px, double py) {
  return RunCall(outFile, [&](const fs::path &output) {
    if (!AllFinite({x0, x1, dx, y0, y1, dy, px, py}))
      throw InputError("calcNNAtPoint: a boundary or point argument is not a finite number");
    const auto interpolator = LoadInterpolator(dataFile);
    std::string out = "NATN natural neighbour point\r\n";
    AppendLine(out, {x0, x1, y0, y1});
    out += std::to_string(interpolator->VertexCount()) + "\r\n";
    SibsonInterpolator::Cursor cursor;
    double value = kMissing;
    if (!InsideBoundary(px, py, x0, x1, dx, y0, y1, dy) || !interpolator->Interpolate(px, py, cursor, value))
      value = kMissing;
    AppendLine(out, {px, py, value});
    gislib::WriteFileAtomically(output, out);
  });
}

} // namespace natneighbour
