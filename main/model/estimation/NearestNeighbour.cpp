/*
 * Gives each block the value of its nearest sample, either through the library's parameter and
 * output files or by a direct call on samples held in memory. NearestNeighborMethod passes both
 * routes to RunSingleValueMethod as callbacks. The two routes share the level helpers for their
 * vertical geometry and NearestNeighbourStep for their errors, so they place the nodes alike and
 * report failures alike.
 */
#include "main/model/estimation/NearestNeighbour.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/model/WorkFileText.h"
#include "main/model/estimation/EstimationLayer.h"
#include "main/model/estimation/InProcessEstimation.h"
#include "main/model/estimation/LibraryOutput.h"
#include "main/model/estimation/ParameterFileParts.h"
#include "main/model/estimation/SingleValueMethod.h"
#include "platform/gislib/GisLib.h"

namespace modGeneralModeling {

namespace {

// Two-dimensional data lie at depth 0: a level of no thickness there finds them by plan distance.
double LevelThickness(const estimation::SuperBlock &block, bool threeDimensional) {
  return threeDimensional ? block.layer->ZThickness() : 0.0;
}

// Half a thickness below the estimation level: level 100 with thickness 4 gives 98. For
// two-dimensional data the thickness is 0 and the bottom is the level itself.
double LevelBottom(const estimation::SuperBlock &block, bool threeDimensional) {
  return estimation::EstimationLevel(block, threeDimensional) - LevelThickness(block, threeDimensional) / 2;
}

// One super block's step, its runtime errors told as a modelling error of the set-up.
void NearestNeighbourStep(clsErrorReport &errors, const std::function<void()> &step) {
  ErrorLocationScope scope(errors, "CalculateNearestNeighbor");
  estimation::TrapStepErrors(errors, "An error (", ") occurred while modeling.", step);
  // The suffix is added while the scope is still open, so it follows the location of this
  // calculation.
  if (errors.ErrorID() != 0)
    errors.setErrorLocation(errors.ErrorLocation() + "\\Settingup");
}

// A super block estimated from the samples in memory, as the library estimates it from the files.
void CalculateNearestNeighborInProcess(const estimation::LibrarySamples &samples,
                                       const estimation::SuperBlock &block,
                                       const clsGeospatialParameters &settings, bool threeDimensional,
                                       std::vector<double> &estimate, clsErrorReport &errors) {
  NearestNeighbourStep(errors, [&] {
    // The centres come from the same node grid that describes the file route's placement, so both
    // routes ask for the same points.
    const estimation::NodePoints nodes =
        estimation::CentresOf(NearestNeighbourNodes(block, settings, threeDimensional));
    std::vector<double> values;
    estimation::RunAsLibraryCall("Nearest neighbor", [&] {
      values = gislib::NearestAtPoints(samples.x, samples.y, samples.z, samples.v, nodes.x, nodes.y, nodes.z);
    });
    // An empty result stores nothing and leaves the super block's estimates as they were.
    if (!values.empty())
      estimation::StoreSuperBlockValues(block, values, estimate);
  });
}

} // namespace

// Turns edges into centres by adding half a block: with x0 = 1000 and a block size of 10 the first
// node lies at 1005, the next at 1015.
gislib::NodeGrid NearestNeighbourNodes(const estimation::SuperBlock &block,
                                       const clsGeospatialParameters &settings, bool threeDimensional) {
  const clsGridDefinition &grid = *settings.GridDefinition();
  gislib::NodeGrid nodes;
  nodes.nx = static_cast<int>(block.width);
  nodes.ny = static_cast<int>(block.height);
  // A super block covers one level, so each layer needs its own call.
  nodes.nz = 1;
  nodes.xsiz = grid.XSize();
  nodes.ysiz = grid.YSize();
  nodes.zsiz = LevelThickness(block, threeDimensional);
  nodes.xmn = block.x0 + 0.5 * nodes.xsiz;
  nodes.ymn = block.y0 + 0.5 * nodes.ysiz;
  // Adding back the half thickness that LevelBottom took off returns to the estimation level. The
  // detour follows the library, which starts from the bottom edge in the file.
  nodes.zmn = LevelBottom(block, threeDimensional) + 0.5 * nodes.zsiz;
  return nodes;
}

// Writes edges where NearestNeighbourNodes gives centres. The lines hold bare numbers without
// labels, so their order is all that tells them apart: origin, block sizes, block counts, number
// of samples.
void WriteNearestNeighborParametersToFile(const estimation::SuperBlock &block, bool threeDimensional,
                                          const clsGeospatialParameters &settings, long sampleCount,
                                          const std::filesystem::path &folder) {
  const clsGridDefinition &grid = *settings.GridDefinition();
  const double thickness = LevelThickness(block, threeDimensional);
  const double bottom = LevelBottom(block, threeDimensional);
  estimation::WorkFileText text;
  text.Line({block.x0, block.y0, bottom});
  text.Line({grid.XSize(), grid.YSize(), thickness});
  text.Line({double(block.width), double(block.height), 1});
  text.Line({double(sampleCount)});
  text.Save(folder / "nn.dat");
}

// The output has no header and no coordinates, so the reading order alone ties a value to its
// block. A short file raises an error from Next; the blocks read before it keep their new values
// and the rest are untouched.
void ReadNearestNeighborGrid(const std::filesystem::path &file, const estimation::SuperBlock &block,
                             std::vector<double> &estimate) {
  estimation::LibraryOutput out(file);
  for (long r = 1; r <= block.height; ++r)
    for (long q = 1; q <= block.width; ++q)
      estimate[std::size_t(block.Index(r, q))] = estimation::StoredLibraryValue(out.Next());
}

// The three steps depend on their order: the parameters must describe this super block before the
// library runs, and the output is read before the next super block's call replaces it. An error in
// one step skips those after it.
void CalculateNearestNeighbor(const estimation::SuperBlock &block, const clsGeospatialParameters &settings,
                              bool threeDimensional, long sampleCount, std::vector<double> &estimate,
                              clsErrorReport &errors, const std::filesystem::path &folder) {
  NearestNeighbourStep(errors, [&] {
    WriteNearestNeighborParametersToFile(block, threeDimensional, settings, sampleCount, folder);
    estimation::CallEstimationLibrary(&gislib::DoNearNeighbor, folder, "nn.out", "Nearest neighbor");
    ReadNearestNeighborGrid(folder / "nn.out", block, estimate);
  });
}

void NearestNeighborMethod(const estimation::EstimationContext &c, std::vector<double> &estimate) {
  // Only the file route needs the count, which goes into each parameter file.
  const long sampleCount = c.samples.Count();
  estimation::RunSingleValueMethod(
      c, "NearestNeighborMethod", estimate,
      [&](const estimation::SuperBlock &block) {
        CalculateNearestNeighbor(block, c.settings, c.threeDimensional, sampleCount, estimate, c.errors,
                                 c.folder);
      },
      [&](const estimation::SuperBlock &block, const estimation::LibrarySamples &inMemory) {
        CalculateNearestNeighborInProcess(inMemory, block, c.settings, c.threeDimensional, estimate,
                                          c.errors);
      },
      false);
}

} // namespace modGeneralModeling
