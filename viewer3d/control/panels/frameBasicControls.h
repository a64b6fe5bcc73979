#pragma once
// The control's "Basic Options" frame beside the drawing box: blocks or isosurface, the
// range of values to view, the isosurface level, zoom, the z step and z scale, value
// transparency and what to redraw while the scene moves, plus a few controls kept hidden
// (axis scaling, background colour, label digits, developer switches). Typed values reach
// the view only when they are numbers in range; the box otherwise shows the view's value
// again.
#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;

namespace forms {
class CommitLineEdit;
class FormsCheckBox;
class FormsOptionButton;
class UpDownArrows;
} // namespace forms

namespace oxel {

class IPanelHost;
class CView3D;

class frameBasicControls : public QWidget {
  Q_OBJECT
public:
  // Design size of the "Basic Options" frame, in twips.
  static constexpr int kOptionsFrameWidth = 1785;
  static constexpr int kOptionsFrameHeight = 5925; // with the rows of the value range labels
  static constexpr int kValueRangeFrameWidth = 1275;

  frameBasicControls(IPanelHost &host, QWidget *parent = nullptr);

  // Switching to blocks asks first above this many blocks.
  long maxBlocksWithoutWarning = 100000;
  bool bLoadingOptionControls() const { return mLoadingOptionControls; }

  void setModeDrawIsosurface(bool bNewVal);
  // Steps of the panel's loading from a view; `loadLighting` fills the lighting frame while
  // the check box reactions are still muted.
  void loadValuesIntoOptionControls(CView3D *view, const std::function<void()> &loadLighting);

  void updateZScaleTextBox();
  void updateZDeltaTextBox();
  void updateIsoLevelTextBox();
  void updateValueToViewTextBox(int index);
  void updateScalingTextBoxes();
  void updateScalingTextBox(int axis);
  void showCurrentIsoLevel(double level);
  void enableValueRangeControls(bool bDisable);
  void showNumberDigitsCaption(long digits);
  static QString multipleShellsMessage();

  void applyZScaleText();
  void applyZDeltaText();
  void applyIsoLevelText();
  void applyValueToViewText(int index);
  void applyScalingText(int index);

  // Enables the blocks and isosurface controls (and shows the current level) or not.
  void setBlocksAndIsosurfaceEnabled(bool enabled);

  // The grid's level-count events.
  void AllNumberValuesSetToAtLeastTwo();
  void NumberValuesSetToLessThanTwo();

  // The "Set:" level dialog and the digits dialog.
  void askForIsoLevel();
  void askForNumberDigits();

  // Check boxes 0, 1, 2, 3, 5 and 7 live here; 4 and 6 are the hide boxes of the strip.
  forms::FormsCheckBox *chkbox(int index) const { return mChkbox.at(static_cast<size_t>(index)); }

private:
  void buildOptionsFrame();
  void buildBlocksOrIsosurface(QWidget &frame);
  void buildHiddenControls();
  void chkboxClick(int index);
  void isoButton(bool bUp);
  bool refuseIsoChangeForMultipleShells();
  void selectDrawingOption(bool bIsosurface);
  bool refuseIsosurfaces();
  void loadFromView(CView3D &view);

  IPanelHost &mHost;
  bool mLoadingOptionControls = false;
  bool mSettingDrawMode = false;

  QGroupBox *mFrameCheckBoxOptions = nullptr;
  QWidget *mFrameBlockViewValueRange = nullptr;
  std::array<QLabel *, 2> mLblValuetoView{};
  std::array<forms::CommitLineEdit *, 2> mTxtValuetoView{};
  forms::FormsOptionButton *mOptBlocks = nullptr;
  forms::FormsOptionButton *mOptIsosurface = nullptr;
  QLabel *mLblCannotShowIsosurface = nullptr;
  QWidget *mFrameIsoSingleShell = nullptr; // the level box and its arrows
  QLineEdit *mTxtIsoLevel = nullptr;
  forms::UpDownArrows *mUpDownIsoLevel = nullptr;
  QPushButton *mCmdIsoUp = nullptr;
  QPushButton *mCmdIsoDown = nullptr;
  QPushButton *mCmdSetCurrentIsoLevel = nullptr;
  QLabel *mLblCurrentIsoLevel = nullptr; // Label1(35)
  forms::CommitLineEdit *mTxtZDelta = nullptr;
  forms::CommitLineEdit *mTxtZScale = nullptr;
  std::array<forms::FormsCheckBox *, 8> mChkbox{};
  QPushButton *mCmdNumberDigits = nullptr;
  QPushButton *mCmdBackgroundColor = nullptr;
  QGroupBox *mFrameScaling = nullptr;
  std::array<forms::CommitLineEdit *, 4> mTxtScaling{}; // 1 x, 2 y, 3 z
};

} // namespace oxel
