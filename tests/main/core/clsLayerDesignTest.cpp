/*
 * Tests depth layers, the collection that holds them, the layer designs built on that collection
 * and the collection of designs. A layer decides whether a depth lies in it; colLayer searches its
 * layers for a depth, looks them up by number and can rebuild them from arrays. A design owns a
 * colLayer and adds flags, locks and an interpolation option for all its layers. The collection of
 * designs finds the current design by name and the last one for ordinary data by a flag on the
 * design.
 */
#include "main/core/colLayerDesigns.h"

#include "main/core/clsDataSpatialExtent.h"
#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

namespace {

// Depth grows downwards, so the top goes into the minimum and the bottom into the maximum. The
// order doubles as the key when the layer is added through AddExistingLayer.
std::shared_ptr<clslayer> MakeLayer(double top, double bottom, long order = 0) {
  auto layer = std::make_shared<clslayer>();
  layer->setZMinimum(top);
  layer->setZMaximum(bottom);
  layer->setZOrder(order);
  return layer;
}

// The top is included and the bottom is not, so a depth on the border of two layers belongs to the
// lower one. A layer of zero thickness still holds its own depth: 2 to 2 contains 2 but not 2.001.
// With the limits reversed, as in 6 to 3, a depth of 4 is not found.
TEST(clslayer, ADepthIsInTheLayerFromItsTopUpToItsBottom) {
  struct Case {
    double zMinimum, zMaximum, z;
    bool inside;
  };
  const Case cases[] = {
      {2, 5, 2, true},     {2, 5, 4.999, true}, {2, 5, 5, false},      {2, 2, 2, true},
      {2, 2, 2.001, false}, {2, 2, 1.999, false}, {0, 10, -0.001, false}, {6, 3, 4, false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(MakeLayer(c.zMinimum, c.zMaximum)->PointIsInTheLayer(c.z), c.inside)
        << c.zMinimum << ".." << c.zMaximum << " at " << c.z;
}

TEST(clslayer, TheInterpolationPointFollowsTheOption) {
  auto layer = MakeLayer(2, 6);
  // For a layer from 2 to 6, option 0 gives the top at 2 and option 1 the middle, (2 + 6) / 2 = 4.
  // Other values give 0, which is not a depth inside this layer.
  const std::pair<long, double> cases[] = {{0, 2}, {1, 4}, {2, 0}, {-1, 0}};
  for (const auto &[option, expected] : cases) {
    layer->setLayerInterpolationOption(option);
    EXPECT_DOUBLE_EQ(layer->VerticalInterpolationPoint(), expected) << option;
  }
  // The thickness is an absolute difference, so reversed limits still give 4.
  EXPECT_DOUBLE_EQ(MakeLayer(6, 2)->ZThickness(), 4);
}

TEST(clslayer, ANewLayerPlacesValuesInTheMiddleAndIsNotInterpolated) {
  clslayer layer;
  EXPECT_EQ(layer.LayerInterpolationOption(), 1);
  EXPECT_FALSE(layer.Interpolate());
  EXPECT_EQ(layer.PolygonLevel(), nullptr);
}

TEST(clslayer, ACloneSharesThePolygonLevelAndCopiesTheRest) {
  auto layer = MakeLayer(1, 3, 4);
  layer->setInterpolate(true);
  layer->setLayerInterpolationOption(0);
  layer->setPolygonLevel(std::make_shared<clsPolygonLevel>());
  auto copy = layer->Clone();
  EXPECT_NE(copy, layer);
  // The polygon level is shared with the source, so editing it through the copy changes both
  // layers.
  EXPECT_EQ(copy->PolygonLevel(), layer->PolygonLevel());
  EXPECT_EQ(copy->ZOrder(), 4);
  EXPECT_TRUE(copy->Interpolate());
  EXPECT_EQ(copy->LayerInterpolationOption(), 0);
  EXPECT_DOUBLE_EQ(copy->ZMaximum(), 3);
}

// When layers overlap, the one added last wins, whatever its thickness: depth 6 lies in both 0 to
// 10 and 5 to 8, and position 2 is found in either order. The bottom of the deepest layer belongs
// to none.
TEST(colLayer, ThePointBelongsToTheLastLayerThatHoldsIt) {
  struct Case {
    std::vector<std::pair<double, double>> layers;
    double z;
    long expectedPosition; // 0: none
  };
  const Case cases[] = {
      {{{0, 2}, {2, 4}}, 2, 2},  {{{0, 2}, {2, 4}}, 4, 0}, {{{0, 2}, {2, 4}}, -0.1, 0},
      {{{0, 2}, {2, 4}}, 1, 1},  {{{2, 4}, {2, 2}}, 2, 2}, {{{2, 2}, {2, 4}}, 2, 2},
      {{{0, 10}, {5, 8}}, 6, 2}, {{{5, 8}, {0, 10}}, 6, 2}, {{}, 1, 0},
  };
  for (const Case &c : cases) {
    colLayer layers;
    std::vector<std::shared_ptr<clslayer>> made;
    for (const auto &[top, bottom] : c.layers) {
      made.push_back(MakeLayer(top, bottom));
      layers.Add(made.back());
    }
    const auto found = layers.LayerWherePointIsFound(c.z);
    // Positions count from 1 and 0 stands for no layer, so the index is one less and the expected
    // pointer is null for 0.
    const auto expected = c.expectedPosition ? made[static_cast<size_t>(c.expectedPosition - 1)] : nullptr;
    EXPECT_EQ(found, expected) << "z " << c.z << " case with " << c.layers.size() << " layers";
  }
}

TEST(colLayer, TheSiteBoundaryIsAClosedBox) {
  colLayer layers;
  // All four limits start at 0 and the edges count as inside, so the origin alone is accepted
  // until a boundary is set.
  EXPECT_TRUE(layers.InsideSiteBoundary(0, 0)) << "a new collection has a zero box";
  EXPECT_FALSE(layers.InsideSiteBoundary(0.001, 0));
  auto box = std::make_shared<clsDataSpatialExtent>();
  box->setEastingMaximum(100);
  box->setNorthingMaximum(50);
  layers.setSiteBoundary(box);
  EXPECT_TRUE(layers.InsideSiteBoundary(100, 50));
  EXPECT_TRUE(layers.InsideSiteBoundary(0, 0));
  EXPECT_FALSE(layers.InsideSiteBoundary(100.0001, 10));
  EXPECT_FALSE(layers.InsideSiteBoundary(10, -0.0001));
  layers.setSiteBoundary(nullptr);
  // Without a boundary the question raises an error instead of answering false.
  EXPECT_THROW(layers.InsideSiteBoundary(1, 1), vbrt::RtError);
}

TEST(colLayer, CurrentAndInterpolatedLayersAreLookedUpByTheirNumbers) {
  colLayer layers;
  EXPECT_EQ(layers.CurrentLayerID(), 1);
  EXPECT_EQ(layers.LayerBeingInterpolatedID(), 0);
  layers.AddExistingLayer(MakeLayer(0, 1, 1));
  layers.AddExistingLayer(MakeLayer(1, 3, 2));
  // The current number starts at 1, and it is looked up as the key "1", not as a position.
  EXPECT_EQ(layers.CurrentLayer(), layers.Item("1"));
  // Number 0 means that no layer is being interpolated, and the lookup gives null.
  EXPECT_EQ(layers.LayerBeingInterpolated(), nullptr);
  layers.setLayerBeingInterpolatedID(2);
  EXPECT_EQ(layers.LayerBeingInterpolated(), layers.Item("2"));
  EXPECT_DOUBLE_EQ(layers.VerticalMinimum(), 0);
  EXPECT_DOUBLE_EQ(layers.VerticalMaximum(), 3);
  // The order 2 is already a key, so the layer is refused and the count stays at 2.
  EXPECT_THROW(layers.AddExistingLayer(MakeLayer(5, 6, 2)), vbrt::RtError);
  EXPECT_EQ(layers.Count(), 2);
}

TEST(colLayer, CreateRebuildsTheLayersAndKeepsTheRest) {
  colLayer layers;
  layers.AddExistingLayer(MakeLayer(0, 1, 1));
  layers.setCurrentLayerID(2);
  layers.setLayerBeingInterpolatedID(3);
  const auto boundary = layers.SiteBoundary();
  auto level = std::make_shared<clsPolygonLevel>();
  // Element 0 of each array is ignored, so three elements make two layers: 0 to 5 and 5 to 9. The
  // layer from the first call is discarded.
  layers.Create({0, 0, 5}, {0, 5, 9}, {nullptr, level, nullptr}, {false, true, false});
  ASSERT_EQ(layers.Count(), 2);
  EXPECT_EQ(layers.Item("1")->ZOrder(), 1);
  EXPECT_DOUBLE_EQ(layers.Item("2")->ZMinimum(), 5);
  EXPECT_DOUBLE_EQ(layers.Item("2")->ZMaximum(), 9);
  EXPECT_EQ(layers.Item("1")->PolygonLevel(), level);
  EXPECT_TRUE(layers.Item("1")->Interpolate());
  EXPECT_EQ(layers.Item("2")->LayerInterpolationOption(), 1);
  // The current and interpolated numbers and the boundary survive the rebuild. The interpolated
  // number may then name no layer, as 3 does here with two layers.
  EXPECT_EQ(layers.CurrentLayerID(), 2);
  EXPECT_EQ(layers.LayerBeingInterpolatedID(), 3);
  EXPECT_EQ(layers.SiteBoundary(), boundary);
}

TEST(colLayer, CreateWithAShortArrayStopsAtTheFirstMissingElement) {
  colLayer layers;
  // Four tops ask for three layers, but the bottoms end at index 2, so layers 1 and 2 are built
  // and the third raises the error. A caller that catches it is left with a partial set.
  EXPECT_THROW(layers.Create({0, 0, 5, 9}, {0, 5, 9}, {nullptr, nullptr, nullptr, nullptr}, {false, true, true, true}),
               vbrt::RtError);
  EXPECT_EQ(layers.Count(), 2) << "the layers built before the fault stay";
}

std::shared_ptr<clsLayerDesign> MakeDesign(const std::string &name, int layerCount) {
  auto design = std::make_shared<clsLayerDesign>();
  design->setName(name);
  // Layers are one unit thick and stacked without gaps: layer 1 covers 0 to 1 and layer 2 covers 1
  // to 2.
  for (int i = 1; i <= layerCount; ++i)
    design->AddExistingLayer(MakeLayer(i - 1, i, i));
  return design;
}

TEST(clsLayerDesign, ANewDesignHasTheDefaultFlags) {
  clsLayerDesign design;
  EXPECT_FALSE(design.Editable());
  EXPECT_FALSE(design.Fixed());
  EXPECT_FALSE(design.Locked());
  EXPECT_EQ(design.VerticalInterpolationOptionForAllLayers(), 1);
  // Locked follows from the number of locks being above zero, while Fixed is a flag of its own;
  // FixedOrLocked is true for either.
  design.setNumberOfLocks(1);
  EXPECT_TRUE(design.Locked());
  EXPECT_TRUE(design.FixedOrLocked());
  design.setNumberOfLocks(0);
  design.setFixed(true);
  EXPECT_TRUE(design.FixedOrLocked());
  EXPECT_FALSE(design.Locked());
}

TEST(clsLayerDesign, TheDesignWideOptionReachesTheLayersHeldNowOnly) {
  auto design = MakeDesign("Clay", 2);
  design->setVerticalInterpolationOptionForAllLayers(0);
  for (const auto &layer : *design->Layers())
    EXPECT_EQ(layer->LayerInterpolationOption(), 0);
  design->AddExistingLayer(MakeLayer(2, 3, 3));
  // The added layer keeps its own option of 1, so the option has to be set again after layers are
  // added.
  EXPECT_EQ(design->Layers()->Item("3")->LayerInterpolationOption(), 1);
}

TEST(clsLayerDesign, ACloneIsACopyNamedCopyOf) {
  auto design = MakeDesign("Clay", 2);
  design->setVerticalInterpolationOptionForAllLayers(0);
  // Layer 2 now differs from the option of its design, which lets the last check tell a copied
  // option from a reapplied one.
  design->Layers()->Item("2")->setLayerInterpolationOption(1);
  design->setCurrentNonPJLayerDesign(true);
  design->setHideFromList(true);
  design->setFixed(true);
  design->setNumberOfLocks(2);
  design->setCaption("clay caption");
  design->setEditable(true);
  design->Layers()->setCurrentLayerID(2);
  auto copy = design->Clone();
  EXPECT_EQ(copy->Name(), "Copy of Clay");
  // The mark for ordinary data is not copied, so cloning does not give two designs that claim it.
  EXPECT_FALSE(copy->CurrentNonPJLayerDesign());
  EXPECT_TRUE(copy->HideFromList());
  EXPECT_TRUE(copy->Fixed());
  EXPECT_EQ(copy->NumberOfLocks(), 2);
  EXPECT_EQ(copy->Caption(), "clay caption");
  EXPECT_TRUE(copy->Editable());
  EXPECT_EQ(copy->Layers()->CurrentLayerID(), 2);
  // The layers are new objects, but the site boundary is shared between the two designs.
  EXPECT_EQ(copy->Layers()->SiteBoundary(), design->Layers()->SiteBoundary());
  ASSERT_EQ(copy->Layers()->Count(), 2);
  EXPECT_NE(copy->Layers()->Item("1"), design->Layers()->Item("1"));
  for (const auto &layer : *copy->Layers())
    EXPECT_EQ(layer->LayerInterpolationOption(), 0);
}

TEST(colLayerDesigns, TheLastDesignForOrdinaryDataIsMatchedExactly) {
  colLayerDesigns designs;
  EXPECT_EQ(designs.LastNonFixedLayerDesign(), "");
  designs.Add(MakeDesign("Clay", 1));
  designs.Add(MakeDesign("Sand", 1));
  designs.setLastNonFixedLayerDesign("Sand");
  EXPECT_EQ(designs.LastNonFixedLayerDesign(), "Sand");
  EXPECT_FALSE(designs.Item("Clay")->CurrentNonPJLayerDesign());
  // Setting a name marks the design that matches exactly and clears the others. Since "clay"
  // matches none, Sand loses its mark too and the result is empty.
  designs.setLastNonFixedLayerDesign("clay");
  EXPECT_EQ(designs.LastNonFixedLayerDesign(), "");
  EXPECT_EQ(designs.Item("clay")->Name(), "Clay") << "keys ignore letter case";
  designs.Item("Clay")->setCurrentNonPJLayerDesign(true);
  designs.Item("Sand")->setCurrentNonPJLayerDesign(true);
  // With two designs marked directly, the first in the collection is reported.
  EXPECT_EQ(designs.LastNonFixedLayerDesign(), "Clay");
}

TEST(colLayerDesigns, ADuplicateNameIsRefusedAndTheCurrentDesignIsLookedUpByName) {
  colLayerDesigns designs;
  // With no name chosen there is no current design, and this gives null without an error.
  EXPECT_EQ(designs.CurrentLayerDesign(), nullptr);
  auto clay = designs.Add(MakeDesign("Clay", 1));
  EXPECT_THROW(designs.Add(MakeDesign("clay", 1)), vbrt::RtError);
  EXPECT_EQ(designs.Count(), 1);
  designs.setCurrentLayerDesignName("CLAY");
  // The name is used as a key, so "CLAY" finds Clay.
  EXPECT_EQ(designs.CurrentLayerDesign(), clay);
  designs.setCurrentLayerDesignName("Gone");
  // Setting an unknown name is accepted; the error comes only when the design is asked for.
  EXPECT_THROW(designs.CurrentLayerDesign(), vbrt::RtError);
}

} // namespace
