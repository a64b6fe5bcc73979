/*
 * Drives the ecological services of the risk library and checks what they ask, what they return
 * and what they leave in the session. Most tests install a fake library object, whose requests go
 * as text lines into the shared Log(), so one comparison covers both the arguments and the number
 * of calls. Others install no fake and read the messages collected by the scripted responder
 * instead. Results come back through reference arguments, and the library's own choices are
 * written into the ecological choice record of the session passed in. Since the services work on
 * session records, the fixture swaps in its own before a test and puts the former ones back
 * afterwards.
 */
#include "main/analysis/LibraryEcologicalRiskServices.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "main/analysis/EcologicalRiskServices.h"
#include "main/core/Session.h"
#include "main/core/clsEcologicalRiskParameters.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/analysis/RiskLibraryObjectFakes.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TestHome.h"

using namespace riskfakes;

namespace {

// Stands for a missing concentration. The tests compare it exactly, so the service has to hand
// back this very number and not the result of arithmetic on it.
constexpr double kMissing = -1e20;

// An open project, soil (medium 2) as the current medium and a fresh ecological choice
// record; all three are restored afterwards.
class LibraryEcologyTest : public ::testing::Test {
protected:
  // Log() is shared by the tests, so it is emptied first; a line left by an earlier test would
  // break the exact comparisons.
  void SetUp() override {
    Log().clear();
    const std::string folder = kova::test::MakeScratchFolder("libraryecology");
    // The former values are taken before anything is replaced, because TearDown has no other
    // source to restore them from.
    keptDb = kova::CurrentSession().ProjectDatabase();
    keptMedia = kova::CurrentSession().Records().mediaData;
    keptChoices = kova::CurrentSession().Records().ecologicalRiskParameters;
    kova::CurrentSession().TakeProjectDatabase(
        dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/p.kvd"));
    // A new object is needed here: setting the medium on the existing one would change the object
    // that keptMedia points to, and restoring the pointer would not undo that.
    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
    kova::CurrentSession().Records().mediaData->setMediaId(2);
    kova::CurrentSession().Records().ecologicalRiskParameters =
        std::make_shared<clsEcologicalRiskParameters>();
  }
  // Also covers the tests that forget the project database on the way: whatever the session holds
  // by now is replaced by the kept values.
  void TearDown() override {
    kova::CurrentSession().TakeProjectDatabase(keptDb);
    kova::CurrentSession().Records().mediaData = keptMedia;
    kova::CurrentSession().Records().ecologicalRiskParameters = keptChoices;
  }

  // Cancels the library's benchmark choice window whenever it opens.
  void CancelTheBenchmarkChoice() {
    // The window is matched by its name and the button by its object name, so both have to stay in
    // step with the library's form.
    script.On("frmEcoBenchmarkScreening",
              [](QWidget &w) { w.findChild<QPushButton *>("cmdCancel")->click(); });
  }
  // Declared before the scope that refers to it. Members are destroyed in reverse order, so the
  // scope ends while the responder still exists.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  kova::test::ModalScript script;
  analysis::LibraryEcologicalRiskServices services;
  std::shared_ptr<dao::Database> keptDb;
  std::shared_ptr<clsMediaData> keptMedia;
  std::shared_ptr<clsEcologicalRiskParameters> keptChoices;
};

TEST_F(LibraryEcologyTest, IsTheDefaultServices) {
  // The cast is made on a pointer, so another type of service gives null and a failed expectation
  // instead of an exception.
  EXPECT_NE(
      dynamic_cast<analysis::LibraryEcologicalRiskServices *>(&analysis::CurrentEcologicalRiskServices()),
      nullptr);
}

TEST_F(LibraryEcologyTest, RatiosComeFromTheLibraryAndAMissingConcentrationStaysMissing) {
  // Declared before the fake, because the factory captures it by reference and must not outlast
  // it.
  std::vector<EcoBenchmarkScreening::Samples> given;
  InstalledFake<EcoBenchmarkScreening> fake(
      [&] { return std::make_unique<EcoBenchmarkScreeningFake>(given); });
  kova::CurrentSession().Records().ecologicalRiskParameters->setBenchmarkChoice("Acute");
  std::vector<double> ratios;
  bool ok = false;
  // Lists count from 1 and slot 0 is filler, so the three concentrations are 10, missing and 2.
  services.RetrieveBenchmarkRatios(kova::CurrentSession(), "Lead", {0, 10, kMissing, 2}, ratios, true, ok);
  EXPECT_TRUE(ok);
  // The 2 is the session's medium, Acute is the choice on the way in, and the flag true shows as
  // "ask".
  EXPECT_EQ(Log(), std::vector<std::string>{"KOVARetrieveBenchmarkRatios 2|Lead|Acute|ask"});
  // 10 / 4 and 2 / 4 by hand; the library's -2.5e19 for the missing value is not kept.
  EXPECT_EQ(ratios, (std::vector<double>{0, 2.5, kMissing, 0.5}));
  // The fake answers with Chronic and 4, which replaces the Acute set above; the same 4 is the
  // divisor of the ratios.
  EXPECT_EQ(kova::CurrentSession().Records().ecologicalRiskParameters->BenchmarkChoice(), "Chronic");
  EXPECT_EQ(kova::CurrentSession().Records().ecologicalRiskParameters->BenchmarkValue(), 4);
}

// A second session with the project open and no ecological choices yet, while the
// program's session has none open: the library is asked for the given session's project and
// medium, and the benchmark it returns is kept in a record made in that session.
TEST_F(LibraryEcologyTest, TheRatiosReadAndKeepTheChoicesOfTheSessionTheyAreGiven) {
  std::vector<EcoBenchmarkScreening::Samples> given;
  InstalledFake<EcoBenchmarkScreening> fake(
      [&] { return std::make_unique<EcoBenchmarkScreeningFake>(given); });
  kova::Session &program = kova::CurrentSession();
  kova::Session second;
  // Has to come before the program's session forgets the project, since the pointer is read from
  // there.
  second.TakeProjectDatabase(program.ProjectDatabase());
  second.Records().mediaData = std::make_shared<clsMediaData>();
  second.Records().mediaData->setMediaId(3);
  // With no project here, a service that looked at the current session instead of its argument
  // would find nothing to work on.
  program.ForgetProjectDatabase();
  std::vector<double> ratios;
  bool ok = false;
  services.RetrieveBenchmarkRatios(second, "Lead", {0, 8}, ratios, false, ok);
  EXPECT_TRUE(ok);
  // Medium 3 belongs to the second session, the program's being 2. The empty field between the
  // bars is the benchmark choice, as that session has no choice record yet.
  EXPECT_EQ(Log(), std::vector<std::string>{"KOVARetrieveBenchmarkRatios 3|Lead||no ask"});
  EXPECT_EQ(ratios, (std::vector<double>{0, 2}));
  // Stops the test when no record was made, because the lines below dereference it.
  ASSERT_TRUE(second.Records().ecologicalRiskParameters);
  EXPECT_EQ(second.Records().ecologicalRiskParameters->BenchmarkChoice(), "Chronic");
  EXPECT_EQ(second.Records().ecologicalRiskParameters->BenchmarkValue(), 4);
  EXPECT_EQ(program.Records().ecologicalRiskParameters->BenchmarkChoice(), "")
      << "the program's is untouched";
}

TEST_F(LibraryEcologyTest, DosesComeFromTheLibraryForSoilAndTheChoicesAreKept) {
  InstalledFake<EcoRisk> fake([] { return std::make_unique<EcoRiskFake>(); });
  // Any medium other than soil would do: the 2 in the logged request then shows that the dose is
  // asked for soil and not for the session's medium.
  kova::CurrentSession().Records().mediaData->setMediaId(5);
  kova::CurrentSession().Records().ecologicalRiskParameters->setCommonSpeciesName("Vole");
  kova::CurrentSession().Records().ecologicalRiskParameters->setPathwaysSelected(1, true);
  std::vector<double> doses;
  bool ok = false;
  services.RetrieveDailyDose(kova::CurrentSession(), "Zinc", {0, 3, kMissing}, doses, false, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Log(), std::vector<std::string>{"KOVARetrieveDailyDose Zinc|2|Vole|food|no ask"});
  // The fake doubles a concentration, so 3 gives 6, while the missing one is passed through and
  // does not become -2e20.
  EXPECT_EQ(doses, (std::vector<double>{0, 6, kMissing}));
  EXPECT_EQ(kova::CurrentSession().Records().ecologicalRiskParameters->CommonSpeciesName(), "Robin");
  EXPECT_EQ(kova::CurrentSession().Records().ecologicalRiskParameters->SexAge(), "Adult");
  EXPECT_EQ(kova::CurrentSession().Records().ecologicalRiskParameters->PathwayNamesSelected(),
            "Soil ingestion");
  // Pathway 1 was set on the way in and the library answers with pathway 2. The old flag has to be
  // cleared, or the record would hold both.
  EXPECT_FALSE(kova::CurrentSession().Records().ecologicalRiskParameters->PathwaysSelected(1));
  EXPECT_TRUE(kova::CurrentSession().Records().ecologicalRiskParameters->PathwaysSelected(2));
}

// The benchmark choice of a project without the ecological set-up says the set-up is
// missing; cancelled, it gives no ratios.
TEST_F(LibraryEcologyTest, WithoutTheEcologicalSetUpACancelledChoiceGivesNoRatios) {
  CancelTheBenchmarkChoice();
  std::vector<double> out;
  // Starts as true so that the false expected below can only come from the call. The other refusal
  // tests do the same.
  bool ratiosOk = true;
  services.RetrieveBenchmarkRatios(kova::CurrentSession(), "Lead", {0, 10}, out, true, ratiosOk);
  EXPECT_FALSE(ratiosOk);
  const QStringList told = responder.promptTexts();
  // Must hold before told[0] is read; on failure it prints the messages that did appear.
  ASSERT_EQ(told.size(), 1) << told.join("\n").toStdString();
  EXPECT_TRUE(told[0].startsWith("Cannot open Ecological Benchmark Hierarchies in "))
      << told[0].toStdString();
}

TEST_F(LibraryEcologyTest, DosesOfAProjectWithoutTheEcologicalSetUpAreRefused) {
  kova::CurrentSession().Records().ecologicalRiskParameters->setCommonSpeciesName("Short-tailed shrew");
  // The sex and age text becomes the end of the table name, which is why the message below names a
  // table ending in "SSL".
  kova::CurrentSession().Records().ecologicalRiskParameters->setSexAge("SSL");
  kova::CurrentSession().Records().ecologicalRiskParameters->setPathwaysSelected(1, true);
  std::vector<double> out;
  bool dosesOk = true;
  services.RetrieveDailyDose(kova::CurrentSession(), "Lead", {0, 10}, out, false, dosesOk);
  EXPECT_FALSE(dosesOk);
  // Comparing the whole list also proves that a single message was shown. Pathway 1 supplies its
  // "Food Ingestion" beginning.
  EXPECT_EQ(responder.promptTexts(),
            QStringList(
                {"Food IngestionSome information could not be calculated, this is likely due to missing "
                 "parameters.  Check input parameters and try again.\n\nThe table \"Ecological Terrestrial "
                 "Exposure Parameters SSL\" is not in the project.  The ecological risk assessment may need "
                 "to be set up (again if necessary)."}));
}

TEST_F(LibraryEcologyTest, WithoutAnOpenProjectNothingIsAsked) {
  // Installed although no call is expected: a request that did get through would leave a line in
  // Log().
  InstalledFake<EcoRisk> fake([] { return std::make_unique<EcoRiskFake>(); });
  kova::CurrentSession().ForgetProjectDatabase();
  std::vector<double> out;
  bool ok = true;
  services.RetrieveDailyDose(kova::CurrentSession(), "Lead", {0, 10}, out, true, ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(Log().empty());
}

// The ecological cleanup value by the decision basis of the choice record.
TEST_F(LibraryEcologyTest, ABenchmarkGoalIsTheChosenBenchmarkDescribedByItsType) {
  std::vector<EcoBenchmarkScreening::Samples> given;
  InstalledFake<EcoBenchmarkScreening> fake(
      [&] { return std::make_unique<EcoBenchmarkScreeningFake>(given); });
  // Basis 1 takes the goal from a benchmark, basis 2 from a dose criterion.
  kova::CurrentSession().Records().ecologicalRiskParameters->setDecisionBasis(1);
  kova::CurrentSession().Records().ecologicalRiskParameters->setBenchmarkChoice("Acute");
  // Filled beforehand to show that the benchmark's type replaces the text and is not added to it.
  std::string description = "left over";
  double value = -1;
  bool ok = false;
  services.RetrieveEcologicalPRG(kova::CurrentSession(), 2, "Lead", description, value, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Log(), std::vector<std::string>{"KOVARetrieveBenchmarkValue 2|Lead|Acute|ask|messages"});
  EXPECT_EQ(value, 4);
  EXPECT_EQ(description, "Chronic");
  EXPECT_EQ(kova::CurrentSession().Records().ecologicalRiskParameters->BenchmarkChoice(), "Chronic");
  EXPECT_EQ(kova::CurrentSession().Records().ecologicalRiskParameters->BenchmarkValue(), 4);
}

TEST_F(LibraryEcologyTest, AMissingBenchmarkIsNoGoal) {
  InstalledFake<EcoBenchmarkScreening> fake([] {
    // Static so that the list outlives the factory call, which returns a fake built on it.
    static std::vector<EcoBenchmarkScreening::Samples> given;
    auto screening = std::make_unique<EcoBenchmarkScreeningFake>(given);
    screening->benchmarkExists = false;
    return screening;
  });
  kova::CurrentSession().Records().ecologicalRiskParameters->setDecisionBasis(1);
  std::string description = "left over";
  double value = -1;
  bool ok = true;
  services.RetrieveEcologicalPRG(kova::CurrentSession(), 2, "Lead", description, value, ok);
  EXPECT_FALSE(ok);
  // The description is emptied even though the call fails, so the caller is not left with the text
  // of an earlier goal.
  EXPECT_EQ(description, "");
}

TEST_F(LibraryEcologyTest, ADoseGoalIsAskedWithoutPathwaysAndKeepsWhatTheLibraryChose) {
  InstalledFake<EcoRisk> fake([] { return std::make_unique<EcoRiskFake>(); });
  kova::CurrentSession().Records().ecologicalRiskParameters->setDecisionBasis(2);
  // Appears in the request as 0.250000, the six decimals of the text form, and comes back from the
  // fake as 2.5.
  kova::CurrentSession().Records().ecologicalRiskParameters->setDoseCriteria(0.25);
  kova::CurrentSession().Records().ecologicalRiskParameters->setCommonSpeciesName("Vole");
  kova::CurrentSession().Records().ecologicalRiskParameters->setPathwaysSelected(1, true);
  // Two pathways are set so that "no pathway" in the request means they were left out, and so that
  // clearing both can be checked afterwards.
  kova::CurrentSession().Records().ecologicalRiskParameters->setPathwaysSelected(4, true);
  std::string description;
  double value = -1;
  bool ok = false;
  services.RetrieveEcologicalPRG(kova::CurrentSession(), 5, "Zinc", description, value, ok);
  EXPECT_TRUE(ok);
  // Soil (2) whatever the medium; no pathway set on the way in.
  EXPECT_EQ(Log(), std::vector<std::string>{
                       "KOVARetrieveDailyDosePRGforGivenTRV Zinc|2|Vole|0.250000|no pathway|ask"});
  EXPECT_EQ(value, 2.5); // ten times the criterion, as the fake computes it
  EXPECT_EQ(description, "Eco PRG");
  EXPECT_EQ(kova::CurrentSession().Records().ecologicalRiskParameters->PRGValue(), 2.5);
  EXPECT_EQ(kova::CurrentSession().Records().ecologicalRiskParameters->CommonSpeciesName(), "Robin");
  EXPECT_EQ(kova::CurrentSession().Records().ecologicalRiskParameters->SexAge(), "Adult");
  EXPECT_EQ(kova::CurrentSession().Records().ecologicalRiskParameters->PathwayNamesSelected(),
            "Soil ingestion");
  // Gathers the four flags for one comparison: 1 and 4 were set before the call, and just 2
  // remains after it.
  const bool stored[] = {kova::CurrentSession().Records().ecologicalRiskParameters->PathwaysSelected(1),
                         kova::CurrentSession().Records().ecologicalRiskParameters->PathwaysSelected(2),
                         kova::CurrentSession().Records().ecologicalRiskParameters->PathwaysSelected(3),
                         kova::CurrentSession().Records().ecologicalRiskParameters->PathwaysSelected(4)};
  EXPECT_EQ(std::vector<bool>(std::begin(stored), std::end(stored)),
            (std::vector<bool>{false, true, false, false}));
}

TEST_F(LibraryEcologyTest, AnotherDecisionBasisAsksNothingAndGivesZero) {
  InstalledFake<EcoRisk> fake([] { return std::make_unique<EcoRiskFake>(); });
  kova::CurrentSession().Records().ecologicalRiskParameters->setDecisionBasis(3);
  std::string description = "as given";
  double value = 7;
  bool ok = true;
  services.RetrieveEcologicalPRG(kova::CurrentSession(), 2, "Zinc", description, value, ok);
  // A basis that is neither benchmark nor dose counts as success: the value goes from 7 to 0 while
  // the description is left alone.
  EXPECT_TRUE(ok);
  EXPECT_EQ(description, "as given");
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(Log().empty());
}

TEST_F(LibraryEcologyTest, WithoutTheEcologicalSetUpThereIsNoEcologicalGoal) {
  CancelTheBenchmarkChoice();
  for (long basis : {1L}) {
    // Drops earlier messages, so the check at the end of a pass concerns that pass alone.
    responder.clear();
    kova::CurrentSession().Records().ecologicalRiskParameters->setDecisionBasis(basis);
    std::string description;
    double value = -1;
    bool ok = true;
    services.RetrieveEcologicalPRG(kova::CurrentSession(), 2, "Lead", description, value, ok);
    EXPECT_FALSE(ok) << basis;
    EXPECT_FALSE(responder.promptTexts().isEmpty()) << basis;
  }
}

TEST_F(LibraryEcologyTest, ADoseGoalWithoutACriterionIsNoGoal) {
  kova::CurrentSession().Records().ecologicalRiskParameters->setDecisionBasis(2);
  // A criterion of zero leaves no goal to derive: the call fails with a message, and the value is
  // set to 0 instead of staying at -1.
  kova::CurrentSession().Records().ecologicalRiskParameters->setDoseCriteria(0);
  std::string description;
  double value = -1;
  bool ok = true;
  services.RetrieveEcologicalPRG(kova::CurrentSession(), 2, "Lead", description, value, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"Unable to derive a PRG value, likely due to missing parameters."});
}

} // namespace
