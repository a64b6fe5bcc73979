/*
 * Declares one class that fills three roles, so the control, which calls it as a dialog, and the
 * window, which calls it as host and event receiver, need not know each other directly. It owns
 * the window and refers to the control.
 */
#pragma once
// The control's options dialog: the window itself, what it needs of the control, and the
// control's answers to the window's requests (redraw, zoom, fonts, closing).
#include <memory>

#include "viewer3d/control/IOxel3DOptionsDialog.h"
#include "viewer3d/control/options/IOptionsDialogEvents.h"
#include "viewer3d/control/options/IOptionsHost.h"

namespace oxel {

class Oxel3D;
// A forward declaration is enough for the unique_ptr member as long as the constructor and
// destructor are defined where the type is complete, in the .cpp.
class frmOptions;

class Oxel3DOptions : public IOxel3DOptionsDialog, public IOptionsHost, public IOptionsDialogEvents {
public:
  explicit Oxel3DOptions(Oxel3D &control);
  ~Oxel3DOptions() override;

  // The reference is good only while this object lives, since the window is destroyed with it.
  frmOptions &dialog() { return *mDialog; }

  // IOxel3DOptionsDialog
  void showDialog() override;
  void hideDialog() override;
  bool tabShown(OptionsTab tab) const override;
  void setTabShown(OptionsTab tab, bool shown) override;
  // Comes before the other dialog calls: it binds the view and builds the window's contents.
  void setView(CView3D *view) override;
  void loadValuesIntoControls() override;
  void showOnShellsTab() override;
  bool isShown() const override;
  void updateBlocksAndIsosurfaceEnabled(bool enabled) override;
  void updateControlsOnFrameForViewsControls() override;
  std::string currentViewDirectory() const override;
  void setCurrentViewDirectory(const std::string &directory) override;

  // IOptionsHost
  PointGroups *pointGroups() override;
  CElevationGrids *elevationGrids() override;
  CValueGrid2Ds *valueGrid2Ds() override;
  CMorvelGrid *valueGrid() override;
  // Const although it may briefly make the drawing box's context current and store the result.
  int maximumPointSize() const override;
  bool disableAllPainting() const override;
  void setdisableAllPainting(bool value) override;
  void Refresh() override;
  std::string title(int which) const override;
  void setTitle(int which, const std::string &text) override;
  CViewDatabase *viewDatabase() override;
  bool saveViewToFile(const std::string &path, const std::string &comment, std::string &message) override;
  std::string getViewAsString(const std::string &comment) override;
  CViewSaver getViewSaverFromFile(const std::string &path) override;
  void loadPropertiesFromSaver(CViewSaver &saver) override;
  void deleteElevationGrid(const std::string &gridName, bool updateDisplayNow) override;
  void deleteValue2DGrid(const std::string &gridName, bool updateDisplayNow) override;

  // IOptionsDialogEvents
  void UserWantsToUpdatePlot(frmOptions &dialog) override;
  void UserRequestedClose(frmOptions &dialog) override;
  void HideViewofView() override;
  void ShowViewofView() override;
  void TitleFontChange(const FontChoice &font) override;
  void FontScaleChange(double factor) override;
  void FontColorChange(long colour) override;
  void NewNumberDigits(long digits) override;
  void PrintRequested() override;
  void CopytoClipBoardRequested() override;
  void SavetoFileRequested() override;
  void UserWantsToChangeBackgroundColor() override;
  void UserWantsToBumpUpIsoLevel() override;
  void UserWantsToBumpDownIsoLevel() override;
  void UserWantsToZoomIn() override;
  void UserWantsToZoomOut() override;

private:
  // Not owned; the control must outlive this object, as nearly every host and event method uses
  // it.
  Oxel3D &mControl;
  std::unique_ptr<frmOptions> mDialog;
  // Built on demand by viewDatabase, and null while there is no holder to save views with.
  std::unique_ptr<CViewDatabase> mViews;
  // The holder and database that mViews was built from. They are kept as untyped pointers because
  // they are only compared, never followed, so a database closed in the meantime does no harm
  // here.
  const void *mViewsHolder = nullptr;
  const void *mViewsDatabase = nullptr;
  // 0 means not read yet; mutable so that the const query can fill it.
  mutable int mMaximumPointSize = 0;
};

} // namespace oxel
