#include "main/ui/estimation/frmEstimationProgress.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "platform/forms/MsgBox.h"
#include "platform/forms/ProgressWindow.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

constexpr int kParent = 0, kMain = 1, kSub = 2;

// A run shown alone: its layers on the first line, the share of the layer on the second,
// the estimated time remaining on the third, without a bar.
TEST(frmEstimationProgress, ARunShownAloneUsesTheTopLinesAndTheTimeHasNoBar) {
  frmEstimationProgress progress;
  EXPECT_EQ(progress.Window().windowTitle(), "Interpolating...");
  EXPECT_FALSE(progress.Window().isVisible()) << "nothing to show yet";
  progress.SetMaximum(2);
  progress.SetText("Layer 1 of 2");
  progress.Child().SetMaximum(100);
  progress.Child().SetText("Percent Complete 0.00%");
  progress.Child().Child().SetText("Estimated Time Remaining: Calculating...");
  EXPECT_TRUE(progress.Window().isVisible());
  EXPECT_TRUE(progress.Window().bar(kParent)->isVisible());
  EXPECT_TRUE(progress.Window().bar(kMain)->isVisible());
  EXPECT_TRUE(progress.Window().taskLabel(kSub)->isVisible());
  EXPECT_FALSE(progress.Window().bar(kSub)->isVisible());
  EXPECT_EQ(progress.Window().taskLabel(kSub)->text(), "Estimated Time Remaining: Calculating...");
  EXPECT_EQ(progress.Window().bar(kMain)->maximum(), 100);
}

// Under a caller's loop: the loop, the layers, the share of the layer, then the message.
TEST(frmEstimationProgress, EachSubTaskLevelHasItsLineAndTheFourthIsTheMessage) {
  frmEstimationProgress progress;
  progress.SetMaximum(3);
  progress.SetText("Sample 2 of 3");
  progress.SetProgress(1);
  kova::Feedback &layers = progress.Child();
  layers.SetMaximum(2);
  layers.SetText("Layer 2 of 2");
  layers.SetProgress(1);
  layers.Child().SetMaximum(100);
  layers.Child().SetText("Percent Complete 50.00%");
  layers.Child().SetProgress(50);
  layers.Child().Child().SetText("Estimated Time Remaining: 0:0:30");
  layers.Child().Child().Child().SetText("shown nowhere");
  EXPECT_EQ(progress.Window().taskLabel(kParent)->text(), "Sample 2 of 3");
  EXPECT_EQ(progress.Window().bar(kParent)->value(), 1);
  EXPECT_EQ(progress.Window().taskLabel(kMain)->text(), "Layer 2 of 2");
  EXPECT_EQ(progress.Window().bar(kMain)->value(), 1);
  EXPECT_EQ(progress.Window().taskLabel(kSub)->text(), "Percent Complete 50.00%");
  EXPECT_EQ(progress.Window().bar(kSub)->value(), 50);
  EXPECT_EQ(progress.Window().messageLabel()->text(), "Estimated Time Remaining: 0:0:30");
  // A value outside a bar's range leaves that bar.
  layers.SetProgress(3);
  EXPECT_EQ(progress.Window().bar(kMain)->value(), 1);
}

// Cancel asks first; only a Yes stops the run, at every line alike.
TEST(frmEstimationProgress, CancelAsksAndOnlyAYesStopsEveryLine) {
  frmEstimationProgress progress;
  progress.SetText("Layer 1 of 1");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  responder.queueMessage(forms::vbNo);
  progress.Window().cancelButton()->click();
  EXPECT_FALSE(progress.IsCanceled());
  EXPECT_FALSE(progress.Child().Child().IsCanceled());
  responder.queueMessage(forms::vbYes);
  progress.Window().cancelButton()->click();
  EXPECT_TRUE(progress.IsCanceled());
  EXPECT_TRUE(progress.Child().Child().IsCanceled());
  EXPECT_TRUE(progress.Child().Child().Child().Child().IsCanceled()) << "below the last line as well";
  EXPECT_EQ(responder.promptTexts(), QStringList(2, "Are you sure you want to cancel?"));
}

TEST(frmEstimationProgress, TheWindowClosesWhenTheRunLetsItGo) {
  auto progress = std::make_unique<frmEstimationProgress>();
  progress->SetText("Layer 1 of 1");
  QPointer<forms::ProgressWindow> window(&progress->Window());
  EXPECT_TRUE(window->isVisible());
  progress.reset();
  EXPECT_TRUE(window.isNull() || !window->isVisible());
}

} // namespace
