#pragma once
// The control's panels (tool bar, basic options frame, lighting frame, the strip of hide
// boxes) as the shell and its layout see them: made by one function, measured through a
// few accessors, placed by the layout. A panel that is not there takes no room. The
// panels themselves live in viewer3d/control/panels.
#include <QSize>

class QWidget;

namespace oxel {

class IPanelHost;
class Oxel3DPanels;

struct Oxel3DPanelSet {
  QWidget *toolbar = nullptr;
  QWidget *basicOptions = nullptr;
  QWidget *lighting = nullptr;
  QWidget *hideBoxes = nullptr;
  // The panels' own object (first showing, loading from the view); none without panels.
  Oxel3DPanels *panels = nullptr;

  QSize toolbarSize() const;
  QSize hideBoxesSize() const;
  // The basic options frame's size in twips (its check-box part gives the height).
  QSize checkBoxOptionsTwips() const;
  int blockViewValueRangeWidthTwips() const;
  // The tallest page of the lighting frame, in twips.
  int tallestLightingPageTwips() const;
};

// The panels of a control, made as children of `control`; `host` is the control's side
// of them and outlives them.
Oxel3DPanelSet CreateOxel3DPanelSet(IPanelHost &host, QWidget *control);

} // namespace oxel
