#include "main/plot/modGraphicFunctionsLibraryMaps.h"

#include "main/plot/modMapTargets.h"
#include "platform/vbrt/Format.h"

#include "main/core/clslayer.h"
#include "main/plot/clsMapStructure.h"
#include "platform/vbrt/RtError.h"

namespace modGraphicFunctionsLibrary {

namespace {

constexpr long kSubscriptOutOfRange = 9;

template <class T> T At(const std::vector<T> &values, long i) {
  if (i < 0 || i >= static_cast<long>(values.size()))
    vbrt::Raise(kSubscriptOutOfRange);
  return values[static_cast<size_t>(i)];
}

constexpr double kMissing = -1e20;
// Clusters are looked for below this many samples of the layer, with progress texts every
// this many samples.
constexpr long kClusterLimit = 1000;
constexpr long kProgressStep = 100;
constexpr long kProgressPanel = 1;

// The plotted coordinates of a sample in the view shown; with more than one view set the
// last of XY, XZ, YZ wins, with none both stay 0.
std::pair<double, double> PlottedCoordinates(double easting, double northing, double depth, bool xy, bool xz,
                                             bool yz) {
  std::pair<double, double> p{0, 0};
  if (xy)
    p = {easting, northing};
  if (xz)
    p = {easting, depth};
  if (yz)
    p = {northing, depth};
  return p;
}

// The plotted value of each sample as its label for "Plotted Value" (kept apart from the
// program's own labels, which stay as imported).
std::vector<std::string> ValueLabels(long count, const std::vector<double> &values) {
  std::vector<std::string> built(static_cast<size_t>(count) + 1);
  for (long i = 1; i <= count; ++i) {
    const double value = At(values, i);
    built[static_cast<size_t>(i)] = value == kMissing ? std::string() : vbrt::CStr(value);
  }
  return built;
}

void SetClusters(clsMapStructure &map, QObject *statusBar) {
  const long n = map.NumberOfData();
  map.FindClusters = true;
  SetClusterIndexes(map);
  for (long k = 1; k <= n; ++k) {
    if (statusBar && k % kProgressStep == 0)
      modMapTargets::SetStatusPanelText(statusBar, kProgressPanel,
                                        "Processing data for plot... " +
                                            vbrt::Format(static_cast<double>(k) / n, "###%"));
  }
}

} // namespace

bool ValueIsInsideLayerRange(double value, double minimum, double maximum) {
  return clslayer::RangeHoldsDepth(minimum, maximum, value);
}

void LoadPointDataForPlot(clsMapStructure &map, long count, const std::vector<double> &x,
                          const std::vector<double> &y, const std::vector<double> &z,
                          const std::vector<double> &values, const std::vector<long> &include,
                          const std::vector<long> &markers) {
  map.ShowLabels = false;
  std::vector<long> inLayer;
  for (long i = 1; i <= count; ++i)
    if (ValueIsInsideLayerRange(At(z, i), map.LayerMinimum, map.LayerMaximum))
      inLayer.push_back(i);
  const long n = static_cast<long>(inLayer.size());
  map.SamplesDrawn = inLayer;
  map.setNumberOfData(n);
  for (long row = 1; row <= n; ++row) {
    const long i = inLayer[static_cast<size_t>(row - 1)];
    map.setDataStructure(row, 1, At(x, i));
    map.setDataStructure(row, 2, At(y, i));
    map.setDataStructure(row, 4, At(values, i));
    map.setDataStructure(row, 5, static_cast<double>(At(include, i)));
    map.setDataStructure(row, 6, static_cast<double>(At(markers, i)));
  }
  map.FindClusters = true;
  SetClusterIndexes(map);
}

void LoadSelectedDataForPlot(clsMapStructure &map, long labelChoice, long numberOfLabelColumns,
                             const PlotSamples &samples, bool showingXY, bool showingXZ, bool showingYZ,
                             bool screenFlag, const std::vector<long> &screenFlags, QObject *mainStatusBar) {
  const long numberOfSamples = samples.numberOfSamples;
  const std::vector<double> &eastings = samples.eastings, &northings = samples.northings;
  const std::vector<double> &depths = samples.depths, &values = samples.values;
  const std::vector<bool> &include = samples.include;
  const std::vector<std::string> &labels = samples.labels;
  map.ShowLabels = labelChoice <= numberOfLabelColumns + 1;
  map.FindClusters = false;
  const bool plottedValue = labelChoice == numberOfLabelColumns + 1;
  const std::vector<std::string> valueLabels =
      plottedValue ? ValueLabels(numberOfSamples, values) : std::vector<std::string>();
  const std::vector<std::string> &sampleLabels = plottedValue ? valueLabels : labels;
  std::vector<long> inLayer;
  for (long i = 1; i <= numberOfSamples; ++i)
    if (ValueIsInsideLayerRange(At(depths, i), map.LayerMinimum, map.LayerMaximum))
      inLayer.push_back(i);
  map.SamplesDrawn = inLayer;
  map.setNumberOfData(static_cast<long>(inLayer.size()));
  long k = 0;
  for (const long i : inLayer) {
    ++k;
    const auto [x, y] =
        PlottedCoordinates(At(eastings, i), At(northings, i), At(depths, i), showingXY, showingXZ, showingYZ);
    map.setDataStructure(k, 1, x);
    map.setDataStructure(k, 2, y);
    map.setDataStructure(k, 4, At(values, i));
    map.setDataStructure(k, 5, At(include, i) ? -1.0 : 0.0);
    if (map.ShowLabels && labelChoice != 0)
      map.setLabelInformation(k, At(sampleLabels, i));
    map.setDataStructure(k, 6, screenFlag ? static_cast<double>(At(screenFlags, i)) : 0.0);
  }
  if (map.NumberOfData() < kClusterLimit)
    SetClusters(map, mainStatusBar);
  if (mainStatusBar)
    modMapTargets::SetStatusPanelText(mainStatusBar, kProgressPanel, "");
}

void LoadNewSampleLocationsForPlot(clsMapStructure &map, const std::vector<double> &eastings,
                                   const std::vector<double> &northings, const std::vector<double> &depths,
                                   bool printLayer, bool ghosts, long sampleDesignKind) {
  constexpr long kJudgmental = 6;
  const long n = eastings.empty() ? 0 : static_cast<long>(eastings.size()) - 1;
  const auto inLayer = [&](long i) {
    return ValueIsInsideLayerRange(At(depths, i), map.LayerMinimum, map.LayerMaximum);
  };
  long count = n;
  if (!ghosts) {
    count = 0;
    for (long i = 1; i <= n; ++i)
      vbrt::IgnoreErrors([&] { count += inLayer(i) ? 1 : 0; });
  }
  vbrt::IgnoreErrors([&] { map.setNumberOfNewSamples(count); });
  map.PrintLayerWithNewSampleLocation = printLayer;
  long row = 0;
  for (long i = 1; i <= n; ++i)
    vbrt::IgnoreErrors([&] {
      const bool onLayer = inLayer(i);
      if (!ghosts && !onLayer)
        return;
      ++row;
      map.setNewDataStructure(row, 1, At(eastings, i));
      map.setNewDataStructure(row, 2, At(northings, i));
      map.setNewDataStructure(row, 3, At(depths, i));
      map.setNewDataStructure(row, 4, onLayer ? (sampleDesignKind == kJudgmental ? 2.0 : -1.0) : 0.0);
    });
}

} // namespace modGraphicFunctionsLibrary
