#pragma once
// What the renderers, the fillers and the picture set-ups share about their targets: whether
// a target is the printer, objects a drawing cannot do without, arrays a caller may leave
// out, and the plot window showing its canvas rather than the 3D viewer.
#include <memory>
#include <vector>

#include "platform/vbrt/RtError.h"

namespace forms {
class Canvas;
class PrinterCanvas;
} // namespace forms

namespace plot {
class PlotWindowSeam;
}

namespace plot::drawing {

// The printer when the target is the program's printer object, else none.
forms::PrinterCanvas *PrinterOf(forms::Canvas *canvas);
bool IsPrinter(const forms::Canvas *canvas);

// The object itself; error 91 when it is not there.
template <class T> T &Required(T *object) {
  if (!object)
    vbrt::Raise(91);
  return *object;
}
template <class T> T &Required(const std::shared_ptr<T> &object) {
  return Required(object.get());
}

// An array the caller did not give reads as an empty one.
template <class T> const std::vector<T> &ArrayOf(const std::vector<T> *values) {
  static const std::vector<T> empty;
  return values ? *values : empty;
}

// The plot window (when there is one) shows its canvas and hides the 3D viewer.
void ShowTheCanvas(PlotWindowSeam *window);

} // namespace plot::drawing
