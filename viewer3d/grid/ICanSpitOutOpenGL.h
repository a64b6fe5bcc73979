#pragma once
// A drawable cut piece: a cut plane, a range of shell cells around a box cut, the notch of a
// box cut or a block layer behind one of its walls. Every piece can tell how far its
// centre lies from the eye, so that transparent pieces can be drawn from back to front,
// and draws itself from one fixed set of drawing arguments.
#include <array>

#include "viewer3d/grid/CutPoint.h"

namespace oxel {

class CLighting;
class CMorvelGrid;
class ColorLegend;
class IStatusLogger;
class clsCube;
class clsImageTextureOxel3D;
struct GridDrawingOrder;

// The drawing arguments every cut piece receives, in the order of their meaning: the
// grid, how the grid walks its cells from back to front for the present view (sides,
// loops, counts), what the pieces read of the view (lighting, texture fit, the cube the
// texture is laid against), the eye, the legend with its value range, the range of values
// shown, the transparency, the status line and the image texture. Pieces read only what
// they need.
struct CutDrawingArguments {
  CMorvelGrid *cMorvelGrid = nullptr;
  const GridDrawingOrder *loops = nullptr;
  const CLighting *lighting = nullptr;
  double numberTimesTextureWidthFitsinBoundingCube = 1;
  double numberTimesTextureHeightFitsinBoundingCube = 1;
  const clsCube *boundingCube = nullptr;
  CutPoint clsViewPoint3D;
  ColorLegend *colorLegend = nullptr;
  double dMinimumValueforColor = 0, dMaximumValueforColor = 0;
  double dMinimumViewValue = 0, dMaximumViewValue = 0;
  bool bTransparencyBasedOnValue = false;
  double alpha_for_Transparency_IfNotTransparencyBasedOnValue = 1;
  IStatusLogger *statusLogger = nullptr;
  bool bUseImageTexture = false;
  const clsImageTextureOxel3D *clsImageTextureIfUsingImageTexture = nullptr;
  // The grid's local origin: pieces are given in site coordinates and sent less it.
  std::array<double, 3> origin{};
};

class ICanSpitOutOpenGL {
public:
  virtual ~ICanSpitOutOpenGL() = default;
  virtual double getDistanceToCenterPoint(const CutPoint &) const { return 0; }
  virtual void spitOutOpenGL(const CutDrawingArguments &) const {}
};

} // namespace oxel
