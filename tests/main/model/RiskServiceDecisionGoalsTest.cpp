// The decision goals the risk services give: the scenario is chosen into the risk record of
// the session the goals were made for, never into the program's, and the risk-based
// concentration is that session's.
#include "main/model/RiskServiceDecisionGoals.h"

#include "main/analysis/HumanHealthRiskServices.h"
#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRiskParameters.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/HumanHealthProjectTables.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Human-health services that remember the record a scenario was chosen into.
class ScenarioRecorder : public analysis::HumanHealthRiskServices {
public:
  void ProduceRiskForOneContaminant(const kova::Session &, long, bool, const std::vector<double> &,
                                    std::vector<double> &, clsErrorReport &) override {}
  double ProduceRiskForContaminants(const kova::Session &, long, bool, double, clsErrorReport &) override {
    return 0;
  }
  void ShowSummedRiskReport(const std::vector<std::array<std::string, 3>> &) override {}
  void ChooseRiskScenario(const kova::Session &, long contaminant, clsRiskParameters &choices,
                          clsErrorReport &) override {
    chosenFor = contaminant;
    chosenInto = &choices;
  }
  double ProducePRGValue(const kova::Session &, long) override { return 0; }

  long chosenFor = 0;
  const clsRiskParameters *chosenInto = nullptr;
};

class RiskServiceDecisionGoalsTest : public ::testing::Test {
protected:
  void SetUp() override { previous = analysis::SetHumanHealthRiskServices(&recorder); }
  void TearDown() override {
    analysis::SetHumanHealthRiskServices(previous == &recorder ? nullptr : previous);
  }
  ScenarioRecorder recorder;
  analysis::HumanHealthRiskServices *previous = nullptr;
  clsErrorReport errors;
};

TEST_F(RiskServiceDecisionGoalsTest, TheScenarioIsChosenIntoTheGivenSessionsRiskRecord) {
  kova::Session own;
  const auto programRisk = kova::CurrentSession().Records().riskParameters;
  model::RiskServiceDecisionGoals goals(own);

  goals.ChooseRiskScenario(3, errors);
  ASSERT_TRUE(own.Records().riskParameters) << "the session without a risk record gets one";
  EXPECT_EQ(recorder.chosenInto, own.Records().riskParameters.get());
  EXPECT_EQ(recorder.chosenFor, 3);
  EXPECT_EQ(kova::CurrentSession().Records().riskParameters, programRisk)
      << "the program's record is untouched";

  const clsRiskParameters *kept = own.Records().riskParameters.get();
  goals.ChooseRiskScenario(4, errors);
  EXPECT_EQ(own.Records().riskParameters.get(), kept) << "an existing record is chosen into, not replaced";
  EXPECT_EQ(recorder.chosenInto, kept);
}

// The program's human-health services: the risk-based concentration of arsenic in a session's
// own project, under that session's scenario (resident soil ingestion, a target risk of 1e-6),
// while the program's session holds no project at all. The screening level equation: TR x
// ATc / (SF x RBA x 1e-6 x IFS_adj) with the oral slope factor 1.5, RBA 0.6, ATc = 70 x 365 days
// and IFS_adj = EF x EDc x IRc / BWc + EF x EDa x IRa / BWa = 350 x 6 x 200 / 15 + 350 x 20 x
// 100 / 80 mg/kg.
TEST(RiskServiceDecisionGoals, TheRiskBasedConcentrationIsThatOfTheSessionsOwnProject) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  kova::Session own;
  auto db =
      dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("goalsprg") + "/p.kvd");
  kova::test::MakeChemicalParameters(*db, {kova::test::ArsenicRow(7)});
  kova::test::MakeHumanHealthScenarioTables(*db);
  own.TakeProjectDatabase(db);
  own.Records().mediaData = std::make_shared<clsMediaData>();
  own.Records().mediaData->setMediaId(2);
  auto risk = std::make_shared<clsRiskParameters>();
  risk->setScenarioId(1);
  risk->setPathwayId(1);
  risk->setCarcId(1);
  risk->setRadId(2);
  risk->setAgeId(2);
  risk->setTargetRisk(1e-6);
  risk->setTargetIndex(1);
  own.Records().riskParameters = risk;
  own.Contaminants().count = 1;
  own.Contaminants().ofMedium.assign(12, {0});
  own.Contaminants().ofMedium[2] = {0, 1};
  own.Contaminants().countPerMedium.assign(12, 0);
  own.Contaminants().countPerMedium[2] = 1;
  own.Contaminants().analysisIndex = {0, 7};
  own.Contaminants().registered = {false, true};
  own.Contaminants().included = {false, true};
  const kova::ProjectRecords program = std::exchange(kova::CurrentSession().Records(), {});
  const auto programDatabase = kova::CurrentSession().ProjectDatabase();
  kova::CurrentSession().TakeProjectDatabase(nullptr);

  const double prg = model::RiskServiceDecisionGoals(own).ProducePRGValue(1);

  kova::CurrentSession().TakeProjectDatabase(programDatabase);
  kova::CurrentSession().Records() = program;
  const double atc = 70 * 365.0, ifsAdj = 350.0 * 6 * 200 / 15 + 350.0 * 20 * 100 / 80;
  EXPECT_NEAR(prg, 1e-6 * atc / (1.5 * 0.6 * 1e-6 * ifsAdj), 1e-12);
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("\n").toStdString();
}

} // namespace
