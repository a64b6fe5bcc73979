#include "main/model/design/AdaptiveFillDesign.h"

#include <cmath>

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMediaData.h"
#include "main/core/colLayer.h"
#include "main/model/AnalystMessages.h"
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
  double Gap(long node) const { return mGaps[std::size_t(node)]; }
  const NodeCentre &Centre(long node) const { return mCentres[std::size_t(node)]; }

private:
  std::vector<double> mGaps;
  std::vector<NodeCentre> mCentres;
};

struct Pass {
  std::vector<long> tied;
  bool canceled = false;
};

Pass GapPass(const colLayer &layers, const TieGrid &grid, const std::vector<bool> &qualifying,
             const std::vector<bool> &included, const GapDistances &gaps, kova::Feedback &progress) {
  Pass pass;
  double best = -1e20;
  const long perLayer = grid.nx * grid.ny;
  for (long layer = 1; layer < long(grid.layerDepths.size()); ++layer) {
    if (!layers.Item(layer)->Interpolate())
      continue;
    for (long row = 1; row <= grid.ny; ++row) {
      if (progress.IsCanceled()) {
        pass.canceled = true;
        return pass;
      }
      const long first = (layer - 1) * perLayer + (row - 1) * grid.nx;
      for (long node = first + 1; node <= first + grid.nx; ++node) {
        if (!qualifying[std::size_t(node)] || !included[std::size_t(node)])
          continue;
        const double g = gaps.Gap(node);
        if (g > best) {
          best = g;
          pass.tied.assign(1, node);
        } else if (g == best) {
          pass.tied.push_back(node);
        }
      }
    }
  }
  return pass;
}

long Winner(const AdaptiveFillRequest &request, const std::vector<long> &tied, const TieGrid &grid, long k) {
  if (request.tieBreaker == 4 || tied.size() == 1)
    return tied.front();
  const std::vector<double> none{0.0};
  return SampleDesignFindAWinner3D(request.tieBreaker, tied, grid, none, none, none,
                                   double(request.tieBreakerSeed) + double(k));
}

} // namespace

void CalculateAdaptiveFillSampleLocations(const producers::PictureInputs &inputs,
                                          const AdaptiveFillRequest &request,
                                          producers::PictureResults &results, long &identified,
                                          clsErrorReport &errors) {
  identified = 0;
  producers::RunProducer(errors, "CalculateAdaptiveFillSampleLocations", [&] {
    kova::Feedback &progress = inputs.progress ? *inputs.progress : kova::NoFeedback();
    const clsGeospatialParameters &settings = inputs.settings;
    const TieGrid grid = TieGridOf(settings);
    const auto &s = inputs.samples;
    std::vector<bool> blocks, dataIncluded;
    progress.SetText("Preparing to calculate sample locations...");
    modGeneralModeling::ConfigureSpatialInclusions(13, s.eastings, s.northings, s.depths, inputs.layers,
                                                   *settings.GridDefinition(), blocks, dataIncluded, errors,
                                                   inputs.media, 0, progress);
    if (errors.ErrorID() != 0)
      return;
    long qualifyingCount = 0;
    std::vector<bool> qualifying;
    modGeneralModeling::IdentifyQualifyingSampleNodes(settings, blocks, qualifyingCount, qualifying,
                                                      request.separation, s.Count(), request.selectedDataOnly,
                                                      s.eastings, s.northings, s.depths, dataIncluded, true,
                                                      request.separationDistance, errors);
    if (errors.ErrorID() != 0)
      return;
    producers::PictureOutputs out;
    NewSamplePoints points;
    const auto commit = [&] {
      out.dataIncluded = dataIncluded;
      out.newSampleEastings = points.eastings;
      out.newSampleNorthings = points.northings;
      out.newSampleDepths = points.depths;
      producers::CommitOutputs(std::move(out), results);
    };
    if (qualifyingCount < 1) {
      model::TellAnalyst(NoMoreQualifyingNodesText(0));
      commit();
      return;
    }
    GapDistances gaps(grid, long(blocks.size()) - 1);
    for (std::size_t p = 1; p < s.eastings.size(); ++p)
      if (!request.selectedDataOnly || dataIncluded.at(p))
        gaps.TakeIn(s.eastings[p], s.northings[p], s.depths[p]);
    progress.SetMaximum(double(request.requested));
    for (long k = 1; k <= request.requested; ++k) {
      progress.SetText("Sample " + std::to_string(k) + " of " + std::to_string(request.requested));
      progress.SetProgress(double(k - 1));
      const Pass pass = GapPass(*settings.Layers(), grid, qualifying, blocks, gaps, progress);
      if (pass.canceled || progress.IsCanceled()) {
        errors.setErrorID(-1);
        return;
      }
      if (pass.tied.empty()) {
        model::TellAnalyst(NoMoreQualifyingNodesText(identified));
        break;
      }
      const long winner = Winner(request, pass.tied, grid, k);
      const NodeCentre &c = gaps.Centre(winner);
      std::vector<double> e, n, z;
      long made = 1;
      if (request.core)
        modGeneralModeling::ProjectPointOntoActiveLayers(c.x, c.y, inputs.layers, e, n, z, made);
      else
        modGeneralModeling::MakeSinglePointArrays(c.x, c.y, c.z, e, n, z);
      ++identified;
      for (long i = 1; i <= made; ++i) {
        points.Append(e[std::size_t(i)], n[std::size_t(i)], z[std::size_t(i)]);
        gaps.TakeIn(e[std::size_t(i)], n[std::size_t(i)], z[std::size_t(i)]);
      }
      // A core that no active layer holds disqualifies nothing; without this the same node
      // would win every later placement and add nothing.
      if (made < 1 && qualifying[std::size_t(winner)]) {
        qualifying[std::size_t(winner)] = false;
        --qualifyingCount;
      }
      if (made >= 1)
        modGeneralModeling::IdentifyNewlyDisqualifiedNodes(settings, qualifying, e, n, z, request.separation,
                                                           request.separationDistance, qualifyingCount,
                                                           errors);
      if (errors.ErrorID() != 0)
        return;
      if (k < request.requested && qualifyingCount < 1) {
        model::TellAnalyst(NoMoreQualifyingNodesText(identified));
        break;
      }
    }
    commit();
  });
}

} // namespace design
