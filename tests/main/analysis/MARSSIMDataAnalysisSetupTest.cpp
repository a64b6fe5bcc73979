// The MARSSIM data analysis set-up: which soil contaminants each locked design is offered,
// what a match, a skip and a cancel leave, and a set-up stored whole or not at all.
#include "main/analysis/MARSSIMDataAnalysisSetup.h"

#include <gtest/gtest.h>

#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/project/modDatabaseOperations.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/FakeAnalystPrompts.h"
#include "tests/support/TestHome.h"

namespace {

// Contaminants 1 .. 4: Zinc and Lead in soil, Copper in groundwater, Cs137 in soil.
const std::vector<std::string> kNames = {"", "Zinc", "Lead", "Copper", "Cs137"};
// The name, CAS and medium lists run in step by contaminant number, with slot 0 as filler.
const std::vector<std::string> kCas = {"", "cas1", "cas2", "cas3", "cas4"};
// Medium 2 is soil and 3 groundwater, which keeps Copper out of the offers.
const std::vector<long> kMedia = {0, 2, 2, 3, 2};

// Both flags follow the same argument: a locked design starts with its reminder still pending, and
// the set-up clears that once the design is dealt with.
std::shared_ptr<clsMARSSIMSampleDesign> Design(const std::string &name, bool locked) {
  auto design = std::make_shared<clsMARSSIMSampleDesign>();
  design->setName(name);
  design->setMARSSIMDesignWasLocked(locked);
  design->setRemindUserMARSSIMDesignWasLocked(locked);
  return design;
}

// One call of the matchup: the design asked about and the list of names it was offered.
struct Offer {
  std::string design;
  std::vector<std::string> names;
};

class MARSSIMSetupTest : public ::testing::Test {
protected:
  // Also called again by the failed-write test, which needs a new database and new designs for
  // each round.
  void SetUp() override {
    db = dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("marssimsetup") +
                                                      "/p.kvd");
    bool ok = false;
    // Stores the table of analysis types in advance, with the MARSSIM entry not yet set up.
    modDatabaseOperations::SaveAnalysisTypeTable(*db, types, ok);
    ASSERT_TRUE(ok);
    designs = std::make_shared<colMARSSIMSampleDesigns>();
    designs->Add(Design("Unit A", true));
    designs->Add(Design("Draft", false));
    designs->Add(Design("Unit B", true));
  }
  // Answers each design's matchup from `answers` (position, or 0 to skip, -1 to cancel).
  modAnalysisFunctions::MARSSIMDesignMatchup Answering(std::vector<long> answers) {
    // The counter lives in the closure, hence the mutable: each call uses up one answer. It
    // captures this, so it must not outlive the fixture.
    return [this, answers, next = size_t(0)](const std::string &design, const std::vector<std::string> &names,
                                             long &selected, bool &skipped) mutable {
      // Recorded before the answer is looked at, so a cancelled offer is kept as well.
      offers.push_back({design, names});
      // When the answers run out, the remaining designs are skipped.
      const long answer = next < answers.size() ? answers[next++] : 0;
      // Returning false is the cancel; a skip returns true with its flag set and leaves the
      // selection untouched.
      if (answer < 0)
        return false;
      skipped = answer == 0;
      if (!skipped)
        selected = answer;
      return true;
    };
  }
  void Run(std::vector<long> answers, bool &ok) {
    // The designs, both lists and the types are fixture members that the set-up changes, so the
    // tests read its results from there.
    modAnalysisFunctions::SetupMARSSIMDataAnalysis(*db, 4, kNames, kCas, kMedia, designs, registered, indexes,
                                                   types, Answering(std::move(answers)), ok);
  }
  // The rows of the index table as "number name registered index".
  std::vector<std::string> IndexRows() {
    std::vector<std::string> rows;
    auto records =
        db->OpenRecordset("SELECT TableIndexer, [Assigned Contaminant Names], [Officially Assigned], "
                          "[Index] FROM [MARSSIM Data Analysis Indexes] ORDER BY TableIndexer");
    for (; !records->Eof(); records->MoveNext())
      rows.push_back(records->Fields(0).Value().AsString() + " " + records->Fields(1).Value().AsString() +
                     " " + (records->Fields(2).Value().AsBool() ? "yes" : "no") + " " +
                     records->Fields(3).Value().AsString());
    return rows;
  }

  std::shared_ptr<dao::Database> db;
  clsAnalysisTypes types;
  std::shared_ptr<colMARSSIMSampleDesigns> designs;
  std::vector<bool> registered;
  std::vector<long> indexes;
  std::vector<Offer> offers;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  kova::test::FakeAnalystPrompts prompts;
};

TEST_F(MARSSIMSetupTest, EachLockedDesignIsOfferedTheSoilContaminantsNotYetMatched) {
  const auto before = designs;
  bool ok = false;
  // Answers are positions in the offered list, not contaminant numbers. Position 3 for Unit A
  // would be Cs137, contaminant 4, because Copper is not offered.
  Run({2, 1}, ok); // Unit A: Lead; Unit B: the first left, Zinc
  ASSERT_TRUE(ok);
  ASSERT_EQ(offers.size(), 2u) << "the unlocked draft is passed over";
  EXPECT_EQ(offers[0].design, "Unit A");
  EXPECT_EQ(offers[0].names, (std::vector<std::string>{"", "Zinc", "Lead", "Cs137"}));
  EXPECT_EQ(offers[1].design, "Unit B");
  EXPECT_EQ(offers[1].names, (std::vector<std::string>{"", "Zinc", "Cs137"}));
  EXPECT_NE(designs, before) << "the matched copy replaces the collection";
  EXPECT_EQ(designs->Item("Unit A")->ChemicalID(), 2);
  EXPECT_EQ(designs->Item("Unit B")->ChemicalID(), 1);
  EXPECT_FALSE(designs->Item("Unit A")->RemindUserMARSSIMDesignWasLocked());
  EXPECT_EQ(designs->Item("Draft")->ChemicalID(), 0);
  EXPECT_EQ(before->Item("Unit A")->ChemicalID(), 0) << "the designs given stay as they were";
  EXPECT_EQ(registered, (std::vector<bool>{false, true, true, false, false}));
  // Zinc has index 1 although it was matched second, so the numbering does not follow the order of
  // matching.
  EXPECT_EQ(indexes, (std::vector<long>{0, 1, 2, 0, 0}));
  EXPECT_TRUE(types.Setup(5));
  EXPECT_EQ(IndexRows(),
            (std::vector<std::string>{"1 Zinc yes 1", "2 Lead yes 2", "3 Copper no 0", "4 Cs137 no 0"}));
  // Read into a new object, so the flag has to come from the database and not from the types
  // already in memory.
  clsAnalysisTypes stored;
  bool read = false;
  modDatabaseOperations::ReadAnalysisTypeTable(*db, stored, read);
  ASSERT_TRUE(read);
  EXPECT_TRUE(stored.Setup(5));
  EXPECT_TRUE(prompts.told.empty());
}

TEST_F(MARSSIMSetupTest, ASkippedDesignKeepsNoContaminantAndNoMatchAtAllIsNoSetUp) {
  bool ok = true;
  Run({0, 0}, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(prompts.told,
            (std::vector<std::string>{"No contaminants were matched. Marssim analysis was not setup."}));
  EXPECT_FALSE(designs->Item("Unit A")->RemindUserMARSSIMDesignWasLocked()) << "both designs were dealt with";
  EXPECT_EQ(designs->Item("Unit B")->ChemicalID(), 0);
  EXPECT_FALSE(types.Setup(5));
  // Brings the table list up to date before the search, so that a table made by the set-up would
  // be found.
  db->TableDefs().Refresh();
  EXPECT_EQ(db->TableDefs().Find("MARSSIM Data Analysis Indexes"), nullptr);
}

TEST_F(MARSSIMSetupTest, ACancelEndsTheSetUpWithTheDesignsAsTheyWere) {
  const auto before = designs;
  bool ok = true;
  // Unit A is matched to Cs137 first and the cancel comes at Unit B, so a match already made has
  // to be dropped too.
  Run({3, -1}, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(designs, before);
  EXPECT_EQ(designs->Item("Unit A")->ChemicalID(), 0);
  EXPECT_TRUE(designs->Item("Unit A")->RemindUserMARSSIMDesignWasLocked());
  EXPECT_FALSE(types.Setup(5));
  EXPECT_TRUE(prompts.told.empty());
}

TEST_F(MARSSIMSetupTest, MoreDesignsThanSoilContaminantsAsksFirst) {
  designs->Add(Design("Unit C", true));
  // Makes four locked designs for three soil contaminants; the unlocked draft does not count.
  designs->Add(Design("Unit D", true));
  const std::string question =
      "You have more locked designs than you have soil contaminants. You won't be able to "
      "match every lock design during setup. Do you wish to continue?";
  prompts.answers = {kova::QuestionAnswer::No};
  bool ok = false;
  Run({1, 1, 1, 1}, ok);
  EXPECT_EQ(prompts.asked, (std::vector<std::string>{question}));
  EXPECT_TRUE(offers.empty());
  prompts.answers = {kova::QuestionAnswer::Yes};
  // Position 1 each time takes Zinc, then Lead, then Cs137, as the list shrinks with every match.
  Run({1, 1, 1}, ok);
  ASSERT_TRUE(ok);
  // Three soil contaminants for four designs: the last finds none left and is only done with.
  EXPECT_EQ(offers.size(), 3u);
  EXPECT_FALSE(designs->Item("Unit D")->RemindUserMARSSIMDesignWasLocked());
  EXPECT_EQ(designs->Item("Unit D")->ChemicalID(), 0);
}

TEST_F(MARSSIMSetupTest, EachFailedWriteLeavesTheProjectAndTheDesignsAsTheyWere) {
  // Runs the body again and again with a different write failing, until a round gets through
  // without reaching the fault.
  const long failures =
      kova::test::ProbeEveryWrite(kova::test::FaultMode::OneShot, 200, [&](kova::test::FaultProbe &probe) {
        SetUp();
        // SetUp does not reset these two, so what an earlier round left is cleared by hand.
        types = clsAnalysisTypes();
        offers.clear();
        const auto before = kova::test::DumpDatabase(*db);
        const auto designsBefore = designs;
        std::string failure;
        bool ok = false;
        // Armed just around the run, so the writes that build the project are not the ones that
        // fail.
        probe.Arm();
        try {
          Run({1, 2}, ok);
        } catch (const vbrt::RtError &error) {
          failure = error.Description();
        }
        probe.Disarm();
        // The fault was not reached, so nothing failed in this round and the set-up has to
        // succeed.
        if (!probe.reached) {
          EXPECT_TRUE(ok) << probe.What();
          EXPECT_EQ(failure, "") << probe.What();
          return;
        }
        EXPECT_FALSE(failure.empty()) << probe.What();
        EXPECT_FALSE(ok) << probe.What();
        EXPECT_EQ(kova::test::DumpDatabase(*db), before) << probe.What();
        // Compares the pointers: after a failure the matched copy must not have replaced the
        // collection.
        EXPECT_EQ(designs, designsBefore) << probe.What();
        EXPECT_FALSE(types.Setup(5)) << probe.What();
      });
  // Guards against a probe that hits nothing, with which the checks above would pass without
  // testing a failure.
  EXPECT_GT(failures, 2);
}

} // namespace
