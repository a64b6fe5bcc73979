#pragma once
// What the grid reads of the control's current view when it prepares and draws shells and
// blocks: the isosurface level and cutoff, the three shell option sets, the value window
// and the drawing switches. The view owns these; the grid holds the view it is given.
#include "viewer3d/grid/cShellOptions.h"

#include <array>
#include <cstdint>
#include <memory>

namespace oxel {

class CLighting;

struct GridViewState {
  double dLevelToHitIfDrawingIsoSurface = 0;
  double badPointCutoffIfDrawingIsoSurface = -1e20;
  std::shared_ptr<cShellOptions> ShellOptions_SingleIsosurfaceBoundary = std::make_shared<cShellOptions>();
  std::shared_ptr<cShellOptions> ShellOptions_MultipleShells = std::make_shared<cShellOptions>();
  std::shared_ptr<cShellOptions> ShellOptions_BorderShellLevels = std::make_shared<cShellOptions>();
  // The window of values that are drawn, and the range the legend spreads its colours over.
  double MinimumValueToView = 0, MaximumValueToView = 0;
  double MinimumValueAllowedToView = 0, MaximumValueAllowedToView = 0;
  bool bTransparencyDependsonValue = false;
  bool bDrawBackToFront = true;
  bool bDrawIsoSurface = false;
  std::int32_t BackgroundColor = 0xFFFFFF;
  // Mirror images of the scene on the walls of the axes box behind it.
  bool bShowMirrors = false;
  std::int32_t NumberTimesMirrorsReflect = 1;
  // The axes box: x, y, z minimum and maximum.
  std::array<double, 6> axesBox{};
  // Back faces are culled (front faces counter-clockwise).
  bool bCullFace = false;
  // The view's lights, placed on the corners of the axes box before each drawing and sent
  // where lit drawing starts (blocks, shells, cut faces); none draws unlit.
  CLighting *lighting = nullptr;
  // How often the image texture fits across the bounding cube (the cut faces).
  double NumberTimesTextureWidthFitsinBoundingCube = 1;
  double NumberTimesTextureHeightFitsinBoundingCube = 1;
};

} // namespace oxel
