#include "main/model/design/AreaOfConcernDesign.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/colLayer.h"
#include "main/model/AnalystMessages.h"
#include "main/model/LayerGeometry.h"
#include "main/model/ModellingCore.h"
#include "main/model/ProgressWindows.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/BayesianMaps.h"
#include "main/model/producers/ProducerContract.h"
#include "main/model/producers/RemedialMaps.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace modGeneralModeling {

using producers::PictureInputs;

namespace {

constexpr long kGeobayesianData = 8;
constexpr double kNoBest = 1e20;

long RoundHalfEven(double x) {
  return long(std::nearbyint(x));
}

using producers::TellAndRefuse;

// One-dimensional dilation along a stride: every marked element marks its neighbours within
// the radius; a running count over the window keeps it linear in the number of blocks.
void DilateLine(std::vector<char> &marks, long first, long stride, long length, long radius) {
  std::vector<char> line(static_cast<std::size_t>(length), 0);
  for (long i = 0; i < length; ++i)
    line[std::size_t(i)] = marks[std::size_t(first + i * stride)];
  long inWindow = 0;
  for (long i = 0; i < std::min(radius, length); ++i)
    inWindow += line[std::size_t(i)];
  for (long i = 0; i < length; ++i) {
    if (i + radius < length)
      inWindow += line[std::size_t(i + radius)];
    if (i - radius - 1 >= 0)
      inWindow -= line[std::size_t(i - radius - 1)];
    marks[std::size_t(first + i * stride)] = inWindow > 0;
  }
}

// The design's working state: the grid, the estimation data and the baseline.
struct Design {
  Design(const PictureInputs &inputs_, const AreaOfConcernRequest &request_, clsRemedialDesign &remedial_,
         clsErrorReport &errors_, kova::Feedback &window_)
      : inputs(inputs_), request(request_), remedial(remedial_), errors(errors_), window(window_) {}
  const PictureInputs &inputs;
  const AreaOfConcernRequest &request;
  clsRemedialDesign &remedial;
  clsErrorReport &errors;
  kova::Feedback &window;
  long nx = 0, ny = 0, layers = 0;
  // The estimation data; for a prior its supporting samples with their indicators.
  estimation::SampleArrays data;
  std::vector<bool> blockIncluded, dataIncluded;
  // Block estimates (posterior or prior probabilities of a prior) and their flags.
  std::vector<double> baseline, baselineFlags, backfill;
  long baselineClean = 0;
  double best = kNoBest;
  long done = 0;
  producers::PictureOutputs winner;
  // A Geobayesian prior: its prior grids, which every simulation updates.
  bool geobayesian = false;
  Posterior prior;
  // The working data of the last simulation, for its run through the work files.
  std::optional<estimation::SampleArrays> lastWorking;
};

// The remediation flags of block values by the decision scale (probabilities of a prior
// block by block, the only rule that judges them); the count in the record.
bool Remediate(Design &d, const std::vector<double> &values, std::vector<double> &flags) {
  bool warned = false, ok = false;
  if (d.geobayesian) {
    CalculateBlockScaleRemediation(d.inputs.settings, d.blockIncluded, values, d.remedial, flags, false,
                                   warned);
    return true;
  }
  CalculateRemediationForDecisionScale(d.request.contaminantNumber, d.request.numberOfContaminants,
                                       d.remedial, d.inputs.settings, d.blockIncluded, values, d.backfill,
                                       flags, false, warned, ok, kova::NoFeedback());
  if (!ok)
    producers::Refuse(d.errors, "The blocks to clean could not be worked out.");
  return ok;
}

// The same for a simulation's estimate, told nothing: the baseline told what its cleaning
// meets (a goal out of reach), and each simulation would tell it again with its own figure.
bool RemediateQuietly(Design &d, const std::vector<double> &values, std::vector<double> &flags) {
  const model::QuietAnalyst quiet;
  return Remediate(d, values, flags);
}

// The design's inputs with its own progress window for the estimation, in process or
// through the work files.
PictureInputs WithWindow(const Design &d, bool inProcess = false) {
  PictureInputs withWindow = producers::OnLayers(d.inputs, d.inputs.layers);
  withWindow.progress = &d.window.Child();
  withWindow.inProcess = inProcess;
  return withWindow;
}

// The map of a simulation's working data: the contaminant's method, or the prior updated
// with the indicators (the supporting samples' under their include flags, every new one's).
bool Estimate(Design &d, const estimation::SampleArrays &working, std::vector<double> &estimate,
              bool inProcess) {
  PictureInputs inputs = WithWindow(d, inProcess);
  // The baseline estimate told the analyst about blocks out of reach; each simulation
  // would only repeat it.
  inputs.showMessages = false;
  if (!d.geobayesian) {
    std::vector<double> variance;
    producers::EstimateBlocks(inputs, working, d.blockIncluded, d.inputs.settings.GSLIBEstimationOption(),
                              d.inputs.settings.GSLIBEstimationParameter(), estimate, variance, d.errors);
    return d.errors.ErrorID() == 0;
  }
  std::vector<bool> sampleIncluded = d.dataIncluded;
  sampleIncluded.resize(std::size_t(working.Count()) + 1, true);
  std::vector<bool> blockIncluded = d.blockIncluded;
  return UpdatePriorWithIndicators(inputs, working, sampleIncluded, d.prior, blockIncluded, estimate,
                                   d.errors);
}

// The simulations estimate in process; the last one's run through the work files leaves
// them as the runs of all of them through the files would.
bool LeaveTheWorkFilesOfTheLastSimulation(Design &d) {
  if (!d.lastWorking)
    return true;
  std::vector<double> estimate;
  return Estimate(d, *d.lastWorking, estimate, false);
}

// A prior without supporting samples: the decision on its stored probabilities, which are
// also the values the new samples take.
bool PriorBaseline(Design &d) {
  producers::PictureResults decided;
  DevelopBayesianRemedialMap(d.request.bayesian->db, d.request.bayesian->priorName, false, d.inputs,
                             d.remedial, decided, d.errors);
  if (d.errors.ErrorID() != 0 || !ReadPriorOf(d.inputs, *d.request.bayesian, d.prior, d.baseline, d.errors))
    return false;
  d.baselineFlags = std::move(decided.blockValues);
  d.blockIncluded = std::move(decided.blockIncluded);
  d.data = estimation::SampleArrays{{0.0}, {0.0}, {0.0}, {0.0}};
  d.dataIncluded.assign(1, false);
  return true;
}

// A prior with supporting samples: the decision on the prior updated with their indicators,
// which are the working data of the simulations.
bool PosteriorBaseline(Design &d) {
  if (!UpdatePriorWithSupport(WithWindow(d), *d.request.bayesian, d.prior, d.errors))
    return false;
  d.baseline = d.prior.probability;
  d.blockIncluded = d.prior.blockIncluded;
  d.dataIncluded = d.prior.sampleIncluded;
  const estimation::SampleArrays &s = d.inputs.samples;
  d.data = estimation::SampleArrays{d.prior.indicators, s.eastings, s.northings, s.depths};
  bool warned = false;
  CalculateBlockScaleRemediation(d.inputs.settings, d.blockIncluded, d.baseline, d.remedial, d.baselineFlags,
                                 false, warned);
  return true;
}

bool BayesianBaseline(Design &d) {
  if (!d.request.bayesian)
    vbrt::Raise(91);
  if (!(d.inputs.samples.Count() > 0 ? PosteriorBaseline(d) : PriorBaseline(d)))
    return false;
  d.winner.blockIncluded = d.blockIncluded;
  d.winner.dataIncluded = d.dataIncluded;
  d.baselineClean = d.remedial.NumberOfBlocksToClean();
  return true;
}

bool Baseline(Design &d) {
  if (!producers::IncludeSamplesAndBlocks(d.inputs, 13, d.winner, d.errors))
    return false;
  if (d.geobayesian)
    return BayesianBaseline(d);
  d.blockIncluded = *d.winner.blockIncluded;
  d.dataIncluded = *d.winner.dataIncluded;
  std::vector<double> variance;
  if (!producers::EstimateIncludedData(WithWindow(d), d.dataIncluded, d.blockIncluded, d.baseline, variance,
                                       d.errors, &d.data))
    return false;
  const double concentration = d.remedial.PostRemediationConcentration(d.request.contaminantNumber);
  if (d.remedial.DecisionFrameworkScale() == 2 && concentration == -999) {
    producers::Refuse(d.errors,
                      "The site scale decision needs the concentration left in a cleaned block. Enter the "
                      "post-remediation concentration of the contaminant and try again.");
    return false;
  }
  d.backfill.assign(d.baseline.size(), concentration);
  if (!Remediate(d, d.baseline, d.baselineFlags))
    return false;
  d.baselineClean = d.remedial.NumberOfBlocksToClean();
  return true;
}

bool Feasible(const Design &d) {
  const std::string m = vbrt::GeneralNumber(d.request.requiredSamples);
  const long included = long(std::count(d.blockIncluded.begin() + 1, d.blockIncluded.end(), true));
  if (d.baselineClean == 0)
    TellAndRefuse(d.errors,
                  "No remedation is required at this moment. Therefore, sample optimization to contain "
                  "the area of concern is not possible.");
  else if (d.request.minimise && d.baselineClean < d.request.requiredSamples)
    TellAndRefuse(d.errors, "Only " + vbrt::GeneralNumber(d.baselineClean) +
                                " are estimated to be clean. Therefore KOVA cannot identify " + m +
                                " new samples from these that will further contain the area of concern.");
  else if (!d.request.minimise && included - d.baselineClean < d.request.requiredSamples)
    TellAndRefuse(d.errors,
                  "All the included blocks are included in the area of concern. Therefore KOVA cannot "
                  "identify " +
                      m + " new samples from these that will further increase the area of concern.");
  return d.errors.ErrorID() == 0;
}

// The qualifying blocks of a ring: next to the area of concern, included, away from the data,
// and clean (minimising) or to clean (maximising).
long QualifyingBlocks(Design &d, long radius, std::vector<bool> &mask) {
  std::vector<bool> domain;
  ExpandSimulationDomain(d.baselineFlags, d.request.minimise ? -1 : 0, d.nx, d.ny, d.layers, radius, domain);
  std::vector<bool> eligible(domain.size(), false);
  for (std::size_t b = 1; b < domain.size(); ++b)
    eligible[b] = domain[b] && d.blockIncluded[b];
  long count = 0;
  IdentifyQualifyingSampleNodes(
      d.inputs.settings, eligible, count, mask, d.request.useSeparation,
      {d.data.Count(), false, d.data.eastings, d.data.northings, d.data.depths, d.dataIncluded}, true,
      d.request.separation, d.errors);
  const double wanted = d.request.minimise ? 0 : -1;
  count = 0;
  for (std::size_t b = 1; b < mask.size(); ++b) {
    mask[b] = mask[b] && d.baselineFlags[b] == wanted && d.baseline[b] != -1e20;
    count += mask[b];
  }
  return count;
}

// With "Separate by at least" ticked, a block nearer to an existing sample than the distance is
// ruled out just as one near a new sample: the refusals say so.
std::string SeparationFromTheData(const Design &d) {
  return d.request.useSeparation ? " The minimum separation distance keeps new samples that far from the "
                                   "existing samples too, not only from each other."
                                 : "";
}

bool TooFewQualifyingBlocks(Design &d) {
  TellAndRefuse(d.errors,
                "With the given sampling constraints, KOVA is unable to generate " +
                    vbrt::GeneralNumber(d.request.requiredSamples) +
                    " samples for simulation. You will need to lower the number of samples, increase the "
                    "grid density, or reduce relax the sampling constraints such as minimum separation "
                    "distance." +
                    SeparationFromTheData(d));
  return false;
}

// Draws blocks at random until one of the mask comes up. The draws are bounded, so a mask
// that holds fewer blocks than its count says can never hold the design up: the expected
// number of draws for the last marked block is the block count, the bound a hundred times it.
bool DrawMarkedBlock(const Design &d, const std::vector<bool> &mask, long &b, long &column, long &row,
                     long &layer) {
  const long long bound = 100LL * std::max(d.nx * d.ny * d.layers, 100L);
  for (long long draw = 0; draw < bound; ++draw) {
    column = RandomWholeNumberBetween(1, d.nx);
    row = RandomWholeNumberBetween(1, d.ny);
    layer = RandomWholeNumberBetween(1, d.layers);
    b = d.nx * d.ny * (layer - 1) + d.nx * (row - 1) + column;
    if (mask[std::size_t(b)])
      return true;
  }
  return false;
}

// Places M new samples at random qualifying blocks with their baseline estimates as values.
bool PlaceSamples(Design &d, std::vector<bool> mask, long qualifying, estimation::SampleArrays &points) {
  const clsGeospatialParameters &settings = d.inputs.settings;
  const clsGridDefinition &g = *settings.GridDefinition();
  points = estimation::SampleArrays{{0.0}, {0.0}, {0.0}, {0.0}};
  for (long placed = 0; placed < d.request.requiredSamples; ++placed) {
    long b = 0, column = 0, row = 0, layer = 0;
    if (qualifying < d.request.requiredSamples - placed || !DrawMarkedBlock(d, mask, b, column, row, layer))
      return TooFewQualifyingBlocks(d);
    const double x = g.Xbegin() + (double(column) - 0.5) * g.XSize();
    const double y = g.Ybegin() + (double(row) - 0.5) * g.YSize();
    std::vector<double> e{0.0, x}, n{0.0, y},
        z{0.0, model::LayerNumbered(d.inputs.layers, layer).VerticalInterpolationPoint()};
    long count = 1;
    if (d.request.coreSamples)
      ProjectPointOntoActiveLayers(x, y, d.inputs.layers, e, n, z, count);
    for (long i = 1; i <= count; ++i) {
      points.eastings.push_back(e[std::size_t(i)]);
      points.northings.push_back(n[std::size_t(i)]);
      points.depths.push_back(z[std::size_t(i)]);
      points.values.push_back(d.baseline[std::size_t(b)]);
    }
    IdentifyNewlyDisqualifiedNodes(settings, mask, e, n, z, d.request.useSeparation, d.request.separation,
                                   qualifying, d.errors);
    // The placed block leaves the mask and the count together, also when its centre, worked
    // out here, differs in the last digit from the node centre the withdrawal compares with.
    if (mask[std::size_t(b)]) {
      mask[std::size_t(b)] = false;
      --qualifying;
    }
    if (d.errors.ErrorID() != 0)
      return false;
  }
  return true;
}

// The simulation on the design's line, what is under way on the lines below it.
void ShowStep(kova::Feedback &window, const std::string &simulation, long done, const std::string &step,
              const std::string &detail, const std::string &message) {
  window.SetText(simulation);
  window.SetProgress(double(done));
  window.Child().SetText(step);
  window.Child().SetProgress(0);
  window.Child().Child().SetText(detail);
  window.Child().Child().SetProgress(0);
  window.Child().Child().Child().SetText(message);
}

bool Canceled(Design &d) {
  if (!d.window.IsCanceled())
    return false;
  d.errors.setErrorID(-1);
  return true;
}

// The value a new sample takes from its block's baseline: the estimate itself, or for a prior
// the indicator of its probability above the probability cleanup value.
double SimulatedValue(const Design &d, double baseline) {
  if (!d.geobayesian)
    return baseline;
  return baseline > d.remedial.TheDecisionGoal() ? 1.0 : 0.0;
}

// S simulations over one ring's qualifying blocks; the best design is kept.
bool Simulate(Design &d, long simulations, const std::vector<bool> &mask, long qualifying) {
  for (long i = 1; i <= simulations; ++i) {
    ShowStep(d.window,
             "Simulation " + std::to_string(d.done + i) + " of " + std::to_string(d.request.simulations),
             d.done + i, "Please Wait", "Please Wait", "");
    estimation::SampleArrays points;
    if (!PlaceSamples(d, mask, qualifying, points))
      return false;
    estimation::SampleArrays working = d.data;
    for (long p = 1; p <= points.Count(); ++p) {
      working.eastings.push_back(points.eastings[std::size_t(p)]);
      working.northings.push_back(points.northings[std::size_t(p)]);
      working.depths.push_back(points.depths[std::size_t(p)]);
      working.values.push_back(SimulatedValue(d, points.values[std::size_t(p)]));
    }
    std::vector<double> estimate, flags;
    d.lastWorking = working;
    if (!Estimate(d, working, estimate, true) || Canceled(d) || !RemediateQuietly(d, estimate, flags))
      return false;
    const double k = double(d.remedial.NumberOfBlocksToClean());
    const bool wins =
        d.request.minimise ? (k < d.baselineClean && k < d.best) : (k > d.baselineClean && k > d.best);
    if (wins) {
      d.best = k;
      d.winner.newSampleEastings = points.eastings;
      d.winner.newSampleNorthings = points.northings;
      d.winner.newSampleDepths = points.depths;
      d.winner.blockValues = flags;
    }
    if (Canceled(d))
      return false;
  }
  d.done += simulations;
  return true;
}

bool NoRingLeft(Design &d) {
  const std::string goal = vbrt::GeneralNumber(d.remedial.TheDecisionGoal());
  TellAndRefuse(d.errors,
                d.request.minimise
                    ? "Either the minimum separation distance constraint is too large or all grid blocks are "
                      "in excess of the decision criteria (" +
                          goal +
                          "). KOVA cannot estimate locations "
                          "where new samples might reduce the area of concern." + SeparationFromTheData(d)
                    : "Either the minimum separation distance constraint is too large or all grid blocks are "
                      "less than the decision criteria (" +
                          goal +
                          "). KOVA cannot estimate locations where "
                          "new samples might increase the area of concern." + SeparationFromTheData(d));
  return false;
}

// Runs one pass over the active rings; a ring without qualifying blocks hands its share on.
bool Pass(Design &d, std::vector<long> &radii, std::vector<bool> &active, long share) {
  ShowStep(d.window, "Preparing to simulate...", 0, "Please wait....", "Please Wait...",
           "Searching neighborhoods");
  const long rings = long(radii.size());
  const long widest = std::max(d.nx, d.ny);
  for (long k = 1; k <= rings; ++k) {
    if (!active[std::size_t(k - 1)])
      continue;
    std::vector<bool> mask;
    const long q = QualifyingBlocks(d, radii[std::size_t(k - 1)], mask);
    if (d.errors.ErrorID() != 0)
      return false;
    if (q < 1) {
      active[std::size_t(k - 1)] = false;
      if (k == rings && radii[std::size_t(k - 1)] < widest) {
        // The last ring is searched once more over the whole grid.
        radii[std::size_t(k - 1)] = widest;
        active[std::size_t(k - 1)] = true;
        --k;
        share = d.request.simulations - d.done;
      } else if (k < rings) {
        share = RoundHalfEven(double(d.request.simulations - d.done) / double(rings - k));
      }
      continue;
    }
    const long s = std::min(share, d.request.simulations - d.done);
    if (s > 0 && !Simulate(d, s, mask, q))
      return false;
  }
  return true;
}

bool Search(Design &d) {
  std::vector<long> radii = AreaOfConcernRings(d.nx, d.ny);
  if (radii.empty()) {
    TellAndRefuse(d.errors, "The area-of-concern design needs a grid of at least two blocks across.");
    return false;
  }
  std::vector<bool> active(radii.size(), true);
  const long rings = long(radii.size());
  if (!Pass(d, radii, active, RoundHalfEven(double(d.request.simulations) / double(rings))))
    return false;
  if (d.done >= d.request.simulations)
    return true;
  const long left = long(std::count(active.begin(), active.end(), true));
  if (left == 0)
    return NoRingLeft(d);
  if (d.request.simulations - d.done < rings)
    return true;
  return Pass(d, radii, active, RoundHalfEven(double(d.request.simulations - d.done) / double(left)));
}

// The values at the sample points: the measured values under the analysis (those of a
// prior's supporting samples as they are).
bool ValuesForTheAnalysis(Design &d, std::vector<double> &shown) {
  producers::AnalysisOfValues analysis = d.request.analysis;
  if (d.geobayesian)
    analysis.selectedAnalysis = 1;
  return producers::ValuesForTheAnalysis(d.inputs.session, producers::CopyOfSampleValues(d.inputs),
                                         d.request.contaminantNumber, analysis, shown, d.errors);
}

void ReportOutcome(Design &d, double &winningMetric) {
  const long b = d.baselineClean;
  if (d.best == kNoBest || d.best == -kNoBest) {
    TellAndRefuse(d.errors,
                  "Was not able to improve the area of concern with the any new sample design. The current "
                  "area of concern requires " +
                      vbrt::GeneralNumber(b) + " blocks to be cleaned.");
    return;
  }
  const long best = long(d.best);
  const long change = d.request.minimise ? b - best : best - b;
  const std::string share = vbrt::Format(double(change) / double(b), "Percent");
  model::TellAnalyst("Baseline number of blocks to clean was " + vbrt::GeneralNumber(b) +
                     ". Assuming the geospatial model is accurate, sampling could " +
                     (d.request.minimise ? "reduce" : "increase") + " this by " +
                     vbrt::GeneralNumber(change) + " to " + vbrt::GeneralNumber(best) + ". A " + share +
                     (d.request.minimise ? " reduction." : " increase."));
  winningMetric = d.best;
}

} // namespace

std::vector<long> AreaOfConcernRings(long nx, long ny) {
  const long r = RoundHalfEven(double(std::max(nx, ny)) / 2);
  if (r < 1)
    return {};
  long k = std::min(5L, r);
  const long step = (r - r % k) / k;
  if (r % k > 0)
    ++k;
  std::vector<long> radii;
  for (long i = 1; i <= k; ++i)
    radii.push_back(i * step);
  return radii;
}

long ExpandSimulationDomain(const std::vector<double> &flags, double seed, long nx, long ny, long layers,
                            long radius, std::vector<bool> &domain) {
  const long blocks = nx * ny * layers;
  std::vector<char> marks(std::size_t(blocks) + 1, 0);
  for (long b = 1; b <= blocks; ++b)
    marks[std::size_t(b)] = flags[std::size_t(b)] == seed;
  if (radius > 0) {
    for (long l = 0; l < layers; ++l)
      for (long r = 0; r < ny; ++r)
        DilateLine(marks, 1 + l * nx * ny + r * nx, 1, nx, radius);
    for (long l = 0; l < layers; ++l)
      for (long c = 0; c < nx; ++c)
        DilateLine(marks, 1 + l * nx * ny + c, nx, ny, radius);
    for (long r = 0; r < ny; ++r)
      for (long c = 0; c < nx; ++c)
        DilateLine(marks, 1 + r * nx + c, nx * ny, layers, radius);
  }
  domain.assign(std::size_t(blocks) + 1, false);
  long count = 0;
  for (long b = 1; b <= blocks; ++b) {
    domain[std::size_t(b)] = marks[std::size_t(b)] != 0;
    count += marks[std::size_t(b)];
  }
  return count;
}

void OptimizeAreaOfConcernSampleDesign(const PictureInputs &inputs, const AreaOfConcernRequest &request,
                                       model::ModellingCore &core, clsRemedialDesign &design,
                                       producers::PictureResults &results, double &winningMetric,
                                       clsErrorReport &errors) {
  producers::RunProducer(errors, "DevelopRemedialMap", [&] {
    // Without the contaminant's grid and layers there is nothing to design over.
    if (!inputs.settings.GridDefinition() || !inputs.settings.Layers())
      vbrt::Raise(91);
    core.DetermineDecisionGoal(inputs.session, errors, true);
    producers::ShowCalculating(inputs);
    std::unique_ptr<kova::Feedback> window = model::CreateEstimationWindow();
    window->SetMaximum(double(request.simulations));
    window->Child().SetMaximum(1);
    window->Child().Child().SetMaximum(1);
    ShowStep(*window, "Calculating Base Line Remedial Volme", 0, "Please Wait", "Please Wait", "");
    clsRemedialDesign working = design;
    const bool geobayesian = inputs.media.MediaId() == kGeobayesianData;
    static const estimation::SampleArrays none;
    const PictureInputs designInputs =
        geobayesian ? producers::OnSamples(inputs, request.bayesian ? request.bayesian->supporting : none)
                    : inputs;
    Design d{designInputs, request, working, errors, *window};
    d.geobayesian = geobayesian;
    const clsGridDefinition &g = *inputs.settings.GridDefinition();
    d.nx = g.NumberOfX();
    d.ny = g.NumberOfY();
    d.layers = inputs.settings.Layers()->Count();
    d.best = request.minimise ? kNoBest : -kNoBest;
    d.winner.blockValues.emplace(std::size_t(NumberOfBlocks(inputs.settings)) + 1, 0.0);
    const bool found = errors.ErrorID() == 0 && Baseline(d) && Feasible(d) && !Canceled(d) && Search(d) &&
                       LeaveTheWorkFilesOfTheLastSimulation(d);
    window.reset();
    if (!found || !ValuesForTheAnalysis(d, d.winner.plottedValues.emplace()))
      return;
    ReportOutcome(d, winningMetric);
    if (errors.ErrorID() != 0)
      return;
    design = working;
    producers::CommitOutputs(std::move(d.winner), results);
  });
}

} // namespace modGeneralModeling
