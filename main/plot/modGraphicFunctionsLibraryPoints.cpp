#include "main/plot/modGraphicFunctionsLibrary.h"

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

} // namespace

bool ValueIsInsideLayerRange(double value, double minimum, double maximum) {
  if (minimum == maximum)
    return value == minimum;
  return minimum <= value && value < maximum;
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
  map.setNumberOfData(n);
  std::vector<double> xs{0}, ys{0};
  for (long row = 1; row <= n; ++row) {
    const long i = inLayer[static_cast<size_t>(row - 1)];
    map.setDataStructure(row, 1, At(x, i));
    map.setDataStructure(row, 2, At(y, i));
    map.setDataStructure(row, 4, At(values, i));
    map.setDataStructure(row, 5, static_cast<double>(At(include, i)));
    map.setDataStructure(row, 6, static_cast<double>(At(markers, i)));
    xs.push_back(At(x, i));
    ys.push_back(At(y, i));
  }
  const std::vector<long> clusters = ClusterIndexes(xs, ys, map.PlotRadius());
  for (long row = 1; row <= n; ++row)
    map.setDataClusterIndex(row, clusters[static_cast<size_t>(row)]);
}

} // namespace modGraphicFunctionsLibrary
