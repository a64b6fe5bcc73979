// The smaller panels of the sampling step: the radial type with its preview, the check
// boxes of core samples, simulated sampling and separation, the grid style list, and the
// design choice that a reopened project shows again.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "main/core/Session.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/design/ThresholdRadialDesign.h"
#include "main/plot/PictureFlags.h"
#include "main/ui/SampleDesignWindows.h"
#include "main/ui/StepFormSupport.h"
#include "main/ui/StepForms.h"
#include "main/ui/design/HotSpotPanel.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

using namespace modGlobalVariables;
using stepformsupport::Numeric;
using stepformsupport::Selected;
using stepformsupport::Text;

namespace {

constexpr long kLightGrey = 0xC0C0C0;
constexpr long kBlue = 0xFF0000;
constexpr long kRed = 0xFF;
constexpr long kWhite = 0xFFFFFF;
constexpr long kNewSamplesPicture = 13;
constexpr long kUserDefined = 4;
// Above this many ring samples the step between them rounds to no whole degree.
constexpr double kMostRingSamples = 360;

// The order carries meaning: type n is entry n - 1, and the same n goes to setRadialType. Moving a
// name would give its button another ring.
const char *const kRadialTypes[] = {"rbtnCorners", "rbtnNeighbors", "rbtnBoth", "rbtnUserDefined"};

// The lowest byte is red and the third is blue, so 0xFF0000 becomes QColor(0, 0, 255), a pure
// blue, and 0xFF a pure red.
QColor VbColour(long colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// The colour goes into all three palette groups because a disabled widget paints from its Disabled
// group. With the Active group alone, a box that SetBoxUsable has just disabled would not show it.
void SetBoxBackground(QWidget *box, const QColor &colour) {
  if (!box)
    return;
  QPalette palette = box->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, QPalette::Base, colour);
  box->setPalette(palette);
}

void SetBoxUsable(QWidget *box, bool usable, const QColor &unusable) {
  if (!box)
    return;
  box->setEnabled(usable);
  SetBoxBackground(box, usable ? QColor(Qt::white) : unusable);
}

QColor GreyText() {
  return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
}

// The click handlers return at once when their own option is not selected, so clearing a button
// here cannot start its action.
void Deselect(const StepForm &form, const char *name) {
  if (auto *option = form.ctlAs<forms::FormsOptionButton>(name))
    option->SetValue(false);
}

// The list entry of a design code: the unsimulated variants of the first four designs are
// offered under their simulated entry.
long ListedDesignCode(long designCode) {
  // The pairs do not run in parallel: 15 and 16 belong to 3 and 4, but 17 belongs to 2. A code
  // without a pair comes back unchanged, so listed codes map to themselves.
  switch (designCode) {
  case 14:
    return 1;
  case 17:
    return 2;
  case 15:
    return 3;
  case 16:
    return 4;
  default:
    return designCode;
  }
}

// The range is the set of results that ListedDesignCode gives for 14 to 17. A new pair there needs
// this test extended as well.
bool HasUnsimulatedVariant(long listedCode) {
  return listedCode >= 1 && listedCode <= 4;
}

} // namespace

// Controls that the form lacks are passed over without a message. Run this once per form: a second
// call would connect each handler again and put another surface into the frame.
void frmStepSampleDesign::WireThePanels() {
  if (QWidget *frame = ctl("pbxNestingType")) {
    // The frame is the Qt parent and deletes the surface. Without a frame this step is skipped,
    // which is why the drawing code tests the pointer.
    mRadialPreview = new forms::PictureBox(frame);
    mRadialPreview->setObjectName("pbxNestingTypeSurface");
    mRadialPreview->BackColor = kWhite;
  }
  // The name is looked up first as an option button, then as a check box, so one helper serves
  // both kinds. A name that is neither stays unconnected.
  const auto onClick = [this](const char *name, auto handler) {
    if (auto *option = ctlAs<forms::FormsOptionButton>(name))
      connect(option, &forms::FormsOptionButton::Click, this, [this, handler] { (this->*handler)(); });
    else if (auto *box = ctlAs<forms::FormsCheckBox>(name))
      connect(box, &forms::FormsCheckBox::Click, this, [this, handler] { (this->*handler)(); });
  };
  // The type is captured by value, so each button keeps its own number from 1 to 4 after the loop
  // has moved on.
  for (int type = 1; type <= 4; ++type)
    if (auto *option = ctlAs<forms::FormsOptionButton>(kRadialTypes[type - 1]))
      connect(option, &forms::FormsOptionButton::Click, this, [this, type] { RadialType_Click(type); });
  onClick("rbtnAngle", &frmStepSampleDesign::rbtnAngle_Click);
  onClick("rbtnSampleNum", &frmStepSampleDesign::rbtnSampleNum_Click);
  onClick("chkCoreSample", &frmStepSampleDesign::chkCoreSample_Click);
  onClick("chkSimulatedSampling", &frmStepSampleDesign::chkSimulatedSampling_Click);
  // Only a click of the analyst's (never a value the program sets) makes the tick theirs.
  if (auto *box = ctlAs<forms::FormsCheckBox>("chkSimulatedSampling"))
    connect(box, &QAbstractButton::clicked, this, [this] { mSimulatedSamplingSetByTheAnalyst = true; });
  onClick("chkNewSampleSeparation", &frmStepSampleDesign::chkNewSampleSeparation_Click);
  if (auto *preview = ctlAs<QPushButton>("cmbPreview"))
    connect(preview, &QPushButton::clicked, this, [this] { cmbPreview_Click(); });
  if (auto *distance = ctlAs<QLineEdit>("txtNewSampleSeparationDistance"))
    connect(distance, &QLineEdit::textChanged, this, [this] { txtNewSampleSeparationDistance_Change(); });
  if (auto *styles = ctlAs<forms::FormsComboBox>("cmbSimpleGridStyle"))
    connect(styles, &forms::FormsComboBox::Click, this, [styles] { styles->setToolTip(styles->Text()); });
  // The hot-spot and cost panel works on the form's working hot-spot record.
  new design::HotSpotPanel(*this);
}

forms::PictureBox *frmStepSampleDesign::RadialPreview() const {
  return mRadialPreview;
}

// The chosen button clears the other three and opens or closes the user-defined controls. A fixed
// type draws its ring at once; the user-defined type only empties the picture, and its ring comes
// when cmbPreview_Click accepts a number.
void frmStepSampleDesign::RadialType_Click(int type) {
  if (!Selected(*this, kRadialTypes[type - 1]))
    return;
  for (int other = 1; other <= 4; ++other)
    if (other != type)
      Deselect(*this, kRadialTypes[other - 1]);
  const bool userDefined = type == kUserDefined;
  for (const char *name : {"rbtnAngle", "rbtnSampleNum"})
    if (QWidget *option = ctl(name))
      option->setEnabled(userDefined);
  if (QWidget *preview = ctl("cmbPreview"))
    preview->setEnabled(userDefined);
  if (!userDefined) {
    SetBoxUsable(ctl("txtbxUserAngle"), false, VbColour(kLightGrey));
    SetBoxUsable(ctl("txtbxUserNumber"), false, VbColour(kLightGrey));
    clsRadialSampleDesign fixed;
    fixed.setRadialType(type);
    ShowTheRadialRing(fixed);
    return;
  }
  // The user-defined type starts with the angle as its input, so the angle box is opened along
  // with this option.
  if (auto *byAngle = ctlAs<forms::FormsOptionButton>("rbtnAngle"))
    byAngle->SetValue(true);
  SetBoxUsable(ctl("txtbxUserAngle"), true, VbColour(kLightGrey));
  if (mRadialPreview)
    mRadialPreview->Cls();
}

// Both tests are needed: the option must be the selected one, and the user-defined type must be in
// force. Otherwise a change of rbtnAngle could open a box that RadialType_Click closed for a fixed
// type.
void frmStepSampleDesign::rbtnAngle_Click() {
  if (!Selected(*this, "rbtnAngle") || !Selected(*this, "rbtnUserDefined"))
    return;
  Deselect(*this, "rbtnSampleNum");
  SetBoxUsable(ctl("txtbxUserNumber"), false, GreyText());
  SetBoxUsable(ctl("txtbxUserAngle"), true, GreyText());
}

void frmStepSampleDesign::rbtnSampleNum_Click() {
  if (!Selected(*this, "rbtnSampleNum") || !Selected(*this, "rbtnUserDefined"))
    return;
  Deselect(*this, "rbtnAngle");
  SetBoxUsable(ctl("txtbxUserAngle"), false, VbColour(kLightGrey));
  SetBoxUsable(ctl("txtbxUserNumber"), true, VbColour(kLightGrey));
}

// The selected option decides which box is read; without rbtnAngle it is the number box. Angles
// from 1 to 180 and numbers from 2 to 360 pass, limits included. A refused entry is cleared, and
// the ring and its stored angles stay as they were.
void frmStepSampleDesign::cmbPreview_Click() {
  const bool byAngle = Selected(*this, "rbtnAngle");
  const char *box = byAngle ? "txtbxUserAngle" : "txtbxUserNumber";
  const QString text = Text(*this, box);
  // Only numeric text reaches CDbl. The 0 used for other text is never drawn, because the first
  // test below refuses that text.
  const double value = Numeric(text) ? vbrt::CDbl(text.toStdString()) : 0;
  QString refusal;
  if (!Numeric(text))
    refusal = byAngle ? "The Angle must be numeric." : "The Number must be numeric.";
  else if (byAngle && (value < 1 || value > 180))
    refusal = "The Angle must be between 1 & 180 degrees";
  else if (!byAngle && value < 2)
    refusal = "The number must be greater than or equal to 2.";
  else if (!byAngle && value > kMostRingSamples)
    refusal = "The number must be less than or equal to 360.";
  if (!refusal.isEmpty()) {
    forms::MsgBox(refusal, forms::vbOKOnly);
    if (auto *edit = ctlAs<QLineEdit>(box))
      edit->clear();
    return;
  }
  clsRadialSampleDesign userDefined;
  userDefined.setRadialType(kUserDefined);
  // A number of samples keeps its fraction: the step is 360 over the typed number.
  userDefined.setUserType(1);
  // Both inputs end as an angle: 8 samples give a step of 45 degrees, and the upper limit of 360
  // samples gives 1 degree.
  userDefined.setUserDefinedRadialAngle(byAngle ? value : 360.0 / value);
  ShowTheRadialRing(userDefined);
}

// The angle and offset are stored before drawing, so the members describe the ring on display.
// Fixed and user-defined types both come through here.
void frmStepSampleDesign::ShowTheRadialRing(const clsRadialSampleDesign &radial) {
  mdRadialAngle = design::CurrentRadialAngle(radial);
  mdAngleOffset = design::RadialOffset(radial);
  DrawAngle(mdRadialAngle, mdAngleOffset);
}

// Draws the centre in blue and the ring samples in red on a circle of radius 1. The angles run
// from the offset in steps up to 360: step 90 with offset 45 gives 45, 135, 225 and 315. With
// offset 0 the point at 360 falls on the one at 0.
void frmStepSampleDesign::DrawAngle(double angle, double offset) {
  forms::PictureBox *picture = mRadialPreview;
  if (!picture)
    return;
  // The surface fills its frame, whose size follows the form's scaling.
  if (QWidget *frame = ctl("pbxNestingType"))
    picture->setGeometry(frame->rect().adjusted(1, 1, -1, -1));
  // The top is the positive end, so y grows upwards and angles turn anticlockwise. The width is
  // 2.3, which makes a dot's radius 0.0575; a sample at distance 1 then reaches 1.0575 and stays
  // inside the edge at 1.15.
  picture->Scale(-1.15, 1.15, 1.15, -1.15);
  picture->Cls();
  const double radius = 0.025 * picture->ScaleWidth();
  picture->FillStyle = forms::vbFSSolid;
  picture->FillColor = kBlue;
  picture->Circle(0, 0, radius, kBlue);
  picture->FillColor = kRed;
  // atan(1) is a quarter of pi, so 8 times it is a full turn in radians, divided here by 360
  // degrees.
  const double toRadians = 8 * std::atan(1.0) / 360;
  // A step that is not above 0 would never reach the full circle.
  if (angle > 0)
    for (double a = offset; a <= 360; a += angle)
      picture->Circle(std::cos(a * toRadians), std::sin(a * toRadians), radius, kRed);
  picture->update();
}

// The tick is written straight to the session's settings. A form without the box stores false.
void frmStepSampleDesign::chkCoreSample_Click() {
  auto *box = ctlAs<forms::FormsCheckBox>("chkCoreSample");
  kova::CurrentSession().Settings().coreSamples = box && box->Value() == forms::vbChecked;
}

void frmStepSampleDesign::chkSimulatedSampling_Click() {
  auto *box = ctlAs<forms::FormsCheckBox>("chkSimulatedSampling");
  mbSimulatedSampling = box && box->Value() == forms::vbChecked;
}

void frmStepSampleDesign::ShowTheProjectsSimulatedSampling(bool simulated) {
  mbSimulatedSampling = simulated;
  if (auto *box = ctlAs<forms::FormsCheckBox>("chkSimulatedSampling"))
    box->SetValue(simulated ? forms::vbChecked : forms::vbUnchecked);
  // Cleared after the box is set, so that the tick shown counts as the project's own until the
  // analyst clicks it.
  mSimulatedSamplingSetByTheAnalyst = false;
}

// Switching the separation on or off outdates a shown design just as a new distance does, so it
// shares that handler. The command state is applied last, when the report flag has already
// changed.
void frmStepSampleDesign::chkNewSampleSeparation_Click() {
  txtNewSampleSeparationDistance_Change();
  design::CurrentSampleDesignWindows().ApplyCommandState();
}

// Qt sends textChanged for text set by the program too, so filling the box in ShowTheStoredDesign
// also leads here. Other pictures keep their report flag.
void frmStepSampleDesign::txtNewSampleSeparationDistance_Change() {
  // A shown design no longer matches the settings, so it may not go into the report.
  if (glPictureContent == kNewSamplesPicture)
    plot::gbEnableTheAddToReportButton = false;
}

// The code is translated first, so design 17 counts as offered when the list holds 2.
bool frmStepSampleDesign::ListOffersTheDesign(long designCode) const {
  const auto &codes = galDesignTypeOfComboIndex;
  return std::find(codes.begin(), codes.end(), ListedDesignCode(designCode)) != codes.end();
}

// A design that the list does not hold leaves the selection, mlSamplingChoice and the description
// as they were, while the number and separation boxes are still filled. ListOffersTheDesign
// answers beforehand whether the design can be selected.
void frmStepSampleDesign::ShowTheStoredDesign(long designCode, long numberOfNewSamples, bool separate,
                                              double separationDistance) {
  const long listed = ListedDesignCode(designCode);
  // Stored code 1 equals its listed code and ticks the box; stored code 14 is listed as 1, differs
  // from it and clears the tick. Designs outside 1 to 4 leave the tick alone.
  if (HasUnsimulatedVariant(listed))
    if (auto *box = ctlAs<forms::FormsCheckBox>("chkSimulatedSampling"))
      box->SetValue(listed == designCode ? forms::vbChecked : forms::vbUnchecked);
  const auto &codes = galDesignTypeOfComboIndex;
  // The position in the code table is also the position in the combo box, so both must be filled
  // in the same order.
  for (size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == listed)
      if (auto *list = ctlAs<forms::FormsComboBox>("cmbSampleDesigns")) {
        list->SetListIndex(static_cast<int>(i));
        mlSamplingChoice = listed;
        SetSampleDesignDescription(listed);
      }
  // -999 stands for no number and empties the box; a stored 0 is shown as 0.
  if (auto *count = ctlAs<QLineEdit>("txtNumberOfNewSamples"))
    count->setText(numberOfNewSamples == -999 ? QString()
                                              : QString::fromStdString(vbrt::GeneralNumber(
                                                    static_cast<double>(numberOfNewSamples))));
  if (auto *box = ctlAs<forms::FormsCheckBox>("chkNewSampleSeparation"))
    box->SetValue(separate ? forms::vbChecked : forms::vbUnchecked);
  // A distance of 0 or below shows as an empty box, even when the separation is ticked.
  if (auto *distance = ctlAs<QLineEdit>("txtNewSampleSeparationDistance"))
    distance->setText(separationDistance > 0 && separationDistance != -999
                          ? QString::fromStdString(vbrt::GeneralNumber(separationDistance))
                          : QString());
}
