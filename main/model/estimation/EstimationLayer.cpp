/*
 * Gives the parameter files a vertical block size that is never exactly zero.
 */
#include "main/model/estimation/EstimationLayer.h"

#include "main/core/clsLayerDesign.h"

namespace estimation {

double LayerBlockHeight(const clslayer &layer) {
  const double thickness = layer.ZThickness();
  return thickness == 0 ? 0.0001 : thickness;
}

} // namespace estimation
