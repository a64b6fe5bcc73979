#include "main/core/clsLayerDesign.h"

#include <gtest/gtest.h>

namespace {

TEST(clslayer, ADepthIsInTheLayerFromItsTopUpToItsBottom) {
  struct Case {
    double zMinimum, zMaximum, z;
    bool inside;
  };
  const Case cases[] = {
      {0, 10, 0, true},       {0, 10, 9.999, true},  {0, 10, 10, false},
      {0, 10, -0.001, false}, {5, 5, 5, true},       {5, 5, 5.001, false},
      {5, 5, 4.999, false},   {-20, -10, -15, true}, {-20, -10, -10, false},
  };
  for (const Case &c : cases) {
    clslayer layer;
    layer.setZMinimum(c.zMinimum);
    layer.setZMaximum(c.zMaximum);
    EXPECT_EQ(layer.PointIsInTheLayer(c.z), c.inside) << c.zMinimum << ".." << c.zMaximum << " at " << c.z;
  }
}

TEST(colLayer, TheCurrentLayerIsTheOneKeyedByTheCurrentNumber) {
  colLayer layers;
  for (long order : {1, 2}) {
    auto layer = std::make_shared<clslayer>();
    layer->setOrder(order);
    layers.AddExistingLayer(layer);
  }
  EXPECT_EQ(layers.CurrentLayer(), nullptr) << "no layer bears number 0";
  layers.setCurrentLayerID(2);
  ASSERT_NE(layers.CurrentLayer(), nullptr);
  EXPECT_EQ(layers.CurrentLayer()->Order(), 2);
  layers.setCurrentLayerID(3);
  EXPECT_EQ(layers.CurrentLayer(), nullptr);
}

} // namespace
