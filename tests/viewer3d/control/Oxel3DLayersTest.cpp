// The control's list of map layers: keys, the joint rectangle of the extents and when it is
// worked out, what is drawn, what is announced, and how far the layers reach.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/vbrt/RtError.h"
#include "viewer3d/control/Oxel3DLayers.h"
#include "viewer3d/scene/clsGISStructurePrintOxel3D.h"
#include "viewer3d/util/cls3dPoint.h"

using namespace oxel;

namespace {

// A layer of a given extent and height that records its drawings.
class FakeLayer : public clsGISStructurePrintOxel3D {
public:
  // The extent is kept as given, unordered and unchecked. The read flag becomes the answer of
  // Translated(), so a test can have an unread layer without any file.
  FakeLayer(double minX, double maxX, double minY, double maxY, double z = 0, bool read = true)
      : mMinX(minX), mMaxX(maxX), mMinY(minY), mMaxY(maxY), mRead(read) {
    setZ(z);
  }
  double MinX() const override { return mMinX; }
  double MaxX() const override { return mMaxX; }
  double MinY() const override { return mMinY; }
  double MaxY() const override { return mMaxY; }
  bool Translated() const override { return mRead; }
  void WriteOpenGL(bool overrideColor, long colour) override {
    // A drawing in the layer's own colour is kept as -1, whatever colour came with the call; an
    // overridden one keeps the colour itself.
    drawings.push_back(overrideColor ? colour : -1);
  }
  std::vector<long> drawings;

private:
  double mMinX, mMaxX, mMinY, mMaxY;
  bool mRead;
};

// The order is both x limits, then both y limits, so {0, 10, 0, 5} runs from 0 to 10 in x and 0 to
// 5 in y.
struct Rectangle {
  double minX, maxX, minY, maxY;
};

Rectangle rectangleOf(const Oxel3DLayers &layers) {
  return {layers.MinX(), layers.MaxX(), layers.MinY(), layers.MaxY()};
}

void expectRectangle(const Oxel3DLayers &layers, Rectangle expected) {
  const Rectangle r = rectangleOf(layers);
  EXPECT_EQ(r.minX, expected.minX);
  EXPECT_EQ(r.maxX, expected.maxX);
  EXPECT_EQ(r.minY, expected.minY);
  EXPECT_EQ(r.maxY, expected.maxY);
}

TEST(Oxel3DLayers, AddWorksOutTheJointRectangleAndRemovingLeavesItUntilAskedAgain) {
  Oxel3DLayers layers;
  expectRectangle(layers, {0, 0, 0, 0});
  layers.Add(std::make_shared<FakeLayer>(0, 10, 0, 5), "a");
  const auto second = layers.Add(std::make_shared<FakeLayer>(-5, 3, 2, 20), "b");
  // Each side is the outermost of the two layers: x from min(0, -5) = -5 to max(10, 3) = 10, y
  // from min(0, 2) = 0 to max(5, 20) = 20.
  expectRectangle(layers, {-5, 10, 0, 20});
  int announced = 0;
  // The callback gets the list itself and the very layer being removed; the counter shows below
  // that it ran once.
  layers.AboutToRemoveClsGIS = [&](Oxel3DLayers &list, const Oxel3DLayers::Layer &layer) {
    EXPECT_EQ(&list, &layers);
    EXPECT_EQ(layer, second);
    ++announced;
  };
  layers.RemoveGISLayerIfThere(second);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(layers.Count(), 1);
  // Removing a layer does not shrink the rectangle. Only the call that follows works it out again
  // from the layers left, here layer a alone.
  expectRectangle(layers, {-5, 10, 0, 20});
  layers.UpdateBoundingRectangle();
  expectRectangle(layers, {0, 10, 0, 5});
  layers.RemoveGISLayerIfThere(std::make_shared<FakeLayer>(1, 2, 1, 2));
  EXPECT_EQ(announced, 1) << "an object that is not there is not announced";
  EXPECT_EQ(layers.Count(), 1);
}

TEST(Oxel3DLayers, AnUnreadLayerPullsTheRectangleToTheOrigin) {
  Oxel3DLayers layers;
  layers.Add(std::make_shared<FakeLayer>(100, 200, 100, 200), "site");
  // Adding a null pointer makes the list create a layer of its own and return it. Its extent
  // counts as 0 although nothing was read, so the minimum of 100 and 0 becomes 0 on both axes.
  const auto unread = layers.Add(nullptr, "new");
  EXPECT_FALSE(unread->Translated());
  EXPECT_EQ(layers.MinX(), 0);
  EXPECT_EQ(layers.MinY(), 0);
}

TEST(Oxel3DLayers, KeysOfAnyCaseAreHeldOnceAndAnEmptyKeyAddsWithoutOne) {
  Oxel3DLayers layers;
  const auto roads = layers.Add(std::make_shared<FakeLayer>(0, 1, 0, 1), "Roads");
  EXPECT_EQ(roads->IDName(), "Roads");
  // Lookup ignores case, while IDName() keeps the spelling that was given to Add.
  EXPECT_EQ(layers.Item(std::string("roads")), roads);
  try {
    layers.Add(std::make_shared<FakeLayer>(-50, 1, 0, 1), "ROADS");
    // Without this line the test would pass silently if Add took the duplicate key and threw
    // nothing.
    ADD_FAILURE() << "a key in use was taken";
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Number(), 457);
  }
  EXPECT_EQ(layers.Count(), 1);
  // The refused layer starts at x = -50, so a rectangle widened before the key was checked would
  // show -50 here.
  EXPECT_EQ(layers.MinX(), 0) << "the refused layer left the rectangle as it was";
  const auto keyless = layers.Add(std::make_shared<FakeLayer>(0, 1, 0, 1), "");
  EXPECT_EQ(keyless->KeyforClsGISStructurePrintsIAmIn(), "");
  // Positions count from 1: Roads is the first and the keyless layer the second. A position past
  // the end or an unknown key gives null, not an error.
  EXPECT_EQ(layers.Item(2L), keyless);
  EXPECT_EQ(layers.Item(3L), nullptr);
  EXPECT_EQ(layers.Item(std::string("rivers")), nullptr);
  // Removing by an unknown key or position does nothing, so both layers are still counted
  // afterwards.
  layers.Remove(std::string("rivers"));
  layers.Remove(7L);
  EXPECT_EQ(layers.Count(), 2);
}

TEST(Oxel3DLayers, ALayerHeldTwiceIsFoundUnderItsFirstKey) {
  Oxel3DLayers layers;
  const auto layer = std::make_shared<FakeLayer>(0, 1, 0, 1);
  // Only a repeated key is refused; the same object may be held again under another key.
  layers.Add(layer, "first");
  layers.Add(layer, "second");
  // A starting text that is neither a key nor empty shows that the search really writes its answer
  // here.
  std::string key = "unchanged?";
  EXPECT_TRUE(layers.bContainsTheLayer(layer.get(), &key));
  EXPECT_EQ(key, "first");
  // This layer has the same extent as the one held, so the miss shows that layers are matched by
  // object and not by content. A miss also empties the key left by the previous search.
  FakeLayer other(0, 1, 0, 1);
  EXPECT_FALSE(layers.bContainsTheLayer(&other, &key));
  EXPECT_EQ(key, "");
}

TEST(Oxel3DLayers, OnlyTheLayersThatAreOnAreDrawnAndNoneWhileMapsAreOff) {
  Oxel3DLayers layers;
  auto shown = std::make_shared<FakeLayer>(0, 1, 0, 1);
  auto hidden = std::make_shared<FakeLayer>(0, 1, 0, 1);
  hidden->setLayerOn(false);
  layers.Add(shown, "shown");
  layers.Add(hidden, "hidden");
  layers.WriteOpenGLforONLayers(true, 77);
  EXPECT_EQ(shown->drawings, std::vector<long>{77});
  EXPECT_TRUE(hidden->drawings.empty());
  // This switch overrides each layer's own one: the shown layer is still on, yet its count stays
  // at the single drawing from the call before.
  layers.setbDrawMaps(false);
  layers.WriteOpenGLforONLayers(false);
  EXPECT_EQ(shown->drawings.size(), 1u);
}

TEST(Oxel3DLayers, EveryLayerCanBeRecolouredAndMadeToCompileAgain) {
  Oxel3DLayers layers;
  auto a = std::make_shared<FakeLayer>(0, 1, 0, 1);
  auto b = std::make_shared<FakeLayer>(0, 1, 0, 1);
  layers.Add(a, "a");
  layers.Add(b, "b");
  a->setbOpenGLDisplayListSetUp(true);
  b->setbOpenGLDisplayListSetUp(true);
  // The layers already have colour 0, so nothing changes and the compiled display list stays
  // valid. The forced update below clears the flag on both layers whatever their colour.
  layers.SetAllLayerColors(0);
  EXPECT_TRUE(a->bOpenGLDisplayListSetUp()) << "the same colour keeps the list";
  layers.forceUpdateOfDisplayListNextPaint();
  EXPECT_FALSE(a->bOpenGLDisplayListSetUp());
  EXPECT_FALSE(b->bOpenGLDisplayListSetUp());
  layers.SetAllLayerColors(255);
  EXPECT_EQ(b->LayerColor(), 255);
}

TEST(Oxel3DLayers, TheFarPlaneSeesHowFarTheReadLayersReach) {
  Oxel3DLayers layers;
  // With no layers the distance is -1, which cannot be mistaken for a real distance, while both
  // heights fall back to 0.
  EXPECT_EQ(layers.getMaximumDistanceFromPoint(cls3dPoint(0, 0, 0), 1, 1, 1), -1);
  EXPECT_EQ(layers.getMaximumZ(), 0);
  EXPECT_EQ(layers.getMinimumZ(), 0);
  layers.Add(std::make_shared<FakeLayer>(0, 3, 0, 4, 2), "a");
  layers.Add(std::make_shared<FakeLayer>(-1, 0, -1, 0, -6), "b");
  // From (0, 0, 2) scaled by (1, 1, 2): the corner (3, 4) of layer a at z 2 -> (3, 4, 4),
  // at sqrt(9 + 16 + 0) = 5; layer b's corner (-1, -1) at z -6 -> (-1, -1, -12), at
  // sqrt(1 + 1 + 256).
  EXPECT_DOUBLE_EQ(layers.getMaximumDistanceFromPoint(cls3dPoint(0, 0, 2), 1, 1, 2), std::sqrt(258.0));
  EXPECT_EQ(layers.getMaximumZ(), 2);
  // The heights are unscaled: -6 is the layer's own z, not the -12 used for the distance above.
  EXPECT_EQ(layers.getMinimumZ(), -6);
  EXPECT_EQ(layers.reach().Count(), 2);
}

TEST(Oxel3DLayers, AnUnreadLayerDoesNotPullTheFarPlaneToTheOrigin) {
  Oxel3DLayers layers;
  // A site in projected coordinates and a layer whose file was never read (extent 0..0).
  layers.Add(std::make_shared<FakeLayer>(500000, 501000, 4500000, 4501000, 10), "site");
  // If this extent counted, the origin, about 4.5 million units from the centre, would set the
  // distance instead of the site's corner at about 707. Its z of -50 must not become the minimum
  // either.
  layers.Add(std::make_shared<FakeLayer>(0, 0, 0, 0, -50, false), "unread");
  const cls3dPoint centre(500500, 4500500, 0);
  // The farthest corner of the site: sqrt(500^2 + 500^2 + 10^2).
  EXPECT_DOUBLE_EQ(layers.getMaximumDistanceFromPoint(centre, 1, 1, 1), std::sqrt(500.0 * 500 * 2 + 100));
  EXPECT_EQ(layers.getMinimumZ(), 10);
  EXPECT_EQ(layers.reach().Count(), 1);
}

TEST(Oxel3DLayers, TranslatingStopsAtTheFirstLayerThatCannotBeRead) {
  Oxel3DLayers layers;
  // The real layer class is needed here, because FakeLayer answers by default that it has been
  // read and would leave nothing to translate.
  auto missing = std::make_shared<clsGISStructurePrintOxel3D>();
  missing->setDXFFile("/no/such/site.dxf");
  auto later = std::make_shared<clsGISStructurePrintOxel3D>();
  later->setDXFFile("/no/such/other.dxf");
  layers.Add(missing, "missing");
  layers.Add(later, "later");
  EXPECT_THROW(layers.TranslateAllThatHaveNotBeenTranslated(), vbrt::RtError);
}

TEST(Oxel3DLayers, TearDownLetsGoOfEveryLayerButKeepsTheRectangle) {
  Oxel3DLayers layers;
  auto layer = std::make_shared<FakeLayer>(1, 2, 3, 4);
  layers.Add(layer, "a");
  layers.tearDown();
  EXPECT_EQ(layers.Count(), 0);
  // Only the test's own pointer is left, so the list kept no hidden share in the layer.
  EXPECT_EQ(layer.use_count(), 1);
  expectRectangle(layers, {1, 2, 3, 4});
}

} // namespace

// A layer whose colour would not show on the background in use (black lines on the new
// view's black background) is drawn in the background's contrasting colour; the others in
// their own colours, and the layer keeps its colour (the 2D map's).
TEST(Oxel3DLayers, ALayerThatWouldNotShowOnTheBackgroundIsDrawnInItsContrastingColour) {
  struct Case {
    long layer, background, drawn; // -1: the layer's own colour
  };
  // Red sits in the lowest byte, so 0x0000FF is red and 0x00FFFF is red plus green, which is
  // yellow.
  const long black = 0, white = 0xFFFFFF, red = 0x0000FF, darkGrey = 0x202020, yellow = 0x00FFFF;
  const Case cases[] = {
      {black, black, white}, {darkGrey, black, white}, {red, black, -1},
      {white, white, black}, {yellow, white, black}, // too light on white
      {black, white, -1},    {white, black, -1},
  };
  for (const Case &c : cases) {
    // Each case gets a new list and layer, so that exactly one drawing is recorded and its index
    // is 0.
    Oxel3DLayers layers;
    auto layer = std::make_shared<FakeLayer>(0, 1, 0, 1);
    layer->setLayerColor(c.layer);
    layers.Add(layer, "a");
    layers.WriteOpenGLforONLayersOnBackground(c.background);
    ASSERT_EQ(layer->drawings.size(), 1u);
    EXPECT_EQ(layer->drawings[0], c.drawn) << std::hex << c.layer << " on " << c.background;
    // The contrasting colour is passed for the drawing only and is not stored in the layer.
    EXPECT_EQ(layer->LayerColor(), c.layer);
  }
}
