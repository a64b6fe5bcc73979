/*
 * Drives the target value window through its modal loop and checks what reaches the risk
 * parameters. A queued timer fills in both fields and presses OK while ShowTheForm blocks; a
 * scripted responder catches the refusal prompt. Accepted entries are written to the parameters,
 * and refused ones leave the window open and the old values in place.
 */
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "main/core/clsRiskParameters.h"
#include "main/ui/analysis/frmTargetRisk.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

TEST(TargetRiskTest, ShowsTheTargetsAndStoresOnlyAcceptedOnes) {
  const QString refusal = "Invalid entry.  The target index must be greater than zero and the target risk "
                          "must be in the range [0,1]";
  struct Case {
    const char *index;
    const char *risk;
    bool accepted;
  } cases[] = {{"1", "1e-6", true},  {" 2.5 ", "0", true},  {"0.1", "1", true},  {"0", "1e-6", false},
               {"-1", "0.5", false}, {"abc", "0.5", false}, {"1", "1.5", false}, {"1", "-0.1", false},
               {"", "", false},      {"1", "1e-6x", false}};
  // The limits are tried from both sides: index 0 is refused and 0.1 taken, while risks 0 and 1
  // are both taken. Text after a number, as in "1e-6x", makes the entry invalid.
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.index) + " / " + c.risk);
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    clsRiskParameters risk;
    risk.setTargetIndex(1);
    risk.setTargetRisk(1e-5);
    frmTargetRisk window;
    bool stayedOpen = false;
    QTimer::singleShot(0, &window, [&] {
      EXPECT_EQ(window.txtTargetIndex->text(), "1");
      EXPECT_EQ(window.txtTargetRisk->text(), "1e-05");
      window.txtTargetIndex->setText(c.index);
      window.txtTargetRisk->setText(c.risk);
      window.cmdOK_Click();
      // An accepted entry hides the window. After a refusal it is still visible and has to be
      // cancelled here, or ShowTheForm would not return.
      stayedOpen = window.isVisible();
      if (stayedOpen)
        window.HideWithCancel();
    });
    window.ShowTheForm(risk);
    EXPECT_EQ(stayedOpen, !c.accepted);
    EXPECT_EQ(responder.promptTexts(), c.accepted ? QStringList{} : QStringList{refusal});
    if (c.accepted) {
      EXPECT_DOUBLE_EQ(risk.TargetIndex(), QString(c.index).trimmed().toDouble());
      EXPECT_DOUBLE_EQ(risk.TargetRisk(), QString(c.risk).toDouble());
    } else {
      // The values set before opening must survive both the refused OK and the cancel after it.
      EXPECT_EQ(risk.TargetIndex(), 1);
      EXPECT_EQ(risk.TargetRisk(), 1e-5);
    }
  }
}

TEST(TargetRiskTest, CaptionAndFieldsOfTheWindow) {
  frmTargetRisk window;
  EXPECT_EQ(window.windowTitle(), "Target Values");
  EXPECT_EQ(window.txtTargetIndex->objectName(), "txtTargetIndex");
  EXPECT_EQ(window.txtTargetRisk->objectName(), "txtTargetRisk");
}

} // namespace
