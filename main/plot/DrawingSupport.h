#pragma once
// What the renderers, the fillers and the picture set-ups share about their targets: whether
// a target is the printer, objects a drawing cannot do without, arrays a caller may leave
// out, and the plot window showing its canvas rather than the 3D viewer.
#include <memory>
#include <vector>

#include "platform/vbrt/RtError.h"

namespace forms {
class Canvas;
} // namespace forms

namespace plot {
class PlotWindowSeam;
}

namespace plot::drawing {

// Whether the target prints, through the installed printer (none: nothing prints).
bool IsPrinter(const forms::Canvas *canvas);
// A printing target's document is sent, or thrown away; other targets are left alone.
void EndDocumentIfPrinter(forms::Canvas &canvas);
void KillDocumentIfPrinter(forms::Canvas &canvas);
// The program's printer; raises 482 when no printer is installed.
forms::Canvas &ThePrinter();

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
