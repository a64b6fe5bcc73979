#include "main/ui/estimation/frmEstimationProgress.h"

#include "main/model/ProgressWindows.h"
#include "platform/forms/ProgressWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

#include <cmath>

// A line below the window's own: the window shows what it is told at its level.
class frmEstimationProgress::Line : public kova::Feedback {
public:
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

frmEstimationProgress::frmEstimationProgress()
    : mWindow(std::make_unique<forms::ProgressWindow>(kTaskLines)) {
  mWindow->setWindowTitle("Interpolating...");
  mWindow->SetCancelQuestion("Are you sure you want to cancel?");
  for (int line = 0; line < kTaskLines; ++line) {
    mWindow->taskLabel(line)->setVisible(false);
    mWindow->bar(line)->setVisible(false);
    mWindow->SetRange(line, 0, 0);
  }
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
  QCoreApplication::processEvents();
  return mWindow->ProcessWasCanceled();
}

kova::Feedback &frmEstimationProgress::Child() {
  return Below(0);
}

// Below the last task line comes the general message; below that nothing shows.
kova::Feedback &frmEstimationProgress::Below(int level) {
  if (level < kTaskLines)
    return *mLines[std::size_t(level)];
  return Feedback::Child();
}

void frmEstimationProgress::ShowText(int level, const std::string &text) {
  Appear();
  if (level == kTaskLines) {
    mWindow->SetMessage(QString::fromStdString(text));
    return;
  }
  if (!text.empty())
    mWindow->taskLabel(level)->setVisible(true);
  mWindow->SetTaskText(level, QString::fromStdString(text));
}

void frmEstimationProgress::ShowMaximum(int level, double maximum) {
  if (level == kTaskLines)
    return;
  Appear();
  const bool measured = maximum > 0;
  mWindow->taskLabel(level)->setVisible(measured || !mWindow->taskLabel(level)->text().isEmpty());
  mWindow->bar(level)->setVisible(measured);
  mWindow->SetRange(level, 0, measured ? int(std::lround(maximum)) : 0);
}

void frmEstimationProgress::ShowProgress(int level, double value) {
  if (level == kTaskLines)
    return;
  mWindow->SetValue(level, int(std::lround(value)));
}

void frmEstimationProgress::Appear() {
  if (mShown)
    return;
  mShown = true;
  mWindow->ShowTheWindow();
}

void InstallEstimationProgressWindow() {
  model::SetEstimationWindowFactory(
      []() -> std::unique_ptr<kova::Feedback> { return std::make_unique<frmEstimationProgress>(); });
}
