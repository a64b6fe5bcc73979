/*
 * Draws one random point in each included block of the current layer, then keeps those the active
 * polygons admit. Points are drawn for all blocks first and written to the outputs afterwards, so
 * a block that admits no point ends the design with the results untouched. All draws come from one
 * shared random sequence, so the order of blocks and draws is part of what a seed reproduces.
 */
#include "main/model/design/StandardUnalignedGridDesign.h"

#include <QString>
#include <cstdlib>

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsMediaData.h"
#include "main/core/colLayer.h"
#include "main/model/AnalystMessages.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/ProducerContract.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/Random.h"

namespace modGeneralModeling {

using producers::PictureInputs;

namespace {

void Tell(const std::string &text) {
  model::TellAnalyst(text);
}

using producers::TellAndRefuse;

struct GridPoint {
  double x = 0, y = 0;
};

// Draws a point of block (c, r) until the sample inclusion takes it; false after the most
// draws.
[[nodiscard]] bool DrawPointInBlock(const PictureInputs &inputs, const clsGridDefinition &grid, long c,
                                    long r, double z, GridPoint &point, clsErrorReport &errors) {
  // Slot 0 is padding, because the inclusion routine is given 1-based arrays; the point under test
  // sits in slot 1.
  std::vector<double> x{0, 0}, y{0, 0}, depth{0, z};
  std::vector<bool> included;
  for (long draw = 0; draw < kMostDrawsPerBlock; ++draw) {
    // Two separate statements fix the order: the first number goes to x, the second to y. Swapping
    // them would give another design for the same seed.
    const double u = vbrt::Rnd();
    const double v = vbrt::Rnd();
    // With Xbegin 100, XSize 10, column 3 and u 0.25, x is 100 + 20 + 2.5 = 122.5.
    x[1] = grid.Xbegin() + double(c - 1) * grid.XSize() + u * grid.XSize();
    y[1] = grid.Ybegin() + double(r - 1) * grid.YSize() + v * grid.YSize();
    // The flags are cleared before each draw so that no answer from an earlier draw can carry
    // over.
    included.assign(2, false);
    DetermineDataInclusion(x, y, depth, included, inputs.layers, inputs.media.MediaId(), errors);
    if (errors.ErrorID() != 0)
      return false;
    if (included[1]) {
      point = {x[1], y[1]};
      return true;
    }
  }
  TellAndRefuse(errors, "No sample point could be placed in block " + std::to_string(c) + ", " +
                            std::to_string(r) + " of the current layer after " +
                            std::to_string(kMostDrawsPerBlock) +
                            " draws. Check the layer's polygons and its vertical interpolation point.");
  return false;
}

} // namespace

bool CalculateStandardUnalignedGridSampleDesign(const PictureInputs &inputs, bool designCoreSamples,
                                                const clsGridDefinition &grid, long randomSeed,
                                                producers::PictureResults &results, clsErrorReport &errors) {
  return producers::ProducerRan(errors, "CalculateStandardUnalignedGridSampleDesign", [&] {
    producers::PictureOutputs out;
    const auto layer = producers::StartStandardGrid(inputs, out, errors);
    if (!layer)
      return;
    const long nx = grid.NumberOfX(), ny = grid.NumberOfY();
    std::vector<bool> blocks;
    if (!producers::IncludeBlocksOfGrid(grid, inputs.layers, blocks, errors, inputs.status))
      return;
    // The flags before the current layer's blocks are skipped: layer 2 of a 4 by 3 grid starts
    // after flag 12.
    const long first = (inputs.layers.CurrentLayerID() - 1) * nx * ny;
    bool any = false;
    for (long b = 1; b <= nx * ny; ++b)
      any = any || blocks.at(std::size_t(first + b));
    if (!any) {
      TellAndRefuse(errors, "No valid samples can be generated.");
      return;
    }
    // A negative argument makes Rnd restart its sequence from that number, so this must come
    // before the first draw. The sign is dropped first, so 5 and -5 give the same design.
    if (randomSeed != -999)
      vbrt::Rnd(-static_cast<float>(std::labs(randomSeed)));
    const double z = layer->VerticalInterpolationPoint();
    std::vector<GridPoint> points;
    for (long r = 1; r <= ny; ++r)
      for (long c = 1; c <= nx; ++c) {
        // A skipped block uses up no random numbers, so a change in which blocks are included also
        // moves the points of the blocks after it.
        if (!blocks[std::size_t(first + (r - 1) * nx + c)])
          continue;
        GridPoint point;
        if (!DrawPointInBlock(inputs, grid, c, r, z, point, errors))
          return;
        points.push_back(point);
      }
    // Each output starts with an unused slot 0, which keeps the new samples 1-based. The
    // references stay good until the outputs are moved away at the commit.
    auto &e = out.newSampleEastings.emplace(1, 0.0);
    auto &n = out.newSampleNorthings.emplace(1, 0.0);
    auto &d = out.newSampleDepths.emplace(1, 0.0);
    for (const GridPoint &p : points) {
      // The count and kept arrays start afresh for each point, and the kept points are read from
      // index 1. The growing outputs are handed in as well, so each point must be appended before
      // the next is checked.
      long count = 0;
      std::vector<double> keptE, keptN, keptZ;
      KeepPointsInsideActivePolygons(inputs.layers, p.x, p.y, z, designCoreSamples, count, e, n, d, keptE,
                                     keptN, keptZ);
      for (long i = 1; i <= count; ++i) {
        e.push_back(keptE.at(std::size_t(i)));
        n.push_back(keptN.at(std::size_t(i)));
        d.push_back(keptZ.at(std::size_t(i)));
      }
    }
    producers::CommitOutputs(std::move(out), results);
    Tell(std::to_string(points.size()) + " new samples generated.");
  });
}

} // namespace modGeneralModeling
