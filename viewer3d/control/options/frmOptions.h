/*
 * Keeps one set of controls in step with a main view and its overview. The control hands over its
 * two interfaces and binds a view with setcview3d; ensureLoaded builds the controls on first need,
 * and LoadValuesIntoControls fills them, which has an effect only once both the controls and a
 * main view exist. Shared flags tell the handlers whether code or the analyst is changing a
 * control, a prompt count keeps the window's own boxes from counting as activations, and the tab
 * flags decide which switchable tabs the strip holds. Handlers run through guarded, which turns
 * their errors into log entries.
 */
#pragma once
// The 3D viewer's options window: a modeless tool window, owned by the control, that
// shows and edits the settings of the view being shown, the scene's point groups, flat
// grids, isosurface shells, cuts and clipping planes, and the saved views. Controls that
// exist in several copies are kept by element number, the number every handler and the
// layout use to tell them apart. What the window cannot do itself (redraw, zoom, fonts,
// printing) it asks of the control through IOptionsDialogEvents.
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/vbrt/RtError.h"
#include "viewer3d/control/options/IOptionsDialogEvents.h"
#include "viewer3d/control/options/IOptionsHost.h"

// Names alone are enough for the pointers below; a source file that calls methods on these
// controls includes their headers itself.
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace forms {
class CommonDialog;
class DirList;
class DriveList;
class FormsCheckBox;
class FormsOptionButton;
class UpDownArrows;
} // namespace forms

namespace oxel {

struct BoxCutRecord;
class CElevationGrid;
class CMorvelGrid;
class CValueGrid2D;
class CView3D;
class CViewSaver;
class OptionsSlider;
class OptionsTextBox;
class PointGroup;
class clsImageTextureOxel3D;

// Without Q_OBJECT the class has no signals or slots of its own. It speaks to the control through
// plain interface calls, and a new signal here would need the macro first.
class frmOptions : public QWidget {
public:
  // The tabs of the strip; the first four are always there.
  enum class Tab {
    // The number behind each name is what the strip stores as tab data and what the click handler
    // casts back. It is not the tab's position, which changes as tabs come and go.
    ChairCutShells,
    Basic,
    Axes,
    Points,
    Labels,
    Views,
    Mirrors,
    Perspective,
    Translation,
    Slicing,
    ElevationGrids,
    ValueGrids2D,
    Scaling,
    Rotation
  };
  enum SaveViewMode { saveToFile = 0, saveToDatabase = 1 };
  // The load walks the check boxes up to this number, so a box with a stored setting and a higher
  // number would be left out until this is raised.
  static constexpr int kLastCheckBox = 39;
  // Upper end of the load's walk over the text boxes. Numbers without a box are skipped, so gaps
  // are allowed.
  static constexpr int kNextLabelAndBox = 50;
  // Counts beyond these only make every picture take longer.
  static constexpr long kMaximumAxisTicks = 1000;
  static constexpr long kMaximumDigits = 15;

  explicit frmOptions(QWidget *parent = nullptr);
  ~frmOptions() override;

  // Neither interface is owned. Both may be null: requests are then dropped and grid() finds
  // nothing. An object handed over must stay alive until it is replaced or the window is gone.
  void setEvents(IOptionsDialogEvents *events) { mEvents = events; }
  void setOwnerControl(IOptionsHost *host) { mHost = host; }
  IOptionsHost *ownerControl() const { return mHost; }

  // --- binding
  CView3D *cview3d() const { return mvarCView3D; }
  // Null unbinds the window. The overview has a single place for its change notice, so binding
  // replaces whatever was set there before. The view bound until now is still touched here and
  // must not have been destroyed yet.
  void setcview3d(CView3D *view);
  CView3D *CView3DCurrentlyViewing() const { return mvarCView3DCurrentlyViewing; }
  // Only records which view is shown. Unlike setcview3d it loads nothing and leaves the change
  // notice alone, so the tabs show the new view after the next LoadValuesIntoControls.
  void setCView3DCurrentlyViewing(CView3D *view) { mvarCView3DCurrentlyViewing = view; }
  clsImageTextureOxel3D *clsImageTexture() const { return mTexture; }
  void setclsImageTexture(clsImageTextureOxel3D *texture) { mTexture = texture; }
  // Builds the window's controls the first time anything needs them.
  void ensureLoaded();
  bool bFormLoaded() const { return mbFormLoaded; }
  // True while code fills the controls. It also stays true after a load that found no view to
  // read, until a complete load follows.
  bool bLoadingValues() const { return mbLoadingValues; }
  bool bApplyingShellOptions() const { return mbApplyingShellOptions; }
  bool bEditingViewofView() const { return mbEditingViewofView; }

  // --- life cycle
  void LoadValuesIntoControls(CView3D *view);
  // The shown view's change notice.
  void CView3DChanged(CView3D &view);
  // Uses the controls without testing for them, so they must have been built. It returns the strip
  // to its first tab, which makes it unsuitable as a mere refresh.
  void ArrangeControls();
  // True (the window stays) for unload mode 0, the analyst's close box, after asking the
  // control to hide it; any other mode lets the window close.
  bool Form_QueryUnload(int unloadMode);
  // Shows a tab's frame as a click on the tab does (also for the selected tab).
  void selectTab(Tab tab);
  Tab ShellsTab() const { return Tab::ChairCutShells; }
  bool tabInStrip(Tab tab) const;
  QTabBar *tabstripOptions() const { return mTabs; }
  // Null until the frames are built.
  QWidget *shownFrame() const;

  // --- flags
  bool tabFlag(Tab tab) const;
  // Records the flag without building the window; the strip follows at once only when the controls
  // already exist.
  void setTabFlag(Tab tab, bool value);
  bool bAllowBorderShells() const { return mbAllowBorderShells; }
  // Builds the window if need be, unlike setTabFlag. Forbidding the shells also changes the scene,
  // as the grid's box cut is switched off; allowing them again only shows the controls and does
  // not bring the cut back.
  void setbAllowBorderShells(bool value);
  bool bAllowMultipleIsosurfaceShells() const { return mbAllowMultipleIsosurfaceShells; }
  // Also builds the window on first use. Forbidding moves a main view in multiple-shell mode to a
  // single shell, and allowing does not undo this.
  void setbAllowMultipleIsosurfaceShells(bool value);
  void setbAlwaysOnTop(bool value);
  bool bAlwaysOnTop() const { return mbAlwaysOnTop; }

  // --- generic boxes and the axes
  void LoadTextBoxValue(CView3D *view, int element);
  void EnableDisableDetailedAxesIncludeCheckboxes(bool bEnable);

  // --- saved views
  std::string CurrentViewDirectory() const { return mCurrentViewDirectory; }
  void setCurrentViewDirectory(const std::string &directory);
  void updateControlsOnFrameForViewsControls();
  std::string getCurrentlySelectedViewName() const;
  std::string getCurrentlySelectedViewFileName_FullPath() const;
  // The caller owns the saver it gets.
  std::unique_ptr<CViewSaver> getCurrentlySelectedView();
  SaveViewMode currentSaveViewMode() const;

  // --- points
  void refreshDataPointGroupInfo();
  // Shared ownership keeps the group alive while a handler works on it, even if the scene drops it
  // in the meantime.
  std::shared_ptr<PointGroup> getCurrentlySelectedPointGroup() const;
  void updateControlsForCurrentPointGroup();
  void loadPointSizesComboBox(long maximum, long selected);
  void disablePointRangeTextBoxes();
  void loadPointRangeInfo(CView3D *view);

  // --- shells and cuts
  void loadShellOptionControls();
  void loadNumberShellsIntoComboBox();
  void loadNumberShellsIntoComboBox_SingleIsosurfaceForBoundary();
  void updateBlocksAndIsosurfaceEnabledBasedOnValue(bool bEnabled);
  void updateFrameBoxCutPropertiesEnabledDisabledBasedOnState();
  void updateFrameBoxCutPropertiesEnabledDisabled(bool bEnabled);
  void updateBoxChairCut_Length_TextBoxFromSlider(int index);
  void updateHingeTextBoxFromSlider(int index);
  void loadHingeTestInfo(CView3D *view);
  // The box chair cut's lengths in their boxes and on their sliders.
  void showBoxChairLengths(const BoxCutRecord &record, const CMorvelGrid &valueGrid);

  // --- flat grids
  std::shared_ptr<CElevationGrid> getCurrentlySelectedElevationGrid() const;
  // Shared like the point group, which matters when the grid is deleted while a caller still holds
  // it.
  std::shared_ptr<CValueGrid2D> getCurrentlySelectedValue2DGrid() const;
  void refreshElevationGridInfo();
  void refresh2DValueGridInfo();
  void updateControlsForCurrentElevationGrid();
  void updateControlsForCurrent2DValueGrid();
  void updateElevationGridTransparency();

  // --- clipping planes
  void LoadClippingInfo(CView3D *view);
  void LoadClippingTextBoxValue(int index);

  // --- labels, mirrors, texture, captions
  void LoadLabelsInfo(CView3D *view);
  void LoadMirrorCView3D(CView3D *view);
  void LoadTextureCView3D(CView3D *view);
  void UpdateNumberDigitsShownButton(long digits);
  void UpdateFontScaleButton(double scale);
  OptionsTextBox *txtNumberMirrorReflections() const;
  QLabel *lblNumberOfMirrors() const { return mLblNumberOfMirrors; }

  // --- controls, by their names (tests and the layout reach them here)
  forms::FormsCheckBox *chkboxControl(int element) const;
  QLabel *lblControl(int element) const;
  OptionsTextBox *txtControl(int element) const;
  OptionsTextBox *txtControlAxes(int element) const;
  QWidget *frameControl(int element) const;
  // An unknown element throws std::out_of_range here, while the lookups above raise run-time error
  // 340.
  OptionsTextBox *txtLabels(int element) const { return mTxtLabels.at(element); }
  QLabel *lblLabels(int element) const { return mLblLabels.at(element); }

  // This group and the ones after it hold plain pointers that are null until the window is built.
  // They own nothing, so copying or dropping a group leaves the controls themselves alone.
  struct Shells {
    QGroupBox *frameShellOptions = nullptr, *frameSingleShellOptions = nullptr, *frameAllCutOptions = nullptr;
    QLabel *lblIsoLevel = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr;
    OptionsTextBox *txtIsoLevel = nullptr, *txtSingleIsosurface_MaxLevelForBoundary = nullptr;
    forms::UpDownArrows *upDownIsoLevel = nullptr;
    QComboBox *cmb_SingleIsosurface_NumberLevelsForBoundary = nullptr;
    // Element 0 is shown when border shells are allowed, element 1 when multiple isosurface shells
    // are.
    std::array<QGroupBox *, 2> frmIsoshells{};
    std::array<QLabel *, 2> lblShells_Min{}, lblShells_Max{}, lblNumberShells{};
    std::array<OptionsTextBox *, 2> txtShells_Min{}, txtShells_Max{};
    std::array<QComboBox *, 2> cmbNumberShells{};
    forms::FormsCheckBox *chkMultiShellMode = nullptr;
    QPushButton *cmdApplyShellOptions = nullptr;
    QLabel *lblHingeOptionsDisabled = nullptr;
    // Cuts.
    QWidget *Frame7 = nullptr;
    // Of these choices only optionDoBoxCut is hidden and cleared when border shells are forbidden.
    forms::FormsOptionButton *optionCutsNone = nullptr, *optionDoHingeCut = nullptr,
                             *optionDoBoxCut = nullptr;
    QGroupBox *frameBoxCutProperties = nullptr;
    std::array<QLabel *, 3> Label11{}, Label10{};
    std::array<QWidget *, 3> frameBoxChairWhich{};
    std::array<forms::FormsOptionButton *, 6> optBoxChairAtWhich{};
    std::array<OptionsTextBox *, 3> txtBoxChair_length{};
    std::array<OptionsSlider *, 3> sliderBoxChairCut_Length{};
    OptionsTextBox *txtBoxChairTexture_NumberTimesTextureHeightFitsinBoundingCube = nullptr;
    OptionsTextBox *txtBoxChairTexture_NumberTimesTextureWidthFitsinBoundingCube = nullptr;
    forms::FormsCheckBox *chkBoxChairCutUseTexture = nullptr;
    QPushButton *cmdTexture = nullptr;
    // Hidden frames: chair start and hinge.
    QWidget *frameChairStartParms = nullptr, *Frame6 = nullptr;
    std::array<OptionsTextBox *, 6> txtBoxChairCut_start{};
    std::array<OptionsSlider *, 6> sliderBoxChairCut_start{};
    // The unused element 0 stays null and lets the index equal the element number.
    std::array<OptionsSlider *, 3> sliderHingeCut{}; // elements 1 and 2
    OptionsTextBox *txtHinge_Y = nullptr, *txtHinge_Z = nullptr;
  };
  // The constant reference protects the pointers, not the controls: a caller can still set text or
  // ticks through them, and the handlers react as they do to the analyst.
  const Shells &shells() const { return mShells; }

  struct Views {
    QListWidget *listAvailableViews = nullptr;
    forms::DriveList *driveViews = nullptr;
    forms::DirList *dirViewsDirectories = nullptr;
    QPushButton *cmdViews_LoadSelectedView = nullptr, *cmdViews_DeleteSelectedView = nullptr,
                *cmdViews_SaveCurrentView = nullptr, *cmd_LoadViewFromFile = nullptr,
                *cmd_ExportViewToFile = nullptr;
    QPlainTextEdit *txtViews_CommentForSelectedView = nullptr;
    QLabel *lblSaveViews_Directory = nullptr, *lblSaveViews_Views = nullptr, *lblSaveViews_Comment = nullptr,
           *lblViews_CurrentViewFile = nullptr, *lblViews_WhenSaved = nullptr,
           *lblCurrentViewDirectory = nullptr;
  };
  const Views &views() const { return mViews; }

  struct Points {
    // Refilled each time the points tab is chosen, so a row number remembered from an earlier
    // visit may stand for another group.
    QListWidget *listPointGroups = nullptr;
    QComboBox *cmbPointSize = nullptr;
    std::array<forms::FormsOptionButton *, 4> optPointRange{};
    OptionsTextBox *txtPointRange_AtLeast = nullptr, *txtPointRange_AtMost = nullptr;
    std::array<OptionsTextBox *, 2> txtPointRange_Between{};
    forms::FormsCheckBox *chkPointRange_SyncWithLevel = nullptr;
    QPushButton *cmdUpdatePlot = nullptr;
  };
  const Points &points() const { return mPoints; }

  struct Grids {
    // Each list is refilled when its own tab is chosen, and its first row is selected.
    QListWidget *listElevationGrids = nullptr, *list2DValueGrids = nullptr;
    forms::FormsCheckBox *chkDrawElevationGrid = nullptr, *chkDraw2dValueGrid = nullptr,
                         *chk2DValueGrid_TransparencyBasedOnValue = nullptr;
    QLabel *lblElevationGridTransparency = nullptr;
    OptionsTextBox *txtElevationGridTransparency = nullptr;
    QPushButton *cmdElevationGridColor = nullptr, *cmdElevationDeleteGrid = nullptr,
                *cmd2DValueGridDelete = nullptr;
  };
  const Grids &grids() const { return mGrids; }

  struct Clipping {
    std::array<forms::FormsCheckBox *, 3> chkClipping{};
    std::array<OptionsTextBox *, 3> txtClipping{};
    std::array<OptionsSlider *, 3> sliderClipping{};
    std::array<forms::FormsOptionButton *, 3> optClipping_LowerSideOfValue{}, optClipping_UpperSideOfValue{};
  };
  const Clipping &clipping() const { return mClipping; }

  struct Commands {
    QPushButton *cmdBackgroundColor = nullptr, *cmdNumberDigits = nullptr, *cmdZoomIn = nullptr,
                *cmdZoomOut = nullptr, *cmdFontScale = nullptr, *cmdFontColor = nullptr,
                *cmdTitleFont = nullptr, *cmdDefaultView = nullptr, *cmdPrint = nullptr,
                *cmdCopytoClipBoard = nullptr, *cmdSavetoFile = nullptr, *cmdImageMovementHelp = nullptr,
                *cmdAdvanced = nullptr, *cmdViewofView = nullptr;
    QWidget *frameButtons = nullptr;
    forms::FormsCheckBox *chkShowMirrors = nullptr;
    std::array<forms::FormsOptionButton *, 3> optTexture{};
  };
  const Commands &commands() const { return mCommands; }
  // Dereferences a pointer that is null until the dialog is made, so ensureLoaded has to come
  // first.
  forms::CommonDialog &CommonDialog1() const { return *mCommonDialog; }

  // Asks for the name and comment of a view to save in the project, starting from what the
  // analyst typed before; false when the analyst cancels. Tests answer it themselves.
  std::function<bool(std::string &name, std::string &comment)> askNameAndComment;

protected:
  // Reloads the tabs when the window becomes active, except after one of its own prompts.
  void changeEvent(QEvent *event) override;
  // Tells the close box from a close by code through the event's spontaneous mark, and passes the
  // decision to Form_QueryUnload.
  void closeEvent(QCloseEvent *event) override;

private:
  // The frames, one per tab plus the never-shown ones, stacked over the strip's client area.
  struct TabRecord {
    // Kept outside the strip, since a removed tab loses its text there and needs it again on its
    // return.
    QString caption;
    QWidget *frame = nullptr;
    // Set when applyTabFlag adds the tab and not cleared when it removes it.
    bool remembered = false; // a tab object was made for it once
  };

  // Construction (one function per tab).
  void Form_Load();
  void buildTabStrip();
  void buildBasicTab();
  void buildLabelsTab();
  void buildScalingTab();
  void buildPerspectiveTab();
  void buildRotationAndTranslationTabs();
  void buildAxesTab();
  void buildMirrorsTab();
  void buildTextureFrame();
  void buildHiddenControls();
  void buildViewsTab();
  void buildPointsTab();
  void buildSlicingTab();
  void buildGridTabs();
  void buildShellsTab();
  QWidget *buildCutOptions();
  void buildGeneralPlanesFrame();
  void SetSomeToolTips();
  forms::FormsCheckBox *newCheckBox(int element, const QString &caption, QWidget *container);
  void newPair(int element, const QString &caption, QWidget *container);
  // A box of the text-box array: committed on Enter and on leaving it.
  OptionsTextBox *newElementBox(int element, QWidget *container);
  void onCommit(OptionsTextBox *box, const std::function<void()> &commit);
  OptionsTextBox *newTextBox(QWidget *container);
  void connectHandlers();

  // Tabs.
  int tabIndex(Tab tab) const;
  // Can be repeated freely: a tab already in the strip is not added twice, and one already gone is
  // not removed again. Does nothing before the window is built or for a tab without a flag.
  void applyTabFlag(Tab tab);
  // Works on whatever tab the strip has as current, so a caller sets the index first. For the
  // points and grid tabs it also rebuilds the lists from the scene.
  void tabstripOptions_Click();
  // The frame must already be a page of the stack; QStackedWidget does not take in a foreign
  // widget here.
  void showFrame(QWidget *frame);

  // Handlers.
  void chkboxControl_Click(int element);
  void axisCheckBoxClick(int element, bool checked);
  void StoreTextBoxValue(CView3D *view, int element);
  void storePointSize(CView3D *view, double number);
  void txtControlAxes_Commit(int element);
  void cmdViews_LoadSelectedView_Click();
  void cmdViews_SaveCurrentView_Click();
  void cmdViews_DeleteSelectedView_Click();
  void cmd_LoadViewFromFile_Click();
  void cmd_ExportViewToFile_Click();
  void dirViewsDirectories_Change();
  void driveViews_Change();
  void showInfoForSelectedView(bool bLoadIfAutomatic);
  void loadViewNamesFromDatabaseIntoList(const std::string &nameToSelect);
  void loadViewFilesFromDirectoryIntoList();
  std::unique_ptr<CViewSaver> getViewSaverFromDatabase(const std::string &name);
  std::string getViewFileNameFromUser(bool bOpen, bool &bCancelled);
  // Asks whether a saved view of that name is to be replaced; Yes only goes on.
  bool replaceView(const std::string &name, const QString &title);
  void cmbPointSize_Click();
  void optPointRange_Click(int index);
  void chkPointRange_SyncWithLevel_Click();
  void txtPointRange_Commit(OptionsTextBox *box);
  void cmdUpdatePlot_Click();
  void cmdFontScale_Click();
  void cmdNumberDigits_Click();
  void cmdFontColor_Click();
  void cmdTitleFont_Click();
  void cmdDefaultView_Click();
  void cmdViewofView_Click();
  void cmdTexture_Click();
  void cmdApplyShellOptions_Click();
  bool applyShellOptions(bool &bPaintingWasOff);
  double getShellMin(int index);
  double getShellMax(int index);
  double getShellMax_SingleIsosurfaceIntersectionWithBoundary();
  int getCurrentSelectedNumberShells_MultipleShells(int index) const;
  int getCurrentSelectedNumberShells_SingleIsosurfaceBoundaryIntersection() const;
  void loadShellMinValueIntoTextBox(int index);
  void loadShellMaxValueIntoTextBox(int index);
  void selectShellCount(QComboBox *list, long numberShells);
  // A click needs no refill of the list, only the controls of the grid now selected. The tab's own
  // click handler makes the same call after refilling.
  void listElevationGrids_Click() { updateControlsForCurrentElevationGrid(); }
  void list2DValueGrids_Click() { updateControlsForCurrent2DValueGrid(); }
  void chkDrawElevationGrid_Click();
  void chkDraw2dValueGrid_Click();
  void chk2DValueGrid_TransparencyBasedOnValue_Click();
  void txtElevationGridTransparency_LostFocus();
  void cmdElevationGridColor_Click();
  void deleteGrid(bool elevation);
  void chkClipping_Click(int index);
  void optClippingSide_Click(int index, long side);
  void sliderClipping_MouseUp(int index);
  void txtClipping_Commit(int index);
  void setClippingSlider(int index, double value);
  void txt_Labels_Commit(int element);
  void chkShowMirrors_Click();
  void optTexture_Click(int index);
  void raiseUpdatePlot();

  // Runs a handler so that no error leaves it: what fails is logged and shown.
  template <class Handler> void guarded(const char *where, Handler &&handler);
  // The number is 0 for a standard exception, which carries none.
  void logHandlerError(const char *where, const std::string &description, long number);
  // Every prompt of the window goes through this function, tell or askText. A box opened directly
  // would skip the depth count, and its closing would look like a new activation that reloads the
  // tabs.
  int ask(const QString &prompt, int buttons, const QString &title);
  int tell(const QString &prompt);
  QString askText(const QString &prompt, const QString &title);
  // False without a host or without a block grid, so callers need no separate test of mHost.
  bool grid(CMorvelGrid *&result) const;

  IOptionsDialogEvents *mEvents = nullptr;
  IOptionsHost *mHost = nullptr;

  // Binding and life cycle.
  CView3D *mvarCView3D = nullptr;
  // The overview belonging to the main view, remembered by itself because its notice must be
  // cleared on the next binding and in the destructor.
  CView3D *mvarCView3DofView = nullptr;
  // The view the tabs describe, at first the main view. Change notices from any other view are
  // ignored by comparing addresses with this one.
  CView3D *mvarCView3DCurrentlyViewing = nullptr;
  clsImageTextureOxel3D *mTexture = nullptr;
  bool mbLoadingValues = false;
  // While true, change notices do not reload the tabs.
  bool mbApplyingShellOptions = false;
  bool mbEditingViewofView = false;
  // Until this is true a load returns before touching a control, and tab flags are only recorded.
  bool mbFormLoaded = false;
  bool mbLoading = false; // construction under way
  // Keeps ArrangeControls from entering itself.
  bool mbArrangingControls = false;
  // Number of the window's own prompts now open; each prompt must lower it by as much as it raised
  // it, or activations would stop reloading the tabs.
  int mPromptDepth = 0;
  // Covers the activation that comes only after a prompt has closed, which the depth alone would
  // miss.
  bool mIgnoreNextActivation = false;

  // Flags.
  std::map<Tab, bool> mTabFlags;
  bool mbAllowBorderShells = false;
  bool mbAllowMultipleIsosurfaceShells = false;
  bool mbAlwaysOnTop = false;

  // Views and points.
  std::string mCurrentViewDirectory;
  bool mbUpdateViewAutomatically = false;
  bool mbPointRangeInitialised = false;
  bool mShellCountLogged = false;
  // While stored here the grid stays alive, even after the scene has let go of it.
  std::shared_ptr<CElevationGrid> mElevationGridAtTransparencyFocus;
  bool mElevationGridFocusTaken = false;
  int mClippingPlaneNumber[3] = {0, 1, 2};

  // Controls.
  QTabBar *mTabs = nullptr;
  // Holds the pages that showFrame switches between. It is separate from the strip, so removing a
  // tab does not remove its page.
  QStackedWidget *mStack = nullptr;
  // The page shown when the strip has no selected tab.
  QWidget *mNoFrame = nullptr;
  std::map<Tab, TabRecord> mTabRecords;
  // Keyed by element number, with gaps. Reading an absent number with operator[] would add a null
  // entry that later searches then find, so unknown numbers are looked up with find, count or at.
  std::map<int, forms::FormsCheckBox *> mChk;
  std::map<int, QLabel *> mLbl;
  std::map<int, OptionsTextBox *> mTxt;
  // Keys 1 to 9, three per axis: the key is 3 * (axis - 1) plus 1 for the minimum, 2 for the
  // maximum or 3 for the ticks, so the maximum of axis 2 is 5.
  std::map<int, OptionsTextBox *> mTxtAxes;
  // The numbers do not follow the order of Tab: the basic tab uses frame 1, labels 2, scaling 12
  // and perspective 13. The pairing is written out in tabstripOptions_Click.
  std::map<int, QWidget *> mFrames;
  std::map<int, OptionsTextBox *> mTxtLabels;
  std::map<int, QLabel *> mLblLabels;
  QLabel *mLblNumberOfMirrors = nullptr;
  // Frames without an element number; the click handler names them directly, so a new one needs
  // its own case there.
  QWidget *frameLoadSaveViews = nullptr, *frameHingeTest = nullptr, *FrameClipping = nullptr,
          *frameElevationGrid = nullptr, *frame2DValueGrid = nullptr, *frmPointRanges = nullptr;
  Shells mShells;
  Views mViews;
  Points mPoints;
  Grids mGrids;
  Clipping mClipping;
  Commands mCommands;
  forms::CommonDialog *mCommonDialog = nullptr;
};

// Defined in the header because it is a template, which every source file using it must be able to
// see.
template <class Handler> void frmOptions::guarded(const char *where, Handler &&handler) {
  try {
    // The handler runs before guarded returns, so a lambda may capture the caller's locals by
    // reference.
    handler();
  } catch (const vbrt::RtError &error) {
    // The more specific catch stands first, so that the error's own number and description are the
    // ones logged.
    logHandlerError(where, error.Description(), error.Number());
  } catch (const std::exception &error) {
    logHandlerError(where, error.what(), 0);
  }
}

} // namespace oxel
