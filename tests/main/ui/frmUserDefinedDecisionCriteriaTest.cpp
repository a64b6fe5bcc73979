/*
 * Drives the criterion dialog through its text box and button handlers, and checks what
 * ShowTheForm leaves in the two variables passed to it. Each test queues a zero-delay timer first,
 * so that its lambda types and clicks while ShowTheForm is still running; the expectations after
 * the call then see the final outcome. A scripted responder is installed for the length of each
 * test and records the prompts, which lets a test compare refusals by their text.
 */
#include "main/ui/frmUserDefinedDecisionCriteria.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/forms/ScriptedResponder.h"

namespace {

TEST(UserDefinedDecisionCriteriaTest, RefusesEmptyAndNonNumericTextsAndReturnsTypedNumber) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  frmUserDefinedDecisionCriteria dialog;
  EXPECT_EQ(dialog.windowTitle(), "User Defined Decision Criteria");
  double criterion = 2.5;
  bool ok = false;
  QTimer::singleShot(0, &dialog, [&] {
    EXPECT_EQ(dialog.lblUserDefinedCriteria->text(), "Probability Cleanup Value");
    EXPECT_EQ(dialog.txtUserDefinedDecisionCriteria->text(), "2.5");
    EXPECT_EQ(dialog.lblUnit->text(), "A probability from 0 to 1.");
    EXPECT_TRUE(dialog.lblUnit->isVisible());
    dialog.txtUserDefinedDecisionCriteria->setText("");
    dialog.cmdOK_Click();
    EXPECT_TRUE(dialog.isVisible());
    // The text starts with a good number, so this catches a parser that stops at the first bad
    // character and takes 0.8.
    dialog.txtUserDefinedDecisionCriteria->setText("0.8x");
    dialog.cmdOK_Click();
    EXPECT_TRUE(dialog.isVisible());
    dialog.txtUserDefinedDecisionCriteria->setText("0.75");
    dialog.cmdOK_Click();
  });
  dialog.ShowTheForm("Probability Cleanup Value", "A probability from 0 to 1.", criterion, ok);
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(criterion, 0.75);
  EXPECT_EQ(responder.promptTexts(),
            (QStringList{"You must enter a valid number.", "You must enter a valid number."}));
}

// The goal offered is the number last typed in full: 15.000000000000002 in 15 digits would
// read "15", and OK unchanged would give another goal.
TEST(UserDefinedDecisionCriteriaTest, OffersTheLastGoalAsTheNumberTypedAndOkKeepsIt) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  frmUserDefinedDecisionCriteria dialog;
  // In 15 digits 0.1 + 0.2 would read "0.3", while 12.6 is a number whose short form is already
  // exact. The comparison below is for equality, without a tolerance.
  for (const double typed : {15.000000000000002, 0.1 + 0.2, 12.6}) {
    double criterion = typed;
    bool ok = false;
    QString offered;
    QTimer::singleShot(0, &dialog, [&] {
      offered = dialog.txtUserDefinedDecisionCriteria->text();
      dialog.cmdOK_Click();
    });
    dialog.ShowTheForm("User defined decision goal", "In the unit of the Lead values.", criterion, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(criterion, typed) << offered.toStdString();
  }
  dialog.UnloadTheForm();
}

TEST(UserDefinedDecisionCriteriaTest, CancelAndCloseBoxKeepTheCriterion) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  frmUserDefinedDecisionCriteria dialog;
  double criterion = 40;
  // Starting from true proves that the dialog itself writes false when it is cancelled.
  bool ok = true;
  QTimer::singleShot(0, &dialog, [&] {
    dialog.txtUserDefinedDecisionCriteria->setText("12");
    dialog.cmdCancel_Click();
  });
  dialog.ShowTheForm("User defined decision goal", "In the unit of the Lead values.", criterion, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(criterion, 40);

  // The same dialog object is shown a second time, so the flag is set back to true before the
  // close box is tried.
  ok = true;
  QTimer::singleShot(0, &dialog, [&] {
    dialog.txtUserDefinedDecisionCriteria->setText("12");
    dialog.close();
  });
  dialog.ShowTheForm("User defined decision goal", "In the unit of the Lead values.", criterion, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(criterion, 40);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  dialog.UnloadTheForm();
}

} // namespace
