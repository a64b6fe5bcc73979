/*
 * Checks the modal life of a dialog: shown, edited, closed under different policies and unloaded
 * once. ShowModal does not return until the dialog is dismissed, so each test first queues its
 * steps on a zero timer, and they run inside the modal loop. Where a policy shows a message, a
 * scripted responder answers in place of a person and records the prompt.
 */
#include <gtest/gtest.h>

#include "platform/forms/DialogBase.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"

#include <QLineEdit>
#include <QTimer>

using namespace forms;

namespace {
// A small dialog of the kind the program shows: the caller sets Value, the person edits
// it, OK hides the window and the caller reads Value back.
class ValueDialog : public DialogBase {
public:
  ValueDialog() {
    edit = new QLineEdit(this);
    edit->setObjectName("txtValue");
  }
  QLineEdit *edit;
  int unloads = 0;

protected:
  void FormUnload() override { ++unloads; }
};
} // namespace

TEST(DialogBase, ModalProtocolLeavesTheWindowReadableAfterOk) {
  ValueDialog dlg;
  dlg.edit->setText("10");
  QTimer::singleShot(0, &dlg, [&] {
    EXPECT_TRUE(dlg.isVisible());
    dlg.edit->setText("25");
    dlg.HideWithOk();
  });
  EXPECT_TRUE(dlg.ShowModal());
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.edit->text(), "25") << "the caller still reads the controls";
  dlg.Unload();
  // A second Unload does nothing, so the handler has run once in all.
  dlg.Unload();
  EXPECT_EQ(dlg.unloads, 1);
  EXPECT_FALSE(dlg.IsLoaded());
}

TEST(DialogBase, ClosePolicies) {
  ScriptedResponder script;
  // Declared after the script and so destroyed before it, which means the guard never refers to a
  // dead responder.
  ScopedResponder guard(script);
  struct Case {
    DialogBase::ClosePolicy policy;
    std::optional<int> answer; // to the close question
    bool staysOpen;
    bool canceled;
    int prompts;
  };
  const Case cases[] = {
      {DialogBase::ClosePolicy::Hide, {}, false, false, 0},
      {DialogBase::ClosePolicy::Cancel, {}, false, true, 0},
      {DialogBase::ClosePolicy::Refuse, {}, true, false, 1},
      {DialogBase::ClosePolicy::RefuseWithQuestion, vbNo, true, false, 1},
      {DialogBase::ClosePolicy::RefuseWithQuestion, vbYes, false, true, 1},
      {DialogBase::ClosePolicy::RefuseSilently, {}, true, false, 0},
  };
  int n = 0;
  for (const Case &c : cases) {
    // Prompts are counted per case, so the records of the case before have to go first.
    script.clear();
    if (c.answer)
      script.queueMessage(*c.answer);
    ValueDialog dlg;
    dlg.setClosePolicy(c.policy, "Please finish the step first.");
    bool stillVisible = false;
    QTimer::singleShot(0, &dlg, [&] {
      dlg.close();
      stillVisible = dlg.isVisible();
      // When the policy refuses the close, the window is still up and ShowModal would never return
      // unless it is ended here.
      if (stillVisible)
        dlg.HideWithOk(); // end the modal loop
    });
    dlg.ShowModal();
    EXPECT_EQ(stillVisible, c.staysOpen) << "case " << n;
    // In a refused case it was HideWithOk that ended the dialog, so Canceled says nothing about
    // the attempted close.
    if (!c.staysOpen) {
      EXPECT_EQ(dlg.Canceled(), c.canceled) << "case " << n;
    }
    EXPECT_EQ(int(script.records().size()), c.prompts) << "case " << n;
    if (c.prompts > 0) {
      EXPECT_EQ(script.promptTexts().front(), "Please finish the step first.");
    }
    ++n;
  }
}

TEST(DialogBase, EscapeFollowsTheClosePolicy) {
  ValueDialog dlg;
  dlg.setClosePolicy(DialogBase::ClosePolicy::Cancel);
  // Qt's dialogs turn the Escape key into reject(), which here has to end as a cancelled close.
  QTimer::singleShot(0, &dlg, [&] { dlg.reject(); });
  EXPECT_FALSE(dlg.ShowModal());
  EXPECT_TRUE(dlg.Canceled());
}
