// A shape-file overlay over any bytes, as the "GIS Overlays" step adds one: the shape file is
// translated, the translation file it produces is read into the overlay's shape, and the
// shape is drawn; or the file is refused with a message that names it. A read shape holds
// only what can be drawn: parts that start within their points, in order, and finite points
// where a site can be.
// An input is a shape file and its index: a 4-byte little-endian length, that many bytes of
// the .shp file (fewer when the input ends first), then the .shx file.
#include "main/core/clsGISDraw.h"
#include "main/core/clsShapeFileInformation.h"
#include "main/site/GisOverlayList.h"
#include "platform/forms/ImageCanvas.h"
#include "tests/fuzz/FuzzQtApplication.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/TestHome.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool Placed(double v) {
  return std::isfinite(v) && std::fabs(v) <= 1e12;
}

void Check(const clsShape &shape) {
  for (long r = 0; r < shape.NumOfRecs(); ++r) {
    const auto record = shape.Records(r);
    if (record->PointNum() < 0 || record->PartNum() < 0)
      __builtin_trap();
    for (long k = 0; k < record->PartNum(); ++k)
      if (record->Parts(k) < 0 || record->Parts(k) >= record->PointNum() ||
          (k > 0 && record->Parts(k) <= record->Parts(k - 1)))
        __builtin_trap();
    for (long i = 0; i < record->PointNum(); ++i)
      if (!Placed(record->Points(i)->X()) || !Placed(record->Points(i)->Y()))
        __builtin_trap();
  }
}

void Draw(const clsShapeFileInformation &info) {
  const clsShape &shape = *info.ShapeFileClass();
  const double width = std::max(shape.Xmax() - shape.Xmin(), 1.0);
  const double height = std::max(shape.Ymax() - shape.Ymin(), 1.0);
  forms::ImageCanvas canvas(64, 64);
  canvas.Scale(shape.Xmin(), shape.Ymin() + height, shape.Xmin() + width, shape.Ymin());
  info.DrawTheShapeFile(canvas);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv) {
  kova::fuzz::StartQtApplication((*argv)[0]);
  kova::test::MakeFreshProgramFolder(); // where the translation file is written
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size < 4)
    return 0;
  const std::size_t given = data[0] | (data[1] << 8) | (data[2] << 16) | (std::size_t{data[3]} << 24);
  const std::size_t shp = std::min(given, size - 4);
  static const std::string base = kova::test::MakeScratchFolder("fuzz") + "/overlay";
  const std::string path = base + ".shp";
  kova::fuzz::WriteInput(path, data + 4, shp);
  kova::fuzz::WriteInput(base + ".shx", data + 4 + shp, size - 4 - shp);
  std::string failure;
  const auto layer = site::ReadOverlayFile(path, 0, true, failure);
  if (layer) {
    Check(*layer->ShapeFileInformation()->ShapeFileClass());
    Draw(*layer->ShapeFileInformation());
  } else {
    const std::string named = "Error interpreting the shape file " + path;
    if (failure.find(named) == std::string::npos)
      __builtin_trap();
  }
  return 0;
}
