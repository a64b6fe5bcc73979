#pragma once
// Layer designs as the site-space tests write them: a list of (top, bottom) depths.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "main/core/clsLayerDesign.h"

namespace layerfixtures {

using Bounds = std::vector<std::pair<double, double>>;

// Active layers numbered 1, 2, ... in the order given.
inline std::shared_ptr<clsLayerDesign> DesignOf(const Bounds &bounds, const std::string &name = "Clay") {
  auto design = std::make_shared<clsLayerDesign>();
  design->setName(name);
  long order = 0;
  for (const auto &[from, to] : bounds) {
    auto layer = std::make_shared<clslayer>();
    layer->setZMinimum(from);
    layer->setZMaximum(to);
    layer->setZOrder(++order);
    layer->setInterpolate(true);
    design->AddExistingLayer(layer);
  }
  return design;
}

inline Bounds BoundsOf(const clsLayerDesign &design) {
  Bounds bounds;
  for (const auto &layer : *design.Layers())
    bounds.emplace_back(layer->ZMinimum(), layer->ZMaximum());
  return bounds;
}

// n contiguous layers one unit thick from 0 down.
inline Bounds Stack(int n) {
  Bounds bounds;
  for (int i = 0; i < n; ++i)
    bounds.emplace_back(i, i + 1);
  return bounds;
}

} // namespace layerfixtures
