#include "main/model/design/AdaptiveFillDesign.h"

#include <cmath>

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/colLayer.h"
#include "main/model/design/DesignEstimate.h"
#include "main/model/design/DesignSupport.h"
#include "main/model/design/RankedPlacement.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/ProducerContract.h"

namespace design {

namespace {

constexpr double kNoGap = 1e20;

// The gap distance of every node: the smallest distance from its centre to any point taken
// in so far. Keeping the minimum per node and lowering it with each new point gives the
// same numbers as measuring every point afresh on every pass.
class GapDistances {
public:
  GapDistances(const TieGrid &grid, long nodes) : mGaps(std::size_t(nodes) + 1, kNoGap) {
    mCentres.reserve(std::size_t(nodes) + 1);
    mCentres.push_back({});
    for (long i = 1; i <= nodes; ++i)
      mCentres.push_back(CentreOfNode(i, grid));
  }
  void TakeIn(double x, double y, double z) {
    for (std::size_t i = 1; i < mGaps.size(); ++i) {
      const NodeCentre &c = mCentres[i];
      const double d = std::sqrt((c.x - x) * (c.x - x) + (c.y - y) * (c.y - y) + (c.z - z) * (c.z - z));
      if (d < mGaps[i])
        mGaps[i] = d;
    }
  }
  const std::vector<double> &Gaps() const { return mGaps; }
  const NodeCentre &Centre(long node) const { return mCentres[std::size_t(node)]; }

private:
  std::vector<double> mGaps;
  std::vector<NodeCentre> mCentres;
};

// The new points of a winner: its centre, or with the core option one point per active
// layer holding it.
void PointsOfWinner(const NodeCentre &c, bool core, const colLayer &layers, NewNodePoints &made) {
  made.count = 1;
  if (core)
    modGeneralModeling::ProjectPointOntoActiveLayers(c.x, c.y, layers, made.eastings, made.northings,
                                                     made.depths, made.count);
  else
    modGeneralModeling::MakeSinglePointArrays(c.x, c.y, c.z, made.eastings, made.northings, made.depths);
  made.values.assign(std::size_t(made.count) + 1, 0.0);
}

} // namespace

void CalculateAdaptiveFillSampleLocations(const producers::PictureInputs &inputs,
                                          const RankedSearchOptions &request,
                                          producers::PictureResults &results, long &identified,
                                          clsErrorReport &errors) {
  identified = 0;
  producers::RunProducer(errors, "CalculateAdaptiveFillSampleLocations", [&] {
    const clsGeospatialParameters &settings = inputs.settings;
    const TieGrid grid = TieGridOf(settings);
    const auto &s = inputs.samples;
    std::vector<bool> blocks, dataIncluded;
    if (!IncludeForDesign(inputs, blocks, dataIncluded, errors))
      return;
    GapDistances gaps(grid, long(blocks.size()) - 1);
    for (std::size_t p = 1; p < s.eastings.size(); ++p)
      if (!request.selectedDataOnly || dataIncluded.at(p))
        gaps.TakeIn(s.eastings[p], s.northings[p], s.depths[p]);
    RankedSearchOptions options = request;
    // The gap pass already maximises coverage: spatial coverage takes the first tie.
    options.growTieSet = false;
    options.runningOutTextAtStart = true;
    const auto make = [&](long node, NewNodePoints &made) {
      PointsOfWinner(gaps.Centre(node), request.core, inputs.layers, made);
      for (long i = 1; i <= made.count; ++i)
        gaps.TakeIn(made.eastings[std::size_t(i)], made.northings[std::size_t(i)],
                    made.depths[std::size_t(i)]);
      return true;
    };
    estimation::SampleArrays noPoints{{0.0}, {0.0}, {0.0}, {0.0}};
    NewSamplePoints points;
    const auto result = RunRankedSearch(
        settings, blocks, options, s, dataIncluded, [&](long) { return &gaps.Gaps(); }, make, noPoints,
        points, errors, ProgressOf(inputs));
    if (errors.ErrorID() != 0)
      return;
    identified = result.identified;
    producers::PictureOutputs out;
    out.dataIncluded = std::move(dataIncluded);
    CommitWithNewSamples(std::move(out), std::move(points), results);
  });
}

} // namespace design
