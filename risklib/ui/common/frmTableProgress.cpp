/*
 * Shows the progress of a long table in a modeless window that the work loop drives. ShowTheForm
 * sets the range and clears the cancel flag, UpdateTheForm moves the bar, and UnloadTheForm closes
 * the window. The Cancel button stops nothing by itself: the loop has to read ProcessWasCanceled
 * and end its work.
 */
#include "risklib/ui/common/frmTableProgress.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "risklib/ui/common/WindowPlacement.h"

namespace {

// The bar works in whole steps; a thousand steps per unit keeps fractions of a percent.
constexpr double kStepsPerUnit = 1000;

// Rounds to the nearest step instead of cutting off: 12.3456 becomes 12346.
int Steps(float value) {
  return static_cast<int>(std::lround(value * kStepsPerUnit));
}

} // namespace

frmTableProgress::frmTableProgress(QWidget *parent) : QDialog(parent) {
  setObjectName("frmTableProgress");
  setWindowTitle("Progress");
  setModal(false);
  resize(forms::Twips::ToPixels(5190), forms::Twips::ToPixels(1710));
  lblContaminant = plova::PlaceInTwips(new QLabel(this), 120, 120, 3495, 255);
  lblContaminant->setObjectName("lblContaminant");
  prgMainProgressBar = plova::PlaceInTwips(new QProgressBar(this), 120, 480, 4935, 255);
  prgMainProgressBar->setObjectName("prgMainProgressBar");
  prgMainProgressBar->setTextVisible(false);
  lblTimeElapsed = plova::PlaceInTwips(new QLabel(this), 120, 840, 2535, 255);
  lblTimeElapsed->setObjectName("lblTimeElapsed");
  lblTimeRemaining = plova::PlaceInTwips(new QLabel(this), 2880, 840, 2175, 255);
  lblTimeRemaining->setObjectName("lblTimeRemaining");
  auto *cancel = plova::PlaceInTwips(new QPushButton("Cancel", this), 1920, 1200, 1335, 375);
  cancel->setObjectName("cmdCancel");
  connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  // Without a primary screen the window stays where the system puts it.
  if (const QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // A window larger than the free area would get a negative position; it starts at 0 instead, so
    // its top left corner stays visible.
    move(std::max(0, (area.width() - width()) / 2), std::max(0, (area.height() - height()) / 2));
  }
}

void frmTableProgress::ShowTheForm(const std::string &asMainTaskCaption, double adMinimumTaskValue,
                                   double adMaximumTaskValue, double adCurrentTaskValue) {
  lblContaminant->setText(QString::fromStdString(asMainTaskCaption));
  // The bounds are narrowed to float just as UpdateTheForm narrows its values, so a value equal to
  // a bound as a double still passes the range check.
  mMinimum = static_cast<float>(adMinimumTaskValue);
  mMaximum = static_cast<float>(adMaximumTaskValue);
  // The range comes before the value, because QProgressBar ignores a value outside its current
  // range.
  prgMainProgressBar->setRange(Steps(mMinimum), Steps(mMaximum));
  prgMainProgressBar->setValue(Steps(static_cast<float>(adCurrentTaskValue)));
  lblTimeElapsed->clear();
  lblTimeRemaining->clear();
  ProcessWasCanceled = false;
  show();
  // Paints at once, as the caller's loop may not return to the event loop for a while. It handles
  // no clicks: Cancel is noticed only when events are processed.
  repaint();
}

void frmTableProgress::UpdateTheForm(const std::string &asMainTaskCaption, double adCurrentTaskValue,
                                     const std::string &) {
  lblContaminant->setText(QString::fromStdString(asMainTaskCaption));
  const float value = static_cast<float>(adCurrentTaskValue);
  // A value outside the range leaves the bar where it was, while the caption still changes.
  if (value >= mMinimum && value <= mMaximum)
    prgMainProgressBar->setValue(Steps(value));
  repaint();
}

void frmTableProgress::UnloadTheForm() {
  close();
}

// Answering No leaves the flag alone, so a cancel that was confirmed earlier stays in force.
void frmTableProgress::cmdCancel_Click() {
  if (forms::MsgBox("Are you sure you want to cancel?", forms::vbYesNo, "KOVA") == forms::vbYes)
    ProcessWasCanceled = true;
}
