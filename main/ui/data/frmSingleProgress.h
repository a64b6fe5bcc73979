#pragma once
// The small progress window of long sample data work (a retrieval that resolves duplicate
// groups, the values at a point, the duplicate search): its caption, the caller's message,
// a line that says what is being done, a bar and, where the work may be stopped, a Cancel
// button whose press is confirmed with "Are you sure you want to cancel?". The work sees it
// only as its feedback: the window shows itself when the work gives it a measure of progress
// and hides when the work gives none any more (or the window goes). Without a widget
// application it shows nothing and is never cancelled.
#include <memory>
#include <string>

#include "main/core/Feedback.h"

class frmSingleProgress : public kova::Feedback {
public:
  frmSingleProgress(const std::string &caption, const std::string &generalMessage, bool cancelAllowed);
  ~frmSingleProgress() override;
  frmSingleProgress(const frmSingleProgress &) = delete;
  frmSingleProgress &operator=(const frmSingleProgress &) = delete;

  void SetText(const std::string &text) override;
  // A maximum above 0 shows the window with an empty bar; 0 hides it.
  void SetMaximum(double maximum) override;
  void SetProgress(double value) override;
  // Lets the window's events run (the Cancel button among them) when the work may be
  // stopped; true once the analyst confirmed the cancel.
  bool IsCanceled() const override;

private:
  struct Widgets;
  std::unique_ptr<Widgets> mWidgets;
  bool mCancelAllowed = false;
  bool mCanceled = false;
};
