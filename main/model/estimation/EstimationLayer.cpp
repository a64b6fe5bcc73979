#include "main/model/estimation/EstimationLayer.h"

#include "main/core/clsLayerDesign.h"

#include <cmath>

namespace estimation {

double LayerThickness(const clslayer &layer) {
  return std::abs(layer.ZMaximum() - layer.ZMinimum());
}

double LayerInterpolationPoint(const clslayer &layer) {
  return (layer.ZMinimum() + layer.ZMaximum()) / 2;
}

double LayerBlockHeight(const clslayer &layer) {
  const double thickness = LayerThickness(layer);
  return thickness == 0 ? 0.0001 : thickness;
}

} // namespace estimation
