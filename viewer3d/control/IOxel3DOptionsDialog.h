#pragma once
// The control's advanced options dialog as the control uses it: shown and hidden on the
// analyst's request, told which of its tabs and choices to offer. The control reaches the
// dialog only through this interface.
#include <memory>
#include <string>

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
  virtual void showDialog() = 0;
  virtual void hideDialog() = 0;
  virtual bool tabShown(OptionsTab tab) const = 0;
  virtual void setTabShown(OptionsTab tab, bool shown) = 0;
  // The dialog shows and edits this view (the control's own).
  virtual void setView(CView3D *view) = 0;
  virtual void loadValuesIntoControls() = 0;

  // Shows the dialog on its shells tab, refreshed.
  virtual void showOnShellsTab() = 0;
  virtual bool isShown() const = 0;
  // The control's switch for drawing blocks and isosurfaces.
  virtual void updateBlocksAndIsosurfaceEnabled(bool enabled) = 0;
  // The saved views went from files to the project or back.
  virtual void updateControlsOnFrameForViewsControls() = 0;
  virtual std::string currentViewDirectory() const = 0;
  virtual void setCurrentViewDirectory(const std::string &directory) = 0;
};

class Oxel3D;

// The options dialog of a control, bound to the control's view.
std::unique_ptr<IOxel3DOptionsDialog> CreateOxel3DOptionsDialog(Oxel3D &control);

} // namespace oxel
