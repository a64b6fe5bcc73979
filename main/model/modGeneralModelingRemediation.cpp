#include <algorithm>
#include <string>

#include "main/core/Feedback.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsRemedialDesign.h"
#include "main/model/AnalystMessages.h"
#include "main/model/LayerGeometry.h"
#include "main/model/NotEstimated.h"
#include "main/model/modGeneralModeling.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace modGeneralModeling {

namespace {

constexpr double kMissing = -1e20;
constexpr double kCleaned = -1;

size_t At(long index) {
  return static_cast<size_t>(index);
}

long BlocksPerLayer(const clsGridDefinition &grid) {
  return grid.NumberOfX() * grid.NumberOfY();
}

// The volume of one block of each layer (1-based), the one measure of every cleaning, its
// site average, its area to clean and its cost: XSize * YSize * the layer's thickness, or
// XSize * YSize when no layer that takes part has a thickness. A layer takes part when its
// blocks are decided (it is interpolated) or, with the overburden removed too, dug (it lies
// over an interpolated layer); a layer switched off under them neither measures a block nor
// makes a layering of flat layers one of flat and thick layers.
struct BlockMeasure {
  std::vector<double> volume;
  // Layers with and without thickness take part.
  bool mixed = false;
};

BlockMeasure MeasureOfTheBlocks(const clsGridDefinition &grid, const colLayer &layers, bool overburden) {
  const long count = layers.Count();
  std::vector<double> thickness(At(count) + 1, 0.0);
  bool flat = false, thick = false, interpolatedBelow = false;
  for (long l = count; l >= 1; --l) {
    const clslayer &layer = model::LayerNumbered(layers, l);
    interpolatedBelow = interpolatedBelow || layer.Interpolate();
    thickness[At(l)] = layer.ZThickness();
    if (layer.Interpolate() || (overburden && interpolatedBelow))
      (layer.ZThickness() == 0 ? flat : thick) = true;
  }
  const double area = grid.XSize() * grid.YSize();
  BlockMeasure measure{std::vector<double>(At(count) + 1, 0.0), flat && thick};
  for (long l = 1; l <= count; ++l)
    measure.volume[At(l)] = thick ? area * thickness[At(l)] : area;
  return measure;
}

// The flag of a block that is not cleaned, alike at every scale: no decision (-1e20, drawn as
// not estimated) for a block of a layer that is not interpolated or an included block without
// an estimate, 0 for the others.
double FlagWhenNotCleaned(const clslayer &layer, bool included, double value) {
  if (!layer.Interpolate())
    return kMissing;
  return included && IsNotEstimated(value) ? kMissing : 0;
}

// The flags of blocks 1 to n (1-based, block grid order) before any is cleaned, layer by layer.
std::vector<double> FlagsBeforeCleaning(const clsGridDefinition &grid, const colLayer &layers, long n,
                                        const std::vector<bool> &included,
                                        const std::vector<double> &values) {
  const long perLayer = BlocksPerLayer(grid);
  std::vector<double> flags(At(n) + 1, 0.0);
  for (long l = 1; l <= layers.Count() && perLayer * (l - 1) < n; ++l) {
    const clslayer &layer = model::LayerNumbered(layers, l);
    for (long k = perLayer * (l - 1) + 1; k <= std::min(n, perLayer * l); ++k)
      flags[At(k)] = FlagWhenNotCleaned(layer, included.at(At(k)), values.at(At(k)));
  }
  return flags;
}

// The blocks that take part in site scale and cost volumes, in block index order, with
// their value, backfill value and weight in the site average.
struct Candidates {
  std::vector<double> values{0.0}, backfill{0.0}, weight{0.0};
  std::vector<long> blocks{0};
  long Count() const { return static_cast<long>(blocks.size()) - 1; }
};

// Each block weighs in the site average what it is measured as when it is cleaned, its
// block volume: a block of a layer without thickness among thick layers that take part
// weighs nothing (it neither lifts the average nor lowers it by its cleaning), and where no
// layer that takes part has a thickness every block weighs its area alike. When only blocks without volume
// take part, there is no volume to weigh by, and they weigh alike.
Candidates CollectCandidates(const clsGridDefinition &grid, const colLayer &layers, long numberOfBlocks,
                             const std::vector<bool> &included, const std::vector<double> &values,
                             const std::vector<double> &backfill, bool overburden) {
  const long perLayer = BlocksPerLayer(grid);
  const std::vector<double> blockVolume = MeasureOfTheBlocks(grid, layers, overburden).volume;
  Candidates c;
  bool anyVolume = false;
  for (long k = 1; k <= numberOfBlocks; ++k) {
    if (!included.at(At(k)) || IsNotEstimated(values.at(At(k))))
      continue;
    c.blocks.push_back(k);
    c.values.push_back(values[At(k)]);
    c.backfill.push_back(backfill.at(At(k)));
    c.weight.push_back(blockVolume.at(At((k - 1) / perLayer + 1)));
    anyVolume = anyVolume || c.weight.back() != 0;
  }
  if (!anyVolume)
    std::fill(c.weight.begin() + 1, c.weight.end(), 1.0);
  return c;
}

// The candidates highest first; the block numbers follow as the second companion.
bool SortHighestFirst(Candidates &c, kova::Feedback &progress) {
  std::vector<double> blocks(c.blocks.begin(), c.blocks.end());
  std::vector<double> sorted, backfill, weight;
  std::vector<long> positions;
  bool ok = false;
  SortValuesWithProgress(c.values, c.backfill, c.weight, false, sorted, backfill, weight, positions, ok,
                         progress);
  if (!ok)
    return false;
  for (size_t i = 1; i < positions.size(); ++i)
    blocks[i] = static_cast<double>(c.blocks[static_cast<size_t>(positions[i])]);
  c.values = sorted;
  c.backfill = backfill;
  c.weight = weight;
  for (size_t i = 1; i < blocks.size(); ++i)
    c.blocks[i] = static_cast<long>(blocks[i]);
  return true;
}

// One step of the ranked cleaning (the candidates cleaned highest first, each taking its
// backfill value): the candidate this step cleans (0 for the site as it is) and the site
// average that leaves with it and every earlier step cleaned.
struct CleaningStep {
  long candidate = 0;
  double average = 0;
};

// The steps of the ranked cleaning, from the site as it is to the lowest average it reaches.
// A candidate at or below its backfill value is left out: cleaning it keeps or raises the
// average, so it brings no goal nearer, and every later step stands for the cleaning of the
// candidates of the steps up to it, never of that one. A candidate that weighs nothing is
// left out too: its cleaning leaves the average as it is. The area to clean and the cost curve
// are both read off these steps. The average given is the sum of the cleaned candidates'
// backfill and of the others' values, without the noise a running sum gathers (with the
// backfill 0 every block cleaned gives 0, not a few units of the last digit either side of
// it).
std::vector<CleaningStep> RankedCleaning(const Candidates &c) {
  std::vector<double> remaining(At(c.Count()) + 2, 0.0);
  double totalWeight = 0;
  for (long k = c.Count(); k >= 1; --k) {
    remaining[At(k)] = remaining[At(k + 1)] + c.values[At(k)] * c.weight[At(k)];
    totalWeight += c.weight[At(k)];
  }
  std::vector<CleaningStep> steps{{0, remaining[1] / totalWeight}};
  double cleanedSum = 0, keptSum = 0;
  for (long k = 1; k <= c.Count(); ++k) {
    if (c.values[At(k)] <= c.backfill[At(k)] || c.weight[At(k)] == 0) {
      keptSum += c.values[At(k)] * c.weight[At(k)];
      continue;
    }
    cleanedSum += c.backfill[At(k)] * c.weight[At(k)];
    steps.push_back({k, (cleanedSum + keptSum + remaining[At(k + 1)]) / totalWeight});
  }
  return steps;
}

// The volume of cleaned blocks counted per layer (1-based): each layer's count times its
// block volume, so that it holds no noise of a running sum over thousands of blocks.
double CountedVolume(const std::vector<double> &blockVolume, const std::vector<long> &cleanedInLayer) {
  double volume = 0;
  for (size_t l = 1; l < cleanedInLayer.size(); ++l)
    if (cleanedInLayer[l] > 0)
      volume += static_cast<double>(cleanedInLayer[l]) * blockVolume.at(l);
  return volume;
}

// The cleaned volume of each step: step i cleans the candidates of steps 1 to i and, with
// the overburden removed too, every block above each of them, measured as the area to clean
// is measured.
std::vector<double> StepVolumes(const Candidates &c, const std::vector<CleaningStep> &steps,
                                const clsGridDefinition &grid, const colLayer &layers, bool overburden) {
  const long perLayer = BlocksPerLayer(grid);
  const std::vector<double> blockVolume = MeasureOfTheBlocks(grid, layers, overburden).volume;
  std::vector<bool> cleaned(At(perLayer * layers.Count()) + 1, false);
  std::vector<long> cleanedInLayer(At(layers.Count()) + 1, 0);
  const auto clean = [&](long block) {
    if (cleaned.at(At(block)))
      return;
    cleaned[At(block)] = true;
    ++cleanedInLayer.at(At((block - 1) / perLayer + 1));
  };
  std::vector<double> volumes{0.0};
  for (size_t i = 1; i < steps.size(); ++i) {
    const long block = c.blocks[At(steps[i].candidate)];
    clean(block);
    // A block above that is already cleaned has every block above it cleaned as well.
    for (long above = block - perLayer; overburden && above >= 1 && !cleaned[At(above)]; above -= perLayer)
      clean(above);
    volumes.push_back(CountedVolume(blockVolume, cleanedInLayer));
  }
  return volumes;
}

void StoreQuantities(clsRemedialDesign &design, const clsGeospatialParameters &settings,
                     std::vector<double> &flags, bool showWarning, bool &warningShown) {
  const clsGridDefinition &grid = *settings.GridDefinition();
  if (design.CalculateOverBurden())
    AddOverburdenToRemediation(grid.NumberOfX(), grid.NumberOfY(), settings.Layers()->Count(), flags);
  long count = 0;
  double volume = 0;
  CheckForTwoDimensionalLayers(flags, count, volume, settings, design.CalculateOverBurden(), showWarning,
                               warningShown);
  design.setVolumeToClean(volume);
  design.setNumberOfBlocksToClean(count);
}

// Told when the goal is out of reach: the lowest average the cleaning reaches and the area that
// gives it, or, when no cleaning lowers the average, why no area is shown.
void ShowGoalNotAchievable(double lowestAverage, bool anyCleaningLowersTheAverage) {
  const std::string start =
      "It is not possible to achieve the decision goal given the post remediation value.  The lowest site "
      "average possible is " +
      vbrt::ShortestNumber(lowestAverage);
  model::TellAnalyst(anyCleaningLowersTheAverage
                         ? start + ". Result shows area to remediate to achieve this value."
                         : start +
                               ", the site average as it is: " + NoBlockLiesAboveItsPostRemediationValue() +
                               ", so no cleaning lowers it, and no area is shown to remediate.");
}

double BlockFlag(const clslayer &layer, bool included, double value, double goal) {
  const double flag = FlagWhenNotCleaned(layer, included, value);
  return flag == 0 && included && value > goal ? kCleaned : flag;
}

} // namespace

std::string NoBlockLiesAboveItsPostRemediationValue() {
  return "no block's value lies above its post remediation value";
}

void CalculateRemediationForDecisionScale(
    long, long, clsRemedialDesign &design, const clsGeospatialParameters &settings,
    const std::vector<bool> &included, const std::vector<double> &values, const std::vector<double> &backfill,
    std::vector<double> &flags, bool showWarning, bool &warningShown, bool &ok, kova::Feedback &progress) {
  flags.clear();
  design.setNumberOfBlocksToClean(0);
  design.setVolumeToClean(0);
  design.setGoalIsOutOfReach(false);
  ok = true;
  if (values.empty())
    return;
  const long n = static_cast<long>(values.size()) - 1;
  flags.assign(At(n) + 1, 0.0);
  if (design.DecisionFrameworkScale() == 1)
    vbrt::IgnoreErrors([&] {
      CalculateBlockScaleRemediation(settings, included, values, design, flags, showWarning, warningShown);
    });
  else if (design.DecisionFrameworkScale() == 2)
    vbrt::IgnoreErrors([&] {
      CalculateSiteScaleRemediation(*settings.Layers(), n, included, values, flags, design, settings,
                                    backfill, showWarning, warningShown, ok, progress);
    });
}

void CalculateBlockScaleRemediation(const clsGeospatialParameters &settings,
                                    const std::vector<bool> &included, const std::vector<double> &values,
                                    clsRemedialDesign &design, std::vector<double> &flags, bool showWarning,
                                    bool &warningShown) {
  design.setVolumeToClean(0);
  design.setNumberOfBlocksToClean(0);
  design.setGoalIsOutOfReach(false);
  const clsGridDefinition &grid = *settings.GridDefinition();
  const colLayer &layers = *settings.Layers();
  const long perLayer = BlocksPerLayer(grid);
  flags.assign(At(NumberOfBlocks(grid.NumberOfX(), grid.NumberOfY(), layers.Count())) + 1, 0.0);
  for (long l = 1; l <= layers.Count(); ++l) {
    const clslayer &layer = model::LayerNumbered(layers, l);
    for (long k = perLayer * (l - 1) + 1; k <= perLayer * l; ++k)
      flags[At(k)] = BlockFlag(layer, included.at(At(k)), values.at(At(k)), design.TheDecisionGoal());
  }
  StoreQuantities(design, settings, flags, showWarning, warningShown);
}

void CalculateBlockRemediationFromProbabilities(const clsGeospatialParameters &settings,
                                                const std::vector<bool> &included,
                                                const std::vector<double> &probabilities,
                                                clsRemedialDesign &design, std::vector<double> &flags,
                                                bool showWarning, bool &warningShown) {
  CalculateBlockScaleRemediation(settings, included, probabilities, design, flags, showWarning, warningShown);
  if (design.NumberOfBlocksToClean() == 0)
    model::TellAnalyst("No blocks require remediation.");
}

void CalculateSiteScaleRemediation(const colLayer &layers, long numberOfBlocks,
                                   const std::vector<bool> &included, const std::vector<double> &values,
                                   std::vector<double> &flags, clsRemedialDesign &design,
                                   const clsGeospatialParameters &settings,
                                   const std::vector<double> &backfill, bool showWarning, bool &warningShown,
                                   bool &ok, kova::Feedback &progress) {
  ok = true;
  design.setNumberOfBlocksToClean(0);
  design.setVolumeToClean(0);
  design.setGoalIsOutOfReach(false);
  flags = FlagsBeforeCleaning(*settings.GridDefinition(), layers, numberOfBlocks, included, values);
  Candidates c = CollectCandidates(*settings.GridDefinition(), layers, numberOfBlocks, included, values,
                                   backfill, design.CalculateOverBurden());
  if (c.Count() > 0) {
    if (!SortHighestFirst(c, progress)) {
      ok = false;
      return;
    }
    // The fewest blocks that meet the goal; a goal out of reach leaves the blocks that give
    // the lowest average flagged, and those are the ones counted and measured.
    const std::vector<CleaningStep> steps = RankedCleaning(c);
    const double goal = design.TheDecisionGoal();
    size_t chosen = 0;
    while (chosen + 1 < steps.size() && steps[chosen].average > goal)
      ++chosen;
    design.setGoalIsOutOfReach(steps[chosen].average > goal);
    if (design.GoalIsOutOfReach())
      ShowGoalNotAchievable(steps[chosen].average, steps.size() > 1);
    for (size_t i = 1; i <= chosen; ++i)
      flags[At(c.blocks[At(steps[i].candidate)])] = kCleaned;
  }
  StoreQuantities(design, settings, flags, showWarning, warningShown);
}

void AddOverburdenToRemediation(long nx, long ny, long numberOfLayers, std::vector<double> &flags) {
  const long perLayer = nx * ny;
  for (long position = 1; position <= perLayer; ++position)
    for (long l = numberOfLayers; l >= 2; --l) {
      if (flags.at(At(perLayer * (l - 1) + position)) != kCleaned)
        continue;
      for (long above = 1; above < l; ++above)
        flags.at(At(perLayer * (above - 1) + position)) = kCleaned;
      break;
    }
}

void CalculateRemediationVolumesForCost(const colLayer &layers, const clsGridDefinition &grid,
                                        const std::vector<bool> &included, const std::vector<double> &values,
                                        std::vector<double> &averages, std::vector<double> &volumes,
                                        const std::vector<double> &backfill, bool overburden, bool &ok,
                                        kova::Feedback &progress) {
  ok = true;
  const long n = NumberOfBlocks(grid.NumberOfX(), grid.NumberOfY(), layers.Count());
  averages.assign(At(n) + 1, 0.0);
  Candidates c = CollectCandidates(grid, layers, n, included, values, backfill, overburden);
  const long m = c.Count();
  if (m == 0)
    return;
  if (!SortHighestFirst(c, progress)) {
    ok = false;
    return;
  }
  const std::vector<CleaningStep> steps = RankedCleaning(c);
  const std::vector<double> cleaned = StepVolumes(c, steps, grid, layers, overburden);
  averages.assign(steps.size() + 1, 0.0);
  volumes.assign(steps.size() + 1, 0.0);
  for (size_t i = 0; i < steps.size(); ++i) {
    averages[i + 1] = steps[i].average;
    volumes[i + 1] = cleaned[i];
  }
}

void CheckForTwoDimensionalLayers(const std::vector<double> &flags, long &numberToClean, double &volume,
                                  const clsGeospatialParameters &settings, bool overburden, bool showWarning,
                                  bool &warningShown) {
  const clsGridDefinition &grid = *settings.GridDefinition();
  const colLayer &layers = *settings.Layers();
  const BlockMeasure measure = MeasureOfTheBlocks(grid, layers, overburden);
  if (measure.mixed && showWarning) {
    model::TellAnalyst(
        "You have a layering scheme that mixes two dimensional layers (layers with thickness = 0) and three "
        "dimensional layers (layers with thickness > 0). Note that 2d layers have no thickness and therefore "
        "no "
        "volume. Any blocks in your 2d layer(s) that require remediation will be included in the total "
        "number of "
        "blocks to remediate. However since there is no volume associated with these blocks, they will not "
        "contribute to the overall volume calculation. For these type of layers to contribute, you must "
        "revisit "
        "the layer setup and assign them a non-zero thickness.");
    warningShown = true;
  }
  const long perLayer = BlocksPerLayer(grid);
  std::vector<long> cleanedInLayer(At(layers.Count()) + 1, 0);
  numberToClean = 0;
  volume = 0;
  for (size_t k = 1; k < flags.size(); ++k) {
    if (flags[k] != kCleaned)
      continue;
    ++numberToClean;
    ++cleanedInLayer.at(At(static_cast<long>(k - 1) / perLayer + 1));
  }
  volume = CountedVolume(measure.volume, cleanedInLayer);
}

double InterpolateCostCurveValue(const std::vector<double> &abscissas, const std::vector<double> &ordinates,
                                 double x) {
  if (abscissas.empty())
    vbrt::Raise(9);
  for (size_t i = 1; i + 1 < abscissas.size(); ++i) {
    const double a = abscissas[i], b = abscissas[i + 1];
    if ((a <= x && x <= b) || (b <= x && x <= a))
      return InterpolateLinearly(b, a, ordinates.at(i + 1), ordinates.at(i), x);
  }
  return kMissing;
}

void FindMinimumAndMaximumOfIncludedValues(const std::vector<double> &values,
                                           const std::vector<bool> &included, double &minimum,
                                           double &maximum) {
  maximum = kMissing;
  minimum = 1e20;
  for (size_t k = 1; k < values.size(); ++k) {
    const double v = values[k];
    if (!included.at(k) || v == kMissing || v == -999)
      continue;
    maximum = v > maximum ? v : maximum;
    minimum = v < minimum ? v : minimum;
  }
}

} // namespace modGeneralModeling
