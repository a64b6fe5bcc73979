// The site's DXF overlays in the 3D viewer: the plot window hands them to the viewer's map
// layers, where they show the very segments the 2D map draws, follow the overlay's on flag
// and colour, and go when the site no longer has them.
#include "main/ui/plot/GisOverlay3DLayer.h"
#include "main/core/Session.h"
#include "main/core/clsGISDraw.h"
#include "tests/main/ui/plot/PlotWindowFixture.h"
#include "tests/support/TestPaths.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/scene/clsGISStructurePrintOxel3D.h"

namespace {

std::shared_ptr<clsGISDraw> sitePlanOverlay() {
  auto overlay = std::make_shared<clsGISDraw>();
  overlay->setDXFFile(kova::test::FixturesDir() + "/dxf/site-plan.dxf");
  overlay->Translate();
  return overlay;
}

class OverlaysIn3D : public PlotWindowFixture {
protected:
  void SetUp() override {
    PlotWindowFixture::SetUp();
    auto owned = std::make_unique<oxel::Oxel3D>(&map);
    viewer = owned.get();
    map.SetOxel3D(std::move(owned));
  }
  void TearDown() override {
    kova::CurrentSession().Records().gisDraw.assign(2, nullptr);
    kova::CurrentSession().Records().numberOfGISLayers = 0;
    PlotWindowFixture::TearDown();
  }
  void setOverlays(std::vector<std::shared_ptr<clsGISDraw>> overlays) {
    kova::CurrentSession().Records().gisDraw.assign(1, nullptr);
    kova::CurrentSession().Records().gisDraw.insert(kova::CurrentSession().Records().gisDraw.end(),
                                                    overlays.begin(), overlays.end());
    kova::CurrentSession().Records().numberOfGISLayers = static_cast<long>(overlays.size());
  }
  oxel::Oxel3D *viewer = nullptr;
};

TEST_F(OverlaysIn3D, AnOverlayShowsTheSameSegmentsIn3DAsOnTheMap) {
  const auto overlay = sitePlanOverlay();
  ASSERT_TRUE(overlay->Translated());
  setOverlays({overlay});
  map.HandGISOverlaysTo3D();
  ASSERT_EQ(viewer->mapLayers().Count(), 1);
  ASSERT_EQ(map.OverlaysIn3D().size(), 1u);
  const GisOverlay3DLayer &layer = *map.OverlaysIn3D().front();
  EXPECT_EQ(viewer->mapLayers().Item(1L).get(), &layer);
  EXPECT_TRUE(layer.Translated());
  EXPECT_EQ(layer.sceneLayer().Drawing(), overlay->Drawing()) << "one read drawing for both";
  EXPECT_EQ(layer.sceneLayer().NumberOfLines(), overlay->NumberOfSegments());
  EXPECT_EQ(layer.MaxX(), overlay->MaxX());
  EXPECT_EQ(layer.Z(), 0) << "the host's overlays lie at height 0";
  EXPECT_EQ(layer.IDName(), std::to_string(reinterpret_cast<std::uintptr_t>(&layer)));
}

TEST_F(OverlaysIn3D, HandingAgainAddsNothingTwiceAndTakesBackWhatTheSiteDropped) {
  const auto first = sitePlanOverlay(), second = sitePlanOverlay();
  setOverlays({first, second});
  map.HandGISOverlaysTo3D();
  map.HandGISOverlaysTo3D();
  EXPECT_EQ(viewer->mapLayers().Count(), 2);
  const auto kept = map.OverlaysIn3D().back();
  setOverlays({second});
  map.HandGISOverlaysTo3D();
  ASSERT_EQ(viewer->mapLayers().Count(), 1);
  EXPECT_EQ(viewer->mapLayers().Item(1L), kept);
}

TEST_F(OverlaysIn3D, AShapeFileOverlayIsNotHandedOver) {
  auto shape = std::make_shared<clsGISDraw>();
  shape->setShapeFileInformation(std::make_shared<clsShapeFileInformation>());
  shape->ShapeFileInformation()->setShapeFileName("/site/roads.shp");
  setOverlays({shape, sitePlanOverlay()});
  map.HandGISOverlaysTo3D();
  EXPECT_EQ(viewer->mapLayers().Count(), 1);
}

// The viewer draws DXF overlays only: a shape-file overlay switched on is named once as
// left out of the 3D view while the view draws the maps; one switched off, or maps not
// drawn, tell nothing.
TEST_F(OverlaysIn3D, AShapeFileOverlaySwitchedOnIsNamedOnceAsLeftOutOfTheView) {
  const auto shapeFile = [](const std::string &path, bool on) {
    auto shape = std::make_shared<clsGISDraw>();
    shape->setShapeFileInformation(std::make_shared<clsShapeFileInformation>());
    shape->ShapeFileInformation()->setShapeFileName(path);
    shape->ShapeFileInformation()->setShapeFileLayerIsOn(on);
    return shape;
  };
  const QString leftOut =
      "The 3D view draws DXF overlays only. These shape file overlays are shown on the 2D "
      "maps but not in the 3D view:";
  const auto roads = shapeFile("/site/roads.shp", true), wells = shapeFile("/site/wells.shp", false),
             fence = shapeFile("/site/fence.shp", true);
  setOverlays({roads, wells, sitePlanOverlay()});
  viewer->setbDrawMaps(false);
  map.HandGISOverlaysTo3D();
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << "no maps drawn, none left out";
  viewer->setbDrawMaps(true);
  map.HandGISOverlaysTo3D();
  EXPECT_EQ(viewer->mapLayers().Count(), 1);
  EXPECT_EQ(responder.promptTexts(), QStringList{leftOut + "\r\n/site/roads.shp"});
  map.HandGISOverlaysTo3D();
  EXPECT_EQ(responder.promptTexts().size(), 1) << "told once";
  responder.clear();
  wells->ShapeFileInformation()->setShapeFileLayerIsOn(true);
  setOverlays({roads, wells, fence});
  map.HandGISOverlaysTo3D();
  EXPECT_EQ(responder.promptTexts(), QStringList{leftOut + "\r\n/site/wells.shp\r\n/site/fence.shp"});
}

TEST_F(OverlaysIn3D, TheLayerFollowsTheOverlaysOnFlagAndColour) {
  const auto overlay = sitePlanOverlay();
  GisOverlay3DLayer layer(overlay);
  overlay->setLayerOn(false);
  overlay->setLayerColor(255);
  EXPECT_FALSE(layer.LayerOn());
  EXPECT_EQ(layer.LayerColor(), 255);
  layer.setLayerOn(true);
  EXPECT_TRUE(overlay->LayerOn());
  // A new file for the overlay is a new file for its scene layer, read when the overlay is.
  layer.setDXFFile(overlay->DXFFile());
  EXPECT_FALSE(layer.Translated());
  layer.Translate();
  EXPECT_TRUE(layer.Translated());
  EXPECT_EQ(layer.sceneLayer().Drawing(), overlay->Drawing());
}

} // namespace
