/*
 * Checks the human-health services against hand-worked screening formulas and against the records
 * they read and write. The fixture builds a small project database and fills the current session
 * with the choices and contaminant lists that the services look up, so a test mostly names a
 * contaminant number and compares the answer. Failures arrive by several routes: an error report,
 * a zero or unchanged result, or a message caught by the responder. The scenario tests replace the
 * choice window with a recording class, and the report test installs its own display function.
 */
#include "main/analysis/LibraryHumanHealthRiskServices.h"

#include <gtest/gtest.h>

#include "main/analysis/SummedRiskReportWindow.h"
#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/humanhealth/HumanHealthScenarioChoices.h"
#include "tests/main/analysis/RiskLibraryObjectFakes.h"
#include "tests/support/HumanHealthProjectTables.h"
#include "tests/support/TestHome.h"

using namespace riskfakes;
namespace gr = modGlobalizedRoutines;

namespace {

// A missing concentration; it has to come out as exactly this number, never multiplied by a slope.
constexpr double kMissing = -1e20;
// Averaging time for cancer risk in days: 70 years of 365 days, or 25550.
constexpr double kATc = 70 * 365.0;
// RSL resident soil: IFS_adj = EF x EDc x IRc / BWc + EF x EDa x IRa / BWa (mg/kg).
constexpr double kIFSadj = 350.0 * 6 * 200 / 15 + 350.0 * 20 * 100 / 80;

// A project whose soil contaminants 1 Arsenic and 2 Lead are matched to rows 7 and 9 of
// "Chemical Parameters", and 3 Copper to none; the scenario tables of the wizard.
class LibraryHumanHealthTest : public ::testing::Test {
protected:
  void SetUp() override {
    Log().clear();
    db = dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("hhservices") + "/p.kvd");
    kova::test::MakeChemicalParameters(*db, {kova::test::ArsenicRow(7), kova::test::LeadRow(9)});
    kova::test::MakeHumanHealthScenarioTables(*db);
    // The order of the three must match the tuple type and the unpacking in TearDown. It is filled
    // before the session is changed.
    kept = {kova::CurrentSession().ProjectDatabase(), kova::CurrentSession().Records().mediaData,
            kova::CurrentSession().Records().riskParameters};
    kova::CurrentSession().TakeProjectDatabase(db);
    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
    kova::CurrentSession().Records().mediaData->setMediaId(2);
    kova::CurrentSession().Records().riskParameters = std::make_shared<clsRiskParameters>();
    kova::CurrentSession().Records().riskParameters->setScenarioId(1);
    kova::CurrentSession().Records().riskParameters->setPathwayId(1);
    // Choice 1 asks for carcinogenic risk and 2 for hazard, which decides whether a slope factor
    // or a reference dose is needed.
    kova::CurrentSession().Records().riskParameters->setCarcId(1);
    kova::CurrentSession().Records().riskParameters->setRadId(2);
    kova::CurrentSession().Records().riskParameters->setAgeId(2);
    kova::CurrentSession().Records().riskParameters->setTargetRisk(1e-6);
    kova::CurrentSession().Records().riskParameters->setTargetIndex(1);
    kova::CurrentSession().Contaminants().count = 3;
    kova::CurrentSession().Contaminants().ofMedium.assign(12, {0});
    // Indexed by medium first, then by position from 1; slot 0 is filler. Soil therefore lists
    // contaminants 1, 2 and 3, matching the count set two lines down.
    kova::CurrentSession().Contaminants().ofMedium[2] = {0, 1, 2, 3};
    kova::CurrentSession().Contaminants().countPerMedium.assign(12, 0);
    kova::CurrentSession().Contaminants().countPerMedium[2] = 3;
    // Gives the "Chemical Parameters" row of a contaminant: 1 leads to row 7, 2 to row 9, and the
    // 0 of contaminant 3 means no match.
    kova::CurrentSession().Contaminants().analysisIndex = {0, 7, 9, 0, 0, 0};
    kova::CurrentSession().Contaminants().registered = {false, true, true, false, false, false};
    // Contaminant 3 is included but not registered, so the pooled entry has to look at both lists
    // to leave it out.
    kova::CurrentSession().Contaminants().included = {false, true, true, true, false, false};
  }
  void TearDown() override {
    kova::CurrentSession().TakeProjectDatabase(std::get<0>(kept));
    // The database is skipped here because the session takes it through its own call above; the
    // two records are plain assignments.
    std::tie(std::ignore, kova::CurrentSession().Records().mediaData,
             kova::CurrentSession().Records().riskParameters) = kept;
    // Removes the display function a test may have installed, which refers to a local variable of
    // that test.
    analysis::SetSummedRiskReportWindow({});
  }

  std::shared_ptr<dao::Database> db;
  std::tuple<std::shared_ptr<dao::Database>, std::shared_ptr<clsMediaData>,
             std::shared_ptr<clsRiskParameters>>
      kept;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  analysis::LibraryHumanHealthRiskServices services;
  clsErrorReport errors;
};

TEST_F(LibraryHumanHealthTest, IsTheDefaultServices) {
  EXPECT_NE(
      dynamic_cast<analysis::LibraryHumanHealthRiskServices *>(&analysis::CurrentHumanHealthRiskServices()),
      nullptr);
}

TEST_F(LibraryHumanHealthTest, ThePRGAndTheRisksOfAContaminantComeFromTheEngine) {
  // RSL resident soil ingestion, arsenic with RBA 0.6: TR x ATc / (0.9 x 1e-6 x IFS_adj).
  EXPECT_NEAR(services.ProducePRGValue(kova::CurrentSession(), 1), 1e-6 * kATc / (0.9 * 1e-6 * kIFSadj),
              1e-12);
  std::vector<double> risks;
  services.ProduceRiskForOneContaminant(kova::CurrentSession(), 1, false, {0, 10, kMissing, 0, 1e6}, risks,
                                        errors);
  EXPECT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  ASSERT_EQ(risks.size(), 5u);
  // Risk per mg/kg, the inverse of the formula above without the target risk: 0.033075 / 25550,
  // about 1.29e-6.
  const double slope = 0.9 * 1e-6 * kIFSadj / kATc;
  EXPECT_NEAR(risks[1], 10 * slope, 1e-18);
  EXPECT_EQ(risks[2], kMissing) << "a missing concentration stays missing";
  EXPECT_EQ(risks[3], 0);
  // About 1.29, more than a probability can be, which shows that the linear result is returned as
  // it is when the correction is off.
  EXPECT_NEAR(risks[4], 1e6 * slope, 1e-9) << "uncorrected";
  services.ProduceRiskForOneContaminant(kova::CurrentSession(), 1, true, {0, 1e6}, risks, errors);
  // The same concentration with the correction on gives 1 - exp(-1.29), about 0.73, and so stays
  // below 1.
  EXPECT_NEAR(risks[1], 1 - std::exp(-1e6 * slope), 1e-12) << "corrected above 0.01";
  // Lead has the slope factor 0.0085, so 100 mg/kg gives about 1.2e-6.
  EXPECT_NEAR(services.ProduceRiskForContaminants(kova::CurrentSession(), 2, false, 100, errors),
              100 * 0.0085 * 1e-6 * kIFSadj / kATc, 1e-18);
  EXPECT_EQ(services.ProduceRiskForContaminants(kova::CurrentSession(), 2, false, kMissing, errors),
            kMissing);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(LibraryHumanHealthTest, APooledEntryTakesItsFirstMatchedContaminant) {
  // Entry 6 ("All Soil") stands for the registered and included contaminants 1 and 2.
  EXPECT_NEAR(services.ProducePRGValue(kova::CurrentSession(), 6), 1e-6 * kATc / (0.9 * 1e-6 * kIFSadj),
              1e-12);
}

TEST_F(LibraryHumanHealthTest, AContaminantWithoutParametersSaysSoAndIsNoValue) {
  // Prefilled so that an untouched result can be told from one that was emptied or zeroed.
  std::vector<double> risks{0, 9};
  services.ProduceRiskForOneContaminant(kova::CurrentSession(), 3, true, {0, 4}, risks, errors);
  EXPECT_EQ(errors.ErrorID(), -1);
  EXPECT_NE(errors.ErrorDescription().find("no human-health toxicological parameters"), std::string::npos);
  EXPECT_EQ(risks, (std::vector<double>{0, 9})) << "left as it was";
  EXPECT_EQ(services.ProducePRGValue(kova::CurrentSession(), 3), 0);
}

TEST_F(LibraryHumanHealthTest, AProfileWithoutASlopeFactorGivesNoPRG) {
  kova::CurrentSession().Records().riskParameters->setRadId(2);
  // Switches to hazard, which needs the reference dose that lead does not have.
  kova::CurrentSession().Records().riskParameters->setCarcId(2); // lead has no reference dose
  EXPECT_EQ(services.ProducePRGValue(kova::CurrentSession(), 2), 0)
      << "the risk map then says the risk cannot be computed";
}

// A risk is available where the choice finds the toxicity value it needs: arsenic has slope
// factors and reference doses, lead slope factors but no reference dose, copper no parameters.
TEST_F(LibraryHumanHealthTest, ARiskIsAvailableWhereTheChoiceFindsItsToxicityValue) {
  // A reference to the session's own record, so changing the choice in the loop changes what the
  // service reads.
  clsRiskParameters &choices = *kova::CurrentSession().Records().riskParameters;
  for (const long carcId : {1L, 2L}) {
    choices.setCarcId(carcId);
    const std::string choice = carcId == 1 ? "carcinogenic risk" : "hazard";
    EXPECT_TRUE(services.RiskIsAvailable(kova::CurrentSession(), 1)) << "arsenic, " << choice;
    // The expectation turns with the choice: true for carcinogenic risk, false for hazard.
    EXPECT_EQ(services.RiskIsAvailable(kova::CurrentSession(), 2), carcId == 1) << "lead, " << choice;
    EXPECT_FALSE(services.RiskIsAvailable(kova::CurrentSession(), 3)) << "copper, " << choice;
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << "the question tells the analyst nothing";
}

TEST_F(LibraryHumanHealthTest, MissingScenarioTablesAreToldOnceAndGiveNoValue) {
  db->TableDefs().Delete("Excavation Soil");
  std::vector<double> risks;
  services.ProduceRiskForOneContaminant(kova::CurrentSession(), 1, true, {0, 10, 20}, risks, errors);
  // The result is sized like the concentrations and filled with zeros, unlike the contaminant
  // without parameters, whose list is left alone.
  EXPECT_EQ(risks, (std::vector<double>{0, 0, 0})) << "no risk from values that could not be read";
  // One message for two concentrations: the tables are reported once and not per value.
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].endsWith(
      ") has occurred while setting up the database information.  Setup terminating."));
  EXPECT_EQ(services.ProducePRGValue(kova::CurrentSession(), 1), 0);
}

// Stands in for the scenario window: it logs what the service handed over and then answers with
// fixed choices, without waiting for anybody.
class RecordedChoices : public HumanHealthScenarioChoices {
public:
  void SetTableOfToxicologicalProfiles(dao::Recordset &records) override {
    long rows = 0;
    // Counts by walking to the end, so the recordset has no current row afterwards.
    for (; !records.Eof(); records.MoveNext())
      ++rows;
    Log().push_back("profiles " + std::to_string(rows));
  }
  void ShowScenarioChoices() override {
    // Has to be logged before the answers below overwrite the choices that were handed in.
    Log().push_back("show " + std::to_string(MediaChoice) + "|" + std::to_string(ScenarioChoice) + "|" +
                    std::to_string(NumberOfComponentPathways()));
    ScenarioChoice = 3;
    PathwayChoice = 9;
    AgeChoice = 1;
    SetComponentPathways(1, 1);
    SetComponentPathways(2, 6);
  }
};

TEST_F(LibraryHumanHealthTest, TheChosenScenarioComesBackIntoTheRecord) {
  InstalledFake<HumanHealthScenarioChoices> fake([] { return std::make_unique<RecordedChoices>(); });
  clsRiskParameters choices;
  choices.setScenarioId(4);
  choices.setNumberOfComponentPathways(1);
  choices.setComponentPathways(1, 2);
  services.ChooseRiskScenario(kova::CurrentSession(), 6, choices, errors);
  EXPECT_EQ(errors.ErrorID(), 0);
  // Two profiles, arsenic and lead; then medium 2, scenario 4 and one pathway, as set in the
  // record above.
  EXPECT_EQ(Log(), (std::vector<std::string>{"profiles 2", "show 2|4|1"}));
  EXPECT_EQ(choices.ScenarioId(), 3);
  EXPECT_EQ(choices.PathwayId(), 9);
  EXPECT_EQ(choices.AgeId(), 1);
  // The record held one pathway; the answer brings two, so the count has to follow and not just
  // the entries.
  ASSERT_EQ(choices.NumberOfComponentPathways(), 2);
  EXPECT_EQ(choices.ComponentPathways(2), 6);
  // Contaminant 3 has no matched row, so the call ends in an error.
  services.ChooseRiskScenario(kova::CurrentSession(), 3, choices, errors);
  EXPECT_EQ(errors.ErrorID(), -1) << "no profile to choose for";
}

// The analyst left the scenario window without a choice (whatever the window left in its
// answer): the record keeps its choices and the caller is told of a cancel, so that nothing
// is computed.
class CanceledChoices : public RecordedChoices {
public:
  void ShowScenarioChoices() override {
    // Fills in a full answer first, so the test shows that the cancel flag outweighs choices that
    // are already there.
    RecordedChoices::ShowScenarioChoices();
    Canceled = true;
  }
};

TEST_F(LibraryHumanHealthTest, ACanceledScenarioKeepsTheRecordAndStopsTheCaller) {
  InstalledFake<HumanHealthScenarioChoices> fake([] { return std::make_unique<CanceledChoices>(); });
  clsRiskParameters choices;
  choices.setScenarioId(4);
  choices.setPathwayId(2);
  choices.setAgeId(2);
  choices.setNumberOfComponentPathways(1);
  choices.setComponentPathways(1, 2);
  services.ChooseRiskScenario(kova::CurrentSession(), 6, choices, errors);
  EXPECT_EQ(Log(), (std::vector<std::string>{"profiles 2", "show 2|4|1"})) << "the window was shown";
  EXPECT_TRUE(errors.UserCanceled()) << "a cancel, not a failure to tell";
  EXPECT_EQ(choices.ScenarioId(), 4);
  EXPECT_EQ(choices.PathwayId(), 2);
  EXPECT_EQ(choices.AgeId(), 2);
  ASSERT_EQ(choices.NumberOfComponentPathways(), 1);
  EXPECT_EQ(choices.ComponentPathways(1), 2);
}

TEST_F(LibraryHumanHealthTest, TheSummedReportGoesToTheInstalledWindow) {
  std::vector<std::array<std::string, 3>> shown;
  // Captures the local list by reference, so the function must not be called after this test;
  // TearDown takes it out.
  analysis::SetSummedRiskReportWindow([&](const analysis::SummedRiskReportLines &lines) { shown = lines; });
  services.ShowSummedRiskReport({{"Arsenic", "3", ""}, {"Lead", "0", "Yes"}});
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1][2], "Yes");
}

} // namespace
