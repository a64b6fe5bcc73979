// The set-up of the MARSSIM data analysis over a project of three contaminants (Zinc and
// Arsenic in soil, Lead in groundwater) and locked designs: which designs are offered which
// soil contaminants, what a match, a skip and a cancel leave, and the index table and
// analysis types stored all or nothing.
#include <gtest/gtest.h>

#include "main/analysis/modAnalysisFunctions.h"
#include "main/analysis/modAnalysisFunctionsMarssim.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modDatabaseOperations.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/TestHome.h"

namespace {

using modAnalysisFunctions::SoilContaminantChoice;

// Compared in full with the text the set-up passes to its dialogs, so the wording here and in the
// set-up has to change together.
constexpr const char *kMoreDesignsQuestion =
    "You have more locked designs than you have soil contaminants. You won't be able to match every lock "
    "design during setup. Do you wish to continue?";
constexpr const char *kNoneMatched = "No contaminants were matched. Marssim analysis was not setup.";

// A test calls MakeProject, adds designs with AddDesign and then runs Setup with the scripted
// answers of Dialogs. The callbacks write what the set-up asked, offered and told into the
// fixture, where the test reads it next to the designs, the analysis types and the stored tables.
class MarssimSetup : public ::testing::Test {
protected:
  void SetUp() override { folder = kova::test::MakeScratchFolder("marssimsetup"); }

  void MakeProject() {
    // The running number gives each database its own file, since some tests make several projects
    // in the one scratch folder.
    db = dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/p" + std::to_string(++made) + ".kvd");
    types = clsAnalysisTypes();
    // All three contaminants start registered under their own numbers. A set-up that matches Zinc
    // and Arsenic therefore has to change the row of Lead in the MARSSIM index table from (true,
    // 2) to (false, 0), which StoredMatches can see.
    for (long a : {1L, 5L}) {
      std::vector<bool> registered{false, true, true, true};
      std::vector<long> indexes{0, 1, 2, 3};
      modDatabaseOperations::CreateAnalysisIndexesTable(*db, types.Name(a) + " Indexes", names, cas,
                                                        registered, indexes, 3);
    }
    bool ok = false;
    modDatabaseOperations::SaveAnalysisTypeTable(*db, types, ok);
    ASSERT_TRUE(ok);
    designs = std::make_shared<colMARSSIMSampleDesigns>();
  }
  void AddDesign(const std::string &name, bool locked = true) {
    auto design = std::make_shared<clsMARSSIMSampleDesign>();
    design->setName(name);
    design->setMARSSIMDesignWasLocked(locked);
    // The reminder is on for unlocked designs too, so a test can tell a design the set-up went
    // through from one it passed over.
    design->setRemindUserMARSSIMDesignWasLocked(true);
    designs->Add(design);
  }
  // The analyst's answers: the continue question, then one answer per matchup in order.
  modAnalysisFunctions::MarssimSetupDialogs Dialogs(bool goOn, std::vector<SoilContaminantChoice> answers) {
    modAnalysisFunctions::MarssimSetupDialogs dialogs;
    // The callbacks keep their own copies of goOn and answers because they run after Dialogs has
    // returned. What they record goes to the fixture through this.
    dialogs.ask = [this, goOn](const std::string &question) {
      asked.push_back(question);
      return goOn;
    };
    dialogs.choose = [this, answers](const std::string &design, const std::vector<std::string> &offered) {
      // Entry 0 of the offered list is unused, as in the other lists here, so the names recorded
      // start at entry 1.
      offers.push_back({design, std::vector<std::string>(offered.begin() + 1, offered.end())});
      // The number of offers so far picks the answer: the first offer takes answers[0]. A test
      // that sets up again must clear offers first, or the count runs on past the new answers.
      // With at, an offer nobody scripted throws instead of reading beyond the list.
      return answers.at(offers.size() - 1);
    };
    dialogs.tell = [this](const std::string &text) { told.push_back(text); };
    return dialogs;
  }
  void Setup(const modAnalysisFunctions::MarssimSetupDialogs &dialogs) {
    modAnalysisFunctions::SetupMARSSIMDataAnalysis(*db, names, cas, 3, media, designs, types, dialogs,
                                                   success);
  }
  // The registered flags and indexes of the MARSSIM analysis's index table, by contaminant.
  std::vector<std::pair<bool, long>> StoredMatches() {
    std::vector<std::pair<bool, long>> rows;
    // Ordered by TableIndexer, so entry 0 of the result is contaminant 1.
    auto rs = db->OpenRecordset("SELECT * FROM [MARSSIM Data Analysis Indexes] ORDER BY TableIndexer");
    for (; !rs->Eof(); rs->MoveNext())
      rows.push_back({(*rs)("Officially Assigned").AsBool(), long((*rs)("Index").AsDouble())});
    return rows;
  }
  bool StoredSetup() {
    // Read back from the database into a fresh object, so that the stored state can be checked
    // apart from the types held in memory.
    clsAnalysisTypes stored;
    bool ok = false;
    modDatabaseOperations::ReadAnalysisTypeTable(*db, stored, ok);
    // EXPECT and not ASSERT, because gtest's fatal checks return without a value and do not
    // compile in a function that returns one.
    EXPECT_TRUE(ok);
    return stored.Setup(5);
  }

  std::string folder;
  long made = 0;
  std::shared_ptr<dao::Database> db;
  const std::vector<std::string> names{"", "Zinc", "Lead", "Arsenic"},
      cas{"", "7440-66-6", "7439-92-1", "7440-38-2"};
  // Medium 2 is soil and 3 is groundwater, so contaminants 1 and 3 can be offered to a design and
  // contaminant 2 cannot.
  const std::vector<long> media{0, 2, 3, 2};
  clsAnalysisTypes types;
  std::shared_ptr<colMARSSIMSampleDesigns> designs;
  std::vector<std::string> asked, told;
  std::vector<std::pair<std::string, std::vector<std::string>>> offers;
  bool success = false;
};

TEST_F(MarssimSetup, AMatchedContaminantIsNotOfferedToTheNextDesign) {
  MakeProject();
  AddDesign("North");
  AddDesign("South");
  AddDesign("Draft", false);
  // Three designs for two soil contaminants: the question comes first.
  Setup(Dialogs(true, {{1, true, false}, {1, true, false}}));
  ASSERT_TRUE(success);
  EXPECT_EQ(asked, std::vector<std::string>{kMoreDesignsQuestion});
  ASSERT_EQ(offers.size(), 2u);
  EXPECT_EQ(offers[0], (std::pair<std::string, std::vector<std::string>>{"North", {"Zinc", "Arsenic"}}));
  EXPECT_EQ(offers[1], (std::pair<std::string, std::vector<std::string>>{"South", {"Arsenic"}}));
  // Both answers chose position 1, but of different lists. In Zinc, Arsenic it is Zinc,
  // contaminant 1; once Zinc is taken the list is Arsenic alone, and position 1 is contaminant 3.
  // The design keeps the contaminant's number in the project, not its position in the offer.
  EXPECT_EQ(designs->Item("North")->ChemicalID(), 1);
  EXPECT_EQ(designs->Item("South")->ChemicalID(), 3);
  EXPECT_FALSE(designs->Item("North")->RemindUserMARSSIMDesignWasLocked());
  EXPECT_TRUE(designs->Item("Draft")->RemindUserMARSSIMDesignWasLocked())
      << "an unlocked design is not asked";
  EXPECT_TRUE(types.Setup(5));
  EXPECT_TRUE(StoredSetup());
  EXPECT_EQ(StoredMatches(), (std::vector<std::pair<bool, long>>{{true, 1}, {false, 0}, {true, 3}}));
  EXPECT_TRUE(told.empty());
}

TEST_F(MarssimSetup, WhenTheOnlySoilContaminantIsTakenTheNextDesignOnlyLosesItsReminder) {
  MakeProject();
  AddDesign("North");
  AddDesign("South");
  AddDesign("East");
  // Zinc to North, Arsenic to South: nothing is left for East.
  Setup(Dialogs(true, {{1, true, false}, {1, true, false}}));
  ASSERT_TRUE(success);
  // Just two answers are scripted, so an offer made for East would throw from at before this count
  // is reached.
  EXPECT_EQ(offers.size(), 2u);
  EXPECT_EQ(designs->Item("East")->ChemicalID(), 0);
  EXPECT_FALSE(designs->Item("East")->RemindUserMARSSIMDesignWasLocked());
}

TEST_F(MarssimSetup, ASkippedDesignLeavesItsContaminantToTheNextOne) {
  MakeProject();
  AddDesign("North");
  AddDesign("South");
  Setup(Dialogs(true, {{0, true, true}, {2, true, false}}));
  ASSERT_TRUE(success);
  EXPECT_TRUE(asked.empty()) << "two soil contaminants for two designs";
  EXPECT_EQ(offers[1].second, (std::vector<std::string>{"Zinc", "Arsenic"}));
  EXPECT_EQ(designs->Item("North")->ChemicalID(), 0);
  // The skip leaves the list whole, so position 2 is still Arsenic, which is contaminant 3.
  EXPECT_EQ(designs->Item("South")->ChemicalID(), 3);
  EXPECT_FALSE(designs->Item("North")->RemindUserMARSSIMDesignWasLocked());
}

// Set up again, a design skipped or left without a contaminant to offer no longer holds the one
// of the setup before: only the design matched now holds it, and is the contaminant's design.
TEST_F(MarssimSetup, ADesignSetUpAgainWithoutAContaminantNoLongerHoldsItsFormerOne) {
  MakeProject();
  AddDesign("Sign");
  AddDesign("Rank Sum");
  AddDesign("Third");
  // First Sign takes Arsenic and Third takes Zinc; Rank Sum is skipped.
  Setup(Dialogs(true, {{2, true, false}, {0, true, true}, {1, true, false}}));
  ASSERT_TRUE(success);
  ASSERT_EQ(designs->Item("Sign")->ChemicalID(), 3);
  ASSERT_EQ(designs->Item("Third")->ChemicalID(), 1);
  ASSERT_EQ(designs->DesignOfTheContaminant(3), designs->Item("Sign"));
  // Again: Sign skipped, Rank Sum takes Arsenic, Third takes Zinc, then again with Sign taking
  // Zinc and Rank Sum Arsenic, so that nothing is left to offer Third.
  const struct {
    std::vector<SoilContaminantChoice> answers;
    long sign, rankSum, third;
  } setups[] = {{{{0, true, true}, {2, true, false}, {1, true, false}}, 0, 3, 1},
                {{{1, true, false}, {1, true, false}}, 1, 3, 0}};
  // The designs are not made afresh between the rounds: each set-up starts from the matches the
  // one before left, so the order of the two entries matters. In the second, Sign takes Zinc and
  // Rank Sum finds Arsenic at position 1, and Third has to give up the Zinc it held.
  for (const auto &again : setups) {
    offers.clear();
    Setup(Dialogs(true, again.answers));
    ASSERT_TRUE(success);
    EXPECT_EQ(designs->Item("Sign")->ChemicalID(), again.sign);
    EXPECT_EQ(designs->Item("Rank Sum")->ChemicalID(), again.rankSum);
    EXPECT_EQ(designs->Item("Third")->ChemicalID(), again.third);
    EXPECT_EQ(designs->DesignOfTheContaminant(3), designs->Item("Rank Sum")) << "Arsenic's design";
    EXPECT_EQ(designs->DesignOfTheContaminant(1), designs->Item(again.sign == 1 ? "Sign" : "Third"));
    EXPECT_EQ(designs->DesignOfTheContaminant(2), nullptr) << "Lead is in the groundwater";
  }
  // Every design skipped sets nothing up and leaves the matches as they were.
  offers.clear();
  Setup(Dialogs(true, {{0, true, true}, {0, true, true}, {0, true, true}}));
  // success is still true from the round before, so this shows that the call itself cleared it.
  EXPECT_FALSE(success);
  EXPECT_EQ(designs->Item("Sign")->ChemicalID(), 1);
  EXPECT_EQ(designs->Item("Rank Sum")->ChemicalID(), 3);
}

TEST_F(MarssimSetup, SkippingEveryDesignSetsNothingUp) {
  MakeProject();
  AddDesign("North");
  Setup(Dialogs(true, {{0, true, true}}));
  EXPECT_FALSE(success);
  // Unlike a cancel, skipping every design tells the analyst why nothing was set up, and it still
  // turns the reminder off.
  EXPECT_EQ(told, std::vector<std::string>{kNoneMatched});
  EXPECT_FALSE(types.Setup(5));
  EXPECT_FALSE(StoredSetup());
  EXPECT_FALSE(designs->Item("North")->RemindUserMARSSIMDesignWasLocked()) << "the design was gone through";
}

TEST_F(MarssimSetup, ACancelOrANoLeavesTheDesignsAndTheAnalysesAsTheyWere) {
  for (bool cancel : {true, false}) {
    MakeProject();
    AddDesign("North");
    AddDesign("South");
    // The third design is what brings up the continue question, as three designs meet two soil
    // contaminants. A no to it ends the set-up before the first offer.
    AddDesign("East");
    const auto before = designs;
    offers.clear();
    if (cancel)
      Setup(Dialogs(true, {{1, true, false}, {0, false, false}}));
    else
      Setup(Dialogs(false, {}));
    EXPECT_FALSE(success) << cancel;
    EXPECT_EQ(designs, before) << cancel;
    // In the cancelled round North had already been given Zinc when the analyst cancelled at
    // South. Its number is still 0, so a match must not reach the designs before the whole set-up
    // has gone through.
    EXPECT_EQ(designs->Item("North")->ChemicalID(), 0) << cancel;
    EXPECT_TRUE(designs->Item("North")->RemindUserMARSSIMDesignWasLocked()) << cancel;
    EXPECT_FALSE(types.Setup(5)) << cancel;
    EXPECT_FALSE(StoredSetup()) << cancel;
    EXPECT_EQ(offers.size(), cancel ? 2u : 0u);
  }
}

TEST_F(MarssimSetup, EachFailedWriteLeavesTheProjectTheDesignsAndTheAnalysesAsTheyWere) {
  const long failures =
      kova::test::ProbeEveryWrite(kova::test::FaultMode::OneShot, 200, [&](kova::test::FaultProbe &probe) {
        MakeProject();
        AddDesign("North");
        const auto dump = kova::test::DumpDatabase(*db);
        const auto before = designs;
        offers.clear();
        bool raised = false;
        // Armed after the project is built and dumped, and disarmed before the checks read the
        // database, so that the failure strikes a write of the set-up and not one of the test's
        // own.
        probe.Arm();
        try {
          Setup(Dialogs(true, {{1, true, false}}));
        } catch (const vbrt::RtError &) {
          raised = true;
        }
        probe.Disarm();
        // No write failed in this run, so it is a plain set-up that has to succeed, and the checks
        // on an unchanged project do not apply.
        if (!probe.reached) {
          EXPECT_TRUE(success) << probe.What();
          return;
        }
        EXPECT_TRUE(raised) << probe.What();
        EXPECT_FALSE(success) << probe.What();
        EXPECT_EQ(kova::test::DumpDatabase(*db), dump) << probe.What();
        EXPECT_EQ(designs, before) << probe.What();
        EXPECT_EQ(designs->Item("North")->ChemicalID(), 0) << probe.What();
        EXPECT_FALSE(types.Setup(5)) << probe.What();
      });
  // Without this the test would also pass if the probe never struck, since the checks on a failed
  // write would then not have run.
  EXPECT_GT(failures, 2);
}

} // namespace
