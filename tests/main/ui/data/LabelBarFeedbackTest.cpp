#include "main/ui/data/LabelBarFeedback.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

#include <climits>

TEST(LabelBarFeedback, TextGoesToTheLabelAndProgressToTheBar) {
  QLabel label;
  QProgressBar bar;
  LabelBarFeedback feedback(label, bar);
  feedback.SetText("Scanning data 40%");
  feedback.SetMaximum(250);
  feedback.SetProgress(100);
  EXPECT_EQ(label.text().toStdString(), "Scanning data 40%");
  EXPECT_EQ(bar.minimum(), 0);
  EXPECT_EQ(bar.maximum(), 250);
  EXPECT_EQ(bar.value(), 100);
  EXPECT_FALSE(feedback.IsCanceled());
}

TEST(LabelBarFeedback, MeasuresBeyondTheBarAreHeldAtItsEnds) {
  struct Case {
    double maximum, progress;
    int barMaximum, barValue;
  };
  const Case cases[] = {
      {5e9, 4e9, INT_MAX, INT_MAX}, // a file of several GB measured in bytes
      {100, 250, 100, 100},         // progress past the measure
      {100, -3, 100, 0},
  };
  for (const Case &c : cases) {
    QLabel label;
    QProgressBar bar;
    LabelBarFeedback feedback(label, bar);
    feedback.SetMaximum(c.maximum);
    feedback.SetProgress(c.progress);
    EXPECT_EQ(bar.maximum(), c.barMaximum) << c.maximum;
    EXPECT_EQ(bar.value(), c.barValue) << c.progress;
  }
}
