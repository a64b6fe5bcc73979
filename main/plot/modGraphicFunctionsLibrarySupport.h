#pragma once
// What the scale and the title drawing of the graphic functions share: the drawing target
// and title set a description must have, and setting a canvas's font from its parts.
#include <memory>
#include <string>

#include <QString>

#include "main/core/clsTitles.h"
#include "platform/forms/Canvas.h"
#include "platform/vbrt/RtError.h"

namespace modGraphicFunctionsLibrary::support {

// The canvas of a description; error 91 when it has none.
inline forms::Canvas &TargetOf(forms::Canvas *canvas) {
  if (!canvas)
    vbrt::Raise(91);
  return *canvas;
}

// The title set of a description; error 91 when it has none.
inline const clsTitles &TitlesOf(const std::shared_ptr<clsTitles> &titles) {
  if (!titles)
    vbrt::Raise(91);
  return *titles;
}

inline void SetFont(forms::Canvas &canvas, const std::string &name, long size, bool bold, bool italic) {
  canvas.FontName = QString::fromStdString(name);
  canvas.FontSize = static_cast<double>(size);
  canvas.FontBold = bold;
  canvas.FontItalic = italic;
}

} // namespace modGraphicFunctionsLibrary::support
