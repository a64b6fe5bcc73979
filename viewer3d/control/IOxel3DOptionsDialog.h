#pragma once
// The control's advanced options dialog as the control uses it: shown and hidden on the
// analyst's request, told which of its tabs and choices to offer. The control reaches the
// dialog only through this interface; until the dialog is built a stand-in says so.
#include <memory>

namespace oxel {

class CView3D;

enum class OptionsTab {
  Labels,
  Perspective,
  Scaling,
  Slicing,
  ElevationGrid,
  ValueGrid2D,
  Views,
  Translation,
  Mirror,
  BorderShells,
  MultipleIsosurfaceShells,
  SettingNumberMirrorReflections
};

class IOxel3DOptionsDialog {
public:
  virtual ~IOxel3DOptionsDialog() = default;
  // False for the stand-in: the dialog's flags then read as those of no dialog (False).
  virtual bool exists() const = 0;
  virtual void showDialog() = 0;
  virtual void hideDialog() = 0;
  virtual bool tabShown(OptionsTab tab) const = 0;
  virtual void setTabShown(OptionsTab tab, bool shown) = 0;
  // The dialog shows and edits this view (the control's own).
  virtual void setView(CView3D *view) = 0;
  virtual void loadValuesIntoControls() = 0;
};

// The stand-in: keeps nothing, and showing it tells the analyst that the dialog is not
// available yet.
std::unique_ptr<IOxel3DOptionsDialog> CreateOxel3DOptionsDialog();

} // namespace oxel
