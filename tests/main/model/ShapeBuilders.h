/*
 * Builds the nested geometry the modelling tests need: shapes go into a level, a level goes into a
 * layer specification, and the specifications become a layer collection with a site boundary. A
 * shape is kept as numbered lines, counted from 1, and its style decides how the coordinates of
 * those lines are read. Shapes and levels are passed on as shared pointers, so one used in two
 * places is the same object in both.
 */
#pragma once
// Shapes, levels and layers for the modelling core's tests, built from plain coordinates.
#include <memory>
#include <utility>
#include <vector>

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsPolygonLevel.h"

namespace shapes {

// A closed polygon (style 1) or rectangle (style 3) through the vertices in order.
inline std::shared_ptr<clsPolygonStructure> Polygon(const std::vector<std::pair<double, double>> &vertices,
                                                    long style = 1) {
  auto shape = std::make_shared<clsPolygonStructure>();
  shape->setStyle(style);
  const long n = static_cast<long>(vertices.size());
  shape->SetNumberOfLinesUpFront(n);
  for (long k = 1; k <= n; ++k) {
    const auto &from = vertices[static_cast<size_t>(k - 1)];
    const auto &to = vertices[static_cast<size_t>(k % n)];
    shape->setFirstX(k, from.first);
    shape->setFirstY(k, from.second);
    shape->setSecondX(k, to.first);
    shape->setSecondY(k, to.second);
  }
  return shape;
}

inline std::shared_ptr<clsPolygonStructure> Rectangle(double x0, double y0, double x1, double y1) {
  return Polygon({{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}, 3);
}

// An ellipse takes a single line whose first point is the centre and whose second pair holds the
// width and height, not an end point.
inline std::shared_ptr<clsPolygonStructure> Ellipse(double cx, double cy, double width, double height) {
  auto shape = std::make_shared<clsPolygonStructure>();
  shape->setStyle(2);
  shape->SetNumberOfLinesUpFront(1);
  shape->setFirstX(1, cx);
  shape->setFirstY(1, cy);
  shape->setSecondX(1, width);
  shape->setSecondY(1, height);
  return shape;
}

inline std::shared_ptr<clsPolygonLevel>
Level(const std::vector<std::shared_ptr<clsPolygonStructure>> &shapes) {
  auto level = std::make_shared<clsPolygonLevel>();
  for (const auto &shape : shapes)
    level->CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(shape);
  return level;
}

// Without a level the layer is given a null one.
struct LayerSpec {
  double zMinimum, zMaximum;
  bool interpolate;
  std::shared_ptr<clsPolygonLevel> level = nullptr;
};

// Layers keyed "1", "2", ... with a site boundary from (e0, n0) to (e1, n1).
inline std::shared_ptr<colLayer> Layers(const std::vector<LayerSpec> &specs, double e0 = 0, double n0 = 0,
                                        double e1 = 100, double n1 = 100) {
  auto layers = std::make_shared<colLayer>();
  long order = 0;
  for (const auto &spec : specs) {
    auto layer = std::make_shared<clslayer>();
    layer->setZMinimum(spec.zMinimum);
    layer->setZMaximum(spec.zMaximum);
    layer->setInterpolate(spec.interpolate);
    layer->setPolygonLevel(spec.level);
    // Incremented before use, so the first specification gets order 1.
    layer->setZOrder(++order);
    layers->AddExistingLayer(layer);
  }
  auto site = std::make_shared<clsDataSpatialExtent>();
  site->setEastingMinimum(e0);
  site->setNorthingMinimum(n0);
  site->setEastingMaximum(e1);
  site->setNorthingMaximum(n1);
  layers->setSiteBoundary(site);
  return layers;
}

} // namespace shapes
