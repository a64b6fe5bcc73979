// The scene's map layers: drawn unlit in their own colours, none while maps are off, and
// see-through lines that leave the picture opaque.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>

#include "tests/support/TestPaths.h"
#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/control/Oxel3DLayers.h"
#include "viewer3d/control/Oxel3DScene.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/scene/clsGISStructurePrintOxel3D.h"
#include "viewer3d/view/CView3D.h"

using namespace oxel;

namespace {

struct SiteScene {
  CMorvelGrid grid;
  Oxel3DLayers layers;
  std::unique_ptr<Oxel3DScene> scene;
  CView3D view;
  std::shared_ptr<clsGISStructurePrintOxel3D> plan = std::make_shared<clsGISStructurePrintOxel3D>();
  SiteScene() {
    Oxel3DSceneParts parts;
    parts.grid = &grid;
    parts.layers = &layers;
    scene = std::make_unique<Oxel3DScene>(parts);
    plan->setDXFFile(kova::test::FixturesDir() + "/dxf/site-plan.dxf");
    plan->Translate();
    plan->setLayerColor(255);
    layers.Add(plan, "plan");
  }
};

// x 80..330, y 180..350 on 250 x 170 pixels: the fence's south line y = 190 is row 160.
std::array<int, 4> rgbaAt(int x, int row) {
  std::array<unsigned char, 4> p{};
  glReadPixels(x, 170 - 1 - row, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
  return {p[0], p[1], p[2], p[3]};
}

TEST(Oxel3DScene, TheLayersThatAreOnAreDrawnUnlitInTheirColours) {
  test::OffscreenGL gl(250, 170);
  OXEL_REQUIRE_GL(gl);
  SiteScene site;
  EXPECT_EQ(site.scene->mapLayers()->Count(), 1);
  gl.reset(1, 1, 1);
  gl.orthographic(80, 330, 180, 350);
  glEnable(GL_LIGHTING); // as the scene's lit parts leave it
  site.scene->drawMapLayers(site.view);
  EXPECT_TRUE(gl.anyPixelNear(120, 160, {255, 0, 0}));
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING)) << "the scene's state is given back";
  gl.reset(1, 1, 1);
  gl.orthographic(80, 330, 180, 350);
  site.layers.setbDrawMaps(false);
  site.scene->drawMapLayers(site.view);
  EXPECT_FALSE(gl.anyPixelNear(120, 160, {255, 0, 0}));
}

TEST(Oxel3DScene, SeeThroughLinesBlendTheirColourButLeaveThePictureOpaque) {
  test::OffscreenGL gl(250, 170);
  OXEL_REQUIRE_GL(gl);
  SiteScene site;
  site.plan->setAlphaforTransparency(0.5);
  gl.reset(1, 1, 1);
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  gl.orthographic(80, 330, 180, 350);
  site.scene->drawMapLayers(site.view);
  // Find the fence's pixel in the column and check it: half red over white, alpha kept 1.
  bool found = false;
  for (int row = 157; row <= 163 && !found; ++row) {
    const auto p = rgbaAt(120, row);
    if (p[1] > 200)
      continue; // white: not on the line
    found = true;
    EXPECT_NEAR(p[0], 255, 2);
    EXPECT_NEAR(p[1], 128, 3);
    EXPECT_NEAR(p[2], 128, 3);
    EXPECT_EQ(p[3], 255);
  }
  EXPECT_TRUE(found);
}

} // namespace
