#pragma once
// The 3D viewer control: a widget holding the OpenGL drawing box with its title labels,
// the status and loading labels, the colour legend box, the Help button and the panels.
// It owns the block grid, the view, the sample point groups and the map layers for its
// whole life, draws the grid's blocks by asking the host for their values while a picture
// is drawn (the host answers inside the request), and lets the analyst turn, move and
// zoom the scene with the mouse and the keyboard. Host objects (legend, layers, the
// saved-view holder) are let go by tearDown.
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <QImage>
#include <QPointF>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "viewer3d/control/Oxel3DArraySnapshot.h"
#include "viewer3d/control/Oxel3DControl.h"
#include "viewer3d/control/Oxel3DLayers.h"
#include "viewer3d/control/Oxel3DPanelHost.h"
#include "viewer3d/control/Oxel3DPanelSet.h"
#include "viewer3d/control/Oxel3DReactions.h"
#include "viewer3d/control/Oxel3DScene.h"
#include "viewer3d/control/Oxel3DTrace.h"
#include "viewer3d/grid/CElevationGrids.h"
#include "viewer3d/grid/CValueGrid2Ds.h"
#include "viewer3d/grid/IStatusLogger.h"
#include "viewer3d/grid/modBlockPicking.h"
#include "viewer3d/util/CViewSaver.h"
#include "viewer3d/util/Oxel3DErrors.h"
#include "viewer3d/util/VariantArray.h"
#include "viewer3d/util/clsCStopWatch.h"
#include "viewer3d/view/CNavigation.h"
#include "viewer3d/view/IViewOwner.h"
#include "viewer3d/view/modPicking.h"

class QLabel;
class QPushButton;

namespace forms {
class PictureBox;
}

namespace oxel {

class CDataPoint;
class CDrawBox;
class CParentResizeFollower;
class CHasArraysImpl;
class CPointRange;
class CViewSaver;
class IOxel3DOptionsDialog;
class IPointGroup;
class PointGroups;
class clsMapStructureOxel3D;
class clsSpatialMapperOxel3D;
class clsText3DOpenGL;
class oxel3DfrmLegendManager;

const char *ProgramIdentifier();

class Oxel3D : public QWidget,
               public Oxel3DControl,
               public IViewOwner,
               public ErrorRaisingControl,
               public IStatusLogger,
               public ISerializable,
               private INavigationHost {
public:
  explicit Oxel3D(QWidget *parent = nullptr);
  ~Oxel3D() override;

  // The host's sink for traced steps and for a picked sample (direct calls).
  std::function<void(Oxel3D &, const std::string &)> AnnounceMessage;
  std::function<void(const std::shared_ptr<CDataPoint> &)> dataPointPicked;
  // Part of the control's interface; the control never raises it.
  std::function<void(Oxel3D &, CView3D &, int)> CView3DChanged;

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
  bool bHelpFileIsSet() const { return !mHelpFile.empty(); }
  // Opens the help file on the control's topic; nothing without a help file.
  void showHelp() override;
  void ShowAboutBox();
  bool bReadyToDraw() const;
  bool bInPaintHandler() const;
  bool bPaintedOnce() const { return mPaintedOnce; }
  // The first showing has dressed the panels and laid the control out.
  bool bShownFirstTime() const;
  bool bGridIsSetUp() const { return mGridIsSetUp; }
  bool bSettingUpGrid() const { return mSettingUpGrid; }
  void forceUpdateOfAllDisplayLists();
  // The blocks and points take their colours anew at the next picture (a new legend).
  void forceUpdateOfColours();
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
  // Gives the blocks and isosurface controls of the option panel the enabled flag again.
  void updateBlocksAndIsosurfaceEnabledBasedOnValue();
  // Blocks or the isosurface, as the option panel switches them (with its checks).
  void setModeDrawIsosurface(bool bNewVal);
  // Prepares the shells of the grid's shell mode from the host's values.
  void applyShellMode();
  long RemediationColor() const;
  void setRemediationColor(long colour);
  // The host's handles on the view and the grid; the control's own objects below.
  IOxel3DView &getCView3D() override { return *mHostView; }
  IOxel3DGrid &getCMorvelGrid() override { return *mHostGrid; }
  CView3D &view() { return *mView; }
  std::shared_ptr<CView3D> sharedView() const { return mView; }
  CMorvelGrid &grid() { return *mGrid; }
  CHasArraysImpl &ClsHasNeededArrays() { return *mHolder; }

  // --- points and layers
  void addPoint(double X, double Y, double Z, double Value, const AddPointOptions &options = {}) override;
  void addPoints(const VariantArray &X, const VariantArray &Y, const VariantArray &Z,
                 const VariantArray &Value, bool bTreatZAsDepth, const std::string &groupName = "Default");
  void addPointsSpecifyInclude(const VariantArray &X, const VariantArray &Y, const VariantArray &Z,
                               const VariantArray &Value, bool bTreatZAsDepth,
                               const VariantArrayOf<bool> &bIncludePoint,
                               const std::string &groupName = "Default");
  // A new group under the name, replacing any group held under it.
  std::shared_ptr<IPointGroup> createPointGroup(const std::string &groupName);
  // The group of that name, or none.
  std::shared_ptr<IPointGroup> getPointGroup(const std::string &groupName) const;
  void deletePointGroup(const std::string &groupName);
  void deletePointGroups() override;
  // Elevation grids and 2D value grids, replaced by name; a refused set-up raises and
  // leaves no grid under the name.
  std::shared_ptr<CElevationGrid> addReplaceElevationGrid(const std::string &gridName, long numberXValues,
                                                          double xBegin, double x_Delta, long numberYValues,
                                                          double yBegin, double y_Delta,
                                                          const VariantArray &elevationData_2D, long theColor,
                                                          bool updateDisplayNow);
  std::shared_ptr<CValueGrid2D> addReplaceValueGrid2D(const std::string &gridName, long numberQuadsXDirection,
                                                      double xBegin, double x_Delta,
                                                      long numberQuadsYDirection, double yBegin,
                                                      double y_Delta, const VariantArray &valueData_2D,
                                                      double Z, bool updateDisplayNow);
  void deleteElevationGrid(const std::string &gridName, bool updateDisplayNow);
  void deleteValue2DGrid(const std::string &gridName, bool updateDisplayNow);
  CElevationGrids &ElevationGrids() { return mElevationGrids; }
  CValueGrid2Ds &ValueGrid2Ds() { return mValueGrids; }
  PointGroups &pointGroups() { return *mPoints; }
  std::shared_ptr<clsGISStructurePrint> AddGISLayer(const std::shared_ptr<clsGISStructurePrint> &clsGIS,
                                                    const std::string &key, bool bReDrawImmediatelY) override;
  clsGISStructurePrints &getClsGISLayers() override { return mLayers; }
  // A map layer read from a file of the type (0: DXF) and laid on the top of the grid; an
  // empty name is ignored. A file that cannot be read raises ERR_CANNOT_TRANSLATE_DXF_FILE.
  std::shared_ptr<IMapLayer> addMapLayer(const std::string &filename, long MapType);
  // The layer under the key; none when there is none.
  std::shared_ptr<IMapLayer> getMapLayer(const std::string &key) const;
  void RemoveMapLayerIfThere(const std::string &key);
  Oxel3DLayers &mapLayers() { return mLayers; }
  // The control defines no rectangle of its own around the map layers.
  bool bBoundingRectangleforGISHasBeenDefined() const { return false; }
  bool bDrawMaps() const override { return mLayers.bDrawMaps(); }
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
  // Fresh default legends (every edit of the library's legends is lost), colouring with
  // "Default Continuous"; a shown legend editor shows them, a hidden one is replaced.
  void setLegendTypeToDefault();
  // Draws the legend into the legend box over the view's range of values allowed to view.
  void redrawLegendBox();
  // The layout's part in the legend: the plot settings get the legend, the legend box, the
  // bar's place in the box as it is laid out now, and the label font and number format.
  void fillLegendSettings();
  clsMapStructureOxel3D &plotSettings() { return *mMapSettings; }
  // The legend editor tied to this control; a click on the legend box shows it while the
  // user may edit the legend.
  oxel3DfrmLegendManager *legendEditor() const;
  void showLegendEditor();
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
  // What the options dialog offers; each reads False while there is no dialog.
  bool bShowLabelsTab() const;
  void setbShowLabelsTab(bool value) override;
  bool bShowPerspectiveTab() const;
  void setbShowPerspectiveTab(bool value) override;
  bool bShowScalingTab() const;
  void setbShowScalingTab(bool value);
  bool bShowViewsTab() const;
  void setbShowViewsTab(bool value);
  bool bShowMirrorTab() const;
  void setbShowMirrorTab(bool value) override;
  bool bShowTranslationTab() const;
  void setbShowTranslationTab(bool value) override;
  bool bShowSlicingTab() const;
  void setbShowSlicingTab(bool value) override;
  bool bShowElevationGridTab() const;
  void setbShowElevationGridTab(bool value) override;
  bool bShow2DValueGridTab() const;
  void setbShow2DValueGridTab(bool value) override;
  bool bAllowBorderShells() const;
  void setbAllowBorderShells(bool value) override;
  bool bAllowMultipleIsosurfaceShells() const;
  void setbAllowMultipleIsosurfaceShells(bool value) override;
  bool bAllowSettingNumberMirrorReflections() const;
  void setbAllowSettingNumberMirrorReflections(bool value);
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
  bool bLightingFrameShown() const;
  // The background colour: the title boxes follow it; a repaint only when asked.
  void applyBackgroundColor(long colour, bool bRepaint);
  // The colour dialog for the background; a cancelled dialog applies the colour again.
  void chooseBackgroundColor() override;
  // Visits the control's parts and changes none of them.
  void setBackgroundColorForControls(long newColor);

  // --- saved views
  void setToViewDBMode(IHasDBForSavingViews *whohasDBForSavingViews,
                       bool ensureTableAndColumnsExist) override;
  SaveViewMode currentSaveViewMode() const;
  // Files again; the database holder is kept.
  void setViewModeToFileMode();
  bool bViewDBMode() const { return currentSaveViewMode() == SaveViewMode::saveToDatabase; }
  // The options dialog's folder of saved-view files (the program folder at first).
  std::string CurrentViewDirectory() const;
  void setCurrentViewDirectory(const std::string &directory);
  // The whole display: the view, then the grid, then the point groups, under the control's
  // prefix. Loading holds painting off and paints once; a failure is logged and told, and
  // painting comes back.
  void saveProperties(CViewSaver &saver) override;
  void loadProperties(CViewSaver &saver) override;
  std::string extraPrefixForNextSaveLoad() const override { return mSavePrefix; }
  void setExtraPrefixForNextSaveLoad(const std::string &prefix) override { mSavePrefix = prefix; }
  void loadPropertiesFromSaver(CViewSaver &saver) { loadProperties(saver); }
  void savePropertiesToSaver(CViewSaver &saver) { saveProperties(saver); }
  std::vector<ISerializable *> getThingsThatCanSave();
  // A view file's settings; a missing or unreadable file raises 53 / 75.
  CViewSaver getViewSaverFromFile(const std::string &path);
  void loadViewFromFile(const std::string &path);
  // False, with the reason in `message`, when the file could not be written; an existing
  // file is replaced only by a complete one.
  bool saveViewToFile(const std::string &path, const std::string &comment, std::string &message);
  // The view as the database keeps it, with the comment.
  std::string getViewAsString(const std::string &comment);

  // --- the options dialog and the steps it asks for
  // Shows the options dialog modeless, or hides it.
  void showOptionsDialog(bool bShow);
  // Shows the options dialog on its shells tab and refreshes it.
  void showOptionsDialogOnShellsTab();
  // Shows or hides the dialog and sets the tool bar's options button to match.
  void showOrHideOptionsForm(bool bShow);
  IOxel3DOptionsDialog &optionsDialog() { return *mOptions; }
  // The font scale factor of both 3D text objects (moving and still).
  void setText3DScaleFactor(double factor);

  // --- output: the last finished picture with its titles
  QImage currentPicture();
  // What goes out (clipboard, JPEG file, printer): the picture with the colour legend shown
  // beside it, where it stands beside it on the screen.
  QImage outputPicture();
  void prepareImageForOutput();
  void copyImageToClipboard();
  // Asks for a file name; the picture is written as a JPEG file at full quality.
  void saveImageToFile();
  // The print dialog, then the picture on one page (natural size, or page-wide).
  void printImage();

  // --- steps of the view the panels, the options dialog and keys share
  void zoomInOrOut(bool bIn);
  void bumpIsoLevel(bool bUp);
  void UpdateViewToDefault(bool bGetMinMaxViewValues = false);
  // The small overview picture in the drawing box's top left corner.
  void showViewofViewPicture();
  void setViewofViewVisible(bool visible);
  bool bViewofViewVisible() const;

  // --- picking at a position of the drawing box (logical pixels)
  // An axis under the position shows or hides its numbers; true when one was hit.
  bool SeeIfAxisPicked(double px, double py);
  // A sample point under the position is told to the host; always false. The point's text,
  // or else the value of the block under the position, is shown to the analyst.
  bool SeeIfDataPointPicked(double px, double py);
  // What the last pick showed; empty before one.
  QString pickedText() const { return mPickedText; }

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
  Oxel3DPanels *panels() const { return mPanels.panels; }
  QLabel *statusLabel() const { return mStatus; }

protected:
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  // The host hid the view: the memory of its pictures goes back.
  void hideEvent(QHideEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  friend class Oxel3DPanelHost;
  struct SetupGuard;
  void createParts();
  void connectTrace();
  void connectRequests();
  void connectViewReactions();
  void raiseRequest(const std::function<void()> &hostEvent);
  void repaintWhenPainted();
  void paintNow(bool force = false);
  // From a grid set-up until the host asks for the picture (Refresh, a redraw) or its
  // command has finished, no picture is drawn of a scene still being handed over: the
  // settings the host gives after the grid wait for that one picture.
  void holdPicturesForTheHost();
  void letPicturesBeDrawn();
  void reactToViewChange(int code);
  void placeTitles();
  void sizeTitleToText(QLabel *title);
  void setTitleTextBoxColors(long backgroundColour);
  void replaceLegendEditor();
  void showTheFormAsIfForFirstTime();
  template <class Grids>
  void deleteFlatGrid(Grids &grids, const std::string &gridName, bool updateDisplayNow);
  void repaintAfterResize();
  // Gives back what the pictures of the grid keep between them (the faces in the
  // renderer's buffers, the block colours, the snapshots of the host's arrays); the next
  // picture builds them again.
  void releasePictureMemory();
  void connectGridEvents();
  void RefreshMainPictureandView(bool bUpdateTrianglesNoMatterWhat);
  std::optional<modPicking::Hit> pickAt(double px, double py, double size);
  // A pick square that holds the pointer's pixel and a line drawn through it, not a line
  // drawn a few pixels beside it.
  static constexpr double kUnderThePointer = 3;
  // The drawn block that the line of sight under a position meets first; none where no
  // block is drawn (and while the isosurface is).
  std::optional<PickedBlock> blockUnder(double px, double py) const;
  // The picture shows the axes' colour under the position.
  bool axesColourShownAt(double px, double py);
  void showPicked(const QString &text, QPointF at);
  // The status text as the label has room for it.
  void showStatusText();
  // After the repaint of the button's release, which writes its own status texts.
  void showPickedAgain();
  bool mouseEvent(QEvent *event);
  bool keyEvent(QEvent *event);

  // INavigationHost
  void repaint() override { paintNow(); }
  void redrawAll() override { redrawAll_IgnoreIfSceneIsMovingOrNot(); }
  bool bSingleShellMode() const override { return currentShellMode() == enmShellMode::SingleShell; }
  void showCurrentIsoLevel(double level) override;
  void announceMessage(const std::string &text) override { mTrace.announceMessage(text); }
  cls3dPoint unprojectAtNearPlane(double x, double y) override;
  double boxWidth() const override;
  double boxHeight() const override;
  bool bDeveloperMode() const override;
  void invertDrawSurfaceBackToFront() override;
  void invertUseLighting() override;
  void invertViewofViewVisible() override;

  // Parts, alive for the control's life.
  std::shared_ptr<CView3D> mView;
  std::shared_ptr<CMorvelGrid> mGrid;
  std::unique_ptr<IOxel3DView> mHostView;
  std::unique_ptr<IOxel3DGrid> mHostGrid;
  std::unique_ptr<CHasArraysImpl> mHolder;
  std::unique_ptr<PointGroups> mPoints;
  CElevationGrids mElevationGrids;
  CValueGrid2Ds mValueGrids;
  std::shared_ptr<CPointRange> mPointRange;
  std::shared_ptr<GridViewState> mGridView;
  std::shared_ptr<clsText3DOpenGL> mTextMoving, mTextStill;
  Oxel3DLayers mLayers;
  Oxel3DSceneSwitches mSwitches;
  std::unique_ptr<Oxel3DScene> mScene;
  std::unique_ptr<IOxel3DOptionsDialog> mOptions;
  std::shared_ptr<clsMapStructureOxel3D> mMapSettings;
  std::unique_ptr<clsSpatialMapperOxel3D> mLegendDrawing;
  QPointer<oxel3DfrmLegendManager> mLegendEditor;
  std::unique_ptr<CNavigation> mNavigation;
  // While the control fills its container: one repaint when the container's resizing ends.
  std::unique_ptr<CParentResizeFollower> mResizeFollower;
  clsCStopWatch mStopWatch;
  Oxel3DPanelHost mPanelHost{*this};
  Oxel3DTrace mTrace;
  Oxel3DArraySnapshot<double> mValues, mRemediation;
  Oxel3DArraySnapshot<bool> mInclude;

  // Widgets (children of the control).
  CDrawBox *mDrawBox = nullptr;
  CDrawBox *mViewofViewBox = nullptr; // pbxYouAreHere, inside the drawing box
  QLabel *mIncorrectResolution = nullptr;
  QWidget *mNoDrawing = nullptr;
  QLabel *mLoading = nullptr;
  // When the loading cover was last shown on the screen.
  QElapsedTimer mLoadingShown;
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
  bool mSwitchedToIsosurface = false;
  int mFontListBaseStill = 0, mFontListBaseMoving = 0;
  std::string mSavePrefix;
  QString mPickedText;
  QPointF mPickedAt;
  std::string mStatusText = "Ready";
};

} // namespace oxel
