#pragma once
// The control's view and grid as the host reaches them through the control's interface:
// the few settings the host makes, passed on to the control's own objects.
#include <cstdint>

#include "viewer3d/control/IOxel3DControl.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/view/CView3D.h"

namespace oxel {

class Oxel3DHostView : public IOxel3DView {
public:
  explicit Oxel3DHostView(CView3D &view) : mView(view) {}
  void SetMinandMaxValuetoViewQuietly(double dNewMinValuetoView, double dNewMaxValuetoView) override {
    mView.SetMinandMaxValuetoViewQuietly(dNewMinValuetoView, dNewMaxValuetoView);
  }

private:
  CView3D &mView;
};

class Oxel3DHostGrid : public IOxel3DGrid {
public:
  explicit Oxel3DHostGrid(CMorvelGrid &grid) : mGrid(grid) {}
  void setRemediationColor(long colour) override {
    mGrid.setRemediationColor(static_cast<std::int32_t>(colour));
  }

private:
  CMorvelGrid &mGrid;
};

} // namespace oxel
