/*
 * Checks how the match library lists the chemicals of a source table, turns the chosen entry into
 * the replacement, and behaves when the source does not open. The fixture writes a profile file
 * and points the library at it; each test changes what it needs and then calls ShowMatchupOptions,
 * which runs the window. Where a window is expected, ChooseEntry must be called first, as it
 * queues the choice and records the title and entries the window shows.
 */
#include "risklib/ui/humanhealth/SingleMatchLibrary.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QStringList>

#include <filesystem>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ui/humanhealth/frmSingleMatch.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TestHome.h"
#include "tests/support/ToxicologicalProfilesFile.h"

namespace {

class SingleMatchTest : public ::testing::Test {
protected:
  void SetUp() override {
    kova::test::WriteToxicologicalFile(path, kova::test::StandardProfiles());
    match.SourceDatabaseName = path;
    match.SourceRecordSetName = "ToxicologicalProfiles";
    // Field positions count from 0: the name is the first field and the CAS number the second.
    match.FieldWhereMatchingNameMayBeFound = 0;
    match.FieldWhereMatchingCASMayBeFound = 1;
    match.ThereIsACasNumberColumn = true;
    match.ChemicalName = "Chromium";
    match.CaptionForMatchupForm = "Toxicological Relink";
  }
  // Chooses entry `entry` of the window when it shows, noting what it lists.
  void ChooseEntry(int entry) {
    // The entry counts from 0, as list rows do. The notes go into members of the fixture because
    // the callback runs later, inside ShowMatchupOptions.
    kova::test::AnswerNextModal<frmSingleMatch>([this, entry](frmSingleMatch &window) {
      shownTitle = window.windowTitle();
      for (int row = 0; row < window.List1->count(); ++row)
        shownEntries << window.List1->item(row)->text();
      window.List1->setCurrentRow(entry);
      window.SelectTheEntry();
    });
  }
  // The path is built from the folder, so the folder has to be declared first.
  std::string folder = kova::test::MakeScratchFolder("singlematchlib");
  std::string path = folder + "/tox_ok.mdb";
  SingleMatchLibrary match;
  QString shownTitle;
  QStringList shownEntries;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(SingleMatchTest, TheChosenEntryBecomesTheResult) {
  ChooseEntry(2);
  match.ShowMatchupOptions();
  EXPECT_EQ(shownTitle, "Chemicals from tox_ok.mdb.");
  EXPECT_EQ(shownEntries.size(), 7);
  EXPECT_TRUE(match.ReplacementWasSelected);
  // List row 2 gives index 3: the row counts from 0 and the result does not.
  EXPECT_EQ(match.ReplacementIndex, 3);
  EXPECT_EQ(match.ReplacementName, "Chromium VI");
  EXPECT_EQ(match.ReplacementCasNumber, "7440473");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(SingleMatchTest, WithoutACasColumnTheEntriesAreNamesAlone) {
  match.ThereIsACasNumberColumn = false;
  ChooseEntry(0);
  match.ShowMatchupOptions();
  // Without a CAS column the library overwrites the position 1 set by the fixture with -1, and the
  // entry has no " - number" part.
  EXPECT_EQ(match.FieldWhereMatchingCASMayBeFound, -1);
  EXPECT_EQ(shownEntries.front(), "Benzene");
  EXPECT_EQ(match.ReplacementName, "Benzene");
  EXPECT_EQ(match.ReplacementCasNumber, "");
}

TEST_F(SingleMatchTest, ASourceThatDoesNotOpenChangesNoResult) {
  // Values from an earlier match are put in first, so the test can tell results left alone from
  // results that were cleared.
  match.ReplacementName = "kept";
  match.ReplacementIndex = 9;
  // The four sources are a missing file, a folder in place of a file, a query in place of a table
  // name, and a name whose bracket would end a quoted name and start a second statement. No choice
  // is queued, as the window should not appear.
  const struct {
    std::string source, table;
  } cases[] = {{folder + "/missing.mdb", "ToxicologicalProfiles"},
               {folder, "ToxicologicalProfiles"},
               {path, "SELECT * FROM ToxicologicalProfiles"},
               {path, "ToxicologicalProfiles]; DROP TABLE [ToxicologicalProfiles"}};
  for (const auto &c : cases) {
    forms::ScriptedResponder answers;
    forms::ScopedResponder answering(answers);
    match.SourceDatabaseName = c.source;
    match.SourceRecordSetName = c.table;
    match.ShowMatchupOptions();
    EXPECT_EQ(answers.promptTexts(), QStringList{"KOVA could not open the recordset within the database."})
        << c.source << " " << c.table;
    EXPECT_FALSE(match.ReplacementWasSelected);
    EXPECT_EQ(match.ReplacementName, "kept");
    EXPECT_EQ(match.ReplacementIndex, 9);
  }
  // The row count shows that the table is still there with its seven rows after the last case.
  auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
  EXPECT_EQ(db->OpenRecordset("ToxicologicalProfiles")->RecordCount(), 7) << "a name is never run as SQL";
}

// The custom rematch lists a table of the project the program holds open, in the middle of
// its work: the window sees what is not committed yet, and the program's handle stays open.
TEST_F(SingleMatchTest, AProjectHeldOpenIsReadThroughItsOwnConnection) {
  const std::string projectPath = folder + "/project.kvd";
  kova::test::WriteToxicologicalFile(projectPath, {});
  auto project = dao::DBEngine().Workspaces(0).OpenDatabase(projectPath);
  auto &ws = dao::DBEngine().Workspaces(0);
  // The row is inserted inside an open transaction, so a separate connection would not see it.
  // Finding Zinc in the list proves that the project's own connection was used.
  ws.BeginTrans();
  project->Execute(
      "INSERT INTO [ToxicologicalProfiles] ([Names], [CAS], [TableIndexer]) VALUES ('Zinc', '7440666', 1)");
  match.SourceDatabaseName = project->Name();
  ChooseEntry(0);
  match.ShowMatchupOptions();
  EXPECT_EQ(shownEntries, QStringList{"Zinc   -   7440666"});
  EXPECT_EQ(match.ReplacementName, "Zinc");
  EXPECT_TRUE(project->IsOpen());
  // The rollback brings the count back to 0, which also shows that the library did not commit the
  // program's transaction on its way.
  ws.Rollback();
  EXPECT_EQ(project->OpenRecordset("ToxicologicalProfiles")->RecordCount(), 0);
}

// An outside file is read through the process's private copy: the file is never written.
TEST_F(SingleMatchTest, AnOutsideFileIsLeftAsItWas) {
  const auto before = std::filesystem::last_write_time(path);
  const auto size = std::filesystem::file_size(path);
  // Entry 6 is the last of the seven. A full choice is made so that the comparison covers opening,
  // listing and selecting.
  ChooseEntry(6);
  match.ShowMatchupOptions();
  EXPECT_EQ(match.ReplacementName, "Arsenic");
  EXPECT_EQ(std::filesystem::last_write_time(path), before);
  EXPECT_EQ(std::filesystem::file_size(path), size);
}

} // namespace
