#include "main/project/GISOverlayTranslation.h"

#include "main/core/clsGISDraw.h"
#include "platform/vbrt/RtError.h"

namespace gisoverlay {

namespace {

// Translates the shape file again; its extent is the bounds of the parsed shape.
bool TranslateShape(clsGISDraw &layer) {
  auto &info = *layer.ShapeFileInformation();
  try {
    info.TranslateShapeFile();
  } catch (const vbrt::RtError &) {
    return false;
  }
  return info.Translated();
}

} // namespace

bool TranslateLayer(clsGISDraw &layer) {
  if (layer.IsAShapeFile())
    return TranslateShape(layer);
  layer.Translate();
  return layer.Translated();
}

} // namespace gisoverlay
