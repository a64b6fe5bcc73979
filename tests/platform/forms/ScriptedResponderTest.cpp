/*
 * Checks the responder that answers prompts from queues instead of showing them, and uses it to
 * test CommonDialog. A ScopedResponder puts the script in use for its lifetime; MsgBox, InputBox
 * and the dialogs then take queued answers in order, while the script records each request for
 * later comparison. A dialog's answer is written back into the CommonDialog's properties, so later
 * calls on the same object start from the earlier result.
 */
#include <gtest/gtest.h>

#include "platform/forms/CommonDialog.h"
#include "platform/forms/InputBox.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"

using namespace forms;

TEST(ScriptedResponder, RecordsPromptsInOrderAndReturnsQueuedAnswers) {
  ScriptedResponder script;
  ScopedResponder guard(script);
  script.queueMessage(vbNo);
  script.queueInput(QStringLiteral("12.5"));
  script.queueMessage(vbCancel);

  EXPECT_EQ(MsgBox("Save the changes?", vbYesNo + vbQuestion, "KOVA"), vbNo);
  EXPECT_EQ(InputBox("Enter the cell size:", "Grid", "10"), QStringLiteral("12.5"));
  // The default button here is the second, No, but the queued Cancel takes precedence over it.
  EXPECT_EQ(MsgBox("Replace the file?", vbYesNoCancel + vbExclamation + vbDefaultButton2), vbCancel);

  ASSERT_EQ(script.records().size(), 3u);
  EXPECT_EQ(script.promptTexts(),
            QStringList({"Save the changes?", "Enter the cell size:", "Replace the file?"}));
  const auto prompts = script.prompts();
  // The single style number is recorded in parts: buttons, icon and default button are each
  // compared on their own, without the others added in.
  EXPECT_EQ(prompts[0].buttons, vbYesNo);
  EXPECT_EQ(prompts[0].icon, vbQuestion);
  EXPECT_TRUE(prompts[0].hasTitle);
  EXPECT_EQ(prompts[0].title, QStringLiteral("KOVA"));
  EXPECT_EQ(prompts[1].kind, PromptRequest::Kind::Input);
  EXPECT_EQ(prompts[1].title, QStringLiteral("Grid"));
  EXPECT_EQ(prompts[1].defaultText, QStringLiteral("10"));
  EXPECT_EQ(prompts[2].buttons, vbYesNoCancel);
  EXPECT_EQ(prompts[2].icon, vbExclamation);
  EXPECT_EQ(prompts[2].defaultButton, vbDefaultButton2);
  EXPECT_FALSE(prompts[2].hasTitle); // asked without a title of its own
  EXPECT_EQ(script.unansweredCount(), 0);
  EXPECT_EQ(script.pendingAnswers(), 0u);
}

// With nothing queued, the default button decides: Yes/No gives Yes, and with vbDefaultButton2 it
// gives No.
TEST(ScriptedResponder, UnqueuedQuestionsGetTheDefaultButtonAndAreCounted) {
  ScriptedResponder script;
  ScopedResponder guard(script);
  struct Case {
    int style;
    int expected;
  };
  const Case cases[] = {{vbOKOnly, vbOK},
                        {vbYesNo, vbYes},
                        {vbYesNo + vbDefaultButton2, vbNo},
                        {vbYesNoCancel + vbDefaultButton3, vbCancel},
                        {vbOKCancel + vbCritical + vbDefaultButton2, vbCancel},
                        {vbRetryCancel, vbRetry}};
  for (const Case &c : cases)
    EXPECT_EQ(MsgBox("?", c.style), c.expected) << c.style;
  // An input box without a queued answer is cancelled: an empty text.
  EXPECT_EQ(InputBox("Name?", "T", "proposed"), QString());
  // Six message boxes and the one input box make 7 unanswered questions.
  EXPECT_EQ(script.unansweredCount(), int(std::size(cases)) + 1);
}

TEST(ScriptedResponder, InputBoxCancelIsAnEmptyText) {
  ScriptedResponder script;
  ScopedResponder guard(script);
  // A queued nullopt is an answer of its own, meaning Cancel, and so differs from having nothing
  // queued.
  script.queueInput(std::nullopt);
  EXPECT_TRUE(InputBox("Name?", "", "x").isEmpty());
  // An empty title is recorded as no title at all.
  EXPECT_FALSE(script.prompts()[0].hasTitle);
}

TEST(ScriptedResponder, GuardRestoresThePreviousResponder) {
  ScriptedResponder outer, inner;
  ScopedResponder outerGuard(outer);
  {
    // Guards nest: this one ends with the inner block, which puts the outer script back in use
    // before the next MsgBox.
    ScopedResponder innerGuard(inner);
    MsgBox("inner");
  }
  MsgBox("outer");
  EXPECT_EQ(inner.promptTexts(), QStringList({"inner"}));
  EXPECT_EQ(outer.promptTexts(), QStringList({"outer"}));
}

TEST(CommonDialog, CancelRaises32755OnlyWithCancelError) {
  ScriptedResponder script;
  ScopedResponder guard(script);
  CommonDialog dlg;
  dlg.Filter = "KOVA files (*.kvd)|*.kvd|All files (*.*)|*.*";
  dlg.FileName = "keep.kvd";
  script.queueDialogCancel();
  EXPECT_FALSE(dlg.ShowOpen());
  EXPECT_EQ(dlg.FileName, QStringLiteral("keep.kvd")); // unchanged on Cancel

  dlg.CancelError = true;
  script.queueDialogCancel();
  try {
    dlg.ShowSave();
    // Reached only if ShowSave returns normally; without it a missing error would let the test
    // pass.
    FAIL() << "Cancel did not raise";
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 32755);
  }
  // The colour dialog follows the same rule.
  script.queueDialogCancel();
  // CancelError is still true from the step above, so this cancel raises as well.
  EXPECT_THROW(dlg.ShowColor(), vbrt::RtError);
}

TEST(CommonDialog, SaveAddsTheDefaultExtensionAndRecordsTheRequest) {
  ScriptedResponder script;
  ScopedResponder guard(script);
  CommonDialog dlg;
  dlg.DialogTitle = "Save As";
  dlg.Filter = "KOVA files (*.kvd)|*.kvd|Text (*.txt;*.csv)|*.txt;*.csv";
  dlg.FilterIndex = 2;
  dlg.DefaultExt = "kvd";
  dlg.InitDir = "/tmp/projects";
  dlg.Flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;
  // The answer carries the chosen path and the filter the user switched to, here from 2 to 1.
  script.queueOpenFile("/tmp/projects/site", 1);
  ASSERT_TRUE(dlg.ShowSave());
  // The typed name has no extension, so DefaultExt is added with a dot; FileTitle is the same name
  // without its folder.
  EXPECT_EQ(dlg.FileName, QStringLiteral("/tmp/projects/site.kvd"));
  EXPECT_EQ(dlg.FileTitle, QStringLiteral("site.kvd"));
  EXPECT_EQ(dlg.FilterIndex, 1);

  script.queueOpenFile("/tmp/projects/table.csv", 2);
  ASSERT_TRUE(dlg.ShowSave());
  EXPECT_EQ(dlg.FileName, QStringLiteral("/tmp/projects/table.csv")); // has an extension already

  // The viewer gives its extension as "*.jpg".
  dlg.DefaultExt = "*.jpg";
  // Only the "jpg" of "*.jpg" is used, so the name becomes view.jpg and not view.*.jpg.
  script.queueOpenFile("/tmp/projects/view", 1);
  ASSERT_TRUE(dlg.ShowSave());
  EXPECT_EQ(dlg.FileName, QStringLiteral("/tmp/projects/view.jpg"));

  const auto asked = script.dialogs();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].kind, FileDialogRequest::Kind::Save);
  EXPECT_EQ(asked[0].dialogTitle, QStringLiteral("Save As"));
  // The request holds the index as it was when the dialog was asked for, although the answer has
  // since set FilterIndex to 1.
  EXPECT_EQ(asked[0].filterIndex, 2);
  EXPECT_EQ(asked[0].initDir, QStringLiteral("/tmp/projects"));
  EXPECT_EQ(asked[0].flags, long(cdlOFNOverwritePrompt | cdlOFNHideReadOnly));
}

TEST(CommonDialog, SaveWithoutADefaultTakesTheChosenFiltersExtension) {
  ScriptedResponder script;
  ScopedResponder guard(script);
  CommonDialog dlg;
  dlg.Filter = "Comma Delimited (*.csv)|*.csv|EV 2D Grid (*.2grd)|*.2grd|ArcView File Set (hdr.adf)|hdr.adf|"
               "All Files (*.*)|*.*|Text (*.txt;*.csv)|*.txt;*.csv";
  struct Case {
    const char *typed;
    long index;
    const char *saved;
  };
  // The filter index counts from 1. An extension is added only when the chosen filter is a single
  // "*.ext" pattern and the name has none: 2 gives ".2grd", while "hdr.adf", "*.*" and the double
  // pattern "*.txt;*.csv" add nothing, and "site.asc" stays as typed.
  for (const Case &c : {Case{"/tmp/site", 2, "/tmp/site.2grd"}, Case{"/tmp/site", 1, "/tmp/site.csv"},
                        Case{"/tmp/site.asc", 2, "/tmp/site.asc"}, Case{"/tmp/hdr", 3, "/tmp/hdr"},
                        Case{"/tmp/site", 4, "/tmp/site"}, Case{"/tmp/site", 5, "/tmp/site"}}) {
    script.queueOpenFile(c.typed, c.index);
    ASSERT_TRUE(dlg.ShowSave());
    EXPECT_EQ(dlg.FileName.toStdString(), c.saved) << c.typed << " " << c.index;
  }
  // An open names an existing file: nothing is added.
  script.queueOpenFile("/tmp/site", 2);
  ASSERT_TRUE(dlg.ShowOpen());
  EXPECT_EQ(dlg.FileName.toStdString(), "/tmp/site");
}

TEST(CommonDialog, ColourAndFontTravelBothWays) {
  ScriptedResponder script;
  ScopedResponder guard(script);
  CommonDialog dlg;
  // The lowest byte is red, so this must reach the dialog as QColor(255, 0, 0).
  dlg.Color = 0x0000FF; // red as &HBBGGRR
  FileDialogAnswer colour;
  colour.accepted = true;
  colour.color = QColor(105, 167, 102);
  script.queueDialog(colour);
  ASSERT_TRUE(dlg.ShowColor());
  EXPECT_EQ(script.dialogs()[0].color, QColor(255, 0, 0));
  // The way back packs red lowest and blue highest: 105 + 42752 + 6684672 = 6727529.
  EXPECT_EQ(dlg.Color, 105 + 167 * 256 + 102 * 65536);

  FileDialogAnswer font;
  font.accepted = true;
  font.font = QFont("Liberation Serif", 14);
  font.font.setBold(true);
  script.queueDialog(font);
  dlg.FontName = "Liberation Sans";
  dlg.FontSize = 10;
  ASSERT_TRUE(dlg.ShowFont());
  // The request carries the size set before the call, 10, while the property afterwards holds the
  // 14 from the answer.
  EXPECT_EQ(script.dialogs()[1].font.pointSizeF(), 10.0);
  EXPECT_EQ(dlg.FontName, QStringLiteral("Liberation Serif"));
  EXPECT_DOUBLE_EQ(dlg.FontSize, 14.0);
  EXPECT_TRUE(dlg.FontBold);
  EXPECT_FALSE(dlg.FontItalic);
}
