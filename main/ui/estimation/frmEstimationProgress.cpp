/*
 * Gathers the reports of nested tasks and draws them in one progress window at a limited rate. A
 * report only changes the stored line views or the message and marks them as changed; Draw later
 * copies them to the widgets. The window reports at level 0, and each child is a Line one level
 * lower that forwards to the same functions. Texts and maxima pass through Told, which shows the
 * window the first time, while values and cancel questions go to Paced, which draws and runs
 * events when due.
 */
#include "main/ui/estimation/frmEstimationProgress.h"

#include "main/model/ProgressWindows.h"
#include "platform/forms/DoEvents.h"
#include "platform/forms/ProgressWindow.h"

#include <QLabel>
#include <QLayout>
#include <QProgressBar>

#include <cmath>
#include <utility>

// A line below the window's own: the window shows what it is told at its level.
class frmEstimationProgress::Line : public kova::Feedback {
public:
  // The window owns its lines, and each line refers back to it, so a reference got from Child()
  // must not be used after the window is destroyed.
  Line(frmEstimationProgress &window, int level) : mWindow(window), mLevel(level) {}
  void SetText(const std::string &text) override { mWindow.ShowText(mLevel, text); }
  void SetMaximum(double maximum) override { mWindow.ShowMaximum(mLevel, maximum); }
  void SetProgress(double value) override { mWindow.ShowProgress(mLevel, value); }
  bool IsCanceled() const override { return mWindow.IsCanceled(); }
  kova::Feedback &Child() override { return mWindow.Below(mLevel); }

private:
  frmEstimationProgress &mWindow;
  int mLevel;
};

// mClock is declared before mWindow and so is ready when the window receives its copy. The first
// Draw hides the still empty lines before anything is shown.
frmEstimationProgress::frmEstimationProgress(Clock clock)
    : mClock(forms::SteadyClockUnless(std::move(clock))),
      mWindow(std::make_unique<forms::ProgressWindow>(kTaskLines, nullptr, mClock)) {
  mWindow->setWindowTitle("Interpolating...");
  mWindow->SetCancelQuestion("Are you sure you want to cancel?");
  Draw();
  // Levels count from 1 but the array from 0: mLines[0] speaks for level 1, and the last entry for
  // level 3, the message.
  for (int level = 1; level <= kTaskLines; ++level)
    mLines[std::size_t(level - 1)] = std::make_unique<Line>(*this, level);
}

frmEstimationProgress::~frmEstimationProgress() {
  mWindow->hide();
}

void frmEstimationProgress::SetText(const std::string &text) {
  ShowText(0, text);
}
void frmEstimationProgress::SetMaximum(double maximum) {
  ShowMaximum(0, maximum);
}
void frmEstimationProgress::SetProgress(double value) {
  ShowProgress(0, value);
}

bool frmEstimationProgress::IsCanceled() const {
  Paced();
  return mWindow->ProcessWasCanceled();
}

kova::Feedback &frmEstimationProgress::Child() {
  return Below(0);
}

// Below the last task line comes the general message; below that nothing shows.
kova::Feedback &frmEstimationProgress::Below(int level) {
  // The index is the asker's level, and the entry there is the line one lower: Below(0) gives
  // level 1, Below(2) the message. Level 3 has no entry.
  if (level < kTaskLines)
    return *mLines[std::size_t(level)];
  return Feedback::Child();
}

void frmEstimationProgress::ShowText(int level, const std::string &text) {
  // The message level equals the size of mViews, so it must branch off before the array is
  // indexed.
  if (level == kTaskLines) {
    mMessage = text;
  } else {
    LineView &line = mViews[std::size_t(level)];
    // Once shown, a label stays when its text becomes empty; only ShowMaximum can hide it again.
    line.labelShown = line.labelShown || !text.empty();
    line.text = text;
  }
  mChanged = true;
  Told();
}

void frmEstimationProgress::ShowMaximum(int level, double maximum) {
  if (level == kTaskLines)
    return;
  LineView &line = mViews[std::size_t(level)];
  // A maximum of 0 or less takes the bar away, and the label too if it has no text. Each new
  // maximum starts again from 0.
  const bool measured = maximum > 0;
  line.labelShown = measured || !line.text.empty();
  line.barShown = measured;
  line.maximum = measured ? int(std::lround(maximum)) : 0;
  line.value = 0;
  mChanged = true;
  Told();
}

// A value outside the bar's range leaves the bar where it is.
void frmEstimationProgress::ShowProgress(int level, double value) {
  if (level == kTaskLines)
    return;
  LineView &line = mViews[std::size_t(level)];
  // Values round to whole steps: with a maximum of 10, both 3.6 and 4.2 give 4, and the second
  // asks for no redraw.
  const int at = int(std::lround(value));
  if (at >= 0 && at <= line.maximum && at != line.value) {
    line.value = at;
    mChanged = true;
  }
  Paced();
}

// The first report draws before showing, so the window opens with its content. The clock is read
// afterwards, so the time spent on showing does not count towards the intervals.
void frmEstimationProgress::Told() {
  if (mShown) {
    Paced();
    return;
  }
  mShown = true;
  Draw();
  mWindow->ShowTheWindow();
  const auto now = mClock();
  mDraw.Start(now);
  mPump.Start(now);
}

// Drawing is considered only for a shown window with something new, but events are run regardless
// of either. It is const because IsCanceled calls it, hence the mutable pacing members.
void frmEstimationProgress::Paced() const {
  const auto now = mClock();
  if (mShown && mChanged && mDraw.Due(now)) {
    Draw();
    mWindow->repaint();
  }
  if (mPump.Due(now))
    forms::DoEvents();
}

void frmEstimationProgress::Draw() const {
  for (int level = 0; level < kTaskLines; ++level) {
    const LineView &line = mViews[std::size_t(level)];
    mWindow->taskLabel(level)->setVisible(line.labelShown);
    mWindow->taskLabel(level)->setText(QString::fromStdString(line.text));
    QProgressBar *bar = mWindow->bar(level);
    // The range goes first because QProgressBar ignores a value outside its current range.
    bar->setVisible(line.barShown);
    bar->setRange(0, line.maximum);
    bar->setValue(line.value);
  }
  mWindow->messageLabel()->setText(QString::fromStdString(mMessage));
  // The lines shown or hidden take their places before the window is drawn, and the window
  // grows to hold longer texts (it never shrinks, so that it does not jump at every report).
  mWindow->layout()->activate();
  // Width and height grow separately: a hint of 400 by 90 for a window of 350 by 120 gives 400 by
  // 120.
  const QSize wanted = mWindow->sizeHint().expandedTo(mWindow->size());
  if (wanted != mWindow->size())
    mWindow->resize(wanted);
  mChanged = false;
}

// Only the factory is registered here; each call of it builds a new window, owned by whoever
// receives the pointer.
void InstallEstimationProgressWindow() {
  model::SetEstimationWindowFactory(
      []() -> std::unique_ptr<kova::Feedback> { return std::make_unique<frmEstimationProgress>(); });
}
