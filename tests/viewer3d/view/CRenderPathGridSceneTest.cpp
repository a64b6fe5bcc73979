// The render path drawing a block grid through the grid's outside-face arrays: the picture
// is the one every face of every drawn block paints (blocks hidden by their include flag or
// value, mirrors on the walls), and the faces are built once per grid and switches and
// drawn again for every later view.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "tests/viewer3d/grid/GridTestLegend.h"
#include "tests/viewer3d/grid/RecordingStatusTestSupport.h"
#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/grid/CHasArraysImpl.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/GridDrawingOrder.h"
#include "viewer3d/grid/GridViewState.h"
#include "viewer3d/util/cls3dPoint.h"
#include "viewer3d/util/modColorUtilities.h"
#include "viewer3d/util/modOpenGLUtilities.h"
#include "viewer3d/view/CRenderPath.h"
#include "viewer3d/view/CRenderPathGridScene.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/modDefaultView.h"

using namespace oxel;

namespace {
constexpr int kWidth = 200, kHeight = 160;
constexpr int kNx = 6, kNy = 5, kNz = 4; // blocks per axis
constexpr long kBackground = 0xFFFFFF;

// A colour per value, far apart for neighbouring values, so a face missing from the
// picture shows another block's colour or the background.
class SpreadLegend : public oxel::testing::TwoBandLegend {
public:
  long InterpretColorLegendAsColor(double value, double, double) override {
    const long v = std::lround(value);
    return (v * 37 % 256) + 256 * ((v * 91 + 60) % 256) + 65536 * ((v * 53 + 120) % 256);
  }
};

std::size_t blockIndex(int i, int j, int k) {
  return std::size_t(i + kNx * (j + kNy * k)); // 0-based
}

// A grid with holes: blocks left out by their include flag (one inside, one on an edge,
// a whole column) and one above the value window.
struct GridWithHoles {
  CMorvelGrid grid;
  CHasArraysImpl holder;
  std::shared_ptr<GridViewState> state = std::make_shared<GridViewState>();
  std::shared_ptr<SpreadLegend> legend = std::make_shared<SpreadLegend>();
  std::shared_ptr<const std::vector<double>> values;
  std::shared_ptr<const std::vector<bool>> include;
  oxel::testing::RecordingStatus status;
  CRenderPathGridScene scene{grid, holder};

  GridWithHoles() {
    grid.setupGrid(kNx + 1, 10, 2, kNy + 1, -5, 3, std::vector<double>{0, 1, 2.5, 3, 5}, false, 0, 0, 0);
    std::vector<double> v(kNx * kNy * kNz);
    std::vector<bool> in(v.size(), true);
    for (std::size_t b = 0; b < v.size(); ++b)
      v[b] = double(b % 97);
    in[blockIndex(2, 2, 1)] = false;
    in[blockIndex(5, 0, 3)] = false;
    for (int k = 0; k < kNz; ++k)
      in[blockIndex(1, 3, k)] = false;
    v[blockIndex(3, 4, 3)] = 500;
    values = std::make_shared<const std::vector<double>>(std::move(v));
    include = std::make_shared<const std::vector<bool>>(std::move(in));
    state->MinimumValueToView = state->MinimumValueAllowedToView = 0;
    state->MaximumValueToView = state->MaximumValueAllowedToView = 100;
    state->BackgroundColor = kBackground;
    state->axesBox = {grid.xMin(), grid.xMax(), grid.yMin(), grid.yMax(), grid.zMin(), grid.zMax()};
    grid.setView(state);
    grid.setStatusLogger(&status);
    holder.setColorLegend(legend);
    holder.eventPassValueAndIncludeArrays = [this] { holder.PassValueAndIncludeArrays(values, include); };
  }
  bool drawn(std::size_t b) const { return (*include)[b] && (*values)[b] <= state->MaximumValueToView; }
};

// Every face (four sides and the top) of every drawn block in immediate mode: the
// picture the outside faces must reproduce, worked out without the grid's face arrays.
class EveryFaceScene : public IViewScene {
public:
  explicit EveryFaceScene(GridWithHoles &g) : mGrid(g) {}
  const clsCube *boundingCube() const override { return mGrid.grid.boundingCube(); }
  void drawBlocks(CView3D &) override {
    const auto &z = mGrid.grid.getZValues();
    const auto &origin = mGrid.grid.localOrigin();
    // Both sides of a face show, as in the grid's own drawing.
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_CULL_FACE);
    glBegin(GL_QUADS);
    for (int k = 0; k < kNz; ++k)
      for (int j = 0; j < kNy; ++j)
        for (int i = 0; i < kNx; ++i) {
          const std::size_t b = blockIndex(i, j, k);
          if (!mGrid.drawn(b))
            continue;
          const long colour = mGrid.legend->InterpretColorLegendAsColor((*mGrid.values)[b], 0, 100);
          glColor4f(float(modColorUtilities::getRedFraction(colour)),
                    float(modColorUtilities::getGreenFraction(colour)),
                    float(modColorUtilities::getBlueFraction(colour)), 1.0f);
          const double x0 = mGrid.grid.xBegin() + i * mGrid.grid.xDelta() - origin[0];
          const double y0 = mGrid.grid.yBegin() + j * mGrid.grid.yDelta() - origin[1];
          const double x1 = x0 + mGrid.grid.xDelta(), y1 = y0 + mGrid.grid.yDelta();
          const double z0 = z[std::size_t(k)] - origin[2], z1 = z[std::size_t(k) + 1] - origin[2];
          const double sides[5][4][3] = {
              {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}},
              {{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}},
              {{x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}},
              {{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}},
              {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}},
          };
          for (const auto &side : sides)
            for (const auto &corner : side)
              glVertex3d(corner[0], corner[1], corner[2]);
        }
    glEnd();
    glPopAttrib();
  }

private:
  GridWithHoles &mGrid;
};

// Every face of every drawn block (with a bottom where nothing is drawn under it), blended
// with the view's constant transparency in the
// grid's drawing order for the picture's eye (the loops of the sides, farthest first): the
// translucent picture the grid's faces must reproduce.
class EveryTranslucentFaceScene : public IViewScene {
public:
  EveryTranslucentFaceScene(GridWithHoles &g, double alpha) : mGrid(g), mAlpha(alpha) {}
  const clsCube *boundingCube() const override { return mGrid.grid.boundingCube(); }
  void drawBlocks(CView3D &) override {
    const auto &z = mGrid.grid.getZValues();
    const auto &origin = mGrid.grid.localOrigin();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const cls3dPoint eye = modOpenGLUtilities::UnProjectWindowPoint(viewport[2] / 2, viewport[3] / 2, 0.001);
    const GridDrawingOrder order = GridDrawingOrder::compute(mGrid.grid, false, eye.x() + origin[0],
                                                             eye.y() + origin[1], eye.z() + origin[2]);
    const std::array<int, 3> sides = {order.iMaxSide, order.iMaxSideSecond, order.iMaxSideThird};
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBegin(GL_QUADS);
    int ijk[3];
    const auto loop = [&](int position, auto body) {
      const std::size_t s = std::size_t(sides[std::size_t(position)]);
      const int axis = order.RelevantLoopVariable[s], step = order.LoopStepFactorforSide[s];
      for (int u = order.LoopStart[s]; step > 0 ? u <= order.LoopStop[s] : u >= order.LoopStop[s];
           u += step) {
        ijk[axis] = u - 1;
        body();
      }
    };
    loop(0, [&] {
      loop(1, [&] {
        loop(2, [&] {
          const int i = ijk[0], j = ijk[1], k = ijk[2];
          const std::size_t b = blockIndex(i, j, k);
          if (!mGrid.drawn(b))
            return;
          const long colour = mGrid.legend->InterpretColorLegendAsColor((*mGrid.values)[b], 0, 100);
          glColor4f(float(modColorUtilities::getRedFraction(colour)),
                    float(modColorUtilities::getGreenFraction(colour)),
                    float(modColorUtilities::getBlueFraction(colour)), float(mAlpha));
          const double x0 = mGrid.grid.xBegin() + i * mGrid.grid.xDelta() - origin[0];
          const double y0 = mGrid.grid.yBegin() + j * mGrid.grid.yDelta() - origin[1];
          const double x1 = x0 + mGrid.grid.xDelta(), y1 = y0 + mGrid.grid.yDelta();
          const double z0 = z[std::size_t(k)] - origin[2], z1 = z[std::size_t(k) + 1] - origin[2];
          // The unit block's order: the sides y = 0, x = 0, y = 1, x = 1, the bottom of a
          // block with nothing drawn under it, then the top. The two faces of one wall have
          // their corners in the same order, so that they cover the same pixels at the same
          // depths and the second is refused exactly.
          const double faces[6][4][3] = {
              {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}},
              {{x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}},
              {{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}},
              {{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}},
              {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}},
              {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}},
          };
          const bool open = k == 0 || !mGrid.drawn(blockIndex(i, j, k - 1));
          for (int f = 0; f < 6; ++f)
            if (f != 4 || open)
              for (const auto &corner : faces[f])
                glVertex3d(corner[0], corner[1], corner[2]);
        });
      });
    });
    glEnd();
    glPopAttrib();
  }

private:
  GridWithHoles &mGrid;
  double mAlpha;
};

using Picture = std::vector<std::array<unsigned char, 4>>;

Picture paint(CView3D &view, IViewScene &scene) {
  CRenderPath path;
  PaintRequest request;
  request.width = kWidth;
  request.height = kHeight;
  request.drawAxes = false;
  EXPECT_TRUE(path.PaintMainPictureEvent(view, scene, request));
  Picture picture(std::size_t(kWidth) * kHeight);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
  return picture;
}

// Pixels that differ by more than a rasteriser's rounding, and pixels off the background.
struct Comparison {
  long differing = 0, covered = 0;
};

Comparison compare(const Picture &a, const Picture &b) {
  Comparison c;
  for (std::size_t p = 0; p < a.size(); ++p) {
    int difference = 0;
    for (int channel = 0; channel < 3; ++channel)
      difference = std::max(difference, std::abs(int(a[p][channel]) - int(b[p][channel])));
    c.differing += difference > 24;
    c.covered += !(a[p][0] == 255 && a[p][1] == 255 && a[p][2] == 255);
  }
  return c;
}

// Pixels of the first picture whose colour the second shows nowhere within `radius`: the
// old drawing's two faces in one wall fight over single pixels, which this overlooks,
// while a face missing from the first picture leaves whole patches of another colour.
long unmatched(const Picture &a, const Picture &b, int radius) {
  long count = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      bool found = false;
      for (int dy = -radius; dy <= radius && !found; ++dy)
        for (int dx = -radius; dx <= radius && !found; ++dx) {
          const int qx = std::clamp(x + dx, 0, kWidth - 1), qy = std::clamp(y + dy, 0, kHeight - 1);
          int difference = 0;
          for (int channel = 0; channel < 3; ++channel)
            difference = std::max(difference, std::abs(int(a[std::size_t(y * kWidth + x)][channel]) -
                                                       int(b[std::size_t(qy * kWidth + qx)][channel])));
          found = difference <= 24;
        }
      count += !found;
    }
  return count;
}

void prepareView(CView3D &view, const clsCube *cube, double turn) {
  modDefaultView::UpdateViewToDefault(view, cube);
  view.setBackgroundColor(kBackground);
  view.setAlpha_for_Transparency(1);
  view.Perspective().setAspect(double(kWidth) / kHeight);
  view.Rotation().applyTrackballDrag(100, 80, 100 + turn, 80 + turn / 2, kWidth, kHeight);
}

// A grid with holes in the default view turned by a drag, in a context of the picture's
// size.
struct Painting {
  test::OffscreenGL gl{kWidth, kHeight};
  GridWithHoles g;
  CView3D view;
  explicit Painting(double turn = 0) { prepareView(view, g.grid.boundingCube(), turn); }
};

// A drawing's edges may fall on either side of a pixel; at most this share may differ.
constexpr double kEdgeShare = 0.002;
} // namespace

TEST(CRenderPathGridScene, OutsideFacesPaintThePictureOfEveryFace) {
  test::OffscreenGL gl(kWidth, kHeight);
  OXEL_REQUIRE_GL(gl);
  for (double turn : {0.0, 60.0, -90.0}) {
    GridWithHoles g;
    EveryFaceScene everyFace(g);
    CView3D view;
    prepareView(view, g.grid.boundingCube(), turn);
    const Picture outside = paint(view, g.scene);
    const Picture reference = paint(view, everyFace);
    ASSERT_GT(g.grid.blockFaces().quadCount(), 0u);
    EXPECT_LT(g.grid.blockFaces().quadCount(), std::size_t(5 * (kNx * kNy * kNz - 5)))
        << "hidden faces are left out";
    const Comparison c = compare(outside, reference);
    EXPECT_GT(c.covered, long(outside.size() / 10)) << "turn " << turn;
    EXPECT_LE(c.differing, long(kEdgeShare * outside.size())) << "turn " << turn;
    EXPECT_EQ(gl.error(), 0u);
  }
}

// Translucent blocks draw one face of each wall (the one the depth test lets through) and
// leave out the blocks so deep behind others that they change no pixel by half a colour
// step; the picture is that of every face blended in the drawing order.
TEST(CRenderPathGridScene, TranslucentFacesPaintThePictureOfEveryFaceInTheDrawingOrder) {
  test::OffscreenGL gl(kWidth, kHeight);
  OXEL_REQUIRE_GL(gl);
  for (double alpha : {0.95, 0.6}) {
    for (double turn : {0.0, 60.0, -90.0}) {
      GridWithHoles g;
      EveryTranslucentFaceScene everyFace(g, alpha);
      CView3D view;
      prepareView(view, g.grid.boundingCube(), turn);
      view.setAlpha_for_Transparency(alpha);
      const Picture translucent = paint(view, g.scene);
      const Picture reference = paint(view, everyFace);
      EXPECT_LT(g.grid.blockFaces().quadCount(), std::size_t(5 * (kNx * kNy * kNz - 5)))
          << "the second face of each wall is left out";
      const Comparison c = compare(translucent, reference);
      EXPECT_GT(c.covered, long(translucent.size() / 10)) << "alpha " << alpha << ", turn " << turn;
      EXPECT_LE(unmatched(translucent, reference, 1), long(kEdgeShare * translucent.size()))
          << "alpha " << alpha << ", turn " << turn;
      EXPECT_EQ(gl.error(), 0u);
    }
  }
}

TEST(CRenderPathGridScene, WithMirrorsOutsideFacesPaintThePictureOfEveryFace) {
  Painting p(40);
  OXEL_REQUIRE_GL(p.gl);
  GridWithHoles &g = p.g;
  CView3D &view = p.view;
  g.state->bShowMirrors = true;
  g.state->NumberTimesMirrorsReflect = 1;
  // Walls beyond the grid, so that its images (the floor's seen from below) show.
  g.state->axesBox = {g.grid.xMin() - 6, g.grid.xMax() + 6, g.grid.yMin() - 6,
                      g.grid.yMax() + 6, g.grid.zMin() - 4, g.grid.zMax()};
  const Picture outside = paint(view, g.scene);
  const std::size_t outsideQuads = g.grid.blockFaces().quadCount();
  // A constant transparency a hair under 1 makes the grid draw the faces as translucent
  // blocks have them (each block's faces in the drawing order, not sorted and culled by the
  // planes that face the eye), while each colour's alpha byte still rounds to 255.
  view.setAlpha_for_Transparency(0.999);
  const Picture everyFace = paint(view, g.scene);
  EXPECT_NE(g.grid.blockFaces().quadCount(), outsideQuads) << "another set of faces";
  const Comparison c = compare(outside, everyFace);
  EXPECT_GT(c.covered, long(outside.size() / 5)) << "the mirror images show";
  EXPECT_LE(unmatched(outside, everyFace, 2), long(0.005 * outside.size()));
  EXPECT_EQ(p.gl.error(), 0u);
}

TEST(CRenderPathGridScene, FacesAreBuiltOncePerGridAndSwitchesAndDrawnAgainForEveryView) {
  Painting p;
  OXEL_REQUIRE_GL(p.gl);
  GridWithHoles &g = p.g;
  CView3D &view = p.view;
  auto builds = [&g] {
    return std::count_if(g.status.shown.begin(), g.status.shown.end(),
                         [](const std::string &text) { return text.rfind("Render: 0.0%", 0) == 0; });
  };
  paint(view, g.scene);
  EXPECT_EQ(builds(), 1);
  for (int step = 0; step < 4; ++step) {
    view.Rotation().applyTrackballDrag(100, 80, 130, 95, kWidth, kHeight);
    paint(view, g.scene);
  }
  EXPECT_EQ(builds(), 1) << "turning the view draws the faces already built";
  g.state->MaximumValueToView = 50;
  paint(view, g.scene);
  EXPECT_EQ(builds(), 2) << "a new value window builds the faces again";
  g.include = std::make_shared<const std::vector<bool>>(*g.include);
  paint(view, g.scene);
  EXPECT_EQ(builds(), 3) << "new arrays from the host build the faces again";
}

TEST(CRenderPathGridScene, BlocksAreAskedForByTheSwitches) {
  test::OffscreenGL gl(kWidth, kHeight);
  OXEL_REQUIRE_GL(gl);
  struct Case {
    GridBlockSwitches switches;
    int valueRequests, remediationRequests;
  };
  const Case cases[] = {
      {{true, false, true}, 1, 0},
      {{true, true, true}, 1, 1},
      {{false, true, true}, 0, 1},
      {{true, true, false}, 0, 0},
  };
  for (const Case &c : cases) {
    GridWithHoles g;
    int value = 0, remediation = 0;
    g.holder.eventPassValueAndIncludeArrays = [&] { ++value; };
    g.holder.eventPassArrays = [&] { ++remediation; };
    g.grid.setRemediationColor(0x00FF00);
    g.scene.switches() = c.switches;
    CView3D view;
    prepareView(view, g.grid.boundingCube(), 0);
    view.setAlpha_for_Transparency(0.5);
    paint(view, g.scene);
    EXPECT_EQ(value, c.valueRequests);
    EXPECT_EQ(remediation, c.remediationRequests);
    EXPECT_EQ(g.grid.getAlpha_for_Transparency(), 0.5) << "the grid takes the view's transparency";
  }
}

TEST(CRenderPathGridScene, OnlyTheMainPictureSetsTheGridsTransparency) {
  Painting p;
  OXEL_REQUIRE_GL(p.gl);
  GridWithHoles &g = p.g;
  CView3D &view = p.view;
  view.createViewofView();
  ASSERT_NE(view.ViewofView(), nullptr);
  view.ViewofView()->setAlpha_for_Transparency(0.3);
  paint(view, g.scene);
  EXPECT_EQ(g.grid.getAlpha_for_Transparency(), 1.0);
  CRenderPath path;
  EXPECT_TRUE(path.PaintViewofViewEvent(view, *view.ViewofView(), g.scene, 80, 80, true));
  EXPECT_EQ(g.grid.getAlpha_for_Transparency(), 1.0) << "the overview draws the blocks as they are";
}
