#pragma once
// The control's own panels, made together for one control: the basic options frame, the
// strip of hide boxes, the lighting frame and the tool bar. Also the first showing, which
// dresses them (pictures, tabs, values) and has the control lay itself out and draw.
#include <QObject>

class QWidget;

namespace oxel {

class CView3D;
class IPanelHost;
class TheToolbar;
class frameBasicControls;
class frameIsoSurface;
class frameLighting;

class Oxel3DPanels : public QObject {
  Q_OBJECT
public:
  // The panels become children of `control`; the host outlives them.
  Oxel3DPanels(IPanelHost &host, QWidget &control);

  frameBasicControls &basicControls() const { return *mBasic; }
  frameIsoSurface &hideBoxes() const { return *mHideBoxes; }
  frameLighting &lightingFrame() const { return *mLighting; }
  TheToolbar &toolbar() const { return *mToolbar; }

  bool bLightingFrameShown() const { return mLightingFrameShown; }
  bool bHasBeenShown() const { return mHasBeenShown; }
  bool bShownFirstTime() const { return mShownFirstTime; }

  // Fills every panel control (the lighting frame too) from the view.
  void loadValuesIntoOptionControls(CView3D *view);
  void hideBasicOptions(bool bHide);
  void hideLightingOptions(bool bHide);
  // The options dialog was shown or hidden by other means (its own close box).
  void showOrHideOptionsForm(bool bShow);
  void showTheFormAsIfForFirstTime();

private:
  void relayoutAndPaint();

  IPanelHost &mHost;
  frameBasicControls *mBasic;
  frameIsoSurface *mHideBoxes;
  frameLighting *mLighting;
  TheToolbar *mToolbar;
  bool mLightingFrameShown = false;
  bool mHasBeenShown = false;
  bool mShownFirstTime = false;
};

} // namespace oxel
