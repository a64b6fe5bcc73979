/*
 * Estimates blocks by natural neighbour interpolation along two routes: through work files
 * exchanged with the library, or in memory from one interpolator built over the samples.
 * NaturalNeighborMethod fills a set of steps and hands them to the layer frame, which runs them
 * super block by super block. The preparation step decides whether the run resumes an earlier
 * estimate; the later steps read that decision and the shared interpolator by reference, so they
 * depend on the preparation having run. Both routes store into the same estimate array, whose
 * blocks are numbered from 1.
 */
#include "main/model/estimation/NaturalNeighbour.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/model/estimation/EstimationChecks.h"
#include "main/model/estimation/LayerRunFrame.h"
#include "main/model/estimation/LibraryOutput.h"
#include "main/model/estimation/SingleValueMethod.h"
#include "main/model/estimation/TemporaryDataFile.h"
#include "main/model/modGeneralModeling.h"
#include "platform/natneighbour/NaturalNeighbour.h"
#include "platform/vbrt/RtError.h"

namespace modGeneralModeling {

namespace {

// The file route and the in-memory route both pass their values through here, so a block without a
// value carries the same mark whichever route ran. The test is for exact equality.
double NaturalNeighbourValue(double value) {
  return value == -9999 ? -1e20 : value;
}

// Skips the header lines; a file with fewer lines is an end-of-file error (62).
void SkipHeader(estimation::LibraryOutput &out, int lines) {
  for (int i = 0; i < lines; ++i)
    if (!out.SkipLine())
      throw vbrt::RtError(62, vbrt::StandardDescription(62));
}

// Turns a runtime error of the step into an entry in the error record, so callers learn of it from
// ErrorID and not from an exception. Other exception types pass through.
void Trap(clsErrorReport &errors, const std::function<void()> &step) {
  try {
    step();
  } catch (const vbrt::RtError &error) {
    errors.setErrorDescription(error.Description());
    errors.setErrorID(error.Number());
  }
}

} // namespace

// The header is skipped outside the try block, so a file that is too short for it raises to the
// caller, while an error in the body is swallowed below.
void ReadNaturalNeighborGrid(const std::filesystem::path &file, const estimation::SuperBlock &block,
                             std::vector<double> &estimate) {
  estimation::LibraryOutput out(file);
  SkipHeader(out, 6);
  // Marks the whole super block before any value is read. Without this pass, blocks after a short
  // body would keep what the array held before, such as the 0 a fresh run starts with.
  for (long r = 1; r <= block.height; ++r)
    for (long q = 1; q <= block.width; ++q)
      estimate[block.Index(r, q)] = -1e20;
  try {
    for (long r = 1; r <= block.height; ++r)
      for (long q = 1; q <= block.width; ++q) {
        // The two coordinates are read and dropped: a value belongs to its block by its place in
        // the file alone, with q running fastest within each row r.
        out.Next();
        out.Next();
        estimate[block.Index(r, q)] = NaturalNeighbourValue(out.Next());
      }
  } catch (const vbrt::RtError &) {
    // A short body leaves the blocks not read missing.
  }
}

namespace {

// The interpolator of the samples as the library builds it from the work file: easting,
// northing and value of each sample.
std::shared_ptr<const natneighbour::SibsonInterpolator>
InterpolatorOf(const estimation::SampleArrays &samples) {
  std::vector<natneighbour::Sample> plane;
  // Sample arrays are read from element 1. Depths are left out, so samples at different depths lie
  // in one plane.
  for (long i = 1; i <= samples.Count(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    plane.push_back({samples.eastings.at(k), samples.northings.at(k), samples.values[k]});
  }
  return std::make_shared<const natneighbour::SibsonInterpolator>(plane);
}

// A super block interpolated in memory, as the library interpolates it from the files.
void CalculateNaturalNeighborValuesInProcess(const natneighbour::SibsonInterpolator &interpolator,
                                             const estimation::SuperBlock &block,
                                             const clsGeospatialParameters &settings,
                                             std::vector<double> &estimate, clsErrorReport &errors) {
  ErrorLocationScope scope(errors, "CalculateNaturalNeighborValues");
  const clsGridDefinition &grid = *settings.GridDefinition();
  // The far edges of the super block. With x0 = 1000, 500 blocks and a block size of 10, x1 is
  // 6000 and the margin passed below is 1 % of the extent, 50.
  const double x1 = block.x0 + double(block.width) * grid.XSize();
  const double y1 = block.y0 + double(block.height) * grid.YSize();
  const auto nodes = natneighbour::GridWithBoundary(
      interpolator, block.x0, x1, (x1 - block.x0) * 0.01, block.y0, y1, (y1 - block.y0) * 0.01, block.x0,
      grid.XSize(), std::int32_t(block.width), block.y0, grid.YSize(), std::int32_t(block.height));
  // The nodes come back as one flat list counted from 0, row after row, while r and q count from
  // 1. With a width of 500, block (2, 1) is node 500.
  std::size_t node = 0;
  for (long r = 1; r <= block.height; ++r)
    for (long q = 1; q <= block.width; ++q, ++node)
      estimate[block.Index(r, q)] = NaturalNeighbourValue(nodes[node].value);
}

// The blocks of a super block that `redo` (1-based, one layer) marks, interpolated in memory
// as the library interpolates them from the files; the others keep their values.
void CalculateMarkedNaturalNeighborValues(const natneighbour::SibsonInterpolator &interpolator,
                                          const estimation::SuperBlock &block,
                                          const clsGeospatialParameters &settings,
                                          const std::vector<bool> &redo, std::vector<double> &estimate) {
  const clsGridDefinition &grid = *settings.GridDefinition();
  const double x1 = block.x0 + double(block.width) * grid.XSize();
  const double y1 = block.y0 + double(block.height) * grid.YSize();
  // Position of a block within one layer, counted from 1, because the marks cover a single layer
  // and block.Index addresses the whole estimate. With nx = 1200, size = 500, j = 1 and k = 2,
  // block (3, 4) is 1200 * 2 + 500 + 4 = 2904.
  const auto inLayer = [&](long r, long q) {
    return std::size_t(block.nx * ((block.j - 1) * block.size + r - 1) + (block.k - 1) * block.size + q);
  };
  // The first callback picks the nodes to interpolate and the second receives their values. The
  // boundary is that of the full super block, the same as in a complete run.
  natneighbour::ForGridNodes(
      interpolator, block.x0, x1, (x1 - block.x0) * 0.01, block.y0, y1, (y1 - block.y0) * 0.01, block.x0,
      grid.XSize(), std::int32_t(block.width), block.y0, grid.YSize(), std::int32_t(block.height),
      [&](std::int32_t r, std::int32_t q) { return bool(redo.at(inLayer(r, q))); },
      [&](std::int32_t r, std::int32_t q, const natneighbour::GridNode &node) {
        estimate[std::size_t(block.Index(r, q))] = NaturalNeighbourValue(node.value);
      });
}

// Tests a copy because CutToBlocksToRedo may change the block it is given. The original must keep
// its full width and height, from which the boundary and its margins are computed.
bool AnyMarked(const estimation::SuperBlock &block, const std::vector<bool> &redo) {
  estimation::SuperBlock cut = block;
  return estimation::CutToBlocksToRedo(cut, redo);
}

} // namespace

// Needs "temp.dat" in the folder beforehand; the preparation step writes it once and each super
// block's call reads it again.
void CalculateNaturalNeighborValues(const estimation::SuperBlock &block,
                                    const clsGeospatialParameters &settings, std::vector<double> &estimate,
                                    clsErrorReport &errors, const std::filesystem::path &folder) {
  ErrorLocationScope scope(errors, "CalculateNaturalNeighborValues");
  const clsGridDefinition &grid = *settings.GridDefinition();
  const double x1 = block.x0 + double(block.width) * grid.XSize();
  const double y1 = block.y0 + double(block.height) * grid.YSize();
  Trap(errors, [&] {
    // The old output goes first, so that a call that writes nothing cannot pass off the previous
    // super block's values as its own.
    estimation::DeleteOutputFile(folder / "natn.out");
    natneighbour::nngridKOVAGridWithBoundary(
        (folder / "temp.dat").string(), (folder / "natn.out").string(), block.x0, x1, (x1 - block.x0) * 0.01,
        block.y0, y1, (y1 - block.y0) * 0.01, block.x0, grid.XSize(), std::int32_t(block.width), block.y0,
        grid.YSize(), std::int32_t(block.height), 0);
    ReadNaturalNeighborGrid(folder / "natn.out", block, estimate);
  });
}

void CalculateNaturalNeighborValuesAtPoints(const estimation::SampleArrays &samples,
                                            const clsGeospatialParameters &settings, double px, double py,
                                            double &estimate, clsErrorReport &errors,
                                            const std::filesystem::path &folder) {
  ErrorLocationScope scope(errors, "CalculateNaturalNeighborValuesAtPoints");
  clsGeospatialParameters natural = settings;
  // The data file is set up for scheme 5 whatever scheme the caller's settings hold; the change is
  // made on a copy.
  natural.setChosenInterpolationScheme(5);
  SetupTheTemporaryDataFile(samples.values, samples.eastings, samples.northings, samples.depths, false, false,
                            natural, errors, folder);
  // Without a data file there is nothing to interpolate, so the library is not called and the
  // estimate stays as it was.
  if (errors.ErrorID() != 0)
    return;
  const clsGridDefinition &grid = *settings.GridDefinition();
  // The boundary here spans the whole grid, not one super block, since a single point belongs to
  // no super block.
  const double x0 = grid.Xbegin(), x1 = grid.XEnd(), y0 = grid.Ybegin(), y1 = grid.YEnd();
  Trap(errors, [&] {
    estimation::DeleteOutputFile(folder / "natn.out");
    natneighbour::calcNNAtPoint((folder / "temp.dat").string(), (folder / "natn.out").string(), x0, x1,
                                (x1 - x0) * 0.01, y0, y1, (y1 - y0) * 0.01, px, py);
    estimation::LibraryOutput out(folder / "natn.out");
    // The point output has three header lines, against six for the grid. A missing header still
    // reaches Trap and is recorded; only a missing value is ignored.
    SkipHeader(out, 3);
    try {
      out.Next();
      out.Next();
      estimate = NaturalNeighbourValue(out.Next());
    } catch (const vbrt::RtError &) {
      // No value: the estimate keeps what it held.
    }
  });
}

void NaturalNeighborMethod(const estimation::EstimationContext &c, std::vector<double> &estimate) {
  {
    // This scope closes before the frame runs, which receives the same location name through the
    // steps.
    ErrorLocationScope scope(c.errors, "NaturalNeighborMethod");
    if (!estimation::CheckSamplesPresent(c.samples, c.errors))
      return;
  }
  std::shared_ptr<const natneighbour::SibsonInterpolator> inMemory;
  // An earlier run's estimate with the blocks that new samples may change: only those are
  // interpolated again, in memory (the library's calls take whole tiles).
  bool resumed = false;
  estimation::MethodSteps steps;
  steps.locationName = "NaturalNeighborMethod";
  steps.superBlockSize = 500;
  steps.prepare = [&] {
    // One element more than there are blocks, because element 0 is unused.
    const std::size_t blocks = std::size_t(modGeneralModeling::NumberOfBlocks(c.settings)) + 1;
    resumed = estimation::ResumesEarlierRun(c, blocks);
    if (c.inProcess || resumed)
      inMemory = InterpolatorOf(c.samples);
    if (!c.inProcess && c.writeDataFile)
      SetupTheTemporaryDataFile(c.samples.values, c.samples.eastings, c.samples.northings, c.samples.depths,
                                false, c.threeDimensional, c.settings, c.errors, c.folder);
    // A resumed run starts from the kept values, since blocks that are not marked are never
    // written again.
    if (resumed)
      estimate = *c.keptEstimate;
    else
      estimate.assign(blocks, 0.0);
  };
  steps.runs = [&](estimation::SuperBlock &block) { return !resumed || AnyMarked(block, *c.blocksToRedo); };
  // The resumed case must be tested first: the interpolator exists then too, and the second branch
  // would interpolate every block of the super block.
  steps.estimate = [&](const estimation::SuperBlock &block) {
    if (resumed)
      CalculateMarkedNaturalNeighborValues(*inMemory, block, c.settings, *c.blocksToRedo, estimate);
    else if (inMemory)
      CalculateNaturalNeighborValuesInProcess(*inMemory, block, c.settings, estimate, c.errors);
    else
      CalculateNaturalNeighborValues(block, c.settings, estimate, c.errors, c.folder);
  };
  steps.finish = [] {};
  // The return type is spelled out because a lambda would otherwise deduce a plain vector and
  // return a copy.
  steps.finalEstimate = [&]() -> const std::vector<double> & { return estimate; };
  estimation::RunLayerFrame(c, steps);
}

} // namespace modGeneralModeling
