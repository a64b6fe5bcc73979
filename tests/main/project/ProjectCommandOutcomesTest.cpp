// The project file commands give their failures back to the window that ran them, and ask
// their questions through the analyst prompts: nothing is shown from below the windows.
#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/ProjectFileErrors.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Testing.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/FakeAnalystPrompts.h"

#include <filesystem>

using namespace projecttest;
namespace fs = std::filesystem;
using kova::QuestionAnswer;

namespace {

// Runs the open and save commands on real project files and checks how each outcome reaches the
// caller. Opening returns a message, empty on success or when the analyst declines; saving raises
// an RtError, which SaveFailure turns into text. MakeClosedProject prepares a file, Open hands its
// path to the current session, and the commands then work on the session's database, a working
// copy of that file. Questions are answered from a script by FakeAnalystPrompts, while the
// fixture's responder shows whether a prompt appeared elsewhere.
class ProjectCommandOutcomesTest : public ProjectTest {
protected:
  // Creates a site through the normal command and closes it again. Given a version, it opens the
  // file directly, outside the session, and rewrites the stored version, so the file looks as if
  // that version had saved it. An empty version keeps what the site was created with.
  std::string MakeClosedProject(const std::string &name, const std::string &version = {}) {
    const std::string path = dir + "/" + name;
    CreateSiteWithoutData(path);
    CloseProject();
    if (!version.empty()) {
      auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
      // Emptied first so that the table ends up with one row, numbered 1, carrying the requested
      // version.
      db->Execute("DELETE FROM [Version]");
      db->Execute("INSERT INTO [Version] ([Version], [TableIndexer]) VALUES (?, 1)", {dao::Value(version)});
      db->Close();
    }
    // Drops whatever was recorded during the preparation, so later checks on the prompts see just
    // the command under test.
    responder.clear();
    return path;
  }
  std::string Open(const std::string &path) {
    // OpenTheWorkspace takes no path; it opens the file named in the session, so the name must be
    // set first.
    kova::CurrentSession().SetProjectFileName(path);
    return modGlobalizedRoutines::OpenTheWorkspace();
  }
  // The failure a save raised ("" when none).
  template <class Save> std::string SaveFailure(Save &&save) {
    // Catches RtError alone; an exception of another type goes on to the test framework and fails
    // the test.
    try {
      save();
    } catch (const vbrt::RtError &failure) {
      return failure.Description();
    }
    return {};
  }
};

TEST_F(ProjectCommandOutcomesTest, ARefusedOpenGivesBackItsMessageAndShowsNothing) {
  const std::string path = MakeClosedProject("old.kvd", "Version 3.5.1");
  const auto before = fs::file_size(path);
  EXPECT_EQ(Open(path), modGlobalizedRoutines::kBackwardsMessage);
  // A refused file must not leave a database open in the session.
  EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(fs::file_size(path), before);
}

TEST_F(ProjectCommandOutcomesTest, AnOpenedProjectGivesBackNoMessage) {
  const std::string path = MakeClosedProject("fine.kvd");
  EXPECT_EQ(Open(path), "");
  EXPECT_TRUE(kova::CurrentSession().ProjectDatabase());
}

TEST_F(ProjectCommandOutcomesTest, TheVersion40QuestionOpensOnlyOnYes) {
  struct Case {
    // Answers handed out in order. The last case has none, which stands for a question left
    // unanswered and must count as declining.
    std::vector<QuestionAnswer> answers;
    bool opened;
  };
  int n = 0;
  for (const Case &c :
       {Case{{QuestionAnswer::Yes}, true}, Case{{QuestionAnswer::No}, false}, Case{{}, false}}) {
    const std::string path = MakeClosedProject("v40-" + std::to_string(++n) + ".kvd", "Version 4.0.200");
    // Passed to nothing: it has to exist while the command runs, and a new one per pass keeps the
    // questions of the passes apart.
    kova::test::FakeAnalystPrompts analyst;
    analyst.answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(Open(path), "") << n << ": declining is no failure";
    EXPECT_EQ(static_cast<bool>(kova::CurrentSession().ProjectDatabase()), c.opened) << n;
    ASSERT_EQ(analyst.asked.size(), 1u) << n;
    // rfind with position 0 looks at the start of the text, so this tests the beginning of the
    // question and leaves the rest open.
    EXPECT_EQ(analyst.asked[0].rfind("You are about to open a version 4.0 file.", 0), 0u) << n;
    // The Yes case leaves a project open, which must be gone before the next pass prepares its own
    // file.
    CloseProject();
  }
}

TEST_F(ProjectCommandOutcomesTest, AFailedSaveRaisesItsMessageAndShowsNothing) {
  const std::string path = MakeClosedProject("keep.kvd");
  ASSERT_EQ(Open(path), "");
  const auto before = fs::file_size(path);
  // Makes the first write of the save fail.
  dao::testing::FailNthWrite(1);
  const std::string failure = SaveFailure([] { return modGlobalizedRoutines::SaveTheWorkspace(); });
  // Switches the failure off again before anything else runs, so that later writes are not hit.
  dao::testing::FailNthWrite(0);
  // The message names both the project file and the working copy, so the session must still know
  // the copy's name after the failure.
  EXPECT_EQ(failure,
            modGlobalizedRoutines::SettingsWriteFailureMessage(path, kova::CurrentSession().WorkingCopyName(),
                                                               dao::errDiskIO, "Disk or network error."));
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(fs::file_size(path), before);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << "the working copy stays open";
}

TEST_F(ProjectCommandOutcomesTest, ASettingsWriteThatFailsRaisesAndKeepsTheWorkingCopy) {
  const std::string path = MakeClosedProject("settings.kvd");
  ASSERT_EQ(Open(path), "");
  const auto before = Content(*kova::CurrentSession().ProjectDatabase());
  // A changed setting, so an update that was kept in part would show in the content.
  kova::CurrentSession().Settings().plotRadius = 77;
  // Two writes succeed before the third fails, so the comparison below proves that those two are
  // undone as well.
  dao::testing::FailNthWrite(3);
  const std::string failure = SaveFailure([] {
    modGlobalizedRoutines::UpdateAllSettings(*kova::CurrentSession().ProjectDatabase(), nullptr, 0);
  });
  dao::testing::FailNthWrite(0);
  EXPECT_EQ(failure,
            modGlobalizedRoutines::SettingsWriteFailureMessage(path, kova::CurrentSession().WorkingCopyName(),
                                                               dao::errDiskIO, "Disk or network error."));
  EXPECT_EQ(Content(*kova::CurrentSession().ProjectDatabase()), before);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(ProjectCommandOutcomesTest, SavingOverAReadOnlyFileWritesNothingUnlessTheAnalystChoosesAnotherName) {
  const std::string path = MakeClosedProject("locked.kvd");
  ASSERT_EQ(Open(path), "");
  // Locked after opening, so it is the save that meets the read-only file.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const auto before = fs::file_size(path);
  const std::string other = dir + "/other.kvd";
  struct Case {
    std::vector<QuestionAnswer> answers;
    std::vector<std::string> files;
    bool saved;
  };
  // No answer, No, and Yes without a file name each save nothing. The second case has a file name
  // ready, which must stay unused after No. Yes with a name comes last because it creates
  // other.kvd and moves the session to it, after which the project is no longer read-only.
  for (const Case &c : {Case{{}, {}, false}, Case{{QuestionAnswer::No}, {other}, false},
                        Case{{QuestionAnswer::Yes}, {}, false}, Case{{QuestionAnswer::Yes}, {other}, true}}) {
    kova::test::FakeAnalystPrompts analyst;
    analyst.answers.assign(c.answers.begin(), c.answers.end());
    analyst.files.assign(c.files.begin(), c.files.end());
    // Starts as the opposite of the expected result, so a call that raised before assigning it
    // would fail the check.
    bool saved = !c.saved;
    EXPECT_EQ(SaveFailure([&] { saved = modGlobalizedRoutines::SaveTheWorkspace(); }), "");
    EXPECT_EQ(saved, c.saved);
    // One question per pass: the chosen name does not exist yet, so there is nothing to ask about
    // replacing.
    EXPECT_EQ(analyst.asked, std::vector<std::string>{modGlobalizedRoutines::ReadOnlySaveQuestion(path)});
    EXPECT_EQ(fs::exists(other), c.saved);
    // The locked file keeps its size in all four cases, also when the save goes to the other name.
    EXPECT_EQ(fs::file_size(path), before);
  }
  EXPECT_EQ(kova::CurrentSession().ProjectFileName(), other);
  // Makes the file writable again, since some platforms refuse to delete a read-only file.
  fs::permissions(path, fs::perms::owner_all);
}

} // namespace

namespace {

// Save of a read-only project offers another name; a name chosen there that is another
// project's file is replaced only when the analyst says so, and Return keeps it.
TEST_F(ProjectCommandOutcomesTest, SaveOfAReadOnlyProjectAsksBeforeReplacingAnotherProjectFile) {
  const std::string other = MakeClosedProject("other.kvd");
  const std::string path = MakeClosedProject("locked.kvd");
  ASSERT_EQ(Open(path), "");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The write time is compared rather than the size, since another project saved over it could
  // happen to be just as large.
  const auto otherBefore = fs::last_write_time(other);
  kova::CurrentSession().Settings().plotRadius = 77;
  struct Case {
    std::vector<QuestionAnswer> answers; // "another name?", then the replacement question
    bool saved;
  };
  // One Yes leaves the replacement question unanswered, which must count as No. The case with two
  // Yes answers comes last, because it moves the session to other.kvd and the earlier passes need
  // the locked project still open.
  for (const Case &c :
       {Case{{QuestionAnswer::Yes}, false}, Case{{QuestionAnswer::Yes, QuestionAnswer::No}, false},
        Case{{QuestionAnswer::Yes, QuestionAnswer::Yes}, true}}) {
    kova::test::FakeAnalystPrompts analyst;
    analyst.answers.assign(c.answers.begin(), c.answers.end());
    analyst.files = {other};
    bool saved = !c.saved;
    EXPECT_EQ(SaveFailure([&] { saved = modGlobalizedRoutines::SaveTheWorkspace(); }), "");
    EXPECT_EQ(saved, c.saved);
    // Both questions are asked in each pass, even when the script has an answer for just the
    // first.
    ASSERT_EQ(analyst.asked.size(), 2u);
    EXPECT_EQ(analyst.defaults.back(), QuestionAnswer::No);
    EXPECT_EQ(fs::last_write_time(other) != otherBefore, c.saved);
    // After a refusal the session keeps the locked file's name, so the choice of another name
    // takes effect only once the save goes through.
    EXPECT_EQ(kova::CurrentSession().ProjectFileName(), c.saved ? other : path);
  }
  fs::permissions(path, fs::perms::owner_all);
}

} // namespace
