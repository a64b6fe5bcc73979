#pragma once
// What drawing does to the window controls it is handed as objects (the reference circle
// that sizes symbols, the window showing the picture, the main window's status bar, the
// colour legend box): it reads a control's width, sets a caption or a status panel's text,
// and shows or hides a control. The windows install it; without it there are no controls
// and each of these raises 91.
#include <string>

class QObject;

namespace plot {

class WindowControls {
public:
  virtual ~WindowControls() = default;
  // A control's width in pixels; raises 91 when the object is no control.
  virtual int WidthInPixels(const QObject &control) const = 0;
  // The caption of a window; an object that is no window is left alone.
  virtual void SetCaption(QObject &window, const std::string &caption) = 0;
  // The panels of a status bar (its direct label children).
  virtual long StatusPanelCount(const QObject &statusBar) const = 0;
  // The text of panel `panel` (1-based), repainted at once; raises 9 for a panel it does
  // not have.
  virtual void SetStatusPanelText(QObject &statusBar, long panel, const std::string &text) = 0;
  // Shows or hides a control; an object that is no control is left alone.
  virtual void SetVisible(QObject &control, bool visible) = 0;
};

// The controls installed; raises 91 when there are none.
WindowControls &InstalledWindowControls();
// Installs them (nullptr removes them); gives the previous ones.
WindowControls *SetWindowControls(WindowControls *controls);

} // namespace plot
