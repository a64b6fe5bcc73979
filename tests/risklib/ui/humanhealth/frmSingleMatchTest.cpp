/*
 * Checks the window that lists the chemicals of a toxicological table and hands back the one
 * chosen as a replacement. Prepare sets the source file, table, present name and field positions,
 * which must be done before FillTheList reads the rows; a choice is then made by typing in Text1
 * or by setting a row in List1. SelectTheEntry copies the key, name and CAS number of the selected
 * row into the Replacement members, which the tests read. Tests without a modal loop call these
 * steps directly, and the case of an unreadable source goes through LaunchRelink.
 */
#include "risklib/ui/humanhealth/frmSingleMatch.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QStringList>

#include <sys/stat.h>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/TestHome.h"
#include "tests/support/ToxicologicalProfilesFile.h"

namespace {

QStringList Entries(const frmSingleMatch &window) {
  QStringList entries;
  for (int row = 0; row < window.List1->count(); ++row)
    entries << window.List1->item(row)->text();
  return entries;
}

// The marker "(none)" keeps a missing selection apart from a selected entry with empty text, which
// a row without name and CAS number produces.
QString Selected(const frmSingleMatch &window) {
  const auto selected = window.List1->selectedItems();
  return selected.isEmpty() ? QString("(none)") : selected.front()->text();
}

class SingleMatchWindow : public ::testing::Test {
protected:
  // Writes the file anew for each test, so a table added by one test is not there for the next.
  // path is already set, since members are initialised before SetUp runs.
  void SetUp() override { kova::test::WriteToxicologicalFile(path, kova::test::StandardProfiles()); }
  // The window over the file as the single match hands it over.
  void Prepare(frmSingleMatch &window, const std::string &chemical, long casField = 1,
               const std::string &table = "ToxicologicalProfiles") {
    // Field positions count from 0, and a CAS position of -1 means that there is none. A test may
    // replace a single setting after this call, as long as it does so before the list is filled.
    window.SourceDatabaseName = path;
    window.SourceRecordSetName = table;
    window.ChemicalName = chemical;
    window.FieldWhereMatchingCasNumberMayBeFound(casField);
    window.FieldWhereMatchingNamesMayBeFound(0);
  }
  std::string folder = kova::test::MakeScratchFolder("singlematch");
  std::string path = folder + "/tox_ok.mdb";
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(SingleMatchWindow, ListsEveryProfileByNameAndCasUnderTheFileName) {
  frmSingleMatch window;
  Prepare(window, "");
  ASSERT_TRUE(window.FillTheList());
  EXPECT_EQ(window.windowTitle(), "Chemicals from tox_ok.mdb.");
  // An entry is the name, a dash between three spaces on either side, and the CAS number.
  // Uranium-238 has a Null CAS number, so the dash is left out as well. The entries are not sorted
  // by name.
  EXPECT_EQ(Entries(window), (QStringList{"Benzene   -   71432", "Chromium III   -   7440473",
                                          "Chromium VI   -   7440473", "Lead   -   7439921",
                                          "4,4'-DDT   -   50293", "Uranium-238", "Arsenic   -   7440382"}));
  EXPECT_EQ(window.RiskHelpContextID(), 3017);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(SingleMatchWindow, TypeAheadSelectsTheFirstEntryThatBeginsWithTheText) {
  frmSingleMatch window;
  Prepare(window, "");
  ASSERT_TRUE(window.FillTheList());
  // The cases run on one window, so their order matters: the empty text follows a case that leaves
  // an entry selected, and "zz" has to clear the selection made before it. "chr" fits both
  // Chromium entries and takes the first.
  const struct {
    const char *typed;
    const char *selected;
  } cases[] = {
      {"chr", "Chromium III   -   7440473"},
      {"CHROMIUM VI", "Chromium VI   -   7440473"},
      {"zz", "(none)"},
      {"4,4'", "4,4'-DDT   -   50293"},
      {"", "Benzene   -   71432"}, // emptied while an entry is selected: the first
      {"uranium-238", "Uranium-238"},
  };
  for (const auto &c : cases) {
    window.Text1->setText(c.typed);
    EXPECT_EQ(Selected(window), c.selected) << c.typed;
  }
  // Clicking an entry puts its text into the box and keeps it selected.
  window.List1->setCurrentRow(3);
  EXPECT_EQ(window.Text1->text(), "Lead   -   7439921");
  EXPECT_EQ(Selected(window), "Lead   -   7439921");
}

TEST_F(SingleMatchWindow, ThePresentNameIsPreselected) {
  const struct {
    const char *chemical;
    const char *selected;
  } cases[] = {{"uranium-238", "Uranium-238"},     // the whole entry, case aside
               {"benzene", "Benzene   -   71432"}, // entries with CAS: the first that begins so
               {"4,4'-ddt", "4,4'-DDT   -   50293"},
               {"Mercury", "(none)"}};
  for (const auto &c : cases) {
    // A new window per case, so no selection is carried over from the case before.
    frmSingleMatch window;
    Prepare(window, c.chemical);
    ASSERT_TRUE(window.FillTheList());
    EXPECT_EQ(Selected(window), c.selected) << c.chemical;
    // The box keeps the name as it was handed in, including its letter case, even when no entry
    // matches it.
    EXPECT_EQ(window.Text1->text(), c.chemical);
  }
}

TEST_F(SingleMatchWindow, SelectGivesTheChosenRowsKeyNameAndCas) {
  frmSingleMatch window;
  Prepare(window, "");
  ASSERT_TRUE(window.FillTheList());
  // Text that fits no entry is used to empty the selection before Select is tried.
  window.Text1->setText("zz");
  window.SelectTheEntry();
  EXPECT_FALSE(window.ReplacementWasSelected) << "nothing selected: Select does nothing";
  window.List1->setCurrentRow(2);
  window.SelectTheEntry();
  EXPECT_TRUE(window.ReplacementWasSelected);
  // The key stored in the row is returned and not the list position: row 2 holds key 3.
  EXPECT_EQ(window.ReplacementIndex, 3);
  EXPECT_EQ(window.ReplacementName, "Chromium VI");
  EXPECT_EQ(window.ReplacementCasNumber, "7440473");
  window.List1->setCurrentRow(5);
  window.SelectTheEntry();
  EXPECT_EQ(window.ReplacementName, "Uranium-238");
  // The choice before this one had a CAS number, so the Null must replace 7440473 and not leave it
  // standing.
  EXPECT_EQ(window.ReplacementCasNumber, "") << "a Null CAS number";
}

// Keys with a gap and a row without name or CAS: each entry still names its own row.
TEST_F(SingleMatchWindow, EveryEntryKeepsItsOwnRowWhateverTheNumbering) {
  const std::string gaps = folder + "/gaps.mdb";
  const auto row = [](long key, std::optional<std::string> name, std::optional<std::string> cas) {
    return kova::test::ProfileRow{key, std::move(name), std::move(cas), "Organics", "No", "Both"};
  };
  // Key 3 is missing and the row with key 2 has neither name nor CAS number. If the key were taken
  // as list position + 1, Lead at position 2 would wrongly give 3 instead of 4.
  kova::test::WriteToxicologicalFile(gaps, {row(1, "Benzene", "71432"), row(2, std::nullopt, std::nullopt),
                                            row(4, "Lead", "7439921"), row(5, std::nullopt, "50293")});
  frmSingleMatch window;
  Prepare(window, "");
  window.SourceDatabaseName = gaps;
  ASSERT_TRUE(window.FillTheList());
  EXPECT_EQ(Entries(window), (QStringList{"Benzene   -   71432", "", "Lead   -   7439921", "   -   50293"}));
  // The entries are visited out of order, so a name left over from the previous choice would show:
  // the nameless entry 1 comes directly after Lead.
  const struct {
    int entry;
    long key;
    const char *name;
  } cases[] = {{2, 4, "Lead"}, {1, 2, ""}, {3, 5, ""}, {0, 1, "Benzene"}};
  for (const auto &c : cases) {
    window.List1->setCurrentRow(c.entry);
    window.SelectTheEntry();
    EXPECT_EQ(window.ReplacementIndex, c.key) << c.entry;
    EXPECT_EQ(window.ReplacementName, c.name) << c.entry;
  }
}

TEST_F(SingleMatchWindow, NamesAloneWithoutACasPosition) {
  const std::string noCas = folder + "/nocas.mdb";
  // This file has no CAS column at all, which is why the position passed below is -1.
  kova::test::WriteToxicologicalFile(noCas, kova::test::StandardProfiles(),
                                     kova::test::Layout(&kova::test::ProfileLayout::withCas, false));
  frmSingleMatch window;
  Prepare(window, "", -1);
  window.SourceDatabaseName = noCas;
  ASSERT_TRUE(window.FillTheList());
  EXPECT_EQ(Entries(window).front(), "Benzene");
  window.List1->setCurrentRow(0);
  window.SelectTheEntry();
  EXPECT_EQ(window.ReplacementCasNumber, "");
}

// A table "CAS number, name, TableIndexer" under its index "TableIndexer", one row.
void MakeCasFirstTable(dao::Database &db, const std::string &name) {
  auto table = db.CreateTableDef(name);
  for (const char *field : {"Cas", "Analyte"})
    table->Fields().Append(table->CreateField(field, dao::dbText));
  table->Fields().Append(table->CreateField("TableIndexer", dao::dbLong));
  // The window needs this index: a table without it is refused, as the test of unlistable sources
  // shows.
  auto index = table->CreateIndex("TableIndexer");
  index->Fields().Append(index->CreateField("TableIndexer"));
  table->Indexes().Append(index);
  db.TableDefs().Append(table);
  // The statement names no columns, so the values must follow the order in which the fields were
  // appended: CAS number, name, key.
  db.Execute("INSERT INTO [" + name + "] VALUES ('7440382', 'Arsenic', 1)");
}

// The ecological rematch's working table is read CAS first, name second, whatever the
// positions handed in; the same name in another letter case is not that table.
TEST_F(SingleMatchWindow, TheEcologicalWorkingTableIsReadByItsOwnPositions) {
  auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
  MakeCasFirstTable(*db, "SW_SD_SO AnalyteCas Target");
  db->Close();
  // Both cases hand in name position 0 and no CAS position. For the exact table name these are
  // overridden and Arsenic is found at position 1; in lower case the table still opens, but
  // position 0 is taken literally and the CAS number comes back as the name.
  const struct {
    const char *table;
    long nameField, casField;
    const char *name, *cas;
  } cases[] = {{"SW_SD_SO AnalyteCas Target", 0, -1, "Arsenic", "7440382"},
               {"sw_sd_so analytecas target", 0, -1, "7440382", ""}};
  for (const auto &c : cases) {
    frmSingleMatch window;
    Prepare(window, "", c.casField, c.table);
    window.FieldWhereMatchingNamesMayBeFound(c.nameField);
    ASSERT_TRUE(window.FillTheList()) << c.table;
    window.List1->setCurrentRow(0);
    window.SelectTheEntry();
    EXPECT_EQ(window.ReplacementName, c.name) << c.table;
    EXPECT_EQ(window.ReplacementCasNumber, c.cas) << c.table;
  }
}

TEST_F(SingleMatchWindow, ASourceThatCannotBeListedIsNotShown) {
  auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
  // Has the columns but no index, so the table opens and the failure comes one step later, with
  // its own message.
  db->Execute("CREATE TABLE [Unindexed] ([Names] TEXT, [CAS] TEXT, [TableIndexer] LONG)");
  db->Close();
  const std::string fifo = folder + "/pipe.mdb";
  // Opening a pipe that has no writer normally blocks, so this source would hang the test if the
  // window tried to read it like a file.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string source, table, message;
  } cases[] = {
      {path, "Unindexed", "KOVA could not set the index for the toxicological table."},
      {path, "Missing", "KOVA could not open the toxicological table within the database."},
      {folder + "/missing.mdb", "ToxicologicalProfiles",
       "KOVA could not open the toxicological table within the database."},
      {folder, "ToxicologicalProfiles", "KOVA could not open the toxicological table within the database."},
      {fifo, "ToxicologicalProfiles", "KOVA could not open the toxicological table within the database."},
  };
  for (const auto &c : cases) {
    // Each case gets its own responder, so its single prompt can be compared without those of
    // earlier cases.
    forms::ScriptedResponder answers;
    forms::ScopedResponder answering(answers);
    frmSingleMatch window;
    Prepare(window, "Benzene");
    window.SourceDatabaseName = c.source;
    window.SourceRecordSetName = c.table;
    window.LaunchRelink(); // returns at once: the window is never shown
    EXPECT_FALSE(window.ReplacementWasSelected) << c.source << " " << c.table;
    EXPECT_EQ(answers.promptTexts(), QStringList{QString::fromStdString(c.message)})
        << c.source << " " << c.table;
  }
}

TEST_F(SingleMatchWindow, CancelAndTheCloseBoxChooseNothing) {
  frmSingleMatch window;
  Prepare(window, "Benzene");
  ASSERT_TRUE(window.FillTheList());
  // Benzene is preselected at this point, so the checks show that a selection alone does not count
  // as a choice.
  window.CancelTheChoice();
  EXPECT_FALSE(window.ReplacementWasSelected);
  EXPECT_EQ(window.ReplacementIndex, 0);
  window.show();
  // Closing without Select must leave the same state as Cancel, with no replacement name set.
  window.close();
  EXPECT_FALSE(window.isVisible()) << "the close box hides the window";
  EXPECT_FALSE(window.ReplacementWasSelected);
  EXPECT_EQ(window.ReplacementName, "");
}

} // namespace
