/*
 * Builds the four panels of one control, passes the analyst's show and hide choices on to the
 * host, and runs the first showing. The hide boxes report by signal; their handlers change a panel
 * or a flag, and then the host lays out and paints again. The first showing is a fixed sequence:
 * with painting suspended it dresses the panels and sets the view's defaults, then it releases
 * painting, and only after that does it arrange and refresh.
 */
#include "viewer3d/control/panels/Oxel3DPanels.h"

#include <QWidget>
#include <optional>

#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/Hourglass.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/control/panels/IPanelHost.h"
#include "viewer3d/control/panels/TheToolbar.h"
#include "viewer3d/control/panels/frameBasicControls.h"
#include "viewer3d/control/panels/frameIsoSurface.h"
#include "viewer3d/control/panels/frameLighting.h"
#include "viewer3d/view/CView3D.h"

namespace oxel {

namespace {

// One step of the first showing between its trace entry and exit lines.
class TraceStep {
public:
  // The exit line is written by the destructor, so it also appears when a step ends by an
  // exception. Nested steps close in reverse order.
  TraceStep(IPanelHost &host, std::string enter, std::string leave) : mHost(host), mLeave(std::move(leave)) {
    host.logEnter(enter);
  }
  TraceStep(IPanelHost &host, const std::string &text) : TraceStep(host, text, text) {}
  ~TraceStep() { mHost.logLeave(mLeave); }
  // A copy would write the exit line a second time.
  TraceStep(const TraceStep &) = delete;
  TraceStep &operator=(const TraceStep &) = delete;

private:
  IPanelHost &mHost;
  std::string mLeave;
};

} // namespace

Oxel3DPanels::Oxel3DPanels(IPanelHost &host, QWidget &control)
    : QObject(&control), mHost(host), mBasic(new frameBasicControls(host, &control)),
      mHideBoxes(new frameIsoSurface(&control)), mLighting(new frameLighting(host, &control)),
      mToolbar(new TheToolbar(host, &control)) {
  // Matches mLightingFrameShown, which starts false.
  mLighting->hide();
  connect(mHideBoxes, &frameIsoSurface::hideBasicOptions, this, &Oxel3DPanels::hideBasicOptions);
  connect(mHideBoxes, &frameIsoSurface::hideLightingOptions, this, &Oxel3DPanels::hideLightingOptions);
}

// The lighting frame is filled through the callback, so the basic frame's loading decides when
// that happens.
void Oxel3DPanels::loadValuesIntoOptionControls(CView3D *view) {
  mBasic->loadValuesIntoOptionControls(view, [this] { mLighting->loadLightingControls(); });
}

void Oxel3DPanels::relayoutAndPaint() {
  mHost.arrangeControls();
  mHost.setRedrawNeeded(true);
  mHost.paintDrawBox();
}

void Oxel3DPanels::hideBasicOptions(bool bHide) {
  forms::Hourglass hourglass;
  mBasic->setVisible(!bHide);
  relayoutAndPaint();
}

// Unlike the basic frame, the lighting frame is not shown or hidden here: only the flag changes,
// readable through bLightingFrameShown, before the new layout.
void Oxel3DPanels::hideLightingOptions(bool bHide) {
  forms::Hourglass hourglass;
  mLightingFrameShown = !bHide;
  relayoutAndPaint();
}

void Oxel3DPanels::showOrHideOptionsForm(bool bShow) {
  mHost.showOptionsDialog(bShow);
  mToolbar->showOptionsButtonState(bShow);
}

void Oxel3DPanels::showTheFormAsIfForFirstTime() {
  // Both conditions must hold to skip. A showing finished before setupGrid has started is
  // therefore repeated in full by the next call if the grid is still not set up, so the steps
  // below must bear running twice.
  if (mHasBeenShown && mHost.bSetupGridCalled())
    return;
  TraceStep whole(mHost, "show the form as if first time...");
  // Painting comes back however the showing ends: a control that never paints again is
  // worse than one drawn once too early.
  struct PaintingHeldOff {
    IPanelHost &host;
    explicit PaintingHeldOff(IPanelHost &h) : host(h) { host.setSuspendPainting(true); }
    ~PaintingHeldOff() { host.setSuspendPainting(false); }
  };
  // Held in an optional so that painting can be released midway, before the function ends.
  std::optional<PaintingHeldOff> heldOff(std::in_place, mHost);
  {
    TraceStep step(mHost, "loading images for buttons from other listbox...");
    TraceStep buttons(mHost, "i = 1 To UserControl.TheToolbar.Buttons.Count...");
    mToolbar->loadButtonImages();
  }
  mHost.showStoredTitles();
  {
    TraceStep step(mHost, "setting up frame stuff", "DONE setting up frame stuff");
    mLighting->buildTabStrip();
  }
  {
    TraceStep step(mHost, "lighting stuff in show the form as ...",
                   "DONE lighting stuff in show the form as ...");
    mLighting->hideLightingTabFrames();
    mLighting->showLightingTabFrame(1);
  }
  {
    TraceStep step(mHost, "setting up text pbx", "DONE setting up text pbx");
    mHost.prepareDrawingBoxes();
  }
  mHost.applyBackgroundColor(0, false);
  mBasic->chkbox(5)->setVisible(mHost.bRunningInIDE());
  mBasic->chkbox(7)->setVisible(mHost.bRunningInIDE());
  mHost.setbUseLighting(true);
  // Set before the values are loaded, so that the controls pick up these settings. Without a view
  // this is skipped, and the loading below receives the null.
  if (CView3D *view = mHost.getCView3D()) {
    view->setbDrawCubesWhenMoving(true);
    // A new view shows the blocks of the estimate; the isosurface is one click away.
    view->setbDrawIsoSurface(false);
  }
  {
    TraceStep step(mHost, "load values into controls");
    loadValuesIntoOptionControls(mHost.getCView3D());
  }
  mHost.placeResolutionLabel();
  // The lighting frame's loading above has filled the preset material list.
  mShownFirstTime = true;
  // Must come before the layout and refresh below, since the drawing box does not paint while
  // suspended.
  heldOff.reset();
  mHost.arrangeControls();
  mHost.setText3DScaleFactor(0.5);
  {
    TraceStep step(mHost, "RefreshMainPictureandView");
    mHost.RefreshMainPictureandView(false);
  }
  {
    TraceStep step(mHost, "UserControl.Refresh ");
    mHost.Refresh();
  }
  // Set last, so a showing broken off by an exception counts as not done and the next call starts
  // over.
  mHasBeenShown = true;
}

} // namespace oxel
