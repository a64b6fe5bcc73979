/*
 * Turns the included blocks of one layer of the sample grid into new sample points at their
 * centres. The layer, the grid and the block inclusion are checked in turn, and each refusal
 * returns before the results are touched. The centres then share one depth, pass through the
 * polygon check and are committed together at the end.
 */
#include "main/model/design/StandardGridDesign.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/colLayer.h"
#include "main/model/AnalystMessages.h"
#include "main/model/design/DesignSupport.h"
#include "main/model/producers/ProducerContract.h"
#include "platform/vbrt/Format.h"

namespace design {

double StandardGridSampleDepth(long rule, double zMinimum, double zMaximum) {
  if (rule == 0)
    return zMinimum;
  if (rule == 1)
    return (zMinimum + zMaximum) / 2;
  // Any other rule ends here, not 2 alone. For a layer from 0 to 10, rule 0 gives 0, rule 1 gives
  // 5 and the rest 10.
  return zMaximum;
}

namespace {

// A grid whose numbers are still unset has no block to include.
bool GridIsSet(const clsGridDefinition &grid) {
  return grid.NumberOfX() > 0 && grid.NumberOfY() > 0 && grid.XSize() > 0 && grid.YSize() > 0;
}

} // namespace

bool CalculateStandardGridSampleDesign(const producers::PictureInputs &inputs, bool coreSamples,
                                       const clsStandardSampleDesignParameters &standard,
                                       producers::PictureResults &results, clsErrorReport &errors) {
  return producers::ProducerRan(errors, "CalculateStandardGridSampleDesign", [&] {
    producers::PictureOutputs out;
    const auto layer = producers::StartStandardGrid(inputs, out, errors);
    if (!layer)
      return;
    const auto &gridPointer = standard.GridDefinition();
    if (!gridPointer || !GridIsSet(*gridPointer)) {
      TellAndRefuse(errors, "No valid samples can be generated.");
      return;
    }
    const clsGridDefinition &grid = *gridPointer;
    const long nx = grid.NumberOfX(), ny = grid.NumberOfY();
    std::vector<bool> blocks;
    if (!producers::IncludeBlocksOfGrid(grid, inputs.layers, blocks, errors, inputs.status))
      return;
    // Block flags are 1-based and run by column, then row, then layer. With nx 4, ny 3 and ZOrder
    // 2, first is 12, so row 2, column 3 is flag 12 + 4 + 3 = 19.
    const long first = (layer->ZOrder() - 1) * nx * ny;
    // Half a block is added to its near edge: Xbegin 100, XSize 10 and column 3 give 100 + 20 + 5
    // = 125.
    std::vector<std::pair<double, double>> centres;
    for (long r = 1; r <= ny; ++r)
      for (long c = 1; c <= nx; ++c)
        if (blocks.at(std::size_t(first + (r - 1) * nx + c)))
          centres.emplace_back(grid.Xbegin() + double(c - 1) * grid.XSize() + grid.XSize() / 2,
                               grid.Ybegin() + double(r - 1) * grid.YSize() + grid.YSize() / 2);
    if (centres.empty()) {
      TellAndRefuse(errors, "No valid samples can be generated.");
      return;
    }
    const double depth =
        StandardGridSampleDepth(standard.PointToSampleInTheLayer(), layer->ZMinimum(), layer->ZMaximum());
    NewSamplePoints points;
    for (const auto &[x, y] : centres)
      AppendKeptPoints(inputs.layers, x, y, depth, coreSamples, points);
    CommitWithNewSamples(std::move(out), std::move(points), results);
    // The number told counts the block centres, not the points kept from them.
    model::TellAnalyst(std::to_string(centres.size()) + " new samples (or cores) generated.");
  });
}

} // namespace design
