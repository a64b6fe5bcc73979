// The grid's cuts in its drawing: built when they are on and marked, drawn in place of the
// shells, their notices kept for the analyst, and marked stale by a new grid.
#include "tests/viewer3d/grid/CutFeedbackSupport.h"
#include "tests/viewer3d/grid/GridTestLegend.h"
#include "tests/viewer3d/grid/RecordingStatusTestSupport.h"
#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/grid/CBoxCutWithIsosurfaceShell.h"
#include "viewer3d/grid/CBoxForChairCut.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/GridViewState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace oxel {
namespace {

constexpr double kDepth = 500;

// Block centres 0, 10, ..., 100 on every axis (grid lines -5 .. 105), seen from straight
// above; the values fall off from the middle so the shells are nested balls.
struct CutScene {
  test::OffscreenGL gl{220, 220};
  CMorvelGrid grid;
  std::shared_ptr<GridViewState> view = std::make_shared<GridViewState>();
  testing::TwoBandLegend legend;
  testing::RecordingStatus status;
  std::shared_ptr<const std::vector<double>> values;

  CutScene() {
    std::vector<double> lines;
    for (int k = 0; k < 12; ++k)
      lines.push_back(-5 + 10.0 * k);
    grid.setupGrid(12, -5, 10, 12, -5, 10, lines, false, 0, 0, 0);
    grid.setView(view);
    grid.setStatusLogger(&status);
    std::vector<double> v;
    for (int k = 0; k < 11; ++k)
      for (int j = 0; j < 11; ++j)
        for (int i = 0; i < 11; ++i) {
          const double dx = 10.0 * i - 50, dy = 10.0 * j - 50, dz = 10.0 * k - 50;
          v.push_back(100 - std::sqrt(dx * dx + dy * dy + dz * dz));
        }
    values = std::make_shared<const std::vector<double>>(v);
    view->bDrawIsoSurface = true;
    view->MinimumValueToView = view->MinimumValueAllowedToView = 0;
    view->MaximumValueToView = view->MaximumValueAllowedToView = 100;
    for (auto *options :
         {view->ShellOptions_BorderShellLevels.get(), view->ShellOptions_MultipleShells.get()}) {
      options->setNumberShells(4);
      options->setMinValue(30);
      options->setMaxValue(90);
    }
    grid.setCurrentShellMode(enmShellMode_MultipleShells);
  }
  std::vector<testing::FeedbackPolygon> draw() {
    gl.reset();
    gl.orthographic(-5, 105, -5, 105, kDepth);
    return testing::feedbackPolygons([&] {
      BlockDrawingRequest request;
      request.Viewpoint_XScreen_Pixels = 110;
      request.Viewpoint_YScreen_Pixels = 110;
      grid.spitOutOpenGL({values, nullptr, nullptr}, &legend, request);
    });
  }
  // World coordinates of a feedback vertex.
  std::array<double, 3> world(const testing::FeedbackVertex &v) const {
    return {-5 + v.x / 220 * 110, -5 + v.y / 220 * 110, kDepth * (1 - 2 * v.z)};
  }
};

TEST(CMorvelGridCuts, ANewGridMarksTheChairCutStale) {
  CMorvelGrid grid;
  grid.markGeometryForUpdate(false);
  grid.bChairCutNeedsUpdate = false;
  grid.markGeometryForUpdate(true);
  EXPECT_TRUE(grid.bChairCutNeedsUpdate);
}

TEST(CMorvelGridCuts, TheChairCutIsDrawnInPlaceOfTheShellsAndTheShellsWait) {
  CutScene s;
  OXEL_REQUIRE_GL(s.gl);
  s.grid.setUseBoxChairCut(true);
  const auto polygons = s.draw();
  ASSERT_NE(s.grid.boxChairCut(), nullptr);
  EXPECT_FALSE(s.grid.bChairCutNeedsUpdate);
  EXPECT_TRUE(s.grid.bMultipleShellsNeedUpdate);
  std::int32_t triangles = 0;
  for (int f = 1; f <= CBoxForChairCut::kFaces; ++f)
    triangles += s.grid.boxChairCut()->face(f)->numberTriangles();
  EXPECT_GT(triangles, 0);
  EXPECT_EQ(static_cast<std::int32_t>(polygons.size()), triangles);
  EXPECT_NE(std::find(s.status.shown.begin(), s.status.shown.end(), "Render surface: "),
            s.status.shown.end());
  // The next picture draws the same faces without building them again.
  const CBoxForChairCut *built = s.grid.boxChairCut();
  EXPECT_EQ(s.draw().size(), polygons.size());
  EXPECT_EQ(s.grid.boxChairCut(), built);
}

TEST(CMorvelGridCuts, TheBoxCutThroughTheShellsWinsAndLeavesTheNotchOpen) {
  CutScene s;
  OXEL_REQUIRE_GL(s.gl);
  s.grid.setUseBoxChairCut(true);
  s.grid.setUseBoxCutWithIsosurfaceShells(true);
  const auto polygons = s.draw();
  EXPECT_FALSE(s.grid.bShellsNeedUpdate);
  EXPECT_FALSE(s.grid.bMultipleShellsNeedUpdate) << "the shells are built for the box cut";
  ASSERT_NE(s.grid.boxCutWithIsosurfaceShells().boxCutPart(), nullptr);
  ASSERT_FALSE(polygons.empty());
  // The default notch: x 70 .. 100, y 0 .. 30, z 70 .. 100. Nothing is drawn inside it;
  // its walls and the shells' pieces at the walls touch it.
  int inside = 0, onWalls = 0;
  for (const auto &polygon : polygons)
    for (const auto &v : polygon) {
      const auto p = s.world(v);
      const double e = 0.05;
      if (p[0] > 70 + e && p[1] < 30 - e && p[2] > 70 + e)
        ++inside;
      if (std::fabs(p[0] - 70) < e && p[1] < 30 && p[2] > 70)
        ++onWalls;
    }
  EXPECT_EQ(inside, 0);
  EXPECT_GT(onWalls, 0);
}

TEST(CMorvelGridCuts, AFaceOutsideTheGridIsToldOncePerBuild) {
  CutScene s;
  OXEL_REQUIRE_GL(s.gl);
  BoxCutRecord r = s.grid.getBoxCut();
  r.XMax = 200;
  s.grid.setBoxCut(r);
  s.grid.setUseBoxChairCut(true);
  // The notch wall stands at x = 170: the faces reaching x = 200 and those starting at 170
  // fail, several of each kind.
  const std::vector<std::string> notices = {"max_a not in range", "min_a 170 not in range"};
  s.draw();
  EXPECT_EQ(s.grid.takeCutMessages(), notices);
  s.draw();
  EXPECT_TRUE(s.grid.takeCutMessages().empty()) << "no build, no notice";
  s.grid.setBoxCut(r);
  s.draw();
  EXPECT_EQ(s.grid.takeCutMessages(), notices);
}

TEST(CMorvelGridCuts, AConstantPictureStillGivesCutFaces) {
  CutScene s;
  OXEL_REQUIRE_GL(s.gl);
  s.values = std::make_shared<const std::vector<double>>(s.values->size(), 0.0);
  for (auto *options :
       {s.view->ShellOptions_BorderShellLevels.get(), s.view->ShellOptions_MultipleShells.get()}) {
    options->setMinValue(0);
    options->setMaxValue(0);
  }
  s.grid.setUseBoxCutWithIsosurfaceShells(true);
  EXPECT_NO_THROW(s.draw());
  EXPECT_FALSE(s.grid.bShellsNeedUpdate);
  s.grid.setUseBoxCutWithIsosurfaceShells(false);
  s.grid.setUseBoxChairCut(true);
  EXPECT_NO_THROW(s.draw());
  EXPECT_FALSE(s.grid.bChairCutNeedsUpdate);
}

} // namespace
} // namespace oxel
