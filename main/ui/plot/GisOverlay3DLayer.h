#pragma once
// A GIS overlay of the site maps as the 3D viewer's layer list sees it: the overlay keeps its
// file, on flag, colour and extent and draws itself on 2D maps and paper; in the scene it
// draws through a map layer of the viewer that shows the very drawing the overlay read, at
// height 0. Shape-file overlays have no drawing and show nothing in the scene.
#include <memory>

#include "viewer3d/scene/clsGISStructurePrint.h"

class clsGISDraw;

namespace oxel {
class clsGISStructurePrintOxel3D;
}

class GisOverlay3DLayer : public oxel::clsGISStructurePrint {
public:
  explicit GisOverlay3DLayer(std::shared_ptr<clsGISDraw> overlay);
  ~GisOverlay3DLayer() override;

  const std::shared_ptr<clsGISDraw> &overlay() const { return mOverlay; }
  // The viewer's layer it draws the scene through.
  const oxel::clsGISStructurePrintOxel3D &sceneLayer() const { return *mLayer; }

  long LayerColor() const override;
  void setLayerColor(long value) override;
  bool LayerOn() const override;
  void setLayerOn(bool value) override;
  double Z() const override;
  void setZ(double value) override;
  double MaxY() const override;
  double MaxX() const override;
  double MinY() const override;
  double MinX() const override;

  forms::Canvas *PictureBox() const override;
  void setPictureBox(forms::Canvas *value) override;
  std::string KeyforClsGISStructurePrintsIAmIn() const override;
  void setKeyforClsGISStructurePrintsIAmIn(const std::string &value) override;
  bool bOpenGLDisplayListSetUp() const override;
  void setbOpenGLDisplayListSetUp(bool value) override;
  double AlphaforTransparency() const override;
  void setAlphaforTransparency(double value) override;
  std::string DXFFile() const override;
  void setDXFFile(const std::string &value) override;
  void Translate() override;
  bool Translated() const override;
  void DrawMap() override;
  void PrintMap(forms::Canvas &printer, double xMin, double xMax, double yMin, double yMax, double ClipXMin,
                double ClipXMax, double ClipYMin, double ClipYMax) override;
  void WriteOpenGL(bool overrideColor, long lngColorIfOverride = 0) override;

private:
  // The scene layer follows what the overlay read last.
  void followOverlay();

  std::shared_ptr<clsGISDraw> mOverlay;
  std::unique_ptr<oxel::clsGISStructurePrintOxel3D> mLayer;
};
