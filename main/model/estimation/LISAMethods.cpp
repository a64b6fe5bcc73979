/*
 * Computes local spatial statistics for the blocks, from the samples alone in LISAMethod or
 * together with existing block estimates in LISAProductMethod. Both give RunLISA a step that picks
 * the statistic from the model choice. RunLISA prepares the samples once, then builds the nodes of
 * each super block, lets the step fill a small vector for it and copies that into the full result.
 * These vectors count from 1 and leave entry 0 unused. A statistic that fails raises an error,
 * which ends up in the error report and makes the methods return false.
 */
#include "main/model/estimation/LISAMethods.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/model/estimation/EstimationChecks.h"
#include "main/model/estimation/EstimationLayer.h"
#include "main/model/estimation/LayerRunFrame.h"
#include "main/model/estimation/SpatialStatistics.h"
#include "main/model/modGeneralModeling.h"
#include "platform/vbrt/RtError.h"

namespace modGeneralModeling {

namespace {

// Holds the samples only, with no grid: enough for the preparation, and the base on which Nodes
// sets the super block's grid.
estimation::LISANodes SampleNodes(const estimation::EstimationContext &c) {
  return {c.samples.eastings, c.samples.northings, c.samples.depths, c.samples.values};
}

estimation::LISANodes Nodes(const estimation::EstimationContext &c, const estimation::SuperBlock &block,
                            const estimation::LISASamples *prepared) {
  const clsGridDefinition &grid = *c.settings.GridDefinition();
  estimation::LISANodes nodes = SampleNodes(c);
  // A borrowed pointer: RunLISA owns the prepared samples and keeps them until the layer run is
  // over.
  nodes.prepared = prepared;
  nodes.w = block.width;
  nodes.h = block.height;
  nodes.dx = grid.XSize();
  nodes.dy = grid.YSize();
  // Block centres: the estimates the products combine with lie there too.
  nodes.x0 = block.x0 + grid.XSize() / 2;
  nodes.y0 = block.y0 + grid.YSize() / 2;
  nodes.searchRadius = c.settings.LISASearchRadius();
  // Depths count from 1 too, so the 0 only fills entry 0 and the layer's interpolation depth is
  // the single real one.
  nodes.depths = {0, block.layer->VerticalInterpolationPoint()};
  return nodes;
}

// Entries of the super block's blocks in one layer, in node order.
template <class T>
std::vector<T> OfSuperBlock(const std::vector<T> &grid, const estimation::SuperBlock &block) {
  // Node order is row by row: in a super block 50 wide, row 2, column 3 lands in entry 53,
  // whatever its index in the full grid.
  std::vector<T> part(std::size_t(block.width * block.height) + 1, T{});
  for (long r = 1; r <= block.height; ++r)
    for (long q = 1; q <= block.width; ++q)
      part[std::size_t((r - 1) * block.width + q)] = grid[std::size_t(block.Index(r, q))];
  return part;
}

// The way back from OfSuperBlock. A part that came back too short throws at at(), while the result
// is written unchecked and must already have its full size.
void Store(const std::vector<double> &part, const estimation::SuperBlock &block,
           std::vector<double> &result) {
  for (long r = 1; r <= block.height; ++r)
    for (long q = 1; q <= block.width; ++q)
      result[std::size_t(block.Index(r, q))] = part.at(std::size_t((r - 1) * block.width + q));
}

// Ripley's K gets the nodes of all layers at once, with a flag for each block telling whether it
// is included; the layer number says which layer the part is for.
void RipleysK(const estimation::EstimationContext &c, const estimation::SuperBlock &block,
              estimation::LISANodes &nodes, std::vector<double> &part, bool &ok) {
  const colLayer &layers = *c.settings.Layers();
  // Drops the single layer depth set by Nodes before the depths of all layers are added.
  nodes.depths = {0};
  std::vector<bool> includes(1, false);
  for (long l = 1; l <= layers.Count(); ++l) {
    nodes.depths.push_back(layers.Item(std::to_string(l))->VerticalInterpolationPoint());
    // Only the layer number of the copy changes, so that Index finds the same rows and columns in
    // layer l.
    estimation::SuperBlock other = block;
    other.layerNumber = l;
    const auto flags = OfSuperBlock(c.blockIncluded, other);
    // Entry 0 of each layer's flags is skipped to keep the numbering unbroken: with 2500 blocks
    // per layer, layer 2 starts at entry 2501.
    includes.insert(includes.end(), flags.begin() + 1, flags.end());
  }
  estimation::CurrentSpatialStatistics().ReturnRipleysK3D(nodes, block.layerNumber, includes, part, ok);
}

// A statistic that could not be computed fails the run instead of leaving zeros as values.
void RequireComputed(bool ok) {
  if (!ok)
    vbrt::Raise(5, "The local spatial statistics could not be computed.");
}

// The step of one super block: its nodes (with the run's prepared samples) and its part of
// the result.
using LISAStep =
    std::function<void(const estimation::SuperBlock &, estimation::LISANodes &, std::vector<double> &)>;

bool RunLISA(const estimation::EstimationContext &c, const char *location, std::vector<double> &result,
             const LISAStep &step) {
  // This refusal comes before the layer run starts, so the result keeps its old contents.
  if (estimation::IsEmptyBox(c.settings.LISASearchRadius())) {
    ErrorLocationScope scope(c.errors, location);
    c.errors.setErrorDescription(estimation::EmptyBoxRefusal("Search Radius box", "LISA"));
    c.errors.setErrorID(-1);
    return false;
  }
  estimation::MethodSteps steps;
  steps.locationName = location;
  // The samples' search structure and moments serve every super block of the run.
  std::shared_ptr<const estimation::LISASamples> prepared;
  steps.prepare = [&] {
    prepared = estimation::CurrentSpatialStatistics().Prepare(SampleNodes(c));
    result.assign(std::size_t(modGeneralModeling::NumberOfBlocks(c.settings)) + 1, 0.0);
  };
  steps.estimate = [&](const estimation::SuperBlock &block) {
    // The location name also selects the name of the step: anything but "LISAMethod" is reported
    // as the product step, so a further caller needs a case of its own here.
    ErrorLocationScope scope(c.errors, std::string(location) == "LISAMethod" ? "CalculateLISAValues"
                                                                             : "CalculateLISAProductValues");
    try {
      std::vector<double> part(std::size_t(block.width * block.height) + 1, 0.0);
      estimation::LISANodes nodes = Nodes(c, block, prepared.get());
      step(block, nodes, part);
      // Storing comes last, so a step that raises an error leaves this super block's entries at
      // the 0 set in the preparation.
      Store(part, block, result);
    } catch (const vbrt::RtError &error) {
      c.errors.setErrorDescription(error.Description());
      c.errors.setErrorID(error.Number());
    }
  };
  // The result is complete once the last super block is stored, so nothing remains to be done
  // here.
  steps.finish = [] {};
  steps.finalEstimate = [&]() -> const std::vector<double> & { return result; };
  estimation::RunLayerFrame(c, steps);
  return c.errors.ErrorID() == 0;
}

} // namespace

bool LISAMethod(const estimation::EstimationContext &c, std::vector<double> &result) {
  const long choice = c.settings.LISAModelChoice();
  return RunLISA(
      c, "LISAMethod", result,
      [&](const estimation::SuperBlock &block, estimation::LISANodes &nodes, std::vector<double> &part) {
        // A choice without a statistic leaves the blocks at 0.
        bool ok = choice < 1 || choice > 3;
        // Choice 1 is Moran's I, 2 Ripley's K and 3 Geary's C; for these ok starts false and the
        // statistic has to set it.
        if (choice == 1)
          estimation::CurrentSpatialStatistics().ReturnLISAMoransI3D(nodes, part, ok);
        else if (choice == 3)
          estimation::CurrentSpatialStatistics().ReturnLISAGearysC3D(nodes, part, ok);
        else if (choice == 2)
          RipleysK(c, block, nodes, part, ok);
        RequireComputed(ok);
      });
}

bool LISAProductMethod(const estimation::EstimationContext &c, const std::vector<double> &estimates,
                       std::vector<double> &result) {
  const long choice = c.settings.LISAModelChoice();
  return RunLISA(
      c, "LISAProductMethod", result,
      [&](const estimation::SuperBlock &block, estimation::LISANodes &nodes, std::vector<double> &part) {
        // The estimates are cut to the super block in node order, so entry n belongs to node n of
        // the grid passed with them.
        const std::vector<double> local = OfSuperBlock(estimates, block);
        // Choices 4 and 5 start as not computed and depend on the statistic to report success.
        // Another choice starts as true, passes RequireComputed and leaves the blocks at 0.
        bool ok = choice != 4 && choice != 5;
        if (choice == 4)
          estimation::CurrentSpatialStatistics().ReturnLISAMoransIProduct3D(nodes, local, part, ok);
        else if (choice == 5)
          estimation::CurrentSpatialStatistics().ReturnLISAGearysCProduct3D(nodes, local, part, ok);
        RequireComputed(ok);
      });
}

} // namespace modGeneralModeling
