#pragma once
// The single-bar progress window ("Processing....") of long loops over one kind of item
// (a retrieval that resolves duplicate groups, the values at a point, the duplicate
// search, per-contaminant loops): a task line with its bar, a message line and, where the
// work may be stopped, a Cancel button whose press is confirmed with "Are you sure you
// want to cancel?". While it is shown the other windows take no input; closing it only
// hides it. Callers drive it by ShowTheForm / UpdateTheForm / UnloadTheForm and read
// ProcessWasCanceled between steps, or hand it to the work as its feedback: it then shows
// itself when the work gives a measure of progress and hides when the work gives none any
// more. Without a widget application it shows nothing and is never cancelled.
#include <memory>
#include <string>

#include "main/core/Feedback.h"

namespace forms {
class ProgressWindow;
}

class frmSingleProgress : public kova::Feedback {
public:
  explicit frmSingleProgress(const std::string &caption = "Processing....", const std::string &generalMessage = "",
                             bool cancelAllowed = true);
  ~frmSingleProgress() override;
  frmSingleProgress(const frmSingleProgress &) = delete;
  frmSingleProgress &operator=(const frmSingleProgress &) = delete;

  // Sets the task line, the bar's range with the bar at its minimum and the message;
  // hides Cancel when disableCancel; clears the cancel flag; shows the window at once.
  void ShowTheForm(const std::string &subTaskCaption, long minimumSubtaskValue, long maximumSubtaskValue,
                   const std::string &generalMessage, bool disableCancel);
  // Sets the task line and the message; the bar moves only to a value within its range.
  void UpdateTheForm(const std::string &subTaskCaption, long subTaskValue, const std::string &generalMessage);
  void UnloadTheForm();
  // Lets the pending window events run (a pressed Cancel among them); true once the
  // analyst confirmed a cancel.
  bool ProcessWasCanceled() const;
  void setCaption(const std::string &caption);
  // The window itself (null without a widget application).
  forms::ProgressWindow *Window() const { return mWindow.get(); }

  void SetText(const std::string &text) override;
  // A maximum above 0 shows the window with an empty bar; 0 hides it.
  void SetMaximum(double maximum) override;
  void SetProgress(double value) override;
  bool IsCanceled() const override;

private:
  std::unique_ptr<forms::ProgressWindow> mWindow;
  std::string mSubTask;
  std::string mMessage;
  bool mCancelAllowed = false;
};
