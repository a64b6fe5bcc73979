#pragma once
// The site the design benchmarks place samples on: one interpolated layer from depth 0 to 1
// under a square site boundary from (0, 0).
#include <memory>

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsLayerDesign.h"

namespace benchsupport {

inline std::shared_ptr<colLayer> SquareSiteLayers(double side) {
  auto layers = std::make_shared<colLayer>();
  auto layer = std::make_shared<clslayer>();
  layer->setZMinimum(0);
  layer->setZMaximum(1);
  layer->setInterpolate(true);
  layer->setZOrder(1);
  layers->AddExistingLayer(layer);
  auto site = std::make_shared<clsDataSpatialExtent>();
  site->setEastingMaximum(side);
  site->setNorthingMaximum(side);
  layers->setSiteBoundary(site);
  return layers;
}

} // namespace benchsupport
