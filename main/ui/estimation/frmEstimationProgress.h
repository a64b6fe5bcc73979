#pragma once
// The progress window of estimation runs ("Interpolating..."), as their feedback: the
// window's own line is the top task (a caller's loop, or the layers of a run shown alone),
// each Child() the line below it (the layers, the share of a layer done), and the fourth
// level the general message ("Estimated Time Remaining: ..."). A line shows once it has a
// text or a measure; its bar only with a measure. Cancel asks "Are you sure you want to
// cancel?" before it stops the run. The window shows at its first line and closes when it
// is destroyed.
// A run reports far more often than anyone can read: the window draws itself (and only
// itself) at most every kDrawInterval of its clock, and lets the events run, so that Cancel
// is answered, at most every kPumpInterval. What it was told last is drawn at the first
// report or question after the interval.
#include "main/core/Feedback.h"
#include "platform/forms/Pace.h"

#include <array>
#include <chrono>
#include <memory>
#include <string>

namespace forms {
class ProgressWindow;
}

class frmEstimationProgress : public kova::Feedback {
public:
  using Clock = forms::PaceClock;
  // The clock that paces drawing and the event pump: the steady clock unless given.
  explicit frmEstimationProgress(Clock clock = {});
  ~frmEstimationProgress() override;
  frmEstimationProgress(const frmEstimationProgress &) = delete;
  frmEstimationProgress &operator=(const frmEstimationProgress &) = delete;

  void SetText(const std::string &text) override;
  void SetMaximum(double maximum) override;
  void SetProgress(double value) override;
  // Runs the event pump first when it is due, so that a pressed Cancel is seen.
  bool IsCanceled() const override;
  kova::Feedback &Child() override;
  forms::ProgressWindow &Window() const { return *mWindow; }

  static constexpr int kTaskLines = 3;
  static constexpr std::chrono::milliseconds kDrawInterval{250};
  static constexpr std::chrono::milliseconds kPumpInterval{100};

private:
  class Line;
  // What a task line is to show when the window is next drawn.
  struct LineView {
    std::string text;
    bool labelShown = false, barShown = false;
    int maximum = 0, value = 0;
  };
  void ShowText(int level, const std::string &text);
  void ShowMaximum(int level, double maximum);
  void ShowProgress(int level, double value);
  kova::Feedback &Below(int level);
  // Shows the window with what it was told, or draws and pumps when they are due.
  void Told();
  void Paced() const;
  void Draw() const;

  Clock mClock;
  std::unique_ptr<forms::ProgressWindow> mWindow;
  std::array<std::unique_ptr<Line>, kTaskLines> mLines;
  std::array<LineView, kTaskLines> mViews;
  std::string mMessage;
  bool mShown = false;
  mutable bool mChanged = false;
  mutable forms::PaceInterval mDraw{kDrawInterval}, mPump{kPumpInterval};
};

// Makes estimation runs without a window of their caller show this one.
void InstallEstimationProgressWindow();
