// The grid drawn into an off-screen context: block colours at known screen points, the
// request and answer path through the holder, status texts, the colour cache and cancel.
#include "tests/viewer3d/grid/GridTestLegend.h"
#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/grid/CHasArraysImpl.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/GridViewState.h"
#include "viewer3d/grid/IStatusLogger.h"
#include "viewer3d/scene/CLighting.h"

#include "tests/viewer3d/grid/RecordingStatusTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <GL/gl.h>

namespace oxel {
namespace {

using testing::RecordingStatus;

using testing::TwoBandLegend;
const std::array<int, 3> kBlue = {0, 0, 255};
const std::array<int, 3> kRed = {255, 0, 0};
const std::array<int, 3> kBlack = {0, 0, 0};

// A 3 x 3 x 2-block grid over x, y 0..3 and z 0..2, seen from straight above on a 200 x
// 200 buffer; values from 0 to 10, the legend splitting them at 5.
struct Scene {
  test::OffscreenGL gl{200, 200};
  CMorvelGrid grid;
  CHasArraysImpl holder;
  std::shared_ptr<TwoBandLegend> legend = std::make_shared<TwoBandLegend>();
  std::shared_ptr<GridViewState> view = std::make_shared<GridViewState>();
  RecordingStatus status;
  std::vector<double> values = std::vector<double>(18, 8.0);
  std::vector<bool> include = std::vector<bool>(18, true);
  int valueAnswers = 0, fullAnswers = 0;

  Scene() {
    grid.setupGrid(4, 0, 1, 4, 0, 1, std::vector<double>{0, 1, 2}, false, 0, 0, 0);
    grid.setView(view);
    grid.setStatusLogger(&status);
    holder.setColorLegend(legend);
    view->MinimumValueToView = view->MinimumValueAllowedToView = 0;
    view->MaximumValueToView = view->MaximumValueAllowedToView = 10;
    holder.eventPassValueAndIncludeArrays = [this] {
      ++valueAnswers;
      holder.PassValueAndIncludeArrays(std::make_shared<const std::vector<double>>(values),
                                       std::make_shared<const std::vector<bool>>(include));
    };
    holder.eventPassArrays = [this] {
      ++fullAnswers;
      std::vector<double> remediation(18, 0.0);
      remediation[17] = 1; // block (3, 3, 2)
      holder.PassArrays(std::make_shared<const std::vector<double>>(values),
                        std::make_shared<const std::vector<bool>>(include),
                        std::make_shared<const std::vector<double>>(remediation));
    };
  }
  // 0 in the lower layer, 10 in the upper, drawn as an isosurface.
  void isosurfaceOverTwoLayers() {
    values.assign(18, 0.0);
    for (int j = 1; j <= 3; ++j)
      for (int i = 1; i <= 3; ++i)
        values[block(i, j, 2)] = 10;
    view->bDrawIsoSurface = true;
  }
  static std::size_t block(int i, int j, int k) {
    return static_cast<std::size_t>((i - 1) + 3 * (j - 1) + 9 * (k - 1));
  }
  void paint(bool remediation = false, std::int32_t rgb = -1, float background = 0) {
    gl.reset(background, background, background);
    gl.orthographic(0, 3, 0, 3, 100);
    glEnable(GL_DEPTH_TEST);
    BlockDrawingRequest request;
    request.Viewpoint_XScreen_Pixels = 100;
    request.Viewpoint_YScreen_Pixels = 100;
    request.bRemediationBlocks = remediation;
    request.RGBColor = rgb;
    holder.SpitOutOpenGLCode(grid, request);
    glFinish();
  }
  // The window pixel over the centre of block column (i, j).
  std::array<int, 3> over(int i, int j) const {
    return gl.pixel(static_cast<int>((i - 0.5) / 3 * 200), static_cast<int>(200 - (j - 0.5) / 3 * 200));
  }
};

bool near(const std::array<int, 3> &a, const std::array<int, 3> &b) {
  for (int c = 0; c < 3; ++c)
    if (std::abs(a[c] - b[c]) > 8)
      return false;
  return true;
}

TEST(CMorvelGridDrawing, BlockColoursShowAtTheirScreenPoints) {
  Scene s;
  OXEL_REQUIRE_GL(s.gl);
  s.values[Scene::block(1, 1, 2)] = 1;
  s.include[Scene::block(2, 2, 2)] = false; // the layer below shows through
  s.values[Scene::block(2, 2, 1)] = 2;
  s.values[Scene::block(3, 1, 2)] = 11; // above the view window: the lower block shows
  s.paint();
  EXPECT_EQ(s.valueAnswers, 1);
  EXPECT_EQ(s.fullAnswers, 0);
  EXPECT_TRUE(near(s.over(1, 1), kBlue))
      << s.over(1, 1)[0] << "," << s.over(1, 1)[1] << "," << s.over(1, 1)[2];
  EXPECT_TRUE(near(s.over(2, 2), kBlue));
  EXPECT_TRUE(near(s.over(3, 3), kRed));
  EXPECT_TRUE(near(s.over(3, 1), kRed));
  EXPECT_EQ(s.gl.error(), 0u);
}

TEST(CMorvelGridDrawing, RemediationBlocksAreDrawnInTheirColourAlone) {
  Scene s;
  OXEL_REQUIRE_GL(s.gl);
  s.include.assign(18, false);
  s.grid.setRemediationColor(0x00FF00);
  s.paint(true);
  EXPECT_EQ(s.fullAnswers, 1);
  EXPECT_TRUE(near(s.over(3, 3), {0, 255, 0}));
  EXPECT_TRUE(near(s.over(1, 1), kBlack));
  s.paint(true, 0xFF0000);
  EXPECT_TRUE(near(s.over(3, 3), kBlue));
}

TEST(CMorvelGridDrawing, StatusTextsAndAttributesAreRestored) {
  Scene s;
  OXEL_REQUIRE_GL(s.gl);
  GLint depthBefore = 0, depthAfter = 0;
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depthBefore);
  s.paint();
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depthAfter);
  EXPECT_EQ(depthAfter, depthBefore);
  ASSERT_FALSE(s.status.shown.empty());
  EXPECT_EQ(s.status.shown.front(), "Starting blocks...");
  EXPECT_NE(std::find(s.status.shown.begin(), s.status.shown.end(), "Render: 0.0% (Click to cancel)"),
            s.status.shown.end());
  EXPECT_EQ(s.status.shown[s.status.shown.size() - 2], "Done");
  EXPECT_EQ(s.status.current, "");
}

TEST(CMorvelGridDrawing, ColoursAreComputedOncePerSetUpLegendAndRange) {
  Scene s;
  OXEL_REQUIRE_GL(s.gl);
  s.paint();
  EXPECT_EQ(s.legend->calls, 18);
  s.paint();
  EXPECT_EQ(s.legend->calls, 18);
  // A new colour range recolours, as does a new set-up or a legend change.
  s.view->MaximumValueAllowedToView = 20;
  s.paint();
  EXPECT_EQ(s.legend->calls, 36);
  s.grid.setBlockListCurrent(false);
  s.paint();
  EXPECT_EQ(s.legend->calls, 54);
}

TEST(CMorvelGridDrawing, ACancelStopsTheWalkAndSwitchesToTheIsosurface) {
  Scene s;
  OXEL_REQUIRE_GL(s.gl);
  bool switched = false;
  s.grid.BlockDrawingCanceled = [&](CMorvelGrid &) { switched = true; };
  s.grid.setStatusClickedFlag(true);
  s.paint();
  EXPECT_TRUE(switched);
  EXPECT_EQ(s.status.current, "Rendering blocks Canceled");
  EXPECT_FALSE(s.grid.statusClicked());
  GLint depth = 0;
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, 0);
}

TEST(CMorvelGridDrawing, TheIsosurfaceIsDrawnInTheLegendColourOfItsLevel) {
  Scene s;
  OXEL_REQUIRE_GL(s.gl);
  // The surface at 7 is a level sheet at z 1.2 over the box of block centres, x and y 0.5 to 2.5.
  s.isosurfaceOverTwoLayers();
  s.view->dLevelToHitIfDrawingIsoSurface = 7; // red in the legend
  bool done = false;
  s.grid.DoneRendering = [&](CMorvelGrid &) { done = true; };
  s.paint();
  EXPECT_TRUE(done);
  EXPECT_FALSE(s.grid.bIsosurfaceNeedsUpdate);
  ASSERT_EQ(s.grid.singleShells().Count(), 1);
  EXPECT_GT(s.grid.singleShells().Item(1).numberTriangles(), 0);
  EXPECT_TRUE(near(s.over(2, 2), kRed));
  EXPECT_TRUE(near(s.gl.pixel(10, 190), kBlack));
}

// A level above every block draws no surface: the status names the level and the blocks' own
// range (0 to 10) instead of "Ready"; a level within it is drawn and the status is "Ready".
TEST(CMorvelGridDrawing, AnIsosurfaceLevelNoBlockReachesIsToldInTheStatus) {
  Scene s;
  OXEL_REQUIRE_GL(s.gl);
  s.isosurfaceOverTwoLayers();
  s.view->dLevelToHitIfDrawingIsoSurface = 70;
  s.paint();
  ASSERT_EQ(s.grid.singleShells().Count(), 1);
  EXPECT_EQ(s.grid.singleShells().Item(1).numberTriangles(), 0);
  EXPECT_EQ(s.status.current,
            "No surface at 7.0E+1: blocks 0.0E+0 to 1.0E+1");
  s.view->dLevelToHitIfDrawingIsoSurface = 7;
  s.grid.bIsosurfaceNeedsUpdate = true;
  s.paint();
  EXPECT_GT(s.grid.singleShells().Item(1).numberTriangles(), 0);
  EXPECT_EQ(s.status.current, "Ready");
}

} // namespace
} // namespace oxel

namespace oxel {
namespace {

class FailingLegend : public testing::TwoBandLegend {
public:
  long InterpretColorLegendAsColor(double, double, double) override {
    throw std::runtime_error("legend failed");
  }
};

TEST(CMorvelGridDrawingFailure, AFailedDrawingLeavesTheAttributeStackAsItFoundIt) {
  Scene s;
  OXEL_REQUIRE_GL(s.gl);
  s.holder.setColorLegend(std::make_shared<FailingLegend>());
  GLint before = 0, after = 0;
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &before);
  for (int paint = 0; paint < 3; ++paint)
    EXPECT_THROW(s.paint(), std::runtime_error);
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &after);
  EXPECT_EQ(after, before);
}

} // namespace
} // namespace oxel

namespace oxel {
namespace {

TEST(CMorvelGridMirrors, WallsBehindTheSceneShowAndDegenerateWallsShowNone) {
  const std::array<double, 6> box = {0, 10, 0, 20, 0, 30};
  struct Case {
    std::array<double, 3> eye;
    std::array<bool, 7> showing;
  };
  const Case cases[] = {
      {{15, 10, 15}, {false, true, false, true, true, true, true}}, // beyond xMax: wall 1, not 2
      {{10, 10, 15}, {false, true, true, true, true, true, true}},  // on the xMax plane: both
      {{5, 10, 100}, {false, true, true, true, true, true, false}}, // above: not the top
      {{0, 0, 0}, {false, false, true, true, true, true, true}},    // on wall 1's reference corner
  };
  for (const Case &c : cases)
    EXPECT_EQ(CMorvelGrid::mirrorWallsShowing(box, c.eye), c.showing)
        << c.eye[0] << "," << c.eye[1] << "," << c.eye[2];
  // A box without width in x: walls 1 and 2 have no normal and show no mirror.
  const auto flat = CMorvelGrid::mirrorWallsShowing({5, 5, 0, 20, 0, 30}, {15, 10, 15});
  EXPECT_FALSE(flat[1]);
  EXPECT_FALSE(flat[2]);
}

TEST(CMorvelGridMirrors, WithoutMirrorsTheSceneIsDrawnOnceAndClipPlaneZeroIsOff) {
  Scene s;
  OXEL_REQUIRE_GL(s.gl);
  glEnable(GL_CLIP_PLANE0);
  s.paint();
  EXPECT_EQ(std::count(s.status.shown.begin(), s.status.shown.end(), "Starting blocks..."), 1);
  EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE0));
}

TEST(CMorvelGridMirrors, MarkedWallsAreWashedWithTheGlassAndMirroredImagesDrawn) {
  Scene s;
  OXEL_REQUIRE_GL(s.gl);
  s.view->bShowMirrors = true;
  s.view->NumberTimesMirrorsReflect = 0;
  s.view->BackgroundColor = 0xFFFFFF;
  s.view->axesBox = {0, 3, 0, 3, 0, 2};
  s.include.assign(18, false);
  s.paint(false, -1, 1.0f);
  // The floor wall lies under the whole box: white behind a black glass of alpha 0.11.
  EXPECT_TRUE(s.gl.pixelNear(100, 100, {227, 227, 227}, 3));
  EXPECT_EQ(std::count(s.status.shown.begin(), s.status.shown.end(), "Starting blocks..."), 1);
  // One reflection: five walls show from above, so five images and the scene.
  s.view->NumberTimesMirrorsReflect = 1;
  s.status.shown.clear();
  s.paint(false, -1, 1.0f);
  EXPECT_EQ(std::count(s.status.shown.begin(), s.status.shown.end(), "Starting blocks..."), 6);
  GLint depth = 0;
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, 0);
}

} // namespace
} // namespace oxel

namespace oxel {
namespace {

TEST(CMorvelGridDrawing, TheViewsLightsSitOnTheAxesBoxCornersLessTheOriginAndLightTheBlocks) {
  Scene s;
  OXEL_REQUIRE_GL(s.gl);
  CLighting lighting;
  s.view->lighting = &lighting;
  s.view->axesBox = {0, 3, 0, 3, 0, 2};
  s.grid.setLocalOrigin({1, 1, 0});
  s.paint();
  // Light 0 on the corner (xMax, yMax, zMax), light 7 on (xMin, yMin, zMin), both less the
  // origin the grid draws by; each aimed across the box.
  EXPECT_EQ(lighting.lightPosition(0), (std::array<float, 4>{2, 2, 2, 1}));
  EXPECT_EQ(lighting.lightPosition(7), (std::array<float, 4>{-1, -1, 0, 1}));
  GLboolean lit = GL_FALSE;
  glGetBooleanv(GL_LIGHTING, &lit);
  EXPECT_EQ(lit, GL_FALSE) << "the drawing gives the caller's lighting state back";
  // Unlit, the blocks show their legend colour; lit they show it changed by the lights
  // (the picture of this test is placed for the grid drawn without an origin).
  s.grid.setLocalOrigin({0, 0, 0});
  for (int light = 0; light < 8; ++light)
    lighting.setbLightIsEnabled(light, false);
  lighting.setbFogEnabled(false);
  s.paint();
  const auto litColour = s.over(3, 3); // the global ambient term alone: a dark red
  lighting.setLightingEnabled(false);
  s.paint();
  EXPECT_TRUE(near(s.over(3, 3), kRed));
  EXPECT_FALSE(near(litColour, kRed)) << litColour[0] << "," << litColour[1] << "," << litColour[2];
}

} // namespace
} // namespace oxel

namespace oxel {
namespace {

// Two translucent blocks side by side in x, red and blue, seen along the x axis from either
// end: the farther one is drawn first and the nearer one blended over it.
struct SideBySide {
  test::OffscreenGL gl{60, 60};
  CMorvelGrid grid;
  CHasArraysImpl holder;
  std::shared_ptr<GridViewState> view = std::make_shared<GridViewState>();
  SideBySide() {
    grid.setupGrid(3, 0, 1, 2, 0, 1, std::vector<double>{0, 1}, false, 0, 0, 0);
    grid.setView(view);
    grid.Alpha_for_Transparency(0.5);
    holder.setColorLegend(std::make_shared<testing::TwoBandLegend>());
    view->MinimumValueToView = view->MinimumValueAllowedToView = 0;
    view->MaximumValueToView = view->MaximumValueAllowedToView = 10;
    holder.eventPassValueAndIncludeArrays = [this] {
      holder.PassValueAndIncludeArrays(std::make_shared<const std::vector<double>>(std::vector<double>{8, 2}),
                                       std::make_shared<const std::vector<bool>>(2, true));
    };
  }
  // The middle pixel of the picture seen from beyond x maximum (+1) or minimum (-1).
  std::array<int, 3> seenFrom(int side) {
    gl.reset();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-2, 2, -2, 2, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(side > 0 ? -90 : 90, 0, 1, 0);
    glTranslated(-1, -0.5, -0.5);
    glEnable(GL_DEPTH_TEST);
    BlockDrawingRequest request;
    request.Viewpoint_XScreen_Pixels = 30;
    request.Viewpoint_YScreen_Pixels = 30;
    holder.SpitOutOpenGLCode(grid, request);
    glFinish();
    return gl.pixel(30, 30);
  }
};

TEST(CMorvelGridDrawing, TranslucentBlocksSeenFromTheOtherEndAreDrawnInTheOtherOrder) {
  SideBySide fresh;
  OXEL_REQUIRE_GL(fresh.gl);
  const std::array<int, 3> fromMinimum = fresh.seenFrom(-1);
  // The nearer block shows over the farther one: from beyond x minimum the red one.
  EXPECT_GT(fromMinimum[0], fromMinimum[2]);
  SideBySide turned;
  const std::array<int, 3> fromMaximum = turned.seenFrom(1);
  EXPECT_GT(fromMaximum[2], fromMaximum[0]);
  // The same grid turned round draws as a grid seen from there first.
  EXPECT_EQ(turned.seenFrom(-1), fromMinimum);
  EXPECT_EQ(turned.seenFrom(1), fromMaximum);
}

} // namespace
} // namespace oxel

namespace oxel {
namespace {

// A translucent grid of 60 x 60 x 10 blocks seen from above, whose faces take several of
// the renderer's batches.
struct ManyBatches {
  test::OffscreenGL gl{120, 120};
  CMorvelGrid grid;
  CHasArraysImpl holder;
  std::shared_ptr<GridViewState> view = std::make_shared<GridViewState>();
  RecordingStatus status;
  std::shared_ptr<const std::vector<double>> values = std::make_shared<const std::vector<double>>(36000, 8.0);
  std::shared_ptr<const std::vector<bool>> include = std::make_shared<const std::vector<bool>>(36000, true);
  ManyBatches() {
    std::vector<double> z;
    for (int k = 0; k <= 10; ++k)
      z.push_back(k);
    grid.setupGrid(61, 0, 1, 61, 0, 1, z, false, 0, 0, 0);
    grid.setView(view);
    grid.setStatusLogger(&status);
    grid.Alpha_for_Transparency(0.5);
    holder.setColorLegend(std::make_shared<testing::TwoBandLegend>());
    view->MinimumValueToView = view->MinimumValueAllowedToView = 0;
    view->MaximumValueToView = view->MaximumValueAllowedToView = 10;
    holder.eventPassValueAndIncludeArrays = [this] { holder.PassValueAndIncludeArrays(values, include); };
  }
  // The number of sampled pixels that show red blocks.
  int paint() {
    gl.reset();
    gl.orthographic(0, 60, 0, 60, 100);
    glEnable(GL_DEPTH_TEST);
    BlockDrawingRequest request;
    request.Viewpoint_XScreen_Pixels = request.Viewpoint_YScreen_Pixels = 60;
    holder.SpitOutOpenGLCode(grid, request);
    glFinish();
    int red = 0;
    for (int y = 0; y < 120; y += 2)
      for (int x = 0; x < 120; x += 2)
        red += gl.pixel(x, y)[0] > 60;
    return red;
  }
  long progressTexts() const {
    return std::count_if(status.shown.begin(), status.shown.end(),
                         [](const std::string &text) { return text.rfind("Render: ", 0) == 0; });
  }
};

// A click on the status text while the faces are drawn stops the drawing between two
// batches, and the faces already built stay for the next picture.
TEST(CMorvelGridDrawing, ACancelWhileTheBuiltFacesAreDrawnStopsTheDrawingAndKeepsThem) {
  ManyBatches s;
  OXEL_REQUIRE_GL(s.gl);
  int cancels = 0;
  s.grid.BlockDrawingCanceled = [&](CMorvelGrid &) { ++cancels; };
  const int whole = s.paint();
  ASSERT_GT(s.grid.blockFaces().quadCount(), std::size_t(1) << 16) << "more than one batch";
  const std::size_t built = s.grid.blockFaces().quadCount();
  s.grid.setStatusClickedFlag(true);
  const int stopped = s.paint();
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(s.status.current, "Rendering blocks Canceled");
  EXPECT_FALSE(s.grid.statusClicked());
  EXPECT_GT(stopped, 0) << "the batches drawn before the click stay in the frame";
  EXPECT_LT(stopped, whole);
  // The next picture draws the same faces, all of them.
  s.status.shown.clear();
  EXPECT_EQ(s.paint(), whole);
  EXPECT_EQ(s.grid.blockFaces().quadCount(), built);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(s.gl.error(), 0u);
}

// Every new progress text repaints the status label, and with it the whole window: a
// drawing of many batches shows its progress at once and then at most once per status
// interval, both when it builds its faces and when it draws the kept ones again.
TEST(CMorvelGridDrawing, ALongDrawingShowsItsProgressAtMostOncePerStatusInterval) {
  ManyBatches s;
  OXEL_REQUIRE_GL(s.gl);
  for (const char *picture : {"building the faces", "drawing the kept faces"}) {
    s.status.shown.clear();
    const auto start = std::chrono::steady_clock::now();
    s.paint();
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_GT(s.grid.blockFaces().quadCount(), std::size_t(1) << 16) << "more than one batch";
    EXPECT_GE(s.progressTexts(), 1) << picture;
    EXPECT_LE(s.progressTexts(), 1 + took / s.grid.statusInterval) << picture;
  }
  EXPECT_EQ(s.status.current, "");
}

} // namespace
} // namespace oxel
