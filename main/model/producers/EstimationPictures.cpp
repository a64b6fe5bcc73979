/*
 * Makes the pictures of the sample data, the block grid, the estimates, their variance and the
 * probability of exceeding the decision goal. Each producer fills a local PictureOutputs and
 * commits it as its last step, so a refusal or an early return leaves the earlier result arrays as
 * they were. The pictures that need estimates go through EstimateForPicture, which settles the
 * inclusion flags first because the estimation reads them. Block and sample arrays are 1-based,
 * with one entry more than there are items.
 */
#include "main/model/producers/EstimationPictures.h"

#include <cmath>

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/model/ModellingCore.h"
#include "main/model/producers/ProducerContract.h"
#include "platform/distributions/Distributions.h"
#include "platform/vbrt/RtError.h"

namespace modGeneralModeling {

using producers::PictureInputs;
using producers::PictureOutputs;
using producers::PictureResults;

namespace {

constexpr double kMissing = -1e20;
constexpr long kOrdinaryKriging = 3;
constexpr long kIndicatorKriging = 4;

double UpperTail(double z) {
  double phi = 0;
  distributions::normal(z, phi);
  return 1 - phi;
}

// Without variance the estimate itself decides; an estimate equal to the goal is no
// exceedance, as on the data side.
double ProbabilityWithoutVariance(double e, double g) {
  return e > g ? 1.0 : 0.0;
}

// Turns the mean e and variance v of a log-normal value into the mean m and variance s2 of its
// logarithm. With e = 10, v = 100 and g = 10 the ratio is 2, s2 is 0.693 and m is 1.956, so z is
// 0.416 and the result about 0.34.
double LogNormalProbability(double e, double v, double g) {
  // Every positive value exceeds a goal at or below 0.
  if (g <= 0)
    return 1.0;
  // The goal is tested first, so an estimate at or below 0 matters only against a positive goal.
  // It has no logarithm, hence the error.
  if (e <= 0)
    vbrt::Raise(5);
  const double ratio = v / (e * e) + 1;
  const double s2 = std::log(ratio);
  const double m = std::log(e / std::sqrt(ratio));
  return UpperTail((std::log(g) - m) / std::sqrt(s2));
}

// Inclusion, estimation data and the method's run shared by the estimation pictures.
bool EstimateForPicture(const PictureInputs &inputs, long content, long option, double parameter,
                        PictureOutputs &out, std::vector<double> &estimate, std::vector<double> &variance,
                        clsErrorReport &errors) {
  return producers::IncludeSamplesAndBlocks(inputs, content, out, errors) &&
         producers::EstimateIncludedData(inputs, *out.dataIncluded, *out.blockIncluded, option, parameter,
                                         estimate, variance, errors);
}

} // namespace

// Under ordinary kriging without the log-normal setting, e = 12, v = 4 and g = 10 give z = -1 and
// a probability of about 0.84.
double ExceedanceProbability(long method, bool logNormal, double e, double v, double g) {
  // Both markers of a missing estimate are caught before the method is looked at; otherwise
  // indicator kriging would hand the marker on as a probability.
  if (e == -999 || e == kMissing)
    return kMissing;
  if (method == kIndicatorKriging)
    return e;
  if (method != kOrdinaryKriging)
    return 0.0;
  // This keeps a zero variance out of the division and a negative one out of the square root
  // below.
  if (v <= 0)
    return ProbabilityWithoutVariance(e, g);
  if (logNormal)
    return LogNormalProbability(e, v, g);
  return UpperTail((g - e) / std::sqrt(v));
}

void DevelopDataPlotMap(const PictureInputs &inputs, PictureResults &results, clsErrorReport &errors) {
  producers::RunProducer(errors, "DevelopDataPlotMap", [&] {
    PictureOutputs out;
    if (producers::PlotIncludedSamples(inputs, out, errors))
      producers::CommitOutputs(std::move(out), results);
  });
}

bool DevelopGridMap(const PictureInputs &inputs, PictureResults &results, clsErrorReport &errors) {
  return producers::ProducerRan(errors, "DevelopGridMap", [&] {
    producers::ShowCalculating(inputs);
    PictureOutputs out;
    if (!producers::IncludeSamplesAndBlocks(inputs, 7, out, errors))
      return;
    out.plottedValues = producers::CopyOfSampleValues(inputs);
    producers::CommitOutputs(std::move(out), results);
  });
}

bool DevelopEstimationMap(const PictureInputs &inputs, PictureResults &results, clsErrorReport &errors) {
  return producers::ProducerRan(errors, "DevelopEstimationMap", [&] {
    PictureOutputs out;
    std::vector<double> estimate, variance;
    if (!EstimateForPicture(inputs, 8, inputs.settings.GSLIBEstimationOption(),
                            inputs.settings.GSLIBEstimationParameter(), out, estimate, variance, errors))
      return;
    out.blockValues = std::move(estimate);
    out.blockVariances = std::move(variance);
    out.plottedValues = producers::CopyOfSampleValues(inputs);
    producers::CommitOutputs(std::move(out), results);
  });
}

bool DevelopVarianceMap(const PictureInputs &inputs, PictureResults &results, clsErrorReport &errors) {
  return producers::ProducerRan(errors, "DevelopVarianceMap", [&] {
    producers::ShowCalculating(inputs);
    // The refusal comes before any inclusion or estimation work, and nothing is committed.
    if (inputs.settings.ChosenInterpolationScheme() == kIndicatorKriging) {
      producers::Refuse(errors,
                        "Indicator kriging estimates the probability of exceeding each cutoff, not an "
                        "estimation variance, so there is no variance map for it. Choose ordinary "
                        "kriging to map the estimation variance.");
      return;
    }
    PictureOutputs out;
    std::vector<double> estimate, variance;
    if (!EstimateForPicture(inputs, 8, 0, 0, out, estimate, variance, errors))
      return;
    // The variances are drawn as the block values. blockVariances stays unset here, so the results
    // keep the variances of an earlier picture.
    out.blockValues = std::move(variance);
    out.plottedValues.emplace(std::size_t(inputs.samples.Count()) + 1, 0.0);
    producers::CommitOutputs(std::move(out), results);
  });
}

bool DevelopProbabilityMap(const PictureInputs &inputs, model::ModellingCore &core,
                           const clsRemedialDesign &design, PictureResults &results, clsErrorReport &errors) {
  return producers::ProducerRan(errors, "DevelopProbabilityMap", [&] {
    // The goal must be worked out before TheDecisionGoal is read from the design record below; an
    // error from this step stops the picture before the estimation starts.
    core.DetermineDecisionGoal(inputs.session, errors, true);
    producers::ShowCalculating(inputs);
    PictureOutputs out;
    std::vector<double> estimate, variance;
    const double g = design.TheDecisionGoal();
    if (errors.ErrorID() != 0 || !EstimateForPicture(inputs, 9, 2, g, out, estimate, variance, errors))
      return;
    const long method = inputs.settings.ChosenInterpolationScheme();
    auto &values = out.blockValues.emplace(estimate.size(), 0.0);
    // Entry 0 is unused and keeps its 0.
    for (std::size_t b = 1; b < estimate.size(); ++b)
      values[b] = ExceedanceProbability(method, inputs.logNormal, estimate[b], variance[b], g);
    auto &plotted = out.plottedValues.emplace(std::size_t(inputs.samples.Count()) + 1, 0.0);
    // The comparison is strict, so a sample equal to the goal plots as 0, just like a block
    // without variance whose estimate equals it.
    for (std::size_t i = 1; i < plotted.size(); ++i)
      plotted[i] = inputs.samples.values[i] > g ? 1.0 : 0.0;
    producers::CommitOutputs(std::move(out), results);
  });
}

} // namespace modGeneralModeling
