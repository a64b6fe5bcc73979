// What headless code asks and tells the analyst, answered by a scripted analyst or by
// nobody (the defaults before any window is installed).
#include <gtest/gtest.h>

#include <fstream>

#include "main/core/AnalystPrompts.h"
#include "main/core/modCommonDatabase.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/FakeAnalystPrompts.h"
#include "tests/support/TestHome.h"

namespace {

using kova::QuestionAnswer;
using kova::test::FakeAnalystPrompts;

TEST(AnalystPrompts, WithoutWindowsNoQuestionIsAnsweredYesAndNoFileIsChosen) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  kova::test::NobodyAnswers nobody;
  // With nobody to answer, a Yes/No question comes back as No and one with a Cancel button as
  // Cancel, so calling code has to treat both as a refusal.
  EXPECT_EQ(kova::Prompts().Ask("Replace?", kova::QuestionButtons::YesNo), QuestionAnswer::No);
  EXPECT_EQ(kova::Prompts().Ask("Return?", kova::QuestionButtons::YesNoCancel), QuestionAnswer::Cancel);
  EXPECT_FALSE(kova::AskYesNo("Delete?"));
  // The non-empty start value tells a string left alone from one that was cleared.
  std::string chosen = "unchanged";
  EXPECT_FALSE(kova::Prompts().ChooseFile(kova::FileDialogKind::Save, "*.csv", "All|*.*", chosen));
  EXPECT_EQ(chosen, "unchanged");
  kova::Prompts().Tell("a note");
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << "no message box without windows";
  EXPECT_TRUE(responder.dialogs().empty());
}

TEST(AnalystPrompts, AFakeIsInstalledForItsScopeOnly) {
  // Prompts() is compared by address: inside the block it must be the fake itself, and once the
  // block has ended the fake's lifetime it must be the earlier object again.
  kova::AnalystPrompts *before = &kova::Prompts();
  {
    FakeAnalystPrompts fake;
    EXPECT_EQ(&kova::Prompts(), &fake);
  }
  EXPECT_EQ(&kova::Prompts(), before);
}

TEST(ChooseCommaDelimitedOutputFile, AnExistingFileIsTakenOnlyAfterYes) {
  const std::string folder = kova::test::MakeScratchFolder("promptedcsv");
  const std::string existing = folder + "/old.csv";
  // The temporary stream is closed at the end of this statement, so the file is on disk before the
  // chooser looks for it.
  std::ofstream(existing) << "kept";
  struct Case {
    QuestionAnswer answer;
    bool ok;
    int dialogs;
  };
  // After No the dialog comes back; nobody chooses again, so nothing is chosen.
  for (const Case &c : {Case{QuestionAnswer::Yes, true, 1}, Case{QuestionAnswer::No, false, 2}}) {
    FakeAnalystPrompts analyst;
    analyst.files = {existing};
    analyst.answers = {c.answer};
    std::string path;
    // Starts as the opposite of the expected result, so a call that left it unset would fail in
    // both cases.
    bool ok = !c.ok;
    modCommonDatabase::ChooseCommaDelimitedOutputFile(path, ok);
    EXPECT_EQ(ok, c.ok);
    // After No the path is empty although the first dialog did return a file: a name the analyst
    // declined must not reach the caller.
    EXPECT_EQ(path, c.ok ? existing : std::string());
    EXPECT_EQ(analyst.dialogs, c.dialogs);
    EXPECT_EQ(analyst.asked,
              std::vector<std::string>{existing + " already exists.  Do you want to replace it?"});
    // Return keeps the file.
    EXPECT_EQ(analyst.defaults, std::vector<QuestionAnswer>{QuestionAnswer::No});
  }
}

TEST(ChooseCommaDelimitedOutputFile, AFolderIsRefusedWithItsMessage) {
  FakeAnalystPrompts analyst;
  analyst.files = {kova::test::MakeScratchFolder("promptedfolder")};
  std::string path;
  bool ok = true;
  // The refusal arrives as told text with ok cleared, not as an exception; ok starts true so that
  // the call has to clear it.
  modCommonDatabase::ChooseCommaDelimitedOutputFile(path, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(analyst.told,
            std::vector<std::string>{"An error (75) has occurred in checking the selected file.  "
                                     "Please check the format of the file and file path and retry "
                                     "or make sure no other application is using it."});
}

} // namespace
