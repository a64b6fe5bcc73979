/*
 * Declares a list of int-backed codes and no behaviour: a receiver can branch on the one value it
 * is given instead of comparing old and new settings. The enum is scoped, so a value needs an
 * explicit cast to become a number.
 */
#pragma once
// What changed in a view, as its one change notification tells the control and the
// options window.
namespace oxel {

// The values run from 0 to 27 without gap or repeat. Adding a kind at the end leaves the existing
// numbers alone.
enum class enmPropertiesChangedThatCanBePassed : int {
  bTransparencyDependsonValue = 0,
  bDrawGISMapWhenMoving = 1,
  bDrawCubesWhenMoving = 2,
  Alpha_for_Transparency = 3,
  DrawingNumbersOptionsChanged = 4,
  NorthArrowOptionsChanged = 5,
  OrientationOfObject_ValuesChanged = 6,
  Perspective_ValuesChanged = 7,
  Rotation_ValuesChanged = 8,
  Scaling_ValuesChanged = 9,
  Translation_ValuesChanged = 10,
  bAutoUpdateZFar = 11,
  bDrawIsoSurface = 12,
  bCullFace = 13,
  dLevelToHitIfDrawingIsoSurface = 14,
  shellModeChange = 15,
  ShellOptions_MultipleShells = 16,
  ShellOptions_BorderShellLevels = 17,
  ShellOptions_SingleIsosurfaceBoundary = 18,
  bBackgroundColorChange = 19,
  LightingProperty = 20,
  NumberTimesTextureHeightFitsinBoundingCube = 21,
  NumberTimesTextureWidthFitsinBoundingCube = 22,
  WhichPlaneToPasteTextureOn = 23,
  bNumberTimesMirrorsReflect_IfUsingMirrorsChange = 24,
  bShowMirrors = 25,
  ClippingPlaneProperties = 26,
  PointRange = 27,
};

} // namespace oxel
