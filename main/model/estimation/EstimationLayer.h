#pragma once
// What the estimation reads of a vertical layer: its thickness and the depth at which its
// blocks are estimated (the middle of the layer, the layers' preset interpolation option).
class clslayer;

namespace estimation {

// |ZMaximum - ZMinimum|; 0 for a two-dimensional layer.
double LayerThickness(const clslayer &layer);
// (ZMinimum + ZMaximum) / 2.
double LayerInterpolationPoint(const clslayer &layer);
// The vertical block size of the parameter files: the thickness, 0.0001 for a layer
// without thickness.
double LayerBlockHeight(const clslayer &layer);

} // namespace estimation
