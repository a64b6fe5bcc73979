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
    EXPECT_EQ(MsgBox("Refused.", vbOKOnly + vbExclamation), vbOK);
    EXPECT_EQ(MsgBox("Go on?", vbYesNo), vbYes);
    EXPECT_EQ(MsgBox("Replace the file?", vbYesNoCancel + vbDefaultButton2), vbNo);
    EXPECT_EQ(MsgBox("Try again?", vbAbortRetryIgnore + vbDefaultButton3), vbIgnore);
    EXPECT_EQ(InputBox("Name?", "T", "proposed"), QString());
  }
  EXPECT_TRUE(script.records().empty()) << "a quiet question reached the responder in use";
  EXPECT_EQ(MsgBox("Save the changes?", vbYesNo), vbNo);
  EXPECT_EQ(script.promptTexts(), QStringList{"Save the changes?"});
}
