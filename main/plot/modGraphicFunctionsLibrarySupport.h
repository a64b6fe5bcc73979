#pragma once
// What the scale and the title drawing of the graphic functions share: setting a canvas's
// font from its parts.
#include <string>

#include <QString>

#include "platform/forms/Canvas.h"

namespace modGraphicFunctionsLibrary::support {

inline void SetFont(forms::Canvas &canvas, const std::string &name, long size, bool bold, bool italic) {
  canvas.FontName = QString::fromStdString(name);
  canvas.FontSize = static_cast<double>(size);
  canvas.FontBold = bold;
  canvas.FontItalic = italic;
}

} // namespace modGraphicFunctionsLibrary::support
