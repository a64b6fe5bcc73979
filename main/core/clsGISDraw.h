#pragma once
// One GIS overlay layer over the site maps: a shape file (through its shape-file record) or
// a DXF drawing, whose line segments, extent, colour and on flag the layer keeps.
#include <memory>
#include <string>
#include <vector>

#include <QLine>

#include "main/core/clsShapeFileInformation.h"
#include "platform/gis/DXFReader.h"

namespace forms {
class Canvas;
}

class clsGISDraw {
public:
  // A shape-file layer holds a record with a file name; every other layer is a DXF layer.
  bool IsAShapeFile() const { return mvarShapeInfo && !mvarShapeInfo->ShapeFileName().empty(); }
  const std::shared_ptr<clsShapeFileInformation> &ShapeFileInformation() const { return mvarShapeInfo; }
  void setShapeFileInformation(std::shared_ptr<clsShapeFileInformation> value) {
    mvarShapeInfo = std::move(value);
  }
  long LayerColor() const { return mvarLayerColor; }
  void setLayerColor(long value) { mvarLayerColor = value; }
  bool LayerOn() const { return mvarLayerOn; }
  void setLayerOn(bool value) { mvarLayerOn = value; }
  // Draws a shape-file layer through its record; a DXF layer's segments once it was read.
  void DrawMap(forms::Canvas &picture) const;
  // Prints a DXF layer in black: the x range xMin..xMax spans the printer's full width and
  // yMax..yMin its full height, clipped to the clip window (all in map units). Nothing for a
  // layer that was not read.
  void PrintMap(forms::Canvas &printer, double xMin, double xMax, double yMin, double yMax, double clipXMin,
                double clipXMax, double clipYMin, double clipYMax) const;
  // Reads the DXF file; a file that cannot be read leaves Translated false, raises nothing and
  // keeps the reader's reason in TranslationFailure.
  void Translate();
  bool Translated() const { return mvarTranslated; }
  const std::string &TranslationFailure() const { return mvarTranslationFailure; }
  double MaxY() const { return mvarMaxY; }
  double MaxX() const { return mvarMaxX; }
  double MinY() const { return mvarMinY; }
  double MinX() const { return mvarMinX; }
  const std::string &DXFFile() const { return mvarDXFFile; }
  // A new file discards what was read.
  void setDXFFile(const std::string &value);
  // Number of DXF segments read.
  long NumberOfSegments() const { return mDrawing ? mDrawing->count() : 0; }
  // The drawing read, shared with every other user of the same file (the 3D map layers);
  // none before a read.
  const std::shared_ptr<const gis::DXFDrawing> &Drawing() const { return mDrawing; }

  // Draws n segments (x1, y1, x2, y2 at 4k-3 .. 4k of a 1-based array, element 0 unused)
  // mapped to whole pixels, at most 8192 per device call.
  static void DrawGisLines(const std::vector<double> &segments, long n, forms::Canvas &picture, long penColor,
                           long penWidth);
  // The segments in device pixels: x = R((x - ScaleLeft) * fx), y = R((ScaleTop - y) * fy) with
  // fx = float(1 / ScaleWidth) * Wpx, fy = float(-1 / ScaleHeight) * Hpx, R halves to even.
  static std::vector<QLine> GisPixelSegments(const std::vector<double> &segments, long n, double scaleLeft,
                                             double scaleTop, double scaleWidth, double scaleHeight,
                                             double widthPixels, double heightPixels);
  // Segments per device call for n segments.
  static std::vector<long> GisLineBatches(long n);

private:
  std::shared_ptr<clsShapeFileInformation> mvarShapeInfo;
  bool mvarLayerOn = true;
  long mvarLayerColor = 0;
  std::string mvarDXFFile;
  bool mvarTranslated = false;
  std::string mvarTranslationFailure;
  double mvarMinX = 0, mvarMaxX = 0, mvarMinY = 0, mvarMaxY = 0;
  std::shared_ptr<const gis::DXFDrawing> mDrawing;
};
