/*
 * Checks the progress window that a long calculation shows, updates and unloads. It is not modal,
 * and its Cancel button just raises a flag after a confirmation; the window stays open until the
 * work loop acts on it.
 */
#include "risklib/ui/common/frmTableProgress.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

TEST(TableProgress, ShowsCaptionAndMovesTheBarOnlyInsideItsRange) {
  frmTableProgress window;
  EXPECT_EQ(window.windowTitle(), "Progress");
  EXPECT_EQ(window.RiskHelpContextID(), 1049);
  window.ShowTheForm("", 0, 100, 0);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.isModal());
  window.UpdateTheForm("Lead (2 of 5)", 40, "ignored");
  EXPECT_EQ(window.lblContaminant->text(), "Lead (2 of 5)");
  // The position is remembered instead of being expected as 40, so the test does not depend on the
  // bar's own scale.
  const int atForty = window.prgMainProgressBar->value();
  // Values beyond either end of 0 to 100 leave the bar where it was, while the label still
  // follows.
  for (double outside : {100.5, -1.0}) {
    window.UpdateTheForm("Zinc (3 of 5)", outside, "");
    EXPECT_EQ(window.prgMainProgressBar->value(), atForty) << outside;
  }
  EXPECT_EQ(window.lblContaminant->text(), "Zinc (3 of 5)");
  window.UpdateTheForm("Copper (5 of 5)", 100, "");
  EXPECT_EQ(window.prgMainProgressBar->value(), window.prgMainProgressBar->maximum());
  EXPECT_TRUE(window.lblTimeElapsed->text().isEmpty());
  EXPECT_TRUE(window.lblTimeRemaining->text().isEmpty());
  window.UnloadTheForm();
  EXPECT_FALSE(window.isVisible());
}

TEST(TableProgress, CancelAsksAndOnlyYesRaisesTheFlagUntilTheNextShow) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  frmTableProgress window;
  window.ShowTheForm("", 0, 100, 0);
  QPushButton *cancel = window.findChild<QPushButton *>("cmdCancel");
  ASSERT_NE(cancel, nullptr);
  // The answer must be queued before the click, because the question is asked during it.
  responder.queueMessage(forms::vbNo);
  cancel->click();
  EXPECT_FALSE(window.ProcessWasCanceled);
  responder.queueMessage(forms::vbYes);
  cancel->click();
  EXPECT_TRUE(window.ProcessWasCanceled);
  EXPECT_TRUE(window.isVisible()) << "stopping is the work loop's task";
  EXPECT_EQ(responder.promptTexts(),
            QStringList({"Are you sure you want to cancel?", "Are you sure you want to cancel?"}));
  // Showing the window again lowers the flag, so a new run does not start out cancelled.
  window.ShowTheForm("", 0, 100, 0);
  EXPECT_FALSE(window.ProcessWasCanceled);
}

} // namespace
