#pragma once
// The progress window of estimation runs ("Interpolating..."): parent, main and sub task
// lines with their bars, the general message and a Cancel button that asks "Are you sure
// you want to cancel?" before it stops the run.
#include "main/model/EstimationProgress.h"

#include <memory>

namespace forms {
class ProgressWindow;
}

class frmEstimationProgress : public model::EstimationProgress {
public:
  frmEstimationProgress();
  ~frmEstimationProgress() override;
  void ShowTheForm(bool showParentTask, const std::string &parentTaskCaption, long minimumParentTaskValue,
                   long maximumParentTaskValue, const std::string &mainTaskCaption, long minimumMainTaskValue,
                   long maximumMainTaskValue, const std::string &subTaskCaption, long minimumSubTaskValue,
                   long maximumSubTaskValue, const std::string &generalMessage) override;
  void UpdateTheForm(const std::string &parentTaskCaption, long parentTaskValue,
                     const std::string &mainTaskCaption, long mainTaskValue,
                     const std::string &subTaskCaption, long subTaskValue,
                     const std::string &generalMessage) override;
  void UnloadTheForm() override;
  // Runs the event pump first, so that a pressed Cancel is seen.
  bool ProcessWasCanceled() const override;
  std::string ParentTaskCaption() const override;
  long ParentTaskValue() const override;
  forms::ProgressWindow &Window() const { return *mWindow; }

private:
  std::unique_ptr<forms::ProgressWindow> mWindow;
};

// Makes estimation runs without a window of their caller show this one.
void InstallEstimationProgressWindow();
