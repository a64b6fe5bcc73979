#pragma once
// The requests the 3D options window makes of its control for what it cannot do itself,
// in the order the control knows them. Each is told at once, before the window's handler
// goes on.
#include <string>

namespace oxel {

class frmOptions;

// The font chosen for the main title.
struct FontChoice {
  std::string name;
  bool bold = false;
  bool italic = false;
  double size = 8.25;
  bool underline = false;
};

class IOptionsDialogEvents {
public:
  virtual ~IOptionsDialogEvents() = default;
  virtual void UserWantsToUpdatePlot(frmOptions &dialog) = 0;
  virtual void UserRequestedClose(frmOptions &dialog) = 0;
  virtual void ToggleImageMovementHelp(frmOptions &) {}
  virtual void HideViewofView() = 0;
  virtual void ShowViewofView() = 0;
  virtual void TitleFontChange(const FontChoice &font) = 0;
  virtual void FontScaleChange(double factor) = 0;
  virtual void FontColorChange(long colour) = 0;
  virtual void NewNumberDigits(long digits) = 0;
  virtual void PrintRequested() = 0;
  virtual void CopytoClipBoardRequested() = 0;
  virtual void SavetoFileRequested() = 0;
  virtual void UserWantsToChangeBackgroundColor() = 0;
  virtual void UserWantsToBumpUpIsoLevel() = 0;
  virtual void UserWantsToBumpDownIsoLevel() = 0;
  virtual void UserWantsToZoomIn() = 0;
  virtual void UserWantsToZoomOut() = 0;
};

} // namespace oxel
