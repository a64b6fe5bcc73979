#include <gtest/gtest.h>

#include "platform/forms/CommonDialog.h"
#include "platform/forms/InputBox.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/QuietResponder.h"
#include "platform/forms/ScriptedResponder.h"

using namespace forms;

// While the quiet responder lives, every message box is answered with its default button and
// an input box is cancelled, none of them reaching the responder in use; afterwards that one
// answers again.
TEST(QuietResponder, AnswersWithTheDefaultButtonShowsNothingAndPutsTheResponderBack) {
  ScriptedResponder script;
  ScopedResponder guard(script);
  script.queueMessage(vbNo);
  {
    const QuietResponder quiet;
    struct Case {
      int style;
      int expected;
    };
    const Case cases[] = {{vbOKOnly, vbOK},
                          {vbYesNo, vbYes},
                          {vbYesNo + vbDefaultButton2, vbNo},
                          {vbYesNoCancel + vbDefaultButton3, vbCancel},
                          {vbOKCancel + vbCritical + vbDefaultButton2, vbCancel},
                          {vbRetryCancel + vbQuestion, vbRetry}};
    for (const Case &c : cases)
      EXPECT_EQ(MsgBox("?", c.style), c.expected) << c.style;
    EXPECT_EQ(InputBox("Name?", "T", "proposed"), QString());
  }
  EXPECT_TRUE(script.records().empty()) << "a quiet question reached the responder in use";
  EXPECT_EQ(MsgBox("Save the changes?", vbYesNo), vbNo);
  EXPECT_EQ(script.promptTexts(), QStringList{"Save the changes?"});
}
