#pragma once
// The 3D viewer control: a widget holding the OpenGL drawing box with its title labels,
// the status and loading labels, the colour legend box, the Help button and the panels.
// It owns the block grid, the view, the sample point groups and the map layers for its
// whole life, draws the grid's blocks by asking the host for their values while a picture
// is drawn (the host answers inside the request), and lets the analyst turn, move and
// zoom the scene with the mouse and the keyboard. Host objects (legend, layers, the
// saved-view holder) are let go by tearDown.
#include <QWidget>

#include <memory>
#include <string>

#include "viewer3d/control/Oxel3DArraySnapshot.h"
#include "viewer3d/control/Oxel3DControl.h"
#include "viewer3d/control/Oxel3DLayers.h"
#include "viewer3d/control/Oxel3DPanelSet.h"
#include "viewer3d/control/Oxel3DReactions.h"
#include "viewer3d/control/Oxel3DScene.h"
#include "viewer3d/control/Oxel3DTrace.h"
#include "viewer3d/grid/IStatusLogger.h"
#include "viewer3d/util/Oxel3DErrors.h"
#include "viewer3d/util/clsCStopWatch.h"
#include "viewer3d/view/CNavigation.h"
#include "viewer3d/view/IViewOwner.h"

class QLabel;
class QPushButton;

namespace forms {
class PictureBox;
}

namespace oxel {

class CDataPoint;
class CDrawBox;
class CHasArraysImpl;
class CPointRange;
class CViewSaver;
class IOxel3DOptionsDialog;
class PointGroups;
class clsText3DOpenGL;

const char *ProgramIdentifier();

class Oxel3D : public QWidget,
               public Oxel3DControl,
               public IViewOwner,
               public ErrorRaisingControl,
               public IStatusLogger,
               private INavigationHost {
public:
  explicit Oxel3D(QWidget *parent = nullptr);
  ~Oxel3D() override;

  // The host's sink for traced steps and for a picked sample (direct calls).
  std::function<void(Oxel3D &, const std::string &)> AnnounceMessage;
  std::function<void(const std::shared_ptr<CDataPoint> &)> dataPointPicked;

  // --- hosting
  QWidget *Widget() override { return this; }
  void tearDown() override;
  bool FillContainer() const { return mFillContainer; }
  void setFillContainer(bool value) override;
  void Refresh() override;
  bool DebugMode() const override { return mDebugMode; }
  void setDebugMode(bool value) { mDebugMode = value; }
  bool disableAllPainting() const { return mDisableAllPainting; }
  void setdisableAllPainting(bool value);
  std::string currentHelpFileName() const { return mHelpFile; }
  long currentHelpContextID() const { return mHelpContextId; }
  void setHelpFileAndContextID(const std::string &helpfilename, long HelpContextID) override;
  bool bReadyToDraw() const;
  bool bInPaintHandler() const;
  bool bPaintedOnce() const { return mPaintedOnce; }
  bool bGridIsSetUp() const { return mGridIsSetUp; }
  bool bSettingUpGrid() const { return mSettingUpGrid; }
  void forceUpdateOfAllDisplayLists();
  // The first display-list numbers of the still and the moving 3D text.
  std::pair<int, int> fontListBases() const { return {mFontListBaseStill, mFontListBaseMoving}; }
  void setRedrawNeeded();
  void redrawAll_IgnoreIfSceneIsMovingOrNot();

  // --- grid and value requests
  void setupGrid(long numberXValues, long numberYValues, double xBegin, double yBegin, double xDelta,
                 double yDelta, const std::vector<double> &zvalues, double dMintoView, double dMaxtoView,
                 bool bInterpretPositiveZasNegativeZ, const SetupGridOptions &options = {}) override;
  void PassArrays(const std::vector<double> &valueArray_1D, const std::vector<bool> &bIncludeArray_1D,
                  const std::vector<double> &RemediationArray_1D_NotUsedIfbRemediationIsFalse) override;
  void PassValueAndIncludeArrays(const std::vector<double> &valueArray_1D,
                                 const std::vector<bool> &bIncludeArray_1D) override;
  void PassValueArray(const std::vector<double> &valueArray_1D) override;
  std::string getErrorMessage(long errorNumber) const override;
  bool blocksAndIsosurfaceEnabled() const { return mSwitches.blocksAndIsosurfaceEnabled; }
  void setBlocksAndIsosurfaceEnabled(bool enabled, bool bRedrawNow) override;
  // The host's handles on the view and the grid; the control's own objects below.
  IOxel3DView &getCView3D() override { return *mHostView; }
  IOxel3DGrid &getCMorvelGrid() override { return *mHostGrid; }
  CView3D &view() { return *mView; }
  std::shared_ptr<CView3D> sharedView() const { return mView; }
  CMorvelGrid &grid() { return *mGrid; }
  CHasArraysImpl &ClsHasNeededArrays() { return *mHolder; }

  // --- points and layers
  void addPoint(double X, double Y, double Z, double Value, const AddPointOptions &options = {}) override;
  void deletePointGroup(const std::string &groupName);
  void deletePointGroups() override;
  PointGroups &pointGroups() { return *mPoints; }
  std::shared_ptr<clsGISStructurePrint> AddGISLayer(const std::shared_ptr<clsGISStructurePrint> &clsGIS,
                                                    const std::string &key, bool bReDrawImmediatelY) override;
  clsGISStructurePrints &getClsGISLayers() override { return mLayers; }
  // A map layer read from a file of the type (0: DXF); an empty name is ignored.
  std::shared_ptr<clsGISStructurePrint> addMapLayer(const std::string &filename, long MapType);
  bool bDrawMaps() const { return mLayers.bDrawMaps(); }
  void setbDrawMaps(bool value) override { mLayers.setbDrawMaps(value); }
  bool bGISModeIsLayers() const { return mGISModeIsLayers; }

  // --- display properties
  std::string Maintitle() const { return mMainTitleText; }
  void setMaintitle(const std::string &value) override;
  std::string Subtitle() const { return mSubtitleText; }
  void setSubtitle(const std::string &value) override;
  std::string XAxisTitle() const;
  void setXAxisTitle(const std::string &value) override;
  std::string YAxisTitle() const;
  void setYAxisTitle(const std::string &value) override;
  std::string ZAxisTitle() const;
  void setZAxisTitle(const std::string &value) override;
  std::shared_ptr<ColorLegend> cLegend() const;
  void setcLegend(std::shared_ptr<ColorLegend> legend) override;
  bool bLetUserEditLegend() const { return mLetUserEditLegend; }
  void setbLetUserEditLegend(bool value) override;
  forms::Canvas *pbxLegend() override;
  QWidget *pbxToDrawOn() const;
  long maximumNumberOfShells() const override { return mMaximumNumberOfShells; }
  void setMaximumNumberOfShells(long value) override { mMaximumNumberOfShells = value; }
  void setmaximumNumberOfShells(long value) override { mMaximumNumberOfShells = value; }
  enmShellMode currentShellMode() const override;
  void setCurrentShellMode(enmShellMode mode) override;
  bool bDrawIsosurfaceBoundary() const override;
  void setbDrawIsosurfaceBoundary(bool value) override;
  bool bDrawSurfaceBackToFront() const;
  void setbDrawSurfaceBackToFront(bool value);
  bool bShowLabelsTab() const;
  void setbShowLabelsTab(bool value) override;
  void setbShowPerspectiveTab(bool value) override;
  void setbShowMirrorTab(bool value) override;
  void setbShowTranslationTab(bool value) override;
  void setbShowSlicingTab(bool value) override;
  void setbShowElevationGridTab(bool value) override;
  void setbShow2DValueGridTab(bool value) override;
  void setbAllowBorderShells(bool value) override;
  void setbAllowMultipleIsosurfaceShells(bool value) override;
  bool bUseLighting() const;
  void setbUseLighting(bool value);
  bool AllowChangeLightingOptions() const { return mAllowChangeLightingOptions; }
  void setAllowChangeLightingOptions(bool value);
  bool AllowShowBasicOptionsFrame() const { return mAllowShowBasicOptionsFrame; }
  void setAllowShowBasicOptionsFrame(bool value) override;
  double showHideBasicOptionsCheckbox() const { return mShowBasicCheckbox ? -1.0 : 0.0; }
  void setshowHideBasicOptionsCheckbox(double value);
  double showHideLightingOptionsCheckbox() const { return mShowLightingCheckbox ? -1.0 : 0.0; }
  void setshowHideLightingOptionsCheckbox(long value) override;
  bool bDrawKrigBlocks() const { return mSwitches.bDrawKrigBlocks; }
  void setbDrawKrigBlocks(bool value) override;
  bool bDrawRemediationBlocks() const { return mSwitches.bDrawRemediationBlocks; }
  void setbDrawRemediationBlocks(bool value) override;
  bool bLightingFrameShown() const { return mLightingFrameShown; }

  // --- saved views
  void setToViewDBMode(IHasDBForSavingViews *whohasDBForSavingViews,
                       bool ensureTableAndColumnsExist) override;
  void setViewModeToFileMode();
  bool bViewDBMode() const { return mSavedViewsHolder != nullptr; }
  IHasDBForSavingViews *savedViewsHolder() const { return mSavedViewsHolder; }
  std::string CurrentViewDirectory() const;
  void setCurrentViewDirectory(const std::string &directory);
  // The settings of the view, the grid and the point groups, as a saved view holds them.
  void saveViewProperties(CViewSaver &saver);
  // Applies a saved view with painting held off, then repaints; an error is logged and told.
  void loadPropertiesFromSaver(CViewSaver &saver);

  // --- the options dialog and the steps it asks for
  // Shows the options dialog modeless, or hides it.
  void showOptionsDialog(bool bShow);
  // Shows the options dialog on its shells tab and refreshes it.
  void showOptionsDialogOnShellsTab();
  IOxel3DOptionsDialog &optionsDialog() { return *mOptions; }
  void bumpIsoLevel(bool bUp);
  void zoomInOrOut(bool bIn);
  // The font scale factor of both 3D text objects (moving and still).
  void setText3DScaleFactor(double factor);
  // Lets the analyst pick the background colour.
  void chooseBackgroundColor() override;

  // --- trace, error log, status
  bool bLogMessagesToFile() const { return mTrace.bLogMessagesToFile(); }
  void setbLogMessagesToFile(bool value) override { mTrace.setbLogMessagesToFile(value); }
  std::string errorLogFile() const;
  void seterrorLogFile(const std::string &path);
  Oxel3DTrace &trace() { return mTrace; }
  std::string getStatusText() const override;
  void setStatusText(const std::string &text) override { updateStatusText(text); }
  void updateStatusText(const std::string &text);

  // --- parts shown for layout and tests
  QLabel *loadingLabel() const { return mLoading; }
  QLabel *mainTitleLabel() const { return mMainTitle; }
  QLabel *subTitleLabel() const { return mSubTitle; }
  QPushButton *helpButton() const { return mHelp; }
  void arrangeControls();
  void fillMeWithMessage(const std::string &text);
  void restoreStuffCoveredUpByStatusMessages();

protected:
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  struct SetupGuard;
  void createParts();
  void connectTrace();
  void connectRequests();
  void connectViewReactions();
  void raiseRequest(const std::function<void()> &hostEvent);
  void repaintWhenPainted();
  void paintNow(bool force = false);
  void reactToViewChange(int code);
  void placeTitles();
  void sizeTitleToText(QLabel *title);
  void setTitleTextBoxColors(long backgroundColour);
  void showTheFormAsIfForFirstTime();
  void updateViewToDefault();
  bool mouseEvent(QEvent *event);
  bool keyEvent(QEvent *event);

  // INavigationHost
  void repaint() override { paintNow(); }
  void redrawAll() override { redrawAll_IgnoreIfSceneIsMovingOrNot(); }
  bool bSingleShellMode() const override { return currentShellMode() == enmShellMode::SingleShell; }
  void showCurrentIsoLevel(double) override {}
  void announceMessage(const std::string &text) override { mTrace.announceMessage(text); }
  cls3dPoint unprojectAtNearPlane(double x, double y) override;
  double boxWidth() const override;
  double boxHeight() const override;

  // Parts, alive for the control's life.
  std::shared_ptr<CView3D> mView;
  std::shared_ptr<CMorvelGrid> mGrid;
  std::unique_ptr<IOxel3DView> mHostView;
  std::unique_ptr<IOxel3DGrid> mHostGrid;
  std::unique_ptr<CHasArraysImpl> mHolder;
  std::unique_ptr<PointGroups> mPoints;
  std::shared_ptr<CPointRange> mPointRange;
  std::shared_ptr<GridViewState> mGridView;
  std::shared_ptr<clsText3DOpenGL> mTextMoving, mTextStill;
  Oxel3DLayers mLayers;
  Oxel3DSceneSwitches mSwitches;
  std::unique_ptr<Oxel3DScene> mScene;
  std::unique_ptr<IOxel3DOptionsDialog> mOptions;
  std::unique_ptr<CNavigation> mNavigation;
  clsCStopWatch mStopWatch;
  Oxel3DTrace mTrace;
  Oxel3DArraySnapshot<double> mValues, mRemediation;
  Oxel3DArraySnapshot<bool> mInclude;
  IHasDBForSavingViews *mSavedViewsHolder = nullptr;

  // Widgets (children of the control).
  CDrawBox *mDrawBox = nullptr;
  QWidget *mNoDrawing = nullptr;
  QLabel *mLoading = nullptr;
  QLabel *mStatus = nullptr;
  QLabel *mMainTitle = nullptr;
  QLabel *mSubTitle = nullptr;
  QLabel *mEditLegend = nullptr;
  QPushButton *mHelp = nullptr;
  forms::PictureBox *mLegendBox = nullptr;
  Oxel3DPanelSet mPanels;

  // State.
  long mMaximumNumberOfShells = 16;
  bool mDebugMode = false;
  bool mDisableAllPainting = false;
  bool mFillContainer = false;
  std::string mHelpFile;
  long mHelpContextId = 0;
  std::string mMainTitleText = "Title";
  std::string mSubtitleText = "Subtitle";
  bool mLetUserEditLegend = true;
  bool mAllowShowBasicOptionsFrame = true;
  bool mShowBasicCheckbox = false, mShowLightingCheckbox = false;
  bool mAllowChangeLightingOptions = true;
  bool mLightingFrameShown = false;
  bool mSetupGridCalled = false;
  bool mGridIsSetUp = false;
  bool mSettingUpGrid = false;
  bool mSuspendPainting = false;
  bool mShownFirstTime = false;
  bool mPaintedOnce = false;
  bool mArrangingControls = false;
  bool mGISModeIsLayers = true;
  bool mRespondToViewChanges = true;
  bool mRequestOpen = false;
  int mFontListBaseStill = 0, mFontListBaseMoving = 0;
};

} // namespace oxel
