// The grid keeps the faces of its blocks from one picture to the next only while the
// host's arrays are the very ones they were built from.
#include "tests/viewer3d/grid/GridTestLegend.h"
#include "tests/viewer3d/grid/RecordingStatusTestSupport.h"
#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/grid/CHasArraysImpl.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/GridViewState.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>

namespace oxel {
namespace {

// One layer of 3 x 3 blocks over x, y 0..3, seen from straight above; all values red.
struct OneLayer {
  test::OffscreenGL gl{150, 150};
  CMorvelGrid grid;
  CHasArraysImpl holder;
  std::shared_ptr<GridViewState> view = std::make_shared<GridViewState>();
  std::vector<double> values = std::vector<double>(9, 8.0);
  std::vector<bool> include = std::vector<bool>(9, true);
  std::shared_ptr<const std::vector<double>> valueSnapshot;
  std::shared_ptr<const std::vector<bool>> includeSnapshot;
  testing::RecordingStatus status;

  OneLayer() {
    grid.setStatusLogger(&status);
    grid.setupGrid(4, 0, 1, 4, 0, 1, std::vector<double>{0, 1}, false, 0, 0, 0);
    grid.setView(view);
    holder.setColorLegend(std::make_shared<testing::TwoBandLegend>());
    view->MinimumValueToView = view->MinimumValueAllowedToView = 0;
    view->MaximumValueToView = view->MaximumValueAllowedToView = 10;
    holder.eventPassValueAndIncludeArrays = [this] {
      holder.PassValueAndIncludeArrays(valueSnapshot, includeSnapshot);
    };
  }
  // New snapshots over the same storage: what a host gets when a freed snapshot's memory
  // comes back for the next one.
  void takeSnapshots() {
    const auto keep = [](const void *) {};
    valueSnapshot = std::shared_ptr<const std::vector<double>>(&values, keep);
    includeSnapshot = std::shared_ptr<const std::vector<bool>>(&include, keep);
  }
  std::array<int, 3> paintAndLookAtTheMiddle() {
    gl.reset(0, 0, 0);
    gl.orthographic(0, 3, 0, 3, 100);
    glEnable(GL_DEPTH_TEST);
    BlockDrawingRequest request;
    request.Viewpoint_XScreen_Pixels = 75;
    request.Viewpoint_YScreen_Pixels = 75;
    holder.SpitOutOpenGLCode(grid, request);
    glFinish();
    return gl.pixel(75, 75);
  }
  // Each build of the faces shows its progress from 0.0%.
  long builds() const {
    return std::count(status.shown.begin(), status.shown.end(), "Render: 0.0% (Click to cancel)");
  }
};

TEST(CMorvelGridFaceReuse, ANewSnapshotWhereAFreedOneLayIsDrawnFromItsOwnFlags) {
  OneLayer s;
  OXEL_REQUIRE_GL(s.gl);
  s.takeSnapshots();
  EXPECT_EQ(s.paintAndLookAtTheMiddle(), (std::array<int, 3>{255, 0, 0}));
  // The host frees its snapshots and answers the next request with new ones at the same
  // address, the middle block no longer included.
  s.valueSnapshot.reset();
  s.includeSnapshot.reset();
  s.include[4] = false;
  s.takeSnapshots();
  EXPECT_EQ(s.paintAndLookAtTheMiddle(), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(s.builds(), 2);
}

TEST(CMorvelGridFaceReuse, TheSameSnapshotsDrawTheFacesAlreadyBuilt) {
  OneLayer s;
  OXEL_REQUIRE_GL(s.gl);
  s.takeSnapshots();
  s.paintAndLookAtTheMiddle();
  EXPECT_EQ(s.builds(), 1);
  EXPECT_EQ(s.paintAndLookAtTheMiddle(), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(s.builds(), 1) << "no new build for the same arrays";
}

} // namespace
} // namespace oxel
