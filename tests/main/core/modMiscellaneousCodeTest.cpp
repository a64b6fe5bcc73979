/*
 * Checks name rules, time stamps, temporary file names, path splitting, the checks on a chosen
 * file, record counting and the return to the user's folder. The text rules run on fixed inputs,
 * while the file cases use real scratch folders, a real pipe and a real database. The ChosenFile
 * tests share a fixture that makes one existing file before each test and owns the responder. A
 * test that expects dialogs first puts that responder in scope, then queues the answers in the
 * order the dialogs will come.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <set>

#include "main/core/modCommonDatabase.h"
#include "main/core/modCommonFileFunctions.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/TestHome.h"

using namespace modMiscellaneousCode;

TEST(NameIsAcceptable, RulesOfTableNames) {
  struct Case {
    std::string name;
    bool plain;
    bool withoutOperators;
  };
  // The limit is 64 characters: 64 pass and 65 fail. An empty name passes both checks, so a caller
  // that needs a name has to test for that itself. A space is refused at the start but allowed
  // inside, and control characters such as tab and 31 are refused anywhere they appear here. The
  // two checks differ for =, < and > alone.
  const Case cases[] = {
      {"", true, true},
      {std::string(64, 'a'), true, true},
      {std::string(65, 'a'), false, false},
      {" Lead", false, false},
      {"Lead map", true, true},
      {"Lead.map", false, false},
      {"Lead!", false, false},
      {"Lead`s", false, false},
      {"Lead\"s", false, false},
      {"[Lead", false, false},
      {"Lead]", false, false},
      {"Lead\tmap", false, false},
      {std::string("Lead") + char(31), false, false},
      {"a=b", true, false},
      {"a<b", true, false},
      {"a>b", true, false},
      {"Lead (2)", true, true},
      {[] {
         // This makes 128 bytes, which pass only if the length is counted in characters and not in
         // bytes.
         std::string s;
         for (int i = 0; i < 64; ++i)
           s += "\xC3\xA9"; // 64 characters of two bytes each
         return s;
       }(),
       true, true},
  };
  for (const Case &c : cases) {
    // The brackets make leading spaces and empty names visible in a failure message.
    EXPECT_EQ(NameIsAcceptable(c.name), c.plain) << "[" << c.name << "]";
    EXPECT_EQ(NameIsAcceptableWithoutOperators(c.name), c.withoutOperators) << "[" << c.name << "]";
  }
}

TEST(TextsAreEqual, IgnoresLetterCaseOnly) {
  EXPECT_TRUE(TextsAreEqual("Surface Only", "SURFACE only"));
  // A trailing space counts as a difference, so nothing is trimmed before comparing.
  EXPECT_FALSE(TextsAreEqual("Surface Only", "Surface Only "));
  EXPECT_TRUE(TextsAreEqual("", ""));
}

TEST(DateTimeStamp, DropsSeparatorsAndCodesOtherCharacters) {
  // Slashes, colons and spaces are dropped, and other characters that are not digits become their
  // decimal codes. Here 12152026 and 21605 are followed by 80 for P and 77 for M. In the third
  // text each full stop turns into 46, so 15.12. becomes 15461246.
  EXPECT_EQ(DateTimeStampOf("12/15/2026 2:16:05 PM"), "12152026216058077");
  EXPECT_EQ(DateTimeStampOf("1/2/2027 11:00:00 AM"), "1220271100006577");
  EXPECT_EQ(DateTimeStampOf("15.12.2026 14:16:05"), "154612462026141605");
  const std::string now = DateTimeStamp();
  // Needed beside the next check, which an empty stamp would pass as well.
  EXPECT_FALSE(now.empty());
  EXPECT_EQ(now.find_first_not_of("0123456789"), std::string::npos);
}

TEST(TemporaryProjectFileName, NamesAreUniqueWithinASecondAndAvoidExistingFiles) {
  std::set<std::string> names;
  // The stamp counts whole seconds and twenty quick calls can share one, so the stamp alone cannot
  // keep these names apart.
  for (int i = 0; i < 20; ++i) {
    const std::string name = TemporaryProjectFileName();
    EXPECT_EQ(name.rfind("kvd", 0), 0u) << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".tmp") << name;
    // insert reports false in second when the name is already in the set, which catches a repeat.
    EXPECT_TRUE(names.insert(name).second) << name;
  }
  // A file that another instance left under the next plain name is not taken over.
  const std::string plain = "kvd" + DateTimeStamp() + ".tmp";
  QFile other(forms::AppPaths::inProgramFolder(QString::fromStdString(plain)));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.close();
  // If the clock moves on to the next second before this call, the stamp differs anyway, so the
  // timing cannot cause a false failure.
  EXPECT_NE(TemporaryProjectFileName(), plain);
  other.remove();
}

TEST(PathSplitting, FileNameAndFolder) {
  using namespace modCommonFileFunctions;
  // The split is at the last slash of either kind, and the folder keeps that slash. Without any
  // slash both functions return the whole text, so the folder result for b.csv is not a folder. A
  // path that ends in a slash has an empty file name.
  EXPECT_EQ(FileNameFromPath("C:\\a\\b.csv"), "b.csv");
  EXPECT_EQ(FolderFromPath("C:\\a\\b.csv"), "C:\\a\\");
  EXPECT_EQ(FileNameFromPath("/home/x/site.kvd"), "site.kvd");
  EXPECT_EQ(FolderFromPath("/home/x/site.kvd"), "/home/x/");
  EXPECT_EQ(FileNameFromPath("b.csv"), "b.csv");
  EXPECT_EQ(FolderFromPath("b.csv"), "b.csv");
  EXPECT_EQ(FileNameFromPath("/home/x/"), "");
}

class ChosenFile : public ::testing::Test {
protected:
  void SetUp() override {
    folder = kova::test::MakeScratchFolder("chosen");
    existing = folder + "/data.csv";
    QFile f(QString::fromStdString(existing));
    // A fatal failure here keeps the test body from running without its file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is closed when f goes out of scope at the end of SetUp, so the test finds these
    // bytes on disk.
    f.write("a,b\r\n");
  }
  std::string folder;
  std::string existing;
  // As a member it outlives the ScopedResponder that a test body creates on top of it.
  forms::ScriptedResponder responder;
};

TEST_F(ChosenFile, CsvKindAcceptsReadableFilesAndNamesEachRefusal) {
  forms::ScopedResponder scope(responder);
  struct Case {
    std::string path;
    bool ok;
    // Null stands for an accepted file, for which no message at all may appear.
    const char *message;
  };
  const std::string pipe = folder + "/pipe.csv";
  // Without the pipe its row would just test a missing file, so the test stops here if it cannot
  // be made.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const Case cases[] = {
      {existing, true, nullptr},
      // Opening a pipe would wait for a writer for ever.
      {pipe, false,
       "The file you selected is not a regular file (it may be a pipe or a device) and cannot be used. "
       "Choose another file."},
      {folder + "/missing.csv", false, "The file you selected was not found."},
      {folder + "/no/such/folder/x.csv", false, "The file you selected was not found."},
      {"", false, "The file name you selected was invalid. Try again."},
  };
  for (const Case &c : cases) {
    responder.clear();
    // Starts opposite to the expected result, so the check has to write the flag both when it
    // accepts and when it refuses.
    bool ok = !c.ok;
    CheckChosenFile("csv", c.path, false, ok);
    EXPECT_EQ(ok, c.ok) << c.path;
    if (c.message) {
      ASSERT_EQ(responder.promptTexts().size(), 1) << c.path;
      EXPECT_EQ(responder.promptTexts()[0].toStdString(), c.message);
    } else {
      EXPECT_TRUE(responder.promptTexts().isEmpty());
    }
  }
}

TEST_F(ChosenFile, KvdKindAsksBeforeReplacingAndRefusesInvalidNames) {
  forms::ScopedResponder scope(responder);
  bool ok = false;
  // For this kind a file that does not exist is a good answer and passes silently, whereas the csv
  // kind refuses it.
  CheckChosenFile("kvd", folder + "/new.kvd", false, ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(responder.promptTexts().isEmpty());

  // No and Cancel both end in false, so the caller cannot tell them apart by the flag.
  for (auto [answer, expected] :
       {std::pair{int(forms::vbYes), true}, {int(forms::vbNo), false}, {int(forms::vbCancel), false}}) {
    responder.clear();
    responder.queueMessage(answer);
    CheckChosenFile("kvd", existing, false, ok);
    EXPECT_EQ(ok, expected);
    ASSERT_EQ(responder.prompts().size(), 1u);
    EXPECT_EQ(responder.promptTexts()[0],
              "A KOVA file with this name already exists.  Do you want to replace it?");
    EXPECT_EQ(responder.prompts()[0].buttons, forms::vbYesNoCancel);
    // Return keeps the file.
    EXPECT_EQ(responder.prompts()[0].defaultButton, forms::vbDefaultButton2);
  }

  responder.clear();
  ok = true;
  CheckChosenFile("kvd", "", false, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(responder.promptTexts().value(0), "The file name you selected was invalid. Try again.");

  responder.clear();
  ok = true;
  // With the third argument true nobody is asked about replacing, and the existing file is refused
  // at once.
  CheckChosenFile("kvd", existing, true, ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(responder.promptTexts().isEmpty());

  ok = true;
  CheckChosenFile("txt", existing, false, ok);
  EXPECT_TRUE(ok) << "another kind leaves the flag as it was";
}

TEST_F(ChosenFile, QuietCheckOfAMissingFileSaysNothing) {
  forms::ScopedResponder scope(responder);
  bool ok = true;
  // The same argument silences the message for a missing file, but the flag is still cleared.
  CheckChosenFile("csv", folder + "/gone.shp", true, ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(ChosenFile, CommaDelimitedOutputChoiceAsksAgainAfterNo) {
  forms::ScopedResponder scope(responder);
  // The existing file is picked, the No brings the window back, and the cancel ends the choice
  // with false.
  responder.queueOpenFile(QString::fromStdString(existing));
  responder.queueMessage(forms::vbNo);
  responder.queueDialogCancel();
  std::string path;
  bool ok = true;
  modCommonDatabase::ChooseCommaDelimitedOutputFile(path, ok);
  EXPECT_FALSE(ok);
  ASSERT_EQ(responder.dialogs().size(), 2u);
  EXPECT_EQ(responder.dialogs()[0].fileName, "*.csv");
  EXPECT_EQ(responder.dialogs()[0].filter, "Comma Delimited(*.csv)|*.csv|All Files(*.*)|*.*");
  EXPECT_EQ(responder.promptTexts().value(0).toStdString(),
            existing + " already exists.  Do you want to replace it?");

  responder.clear();
  // No answer is queued for a question, because a new name is taken at once and comes back as the
  // full path.
  responder.queueOpenFile(QString::fromStdString(folder + "/fresh.csv"));
  modCommonDatabase::ChooseCommaDelimitedOutputFile(path, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(path, folder + "/fresh.csv");
}

TEST_F(ChosenFile, CountRecordsLeavesTheFirstRecordCurrent) {
  auto db = dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/count.kvd");
  db->Execute("CREATE TABLE T (TableIndexer INTEGER, Name TEXT)");
  auto empty = db->OpenRecordset("SELECT * FROM T");
  // Both an empty recordset and a null one count as 0, so a caller need not test for null first.
  EXPECT_EQ(modCommonDatabase::CountRecords(empty), 0);
  EXPECT_EQ(modCommonDatabase::CountRecords(nullptr), 0);
  db->Execute("INSERT INTO T VALUES (1, 'a'), (2, 'b'), (3, 'c')");
  // The ordering fixes which row comes first, on which the check of the current record relies.
  auto rs = db->OpenRecordset("SELECT * FROM T ORDER BY TableIndexer");
  EXPECT_EQ(modCommonDatabase::CountRecords(rs), 3);
  // Reading a after the count shows that the recordset stands on its first row again and can be
  // read from there.
  EXPECT_EQ(rs->Fields("Name").Value().AsString(), "a");
  long code = 0;
  // The code is 1 for this database, which db still holds open, and 3 for a path where there is no
  // file.
  modCommonDatabase::CheckDatabaseCanBeOpened(folder + "/count.kvd", code);
  EXPECT_EQ(code, 1);
  modCommonDatabase::CheckDatabaseCanBeOpened(folder + "/none.kvd", code);
  EXPECT_EQ(code, 3);
  db->Close();
}

TEST(ProgramFolder, ReturnToUserFolderFallsBackWhenTheFolderIsGone) {
  const std::string program = kova::test::MakeScratchFolder("program");
  const std::string user = kova::test::MakeScratchFolder("user");
  // ReturnToUserFolder takes no arguments and works from these two globals, so they must be set
  // before the call.
  modGlobalVariables::gsProgramFolder = program;
  modGlobalVariables::gsUserFolder = user;
  ReturnToUserFolder();
  EXPECT_EQ(QDir::currentPath().toStdString(), user);
  // This removes the folder the process is standing in, so the next call has to fall back to the
  // program folder.
  QDir(QString::fromStdString(user)).removeRecursively();
  ReturnToUserFolder();
  EXPECT_EQ(QDir::currentPath().toStdString(), program);
  bool missing = false;
  modDatabaseOperations::DirectoryIsMissing(user, missing);
  EXPECT_TRUE(missing);
  // The flag is still true from the call before, which shows that it is also cleared for a folder
  // that exists.
  modDatabaseOperations::DirectoryIsMissing(program, missing);
  EXPECT_FALSE(missing);
}
