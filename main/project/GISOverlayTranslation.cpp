#include "main/project/GISOverlayTranslation.h"

#include "main/core/clsGISDraw.h"
#include "platform/forms/AppPaths.h"
#include "platform/gis/DXFReader.h"
#include "platform/gis/ShapeTranslator.h"
#include "platform/vbrt/RtError.h"

#include <QFile>
#include <QTemporaryFile>

#include <fstream>
#include <sstream>

namespace gisoverlay {

namespace {

// The shape file's bounds from the translation (line 3: X min, Y min, X max, Y max).
bool TranslateShape(clsGISDraw &layer) {
  auto &info = *layer.ShapeFileInformation();
  // A private, uniquely named translation file in the program folder, removed afterwards.
  QTemporaryFile out(forms::AppPaths::inProgramFolder("TempShapeTranslation-XXXXXX.out"));
  if (!out.open())
    return false;
  out.close();
  try {
    if (!gis::TranslateShapeFile(info.ShapeFileName(), out.fileName().toStdString()))
      return false;
  } catch (const vbrt::RtError &) {
    return false;
  }
  std::ifstream in(out.fileName().toStdString());
  std::string line;
  for (int i = 0; i < 3 && std::getline(in, line); ++i) {
  }
  std::istringstream bounds(line);
  double xmin, ymin, xmax, ymax;
  if (!(bounds >> xmin >> ymin >> xmax >> ymax))
    return false;
  auto &shape = *info.ShapeFileClass();
  shape.setXmin(xmin);
  shape.setYmin(ymin);
  shape.setXmax(xmax);
  shape.setYmax(ymax);
  layer.setMinX(xmin);
  layer.setMinY(ymin);
  layer.setMaxX(xmax);
  layer.setMaxY(ymax);
  return true;
}

bool TranslateDrawing(clsGISDraw &layer) {
  try {
    const long n = gis::DXFCount(layer.DXFFile());
    if (n <= 0)
      return false;
    std::vector<double> buf(static_cast<size_t>(4 * (n + 1)));
    const long records = gis::DXFLoad(layer.DXFFile(), buf.data(), n + 1);
    const size_t last = static_cast<size_t>(4 * (records - 1));
    layer.setMinX(buf[last]);
    layer.setMinY(buf[last + 1]);
    layer.setMaxX(buf[last + 2]);
    layer.setMaxY(buf[last + 3]);
    return true;
  } catch (const vbrt::RtError &) {
    return false;
  }
}

} // namespace

bool TranslateLayer(clsGISDraw &layer) {
  return layer.IsAShapeFile() ? TranslateShape(layer) : TranslateDrawing(layer);
}

} // namespace gisoverlay
