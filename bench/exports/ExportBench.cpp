// Exporting 10^7 block estimates (a 1000 x 1000 grid of 10 layers): the comma-delimited grid
// estimates and the grid file of one layer of 10^7 blocks, in MB of file per second.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <unistd.h>

#include "main/results/ExportOutputFunctions.h"
#include "platform/gridconvert/IdwGrid.h"

namespace {

constexpr long kSide = 1000;
constexpr long kLayers = 10;
constexpr long kBlocks = kSide * kSide * kLayers;

// Estimates of a real-looking spread (concentrations over several decades), some blocks
// unestimated and some excluded.
struct Blocks {
  // Both arrays have one element more than there are blocks: blocks are numbered from 1, and
  // element 0 only pads.
  std::vector<double> values;
  std::vector<bool> included;
  Blocks() : values(kBlocks + 1), included(kBlocks + 1) {
    // The seed is fixed, so repeated runs export the same numbers and their rates can be compared.
    std::mt19937_64 random(11);
    std::lognormal_distribution<double> concentration(3, 1.5);
    for (long n = 1; n <= kBlocks; ++n) {
      // Every 97th block gets -1e20, the mark of an unestimated one, and every 13th is excluded;
      // block 1261 (13 x 97) is both.
      values[n] = n % 97 == 0 ? -1e20 : concentration(random);
      included[n] = n % 13 != 0;
    }
  }
};

// Built at the first call and shared by both benchmarks, which call it before their timed loops.
const Blocks &TheBlocks() {
  static const Blocks blocks;
  return blocks;
}

std::filesystem::path Folder() {
  static const std::filesystem::path folder = [] {
    // mkdtemp writes the final name over the six X's, so the pattern has to be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "kova_export_benchXXXXXX").string();
    return std::filesystem::path(::mkdtemp(pattern.data()));
  }();
  return folder;
}

void GridEstimatesCsv(benchmark::State &state) {
  const Blocks &b = TheBlocks();
  const std::string path = (Folder() / "grid.csv").string();
  std::vector<double> depths;
  // Depths at mid-layer: 0.5 for layer 1 up to 9.5 for layer 10.
  for (long L = 1; L <= kLayers; ++L)
    depths.push_back(L - 0.5);
  for (auto _ : state) {
    modOutputFunctions::ExportBlocks blocks{kSide, kSide,  500000.5, 4100000.25, 2.5,
                                            2.5,   depths, b.values, b.included, false};
    if (!modOutputFunctions::ExportGridEstimates(path, blocks).written)
      state.SkipWithError("the export was not written");
  }
  // Each iteration overwrites the same file, so its size times the iterations is the total; it
  // must be read before the file is removed.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
  state.counters["lines"] = static_cast<double>(kBlocks);
  std::filesystem::remove(path);
}
BENCHMARK(GridEstimatesCsv)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void IdwGridFile(benchmark::State &state) {
  gridconvert::IdwGrid grid;
  // 10,000 x 1,000 nodes, so that one layer holds all 10^7 values.
  grid.nx = kSide * 10, grid.ny = kSide;
  grid.xSize = grid.ySize = 2.5;
  grid.xEnd = grid.nx * 2.5, grid.yEnd = grid.ny * 2.5, grid.zMaximum = grid.zThickness = 1;
  // Skipping the padding element leaves exactly nx x ny values.
  grid.values.assign(TheBlocks().values.begin() + 1, TheBlocks().values.end());
  const std::filesystem::path path = Folder() / "grid.idw";
  std::string error;
  for (auto _ : state)
    if (!gridconvert::WriteIdwFile(path, grid, error))
      state.SkipWithError(error.c_str());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
  std::filesystem::remove(path);
}
BENCHMARK(IdwGridFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
