#pragma once
// What the layer design editor works out without its window: the sort of the layers by
// their top depth (with the editor's tie rule), the check that the sorted layers are
// contiguous and not inverted, and the segments of the depth line that shows them.
#include <memory>
#include <vector>

class clsLayerDesign;

namespace site {

// A new design of the same name whose layers are copies (level, active flag and depths) of
// the given ones in ascending order of their tops, numbered 1, 2, ...; the argument is kept.
// At equal tops the layers of no thickness come first in their given order, then the thick
// ones in reverse order.
std::shared_ptr<clsLayerDesign> SortAUnsortedLayerDesign(const clsLayerDesign &design);

// The outcome of the design check: which From and To cells (row r = layer r + 1) are marked.
struct LayerSequenceCheck {
  bool passed = true;
  std::vector<bool> markFrom;
  std::vector<bool> markTo;
};
// Each layer must start where the one above it ends (compared exactly) and must not end
// above its own top; a layer of no thickness passes.
LayerSequenceCheck CheckLayerSequence(const clsLayerDesign &design);

// One element of the depth line, in the editor's twips; element 0 is the invisible anchor.
struct DepthLineElement {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  long Color = 0; // &HBBGGRR
};
constexpr long kDepthRed = 0x0000FF;
constexpr long kDepthBlue = 0xFF0000;
// The anchor right of the frame (at 1.05 of its width) level with its top, then one vertical
// segment per layer, each as long as the layer's share of the whole depth range times the
// frame's height, but at least 1.5 % of it; red for odd layers, blue for even ones.
std::vector<DepthLineElement> DepthLineElements(const clsLayerDesign &design, double frameLeft,
                                                double frameTop, double frameWidth, double frameHeight);

} // namespace site
