#pragma once
// The feedback of work shown in a window's caption line and progress bar: the text goes to
// the label at once (repainted, since the work keeps the event loop busy), the measure and
// the progress to the bar. A window without a Cancel button is never cancelled. Windows
// that show import or creation work through a label and a bar hand this to the work.
#include "main/core/Feedback.h"

class QLabel;
class QProgressBar;

class LabelBarFeedback : public kova::Feedback {
public:
  LabelBarFeedback(QLabel &label, QProgressBar &bar) : mLabel(label), mBar(bar) {}

  void SetText(const std::string &text) override;
  // The bar runs from 0; a maximum beyond the bar's range is held at its largest value.
  void SetMaximum(double maximum) override;
  void SetProgress(double value) override;

private:
  QLabel &mLabel;
  QProgressBar &mBar;
};
