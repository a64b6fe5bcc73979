#pragma once
// The viewer's own map layer: reads a DXF file into line segments (the same read drawing the
// main program's 2D overlay of that file uses) and draws them into the scene at its height,
// onto a picture box in the box's scale, or onto the printer in black. A new layer has no
// file, is unread, on, black, at height 0 with alpha 1, and holds one display-list number
// for its life.
#include <memory>
#include <string>

#include "platform/gis/DXFReader.h"
#include "viewer3d/scene/clsGISStructurePrint.h"
#include "viewer3d/util/DisplayListIDs.h"

namespace oxel {

class clsGISStructurePrintOxel3D : public clsGISStructurePrint {
public:
  clsGISStructurePrintOxel3D() = default;

  long LayerColor() const override { return mColour; }
  void setLayerColor(long value) override;
  bool LayerOn() const override { return mOn; }
  void setLayerOn(bool value) override { mOn = value; }
  double Z() const override { return mZ; }
  void setZ(double value) override;
  double MaxY() const override { return mMaxY; }
  double MaxX() const override { return mMaxX; }
  double MinY() const override { return mMinY; }
  double MinX() const override { return mMinX; }

  forms::Canvas *PictureBox() const override { return mPictureBox; }
  void setPictureBox(forms::Canvas *value) override { mPictureBox = value; }
  std::string KeyforClsGISStructurePrintsIAmIn() const override { return mKey; }
  void setKeyforClsGISStructurePrintsIAmIn(const std::string &value) override { mKey = value; }
  bool bOpenGLDisplayListSetUp() const override { return mListSetUp; }
  void setbOpenGLDisplayListSetUp(bool value) override { mListSetUp = value; }
  double AlphaforTransparency() const override { return mAlpha; }
  void setAlphaforTransparency(double value) override { mAlpha = value; }
  std::string DXFFile() const override { return mFile; }
  void setDXFFile(const std::string &value) override;
  void Translate() override;
  // Takes the drawing another reader of the file already read (a host's 2D overlay), so that
  // both show the very same segments; as Translate, without reading.
  void useDrawing(const std::string &path, std::shared_ptr<const gis::DXFDrawing> drawing);
  bool Translated() const override { return mTranslated; }
  void DrawMap() override;
  void PrintMap(forms::Canvas &printer, double xMin, double xMax, double yMin, double yMax, double ClipXMin,
                double ClipXMax, double ClipYMin, double ClipYMax) override;
  void WriteOpenGL(bool overrideColor, long lngColorIfOverride = 0) override;

  // Draws n segments of a 1-based coordinate array (x1, y1, x2, y2 at 4k - 3 .. 4k) onto a
  // picture box in its scale, or (bPrint) onto the printer of the last PrintMap with the
  // window xMin..xMax, yMin..yMax spanning its page and the clip window as its clip. Fill
  // colour and fill mode have no effect; the pen is solid, width 0 is one pixel.
  void PrintorDraw(const std::vector<double> &X, long n, forms::Canvas *pbx, long BorderColor, long FillColor,
                   bool bPrint = false, double xMin = 0, double xMax = 0, double yMin = 0, double yMax = 0,
                   double ClipXMin = 0, double ClipXMax = 0, double ClipYMin = 0, double ClipYMax = 0,
                   long PenStyle = 0, long nWidth = 0, long Fillmode = 2);

  // What was read: the number of segments and the drawing (shared with every other reader
  // of the same file); none before a read.
  long NumberOfLines() const { return mLines; }
  const std::shared_ptr<const gis::DXFDrawing> &Drawing() const { return mDrawing; }
  std::int32_t DisplayListNumber() const { return mList.first(); }

private:
  void takeDrawing(std::shared_ptr<const gis::DXFDrawing> drawing);
  void compileAndDraw() const;

  std::string mFile;
  bool mTranslated = false;
  long mLines = 0;
  std::shared_ptr<const gis::DXFDrawing> mDrawing;
  double mMinX = 0, mMinY = 0, mMaxX = 0, mMaxY = 0;
  double mZ = 0;
  long mColour = 0;
  bool mOn = true;
  double mAlpha = 1.0;
  DisplayListIDs mList{1};
  bool mListSetUp = false;
  std::string mKey;
  forms::Canvas *mPictureBox = nullptr;
  forms::Canvas *mPrinter = nullptr; // the printer of the last PrintMap
};

} // namespace oxel
