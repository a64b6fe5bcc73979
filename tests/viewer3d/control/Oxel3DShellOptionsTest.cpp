// The shell options the control gives its view with a new grid, and the grid's reading of
// them for its shells and cuts.
#include <gtest/gtest.h>

#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/control/Oxel3DShellOptions.h"
#include "viewer3d/grid/GridViewState.h"
#include "viewer3d/view/CView3D.h"

using namespace oxel;

namespace {

// Returns the very object the view holds, not a copy, which is what lets the test compare
// addresses further down. The cast also checks that the control supplied its own kind of options.
const cShellOptions &held(const CView3D &view, CView3D::ShellKind kind) {
  const auto *options = dynamic_cast<const Oxel3DShellOptions *>(view.ShellOptions(kind));
  EXPECT_NE(options, nullptr);
  return *options->options();
}

// With a range of 2 to 12 the iso level is the middle, (2 + 12) / 2 = 7. The shells span the whole
// range, while the isosurface boundary runs from that level up to the maximum, 7 to 12.
TEST(Oxel3DShellOptions, ANewGridGivesTheViewSixShellsOverItsRange) {
  Oxel3D control;
  control.setupGrid(11, 11, 0, 0, 1, 1, {0, 0, 1, 2, 3}, 2, 12, false);
  using Kind = CView3D::ShellKind;
  const CView3D &view = control.view();
  for (Kind kind : {Kind::MultipleShells, Kind::BorderShellLevels}) {
    EXPECT_EQ(held(view, kind).numberShells(), 6);
    EXPECT_EQ(held(view, kind).minValue(), 2);
    EXPECT_EQ(held(view, kind).maxValue(), 12);
  }
  EXPECT_EQ(view.dLevelToHitIfDrawingIsoSurface(), 7);
  EXPECT_EQ(held(view, Kind::SingleIsosurfaceBoundary).minValue(), 7);
  EXPECT_EQ(held(view, Kind::SingleIsosurfaceBoundary).maxValue(), 12);

  // The grid's state shares the view's option objects, so the pointers must be equal, not just the
  // values.
  GridViewState state;
  Oxel3DShellOptions::fill(view, state);
  EXPECT_EQ(state.ShellOptions_BorderShellLevels.get(), &held(view, Kind::BorderShellLevels));
  EXPECT_EQ(state.ShellOptions_MultipleShells.get(), &held(view, Kind::MultipleShells));

  // They travel with a saved view.
  CViewSaver saver;
  control.view().saveProperties(saver);
  // The fallback 0 differs from the expected number, so a missing key fails here too.
  EXPECT_EQ(saver.getLongValue("_CVIEW3D_ShellOptions_Border_Shells_SHELLOPTIONS_NumberShells", 0), 6);
  EXPECT_EQ(saver.getDoubleValue("_CVIEW3D_ShellOptions_Border_Shells_SHELLOPTIONS_MaxValue", 0), 12);
}

} // namespace
