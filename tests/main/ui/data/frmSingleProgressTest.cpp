/*
 * Checks a progress window with a single bar: its texts, the range that limits the bar, the
 * confirmed cancel, and hiding by the close box. The tests call frmSingleProgress and read the
 * result back from the widgets of the window it exposes. Questions to the user go to a scripted
 * responder, so an answer must be queued before the click that asks for it. The last test drives
 * the same object through SetText, SetMaximum and SetProgress, where setting the maximum shows or
 * hides the window.
 */
#include "main/ui/data/frmSingleProgress.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "platform/forms/MsgBox.h"
#include "platform/forms/ProgressWindow.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

QProgressBar &Bar(const frmSingleProgress &p) { return *p.Window()->bar(0); }
QString TaskText(const frmSingleProgress &p) { return p.Window()->taskLabel(0)->text(); }
QString Message(const frmSingleProgress &p) { return p.Window()->messageLabel()->text(); }

TEST(frmSingleProgress, ShowSetsTextsAndRangeAndUpdateMovesTheBarOnlyWithinIt) {
  frmSingleProgress progress;
  EXPECT_EQ(progress.Window()->windowTitle(), "Processing....");
  progress.ShowTheForm("Contaminant 1 of 4", 0, 4, "Statistics", false);
  EXPECT_TRUE(progress.Window()->isVisible());
  EXPECT_EQ(Bar(progress).value(), 0);
  struct Step {
    long value;
    int expected;
  };
  // With the range 0 to 4, 3 is taken, 5 and -1 leave the bar at 3, and the two ends 4 and 0 are
  // taken. The texts change even when the value is refused.
  for (const Step &s : {Step{3, 3}, Step{5, 3}, Step{-1, 3}, Step{4, 4}, Step{0, 0}}) {
    progress.UpdateTheForm("Contaminant " + std::to_string(s.value), s.value, "Working");
    EXPECT_EQ(Bar(progress).value(), s.expected) << s.value;
    EXPECT_EQ(TaskText(progress), QString("Contaminant %1").arg(s.value));
    EXPECT_EQ(Message(progress), "Working");
  }
  // A range whose minimum equals its maximum accepts only that one value.
  progress.ShowTheForm("One", 2, 2, "", false);
  progress.UpdateTheForm("One", 3, "");
  EXPECT_EQ(Bar(progress).value(), 2);
  progress.UnloadTheForm();
  EXPECT_FALSE(progress.Window()->isVisible());
}

TEST(frmSingleProgress, CancelIsConfirmedAndOnlyPossibleWhenAllowed) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  frmSingleProgress progress;
  progress.ShowTheForm("Layer 1", 0, 10, "", false);
  ASSERT_TRUE(progress.Window()->cancelButton()->isVisible());
  responder.queueMessage(forms::vbNo);
  progress.Window()->cancelButton()->click();
  EXPECT_FALSE(progress.ProcessWasCanceled());
  // The second pass clicks when the flag is already set: the question is asked again, which makes
  // three prompts with the earlier No.
  for (int i = 0; i < 2; ++i) {
    responder.queueMessage(forms::vbYes);
    progress.Window()->cancelButton()->click();
    EXPECT_TRUE(progress.ProcessWasCanceled());
  }
  ASSERT_EQ(responder.prompts().size(), 3u);
  EXPECT_EQ(responder.prompts()[0].text, "Are you sure you want to cancel?");
  EXPECT_EQ(responder.prompts()[0].buttons, forms::vbYesNo);
  EXPECT_EQ(responder.prompts()[0].icon, 0);
  // Showing the window again clears the flag; without Cancel it stays clear.
  progress.ShowTheForm("Layer 1", 0, 10, "", true);
  EXPECT_FALSE(progress.ProcessWasCanceled());
  EXPECT_FALSE(progress.Window()->cancelButton()->isVisible());
  EXPECT_FALSE(progress.IsCanceled());
}

TEST(frmSingleProgress, CloseBoxHidesWithoutCancellingAndUpdatesGoOn) {
  frmSingleProgress progress;
  progress.ShowTheForm("Block 1", 0, 10, "", false);
  progress.Window()->close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(progress.Window()->isVisible());
  EXPECT_FALSE(progress.ProcessWasCanceled());
  // The work does not have to notice that its window was closed, because updates still reach the
  // hidden bar.
  progress.UpdateTheForm("Block 7", 7, "");
  EXPECT_EQ(Bar(progress).value(), 7);
}

TEST(frmSingleProgress, AsFeedbackItShowsWhileTheWorkMeasuresProgress) {
  frmSingleProgress progress("Resolving Duplicates", "Lead", false);
  EXPECT_EQ(progress.Window()->windowTitle(), "Resolving Duplicates");
  progress.SetText("Group 1");
  progress.SetMaximum(5);
  EXPECT_TRUE(progress.Window()->isVisible());
  // The message is still the second constructor argument, so SetText did not write to this label.
  EXPECT_EQ(Message(progress), "Lead");
  EXPECT_FALSE(progress.Window()->cancelButton()->isVisible());
  progress.SetProgress(4);
  EXPECT_EQ(Bar(progress).value(), 4);
  // A maximum of 0 ends the feedback and hides the window without a call to UnloadTheForm.
  progress.SetMaximum(0);
  EXPECT_FALSE(progress.Window()->isVisible());
}

} // namespace
