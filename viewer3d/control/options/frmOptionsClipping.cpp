// The Slicing tab: three clipping planes square to the x, y and z axes, each switched on
// or off, placed by a typed value or a slider over the grid's extent, and cutting away
// the side above or below its value.
#include <cmath>

#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "viewer3d/control/options/OptionsNumbers.h"
#include "viewer3d/control/options/OptionsWidgets.h"
#include "viewer3d/control/options/frmOptions.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/view/CView3D.h"

namespace oxel {

using OptionsNumbers::numberText;
using OptionsNumbers::readNumber;

namespace {

// The grid's smaller outer edge and extent along axis 0 (x), 1 (y) or 2 (z).
void extent(const CMorvelGrid &grid, int axis, double &minimum, double &width) {
  minimum = axis == 0 ? grid.xMin() : axis == 1 ? grid.yMin() : grid.zMin();
  width = axis == 0 ? grid.xWidth() : axis == 1 ? grid.yWidth() : grid.zWidth();
}

} // namespace

void frmOptions::setClippingSlider(int index, double value) {
  CMorvelGrid *valueGrid = nullptr;
  if (!grid(valueGrid))
    return;
  double minimum = 0, width = 0;
  extent(*valueGrid, index, minimum, width);
  if (width == 0)
    return;
  const double position = std::nearbyint((value - minimum) * 100.0 / width);
  // A value outside the grid leaves the slider where it was.
  if (position < 0 || position > 100)
    return;
  mClipping.sliderClipping[index]->setPositionQuietly(static_cast<int>(position));
}

void frmOptions::LoadClippingTextBoxValue(int index) {
  if (index < 0 || index > 2)
    vbrt::Raise(340);
  if (!mvarCView3D || !mvarCView3D->ClipPlaneInfo())
    return;
  mClipping.txtClipping[index]->setText(numberText(-mvarCView3D->ClipPlaneInfo()->getPlane_d(index)));
}

void frmOptions::LoadClippingInfo(CView3D *view) {
  IClippingPlanes *planes = view ? view->ClipPlaneInfo() : nullptr;
  // Without planes (the cuts are not set up) the rows cannot slice anything.
  for (int i = 0; i < 3; ++i) {
    mClipping.chkClipping[i]->setEnabled(planes != nullptr);
    mClipping.txtClipping[i]->setEnabled(planes != nullptr);
    mClipping.sliderClipping[i]->setEnabled(planes != nullptr);
    mClipping.optClipping_LowerSideOfValue[i]->setEnabled(planes != nullptr);
    mClipping.optClipping_UpperSideOfValue[i]->setEnabled(planes != nullptr);
  }
  if (!planes)
    return;
  for (int i = 0; i < 3; ++i) {
    mClipping.chkClipping[i]->SetValue(planes->clipPlaneEnabled(i) ? forms::vbChecked : forms::vbUnchecked);
    const double value = -planes->getPlane_d(i);
    mClipping.txtClipping[i]->setText(numberText(value));
    setClippingSlider(i, value);
    if (planes->whichSideToClip(i) == -1)
      mClipping.optClipping_LowerSideOfValue[i]->SetValue(true);
    else
      mClipping.optClipping_UpperSideOfValue[i]->SetValue(true);
  }
}

void frmOptions::chkClipping_Click(int index) {
  if (mvarCView3D && mvarCView3D->ClipPlaneInfo())
    mvarCView3D->ClipPlaneInfo()->setClipPlaneEnabled(index, mClipping.chkClipping[index]->Value() ==
                                                                 forms::vbChecked);
}

void frmOptions::optClippingSide_Click(int index, long side) {
  if (index >= 0 && index <= 2 && mvarCView3D && mvarCView3D->ClipPlaneInfo())
    mvarCView3D->ClipPlaneInfo()->setWhichSideToClip(index, side);
}

void frmOptions::sliderClipping_MouseUp(int index) {
  CMorvelGrid *valueGrid = nullptr;
  if (!mvarCView3D || !mvarCView3D->ClipPlaneInfo() || !grid(valueGrid))
    return;
  double minimum = 0, width = 0;
  extent(*valueGrid, index, minimum, width);
  const double value = minimum + mClipping.sliderClipping[index]->value() / 100.0 * width;
  mvarCView3D->ClipPlaneInfo()->setPlane_d(index, -value);
}

void frmOptions::txtClipping_Commit(int index) {
  if (!mvarCView3D || !mvarCView3D->ClipPlaneInfo())
    return;
  double value = 0;
  if (!readNumber(mClipping.txtClipping[index]->text(), value)) {
    LoadClippingTextBoxValue(index);
    return;
  }
  mvarCView3D->ClipPlaneInfo()->setPlane_d(index, -value);
  // The slider follows the dialog's own control's grid.
  setClippingSlider(index, -mvarCView3D->ClipPlaneInfo()->getPlane_d(index));
}

} // namespace oxel
