// The risk and dose maps: risks of the block estimates and of the samples through the risk
// services, the plausibility test of the risk-based concentration, and the reports of a
// benchmark or dose that is missing or cancelled, each keeping the earlier picture.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include <cmath>
#include <functional>

#include "main/analysis/HumanHealthRiskServices.h"
#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/DecisionGoalSources.h"
#include "main/model/producers/PooledRiskMap.h"
#include "main/model/producers/RiskMaps.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/LibraryMessage.h"
#include "tests/main/model/ModellingCoreFake.h"
#include "tests/main/model/producers/ProducerTestSupport.h"
#include "tests/support/ModalScript.h"

using namespace producertest;

namespace {

// Risk = 3 × concentration; -1e20 stays.
class TriplingRisk : public analysis::HumanHealthRiskServices {
public:
  void ProduceRiskForOneContaminant(const kova::Session &, long, bool corrected, const std::vector<double> &c,
                                    std::vector<double> &risks, clsErrorReport &) override {
    EXPECT_EQ(corrected, expectCorrected)
        << "single-contaminant maps show corrected risks; sums add uncorrected ones";
    risks = c;
    for (std::size_t i = 1; i < risks.size(); ++i)
      if (risks[i] != -1e20)
        risks[i] *= 3;
  }
  double ProduceRiskForContaminants(const kova::Session &, long, bool, double c, clsErrorReport &) override {
    return 3 * c;
  }
  void ShowSummedRiskReport(const std::vector<std::array<std::string, 3>> &) override {}
  void ChooseRiskScenario(const kova::Session &, long, clsRiskParameters &, clsErrorReport &) override {}
  double ProducePRGValue(const kova::Session &, long) override { return 0; }
  bool expectCorrected = true;
};

class Scenario : public model::DecisionGoalSources {
public:
  void GetMARSSIMParameters(const std::string &, double &, double &, bool &) override {}
  void RetrieveEcologicalPRG(long, const std::string &, std::string &, double &, bool &) override {}
  void AskUserDefinedDecisionGoal(const std::string &, const std::string &, double &, bool &) override {}
  void ChooseRiskScenario(long, clsErrorReport &) override { ++scenarios; }
  double ProducePRGValue(long) override {
    if (!libraryNote.empty())
      plova::Inform(libraryNote);
    return prg;
  }
  void RetrieveCustomScreeningCriterion(long, long &, double &, std::string &, bool &) override {}
  double prg = 5;
  int scenarios = 0;
  std::string libraryNote; // what the risk library tells while it computes the concentration
};

// The risk library's notes, kept instead of shown.
class LibraryNotes : public plova::LibraryMessages {
public:
  LibraryNotes() : mPrevious(plova::InstallLibraryMessages(this)) {}
  ~LibraryNotes() override { plova::InstallLibraryMessages(mPrevious); }
  void Tell(const plova::Note &note) override { texts.push_back(note.text); }
  std::vector<std::string> texts;

private:
  plova::LibraryMessages *mPrevious;
};

class RiskMaps : public ::testing::Test {
protected:
  RiskMaps() : f(2, 10, 8) {
    f.Search(12, 1000);
    previous = analysis::SetHumanHealthRiskServices(&risk);
    results = EarlierPicture();
    request.contaminantNumber = 1;
    request.numberOfContaminants = 2;
    request.contaminantName = "Lead";
  }
  ~RiskMaps() override { analysis::SetHumanHealthRiskServices(previous); }
  void Contoured() {
    f.errors.setErrorLocation("\\TheMainToolBar_ButtonClick");
    success = modGeneralModeling::DevelopContouredRiskMap(f.Inputs(), request, scenario, results, f.errors);
  }

  PictureFixture f;
  TriplingRisk risk;
  analysis::HumanHealthRiskServices *previous = nullptr;
  Scenario scenario;
  modGeneralModeling::RiskMapRequest request;
  producers::PictureResults results;
  bool success = false;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(RiskMaps, ContouredHumanHealthRiskOfEstimatesAndSamples) {
  Contoured();
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_TRUE(success);
  EXPECT_EQ(scenario.scenarios, 1);
  ASSERT_EQ(results.blockValues.size(), 81u);
  ASSERT_EQ(results.plottedValues.size(), f.samples.values.size());
  for (std::size_t i = 1; i < results.plottedValues.size(); ++i)
    EXPECT_DOUBLE_EQ(results.plottedValues[i], 3 * f.samples.values[i]);
  // Every block is estimated from the samples: risks between 3 × the smallest and largest.
  const auto [low, high] = std::minmax_element(f.samples.values.begin() + 1, f.samples.values.end());
  for (std::size_t b = 1; b < results.blockValues.size(); ++b) {
    EXPECT_GE(results.blockValues[b], 3 * *low - 1e-9) << b;
    EXPECT_LE(results.blockValues[b], 3 * *high + 1e-9) << b;
  }
}

struct FailureCase {
  const char *name;
  long analysis;
  double prg;
  std::string location, description;
  QStringList messages;
};

TEST_F(RiskMaps, FailuresReportAndKeepTheEarlierPicture) {
  // The ecological benchmark is asked of the risk library for the open project; the
  // analyst cancels the choice of benchmark.
  kova::test::ModalScript script;
  script.On("frmEcoBenchmarkScreening", [](QWidget &w) { w.findChild<QPushButton *>("cmdCancel")->click(); });
  const auto kept = kova::CurrentSession().ProjectDatabase();
  kova::CurrentSession().TakeProjectDatabase(
      dao::DBEngine().CreateDatabase(forms::AppPaths::programFolderU8() + "/riskmapfailures.kvd"));
  // The map's medium is none of the ecological media: the library's benchmark choice says
  // so and is cancelled.
  const FailureCase cases[] = {
      {"risk-based concentration 0",
       2,
       0,
       "(NA)",
       "Zida component could not be calculated or was equal to zero",
       {"Zida component could not be calculated or was equal to zero. Check toxicological and scenario "
        "parameters."}},
      {"benchmark not available",
       3,
       5,
       "DevelopContourMap",
       "Unavailable ecological benchmark.",
       {"Invalid media type.", "Invalid Media Type"}}, // the current medium has no benchmarks
      {"general analysis",
       1,
       5,
       "\\TheMainToolBar_ButtonClick\\DevelopContouredRiskMap",
       "The risk map needs a human-health or an ecological analysis. Choose one as the analysis type.",
       {}},
  };
  for (const auto &c : cases) {
    request.selectedAnalysis = c.analysis;
    scenario.prg = c.prg;
    responder.clear();
    f.errors.Reset();
    results = EarlierPicture();
    Contoured();
    EXPECT_EQ(f.errors.ErrorID(), -1) << c.name;
    EXPECT_EQ(f.errors.ErrorLocation(), c.location) << c.name;
    EXPECT_EQ(f.errors.ErrorDescription(), c.description) << c.name;
    EXPECT_EQ(responder.promptTexts(), c.messages) << c.name;
    EXPECT_FALSE(success) << c.name;
    ExpectUnchanged(results);
  }
  kova::CurrentSession().TakeProjectDatabase(kept);
}

// When the risk library says why it has no risk-based concentration, that is the one message
// the analyst gets; the record still holds the failure.
TEST_F(RiskMaps, TheRiskLibrarysReasonIsTheOnlyMessageForAMissingConcentration) {
  LibraryNotes notes;
  request.selectedAnalysis = 2;
  scenario.prg = 0;
  scenario.libraryNote =
      "An error (Table not found) has occurred while setting up the database information.  "
      "Setup terminating.";
  results = EarlierPicture();
  Contoured();
  EXPECT_EQ(notes.texts, std::vector<std::string>{scenario.libraryNote});
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(f.errors.ErrorDescription(), "Zida component could not be calculated or was equal to zero");
  EXPECT_FALSE(success);
  ExpectUnchanged(results);
  // A note beside a concentration the library did give changes nothing.
  notes.texts.clear();
  scenario.prg = 5;
  f.errors.Reset();
  Contoured();
  EXPECT_EQ(notes.texts, std::vector<std::string>{scenario.libraryNote});
  EXPECT_TRUE(success);
}

TEST_F(RiskMaps, PointRisksOfSamplesAndOfAPooledEntry) {
  success = modGeneralModeling::DevelopTotalPointRiskMap(f.Inputs(), request, scenario, results, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0);
  EXPECT_DOUBLE_EQ(results.plottedValues[2], 3 * f.samples.values[2]);
  EXPECT_EQ(results.dataIncluded, EarlierPicture().dataIncluded) << "no inclusion for a single contaminant";
  // The pooled entry 3 of members 1 and 2: member 1 has the pooled points' samples, member 2
  // none; the sum is member 1's uncorrected risk, corrected once.
  request.contaminantNumber = 3;
  ModellingCoreFake core;
  model::SetModellingCore(&core);
  auto db = dao::DBEngine().CreateDatabase(forms::AppPaths::programFolderU8() + "/pointrisks.kvd");
  producers::PooledRiskRequest pooled{kova::CurrentSession(), *db, *f.settings, *f.layers, f.media};
  pooled.contaminantsOfMedium.assign(std::size_t(f.media.MediaId()) + 1, {0});
  pooled.contaminantsOfMedium.back() = {0, 1, 2};
  pooled.retrieve = [&](long c, estimation::SampleArrays &s, bool &spread) {
    s = c == 1 ? f.samples : estimation::SampleArrays{};
    spread = false;
  };
  request.pooled = &pooled;
  risk.expectCorrected = false;
  success = modGeneralModeling::DevelopTotalPointRiskMap(f.Inputs(), request, scenario, results, f.errors);
  model::SetModellingCore(nullptr);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(scenario.scenarios, 2) << "the scenario is asked for pooled entries too";
  ASSERT_EQ(results.plottedValues.size(), f.samples.values.size());
  for (std::size_t i = 1; i < f.samples.values.size(); ++i) {
    const double r = 3 * f.samples.values[i];
    EXPECT_DOUBLE_EQ(results.plottedValues[i], r > 0.01 ? 1 - std::exp(-r) : r) << i;
  }
  EXPECT_EQ(results.dataIncluded.size(), f.samples.values.size());
}

TEST_F(RiskMaps, APooledEntryWithoutItsPooledRunFailsThePointRisks) {
  request.contaminantNumber = 3;
  success = modGeneralModeling::DevelopTotalPointRiskMap(f.Inputs(), request, scenario, results, f.errors);
  EXPECT_NE(f.errors.ErrorID(), 0);
  EXPECT_EQ(f.errors.ErrorDescription(), "An error occurred summing the total point risk.");
  EXPECT_FALSE(success);
  ExpectUnchanged(results);
}

// A cancel of the library's question of benchmark or of species and pathways (the "Terrestrial
// Dose Calculation" window) ends each ecological picture as every cancel does: the record says
// that the analyst cancelled, which keeps the picture on screen, and the earlier picture's
// values are not touched.
TEST_F(RiskMaps, ACancelledEcologicalQuestionEndsThePictureAsACancel) {
  kova::test::ModalScript script;
  for (const char *question : {"frmEcoBenchmarkScreening", "frmEcoSelectTerrestrialPathways"})
    script.On(question, [](QWidget &w) { w.findChild<QPushButton *>("cmdCancel")->click(); });
  request.selectedAnalysis = 3;
  struct Case {
    const char *picture;
    std::function<bool()> produce;
  } cases[] = {
      {"contoured benchmark ratios", [&] { return Contoured(), success; }},
      {"point benchmark ratios",
       [&] {
         return modGeneralModeling::DevelopTotalPointRiskMap(f.Inputs(), request, scenario, results,
                                                             f.errors);
       }},
      {"point doses",
       [&] { return modGeneralModeling::DevelopPointDoseMap(f.Inputs(), "Lead", results, f.errors); }},
      {"contoured doses",
       [&] {
         return modGeneralModeling::DevelopContouredEcologicalDoseMap(f.Inputs(), "Lead", results, f.errors);
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.picture);
    f.errors.Reset();
    responder.clear();
    results = EarlierPicture();
    EXPECT_FALSE(c.produce());
    EXPECT_TRUE(f.errors.UserCanceled()) << f.errors.ErrorDescription();
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
    ExpectUnchanged(results);
  }
}

// Values the library cannot give (no pathway of the terrestrial dose could be computed) are no
// cancel: the library says why, and the picture ends in the error screen.
TEST_F(RiskMaps, DosesTheLibraryCannotComputeAreAFailureNotACancel) {
  kova::test::ModalScript script;
  // The receptor is chosen; the project holds none of the tables the dose model reads.
  script.On("frmEcoSelectTerrestrialPathways", [](QWidget &w) {
    for (auto *box : w.findChildren<QCheckBox *>())
      box->setChecked(true);
    w.findChild<QPushButton *>("cmdOK")->click();
  });
  const auto kept = kova::CurrentSession().ProjectDatabase();
  kova::CurrentSession().TakeProjectDatabase(
      dao::DBEngine().CreateDatabase(forms::AppPaths::programFolderU8() + "/doseswithouttables.kvd"));
  results = EarlierPicture();
  EXPECT_FALSE(modGeneralModeling::DevelopPointDoseMap(f.Inputs(), "Lead", results, f.errors));
  kova::CurrentSession().TakeProjectDatabase(kept);
  EXPECT_FALSE(f.errors.UserCanceled());
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(f.errors.ErrorDescription(), "Benchmark not available or process was canceled.");
  ExpectUnchanged(results);
}

} // namespace
