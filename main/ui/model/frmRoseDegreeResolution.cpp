/*
 * Lets the user choose into how many increments 180 degrees are split for a rose diagram, by
 * slider or by typing the degrees per increment. mResolution holds the number of increments, while
 * the text box shows 180 divided by it. Typed degrees are turned into a whole count and put into
 * the slider, whose change handler updates mResolution and the box. Choose runs the whole dialog
 * and gives the count, or -1 when cancelled; a time estimate can be requested before deciding.
 */
#include "main/ui/model/frmRoseDegreeResolution.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "main/core/clsErrorReport.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/FormsSlider.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"

namespace {
// Twips to pixels at the program's 15 twips per pixel.
QRect Tw(int left, int top, int width, int height) {
  return QRect(left / 15, top / 15, width / 15, height / 15);
}
// Rounds for display: 180 / 7 = 25.714... becomes 25.71. Ties follow the floating-point rounding
// mode, by default to the even neighbour.
double RoundTo2(double value) {
  return std::nearbyint(value * 100) / 100;
}
} // namespace

frmRoseDegreeResolution::frmRoseDegreeResolution() {
  setObjectName("frmRoseDegreeResolution");
  setWindowTitle("Rose Degree Resolution");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // The buttons sit below the estimate's four lines, and the window holds them whole.
  constexpr int kButtonsTop = 2880, kButtonHeight = 420;
  // (2880 + 420) / 15 + 8 gives a height of 228 pixels, 8 of them a margin below the buttons.
  setFixedSize(3450 / 15, (kButtonsTop + kButtonHeight) / 15 + 8);
  auto named = [this](auto *w, const char *name, QRect place) {
    w->setObjectName(name);
    w->setGeometry(place);
    return w;
  };
  txtResolution =
      named(new QLabel("Choose a degree resolution for the Rose Diagram.  The higher the resolution the "
                       "longer the calculation will take.",
                       this),
            "txtResolution", Tw(120, 120, 3135, 615));
  txtResolution->setWordWrap(true);
  txtCurrentResolution =
      named(new QLabel("Current Resolution :", this), "txtCurrentResolution", Tw(120, 900, 1455, 255));
  txtbxCurrentResolution = named(new QLineEdit("0", this), "txtbxCurrentResolution", Tw(1560, 840, 495, 285));
  txtPerIncrement =
      named(new QLabel("degree(s) per increment", this), "txtPerIncrement", Tw(2160, 840, 1200, 375));
  txtPerIncrement->setWordWrap(true);
  sDegreeResolution =
      named(new forms::FormsSlider(Qt::Horizontal, this), "sDegreeResolution", Tw(120, 1320, 3135, 495));
  // The range counts increments, not degrees: 1 is a single step of 180 degrees, 180 are steps of
  // 1 degree.
  sDegreeResolution->SetRange(1, 180);
  cmbTimeCalculation =
      named(new QPushButton("Estimate Time", this), "cmbTimeCalculation", Tw(120, 1920, 1100, 495));
  txtTimeCalculation = named(new QLabel(this), "txtTimeCalculation", Tw(1320, 1920, 1935, 855));
  txtTimeCalculation->setWordWrap(true);
  cmbDrawRose =
      named(new QPushButton("Draw Rose", this), "cmbDrawRose", Tw(120, kButtonsTop, 975, kButtonHeight));
  cmbCancel = named(new QPushButton("Cancel", this), "cmbCancel", Tw(1215, kButtonsTop, 855, kButtonHeight));
  cmdHelp = named(new QPushButton("Help", this), "cmdHelp", Tw(2265, kButtonsTop, 855, kButtonHeight));
  connect(sDegreeResolution, &forms::FormsSlider::Change, this, [this] { sDegreeResolution_Change(); });
  // Scrolling updates the tooltip; the resolution itself changes with the Change signal.
  connect(sDegreeResolution, &forms::FormsSlider::Scroll, this,
          [this](int value) { sDegreeResolution->setToolTip(QString::number(value) + " Increments"); });
  // Qt sends editingFinished on Return as well as when the box loses the focus.
  connect(txtbxCurrentResolution, &QLineEdit::editingFinished, this,
          [this] { txtbxCurrentResolution_LostFocus(); });
  connect(cmbTimeCalculation, &QPushButton::clicked, this, [this] { cmbTimeCalculation_Click(); });
  connect(cmbDrawRose, &QPushButton::clicked, this, [this] { cmbDrawRose_Click(); });
  connect(cmbCancel, &QPushButton::clicked, this, [this] { cmbCancel_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  modDatabaseOperations::SetFormHelpContext(*this, 3507);
  setClosePolicy(ClosePolicy::Cancel);
  modMiscellaneousCode::CenterForm(*this);
}

double frmRoseDegreeResolution::ShowTheForm(double resolution, const modRoseDiagram::RoseInput &input,
                                            clsVariographyDirection &direction) {
  // The input is copied, but the direction is kept as a pointer and must outlive the modal run.
  mInput = input;
  mDirection = &direction;
  // Set in advance so that closing the window in any way other than "Draw Rose" gives -1.
  mCancelled = true;
  mResolution = resolution;
  // The slider takes whole numbers, so 12.4 is placed at 12.
  sDegreeResolution->SetValue(static_cast<int>(std::nearbyint(resolution)));
  ShowDegrees();
  txtTimeCalculation->clear();
  ShowModal();
  // -1 cannot be mistaken for a choice, as the slider starts at 1.
  return mCancelled ? -1 : mResolution;
}

double frmRoseDegreeResolution::Choose(double initial, const modRoseDiagram::RoseInput &input,
                                       clsVariographyDirection &direction) {
  // A new dialog for each call, so no state carries over from an earlier choice.
  frmRoseDegreeResolution dialog;
  const double chosen = dialog.ShowTheForm(initial, input, direction);
  dialog.Unload();
  return chosen;
}

void frmRoseDegreeResolution::ShowDegrees() {
  // 18 increments show as 10 degrees. mResolution must not be 0 here.
  txtbxCurrentResolution->setText(QString::fromStdString(vbrt::GeneralNumber(RoundTo2(180 / mResolution))));
}

void frmRoseDegreeResolution::sDegreeResolution_Change() {
  mResolution = sDegreeResolution->Value();
  ShowDegrees();
}

void frmRoseDegreeResolution::txtbxCurrentResolution_LostFocus() {
  const std::string text = txtbxCurrentResolution->text().toStdString();
  const double degrees = vbrt::IsNumeric(text) ? vbrt::CDbl(text) : 0;
  if (vbrt::IsNumeric(text) && degrees >= 1 && degrees <= 180) {
    // Rounds down to a whole count: 7 degrees give 25.71, so 25 increments, and the box then shows
    // 7.2. Degrees from 1 to 180 give counts from 180 to 1, which fits the slider's range.
    const int increments = static_cast<int>(std::floor(180 / degrees));
    if (increments != mResolution) {
      sDegreeResolution->SetValue(increments);
      // Called directly so that mResolution and the box are updated whether or not SetValue raises
      // Change; a second run gives the same result.
      sDegreeResolution_Change();
    }
    return;
  }
  forms::MsgBox("Resolution must be a numeric value between 1 and 180.", forms::vbOKOnly);
  // The slider was not touched by the refused text, so the box can be restored from it.
  txtbxCurrentResolution->setText(
      QString::fromStdString(vbrt::GeneralNumber(RoundTo2(180.0 / sDegreeResolution->Value()))));
}

void frmRoseDegreeResolution::cmbTimeCalculation_Click() {
  txtTimeCalculation->setText("Calculating...");
  // Paints at once, because the timing below blocks the event loop and setText alone would just
  // schedule a repaint.
  txtTimeCalculation->repaint();
  if (!mDirection)
    return;
  clsErrorReport errors;
  errors.setErrorLocation("Home");
  // The same count goes into the timing and into the text, so the estimate describes the setting
  // that was timed.
  const double increments = sDegreeResolution->Value();
  const double seconds = modRoseDiagram::TimeRoseIncrement(mInput, *mDirection, increments, errors);
  txtTimeCalculation->setText(
      QString::fromStdString(modRoseDiagram::RoseTimeEstimateText(seconds, increments)));
}

void frmRoseDegreeResolution::cmbDrawRose_Click() {
  // Set before hiding, since ShowTheForm reads the flag as soon as ShowModal returns.
  mCancelled = false;
  HideWithOk();
}

void frmRoseDegreeResolution::cmbCancel_Click() {
  mCancelled = true;
  HideWithCancel();
}
