#pragma once
// What the estimation reads of a vertical layer beyond the layer's own members (its
// thickness, ZThickness, and the depth of its blocks, VerticalInterpolationPoint).
class clslayer;

namespace estimation {

// The vertical block size of the parameter files: the thickness, 0.0001 for a layer
// without thickness.
double LayerBlockHeight(const clslayer &layer);

} // namespace estimation
