/*
 * Paints small scenes through CRenderPath in an offscreen GL context and checks pixels, the order
 * of scene callbacks, the GL state left behind and picking. PointScene stands in for the scene: it
 * writes down each drawing callback, draws real points and can run a hook in the middle of a
 * paint. fixedCamera and wholeBox pin the camera and the viewport, and windowPosition works out
 * separately with Eigen which pixel a scene point should reach. A test therefore sets up the
 * camera first, paints, and then compares the pixels around the predicted position or the recorded
 * calls.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <eigen3/Eigen/Geometry>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/scene/clsCube.h"
#include "viewer3d/view/CRenderPath.h"
#include "viewer3d/view/CView3D.h"

using namespace oxel;

namespace {
// The GL context, the paint request, the camera's aspect (200 / 160 = 1.25) and windowPosition
// share these sizes; if one used others, the predicted pixels would be off.
constexpr int kWidth = 200, kHeight = 160;

clsCube cubeBetween(double x0, double x1, double y0, double y1, double z0, double z1) {
  clsCube cube;
  cube.setxleft(x0);
  cube.setxRight(x1);
  cube.setyBottom(y0);
  cube.setytop(y1);
  cube.setzBottom(z0);
  cube.setZTop(z1);
  return cube;
}

// `name` is the number loaded on GL's name stack, so it is what a pick gives back; the colours run
// from 0 to 1.
struct NamedPoint {
  unsigned name;
  double x, y, z;
  float red, green, blue;
};

// A scene of coloured, named points; records the order in which the render path asks
// for its parts.
class PointScene : public IViewScene {
public:
  // Centred on the origin, so a turn about its centre leaves the origin in place. The overview
  // test counts on this; other tests replace the cube.
  clsCube cube = cubeBetween(-50, 50, -20, 20, -10, 10);
  std::vector<NamedPoint> points;
  std::vector<std::string> calls;
  // Runs inside drawBlocks, after "blocks" has been recorded, so a test can draw, throw or ask for
  // another paint halfway through a picture. An empty function is skipped.
  std::function<void()> duringBlocks;

  const clsCube *boundingCube() const override { return &cube; }
  void startClipping(CView3D &) override { calls.push_back("clip on"); }
  void stopClipping(CView3D &) override { calls.push_back("clip off"); }
  void drawPoints(CView3D &) override {
    calls.push_back("points");
    // glLoadName replaces the top of the name stack and is an error on an empty one, so a
    // placeholder goes on first. Outside selection mode GL ignores the name calls.
    glPushName(0);
    glPointSize(9);
    for (const NamedPoint &p : points) {
      // Names may not change between glBegin and glEnd, so each point is a primitive of its own;
      // that gives each one its own name in the hit records.
      glLoadName(p.name);
      glColor3f(p.red, p.green, p.blue);
      glBegin(GL_POINTS);
      glVertex3d(p.x, p.y, p.z);
      glEnd();
    }
    glPopName();
  }
  void drawBoundingCube(CView3D &) override { calls.push_back("cube"); }
  void drawMapLayers(CView3D &) override { calls.push_back("map"); }
  void drawBlocks(CView3D &) override {
    calls.push_back("blocks");
    if (duringBlocks)
      duringBlocks();
  }
  void drawSurfaces(CView3D &) override { calls.push_back("surfaces"); }
  // The picking pass leaves a different word in the list, so a test can tell it from a normal
  // paint.
  void drawAxes(CView3D &, bool selection) override { calls.push_back(selection ? "axes picking" : "axes"); }
};

// Puts the eye 200 in front of the origin at unit scale, with the planes at 10 and 1000. Automatic
// adjustment of the far plane is switched off so that the 1000 stays.
void fixedCamera(CView3D &view) {
  view.setbAutoUpdateZFar(false);
  view.Perspective().setValues(double(kWidth) / kHeight, 30, 10, 1000);
  for (CValueandDiff *s : {&view.Scaling().X(), &view.Scaling().Y(), &view.Scaling().Z()})
    s->setValue(1);
  view.Translation().Z().setValue(-200);
}

PaintRequest wholeBox() {
  PaintRequest request;
  request.width = kWidth;
  request.height = kHeight;
  return request;
}

// Where a scene point lands, from the published projection formulas (gluPerspective,
// glTranslate, the quaternion's rotation matrix), independent of the render path's code.
Eigen::Vector2d windowPosition(CView3D &view, const clsCube &cube, const Eigen::Vector3d &point) {
  const auto &p = view.Perspective();
  // The field of view is in degrees, and pi / 360 halves it and turns it into radians in one step:
  // 30 degrees gives 1 / tan(15 degrees) = 3.73.
  const double f = 1.0 / std::tan(p.FieldofView() * M_PI / 360.0);
  Eigen::Matrix4d projection = Eigen::Matrix4d::Zero();
  projection(0, 0) = f / p.Aspect();
  projection(1, 1) = f;
  projection(2, 2) = (p.ZFar() + p.ZNear()) / (p.ZNear() - p.ZFar());
  projection(2, 3) = 2 * p.ZFar() * p.ZNear() / (p.ZNear() - p.ZFar());
  // Makes the clip w the distance in front of the eye, by which the perspective division below
  // divides.
  projection(3, 2) = -1;
  const Eigen::Vector3d shift(view.Translation().X().Value(), view.Translation().Y().Value(),
                              view.Translation().Z().Value());
  // The view's quaternion is stored as x, y, z, w, while Eigen's constructor takes w first, hence
  // q[3] in front.
  const auto &q = view.Rotation().quaternion();
  const Eigen::Vector3d s(view.Scaling().X().Value(), view.Scaling().Y().Value(), view.Scaling().Z().Value());
  // The turn comes after the scaling, so its centre has to be scaled as well.
  const Eigen::Vector3d centre =
      s.cwiseProduct(Eigen::Vector3d(cube.xMidPoint(), cube.yMidPoint(), cube.zMidPoint()));
  // Read from right to left: scale, move the centre to the origin, turn, move back.
  const Eigen::Affine3d model = Eigen::Translation3d(centre) * Eigen::Quaterniond(q[3], q[0], q[1], q[2]) *
                                Eigen::Translation3d(-centre) * Eigen::Scaling(s);
  const Eigen::Vector4d clip =
      projection * (Eigen::Translation3d(shift) * model * point).homogeneous().eval();
  const Eigen::Vector3d ndc = clip.head<3>() / clip.w();
  // GL counts y upwards and the result counts it from the top edge, hence the subtraction: ndc (0,
  // 0) gives (100, 80), and ndc y = 1 gives row 0.
  return {(ndc.x() + 1) / 2 * kWidth, kHeight - (ndc.y() + 1) / 2 * kHeight};
}
} // namespace

TEST(CRenderPath, APointLandsWhereTheProjectionFormulasPutIt) {
  test::OffscreenGL gl(kWidth, kHeight);
  OXEL_REQUIRE_GL(gl);
  struct Case {
    const char *name;
    double x, y, z;
    double sz;
    double xReading;
  };
  const Case cases[] = {{"default turn", 30, 10, 0, 1, 0},
                        {"stretched depth", -20, 15, 8, 3, 0},
                        {"tilted", 40, -10, 5, 1, 35}};
  for (const Case &c : cases) {
    CView3D view;
    fixedCamera(view);
    view.Scaling().Z().setValue(c.sz);
    view.Rotation().setXAngle_Degrees(c.xReading);
    PointScene scene;
    scene.cube = cubeBetween(-50, 50, -20, 20, 0, 20);
    scene.points = {{7, c.x, c.y, c.z, 1, 0, 0}};
    CRenderPath path;
    ASSERT_TRUE(path.PaintMainPictureEvent(view, scene, wholeBox())) << c.name;
    const Eigen::Vector2d at = windowPosition(view, scene.cube, {c.x, c.y, c.z});
    EXPECT_TRUE(gl.anyPixelNear(int(at.x()), int(at.y()), {255, 0, 0}, 8, 1))
        << c.name << " at " << at.transpose();
    // A pixel near the corner must stay black, so a picture flooded with red cannot pass.
    EXPECT_TRUE(gl.pixelNear(2, 2, {0, 0, 0})) << c.name;
  }
}

// Works on the matrix alone and needs no GL context. Eigen's default column-major map matches the
// layout GL uses.
TEST(CRenderPath, TheModelMatrixTurnsAboutTheScaledCentre) {
  CView3D view;
  for (CValueandDiff *s : {&view.Scaling().X(), &view.Scaling().Y(), &view.Scaling().Z()})
    s->setValue(2);
  const clsCube cube = cubeBetween(0, 100, 0, 40, 0, 20);
  const auto m = CRenderPath::ModelMatrix(view, &cube);
  const Eigen::Map<const Eigen::Matrix4d> matrix(m.data());
  // The centre (50, 20, 10) scaled to (100, 40, 20) stays put under the half turn.
  EXPECT_TRUE((matrix * Eigen::Vector4d(50, 20, 10, 1)).isApprox(Eigen::Vector4d(100, 40, 20, 1), 1e-12));
  // (100, 20, 10) scales to (200, 40, 20), which is 100 to the right of the centre; the half turn
  // carries it 100 to the left, to x = 0.
  EXPECT_TRUE((matrix * Eigen::Vector4d(100, 20, 10, 1)).isApprox(Eigen::Vector4d(0, 40, 20, 1), 1e-12));
}

TEST(CRenderPath, BackgroundFillsThePicture) {
  test::OffscreenGL gl(kWidth, kHeight);
  OXEL_REQUIRE_GL(gl);
  CView3D view;
  fixedCamera(view);
  view.setBackgroundColor(0xFF8000); // blue 255, green 128, red 0
  // With no points and no hook this scene draws nothing, so only the background can colour the
  // pixel. Red 0 against blue 255 would show up swapped channels.
  PointScene scene;
  CRenderPath path;
  ASSERT_TRUE(path.PaintMainPictureEvent(view, scene, wholeBox()));
  EXPECT_TRUE(gl.pixelNear(10, 10, {0, 128, 255}, 2));
}

TEST(CRenderPath, TranslucentPartsLeaveThePictureOpaque) {
  test::OffscreenGL gl(kWidth, kHeight);
  OXEL_REQUIRE_GL(gl);
  CView3D view;
  fixedCamera(view);
  PointScene scene;
  scene.duringBlocks = [] {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4d(0, 0, 1, 0.3);
    glBegin(GL_QUADS);
    glVertex3d(-40, -15, 0);
    glVertex3d(40, -15, 0);
    glVertex3d(40, 15, 0);
    glVertex3d(-40, 15, 0);
    glEnd();
  };
  CRenderPath path;
  ASSERT_TRUE(path.PaintMainPictureEvent(view, scene, wholeBox()));
  glFinish();
  unsigned char rgba[4] = {};
  glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  EXPECT_NEAR(rgba[2], 0.3 * 255, 2) << "the translucent quad is drawn";
  // The hook's blend factors, applied to alpha too, would turn an opaque pixel into 0.3 * 0.3 +
  // 0.7 * 1 = 0.79, about 201 of 255.
  EXPECT_EQ(rgba[3], 255);
}

// Compares the whole list of calls, so a part that is missing, extra or out of turn fails, as do
// clipping that does not enclose the scene parts and axes drawn before it ends. Leaving out the
// cubes also drops points and surfaces but keeps the bounding cube and the map; redrawAll
// overrides both view switches.
TEST(CRenderPath, SceneOrderAndWhatIsLeftOut) {
  test::OffscreenGL gl(kWidth, kHeight);
  OXEL_REQUIRE_GL(gl);
  struct Case {
    const char *name;
    bool cubesWhenMoving, mapWhenMoving, leftButton, redrawAll, drawAxes;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"everything",
       true,
       true,
       false,
       false,
       true,
       {"clip on", "points", "cube", "map", "blocks", "surfaces", "clip off", "axes"}},
      {"dragging: axes only", true, true, true, false, true, {"axes"}},
      {"no cubes when moving",
       false,
       true,
       false,
       false,
       true,
       {"clip on", "cube", "map", "clip off", "axes"}},
      {"no map when moving",
       true,
       false,
       false,
       false,
       false,
       {"clip on", "points", "cube", "blocks", "surfaces", "clip off"}},
      {"redraw all",
       false,
       false,
       false,
       true,
       true,
       {"clip on", "points", "cube", "map", "blocks", "surfaces", "clip off", "axes"}},
  };
  for (const Case &c : cases) {
    CView3D view;
    fixedCamera(view);
    view.setbDrawCubesWhenMoving(c.cubesWhenMoving);
    view.setbDrawGISMapWhenMoving(c.mapWhenMoving);
    PointScene scene;
    PaintRequest request = wholeBox();
    request.leftButtonDown = c.leftButton;
    request.redrawAll = c.redrawAll;
    request.drawAxes = c.drawAxes;
    CRenderPath path;
    ASSERT_TRUE(path.PaintMainPictureEvent(view, scene, request));
    EXPECT_EQ(scene.calls, c.calls) << c.name;
  }
}

TEST(CRenderPath, AFailingDrawingLeavesTheStacksAsTheyWere) {
  // A failure after the pushes left the stacks one level deeper for every failing paint;
  // after 32 the model-view stack overflowed and later pictures were transformed wrongly.
  test::OffscreenGL gl(kWidth, kHeight);
  OXEL_REQUIRE_GL(gl);
  CView3D view;
  fixedCamera(view);
  PointScene scene;
  // Leaves pushes on three stacks and the matrix mode on projection before it throws, so the
  // render path has to undo the scene's pushes as well as its own.
  scene.duringBlocks = [] {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslated(500, 0, 0);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    throw std::runtime_error("the grid could not draw");
  };
  CRenderPath path;
  GLint before[3];
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &before[0]);
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &before[1]);
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &before[2]);
  // 40 paints exceed the depths GL guarantees (32 for model-view, 2 for projection, 16 for
  // attributes), so even one level left behind per paint would show as a GL error on a minimal
  // implementation.
  for (int paint = 0; paint < 40; ++paint)
    EXPECT_FALSE(path.PaintMainPictureEvent(view, scene, wholeBox()));
  GLint after[3];
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after[0]);
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &after[1]);
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &after[2]);
  EXPECT_EQ(std::vector<GLint>(after, after + 3), std::vector<GLint>(before, before + 3));
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
  EXPECT_EQ(gl.error(), 0u);

  // The same path must paint correctly after the failures; a leftover shift by 500 would carry the
  // point out of the picture.
  scene.duringBlocks = nullptr;
  scene.points = {{3, 30, 10, 0, 0, 1, 0}};
  ASSERT_TRUE(path.PaintMainPictureEvent(view, scene, wholeBox()));
  const Eigen::Vector2d at = windowPosition(view, scene.cube, {30, 10, 0});
  EXPECT_TRUE(gl.anyPixelNear(int(at.x()), int(at.y()), {0, 255, 0}, 8, 1));
}

TEST(CRenderPath, APaintAskedForDuringAPaintIsRefusedAndTouchesNothing) {
  test::OffscreenGL gl(kWidth, kHeight);
  OXEL_REQUIRE_GL(gl);
  CView3D view;
  fixedCamera(view);
  PointScene scene;
  CRenderPath path;
  // Starts as true, so the later check for false also proves that the hook ran.
  bool nested = true;
  scene.duringBlocks = [&] {
    const size_t callsBefore = scene.calls.size();
    // The hook is still set here, so a nested paint that was let through would reach drawBlocks
    // again and recurse.
    nested = path.PaintMainPictureEvent(view, scene, wholeBox());
    EXPECT_EQ(scene.calls.size(), callsBefore);
    // The refused call must not clear the flag that belongs to the outer paint.
    EXPECT_TRUE(path.bPaintingMainPicture());
  };
  ASSERT_TRUE(path.PaintMainPictureEvent(view, scene, wholeBox()));
  EXPECT_FALSE(nested);
  EXPECT_FALSE(path.bPaintingMainPicture());
  EXPECT_EQ(scene.calls.back(), "axes");
  scene.duringBlocks = nullptr;
  EXPECT_TRUE(path.PaintMainPictureEvent(view, scene, wholeBox()));
}

TEST(CRenderPath, PickingFindsTheNearestPointUnderTheCursor) {
  // The first hit record won whatever its depth, and more hits than the fixed buffer held
  // gave no pick at all.
  test::OffscreenGL gl(kWidth, kHeight);
  OXEL_REQUIRE_GL(gl);
  CView3D view;
  fixedCamera(view);
  view.Rotation().resetQuaternionToDefault();
  // Multiplies onto the current rotation, so the reset has to come first.
  view.Rotation().postMultiplyQuaternion({0, 0, -1, 0}); // no turn: +z towards the eye
  PointScene scene;
  scene.cube = cubeBetween(-50, 50, -50, 50, -50, 50);
  // Drawn far to near, all on the line of sight through (20, 10).
  for (unsigned i = 0; i < 100; ++i)
    scene.points.push_back({1000 + i, 20, 10, -40 + 0.5 * i, 1, 1, 1});
  // A lone point away from the column, for a pick with a single candidate.
  scene.points.push_back({5, -25, -15, 0, 1, 1, 0});
  CRenderPath path;
  ASSERT_TRUE(path.PaintMainPictureEvent(view, scene, wholeBox()));
  const Eigen::Vector2d under = windowPosition(view, scene.cube, {20, 10, 0});
  const Eigen::Vector2d lone = windowPosition(view, scene.cube, {-25, -15, 0});
  const Eigen::Vector2d empty = windowPosition(view, scene.cube, {45, -45, 0});
  // Takes positions counted from the top edge, as windowPosition returns them, cut to whole
  // pixels.
  const auto pick = [&](const Eigen::Vector2d &at) {
    return path.PickObjectAt(view, scene, kWidth, kHeight, int(at.x()), int(at.y()));
  };
  const auto nearest = pick(under);
  ASSERT_TRUE(nearest);
  // The last of the 100 points has name 1000 + 99 and z = -40 + 0.5 * 99 = 9.5, the closest to the
  // eye; the first one drawn, 1000, is the farthest.
  EXPECT_EQ(nearest->name, 1099u);
  // The hit's depth leads back to the point drawn: the last of the column, at z 9.5.
  const auto where = path.scenePointAt(int(under.x()), int(under.y()), nearest->depth);
  ASSERT_TRUE(where);
  // Neighbours in the column are 0.5 apart, so this tolerance tells the last point from the one at
  // z 9.
  EXPECT_NEAR((*where)[2], 9.5, 0.05);
  ASSERT_TRUE(pick(lone));
  EXPECT_EQ(pick(lone)->name, 5u);
  EXPECT_EQ(pick(empty), std::nullopt);
  EXPECT_EQ(scene.calls.back(), "axes picking");
  // The picture on screen is the one painted before the picks.
  EXPECT_TRUE(gl.anyPixelNear(int(lone.x()), int(lone.y()), {255, 255, 0}, 8, 1));
  GLint mode = 0;
  glGetIntegerv(GL_RENDER_MODE, &mode);
  // In selection mode GL produces no pixels, so a pick that failed to switch back would blank
  // later pictures.
  EXPECT_EQ(mode, GL_RENDER);
}

TEST(CRenderPath, TheOverviewShowsTheMainCamerasViewingVolume) {
  test::OffscreenGL gl(kWidth, kWidth);
  OXEL_REQUIRE_GL(gl);
  CView3D view;
  view.createViewofView();
  fixedCamera(view);
  view.Perspective().setFieldofView(22.5); // through the setters, which reach the frustum
  view.Perspective().setAspect(1);
  // fixedCamera has already stored 10 and 1000, so each plane is first moved off its value; the
  // second call is then a real change.
  view.Perspective().setZNear(9);
  view.Perspective().setZNear(10);
  view.Perspective().setZFar(999);
  view.Perspective().setZFar(1000);
  CView3D &overview = *view.ViewofView();
  overview.setBackgroundColor(0xFFFFFF);
  overview.Perspective().setValues(1, 22.5, 2000, 200000);
  for (CValueandDiff *s : {&overview.Scaling().X(), &overview.Scaling().Y(), &overview.Scaling().Z()})
    s->setValue(1);
  overview.Translation().Z().setValue(-5000);
  PointScene scene;
  scene.points = {{1, 0, 0, 0, 1, 0, 0}};
  // The outline of the far rectangle lay exactly on its own fill and was hidden by it.
  // The cube is centred on the origin, the overview camera 5000 in front of it looking down
  // -z: the main camera's far rectangle (half width 1000 tan 11.25 = 198.9) lies 6000 away,
  // where the picture's half width is 6000 tan 11.25 = 1193.5, i.e. 16.7 px of 100.
  CRenderPath path;
  // With white as the current colour, a black outline can only come from a colour set during the
  // paint.
  glColor3f(1, 1, 1);
  ASSERT_TRUE(path.PaintViewofViewEvent(view, overview, scene, kWidth, kWidth));
  // The near plane of 2000 set above is replaced during the paint by one measured from the camera
  // distance and the cube's bounding radius.
  EXPECT_EQ(overview.Perspective().ZNear(),
            5000 - 1.25 * scene.cube.RadiusforBoundingSphereCenteredAtMidPoint());
  // 100 * 198.9 / 1193.5 = 16.7 rounds to 17, so the outline is looked for around columns 117 and
  // 83.
  const int edge = int(std::round(100 * 198.9 / 1193.5));
  EXPECT_TRUE(gl.anyPixelNear(kWidth / 2 + edge, kWidth / 2 + 5, {0, 0, 0}, 8, 2));
  EXPECT_TRUE(gl.anyPixelNear(kWidth / 2 - edge, kWidth / 2 - 5, {0, 0, 0}, 8, 2));
  EXPECT_TRUE(gl.pixelNear(5, 5, {255, 255, 255}));
  EXPECT_EQ(std::find(scene.calls.begin(), scene.calls.end(), "points"), scene.calls.end())
      << "the overview shows no points";
  // Unlike the main picture, the axes come first, and there is no clipping and no surfaces.
  EXPECT_EQ(scene.calls, (std::vector<std::string>{"axes", "cube", "map", "blocks"}));
}
