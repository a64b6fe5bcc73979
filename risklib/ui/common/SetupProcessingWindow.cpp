/*
 * Shows how far a set-up has got while it runs on the user-interface thread. BeginRun shows and
 * paints the window and starts the timer, ShowText and ShowBar put in the new state, and EndRun
 * paints once more and hides the window. ShowText lets pending events through only when that timer
 * shows that enough time has passed.
 */
#include "risklib/ui/common/SetupProcessingWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

#include "platform/forms/Twips.h"
#include "risklib/ui/common/WindowPlacement.h"

namespace plova {

namespace {

constexpr int kBarSteps = 1000;
constexpr qint64 kPumpMilliseconds = 50;

// Leaves clicks and key presses in the queue, so the analyst cannot start something else halfway
// through a run.
void PaintNow() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

SetupProcessingWindow::SetupProcessingWindow(const char *objectName, const char *caption, long helpContextId,
                                             QWidget *parent)
    : QDialog(parent) {
  setObjectName(objectName);
  setWindowTitle(caption);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
  setFixedSize(forms::Twips::ToPixels(4995), forms::Twips::ToPixels(1200));
  Label2 = PlaceInTwips(new QLabel("Zida Setup", this), 90, 150, 4770, 255);
  Label2->setObjectName("Label2_1");
  ProgressBar1 = PlaceInTwips(new QProgressBar(this), 90, 525, 4770, 180);
  ProgressBar1->setObjectName("ProgressBar1_1");
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setValue(0);
  CenterFormOnScreen(*this);
  SetHelpContextIds(*this, helpContextId);
}

void SetupProcessingWindow::BeginRun() {
  show();
  PaintNow();
  mSincePump.restart();
}

void SetupProcessingWindow::EndRun() {
  Label2->repaint();
  PaintNow();
  hide();
}

void SetupProcessingWindow::ShowText(const std::string &text) {
  const QString shown = QString::fromStdString(text);
  if (Label2->text() == shown)
    return;
  Label2->setText(shown);
  Label2->adjustSize();
  Label2->repaint();
  // A timer that was never started is not valid; the first text is then painted without waiting.
  if (!mSincePump.isValid() || mSincePump.elapsed() >= kPumpMilliseconds) {
    PaintNow();
    mSincePump.restart();
  }
}

void SetupProcessingWindow::ShowBar(double minimum, double maximum, double value) {
  // An empty or reversed range counts as a span of 1, which avoids a division by zero.
  const double span = maximum > minimum ? maximum - minimum : 1.0;
  ProgressBar1->setRange(0, kBarSteps);
  // Adding 0.5 rounds to the nearest step: value 2 in 0 to 3 gives 667, not 666.
  ProgressBar1->setValue(static_cast<int>((value - minimum) / span * kBarSteps + 0.5));
}

} // namespace plova
