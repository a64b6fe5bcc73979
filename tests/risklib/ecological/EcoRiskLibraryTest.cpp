// The terrestrial exposure interface: daily doses over the chosen pathways, the dose-based
// remediation goal, TRVs and the risk ratios and screens against them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>

#include "platform/dao/Database.h"
#include "platform/forms/Responder.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ecological/EcoRiskLibrary.h"
#include "risklib/ui/ecological/frmEcoSelectTerrestrialPathways.h"
#include "risklib/ui/ecological/frmEcoTRVHierarchy.h"
#include "risklib/ui/ecological/frmEcoTRVSelection.h"
#include "tests/risklib/ecological/EcoTestSupport.h"
#include "tests/risklib/ecological/TerrestrialTestSupport.h"
#include "tests/support/ModalScript.h"

namespace {

using Flags = EcoRiskLibrary::Flags;
using kova::test::ModalScript;

// The cast does not check the type, so the handler's registered window name has to agree with the
// type asked for.
template <class Window> Window &As(QWidget &w) {
  return static_cast<Window &>(w);
}

// The hierarchy window opens from the selection's OK: clicked after the script's handler
// has returned, so that the script can answer the window it opens.
void ChooseTheHierarchy(frmEcoTRVSelection &dialog) {
  dialog.optScreenType[2]->setChecked(true);
  // The zero timer fires once control is back in an event loop. The button is also the timer's
  // context object, so Qt drops the call if the button is destroyed first; the lambda copies the
  // pointer and not the dialog reference.
  QTimer::singleShot(0, dialog.cmdOK, [button = dialog.cmdOK] { button->click(); });
}

// The responder collects the prompts and the script answers the windows. scope refers to
// responder, so it must be declared after it and is destroyed before it. The member cancelled is
// the out flag shared by Doses and many tests.
class TerrestrialExposure : public ::testing::Test {
protected:
  void SetUp() override { db = terrestrial::MakeProject("terrestrial-exposure"); }
  QStringList Messages() const { return responder.promptTexts(); }
  // Doses of the passed choices, without questions.
  std::vector<double> Doses(const std::string &analyte, const std::vector<double> &c, Flags pathways,
                            long medium = 2, const std::string &species = "Fixture species",
                            const std::string &sexAge = "SSL") {
    // The call takes these texts as in-out arguments, so it gets local copies. names starts with a
    // marker to show whether the call writes to it.
    std::string s = species, a = sexAge, names = "kept";
    std::vector<double> doses;
    // Reset for each call, so a test that calls Doses several times reads the flag of the last
    // one.
    cancelled = false;
    risk.KOVARetrieveDailyDose(analyte, c, medium, *db, s, a, names, pathways, doses, cancelled, false);
    // The names of the pathways are filled in when the dialog asks for them; with the final
    // argument false nothing is asked and the marker must survive.
    EXPECT_EQ(names, "kept");
    return doses;
  }
  // Answers the pathway dialog with the species, class and boxes.
  void AnswerPathways(const std::string &species, const std::string &sexAge, std::array<bool, 4> boxes) {
    script.On("frmEcoSelectTerrestrialPathways", [=](QWidget &w) {
      // Everything is captured by value, as the dialog opens after this method has returned. The
      // boxes count from 0, while Flags counts from 1: box 0, food, becomes flag 1.
      auto &dialog = As<frmEcoSelectTerrestrialPathways>(w);
      dialog.cmbSpeciesChoices->setCurrentText(QString::fromStdString(species));
      dialog.cmbSexAge->setCurrentText(QString::fromStdString(sexAge));
      for (int k = 0; k < 4; ++k)
        dialog.chkExpPathways[k]->setChecked(boxes[size_t(k)]);
      dialog.cmdOK->click();
    });
  }
  void AnswerOneTRV(const std::string &source) {
    script.On("frmEcoTRVSelection", [=](QWidget &w) {
      auto &dialog = As<frmEcoTRVSelection>(w);
      dialog.cmbTRVChoices->setCurrentText(QString::fromStdString(source));
      dialog.cmdOK->click();
    });
  }
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  ModalScript script;
  std::shared_ptr<dao::Database> db;
  EcoRiskLibrary risk;
  bool cancelled = false;
};

// Entry 0 is not a pathway. Entries 1 to 4 are food ingestion, soil ingestion, dermal contact and
// inhalation, the order in which messages name them.
const Flags kAll{false, true, true, true, true};
const Flags kFoodAndSoil{false, true, true, false, false};

TEST_F(TerrestrialExposure, DailyDoseSumsTheChosenPathways) {
  // The same concentration is given twice: both doses must be exactly equal, so no entry may
  // influence the next one.
  const std::vector<double> doses = Doses("X", {0.0, 10.0, 10.0}, kAll);
  ASSERT_EQ(doses.size(), 3u);
  EXPECT_NEAR(doses[1], 4.76953424581045, 4.77e-12); // R: the worked example's four pathways
  EXPECT_EQ(doses[1], doses[2]);
  const std::vector<double> foodAndSoil = Doses("X", {0.0, 10.0}, kFoodAndSoil);
  // Food gives 4.660867564 and soil 0.2 * 0.05 * 10 = 0.1, together 4.760867564. The remaining
  // 0.0086667 or so of the four-pathway dose comes from dermal contact and inhalation.
  EXPECT_NEAR(foodAndSoil[1], 4.660867564 + 0.1, 1e-8);
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_FALSE(cancelled);
}

TEST_F(TerrestrialExposure, DailyDoseOfAnotherMediumIsRefused) {
  // Medium 4 is refused as a whole: there is one prompt and no list of failed pathways, and the
  // cancelled flag is set.
  Doses("X", {0.0, 10.0}, kAll, 4);
  EXPECT_EQ(Messages(), QStringList{"Doses not available for selected media."});
  EXPECT_TRUE(cancelled);
}

TEST_F(TerrestrialExposure, FailedPathwayIsNamedAndCountsAsZero) {
  // An empty soil fraction breaks only the soil pathway. The dose is then food alone, without the
  // 0.1 from soil, and the prompt names the pathway that is missing from the sum.
  terrestrial::SetSpecies(*db, "Fixture species", "Soil Fraction", "");
  const std::vector<double> doses = Doses("X", {0.0, 10.0}, kFoodAndSoil);
  EXPECT_NEAR(doses[1], 4.660867564, 1e-8);
  EXPECT_EQ(Messages(),
            QStringList{" Soil IngestionSome information could not be calculated, this is likely due "
                        "to missing parameters.  Check input parameters and try again."});
}

TEST_F(TerrestrialExposure, NegativeBodyWeightEndsWithAMessageNamingIt) {
  // The value is a readable number, so this is not the missing-parameter case: the range check has
  // to catch it. All four pathways depend on the body weight, so all four are listed as failed.
  terrestrial::SetSpecies(*db, "Fixture species", "Body Weight (kg)", "-0.015");
  const std::vector<double> doses = Doses("X", {0.0, 10.0}, kAll);
  // The result keeps one entry per concentration, the placeholder included, even when no pathway
  // could be computed.
  EXPECT_EQ(doses, (std::vector<double>{0.0, 0.0}));
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(
      Messages()[0].startsWith("Food Ingestion Soil Ingestion Dermal Contact InhalationSome information"));
  // After the general sentence the prompt gives the parameter, species, table, class and value, so
  // the analyst can find the entry to correct.
  EXPECT_TRUE(
      Messages()[0].contains("\"Body Weight (kg)\" of Fixture species in Ecological Terrestrial Exposure "
                             "Parameters SSL is -0.015; it must be greater than 0."));
}

TEST_F(TerrestrialExposure, UnknownExposureTypeComputesNothing) {
  // A class that contains a closing bracket and further SQL counts as an unknown exposure type:
  // both chosen pathways fail, and a single prompt names them together.
  Doses("X", {0.0, 10.0}, kFoodAndSoil, 2, "Fixture species", "SSL] union select 1 --");
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].startsWith("Food Ingestion Soil IngestionSome information"));
}

TEST_F(TerrestrialExposure, DialogChoiceFoodOkSoilMissing) {
  // The parameter is emptied for the class Female, the one the dialog chooses below, so the answer
  // must reach the lookup for soil to fail.
  terrestrial::SetSpecies(*db, "Fixture species", "Soil Fraction", "", "Female");
  AnswerPathways("Fixture species", "Female", {true, true, false, false});
  std::string species, sexAge, names;
  Flags pathways{};
  std::vector<double> doses;
  risk.RetrieveDailyDose("X", {0.0, 10.0}, *db, species, sexAge, names, pathways, doses, cancelled);
  EXPECT_EQ(script.handled, QStringList{"frmEcoSelectTerrestrialPathways"});
  EXPECT_EQ(species, "Fixture species");
  EXPECT_EQ(sexAge, "Female");
  // Each chosen pathway is listed with its outcome; the two boxes left unticked do not appear at
  // all.
  EXPECT_EQ(names, "Food Ingestion (OK) Soil Ingestion (NA)");
  // Soil was ticked but comes back as false, so the flags returned are the pathways that entered
  // the dose, not the analyst's ticks.
  EXPECT_EQ(pathways, (Flags{false, true, false, false, false}));
  EXPECT_NEAR(doses[1], 4.660867564, 1e-8);
  EXPECT_EQ(Messages(),
            QStringList{"Dose information for  Soil Ingestion could not be calculated, this is likely "
                        "due to missing parameters.  Check input parameters and try again."});
}

TEST_F(TerrestrialExposure, PathwayDialogNeedsOneBoxAndItsCloseBoxCancels) {
  int shown = 0;
  script.On("frmEcoSelectTerrestrialPathways", [&](QWidget &w) {
    auto &dialog = As<frmEcoSelectTerrestrialPathways>(w);
    // The counter limits the checks to the first showing; if the dialog opened again, the handler
    // would just close it and the test would end.
    if (++shown == 1) {
      EXPECT_EQ(dialog.cmbSpeciesChoices->count(), 3);
      EXPECT_EQ(dialog.cmbSexAge->currentText(), "SSL");
      EXPECT_TRUE(dialog.chkExpPathways[0]->isChecked() && dialog.chkExpPathways[1]->isChecked());
      // The dialog opens with food and soil ticked, so the boxes have to be cleared to reach the
      // refusal.
      for (auto *box : dialog.chkExpPathways)
        box->setChecked(false);
      dialog.cmdOK->click(); // refused: the dialog stays
      EXPECT_TRUE(dialog.isVisible());
    }
    dialog.close();
  });
  std::string species, sexAge, names = "kept";
  Flags pathways{false, true, false, false, false};
  std::vector<double> doses;
  risk.RetrieveDailyDose("X", {0.0, 10.0}, *db, species, sexAge, names, pathways, doses, cancelled);
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(names, "kept");
  // Cancelling still sizes the doses to the concentrations and sets them to 0, while the names
  // stay as the caller passed them.
  EXPECT_EQ(doses, (std::vector<double>{0.0, 0.0}));
  ASSERT_EQ(responder.prompts().size(), 1u);
  EXPECT_EQ(responder.prompts()[0].text, "At least one pathway must be selected.");
  EXPECT_EQ(responder.prompts()[0].title, "KOVA 4");
  EXPECT_EQ(responder.prompts()[0].icon, 0);
}

// ---------------------------------------------------------------- the dose-based remediation goal

struct Goal {
  // prg is a concentration only while exists is true; a refused search must not be read as a goal
  // of 0.
  double prg = 0;
  bool exists = false;
};

// Runs the search for the fixture species without a dialog. The cancelled flag is a local, so the
// fixture's own flag stays untouched.
Goal SearchGoal(EcoRiskLibrary &risk, dao::Database &db, const std::string &analyte, double trv,
                long medium = 2, Flags pathways = kAll) {
  std::string species = "Fixture species", sexAge = "SSL", names;
  Goal goal;
  bool cancelled = false;
  risk.KOVARetrieveDailyDosePRGforGivenTRV(analyte, medium, db, species, sexAge, trv, goal.prg, goal.exists,
                                           names, pathways, cancelled, false);
  return goal;
}

TEST_F(TerrestrialExposure, RemediationGoalBisectsToTheCriterion) {
  // TRV, the search's end, the root (R: uniroot(function(c) d(c) - trv, c(1e-6, 1e5), tol = 1e-14) of the
  // worked example's four-pathway dose).
  const struct {
    // searched is where the bisection stops and root the exact solution. For a TRV of 5 they are
    // 10.5396991 and 10.5396584977, about 4 parts in a million apart.
    double trv, searched, lastDigit, root;
  } cases[] = {{5, 10.5396991, 1e-7, 10.5396584977},
               {0.05, 0.0455297, 1e-7, 0.0455299847513},
               {500, 1503.7586, 1e-4, 1503.750754}};
  for (const auto &k : cases) {
    const Goal goal = SearchGoal(risk, *db, "X", k.trv);
    ASSERT_TRUE(goal.exists) << k.trv;
    // Half a unit of the last digit given: the stopping point itself is pinned, so a change to the
    // search's start or stop rule shows here even if the result is still close to the root.
    EXPECT_NEAR(goal.prg, k.searched, k.lastDigit / 2) << k.trv;
    EXPECT_NEAR(goal.prg, k.root, k.root * 1e-4) << k.trv;
    // The goal is put back into the dose calculation with the same pathways, which must return the
    // TRV to within 1e-5 of its value.
    const std::vector<double> dose = Doses("X", {0.0, goal.prg}, kAll);
    EXPECT_LT(std::abs(dose[1] - k.trv) / k.trv, 1e-5);
  }
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(TerrestrialExposure, RemediationGoalOfALinearModelIsTheCriterionOverTheUnitDose) {
  // Custom factors only: food + soil = FIR AUF (sum Pi BAFi + Ps) C, the soil screening level form.
  const double unit = 0.2 * 1 * (0.1 * 0.4 + 0.1 * 0.2 + 0.6 * 1.5 + 0.2 * 0.3 + 0.05);
  const Goal goal = SearchGoal(risk, *db, "Linear", 3.0, 2, kFoodAndSoil);
  ASSERT_TRUE(goal.exists);
  // The relative tolerance is 1e-12. A result as far from the root as those of the bisection above
  // would not pass, so a linear model has to give the quotient itself.
  EXPECT_NEAR(goal.prg, 3.0 / unit, 1e-12 * 3.0 / unit);
}

TEST_F(TerrestrialExposure, RemediationGoalRefusesCriteriaMediaAndMissingParameters) {
  // Zero and negative criteria are refused alike, with the same prompt that a missing parameter
  // gives; only the medium has a text of its own.
  EXPECT_FALSE(SearchGoal(risk, *db, "X", 0).exists);
  EXPECT_FALSE(SearchGoal(risk, *db, "X", -5).exists);
  EXPECT_FALSE(SearchGoal(risk, *db, "X", 5, 4).exists);
  EXPECT_FALSE(SearchGoal(risk, *db, "X", 5, 2, Flags{}).exists); // no pathway: a unit dose of 0
  EXPECT_EQ(Messages(), (QStringList{"Unable to derive a PRG value, likely due to missing parameters.",
                                     "Unable to derive a PRG value, likely due to missing parameters.",
                                     "Doses not available for selected media.",
                                     "Unable to derive a PRG value, likely due to missing parameters."}));
}

TEST_F(TerrestrialExposure, RemediationGoalAfterACancelledDialogDoesNotExist) {
  script.On("frmEcoSelectTerrestrialPathways",
            [](QWidget &w) { As<frmEcoSelectTerrestrialPathways>(w).cmdCancel->click(); });
  std::string species, sexAge, names;
  Flags pathways{};
  // Both results start with values that look like a found goal, so the test shows that the
  // cancelled call overwrites them and does not merely leave them alone.
  double prg = 7;
  bool exists = true;
  risk.KOVARetrieveDailyDosePRGforGivenTRV("X", 2, *db, species, sexAge, 5, prg, exists, names, pathways,
                                           cancelled, true);
  EXPECT_FALSE(exists);
  EXPECT_EQ(prg, 0);
  EXPECT_EQ(Messages(), QStringList{"Unable to derive a PRG value, likely due to missing parameters."});
}

// ---------------------------------------------------------------- TRVs

TEST_F(TerrestrialExposure, TRVOfANamedSource) {
  // source, value passed in, value, exists, cancelled, messages.
  const struct {
    const char *source;
    double value;
    bool exists, cancelled;
    QStringList messages;
  } cases[] = {
      {"Deer mouse LOAEL", 12.5, true, false, {}},
      {"Deer mouse NOAEL", 0, false, false, {"X does not have a TRV for Deer mouse NOAEL"}},
      {"White-tailed deer NOAEL", 0, false, false, {"X does not have a TRV for White-tailed deer NOAEL"}},
      {"deer mouse loael",
       99,
       false,
       true,
       {"Supplied TRV Type (deer mouse loael) does not match any in database."}},
  };
  for (const auto &k : cases) {
    responder.clear();
    std::string type = k.source;
    // The value and exists start out wrong for the failing cases, so 0 and false can only come
    // from the call.
    double value = 99;
    bool exists = true, cancelled = false;
    risk.KOVARetrieveTRVValue(*db, 2, "X", type, value, cancelled, exists, false, true);
    EXPECT_EQ(value, k.value) << k.source;
    EXPECT_EQ(exists, k.exists) << k.source;
    EXPECT_EQ(cancelled, k.cancelled) << k.source;
    EXPECT_EQ(Messages(), k.messages) << k.source;
  }
}

TEST_F(TerrestrialExposure, TRVOfAHierarchyIsTheFirstSourceAboveZero) {
  std::string type;
  double value = 99;
  // Deer mouse NOAEL is listed first, but its 0 for X counts as no TRV, so the search moves on to
  // LOAEL with 12.5. Entry 0 is a placeholder and not a source.
  EXPECT_TRUE(risk.FindTRV(*db, "X", {"", "Deer mouse NOAEL", "Deer mouse LOAEL"}, type, value));
  EXPECT_EQ(value, 12.5);
  EXPECT_EQ(type, "Deer mouse LOAEL");
  // A stale value is never kept: an empty list and a list without a TRV both give none.
  EXPECT_FALSE(risk.FindTRV(*db, "X", {""}, type, value));
  EXPECT_EQ(value, 0);
  value = 99;
  EXPECT_FALSE(risk.FindTRV(*db, "Pyrene", {"", "Deer mouse NOAEL", "Deer mouse LOAEL"}, type, value));
  EXPECT_EQ(value, 0);
}

TEST_F(TerrestrialExposure, TRVOfOtherMediaIsRefused) {
  // Media 1, 4 and 5 are refused by name; 3 gets a general message here, while the soil TRV table
  // and chart pass over it silently.
  const std::pair<long, const char *> cases[] = {{1, "No TRVs available for surface water."},
                                                 {4, "No TRVs available for sediment."},
                                                 {5, "No TRVs available for biota."},
                                                 {3, "Invalid Media Type"}};
  for (const auto &[medium, message] : cases) {
    responder.clear();
    std::string type = "Deer mouse LOAEL";
    double value = 0;
    bool exists = true, cancelled = false;
    risk.KOVARetrieveTRVValue(*db, medium, "X", type, value, cancelled, exists, false, true);
    // A refused medium counts as cancelled, unlike a known source that has no TRV for the analyte,
    // which only clears exists.
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(exists);
    EXPECT_EQ(Messages(), QStringList{message});
  }
}

TEST_F(TerrestrialExposure, TRVQueryWithoutAnyTRVListsTheSources) {
  script.On("frmEcoTRVSelection", [](QWidget &w) { ChooseTheHierarchy(As<frmEcoTRVSelection>(w)); });
  script.On("frmEcoTRVHierarchy", [](QWidget &w) {
    auto &dialog = As<frmEcoTRVHierarchy>(w);
    EXPECT_EQ(dialog.lstScreeningTRVs->count(), 0); // nothing stored yet
    // The sources are added one at a time, and the order of adding becomes their rank: it returns
    // in the prompt and in the stored rows below.
    for (const char *source : {"Deer mouse NOAEL", "White-tailed deer NOAEL", "Short-tailed shrew NOAEL"}) {
      // front() needs a match, so the three names must be spelled as the list shows them. The add
      // button moves the current item, which is why it is set first.
      dialog.lstSourceTRVs->setCurrentItem(dialog.lstSourceTRVs->findItems(source, Qt::MatchExactly).front());
      dialog.cmdAddTRVs[0]->click();
    }
    dialog.cmdOK->click();
  });
  std::string type = "before";
  double value = 0;
  bool exists = false;
  risk.KOVARetrieveTRVValue(*db, 2, "X", type, value, cancelled, exists, true, false);
  EXPECT_FALSE(exists);
  // No source supplied a value, so the caller's type is left as it was and does not take the last
  // source tried.
  EXPECT_EQ(type, "before");
  EXPECT_EQ(Messages(), QStringList{"X does not have a TRV for  Deer mouse NOAEL, White-tailed deer NOAEL, "
                                    "Short-tailed shrew NOAEL"});
  // The TRV hierarchy has its own column: the benchmark hierarchy of soil is left alone.
  EXPECT_EQ(ecotest::Rows(*db, "SELECT [Soil TRV], [Soil] FROM [Ecological Benchmark Hierarchies] "
                               "ORDER BY TableIndexer"),
            (std::vector<std::string>{"Deer mouse NOAEL|Eco-SSL Plants", "White-tailed deer NOAEL|",
                                      "Short-tailed shrew NOAEL|", "|", "|", "|"}));
}

TEST_F(TerrestrialExposure, StoredTRVHierarchyIsOfferedAgain) {
  // The project starts without this column, so the test adds it to stand for a hierarchy saved
  // earlier. Adding it twice would be an SQL error.
  db->Execute("ALTER TABLE [Ecological Benchmark Hierarchies] ADD COLUMN [Soil TRV] TEXT");
  db->Execute("UPDATE [Ecological Benchmark Hierarchies] SET [Soil TRV] = 'Deer mouse NOAEL' WHERE "
              "TableIndexer = '1'");
  db->Execute("UPDATE [Ecological Benchmark Hierarchies] SET [Soil TRV] = 'Deer mouse LOAEL' WHERE "
              "TableIndexer = '2'");
  script.On("frmEcoTRVSelection", [](QWidget &w) { ChooseTheHierarchy(As<frmEcoTRVSelection>(w)); });
  script.On("frmEcoTRVHierarchy", [](QWidget &w) {
    auto &dialog = As<frmEcoTRVHierarchy>(w);
    // The two stored sources are already in the chosen list when the dialog opens, and four remain
    // on offer.
    EXPECT_EQ(dialog.lstScreeningTRVs->count(), 2);
    EXPECT_EQ(dialog.lstSourceTRVs->count(), 4);
    // Accepted unchanged: rank 1, Deer mouse NOAEL, has 0 for X and is passed over, so rank 2
    // supplies the 12.5.
    dialog.cmdOK->click();
  });
  std::string type;
  double value = 0;
  bool exists = false;
  risk.KOVARetrieveTRVValue(*db, 2, "X", type, value, cancelled, exists, true, true);
  EXPECT_TRUE(exists);
  EXPECT_EQ(value, 12.5);
  EXPECT_EQ(type, "Deer mouse LOAEL");
}

// ---------------------------------------------------------------- risk ratios and screens

TEST_F(TerrestrialExposure, RiskRatiosOfTheChosenTRVAndPathways) {
  // The call opens two dialogs, one for the TRV and one for the pathways, so each needs its answer
  // registered beforehand.
  AnswerOneTRV("Deer mouse LOAEL");
  AnswerPathways("Fixture species", "SSL", {true, true, true, true});
  std::string species, sexAge, type, names;
  bool exists = false;
  double trv = 0;
  Flags pathways{};
  std::vector<double> ratios;
  std::vector<bool> screens;
  risk.KOVARetrieveDailyRiskScreen("X", 2, {0.0, 10.0, 100.0}, *db, species, sexAge, type, exists, trv, names,
                                   pathways, ratios, screens, cancelled, true);
  EXPECT_EQ(type, "Deer mouse LOAEL");
  EXPECT_EQ(trv, 12.5);
  ASSERT_EQ(ratios.size(), 3u);
  // The dose at 10 mg/kg over the TRV, 4.7695 / 12.5, is about 0.38 and passes. At 100 mg/kg the
  // ratio is above 1, so the last screen is true; true means that the TRV is exceeded.
  EXPECT_NEAR(ratios[1], 4.76953424581045 / 12.5, 1e-12);
  EXPECT_EQ(screens, (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(TerrestrialExposure, ScreenAtARatioOfOneStillPasses) {
  const std::vector<double> dose = Doses("X", {0.0, 10.0}, kAll);
  // The TRV is derived from the computed dose: equal to it the ratio is exactly 1 and must not be
  // flagged, while a TRV smaller by a factor of 1.0001 gives 1.0001 and must be.
  for (const auto &[trv, screen] : {std::pair{dose[1], false}, std::pair{dose[1] / 1.0001, true}}) {
    AnswerPathways("Fixture species", "SSL", {true, true, true, true});
    std::string species, sexAge, type, names;
    // exists and value go in as a TRV already known, so no TRV choice is scripted. The pathways go
    // in empty, and the ratio rests on the four boxes ticked in the dialog.
    bool exists = true;
    double value = trv;
    Flags pathways{};
    std::vector<double> ratios;
    std::vector<bool> screens;
    risk.KOVARetrieveDailyRiskScreen("X", 2, {0.0, 10.0}, *db, species, sexAge, type, exists, value, names,
                                     pathways, ratios, screens, cancelled, false);
    EXPECT_EQ(screens[1], screen) << ratios[1];
  }
}

TEST_F(TerrestrialExposure, NoTRVIsReportedNeverAPassingScreen) {
  std::string species, sexAge, type, names;
  bool exists = false;
  double value = 0;
  Flags pathways{};
  std::vector<double> ratios;
  std::vector<bool> screens;
  // exists is false and the final argument rules out asking for a TRV, so the call has to stop
  // with a message; a value of 0 must not be used as a divisor or give screens that look passed.
  risk.KOVARetrieveDailyRiskScreen("Pyrene", 2, {0.0, 10.0}, *db, species, sexAge, type, exists, value, names,
                                   pathways, ratios, screens, cancelled, false);
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(Messages(), QStringList{"There is no TRV for Pyrene from the TRV sources supplied."});
  EXPECT_TRUE(script.handled.isEmpty()); // nothing asked
  responder.clear();
  // Prompts and flag are reset, so the checks below can only be met by the second call.
  cancelled = false;
  // This time a source is asked for and chosen, but it has no TRV for Pyrene. The ratio call must
  // end in the same way as the screen call did without a question.
  AnswerOneTRV("Deer mouse NOAEL");
  risk.KOVARetrieveDailyRiskRatio("Pyrene", 2, {0.0, 10.0}, *db, species, sexAge, type, exists, value, names,
                                  pathways, ratios, cancelled, true);
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(Messages(), QStringList{"There is no TRV for Pyrene from the TRV sources supplied."});
}

} // namespace
