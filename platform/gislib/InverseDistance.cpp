// Inverse distance (DoInvDist) and nearest neighbour (DoNearNeighbor) of one super block.
#include "platform/gislib/ArrayKriging.h"
#include "platform/gislib/EstimationGrid.h"
#include "platform/gislib/GisLib.h"
#include "platform/gislib/NodeEstimates.h"
#include "platform/gislib/OrdinaryKriging.h"
#include "platform/gislib/Parallel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace gislib {

namespace fs = std::filesystem;

namespace {

// id.par: data, columns, output, debug file, grid, search, power. No trimming.
void InverseDistance(CallFiles &files) {
  ParameterFile par(files.folder / "id.par");
  // The output and debug paths are stored before the grid and the search are read, so an error
  // further down leaves `files` with both names from id.par.
  files.outputFile = files.Resolve(par.Text(3, "output file"));
  files.debugFile = files.Resolve(par.Text(4, "debug file"));
  const fs::path dataFile = files.Resolve(par.Text(1, "data file"));
  const SampleColumns columns = ReadColumns(par, 2);
  const NodeGrid grid = ReadNodeGrid(par, 5);
  const SearchParameters search = ReadSearch(par, 8, 9, 10, 11);
  const double power = par.Number(12, "inverse distance power");

  auto samples = LoadSamples(dataFile, columns);
  if (samples->size() == 0)
    throw InputError(dataFile.filename().string() + " holds no sample");
  // For returns its latest search again when both the sample set object and the parameters match,
  // so a repeated run on the same set builds no second tree.
  auto neighbours = NeighbourSearch::For(samples, search);
  const double coincident2 = neighbours->coincident2();

  // Every node starts as missing. Each row fills its own stretch of nx values, so rows can run in
  // parallel without sharing an element: with nx = 10, row 2 and ix = 3 give node 23.
  std::vector<double> estimate(grid.Count(), kMissing);
  MissingTally missing;
  ParallelFor<std::vector<int>>(
      grid.Rows(),
      [&](std::vector<int> &ids, std::size_t row) {
        const double y = grid.Y(row), z = grid.Z(row);
        for (int ix = 0; ix < grid.nx; ++ix) {
          const std::size_t node = row * static_cast<std::size_t>(grid.nx) + static_cast<std::size_t>(ix);
          missing.Count(
              InverseDistanceNode(*neighbours, power, coincident2, grid.X(ix), y, z, ids, estimate[node]));
        }
      },
      static_cast<std::size_t>(grid.nx));

  // Asked before the write, so a throw here means this function writes no output file.
  missing.RefuseOverflow();
  WriteNodeRecords(files.outputFile, grid, {&estimate});
  files.note = missing.NoteWhenNoneEstimated(estimate, search);
}

// nn.dat: the super block's west, south and bottom edges; block sizes; block counts;
// the caller's number of samples. The samples come from temp.dat (x, y, z, value).
void NearestNeighbour(CallFiles &files) {
  ParameterFile par(files.folder / "nn.dat");
  const auto origin = par.Numbers(1, 3, "west, south and bottom edges");
  const auto size = par.Numbers(2, 3, "block sizes");
  NodeGrid grid;
  grid.nx = par.Integer(3, 0, 3, "block counts");
  grid.ny = par.Integer(3, 1, 3, "block counts");
  grid.nz = par.Integer(3, 2, 3, "block counts");
  CheckNodeCounts(grid.nx, grid.ny, grid.nz);
  // A count of 0 or less switches off the short-file test below, which compares it with the lines
  // read rather than with the samples kept.
  const int expected = par.Integer(4, 0, 1, "number of samples");
  grid.xsiz = size[0];
  grid.ysiz = size[1];
  grid.zsiz = size[2];
  // Half a block takes each edge to the centre of the first block: a west edge of 100 with blocks
  // of 10 gives 105.
  grid.xmn = origin[0] + 0.5 * size[0];
  grid.ymn = origin[1] + 0.5 * size[1];
  grid.zmn = origin[2] + 0.5 * size[2];

  auto samples = LoadSamples(files.folder / "temp.dat", SampleColumns{});
  if (samples->size() == 0)
    throw InputError("temp.dat holds no sample");
  // Samples appended after the caller counted them are used too; fewer is a short file.
  if (expected > 0 && samples->linesRead < static_cast<std::size_t>(expected))
    throw InputError("temp.dat holds fewer samples than nn.dat line 4 gives");
  std::vector<double> px, py, pz;
  // x runs fastest, and the output lines keep this order: with nx = 3, row 2 and ix = 1 become
  // point 7, the eighth line of the file.
  for (std::size_t row = 0; row < grid.Rows(); ++row)
    for (int ix = 0; ix < grid.nx; ++ix) {
      px.push_back(grid.X(ix));
      py.push_back(grid.Y(row));
      pz.push_back(grid.Z(row));
    }
  const std::vector<double> value =
      NearestAtPoints(samples->x, samples->y, samples->z, samples->v, px, py, pz);
  if (std::all_of(value.begin(), value.end(), [](double v) { return v == kMissing; }))
    files.note = "no sample lies at a finite distance from any block (the coordinates are too large to "
                 "compute distances with)";

  std::string out;
  out.reserve(value.size() * 20);
  for (double v : value) {
    AppendNumber(out, v);
    out += "\r\n";
  }
  WriteFileAtomically(files.outputFile, out);
}

} // namespace

bool DoInvDist(const fs::path &folder) {
  return RunEstimation(folder, "id.dbg", "id.out", InverseDistance);
}
// The working directory belongs to the whole process, so calls for different folders at one time
// need the overload that takes a folder.
bool DoInvDist() {
  return DoInvDist(fs::current_path());
}

// NearestNeighbour takes no file names from nn.dat and leaves both names as given here.
bool DoNearNeighbor(const fs::path &folder) {
  return RunEstimation(folder, "nn.dbg", "nn.out", NearestNeighbour);
}
bool DoNearNeighbor() {
  return DoNearNeighbor(fs::current_path());
}

} // namespace gislib
