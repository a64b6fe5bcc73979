/*
 * Works out the layer design editor's sort, sequence check and depth line from a design it only
 * reads. Layers are reached by 1-based position, while the vectors here count from 0, hence the
 * shifts by one. The check and the depth line take the layers in the order they stand, so they
 * expect a design that is already sorted by depth.
 */
#include "main/site/LayerDesignEditing.h"

#include "main/core/clsLayerDesign.h"

#include <algorithm>
#include <numeric>

namespace site {

namespace {

// The layer of the design bearing the order number (the first one when several do).
std::shared_ptr<clslayer> LayerWithOrder(const colLayer &layers, long order) {
  for (const auto &layer : layers)
    if (layer->ZOrder() == order)
      return layer;
  return nullptr;
}

// The editor's order of two layers (positions in the design): by top; at equal tops a layer
// of no thickness goes before a thick one, layers of no thickness keep their order and
// thick ones are taken in reverse order, as the editor's merge has always placed them.
bool GoesBefore(const colLayer &layers, size_t a, size_t b) {
  // For example, four layers with the same top, standing as thick A, thin B, thick C, thin D, come
  // out as B, D, C, A.
  const auto &first = *layers.Item(static_cast<long>(a) + 1);
  const auto &second = *layers.Item(static_cast<long>(b) + 1);
  if (first.ZMinimum() != second.ZMinimum())
    return first.ZMinimum() < second.ZMinimum();
  const bool firstThin = first.ZMinimum() == first.ZMaximum();
  const bool secondThin = second.ZMinimum() == second.ZMaximum();
  if (firstThin != secondThin)
    return firstThin;
  // Two thin layers compare as equal both ways, so their given order survives only because the
  // caller uses a stable sort. For thick ones the later position wins.
  return !firstThin && a > b;
}

} // namespace

std::shared_ptr<clsLayerDesign> SortAUnsortedLayerDesign(const clsLayerDesign &design) {
  const colLayer &layers = *design.Layers();
  std::vector<size_t> positions(static_cast<size_t>(layers.Count()));
  std::iota(positions.begin(), positions.end(), size_t{0});
  std::stable_sort(positions.begin(), positions.end(),
                   [&layers](size_t a, size_t b) { return GoesBefore(layers, a, b); });
  auto sorted = std::make_shared<clsLayerDesign>();
  sorted->setName(design.Name());
  long order = 0;
  for (const size_t position : positions) {
    const long sourceOrder = layers.Item(static_cast<long>(position) + 1)->ZOrder();
    const auto source = LayerWithOrder(layers, sourceOrder);
    auto layer = std::make_shared<clslayer>();
    layer->setPolygonLevel(source->PolygonLevel());
    layer->setInterpolate(source->Interpolate());
    layer->setZMaximum(source->ZMaximum());
    layer->setZMinimum(source->ZMinimum());
    layer->setZOrder(++order);
    sorted->AddExistingLayer(std::move(layer));
  }
  return sorted;
}

// An empty design passes with empty mark vectors.
LayerSequenceCheck CheckLayerSequence(const clsLayerDesign &design) {
  const colLayer &layers = *design.Layers();
  const long n = layers.Count();
  LayerSequenceCheck check;
  check.markFrom.assign(static_cast<size_t>(n), false);
  check.markTo.assign(static_cast<size_t>(n), false);
  for (long p = 1; p <= n; ++p) {
    const auto r = static_cast<size_t>(p - 1);
    const auto &layer = layers.Item(p);
    // A gap and an overlap both count. If layer 1 runs 0 to 10 and layer 2 runs 12 to 20, the From
    // cell of row 1 and the To cell of row 0 are marked.
    if (p > 1 && layer->ZMinimum() != layers.Item(p - 1)->ZMaximum()) {
      check.markFrom[r] = true;
      check.markTo[r - 1] = true;
      check.passed = false;
    }
    // Tested apart from the join above, so one layer can be marked for both reasons.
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
  // Avoids a division by zero, for instance when the only layer has no thickness.
  if (range == 0)
    range = 1;
  for (long i = 1; i <= n; ++i) {
    const auto &layer = layers.Item(i);
    const double ratio = (layer->ZMaximum() - layer->ZMinimum()) / range;
    DepthLineElement segment;
    segment.X1 = segment.X2 = anchor.X1;
    // Each segment starts where the previous one ended; the first starts at the anchor, level with
    // the frame's top.
    segment.Y1 = elements.back().Y2;
    // The minimum keeps thin layers visible but can make the line longer than the frame. With
    // layers 0 to 1 and 1 to 100 and a height of 1000, the segments are 15 and 990 long, 1005
    // together.
    segment.Y2 = segment.Y1 + (ratio > 0.015 ? ratio : 0.015) * frameHeight;
    segment.Color = i % 2 == 1 ? kDepthRed : kDepthBlue;
    elements.push_back(segment);
  }
  return elements;
}

} // namespace site
