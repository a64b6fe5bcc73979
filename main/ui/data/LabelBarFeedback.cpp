#include "main/ui/data/LabelBarFeedback.h"

#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <climits>

namespace {
// A bar holds whole numbers of an int; progress beyond it (a file of several GB measured in
// bytes) is held at the ends.
int BarValue(double value) {
  return static_cast<int>(std::clamp(value, 0.0, static_cast<double>(INT_MAX)));
}
} // namespace

void LabelBarFeedback::SetText(const std::string &text) {
  mLabel.setText(QString::fromStdString(text));
  mLabel.repaint();
}

void LabelBarFeedback::SetMaximum(double maximum) {
  mBar.setRange(0, BarValue(maximum));
}

void LabelBarFeedback::SetProgress(double value) {
  mBar.setValue(std::min(BarValue(value), mBar.maximum()));
}
