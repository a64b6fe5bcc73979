#pragma once
// What one picture of the control draws: the sample points, the value and remediation
// blocks (whose values the grid asks the host for while the picture is drawn) and the
// axes around the grid with their numbers. The scene reads the control's switches at
// each picture and hands the grid the part of the view it draws by.
#include <memory>

#include "viewer3d/grid/CElevationGrids.h"
#include "viewer3d/grid/CValueGrid2Ds.h"
#include "viewer3d/view/IViewScene.h"

class QOpenGLContext;

namespace oxel {

class CHasArraysImpl;
class CMorvelGrid;
class CPointRange;
class Oxel3DLayers;
class PointGroups;
class clsText3DOpenGL;
struct GridViewState;

// The control's drawing switches, read at every picture.
struct Oxel3DSceneSwitches {
  bool bDrawKrigBlocks = true;
  bool bDrawRemediationBlocks = false;
  bool blocksAndIsosurfaceEnabled = true;
  // Set while the axes are picked: no sample points are drawn then.
  bool bPickingAxis = false;
  // Set for the picture made for output: the north arrow's letters are made again.
  bool bForceFontUpdate = false;
};

struct Oxel3DSceneParts {
  CMorvelGrid *grid = nullptr;
  CHasArraysImpl *holder = nullptr;
  PointGroups *points = nullptr;
  CElevationGrids *elevationGrids = nullptr;
  CValueGrid2Ds *valueGrids = nullptr;
  // The view's point range (the control shares it with its view).
  CPointRange *pointRange = nullptr;
  std::shared_ptr<GridViewState> gridView;
  std::shared_ptr<clsText3DOpenGL> text;
  int fontListBase = 0;
  const Oxel3DSceneSwitches *switches = nullptr;
  Oxel3DLayers *layers = nullptr;
};

class Oxel3DScene : public IViewScene {
public:
  explicit Oxel3DScene(Oxel3DSceneParts parts) : mParts(std::move(parts)) {}

  const clsCube *boundingCube() const override;
  std::array<double, 3> localOrigin() const override;
  void prepareMainPicture(CView3D &view) override;
  // The view's clipping planes around the scene content, in the frame the scene is drawn
  // in (less the local origin).
  void startClipping(CView3D &view) override;
  void stopClipping(CView3D &view) override;
  // The map layers that were read, for the far plane.
  const IMapLayerExtent *mapLayers() const override;
  void drawPoints(CView3D &view) override;
  // The layers that are on, in their own colours, unless the control draws no maps.
  void drawMapLayers(CView3D &view) override;
  void drawBoundingCube(CView3D &view) override;
  // Value and remediation blocks, or, when the view draws those, the isosurface shells or
  // the cut through them that is switched on; the notices of a cut build are shown once
  // the picture is finished.
  void drawBlocks(CView3D &view) override;
  // The elevation grids and the 2D value grids.
  void drawSurfaces(CView3D &view) override;
  void drawAxes(CView3D &view, bool bSelectionMode) override;

  // The grid's part of the view, as the grid draws by it.
  static void fillGridViewState(CView3D &view, const clsCube *cube, GridViewState &state);

private:
  void ensureFontLists();
  void showCutNotices();

  Oxel3DSceneParts mParts;
  const QOpenGLContext *mFontContext = nullptr;
};

} // namespace oxel
