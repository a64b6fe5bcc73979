#include "viewer3d/control/Oxel3D.h"

#include <QGuiApplication>
#include <QHideEvent>

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

#include <GL/gl.h>
#include <chrono>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/forms/AppPaths.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PictureBox.h"
#include "viewer3d/control/IOxel3DOptionsDialog.h"
#include "viewer3d/control/Oxel3DGridChecks.h"
#include "viewer3d/control/Oxel3DHostParts.h"
#include "viewer3d/control/Oxel3DShellOptions.h"
#include "viewer3d/control/Oxel3DViewParts.h"
#include "viewer3d/control/RestoringFlag.h"
#include "viewer3d/control/clsMapStructureOxel3D.h"
#include "viewer3d/control/clsSpatialMapperOxel3D.h"
#include "viewer3d/control/oxel3DfrmLegendManager.h"
#include "viewer3d/control/panels/Oxel3DPanels.h"
#include "viewer3d/control/panels/frameBasicControls.h"
#include "viewer3d/grid/CDataPoint.h"
#include "viewer3d/grid/CHasArraysImpl.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/CPointRange.h"
#include "viewer3d/grid/GridViewState.h"
#include "viewer3d/grid/PointGroups.h"
#include "viewer3d/scene/clsText3DOpenGL.h"
#include "viewer3d/util/modLogger.h"
#include "viewer3d/util/modOpenGLUtilities.h"
#include "viewer3d/util/modUtilities.h"
#include "viewer3d/view/CClippingPlaneInfo.h"
#include "viewer3d/view/CDrawBox.h"
#include "viewer3d/view/CParentResizeFollower.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/modDefaultView.h"

namespace oxel {

const char *ProgramIdentifier() {
  return "Morvel.Oxel3D";
}

namespace {

constexpr int kFontListBlock = 1000;

// The software renderer takes and frees its working memory for every picture (about a
// hundred bytes a triangle, in small pieces); the C library would hand it to the system
// after each picture and fault it in again for the next. It is kept instead, up to this
// much, and given back when the view is hidden or its grid replaced.
constexpr int kKeptFreeMemory = 256 * 1024 * 1024;

void keepRendererWorkingMemory() {
#if defined(__GLIBC__)
  static const bool kept = mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory) != 0;
  (void)kept;
#endif
}

// How long after the view was hidden the memory freed meanwhile goes back.
constexpr std::chrono::milliseconds kGiveBackAfterHiding{500};

void giveFreeMemoryBack() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

// Qt's window-less software platforms cannot compose OpenGL widgets (and stall when asked
// to), so there the control shows a note instead of a drawing box.
bool canShowOpenGL() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

QLabel *titleLabel(QWidget *parent) {
  auto *label = new QLabel(parent);
  QFont font(QStringLiteral("Times New Roman"));
  font.setPointSizeF(8.25);
  font.setBold(true);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setAutoFillBackground(true);
  label->setStyleSheet(QStringLiteral("color: white; background: black;"));
  label->hide();
  return label;
}

void setViewOfViewStart(CView3D &vov) {
  vov.Perspective().setFieldofView(22.5);
  vov.Perspective().setAspect(1.0);
  vov.Perspective().setZNear(2000);
  vov.Perspective().setZFar(200000);
  CRotation &rotation = vov.Rotation();
  rotation.setXangleDelta_Degrees(2.5);
  rotation.setYAngleDelta_Degrees(2.5);
  rotation.setZAngleDelta_Degrees(2.5);
  rotation.setZAngle_Degrees(-110);
  rotation.setXAngle_Degrees(-90);
  rotation.setYAngle_Degrees(0);
  for (CValueandDiff *scale : {&vov.Scaling().X(), &vov.Scaling().Y(), &vov.Scaling().Z()})
    scale->setValue(1);
  CTranslation &translation = vov.Translation();
  translation.X().setValue(0);
  translation.Y().setValue(0);
  translation.Z().setValue(-10000);
  translation.X().setDelta(100);
  translation.Y().setDelta(100);
  translation.Z().setDelta(1000);
}

} // namespace

// Clears the set-up flags and takes the loading cover away however the set-up ends, so a
// failed set-up never leaves the control refusing every later picture.
struct Oxel3D::SetupGuard {
  Oxel3D &control;
  ~SetupGuard() {
    control.mSettingUpGrid = false;
    control.restoreStuffCoveredUpByStatusMessages();
  }
};

Oxel3D::Oxel3D(QWidget *parent)
    : QWidget(parent), mTrace(forms::AppPaths::inProgramFolder(QStringLiteral("3dControl.out")).toStdString(),
                              [this] { return mStopWatch.Elapsed_Seconds(); }) {
  setObjectName(QStringLiteral("Oxel3D"));
  setFocusPolicy(Qt::StrongFocus);
  keepRendererWorkingMemory();
  mSuspendPainting = true;
  createParts();
  connectTrace();
  connectRequests();
  connectViewReactions();
  Oxel3DErrors::setCurrentControl(this);
  seterrorLogFile(forms::AppPaths::inProgramFolder(QStringLiteral("oxel3derr.log")).toStdString());
  mTrace.logMessage("In UserControl_Initialize");
  mSuspendPainting = false;
  mTrace.logMessage("Leaving UserControl_Initialize");
  arrangeControls();
}

Oxel3D::~Oxel3D() {
  // The grid's buffers belong to the drawing box's context, which goes with the box.
  releasePictureMemory();
  // What the renderer frees with the box's context goes back once the control is gone.
  QTimer::singleShot(0, qApp, [] { giveFreeMemoryBack(); });
  if (Oxel3DErrors::currentControl() == this)
    Oxel3DErrors::setCurrentControl(nullptr);
  // The view outlives the control when the host keeps it; it must not call back here.
  mView->CView3DChanged = nullptr;
  mView->SetViewtoDefault = nullptr;
  mView->NewMinimumViewValue = nullptr;
  mView->NewMaximumViewValue = nullptr;
  mView->setOwnerControl(nullptr);
}

void Oxel3D::createParts() {
  // Display-list numbers are never handed out twice in a process, so a second control's
  // font lists cannot overwrite the first one's.
  mFontListBaseStill = modOpenGLUtilities::getNewDisplayListIDs(kFontListBlock);
  mFontListBaseMoving = modOpenGLUtilities::getNewDisplayListIDs(kFontListBlock);
  mHolder = std::make_unique<CHasArraysImpl>();
  mGrid = std::make_shared<CMorvelGrid>();
  mGrid->setArraysHolder(mHolder.get());
  mGrid->setStatusLogger(this);
  mPoints = std::make_unique<PointGroups>();
  mPointRange = std::make_shared<CPointRange>();
  mGridView = std::make_shared<GridViewState>();
  mTextStill = std::make_shared<clsText3DOpenGL>();
  mTextMoving = std::make_shared<clsText3DOpenGL>();
  mTextStill->setBaseNumberforDisplayList(mFontListBaseStill);
  mTextMoving->setBaseNumberforDisplayList(mFontListBaseMoving);

  mView = std::make_shared<CView3D>();
  mView->setClipPlaneInfo(std::make_shared<CClippingPlaneInfo>());
  mHostView = std::make_unique<Oxel3DHostView>(*mView);
  mHostGrid = std::make_unique<Oxel3DHostGrid>(*mGrid);
  mView->setOwnerControl(this);
  mView->setPointRange(std::make_shared<ViewPointRange>(mPointRange));
  mView->setText3D(mTextMoving);
  mView->createViewofView();
  mView->ViewofView()->setText3D(mTextMoving);
  mView->Perspective().setFieldofView(22.5);
  mView->Perspective().setAspect(1.0);
  mView->Perspective().setZNear(1000);
  mView->Perspective().setZFar(100000);
  setViewOfViewStart(*mView->ViewofView());

  mOptions = CreateOxel3DOptionsDialog(*this);
  mOptions->setView(mView.get());
  mMapSettings = std::make_shared<clsMapStructureOxel3D>();
  mLegendDrawing = std::make_unique<clsSpatialMapperOxel3D>();

  Oxel3DSceneParts parts;
  parts.grid = mGrid.get();
  parts.holder = mHolder.get();
  parts.points = mPoints.get();
  parts.elevationGrids = &mElevationGrids;
  parts.valueGrids = &mValueGrids;
  parts.pointRange = mPointRange.get();
  parts.gridView = mGridView;
  parts.text = mTextMoving;
  parts.fontListBase = mFontListBaseMoving;
  parts.switches = &mSwitches;
  parts.layers = &mLayers;
  mScene = std::make_unique<Oxel3DScene>(parts);
  INavigationHost &navigationHost = *this;
  mNavigation = std::make_unique<CNavigation>(*mView, navigationHost);

  if (canShowOpenGL()) {
    mDrawBox = new CDrawBox(this);
    mDrawBox->setObjectName(QStringLiteral("pbxToDrawOn"));
    mDrawBox->setScene(mView.get(), mScene.get());
    mDrawBox->installEventFilter(this);
    mDrawBox->setFocusPolicy(Qt::StrongFocus);
    mDrawBox->hide();
    mViewofViewBox = new CDrawBox(mDrawBox);
    mViewofViewBox->setObjectName(QStringLiteral("pbxYouAreHere"));
    mViewofViewBox->setScene(mView->ViewofView(), mScene.get());
    mViewofViewBox->setViewOfView(mView.get());
    mViewofViewBox->hide();
  } else {
    auto *note = new QLabel(QStringLiteral("3D pictures cannot be drawn on this display."), this);
    note->setAlignment(Qt::AlignCenter);
    note->hide();
    mNoDrawing = note;
  }
  QWidget *titleParent = mDrawBox ? static_cast<QWidget *>(mDrawBox) : mNoDrawing;
  mMainTitle = titleLabel(titleParent);
  mMainTitle->setObjectName(QStringLiteral("txtMainTitle"));
  mSubTitle = titleLabel(titleParent);
  mSubTitle->setObjectName(QStringLiteral("txtSubTitle"));

  mLoading = new QLabel(this);
  mLoading->setObjectName(QStringLiteral("lblLoading"));
  QFont loadingFont(QStringLiteral("Times New Roman"), 12);
  loadingFont.setBold(true);
  loadingFont.setItalic(true);
  mLoading->setFont(loadingFont);
  mLoading->setAlignment(Qt::AlignCenter);
  mLoading->setAutoFillBackground(true);
  mStatus = new QLabel(QStringLiteral("Ready"), this);
  mStatus->setObjectName(QStringLiteral("lblStatus"));
  mStatus->setAlignment(Qt::AlignCenter);
  mStatus->setMinimumWidth(240);
  mStatus->setToolTip(QStringLiteral("A click here stops the drawing of blocks"));
  mStatus->installEventFilter(this);
  mIncorrectResolution = new QLabel(this);
  mIncorrectResolution->setObjectName(QStringLiteral("lblIncorrectResolution"));
  mIncorrectResolution->setWordWrap(true);
  mIncorrectResolution->hide();
  mHelp = new QPushButton(QStringLiteral("&Help"), this);
  mHelp->setObjectName(QStringLiteral("cmdHelp"));
  mHelp->hide();
  // As F1 would: the help machinery shows the topic of the button's context id.
  connect(mHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(mHelp); });
  mLegendBox = new forms::PictureBox(this);
  mLegendBox->setObjectName(QStringLiteral("pbxLegendOxel3d"));
  mLegendBox->hide();
  mEditLegend = new QLabel(QStringLiteral("Click Legend to Edit"), mLegendBox);
  mEditLegend->setObjectName(QStringLiteral("lblEditLegend"));
  mEditLegend->adjustSize();
  // A click on the label is a click on the legend.
  mEditLegend->setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(mLegendBox, &forms::PictureBox::Click, this, [this] { showLegendEditor(); });
  replaceLegendEditor();
  mPanels = CreateOxel3DPanelSet(mPanelHost, this);
  connectGridEvents();
}

void Oxel3D::connectGridEvents() {
  mGrid->NumberValuesSetToLessThanTwo = [this](CMorvelGrid &, std::int32_t) {
    mPanels.panels->basicControls().NumberValuesSetToLessThanTwo();
  };
  mGrid->AllNumberValuesSetToAtLeastTwo = [this](CMorvelGrid &) {
    mPanels.panels->basicControls().AllNumberValuesSetToAtLeastTwo();
  };
  // A long drawing lets the windows repaint and the status text take its cancel click.
  mGrid->processPendingEvents = [this] {
    if (mDrawBox)
      mDrawBox->letEventsThroughWhileRendering(mStatus);
  };
  // A cancelled block drawing shows the isosurface from the next picture on.
  mGrid->BlockDrawingCanceled = [this](CMorvelGrid &) {
    RestoringFlag quiet(mRespondToViewChanges, false);
    mView->setbDrawIsoSurface(true);
    mSwitchedToIsosurface = true;
  };
}

void Oxel3D::connectTrace() {
  mTrace.announce = [this](const std::string &text) {
    if (AnnounceMessage)
      try {
        AnnounceMessage(*this, text);
      } catch (...) {
        // The host's handler is told; what it does with the text is its own affair.
      }
  };
  mTrace.bSettingUpGrid = [this] { return mSettingUpGrid; };
  mTrace.addLoadingDot = [this] { fillMeWithMessage(mLoading->text().toStdString() + "."); };
  mTrace.reportWriteFailure = [](const std::string &reason) {
    forms::MsgBox(QString::fromStdString(
                      "The trace file cannot be written, so tracing has been switched off: " + reason),
                  forms::vbExclamation);
  };
}

void Oxel3D::connectRequests() {
  mHolder->eventPassValueAndIncludeArrays = [this] { raiseRequest(NeedValueAndIncludeArrays); };
  mHolder->eventPassArrays = [this] { raiseRequest(NeedArrays); };
  mHolder->eventPassValueArray = [this] { raiseRequest(NeedValueArray); };
  mGrid->SomethingModified = [this](CMorvelGrid &) {
    setRedrawNeeded();
    if (mPaintedOnce)
      paintNow();
  };
}

void Oxel3D::connectViewReactions() {
  mView->CView3DChanged = [this](CView3D &, CView3D::Code code) {
    reactToViewChange(static_cast<int>(code));
  };
  // Box 0 shows the maximum, box 1 the minimum.
  const auto valueRangeChanged = [this](int box) {
    mPanels.panels->basicControls().updateValueToViewTextBox(box);
    setRedrawNeeded();
    if (mPaintedOnce && mRespondToViewChanges)
      paintNow();
  };
  mView->NewMinimumViewValue = [valueRangeChanged](double) { valueRangeChanged(1); };
  mView->NewMaximumViewValue = [valueRangeChanged](double) { valueRangeChanged(0); };
  mView->SetViewtoDefault = [this](CView3D &) {
    {
      RestoringFlag quiet(mRespondToViewChanges, false);
      UpdateViewToDefault(false);
    }
    paintNow(true);
  };
}

// The host answers inside its handler; whatever it lets escape ends the request with no
// answer (no blocks in this picture) rather than unwinding through the drawing.
void Oxel3D::raiseRequest(const std::function<void()> &hostEvent) {
  if (!hostEvent)
    return;
  RestoringFlag open(mRequestOpen, true);
  try {
    hostEvent();
  } catch (...) {
    mTrace.logMessage("The host's answer to a block request failed");
  }
}

// --- life cycle

void Oxel3D::tearDown() {
  mLayers.tearDown();
  mView->releaseDBHolder();
}

void Oxel3D::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  mTrace.logEnter("UserControl_Show");
  showTheFormAsIfForFirstTime();
  mTrace.logLeave("Leaving UserControl_Show");
}

void Oxel3D::hideEvent(QHideEvent *event) {
  QWidget::hideEvent(event);
  // Not for a minimised window (the system hides it), which comes back as it was.
  if (!event->spontaneous()) {
    releasePictureMemory();
    // The host closes the view to go back to its own picture, whose drawing frees memory
    // of its own, some of it only when the picture is shown; that goes back too, a moment
    // after the host's command.
    QTimer::singleShot(kGiveBackAfterHiding, qApp, [] { giveFreeMemoryBack(); });
  }
}

void Oxel3D::releasePictureMemory() {
  // Nothing in the middle of a picture, which still draws from them.
  if (mDrawBox && mDrawBox->bRendering())
    return;
  if (mDrawBox && mDrawBox->isValid()) {
    mDrawBox->makeCurrent();
    mGrid->releaseDrawingCaches();
    // A hidden view shows no frame; the next picture draws into a new one.
    if (!isVisible())
      mDrawBox->releaseFrame();
    // The renderer lets go of buffers its last picture drew from once it has finished it.
    glFinish();
    mDrawBox->doneCurrent();
  }
  mValues.clear();
  mInclude.clear();
  mRemediation.clear();
  setRedrawNeeded();
  giveFreeMemoryBack();
}

void Oxel3D::showTheFormAsIfForFirstTime() {
  mPanels.panels->showTheFormAsIfForFirstTime();
}

bool Oxel3D::bShownFirstTime() const {
  return mPanels.panels->bShownFirstTime();
}

void Oxel3D::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  // The loading cover always covers the whole control.
  if (!mLoading->isHidden())
    mLoading->setGeometry(rect());
  if (!bShownFirstTime())
    return;
  // Filling its container, the control repaints once the container's resizing has ended;
  // meanwhile the box shows its last frame (the box paints itself when it is resized).
  if (mResizeFollower && mDrawBox)
    mDrawBox->setHoldPictures(true);
  arrangeControls();
  setRedrawNeeded();
  if (mPaintedOnce && !mResizeFollower)
    paintNow();
}

void Oxel3D::repaintAfterResize() {
  mTrace.logMessage("WM_EXITSIZEMOVE, was resizing");
  if (mDrawBox)
    mDrawBox->setHoldPictures(false);
  arrangeControls();
  setRedrawNeeded();
  if (mPaintedOnce)
    paintNow();
}

void Oxel3D::setFillContainer(bool value) {
  if (mFillContainer == value)
    return;
  mFillContainer = value;
  mResizeFollower.reset();
  if (QWidget *container = parentWidget()) {
    if (value) {
      container->installEventFilter(this);
      setGeometry(container->rect());
      mResizeFollower = std::make_unique<CParentResizeFollower>(container, [this] { repaintAfterResize(); });
    } else {
      container->removeEventFilter(this);
    }
  }
}

void Oxel3D::setdisableAllPainting(bool value) {
  if (value == mDisableAllPainting)
    return;
  setRedrawNeeded();
  mDisableAllPainting = value;
}

void Oxel3D::setHelpFileAndContextID(const std::string &helpfilename, long HelpContextID) {
  mHelpFile = helpfilename;
  mHelpContextId = HelpContextID;
  forms::HelpViewer::instance().setHelpFile(QString::fromStdString(helpfilename));
  // F1 in any part of the control (the drawing box, the panels) opens the control's topic.
  forms::HelpViewer::SetHelpContextID(this, HelpContextID);
  for (QWidget *child : findChildren<QWidget *>())
    forms::HelpViewer::SetHelpContextID(child, HelpContextID);
  arrangeControls();
}

bool Oxel3D::bReadyToDraw() const {
  return !mDisableAllPainting && mGrid && mGrid->boundingCube();
}

void Oxel3D::setRedrawNeeded() {
  if (mDrawBox)
    mDrawBox->setRedrawNeeded();
}

void Oxel3D::forceUpdateOfColours() {
  mGrid->setBlockListCurrent(false);
  mPoints->forceUpdateOfDisplayListNextPaint();
  setRedrawNeeded();
}

void Oxel3D::forceUpdateOfAllDisplayLists() {
  mValues.clear();
  mInclude.clear();
  mRemediation.clear();
  forceUpdateOfColours();
}

bool Oxel3D::bInPaintHandler() const {
  // A picture is being drawn: this control's own repaint, or Qt's when the box is exposed.
  // The view's near and far planes change inside a picture and their change must not start
  // another one into the same frame buffer. (The box's context stays current after Qt's
  // own paint, so being current says nothing.)
  return mDrawBox && mDrawBox->bRendering();
}

void Oxel3D::paintNow(bool force) {
  if (force)
    setRedrawNeeded();
  if (!mDrawBox || !bReadyToDraw() || mSuspendPainting || mSettingUpGrid || mArrangingControls ||
      mNavigation->bSuspendPainting() || bInPaintHandler() || mDrawBox->bPictureWaitsForScene())
    return;
  mDrawBox->setLeftButtonDown(mNavigation->bLeftButtonDown());
  mSwitchedToIsosurface = false;
  if (mDrawBox->repaintNow())
    mPaintedOnce = true;
  // The small overview follows every picture while it is shown.
  if (mViewofViewBox && mViewofViewBox->isVisible())
    mViewofViewBox->repaintNow(true);
  // A block drawing cancelled in this picture switched the view to the isosurface, which the
  // option panel shows too.
  if (mSwitchedToIsosurface) {
    mSwitchedToIsosurface = false;
    {
      RestoringFlag suspended(mSuspendPainting, true);
      mPanels.panels->loadValuesIntoOptionControls(mView.get());
    }
    if (mDrawBox->repaintNow(true))
      mPaintedOnce = true;
  }
}

void Oxel3D::repaintWhenPainted() {
  setRedrawNeeded();
  if (mPaintedOnce)
    paintNow();
}

void Oxel3D::Refresh() {
  letPicturesBeDrawn();
  paintNow();
}

void Oxel3D::redrawAll_IgnoreIfSceneIsMovingOrNot() {
  letPicturesBeDrawn();
  forms::Hourglass hourglass;
  if (mDrawBox)
    mDrawBox->setRedrawAll(true);
  if (mViewofViewBox)
    mViewofViewBox->setRedrawAll(true);
  paintNow(true);
  if (mDrawBox)
    mDrawBox->setRedrawAll(false);
  if (mViewofViewBox)
    mViewofViewBox->setRedrawAll(false);
}

void Oxel3D::RefreshMainPictureandView(bool bUpdateTrianglesNoMatterWhat) {
  letPicturesBeDrawn();
  if (bUpdateTrianglesNoMatterWhat)
    applyShellMode();
  paintNow();
}

// --- grid set-up and requests

void Oxel3D::setupGrid(long numberXValues, long numberYValues, double xBegin, double yBegin, double xDelta,
                       double yDelta, const std::vector<double> &zvalues, double dMintoView,
                       double dMaxtoView, bool bInterpretPositiveZasNegativeZ,
                       const SetupGridOptions &options) {
  Oxel3DGridChecks::checkGridSetup(numberXValues, numberYValues, zvalues, xDelta, yDelta);
  const bool retainView = options.bRetainCurrentView.value_or(false);
  const bool toDefault = options.bUpdateViewToDefault.value_or(true);
  // What the pictures of the last grid kept goes before the new grid's are built.
  releasePictureMemory();
  mSetupGridCalled = true;
  mGridIsSetUp = false;
  mSettingUpGrid = true;
  SetupGuard guard{*this};
  holdPicturesForTheHost();
  mTrace.logEnter("fillMeWithMessage ");
  fillMeWithMessage("Loading...");
  mTrace.logLeave("fillMeWithMessage ");

  CViewSaver saved;
  if (retainView)
    savePropertiesToSaver(saved);

  mTrace.logEnter("Start calling setupGrid_NoCubeCollection ");
  const std::span<const double> levels(zvalues.data() + 1, zvalues.size() - 1);
  mGrid->setupGrid(static_cast<std::int32_t>(numberXValues), xBegin, xDelta,
                   static_cast<std::int32_t>(numberYValues), yBegin, yDelta, levels,
                   bInterpretPositiveZasNegativeZ, options.XTwiddle.value_or(0), options.YTwiddle.value_or(0),
                   options.ZTwiddle.value_or(0));
  mView->SetMinandMaxValuetoViewQuietly(dMintoView, dMaxtoView);
  mView->setClippingPlanesToGridCentre(
      {mGrid->xMin(), mGrid->xMax(), mGrid->yMin(), mGrid->yMax(), mGrid->zMin(), mGrid->zMax()});
  // The scene is drawn less a whole-metre origin at the middle of the grid, so that the
  // single-precision numbers of OpenGL keep the blocks of a site in map coordinates exact.
  mGrid->setLocalOrigin({std::round((mGrid->xMin() + mGrid->xMax()) / 2),
                         std::round((mGrid->yMin() + mGrid->yMax()) / 2), 0.0});
  mTrace.logLeave("DONE calling setupGrid_NoCubeCollection ");
  mGrid->setZAsDepth(bInterpretPositiveZasNegativeZ);
  mTrace.logEnter(".CView3D.clsAxesForCube.SetThingsUpUsingClsCube ");
  mView->clsAxesforCube().SetThingsUpUsingClsCube(mGrid->boundingCube());
  // The overview draws the same axes and lights the blocks from the same box.
  mView->ViewofView()->clsAxesforCube().SetThingsUpUsingClsCube(mGrid->boundingCube());
  mTrace.logLeave(".CView3D.clsAxesForCube.SetThingsUpUsingClsCube ");
  // Six shells each: the multiple shells and the border levels over the range to view, the
  // single isosurface's boundary from its level up.
  constexpr std::int32_t kShells = 6;
  const double low = mView->MinimumValuetoView(), high = mView->MaximumValuetoView();
  using Kind = CView3D::ShellKind;
  Oxel3DShellOptions::give(*mView, Kind::MultipleShells, kShells, low, high);
  mGrid->markGeometryForUpdate(true);
  forceUpdateOfAllDisplayLists();
  mView->setdLevelToHitIfDrawingIsoSurface((high + low) / 2);
  Oxel3DShellOptions::give(*mView, Kind::SingleIsosurfaceBoundary, kShells,
                           mView->dLevelToHitIfDrawingIsoSurface(), high);
  Oxel3DShellOptions::give(*mView, Kind::BorderShellLevels, kShells, low, high);

  if (!retainView && toDefault) {
    mTrace.logEnter("UpdateViewToDefault ");
    UpdateViewToDefault(true);
    mTrace.logLeave("UpdateViewToDefault ");
  }
  if (retainView)
    loadPropertiesFromSaver(saved);
  showTheFormAsIfForFirstTime();
  mGridIsSetUp = true;
  mTrace.logEnter("arrangeControls call in setupGrid ");
  arrangeControls();
  mTrace.logLeave("DONE arrangeControls call in setupGrid ");
  // The picture waits for the host's Refresh, which follows once the host has given the
  // grid its legend and titles: drawn now, it would be drawn again at once.
  mTrace.logEnter("RefreshMainPictureandView bUpdateTrianglesNoMatterWhat:=False ");
  mTrace.logLeave("RefreshMainPictureandView bUpdateTrianglesNoMatterWhat:=False ");
}

void Oxel3D::holdPicturesForTheHost() {
  if (!mDrawBox || mDrawBox->bPictureWaitsForScene())
    return;
  mDrawBox->setPictureWaitsForScene(true);
  // A host that never asks for the picture gets it once its command has finished.
  QTimer::singleShot(0, this, [this] {
    if (mDrawBox && mDrawBox->bPictureWaitsForScene()) {
      letPicturesBeDrawn();
      mDrawBox->update();
    }
  });
}

void Oxel3D::letPicturesBeDrawn() {
  if (mDrawBox)
    mDrawBox->setPictureWaitsForScene(false);
}

void Oxel3D::UpdateViewToDefault(bool) {
  if (!mGrid->boundingCube())
    return;
  {
    RestoringFlag suspended(mSuspendPainting, true);
    modDefaultView::UpdateViewToDefault(*mView, mGrid->boundingCube());
    mPanels.panels->loadValuesIntoOptionControls(mView.get());
  }
  setRedrawNeeded();
  if (!mSettingUpGrid)
    paintNow();
}

void Oxel3D::applyShellMode() {
  switch (currentShellMode()) {
  case enmShellMode::MultipleShells:
    mHolder->updateShells(
        *mGrid, Oxel3DShellOptions::optionsOf(mView->ShellOptions(CView3D::ShellKind::MultipleShells)),
        mView->badPointCutoffIfDrawingIsoSurface());
    break;
  case enmShellMode::SingleShell:
    mHolder->FillStructuresNeededForIsosurfaces(*mGrid, mView->dLevelToHitIfDrawingIsoSurface(),
                                                mView->badPointCutoffIfDrawingIsoSurface());
    break;
  default:
    forms::MsgBox(QStringLiteral("Unknown shell mode '%1'").arg(static_cast<int>(currentShellMode())));
  }
}

void Oxel3D::PassArrays(const std::vector<double> &valueArray_1D, const std::vector<bool> &bIncludeArray_1D,
                        const std::vector<double> &RemediationArray_1D_NotUsedIfbRemediationIsFalse) {
  const long blocks = mGrid->NumberBlocks_NOT_ISOSURFACE_BLOCKS();
  Oxel3DGridChecks::checkValueArray(valueArray_1D, "Value", blocks);
  Oxel3DGridChecks::checkIncludeArray(bIncludeArray_1D, blocks);
  Oxel3DGridChecks::checkValueArray(RemediationArray_1D_NotUsedIfbRemediationIsFalse, "Remediation", blocks);
  // Blocks are drawn only inside the picture that asked for them.
  if (mRequestOpen)
    mHolder->PassArrays(mValues.take(valueArray_1D), mInclude.take(bIncludeArray_1D),
                        mRemediation.take(RemediationArray_1D_NotUsedIfbRemediationIsFalse));
}

void Oxel3D::PassValueAndIncludeArrays(const std::vector<double> &valueArray_1D,
                                       const std::vector<bool> &bIncludeArray_1D) {
  const long blocks = mGrid->NumberBlocks_NOT_ISOSURFACE_BLOCKS();
  Oxel3DGridChecks::checkValueArray(valueArray_1D, "Value", blocks);
  Oxel3DGridChecks::checkIncludeArray(bIncludeArray_1D, blocks);
  if (mRequestOpen)
    mHolder->PassValueAndIncludeArrays(mValues.take(valueArray_1D), mInclude.take(bIncludeArray_1D));
}

void Oxel3D::PassValueArray(const std::vector<double> &valueArray_1D) {
  Oxel3DGridChecks::checkValueArray(valueArray_1D, "Value", mGrid->NumberBlocks_NOT_ISOSURFACE_BLOCKS());
  if (mRequestOpen)
    mHolder->PassValueArray(mValues.take(valueArray_1D));
}

std::string Oxel3D::getErrorMessage(long errorNumber) const {
  return Oxel3DErrors::ErrorListText(errorNumber);
}

void Oxel3D::setBlocksAndIsosurfaceEnabled(bool enabled, bool bRedrawNow) {
  if (enabled == mSwitches.blocksAndIsosurfaceEnabled)
    return;
  mSwitches.blocksAndIsosurfaceEnabled = enabled;
  updateBlocksAndIsosurfaceEnabledBasedOnValue();
  setRedrawNeeded();
  if (bRedrawNow && mPaintedOnce)
    paintNow();
}

void Oxel3D::updateBlocksAndIsosurfaceEnabledBasedOnValue() {
  mPanels.panels->basicControls().setBlocksAndIsosurfaceEnabled(mSwitches.blocksAndIsosurfaceEnabled);
  mOptions->updateBlocksAndIsosurfaceEnabled(mSwitches.blocksAndIsosurfaceEnabled);
}

void Oxel3D::setModeDrawIsosurface(bool bNewVal) {
  mPanels.panels->basicControls().setModeDrawIsosurface(bNewVal);
}

// --- reactions to the view

void Oxel3D::reactToViewChange(int code) {
  Oxel3DReactionState state;
  state.bPaintedOnce = mPaintedOnce;
  state.bRespondToViewChanges = mRespondToViewChanges;
  state.bSuspendPainting = mSuspendPainting || mNavigation->bSuspendPainting();
  state.bSceneIsMoving = mNavigation->bSceneIsMoving();
  state.bTransparencyDependsonValue = mView->bTransparencyDependsonValue();
  state.bDrawIsoSurface = mView->bDrawIsoSurface();
  const Oxel3DReaction reaction = Oxel3DReactions::toViewChange(code, state);
  frameBasicControls &panel = mPanels.panels->basicControls();
  if (reaction.reloadOptionPanel) {
    mPanels.panels->loadValuesIntoOptionControls(mView.get());
    mOptions->loadValuesIntoControls();
  }
  if (reaction.zBoxes) {
    panel.updateZScaleTextBox();
    panel.updateZDeltaTextBox();
  }
  if (reaction.isoLevelBox)
    panel.updateIsoLevelTextBox();
  if (reaction.applyShellMode)
    applyShellMode();
  if (reaction.recentre && mGrid->boundingCube())
    Oxel3DReactions::recentreScaledScene(*mView, *mGrid->boundingCube());
  if (reaction.shellsNeedUpdate)
    mGrid->bShellsNeedUpdate = true;
  if (reaction.markShellsForUpdate)
    mGrid->markShellsForUpdate(true);
  if (reaction.boundaryNeedsUpdate)
    mGrid->bBoundaryNeedsUpdate = true;
  if (reaction.isosurfaceNeedsUpdate)
    mGrid->bIsosurfaceNeedsUpdate = true;
  if (reaction.chairCutNeedsUpdate)
    mGrid->bChairCutNeedsUpdate = true;
  if (reaction.titleColours)
    setTitleTextBoxColors(mView->BackgroundColor());
  if (reaction.repaint)
    paintNow(true);
}

// --- mouse and keys on the drawing box

bool Oxel3D::eventFilter(QObject *watched, QEvent *event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize && mFillContainer)
    setGeometry(parentWidget()->rect());
  // A click on the status text stops a block drawing under way (or the next one).
  if (watched == mStatus && event->type() == QEvent::MouseButtonPress)
    mGrid->setStatusClickedFlag(true);
  if (watched == mStatus && event->type() == QEvent::Resize)
    showStatusText();
  if (watched != mDrawBox)
    return QWidget::eventFilter(watched, event);
  try {
    return mouseEvent(event) || keyEvent(event) || QWidget::eventFilter(watched, event);
  } catch (...) {
    // Nothing may unwind through Qt's event handling; the step is simply lost.
    mTrace.logMessage("A mouse or key step failed");
    return true;
  }
}

bool Oxel3D::mouseEvent(QEvent *event) {
  const auto buttonOf = [](Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? CNavigation::Left : 0) |
           (buttons & Qt::RightButton ? CNavigation::Right : 0);
  };
  switch (event->type()) {
  case QEvent::MouseButtonPress: {
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPointF at = mouse->position();
    mNavigation->mouseDown(buttonOf(mouse->button()), at.x(), at.y());
    mPickedText.clear();
    if (mouse->button() == Qt::RightButton && !SeeIfAxisPicked(at.x(), at.y()))
      SeeIfDataPointPicked(at.x(), at.y());
    return true;
  }
  case QEvent::MouseMove: {
    auto *mouse = static_cast<QMouseEvent *>(event);
    mNavigation->mouseMove(buttonOf(mouse->buttons()), mouse->position().x(), mouse->position().y());
    return true;
  }
  case QEvent::MouseButtonRelease: {
    const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
    mNavigation->mouseUp(buttonOf(button));
    if (button == Qt::RightButton)
      showPickedAgain();
    return true;
  }
  case QEvent::Wheel:
    mNavigation->zoomInOrOut(static_cast<QWheelEvent *>(event)->angleDelta().y() > 0);
    return true;
  default:
    return false;
  }
}

bool Oxel3D::keyEvent(QEvent *event) {
  if (event->type() != QEvent::KeyPress)
    return false;
  auto *key = static_cast<QKeyEvent *>(event);
  int code = key->key();
  switch (code) {
  case Qt::Key_Left:
    code = 37;
    break;
  case Qt::Key_Up:
    code = 38;
    break;
  case Qt::Key_Right:
    code = 39;
    break;
  case Qt::Key_Down:
    code = 40;
    break;
  case Qt::Key_Return:
  case Qt::Key_Enter:
    code = 13;
    break;
  default:
    if (code > 0x7F)
      return false;
  }
  const Qt::KeyboardModifiers held = key->modifiers();
  const int modifiers = (held & Qt::ShiftModifier ? CNavigation::Shift : 0) |
                        (held & Qt::ControlModifier ? CNavigation::Ctrl : 0) |
                        (held & Qt::AltModifier ? CNavigation::Alt : 0);
  mNavigation->keyDown(code, modifiers);
  return true;
}

bool Oxel3D::bDeveloperMode() const {
  return modUtilities::bRunningInIDE();
}

void Oxel3D::invertDrawSurfaceBackToFront() {
  mGrid->setDrawSurfaceBackToFront(!mGrid->bDrawSurfaceBackToFront());
  Refresh();
}

void Oxel3D::invertUseLighting() {
  {
    RestoringFlag suspended(mSuspendPainting, true);
    forms::Hourglass hourglass;
    setbUseLighting(!bUseLighting());
    if (mDebugMode)
      forms::MsgBox(QStringLiteral("Use lighting: ") + (bUseLighting() ? "True" : "False"));
    arrangeControls();
  }
  setRedrawNeeded();
  paintNow();
}

void Oxel3D::invertViewofViewVisible() {
  setViewofViewVisible(!bViewofViewVisible());
}

void Oxel3D::showCurrentIsoLevel(double level) {
  mPanels.panels->basicControls().showCurrentIsoLevel(level);
}

cls3dPoint Oxel3D::unprojectAtNearPlane(double x, double y) {
  if (!mDrawBox || !mDrawBox->isValid())
    return {};
  mDrawBox->makeCurrent();
  const cls3dPoint point =
      modOpenGLUtilities::UnProjectWithIdentityModelView(static_cast<int>(x), static_cast<int>(y), 0);
  mDrawBox->doneCurrent();
  return point;
}

double Oxel3D::boxWidth() const {
  return mDrawBox ? mDrawBox->width() : 0;
}

double Oxel3D::boxHeight() const {
  return mDrawBox ? mDrawBox->height() : 0;
}

// --- trace and status

std::string Oxel3D::errorLogFile() const {
  return modLogger::getLogFileName();
}

void Oxel3D::seterrorLogFile(const std::string &path) {
  modLogger::setLogFileName(path);
}

std::string Oxel3D::getStatusText() const {
  return mStatusText;
}

void Oxel3D::showStatusText() {
  // A text wider than the label keeps its start (a picked sample's name and group) and
  // loses its end.
  const QString text = QString::fromStdString(mStatusText);
  const int room = mStatus->contentsRect().width();
  mStatus->setText(room > 0 ? mStatus->fontMetrics().elidedText(text, Qt::ElideRight, room) : text);
}

void Oxel3D::updateStatusText(const std::string &text) {
  mStatusText = text;
  showStatusText();
  // Painting the label at once while a picture is drawn would make the window's own
  // context current in the middle of the picture; then it shows with the next frame.
  if (bInPaintHandler())
    mStatus->update();
  else
    mStatus->repaint();
}

} // namespace oxel
