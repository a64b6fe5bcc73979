/*
 * Kriges an estimate and a variance for each block, through the library's files or from samples in
 * memory, and turns them into the requested result. OrdinaryKrigingMethod checks the input and
 * gives its steps to the layer frame. Both routes store through StoreKrigedBlock into one
 * OrdinaryKrigingResults, and the finishing step derives the output arrays from it once the super
 * blocks are done. A caller that keeps those results can have only marked blocks kriged again,
 * provided the array sizes still match.
 */
#include "main/model/estimation/OrdinaryKriging.h"

#include "main/analysis/modStatisticalFunctions.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/model/NotEstimated.h"
#include "main/model/WorkFileText.h"
#include "main/model/estimation/EstimationChecks.h"
#include "main/model/estimation/InProcessEstimation.h"
#include "main/model/estimation/LayerRunFrame.h"
#include "main/model/estimation/LibraryOutput.h"
#include "main/model/estimation/ParameterFileParts.h"
#include "main/model/estimation/TemporaryDataFile.h"
#include "main/model/modGeneralModeling.h"
#include "platform/distributions/Distributions.h"
#include "platform/gislib/GisLib.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <cmath>

namespace modGeneralModeling {

namespace {

// Compared with == below, so a missing block must hold exactly this value. It is distinct from
// gislib::kMissing, the library's own constant.
constexpr double kMissing = -1e20;

// Element 0 is a placeholder and does not count: a vector of 0, 2, 4, 9 has n = 3 and mean 5.
// Without samples the mean is 0. The result is used only in the parameter file.
double Mean(const std::vector<double> &values) {
  if (values.size() < 2)
    return 0;
  const double n = double(values.size() - 1);
  double sum = 0;
  for (std::size_t i = 1; i < values.size(); ++i)
    sum += values[i];
  if (std::isfinite(sum))
    return sum / n;
  // Values near the largest double overflow the sum but not the mean.
  double mean = 0;
  // Dividing before adding keeps the partial sums in range: two values of 1.5e308 overflow when
  // added, but 0.75e308 + 0.75e308 does not.
  for (std::size_t i = 1; i < values.size(); ++i)
    mean += values[i] / n;
  return mean;
}

// The back-transform of a kriged logarithm m with variance v (lognormal moments).
void BackTransform(double &estimate, double &variance) {
  // The inputs are copied because the call below writes its results into the same two variables.
  const double m = estimate, v = variance;
  // A missing block passes unchanged, so its mark is never taken for a logarithm.
  if (m == kMissing || v < 0)
    return;
  modStatisticalFunctions::BackTransformLognormalMoments(estimate, variance, m, v);
}

// One layer's blocks plus the unused element 0, the size expected of the list of blocks to redo. A
// grid of 100 by 80 gives 8001.
std::size_t BlocksPerLayer(const clsGeospatialParameters &settings) {
  const clsGridDefinition &grid = *settings.GridDefinition();
  return std::size_t(grid.NumberOfX() * grid.NumberOfY()) + 1;
}

} // namespace

// Both routes store their blocks here, so the library's -999 becomes the missing mark in one
// place.
void StoreKrigedBlock(double estimate, double variance, bool logNormal, long t,
                      OrdinaryKrigingResults &results) {
  estimate = estimate == -999 ? kMissing : estimate;
  variance = variance == -999 ? kMissing : variance;
  const auto k = static_cast<std::size_t>(t);
  if (logNormal) {
    // The logarithms are kept before the back-transform overwrites them, because the percentile is
    // computed on the log scale. These arrays have elements only in a lognormal run.
    results.logKriged[k] = estimate;
    results.logVariance[k] = variance;
    BackTransform(estimate, variance);
  }
  results.kriged[k] = estimate;
  results.variance[k] = variance;
}

// Variances are clamped in the results themselves, so the percentile step takes square roots of
// the corrected values. Missing blocks are left out because clamping would turn their mark into 0,
// which reads as perfect certainty.
void FinishOrdinaryKrigingValues(OrdinaryKrigingResults &r, bool logNormal, long gslibOption, double p,
                                 std::vector<double> &estimate, std::vector<double> &variance) {
  // A computed variance below 0 is noise about 0; a block without an estimate keeps its mark.
  for (double &v : r.variance)
    if (!IsNotEstimated(v))
      v = std::max(0.0, v);
  // The variance handed out is the kriging variance even when the estimate is a percentile.
  variance = r.variance;
  if (gslibOption == 3)
    CalculateKrigingPercentileValues(r, logNormal, p, estimate);
  else
    estimate = r.kriged;
}

// The library finds its parameters by their position in the file, so no line may be moved or
// dropped, not even those with fixed values. The node grid is that of one super block, which is
// why the file is rewritten for each call.
void WriteOrdinaryKrigingParametersToFile(bool threeDimensional, const clsGeospatialParameters &settings,
                                          const clsVariographyCutoff &cutoff,
                                          const estimation::SuperBlock &block, double sampleMean,
                                          const std::filesystem::path &folder) {
  estimation::WorkFileText text;
  text.Text("'temp.dat'").EndLine();
  text.Line({1, 2, 3, 4});
  text.Line({-1e20, 1e20});
  text.Text("'kt3d.out'").EndLine();
  text.Line({0});
  text.Text("'kt3d.dbg'").EndLine();
  estimation::AppendNodeGrid(text, block, settings, threeDimensional);
  text.Line({1, 1, 1});
  text.Line({double(settings.MinimumData()), double(settings.MaximumData())});
  text.Line({double(settings.Octant())});
  text.Line({settings.SearchRadiusAlongMajorAxis()});
  estimation::AppendSearchEllipsoid(text, settings);
  text.Line({0, sampleMean});
  text.Line({0, 0, 0, 0, 0, 0, 0, 0, 0});
  text.Line({0});
  text.Line({0});
  text.Line({4});
  text.Text("'extdrift.dat'").EndLine();
  text.Line({4});
  // The count and the lines that follow come from the same list, so the number announced matches
  // the structures written.
  const auto structures = estimation::PresentStructures(cutoff);
  text.Line({double(structures.size()), cutoff.Nugget});
  for (const clsCorrelationStructure *s : structures)
    estimation::AppendVariogramStructure(text, *s, threeDimensional);
  text.Save(folder / "kt3d.par");
}

void CalculateOrdinaryKrigingValues(bool threeDimensional, const estimation::SuperBlock &block,
                                    const clsGeospatialParameters &settings,
                                    const clsVariographyCutoff &cutoff, bool logNormal, double sampleMean,
                                    OrdinaryKrigingResults &results, clsErrorReport &errors,
                                    const std::filesystem::path &folder) {
  ErrorLocationScope scope(errors, "CalculateOrdinaryKrigingValues");
  try {
    {
      // Names the writer as the error location only while the parameters are written; the scope
      // ends before the library is called.
      ErrorLocationScope writer(errors, "WriteOrdinaryKrigingParametersToFile");
      WriteOrdinaryKrigingParametersToFile(threeDimensional, settings, cutoff, block, sampleMean, folder);
    }
    estimation::CallEstimationLibrary(&gislib::DoKrig, folder, "kt3d.out", "Ordinary kriging");
    estimation::LibraryOutput out(folder / "kt3d.out");
    for (long r = 1; r <= block.height; ++r)
      for (long q = 1; q <= block.width; ++q) {
        for (int skipped = 0; skipped < 3; ++skipped) // the node's coordinates
          out.Skip();
        // Declarators in one statement are evaluated from left to right, so the estimate is read
        // before the variance. As two arguments of one call, the reads would have no fixed order.
        const double estimate = out.Next(), variance = out.Next();
        StoreKrigedBlock(estimate, variance, logNormal, block.Index(r, q), results);
      }
  } catch (const vbrt::RtError &error) {
    // Blocks stored before the error stay in the results, and OrdinaryKrigingMethod can still hand
    // them back.
    errors.setErrorDescription(error.Description());
    errors.setErrorID(error.Number());
  }
}

namespace {

// A super block kriged from the samples in memory, as the library kriges it from the files.
void CalculateOrdinaryKrigingValuesInProcess(const estimation::LibrarySamples &samples, bool threeDimensional,
                                             const estimation::SuperBlock &block,
                                             const clsGeospatialParameters &settings,
                                             const clsVariographyCutoff &cutoff, bool logNormal,
                                             OrdinaryKrigingResults &results, clsErrorReport &errors) {
  ErrorLocationScope scope(errors, "CalculateOrdinaryKrigingValues");
  try {
    // CentresAlongRows may list the centres in another sequence than the blocks; order[k] is the
    // block position of the k-th centre.
    std::vector<std::size_t> order;
    const estimation::NodePoints nodes = estimation::CentresAlongRows(
        estimation::ParameterFileNodes(block, settings, threeDimensional), order);
    std::vector<gislib::PointEstimate> kriged;
    estimation::RunAsLibraryCall("Ordinary kriging", [&] {
      kriged = gislib::KrigeAtPoints(samples.Set(), estimation::LibrarySearch(settings), cutoff.Nugget,
                                     estimation::LibraryStructures(cutoff, threeDimensional), nodes.x,
                                     nodes.y, nodes.z);
    });
    // An empty result stores nothing, so the super block keeps what the results already held.
    if (kriged.empty())
      return;
    // Puts the estimates back into block order before they are stored. With order 0, 1, 3, 2 the
    // third estimate goes to position 3 and the fourth to position 2.
    std::vector<gislib::PointEstimate> byNode(kriged.size());
    for (std::size_t k = 0; k < kriged.size(); ++k)
      byNode[order[k]] = kriged[k];
    std::size_t node = 0;
    for (long r = 1; r <= block.height; ++r)
      for (long q = 1; q <= block.width; ++q, ++node) {
        const gislib::PointEstimate &k = byNode[node];
        // A node without an estimate is handed over with the library's mark, so StoreKrigedBlock
        // treats it as it would a node read from the file.
        StoreKrigedBlock(k.estimated ? k.estimate : gislib::kMissing,
                         k.estimated ? k.variance : gislib::kMissing, logNormal, block.Index(r, q), results);
      }
  } catch (const vbrt::RtError &error) {
    errors.setErrorDescription(error.Description());
    errors.setErrorID(error.Number());
  }
}

} // namespace

// Moves each estimate by z standard deviations, where z is the standard normal quantile of p. With
// z = 1.28, an estimate of 10 and a variance of 4 give 10 + 1.28 * 2 = 12.56. In the lognormal
// case the step is made on logarithms: 2 with variance 0.25 gives exp(2.64), about 14.0.
void CalculateKrigingPercentileValues(const OrdinaryKrigingResults &results, bool logNormal, double p,
                                      std::vector<double> &estimate) {
  double z = 0;
  distributions::normalinv(p, z);
  estimate.assign(results.kriged.size(), 0.0);
  for (std::size_t t = 1; t < results.kriged.size(); ++t) {
    const double kriged = results.kriged[t];
    // The test works for lognormal runs too, because the back-transform leaves a missing mark in
    // kriged as it is.
    if (kriged == kMissing || kriged == -999)
      estimate[t] = kMissing;
    else if (logNormal)
      estimate[t] = std::exp(results.logKriged[t] + z * std::sqrt(std::max(0.0, results.logVariance[t])));
    else
      estimate[t] = kriged + z * std::sqrt(results.variance[t]);
  }
}

void OrdinaryKrigingMethod(const estimation::EstimationContext &c, const clsVariographyCutoff &cutoff,
                           bool logNormal, std::vector<double> &estimate, std::vector<double> &variance,
                           long gslibOption, double gslibParameter, OrdinaryKrigingResults *kept) {
  clsErrorReport &errors = c.errors;
  {
    // The checks stop at the first that fails, before a file is written or an array is resized.
    ErrorLocationScope scope(errors, "OrdinaryKrigingMethod");
    if (!estimation::CheckPercentile(gslibOption, gslibParameter, errors) ||
        !estimation::CheckSamplesPresent(c.samples, errors) ||
        !estimation::CheckKrigingValues(c.samples, logNormal, errors) ||
        !estimation::CheckSearch(c.settings, c.threeDimensional, errors) ||
        !estimation::CheckVariogramModel(cutoff, c.threeDimensional, errors))
      return;
  }
  OrdinaryKrigingResults own;
  // Results live in the caller's object when one is given, which is what makes a later resumed run
  // possible; otherwise they end with this call.
  OrdinaryKrigingResults &results = kept ? *kept : own;
  bool resumed = false;
  double sampleMean = 0;
  estimation::LibrarySamples inMemory;
  estimation::MethodSteps steps;
  steps.locationName = "OrdinaryKrigingMethod";
  steps.prepare = [&] {
    if (c.inProcess) {
      // A refusal is in the record, which the frame reads once the preparation ends.
      if (!estimation::TakeSamples(c, logNormal, true, inMemory))
        return;
    } else if (c.writeDataFile)
      SetupTheTemporaryDataFile(c.samples.values, c.samples.eastings, c.samples.northings, c.samples.depths,
                                logNormal, c.threeDimensional, c.settings, errors, c.folder);
    sampleMean = Mean(c.samples.values);
    const std::size_t size = std::size_t(NumberOfBlocks(c.settings)) + 1;
    const std::size_t logSize = logNormal ? size : 0;
    // Resuming needs kept results that fit this run: a mark list for one layer, arrays for the
    // present number of blocks, and log arrays only if this run is lognormal. This keeps results
    // of a normal run from serving a lognormal one. If a condition fails, the whole grid is
    // kriged.
    resumed = kept && c.blocksToRedo && c.blocksToRedo->size() == BlocksPerLayer(c.settings) &&
              results.kriged.size() == size && results.logKriged.size() == logSize;
    for (auto *array : {&estimate, &variance})
      array->assign(size, 0.0);
    // Leaves before the kept results are cleared. The two output arrays above can be reset even
    // so, since the finishing step rebuilds them from the results.
    if (resumed)
      return;
    for (auto *array : {&results.kriged, &results.variance})
      array->assign(size, 0.0);
    for (auto *array : {&results.logKriged, &results.logVariance})
      array->assign(logSize, 0.0);
  };
  // On a resumed run the block may be cut in place, and the estimate step then kriges only the cut
  // part. A super block without marked blocks is skipped.
  steps.runs = [&](estimation::SuperBlock &block) {
    return !resumed || estimation::CutToBlocksToRedo(block, *c.blocksToRedo);
  };
  steps.estimate = [&](const estimation::SuperBlock &block) {
    if (c.inProcess)
      CalculateOrdinaryKrigingValuesInProcess(inMemory, c.threeDimensional, block, c.settings, cutoff,
                                              logNormal, results, errors);
    else
      CalculateOrdinaryKrigingValues(c.threeDimensional, block, c.settings, cutoff, logNormal, sampleMean,
                                     results, errors, c.folder);
  };
  // Works on the full results, including blocks not kriged again, so a resumed run can ask for
  // another percentile without kriging the whole grid.
  steps.finish = [&] {
    FinishOrdinaryKrigingValues(results, logNormal, gslibOption, gslibParameter, estimate, variance);
  };
  steps.finalEstimate = [&]() -> const std::vector<double> & { return estimate; };
  steps.finalVariance = [&]() -> const std::vector<double> & { return variance; };
  steps.usesSearchRadius = true;
  estimation::RunLayerFrame(c, steps);
  // The size test skips a run that ended before its arrays were set up for the same grid. The
  // values handed back are the kriged ones, even when a percentile was asked for.
  if (errors.ErrorID() != 0 && estimate.size() == results.kriged.size()) {
    // A cancelled or failed run hands back what was estimated so far.
    estimate = results.kriged;
    variance = results.variance;
  }
}

} // namespace modGeneralModeling
