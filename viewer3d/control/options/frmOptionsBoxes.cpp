// The generic check boxes and text boxes of the options window, told apart by element
// number, and the Axes tab's boxes.
#include <QLabel>

#include <cmath>

#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/MsgBox.h"
#include "viewer3d/control/options/OptionsNumbers.h"
#include "viewer3d/control/options/OptionsWidgets.h"
#include "viewer3d/control/options/frmOptions.h"
#include "viewer3d/grid/PointGroup.h"
#include "viewer3d/scene/clsText3DOpenGL.h"
#include "viewer3d/view/CView3D.h"

namespace oxel {

using OptionsNumbers::numberText;
using OptionsNumbers::readNumber;
using OptionsNumbers::wholeText;

namespace {

// One text serves the three axis scales and the axes font scale; StoreTextBoxValue refuses both at
// zero or below.
constexpr const char *kScalingMessage = "Scaling value must be positive";

// A value other than vbChecked counts as unchecked.
bool isChecked(const forms::FormsCheckBox *box) {
  return box->Value() == forms::vbChecked;
}

// The axis counts from zero: 0 is X, 1 is Y and the rest is Z. Callers subtract the first element
// of a run of three, so box 18 gives 18 - 17 = 1, Y. The result is a reference, so a setter called
// on it changes the view's own value.
CValueandDiff &axisValue(CAxisValues &values, int axis) {
  return axis == 0 ? values.X() : axis == 1 ? values.Y() : values.Z();
}

} // namespace

// --- check boxes

void frmOptions::chkboxControl_Click(int element) {
  // While values are being loaded, a box changed by the program must not write back to the view as
  // if the user had clicked it.
  if (mbLoadingValues)
    return;
  const bool checked = isChecked(mChk[element]);
  CView3D *shown = mvarCView3DCurrentlyViewing;
  CView3D *main = mvarCView3D;
  // Boxes 1, 2, 4 and 5 act on the view being shown, while the axes boxes here and boxes 28 to 33
  // and 37 to 39 act on the main view. The null test belongs here because axisCheckBoxClick uses
  // the main view without a test.
  if (element >= 6 && element <= 27) {
    if (main)
      axisCheckBoxClick(element, checked);
    return;
  }
  switch (element) {
  case 1:
    if (shown)
      shown->setbDrawGISMapWhenMoving(checked);
    break;
  case 2:
    if (shown)
      shown->setbDrawCubesWhenMoving(checked);
    break;
  // The box reads "Hide", so a check hides the view of view and clearing it shows it again.
  case 3:
    if (mEvents)
      checked ? mEvents->HideViewofView() : mEvents->ShowViewofView();
    break;
  case 4:
    if (shown)
      shown->setbTransparencyDependsonValue(checked);
    break;
  case 5:
    if (shown)
      shown->setbAutoUpdateZFar(checked);
    break;
  case 28:
    if (main)
      main->setbShowMirrors(checked);
    break;
  case 29:
    if (main)
      main->setbTransparencyDependsonValue(checked);
    break;
  case 30:
    if (main)
      main->setbDrawIsoSurface(checked);
    break;
  case 31:
    if (main)
      main->setbDrawCubesWhenMoving(checked);
    break;
  case 32:
    if (main)
      main->setbDrawGISMapWhenMoving(checked);
    break;
  case 33:
    if (main)
      main->setbDrawNorthArrow(checked);
    break;
  case 34:
  case 35:
  case 36: {
    const std::shared_ptr<PointGroup> group = getCurrentlySelectedPointGroup();
    if (!group)
      return;
    if (element == 34)
      group->setVisible(checked);
    else if (element == 35)
      group->setBorelineVisible(checked);
    else
      group->setTransparencyBasedOnValue(checked);
    // The flag is already stored in the group by now, so an error while redrawing is dropped and
    // the setting stays.
    vbrt::IgnoreErrors([&] { mHost->Refresh(); });
    break;
  }
  // Clip planes count from zero: box 37 is plane 0 and box 39 is plane 2.
  case 37:
  case 38:
  case 39:
    if (main && main->ClipPlaneInfo())
      main->ClipPlaneInfo()->setClipPlaneEnabled(element - 37, checked);
    break;
  default:
    break;
  }
}

// --- the Axes tab

void frmOptions::EnableDisableDetailedAxesIncludeCheckboxes(bool bEnable) {
  for (int element = 16; element <= 27; ++element)
    mChk[element]->setEnabled(bEnable);
}

// Turns a box number into an axis from 1 to 3, and for boxes 16 to 27 an edge from 1 to 4 as well.
// The caller must have checked mvarCView3D and the range 6 to 27, because the last branch takes
// whatever is left.
void frmOptions::axisCheckBoxClick(int element, bool checked) {
  clsAxesForCube &axes = mvarCView3D->clsAxesforCube();
  if (element >= 6 && element <= 8) {
    // Clearing the box of one axis also ends the closest-axes-only mode, before the numbers of
    // that axis are switched off.
    if (!checked)
      axes.setbShowClosestAxesOnlyDoNotRaiseEvent(false);
    axes.EnableorDisableDrawingNumbers(element - 5, checked);
  } else if (element >= 9 && element <= 11) {
    axes.setIncludeNumberonAxisAtZMin(element - 8, checked);
  } else if (element >= 12 && element <= 14) {
    axes.setIncludeNumberonAxisAtZMax(element - 11, checked);
  } else if (element == 15) {
    // The twelve edge boxes can be used only while closest-axes-only is off.
    EnableDisableDetailedAxesIncludeCheckboxes(!checked);
    axes.setbShowClosestAxesOnly(checked);
  } else {
    // Four edges per axis: box 25 gives (25 - 16) / 4 + 1 = 3, the Z axis, and 9 % 4 + 1 = 2, its
    // second edge. buildAxesTab numbers the boxes by the inverse formula.
    const int axis = (element - 16) / 4 + 1;
    const int edge = (element - 16) % 4 + 1;
    axes.setAxisMemberInclude(axis, edge, checked);
  }
}

void frmOptions::txtControlAxes_Commit(int element) {
  if (!mvarCView3D)
    return;
  double number = 0;
  // Text that is not a number is replaced by reloading the controls from the view, and an error in
  // that reload is ignored.
  if (!readNumber(mTxtAxes[element]->text(), number)) {
    vbrt::IgnoreErrors([&] { LoadValuesIntoControls(mvarCView3D); });
    return;
  }
  clsAxesForCube &axes = mvarCView3D->clsAxesforCube();
  // The boxes run minimum, maximum, ticks for each axis. Box 5 gives axis (5 - 1) / 3 + 1 = 2 and
  // remainder 1, so it is the Y maximum.
  const int axis = (element - 1) / 3 + 1;
  switch ((element - 1) % 3) {
  case 0:
    // A new bound is compared with the other bound as stored now; equal bounds pass. To move an
    // axis from 0..10 to 20..30 the maximum has to be entered first, since a minimum of 20 is
    // refused while the maximum is still 10.
    if (number > axes.getAxisMaximum(axis)) {
      tell(QStringLiteral("The minimum value cannot be larger than the maximum value (") +
           numberText(axes.getAxisMaximum(axis)) + QStringLiteral(") for the axis"));
      mTxtAxes[element]->setText(numberText(axes.getAxisMinimum(axis)));
    } else {
      axes.setAxisMinimum(axis, number);
    }
    break;
  case 1:
    if (number < axes.getAxisMinimum(axis)) {
      tell(QStringLiteral("The maximum value cannot be smaller than the minimum value (") +
           numberText(axes.getAxisMinimum(axis)) + QStringLiteral(") for the axis"));
      mTxtAxes[element]->setText(numberText(axes.getAxisMaximum(axis)));
    } else {
      axes.setAxisMaximum(axis, number);
    }
    break;
  default: {
    long ticks = 0;
    if (!OptionsNumbers::roundedWithin(number, 0, kMaximumAxisTicks, ticks)) {
      tell(QStringLiteral("The number of ticks must be from 0 to %1").arg(kMaximumAxisTicks));
      mTxtAxes[element]->setText(wholeText(axes.getAxisNumberTicks(axis)));
      return;
    }
    axes.setAxisNumberTicks(axis, ticks);
    break;
  }
  }
}

// --- text boxes

void frmOptions::LoadTextBoxValue(CView3D *view, int element) {
  // The count test comes before the lookup, so an element without a box is left alone and adds no
  // entry to mTxt.
  if (!view || !mTxt.count(element))
    return;
  OptionsTextBox *box = mTxt[element];
  const auto show = [box](double value) { box->setText(numberText(value)); };
  if (element >= 11 && element <= 16) {
    CRotation &r = view->Rotation();
    // The array order must follow the element numbers, three angles and then three deltas: element
    // 14 picks index 3, the X delta.
    const double values[] = {r.getXAngle_Degrees(),      r.getYAngle_Degrees(),
                             r.getZAngle_Degrees(),      r.getXangleDelta_Degrees(),
                             r.getYAngleDelta_Degrees(), r.getZAngleDelta_Degrees()};
    show(values[element - 11]);
  } else if (element >= 17 && element <= 19) {
    show(axisValue(view->Translation(), element - 17).Value());
  } else if (element >= 20 && element <= 22) {
    show(axisValue(view->Translation(), element - 20).delta());
  } else if (element >= 23 && element <= 25) {
    show(axisValue(view->Scaling(), element - 23).Value());
  } else if (element == 26) {
    if (view->Text3D())
      show(view->Text3D()->dFontScaleFactor());
  } else if (element >= 27 && element <= 30) {
    CPerspective &p = view->Perspective();
    const double values[] = {p.FieldofView(), p.Aspect(), p.ZNear(), p.ZFar()};
    show(values[element - 27]);
  } else if (element == 31) {
    show(view->getAlpha_for_Transparency());
  } else if (element == 32) {
    show(view->MinimumValuetoView());
  } else if (element == 33) {
    show(view->MaximumValuetoView());
  } else if (element == 37) {
    if (const std::shared_ptr<PointGroup> group = getCurrentlySelectedPointGroup())
      box->setText(wholeText(group->pointsizePixels()));
  }
}

// Writes one box into the view. An unreadable entry is answered by LoadTextBoxValue, and a refused
// scale puts the current value back after a message. Both Enter and loss of focus lead here, so
// the same text may be stored twice in a row.
void frmOptions::StoreTextBoxValue(CView3D *view, int element) {
  if (!view || !mTxt.count(element))
    return;
  double number = 0;
  if (!readNumber(mTxt[element]->text(), number)) {
    vbrt::IgnoreErrors([&] { LoadTextBoxValue(view, element); });
    return;
  }
  // Plane boxes are handled before the switch and leave early. Box 44 gives plane (44 - 38) / 4 =
  // 1 and remainder 2, its c coefficient.
  if (element >= 38 && element <= 49) {
    IClippingPlanes *planes = view->ClipPlaneInfo();
    if (!planes)
      return;
    const int plane = (element - 38) / 4;
    switch ((element - 38) % 4) {
    case 0:
      planes->setPlane_a(plane, number);
      break;
    case 1:
      planes->setPlane_b(plane, number);
      break;
    case 2:
      planes->setPlane_c(plane, number);
      break;
    default:
      planes->setPlane_d(plane, number);
      break;
    }
    return;
  }
  const auto refusePositive = [&](double current) {
    tell(QString::fromLatin1(kScalingMessage));
    mTxt[element]->setText(numberText(current));
  };
  CRotation &r = view->Rotation();
  switch (element) {
  case 11:
    r.setXAngle_Degrees(number);
    break;
  case 12:
    r.setYAngle_Degrees(number);
    break;
  case 13:
    r.setZAngle_Degrees(number);
    break;
  case 14:
    r.setXangleDelta_Degrees(number);
    break;
  case 15:
    r.setYAngleDelta_Degrees(number);
    break;
  case 16:
    r.setZAngleDelta_Degrees(number);
    break;
  case 17:
  case 18:
  case 19:
    axisValue(view->Translation(), element - 17).setValue(number);
    break;
  case 20:
  case 21:
  case 22:
    axisValue(view->Translation(), element - 20).setDelta(number);
    break;
  case 23:
  case 24:
  case 25: {
    CValueandDiff &scale = axisValue(view->Scaling(), element - 23);
    if (number > 0)
      scale.setValue(number);
    else
      refusePositive(scale.Value());
    break;
  }
  case 26: {
    if (!view->Text3D())
      return;
    clsText3DOpenGL &text = *view->Text3D();
    // The second test keeps an unchanged factor from raising FontScaleChange again, for instance
    // when the box loses focus after Enter.
    if (number <= 0) {
      refusePositive(text.dFontScaleFactor());
    } else if (number != text.dFontScaleFactor()) {
      text.setdFontScaleFactor(number);
      if (mEvents)
        mEvents->FontScaleChange(number);
    }
    break;
  }
  case 27:
    view->Perspective().setFieldofView(number);
    break;
  case 28:
    view->Perspective().setAspect(number);
    break;
  case 29:
    view->Perspective().setZNear(number);
    break;
  case 30:
    view->Perspective().setZFar(number);
    break;
  case 31:
    view->setAlpha_for_Transparency(number);
    break;
  case 32:
    view->setMinimumValuetoView(number);
    break;
  case 33:
    view->setMaximumValuetoView(number);
    break;
  case 34:
    view->setNumberTimesTextureWidthFitsinBoundingCube(number);
    break;
  case 35:
    view->setNumberTimesTextureHeightFitsinBoundingCube(number);
    break;
  case 36: {
    long reflections = 0;
    if (!OptionsNumbers::roundedWithin(number, 0, CView3D::kMaximumMirrorReflections, reflections)) {
      tell(QStringLiteral("The number of reflections must be from 0 to %1")
               .arg(CView3D::kMaximumMirrorReflections));
      mTxt[36]->setText(wholeText(view->NumberTimesMirrorsReflect()));
      return;
    }
    view->setNumberTimesMirrorsReflect(reflections);
    break;
  }
  case 37:
    storePointSize(view, number);
    break;
  default:
    break;
  }
}

void frmOptions::storePointSize(CView3D *view, double number) {
  const std::shared_ptr<PointGroup> group = getCurrentlySelectedPointGroup();
  if (!group)
    return;
  // Without a host to ask, the limit is 10 pixels.
  const long maximum = mHost ? mHost->maximumPointSize() : 10;
  const QString old = wholeText(group->pointsizePixels());
  const QString sentence = QStringLiteral("The point size will be set back to the original value of ") + old +
                           QStringLiteral(" for point group '") + QString::fromStdString(group->groupName()) +
                           QStringLiteral("'");
  // The range is checked on the typed number, so a huge entry cannot overflow the rounding.
  const bool fits = std::abs(number) < 2e9;
  const long n = fits ? OptionsNumbers::rounded(number) : 0;
  const QString picked = fits ? wholeText(n) : numberText(number);
  // A number that does not fit is judged by its sign alone: -3e9 is too small and 3e9 too big. One
  // that fits is judged after rounding, so 0.4 becomes 0 and is too small.
  if (fits ? n <= 0 : number < 0) {
    ask(QStringLiteral("The minimum point size is 1. ") + sentence, forms::vbOKOnly,
        QStringLiteral("Point Size Picked (") + picked + QStringLiteral(") Is Too Small"));
    // The group has not been changed yet, so reloading the box brings back the old size promised
    // in the message.
    LoadTextBoxValue(view, 37);
  } else if (!fits || n > maximum) {
    ask(QStringLiteral(
            "The maximum point size is system-dependent; for the system you are currently running on, "
            "the maximum size is ") +
            wholeText(maximum) + QStringLiteral(".  ") + sentence,
        forms::vbOKOnly, QStringLiteral("Point Size Picked (") + picked + QStringLiteral(") Is Too Big"));
    LoadTextBoxValue(view, 37);
  } else {
    group->setPointsizePixels(static_cast<std::int32_t>(n));
  }
}

} // namespace oxel
