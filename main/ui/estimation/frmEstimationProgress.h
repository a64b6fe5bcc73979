#pragma once
// The progress window of estimation runs ("Interpolating..."), as their feedback: the
// window's own line is the top task (a caller's loop, or the layers of a run shown alone),
// each Child() the line below it (the layers, the share of a layer done), and the fourth
// level the general message ("Estimated Time Remaining: ..."). A line shows once it has a
// text or a measure; its bar only with a measure. Cancel asks "Are you sure you want to
// cancel?" before it stops the run. The window shows at its first line and closes when it
// is destroyed.
#include "main/core/Feedback.h"

#include <array>
#include <memory>

namespace forms {
class ProgressWindow;
}

class frmEstimationProgress : public kova::Feedback {
public:
  frmEstimationProgress();
  ~frmEstimationProgress() override;
  frmEstimationProgress(const frmEstimationProgress &) = delete;
  frmEstimationProgress &operator=(const frmEstimationProgress &) = delete;

  void SetText(const std::string &text) override;
  void SetMaximum(double maximum) override;
  void SetProgress(double value) override;
  // Runs the event pump first, so that a pressed Cancel is seen.
  bool IsCanceled() const override;
  kova::Feedback &Child() override;
  forms::ProgressWindow &Window() const { return *mWindow; }

  static constexpr int kTaskLines = 3;

private:
  class Line;
  void ShowText(int level, const std::string &text);
  void ShowMaximum(int level, double maximum);
  void ShowProgress(int level, double value);
  kova::Feedback &Below(int level);
  void Appear();

  std::unique_ptr<forms::ProgressWindow> mWindow;
  std::array<std::unique_ptr<Line>, kTaskLines> mLines;
  bool mShown = false;
};

// Makes estimation runs without a window of their caller show this one.
void InstallEstimationProgressWindow();
