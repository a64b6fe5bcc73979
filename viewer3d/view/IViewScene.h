#pragma once
// What one picture of the 3D control draws, in the order the render path asks for it: the
// control supplies its grid, points, layers and axes behind this interface. Each part
// draws in the scene's own coordinates less the scene's local origin, under the model
// transform the render path set; the origin keeps site coordinates (a few million metres)
// out of OpenGL's single-precision numbers.
#include <array>

namespace oxel {

class CView3D;
class clsCube;
class IClippingPlanes;
class IMapLayerExtent;

class IViewScene {
public:
  virtual ~IViewScene() = default;
  // The grid's bounding cube; none before a grid is set up.
  virtual const clsCube *boundingCube() const = 0;
  virtual std::array<double, 3> localOrigin() const { return {0, 0, 0}; }
  virtual const IMapLayerExtent *mapLayers() const { return nullptr; }
  // Once per main picture, before anything is drawn (the overview does not call it).
  virtual void prepareMainPicture(CView3D &) {}

  virtual void startClipping(CView3D &) {}
  virtual void stopClipping(CView3D &) {}
  virtual void drawPoints(CView3D &) {}
  virtual void drawBoundingCube(CView3D &) {}
  virtual void drawMapLayers(CView3D &) {}
  virtual void drawBlocks(CView3D &) {}
  virtual void drawSurfaces(CView3D &) {}
  virtual void drawAxes(CView3D &, bool bSelectionMode) {}
};

} // namespace oxel
