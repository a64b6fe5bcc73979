/*
 * Places two check boxes at fixed twip positions and turns the Click of each into a signal that
 * says whether the box is now checked; hiding the frames is left to the receiver.
 */
#include "viewer3d/control/panels/frameIsoSurface.h"

#include "platform/forms/FormsCheckBox.h"
#include "viewer3d/control/panels/modPanelText.h"

namespace oxel {

frameIsoSurface::frameIsoSurface(QWidget *parent)
    : QWidget(parent), mHideBasic(new forms::FormsCheckBox("Hide Basic Options", this)),
      mHideLighting(new forms::FormsCheckBox("Hide Lighting Options", this)) {
  setObjectName("frameIsoSurface");
  setFont(QFont("Times New Roman", 8));
  mHideBasic->setObjectName("chkbox4");
  mHideBasic->setToolTip("Hide basic options frame");
  modPanelText::placeTwips(*mHideBasic, 240, 60, 1635, 345);
  // The design gave this box the basic options box's tip, which tells the analyst the
  // wrong frame goes away.
  mHideLighting->setObjectName("chkbox6");
  mHideLighting->setToolTip("Hide lighting options frame");
  modPanelText::placeTwips(*mHideLighting, 2190, 30, 2325, 405);
  // A child hidden explicitly stays hidden when its parent is shown, so each box needs its own
  // show().
  mHideBasic->hide();
  mHideLighting->hide();
  // QRect's right() and bottom() are the last pixel inside, hence the 1. The second box reaches
  // furthest: 4515 against 1875 twips across, 435 against 405 down.
  resize(mHideLighting->geometry().right() + 1, mHideLighting->geometry().bottom() + 1);
  connect(mHideBasic, &forms::FormsCheckBox::Click, this,
          [this] { emit hideBasicOptions(mHideBasic->Value() == forms::vbChecked); });
  connect(mHideLighting, &forms::FormsCheckBox::Click, this,
          [this] { emit hideLightingOptions(mHideLighting->Value() == forms::vbChecked); });
}

} // namespace oxel
