#include "main/site/LayerDesignEditing.h"

#include "main/core/clsLayerDesign.h"

namespace site {

namespace {

// The layer of the design bearing the order number (the first one when several do).
std::shared_ptr<clslayer> LayerWithOrder(const colLayer &layers, long order) {
  for (const auto &layer : layers)
    if (layer->ZOrder() == order)
      return layer;
  return nullptr;
}

} // namespace

void MergeFunction(std::vector<double> &from, std::vector<double> &to, std::vector<long> &order, long low1,
                   long high1, long low2, long high2) {
  const size_t size = static_cast<size_t>(high2 - low1 + 1);
  std::vector<double> mergedFrom(size), mergedTo(size);
  std::vector<long> mergedOrder(size);
  size_t k = 0;
  auto take = [&](long &i) {
    const auto at = static_cast<size_t>(i);
    mergedFrom[k] = from[at];
    mergedTo[k] = to[at];
    mergedOrder[k] = order[at];
    ++i;
    ++k;
  };
  long i = low1, j = low2;
  while (i <= high1 && j <= high2) {
    const auto a = static_cast<size_t>(i), b = static_cast<size_t>(j);
    if (from[a] == from[b])
      take(from[a] == to[a] ? i : j);
    else if (from[a] < from[b])
      take(i);
    else
      take(j);
  }
  while (i <= high1)
    take(i);
  while (j <= high2)
    take(j);
  for (size_t m = 0; m < size; ++m) {
    const auto at = static_cast<size_t>(low1) + m;
    from[at] = mergedFrom[m];
    to[at] = mergedTo[m];
    order[at] = mergedOrder[m];
  }
}

void MergeSortFunction(std::vector<double> &from, std::vector<double> &to, std::vector<long> &order, long low,
                       long high) {
  if (low >= high)
    return;
  const long mid = (low + high) / 2; // both non-negative: floor
  MergeSortFunction(from, to, order, low, mid);
  MergeSortFunction(from, to, order, mid + 1, high);
  MergeFunction(from, to, order, low, mid, mid + 1, high);
}

std::shared_ptr<clsLayerDesign> SortAUnsortedLayerDesign(const clsLayerDesign &design) {
  const colLayer &layers = *design.Layers();
  const long n = layers.Count();
  std::vector<double> from, to;
  std::vector<long> order;
  for (long p = 1; p <= n; ++p) {
    const auto &layer = layers.Item(p);
    order.push_back(layer->ZOrder());
    from.push_back(layer->ZMinimum());
    to.push_back(layer->ZMaximum());
  }
  MergeSortFunction(from, to, order, 0, n - 1);
  auto sorted = std::make_shared<clsLayerDesign>();
  sorted->setName(design.Name());
  for (long i = 1; i <= n; ++i) {
    const auto source = LayerWithOrder(layers, order[static_cast<size_t>(i - 1)]);
    auto layer = std::make_shared<clslayer>();
    layer->setPolygonLevel(source->PolygonLevel());
    layer->setInterpolate(source->Interpolate());
    layer->setZMaximum(source->ZMaximum());
    layer->setZMinimum(source->ZMinimum());
    layer->setZOrder(i);
    sorted->AddExistingLayer(std::move(layer));
  }
  return sorted;
}

LayerSequenceCheck CheckLayerSequence(const clsLayerDesign &design) {
  const colLayer &layers = *design.Layers();
  const long n = layers.Count();
  LayerSequenceCheck check;
  check.markFrom.assign(static_cast<size_t>(n), false);
  check.markTo.assign(static_cast<size_t>(n), false);
  for (long p = 1; p <= n; ++p) {
    const auto r = static_cast<size_t>(p - 1);
    const auto &layer = layers.Item(p);
    if (p > 1 && layer->ZMinimum() != layers.Item(p - 1)->ZMaximum()) {
      check.markFrom[r] = true;
      check.markTo[r - 1] = true;
      check.passed = false;
    }
    if (layer->ZMaximum() < layer->ZMinimum()) {
      check.markFrom[r] = true;
      check.markTo[r] = true;
      check.passed = false;
    }
  }
  return check;
}

std::vector<DepthLineElement> DepthLineElements(const clsLayerDesign &design, double frameLeft,
                                                double frameTop, double frameWidth, double frameHeight) {
  const colLayer &layers = *design.Layers();
  const long n = layers.Count();
  std::vector<DepthLineElement> elements;
  DepthLineElement anchor;
  anchor.X1 = anchor.X2 = frameLeft + 1.05 * frameWidth;
  anchor.Y1 = anchor.Y2 = frameTop;
  elements.push_back(anchor);
  if (n < 1)
    return elements;
  double range = layers.Item(n)->ZMaximum() - layers.Item(1L)->ZMinimum();
  if (range == 0)
    range = 1;
  for (long i = 1; i <= n; ++i) {
    const auto &layer = layers.Item(i);
    const double ratio = (layer->ZMaximum() - layer->ZMinimum()) / range;
    DepthLineElement segment;
    segment.X1 = segment.X2 = anchor.X1;
    segment.Y1 = elements.back().Y2;
    segment.Y2 = segment.Y1 + (ratio > 0.015 ? ratio : 0.015) * frameHeight;
    segment.Color = i % 2 == 1 ? kDepthRed : kDepthBlue;
    elements.push_back(segment);
  }
  return elements;
}

} // namespace site
