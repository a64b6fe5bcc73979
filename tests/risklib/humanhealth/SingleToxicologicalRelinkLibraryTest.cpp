/*
 * Relinks one contaminant to another toxicological profile, using a scratch profiles file and a
 * scratch project, and checks what ends up in "Chemical Parameters". The factory for SingleMatch
 * is replaced, so a scripted match answers in place of the window and notes in the shared `choice`
 * what it was handed. A test sets `choice`, fills the relink through Prepare and calls
 * ShowRelinkOptions; then it compares the written row, a dump of the whole database and the
 * prompts. The last test takes the scripted match out again and drives the real window.
 */
#include "risklib/humanhealth/SingleToxicologicalRelinkLibrary.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QStringList>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/humanhealth/SingleMatch.h"
#include "risklib/ui/humanhealth/frmSingleMatch.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TestHome.h"
#include "tests/support/ToxicologicalProfilesFile.h"

namespace {

// What the relink handed the single match, and the profile the analyst picks (0: Cancel).
struct Choice {
  long pick = 0;
  std::string name, cas;
  // Given.
  std::string source, table, caption, chemical;
  // Starts at -9 because -1 is itself a value the relink hands over, for a field the file lacks. A
  // number that was never handed over therefore stays recognisable.
  long nameField = -9, casField = -9;
  bool casColumn = false;
  int calls = 0;
};

// Builds on a fresh Choice, so assigning the result to the fixture's `choice` also clears what an
// earlier run noted there.
Choice Pick(long key, const std::string &name, const std::string &cas) {
  Choice choice;
  choice.pick = key;
  choice.name = name;
  choice.cas = cas;
  return choice;
}

// Keeps a reference to the test's Choice, because the relink obtains the match object itself and
// the test has no other way to see it. The Choice must outlive the match.
class ScriptedMatch : public SingleMatch {
public:
  explicit ScriptedMatch(Choice &choice) : mChoice(choice) {}
  void ShowMatchupOptions() override {
    ++mChoice.calls;
    mChoice.source = SourceDatabaseName;
    mChoice.table = SourceRecordSetName;
    mChoice.caption = CaptionForMatchupForm;
    mChoice.chemical = ChemicalName;
    mChoice.nameField = FieldWhereMatchingNameMayBeFound;
    mChoice.casField = FieldWhereMatchingCASMayBeFound;
    mChoice.casColumn = ThereIsACasNumberColumn;
    // The answer follows the protocol of a real match: the flag says whether there was a choice,
    // and the other members describe it. With pick 0 the flag is false, which is how Cancel is
    // played.
    ReplacementWasSelected = mChoice.pick > 0;
    ReplacementIndex = mChoice.pick;
    ReplacementName = mChoice.name;
    ReplacementCasNumber = mChoice.cas;
  }

private:
  Choice &mChoice;
};

// Installs a maker for its own lifetime. Install returns the maker it replaces and the destructor
// puts that one back, so these objects can be nested as long as they end in reverse order, as
// locals and members do.
class MatchMaker {
public:
  explicit MatchMaker(plova::ObjectFactory<SingleMatch>::Maker make)
      : mPrevious(plova::ObjectFactory<SingleMatch>::Install(std::move(make))) {}
  ~MatchMaker() { plova::ObjectFactory<SingleMatch>::Install(mPrevious); }

private:
  plova::ObjectFactory<SingleMatch>::Maker mPrevious;
};

// The text a profile value is kept as in "Chemical Parameters".
std::string Stored(long key, int k) {
  // `k` counts the value fields from 1. A value the profile lacks gives an empty text, not Null,
  // which is how the copy stores it.
  const std::optional<double> value = kova::test::ProfileValue(key, k);
  return value ? vbrt::GeneralNumber(*value) : std::string();
}

// The user table has rows 1, 2 and 4. The gap at 3 lets a test tell "lowest free row" (3) from
// "after the last row" (5).
class RelinkTest : public ::testing::Test {
protected:
  void SetUp() override {
    kova::test::WriteToxicologicalFile(toxPath, kova::test::StandardProfiles());
    // The user table as the set-up builds it, rows 1, 2 and 4.
    hhtest::MakeChemicalParameters(*project,
                                   {{"Benzene", "71432", "Organics", "YES", "Carcinogen", {"0.5"}, 1},
                                    {"Lead", "7439921", "Inorganics", "No", "Noncarcinogen", {}, 2},
                                    {"Arsenic", "7440382", "Inorganics", "Yes", "Both", {}, 4}});
  }
  // Sets all the inputs the relink needs before ShowRelinkOptions. `userRow` is the row the
  // contaminant points at, with 0 for none. The recordset is opened anew for every relink, because
  // a successful copy closes it.
  void Prepare(SingleToxicologicalRelinkLibrary &relink, long userRow) {
    relink.CasNumber = "7440473";
    relink.ChemicalName = "Chromium";
    relink.ToxicologicalDatabaseName = toxPath;
    relink.ToxicologicalRecordSetName = "ToxicologicalProfiles";
    relink.UserToxicologicalRecordset = project->OpenRecordset("Chemical Parameters", dao::dbOpenTable);
    relink.IndexInUserToxicologicalRecordset = userRow;
  }
  // Row `key` of "Chemical Parameters", every field as text ("<Null>" for a Null).
  std::vector<std::string> UserRow(long key) {
    // Returns an empty list when there is no such row, so comparing it with a copied profile fails
    // instead of reading past the end.
    auto records = project->OpenRecordset("SELECT * FROM [Chemical Parameters] WHERE [TableIndexer] = ?",
                                          {dao::Value(key)});
    std::vector<std::string> row;
    if (records->Eof())
      return row;
    for (int i = 0; i < records->Fields().Count(); ++i) {
      const dao::Value value = records->Fields(i).Value();
      row.push_back(value.IsNull() ? "<Null>" : value.AsString());
    }
    return row;
  }
  // What the profile `key` gives a row `row` of "Chemical Parameters".
  std::vector<std::string> CopiedProfile(long key, long row) {
    // Profiles are numbered from 1 and the vector from 0, hence the subtraction.
    const kova::test::ProfileRow p = kova::test::StandardProfiles()[static_cast<size_t>(key - 1)];
    std::vector<std::string> texts{p.name.value_or(""), p.cas.value_or(""), p.anatype.value_or(""),
                                   p.volatileOrganic.value_or(""), p.type.value_or("")};
    // Five text fields come first, so value k stands at index 4 + k: value 1 at index 5 and value
    // 5 at index 9, the places the tests read directly.
    for (int k = 1; k <= 34; ++k)
      texts.push_back(Stored(key, k));
    // The last field is the number of the row in the project, not the profile's own key.
    texts.push_back(std::to_string(row));
    return texts;
  }
  std::string folder = kova::test::MakeScratchFolder("relink");
  std::string toxPath = folder + "/tox_ok.mdb";
  std::shared_ptr<dao::Database> project = hhtest::MakeProjectDatabase("relinkproject");
  // Declared before `maker`, whose matches write into it, so it is still there when the maker is
  // removed.
  Choice choice;
  MatchMaker maker{[this] { return std::make_unique<ScriptedMatch>(choice); }};
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(RelinkTest, TheChosenProfileGoesIntoTheLowestFreeRowWhenTheContaminantHasNone) {
  choice = Pick(5, "4,4'-DDT", "50293");
  SingleToxicologicalRelinkLibrary relink;
  Prepare(relink, 0);
  // A second pointer to the recordset, taken before the call, so that the test can still ask it
  // afterwards whether it was closed.
  const auto handed = relink.UserToxicologicalRecordset;
  relink.ShowRelinkOptions();
  EXPECT_EQ(choice.source, toxPath);
  EXPECT_EQ(choice.table, "ToxicologicalProfiles");
  EXPECT_EQ(choice.caption, "Toxicological Relink");
  EXPECT_EQ(choice.chemical, "Chromium");
  EXPECT_EQ(choice.nameField, 0);
  EXPECT_EQ(choice.casField, 1);
  EXPECT_TRUE(choice.casColumn);
  ASSERT_TRUE(relink.ReplacementWasSelected);
  // Rows 1, 2 and 4 are taken, so the new row is number 3, and the relink reports it back through
  // the same member that said 0 before.
  EXPECT_EQ(relink.IndexInUserToxicologicalRecordset, 3);
  EXPECT_EQ(relink.ReplacementIndex, 5);
  EXPECT_EQ(relink.ReplacementName, "4,4'-DDT");
  // Nulls become "", numbers their general text; the profile's own key (5) is not copied.
  EXPECT_EQ(UserRow(3), CopiedProfile(5, 3));
  EXPECT_EQ(UserRow(3)[5], "5.01");
  EXPECT_EQ(UserRow(3)[9], "") << "value 5 is Null";
  EXPECT_THROW(handed->MoveFirst(), vbrt::RtError) << "the caller's recordset is closed";
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(RelinkTest, AnExistingRowIsOverwrittenAndKeepsItsNumber) {
  choice = Pick(3, "Chromium VI", "7440473");
  SingleToxicologicalRelinkLibrary relink;
  Prepare(relink, 2);
  relink.ShowRelinkOptions();
  ASSERT_TRUE(relink.ReplacementWasSelected);
  EXPECT_EQ(relink.IndexInUserToxicologicalRecordset, 2);
  EXPECT_EQ(UserRow(2), CopiedProfile(3, 2));
  EXPECT_EQ(UserRow(2)[5], "1E-05") << "the engine's number text, not SQLite's 1.0e-05";
  // The rows on either side still hold their contaminants, so the copy went to row 2 alone.
  EXPECT_EQ(UserRow(1)[0], "Benzene");
  EXPECT_EQ(UserRow(4)[0], "Arsenic");
}

TEST_F(RelinkTest, CancelOrNoRecordsetWritesNothing) {
  // One dump serves both blocks, since neither may write anything.
  const auto before = kova::test::DumpDatabase(*project);
  {
    // A default Choice has pick 0, which the scripted match reports as nothing selected.
    choice = {};
    SingleToxicologicalRelinkLibrary relink;
    Prepare(relink, 2);
    relink.ShowRelinkOptions();
    EXPECT_FALSE(relink.ReplacementWasSelected);
    EXPECT_EQ(relink.IndexInUserToxicologicalRecordset, 2);
    EXPECT_NO_THROW(relink.UserToxicologicalRecordset->MoveFirst()) << "still open";
  }
  {
    choice = Pick(7, "Arsenic", "7440382");
    SingleToxicologicalRelinkLibrary relink;
    Prepare(relink, 0);
    // Without a recordset there is nowhere to copy to. The relink still reports which profile was
    // chosen, but the row number stays 0 and the project is not touched.
    relink.UserToxicologicalRecordset.reset();
    relink.ShowRelinkOptions();
    EXPECT_TRUE(relink.ReplacementWasSelected) << "the choice is reported";
    EXPECT_EQ(relink.ReplacementCasNumber, "7440382");
    EXPECT_EQ(relink.IndexInUserToxicologicalRecordset, 0);
  }
  EXPECT_EQ(kova::test::DumpDatabase(*project), before);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// A profile file of another layout would shift every value into another field; a row the
// contaminant points at but the table lacks is made; either way the analyst is told.
TEST_F(RelinkTest, OtherLayoutsAreRefusedAndAMissingRowIsMade) {
  const std::string shifted = folder + "/shifted.mdb";
  // The additional field stands at index 5, counted from 0, so the message calls it field 6, the
  // place where the first value is expected.
  kova::test::WriteToxicologicalFile(shifted, kova::test::StandardProfiles(),
                                     kova::test::Layout(&kova::test::ProfileLayout::extraFieldAtFive, true));
  // Without CAS every later field moves up by one, so ANATYPE is found as field 2.
  const std::string noCas = folder + "/nocas.mdb";
  kova::test::WriteToxicologicalFile(noCas, kova::test::StandardProfiles(),
                                     kova::test::Layout(&kova::test::ProfileLayout::withCas, false));
  const auto before = kova::test::DumpDatabase(*project);
  const struct {
    std::string file;
    long userRow;
    bool selected;
    const char *message;
  } cases[] = {
      {shifted, 2, false,
       "is not laid out as the one the human health parameters were made from: its field 6 is \"Extra\" "
       "where "
       "\"Chemical Parameters\" has \"Oral RfD Water\".  No parameter was changed."},
      {noCas, 2, false, "its field 2 is \"ANATYPE\" where \"Chemical Parameters\" has \"CAS\""},
  };
  for (const auto &c : cases) {
    // Each case answers through a responder of its own, so its prompts can be counted alone and
    // the fixture's responder stays empty for the comparison at the end of the test.
    forms::ScriptedResponder answers;
    forms::ScopedResponder answering(answers);
    choice = Pick(1, "Benzene", "71432");
    SingleToxicologicalRelinkLibrary relink;
    Prepare(relink, c.userRow);
    relink.ToxicologicalDatabaseName = c.file;
    relink.ShowRelinkOptions();
    EXPECT_EQ(relink.ReplacementWasSelected, c.selected) << c.file;
    ASSERT_EQ(answers.promptTexts().size(), 1) << c.file;
    EXPECT_TRUE(answers.promptTexts()[0].contains(c.message)) << answers.promptTexts()[0].toStdString();
    EXPECT_EQ(kova::test::DumpDatabase(*project), before) << c.file;
  }
  choice = Pick(4, "Lead", "7439921");
  SingleToxicologicalRelinkLibrary relink;
  // Row 9 does not exist. The relink creates it under that very number and does not fall back to
  // the free row 3, so the contaminant's reference stays valid.
  Prepare(relink, 9);
  relink.ShowRelinkOptions();
  ASSERT_TRUE(relink.ReplacementWasSelected);
  EXPECT_EQ(relink.IndexInUserToxicologicalRecordset, 9);
  EXPECT_EQ(UserRow(9), CopiedProfile(4, 9));
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"\"Chemical Parameters\" held no row 9 for this contaminant; the chosen profile was "
                        "stored as a new row 9."});
}

TEST_F(RelinkTest, ANamesFieldMissingOrAFileThatDoesNotOpen) {
  const std::string noNames = folder + "/nonames.mdb";
  kova::test::WriteToxicologicalFile(noNames, kova::test::StandardProfiles(),
                                     kova::test::Layout(&kova::test::ProfileLayout::withNames, false));
  choice = {};
  SingleToxicologicalRelinkLibrary relink;
  Prepare(relink, 0);
  relink.ToxicologicalDatabaseName = noNames;
  relink.ShowRelinkOptions();
  EXPECT_EQ(choice.nameField, -1) << "the list then has no entries";
  relink.ToxicologicalDatabaseName = folder + "/missing.mdb";
  // A marker value: when the file does not open, the relink must return before it changes its
  // results.
  relink.ReplacementName = "kept";
  // The first call has already counted one match, so the counter is reset to show that the second
  // call never gets as far as offering one.
  choice.calls = 0;
  relink.ShowRelinkOptions();
  EXPECT_EQ(choice.calls, 0);
  EXPECT_EQ(relink.ReplacementName, "kept");
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"Could not open the toxicological table within the database."});
}

TEST_F(RelinkTest, EachFailedWriteOfTheCopyLeavesTheParametersAsTheyWere) {
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    // Row 0 leads to the insertion of a new row and row 2 to the overwriting of an existing one,
    // so failures are tried on both ways of writing.
    for (long userRow : {0L, 2L}) {
      const long failures = kova::test::ProbeEveryWrite(mode, 40, [&](kova::test::FaultProbe &probe) {
        const auto before = kova::test::DumpDatabase(*project);
        choice = Pick(3, "Chromium VI", "7440473");
        SingleToxicologicalRelinkLibrary relink;
        Prepare(relink, userRow);
        forms::ScriptedResponder answers;
        forms::ScopedResponder answering(answers);
        // Armed only around the call under test, so the writes that put the table back afterwards
        // are not made to fail.
        probe.Arm();
        relink.ShowRelinkOptions();
        probe.Disarm();
        // When the fault was met, the copy must be undone completely: no selection reported, the
        // old row number kept, the database equal to its dump and one prompt shown. Otherwise the
        // run must have succeeded in full.
        if (probe.reached) {
          EXPECT_FALSE(relink.ReplacementWasSelected) << probe.What();
          EXPECT_EQ(relink.IndexInUserToxicologicalRecordset, userRow) << probe.What();
          EXPECT_EQ(kova::test::DumpDatabase(*project), before) << probe.What();
          ASSERT_EQ(answers.promptTexts().size(), 1) << probe.What();
          EXPECT_TRUE(answers.promptTexts()[0].startsWith("The chosen profile could not be stored in"));
        } else {
          EXPECT_TRUE(relink.ReplacementWasSelected) << probe.What();
          const long row = relink.IndexInUserToxicologicalRecordset;
          EXPECT_EQ(UserRow(row), CopiedProfile(3, row)) << probe.What();
          // Back to the table as it was for the next run.
          if (userRow == 0)
            project->Execute("DELETE FROM [Chemical Parameters] WHERE [TableIndexer] = 3");
          else
            project->Execute("UPDATE [Chemical Parameters] SET [Names] = 'Lead', [CAS] = '7439921', "
                             "[ANATYPE] = 'Inorganics', [VOL_ORG] = 'No', [Type] = 'Noncarcinogen' WHERE "
                             "[TableIndexer] = 2");
        }
      });
      // Guards the test itself: if no write had been made to fail, the checks on failure above
      // would never have run.
      EXPECT_GT(failures, 0) << kova::test::NameOf(mode);
    }
  }
}

// The relink as the analyst uses it: the single-match window lists the file's profiles.
TEST_F(RelinkTest, TheRealWindowPicksTheProfile) {
  // An empty maker replaces the fixture's scripted one, so the factory makes the real match with
  // its window. The fixture's maker returns when this local ends.
  MatchMaker library{nullptr};
  // Has to be arranged before ShowRelinkOptions, because that call opens the modal window and does
  // not return until it is closed.
  kova::test::AnswerNextModal<frmSingleMatch>([](frmSingleMatch &window) {
    // List rows count from 0 and profiles from 1, so row 6 is profile 7, Arsenic.
    window.List1->setCurrentRow(6);
    window.SelectTheEntry();
  });
  SingleToxicologicalRelinkLibrary relink;
  Prepare(relink, 4);
  relink.ShowRelinkOptions();
  ASSERT_TRUE(relink.ReplacementWasSelected);
  EXPECT_EQ(relink.ReplacementIndex, 7);
  EXPECT_EQ(relink.ReplacementName, "Arsenic");
  EXPECT_EQ(relink.ReplacementCasNumber, "7440382");
  EXPECT_EQ(UserRow(4), CopiedProfile(7, 4));
}

} // namespace
