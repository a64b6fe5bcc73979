/*
 * Runs the choice of a decision goal for each kind of analysis against scripted answers, and
 * checks the goal, its description, the prompts shown and the error record left behind. A test
 * sets fields of the scripted sources, calls Run, then reads the design, the errors and the
 * responder's prompt texts. Those objects last for the whole test, so a second Run starts from the
 * goal, error and prompts the first one left unless the test resets them. The last test takes the
 * longer path through the modelling core, the installed sources and the current session's records,
 * which it replaces and puts back.
 */
#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/DecisionGoalSources.h"
#include "main/model/DecisionGoalSourcesStandIn.h"
#include "main/model/GeneralModellingCore.h"
#include "main/model/modGeneralModeling.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/LibraryMessage.h"

namespace {

// Sources that answer as scripted and record what they were asked.
class ScriptedSources : public model::DecisionGoalSources {
public:
  // Both limits are written even when proceed is false, so a test can prove that a refusal keeps
  // the old goal although numbers were supplied.
  void GetMARSSIMParameters(const std::string &, double &w, double &emc, bool &proceed) override {
    w = dcglW;
    emc = dcglEmc;
    proceed = marssimProceeds;
  }
  void RetrieveEcologicalPRG(long, const std::string &, std::string &description, double &value,
                             bool &ok) override {
    description = "Eco PRG";
    value = ecoValue;
    ok = ecoOk;
  }
  void AskUserDefinedDecisionGoal(const std::string &caption, const std::string &unit, double &value,
                                  bool &ok) override {
    captions.push_back(caption);
    units.push_back(unit);
    // value carries the offered number in and the typed number out, so it has to be recorded
    // before an answer overwrites it.
    startValues.push_back(value);
    std::optional<double> answer = typed;
    // The queue goes before `typed` while it holds an entry, and an empty optional in it is
    // consumed as a cancel. With {2, nullopt} the first call answers 2 and the second cancels; a
    // third would fall back to `typed`.
    if (!answers.empty()) {
      answer = answers.front();
      answers.pop_front();
    }
    ok = answer.has_value();
    if (ok)
      value = *answer;
  }
  // The ID is written on every call, 0 included, so with the default scenarioError the scenario
  // step reports success.
  void ChooseRiskScenario(long, clsErrorReport &errors) override { errors.setErrorID(scenarioError); }
  double ProducePRGValue(long) override {
    // The note goes out before the value is returned, to whichever receiver is installed at that
    // moment; a test that wants to read it installs its own first.
    if (!libraryNote.empty())
      plova::Inform(libraryNote);
    return prg;
  }
  void RetrieveCustomScreeningCriterion(long matchIndex, long &column, double &value, std::string &name,
                                        bool &ok) override {
    // Records the row asked for, so a test can see that the contaminant's match index arrives here
    // and not its position in the list.
    askedRow = matchIndex;
    column = 3;
    value = customValue;
    name = "Residential";
    ok = customOk;
  }
  // The defaults all differ, so the goal found in the design tells which source it came from: 7 or
  // 9 from the survey limits, 2.5 ecological, 12.5 risk-based, 4 custom.
  double dcglW = 7, dcglEmc = 9, ecoValue = 2.5, prg = 12.5, customValue = 4;
  bool marssimProceeds = true, ecoOk = true, customOk = true;
  long scenarioError = 0, askedRow = 0;
  std::string libraryNote; // what the risk library tells while it computes the concentration
  // Empty means the user cancels, which is also the default: a test that sets neither this nor
  // `answers` gets a cancelled dialog.
  std::optional<double> typed;
  std::deque<std::optional<double>> answers; // answered in turn before `typed`
  std::vector<std::string> captions;
  std::vector<std::string> units;
  std::vector<double> startValues;
};

class DecisionGoal : public ::testing::Test {
protected:
  // The analysis types and the medium are new on each call, while risk, design, errors, sources
  // and prompts carry over. Index and name arrays count from 1 with an unused element 0, so
  // contaminant 2 is "B" with match index 12. The fixed 3 is the last single contaminant; 4 asks
  // for the pooled entry.
  void Run(long analysis, long medium, long contaminant, bool show = false, long marssimClass = 0) {
    clsAnalysisTypes types;
    types.setSelectedAnalysis(analysis);
    clsMediaData media;
    media.setMediaId(medium);
    modGeneralModeling::DetermineDecisionGoal(risk, contaminant, 3, media, design, {0, 11, 12, 13},
                                              {"", "A", "B", "C"}, types, marssimClass, errors, show,
                                              sources);
  }
  clsRiskParameters risk;
  clsRemedialDesign design;
  clsErrorReport errors;
  ScriptedSources sources;
  forms::ScriptedResponder responder;
  // Must stay declared after the responder it refers to: members are destroyed in reverse order,
  // so the scope ends while the responder still exists.
  forms::ScopedResponder scope{responder};
};

TEST_F(DecisionGoal, GeneralAnalysisTakesTheTypedGoalWithoutShowingIt) {
  sources.typed = 0.25;
  // Medium 8 turns the question into one for a probability, with its own caption and the prefix
  // "Prob"; medium 2 below gets the user defined wording. The goal is not prompted back even
  // though show is true.
  Run(1, 8, 1, true);
  EXPECT_EQ(sources.captions, std::vector<std::string>{"Probability Cleanup Value"});
  EXPECT_EQ(design.TheDecisionGoal(), 0.25);
  EXPECT_EQ(design.DecisionGoalDescription(), "Prob = 0.25");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  sources.typed = 40;
  Run(5, 2, 1);
  EXPECT_EQ(sources.captions.back(), "User defined decision goal");
  EXPECT_EQ(design.DecisionGoalDescription(), "User Defined = 40");
}

// The goal echoed is the number typed: the shortest text that reads back as it, where the
// general form's 15 digits would give another number.
TEST_F(DecisionGoal, TheTypedGoalIsEchoedAsTheNumberTyped) {
  // 0.1 + 0.2 is the telling case: it differs from 0.3 only in the last bits, so 15 digits would
  // print 0.3, which reads back as another number. 17 digits are needed here, while 12.6 must not
  // grow any extra ones.
  struct Case {
    long medium;
    double typed;
    const char *description;
  } cases[] = {{2, 12.6, "User Defined = 12.6"},
               {2, 0.1 + 0.2, "User Defined = 0.30000000000000004"},
               {2, 1234567.8912345679, "User Defined = 1234567.8912345679"},
               {8, 1.0 / 3, "Prob = 0.3333333333333333"}};
  for (const Case &c : cases) {
    sources.typed = c.typed;
    Run(1, c.medium, 1);
    EXPECT_EQ(design.DecisionGoalDescription(), c.description);
    // Exact equality is meant: the goal has to be the very double that was typed, not one rebuilt
    // from the description.
    EXPECT_EQ(design.TheDecisionGoal(), c.typed);
  }
}

TEST_F(DecisionGoal, TheDialogOffersTheGoalLastTypedInItAndSaysItsUnit) {
  // The order of the steps matters, since all share one design and each offer is what earlier
  // steps left. 40 typed for contaminant 1 is offered for contaminant 2, 35 replaces it and
  // survives the cancel, and the switch to medium 8 starts again from 0 because 35 is no
  // probability.
  struct Step {
    long medium, contaminant;
    std::optional<double> typed;
    double offered;
    const char *unit;
  } steps[] = {
      {2, 1, 40, 0, "In the unit of the A values."}, // nothing typed yet
      {2, 2, 35, 40, "In the unit of the B values."},
      {2, 2, std::nullopt, 35, "In the unit of the B values."}, // cancelled: the goal stays 35
      {8, 1, 0.2, 0, "A probability from 0 to 1."},             // the last goal was no probability
      {8, 1, 0.3, 0.2, "A probability from 0 to 1."},
  };
  for (const Step &s : steps) {
    SCOPED_TRACE(s.offered);
    sources.typed = s.typed;
    Run(1, s.medium, s.contaminant);
    EXPECT_EQ(sources.startValues.back(), s.offered);
    EXPECT_EQ(sources.units.back(), s.unit);
    // The cancelled step leaves an error in the record, which would otherwise be carried into the
    // next run.
    errors.Reset();
  }
  // A goal that came from elsewhere is not offered as a typed one.
  design.setTheDecisionGoal(12.5);
  // The description has to change along with the number. The dialog then starts from 0, although
  // 0.3 was typed for this same contaminant in the last step.
  design.setDecisionGoalDescription("HH PRG = 12.5");
  sources.typed = 1;
  Run(1, 2, 1);
  EXPECT_EQ(sources.startValues.back(), 0);
}

// The goal typed is kept as the contaminant's own; a project opened again (a fresh remedial
// design holding the goals the project kept) offers it in the first dialog.
TEST_F(DecisionGoal, TheGoalTypedForAContaminantIsKeptAndOfferedAfterAReopen) {
  sources.typed = 20;
  Run(1, 2, 2);
  EXPECT_EQ(design.ConcentrationBasedGoal(2), 20);
  EXPECT_NE(design.ConcentrationBasedGoal(1), 20) << "only the contaminant the goal was typed for";
  sources.typed = 0.4;
  Run(1, 8, 3);
  EXPECT_EQ(design.ConcentrationBasedGoal(3), 0.4);

  // Holds the goals per contaminant but neither a current goal nor a description, so an offer
  // other than 0 can come from the contaminant's own entry alone.
  clsRemedialDesign reopened;
  reopened.setConcentrationBasedGoal(1, 0);
  reopened.setConcentrationBasedGoal(2, 20);
  reopened.setConcentrationBasedGoal(3, 0.4);
  struct Case {
    long medium, contaminant;
    // Contaminant 1 has a stored 0 and contaminant 4 no entry at all; both must be offered 0.
    double offered;
  } cases[] = {{2, 2, 20}, {8, 3, 0.4}, {2, 1, 0}, {2, 4, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.contaminant);
    // Starts each case from the reopened state, so nothing an earlier case left in the design can
    // be offered.
    design = reopened;
    sources.typed = std::nullopt;
    Run(1, c.medium, c.contaminant);
    EXPECT_EQ(sources.startValues.back(), c.offered);
    errors.Reset();
  }
  // A cancelled dialog keeps the contaminant's goal as it was.
  EXPECT_EQ(design.ConcentrationBasedGoal(4), -999);
}

// The Probability Cleanup Value is a probability: a number outside 0 to 1 is refused with a
// word and the dialog asked again with that number; both ends are taken.
TEST_F(DecisionGoal, TheProbabilityCleanupValueIsAskedAgainUntilItIsFromZeroToOne) {
  const QString refusal = "The Probability Cleanup Value must be a probability from 0 to 1.";
  struct Case {
    std::deque<std::optional<double>> answers;
    double goal;
    const char *description;
    // The start values in the order of the dialogs, one more than there are refusals. Answers
    // -0.1, 1.5, 0 give offers 0, -0.1, 1.5: the first dialog starts at 0 and each refused number
    // is offered in the next.
    std::vector<double> offered;
    int refusals;
  } cases[] = {{{1.5, 0.4}, 0.4, "Prob = 0.4", {0, 1.5}, 1},
               {{-0.1, 1.5, 0}, 0, "Prob = 0", {0, -0.1, 1.5}, 2},
               {{1}, 1, "Prob = 1", {0}, 0},
               {{0}, 0, "Prob = 0", {0}, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.description);
    // Without a new design the first dialog would offer the goal of the case before instead of 0.
    design = clsRemedialDesign();
    sources.startValues.clear();
    // `typed` stays empty, so one question more than scripted would count as a cancel and fail the
    // check for error 0.
    sources.answers = c.answers;
    responder.clear();
    Run(1, 8, 1);
    EXPECT_EQ(errors.ErrorID(), 0);
    EXPECT_EQ(design.TheDecisionGoal(), c.goal);
    EXPECT_EQ(design.DecisionGoalDescription(), c.description);
    EXPECT_EQ(sources.startValues, c.offered);
    QStringList told;
    for (int i = 0; i < c.refusals; ++i)
      told << refusal;
    EXPECT_EQ(responder.promptTexts(), told);
  }
  // Cancel after a refusal cancels: no goal is taken.
  design.setTheDecisionGoal(0.3);
  // 2 is refused as above 1 and the second dialog is cancelled. The goal must then be the 0.3 set
  // before, not the refused 2.
  sources.answers = {2, std::nullopt};
  Run(1, 8, 1);
  EXPECT_EQ(errors.ErrorID(), -1);
  EXPECT_EQ(errors.ErrorDescription(), "User canceled.");
  EXPECT_EQ(design.TheDecisionGoal(), 0.3);
  // A goal in the unit of the values is no probability and may exceed 1.
  errors.Reset();
  sources.answers = {1.5};
  responder.clear();
  Run(1, 2, 1);
  EXPECT_EQ(design.TheDecisionGoal(), 1.5);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(DecisionGoal, CancelLeavesTheBarePrefixAndTheOldGoal) {
  // With nothing scripted the dialog is cancelled. The description is rewritten to the bare prefix
  // while the number stays, so after a cancel the text no longer shows the goal held.
  design.setTheDecisionGoal(3);
  Run(1, 2, 1);
  EXPECT_EQ(errors.ErrorID(), -1);
  EXPECT_EQ(errors.ErrorDescription(), "User canceled.");
  EXPECT_EQ(design.DecisionGoalDescription(), "User Defined = ");
  EXPECT_EQ(design.TheDecisionGoal(), 3);
}

TEST_F(DecisionGoal, HumanHealthGivesTheRiskBasedConcentrationUpToTheLastContaminant) {
  // Contaminant 3 is the last single one and still gets its computed concentration; the next index
  // up is the pooled entry. Here show is true and the description is prompted once.
  Run(2, 2, 3, true);
  EXPECT_EQ(design.TheDecisionGoal(), 12.5);
  EXPECT_EQ(design.DecisionGoalDescription(), "HH PRG = 12.5");
  EXPECT_EQ(responder.promptTexts(), QStringList{"HH PRG = 12.5"});
}

TEST_F(DecisionGoal, HumanHealthPooledEntryGivesTheTargetRiskOrIndex) {
  // The carcinogen ID decides which target the pooted entry takes: 1 gives the target risk of
  // 1e-6, 0 gives the target index of 1. The computed 12.5 is used in neither case.
  risk.setCarcId(1);
  risk.setTargetRisk(1e-6);
  Run(2, 2, 4);
  EXPECT_EQ(design.TheDecisionGoal(), 1e-6);
  EXPECT_EQ(design.DecisionGoalDescription(), "Zida Goal = 1E-06");
  risk.setCarcId(0);
  risk.setTargetIndex(1);
  Run(2, 2, 4);
  EXPECT_EQ(design.DecisionGoalDescription(), "Health Index Goal = 1");
}

TEST_F(DecisionGoal, HumanHealthRefusesAZeroConcentrationButTakesATinyOne) {
  sources.prg = 0;
  Run(2, 2, 1);
  EXPECT_EQ(errors.ErrorID(), -1);
  EXPECT_EQ(errors.ErrorLocation(), "(NA)");
  EXPECT_EQ(errors.ErrorDescription(), "Zida component could not be calculated or was equal to zero");
  errors.Reset();
  // Exactly zero is refused, not whatever lies below some tolerance: 1e-300 is still a
  // concentration and must come through unchanged.
  sources.prg = 1e-300;
  Run(2, 2, 1);
  EXPECT_EQ(errors.ErrorID(), 0);
  EXPECT_EQ(design.TheDecisionGoal(), 1e-300);
}

// The risk library's reason for a missing concentration is the one message the analyst gets.
TEST_F(DecisionGoal, HumanHealthLeavesTheMessageOfAMissingConcentrationToTheRiskLibrary) {
  class Notes : public plova::LibraryMessages {
  public:
    void Tell(const plova::Note &note) override { texts.push_back(note.text); }
    std::vector<std::string> texts;
  } notes;
  // The receiver is a local object, so the previous one has to be back in place before this test
  // ends. The checks between here and there must not return early.
  plova::LibraryMessages *previous = plova::InstallLibraryMessages(&notes);
  sources.prg = 0;
  sources.libraryNote = "Inhalation from soil gives no value for Lead: no particulate emission factor.";
  Run(2, 2, 1, true);
  plova::InstallLibraryMessages(previous);
  EXPECT_EQ(notes.texts, std::vector<std::string>{sources.libraryNote});
  // The program's own prompt is held back because the library has already spoken, yet the error
  // record is filled just as it is without a note.
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(errors.ErrorID(), -1);
  EXPECT_EQ(errors.ErrorDescription(), "Zida component could not be calculated or was equal to zero");
  // Without a note of the library's, the program says it.
  errors.Reset();
  sources.libraryNote.clear();
  Run(2, 2, 1, true);
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{"Zida component could not be calculated or was equal to zero. Check toxicological and "
                  "scenario parameters."});
}

TEST_F(DecisionGoal, EcologicalValueOnGeobayesianDataStartsTheDialogWhoseValueRemains) {
  sources.typed = 0.7;
  // The ecological 2.5 serves only as the number the dialog starts from; the typed 0.7 becomes the
  // goal.
  Run(3, 8, 1);
  EXPECT_EQ(sources.startValues, std::vector<double>{2.5});
  EXPECT_EQ(design.TheDecisionGoal(), 0.7);
  sources.ecoOk = false;
  Run(3, 2, 1);
  EXPECT_EQ(errors.ErrorDescription(), "Unavailable ecological value.");
  EXPECT_EQ(responder.promptTexts(), QStringList{"Ecological value not available or canceled."});
}

TEST_F(DecisionGoal, CustomCriterionReplacesTheDialogsValue) {
  sources.typed = 0.5;
  Run(6, 8, 2, true);
  // The criterion is looked up by match index: contaminant 2 has 12 in the array passed by Run.
  // The looked-up 4 must win over the typed 0.5, and the column returned, 3, is kept in the design
  // with the field name.
  EXPECT_EQ(sources.askedRow, 12);
  EXPECT_EQ(design.TheDecisionGoal(), 4);
  EXPECT_EQ(design.DecisionGoalDescription(), "Residential = 4");
  EXPECT_EQ(design.SelectedCriteriaFieldName(), "Residential");
  EXPECT_EQ(design.SelectedCustomCriteria(6), 3);
}

TEST_F(DecisionGoal, DcglScreensTakeTheLimitOfTheSurveyUnitClass) {
  // Survey class 0 takes the emc limit of 9 and class 2 the w limit of 7.
  Run(4, 2, 1, false, 0);
  EXPECT_EQ(design.DecisionGoalDescription(), "Your DCGLemc is currently 9");
  Run(4, 2, 1, false, 2);
  EXPECT_EQ(design.DecisionGoalDescription(), "Your DCGLw is currently 7");
  sources.marssimProceeds = false;
  // No scripted source returns -3, so finding it afterwards proves that the limits handed over
  // with the refusal were not stored. The refusal is also silent, although show is true.
  design.setTheDecisionGoal(-3);
  Run(4, 2, 1, true, 1);
  EXPECT_EQ(errors.ErrorID(), -1);
  EXPECT_EQ(design.TheDecisionGoal(), -3);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(DecisionGoal, DefaultSourcesRefuseAndSayWhatIsNotAvailable) {
  struct Case {
    long analysis;
    QStringList prompts;
    std::string description;
  };
  const Case cases[] = {
      {1, {"Typing a decision goal is not available yet."}, "User canceled."},
      // The scenario's own reason, not the zero-concentration message that hides it.
      {2, {}, "The human-health risk needs an open project: none is open."},
  };
  for (const Case &c : cases) {
    // Works on the current session, so the human-health case relies on no project being open in it
    // when this test runs.
    model::DecisionGoalSourcesStandIn standIn(kova::CurrentSession());
    clsAnalysisTypes types;
    types.setSelectedAnalysis(c.analysis);
    clsMediaData media;
    errors.Reset();
    responder.clear();
    modGeneralModeling::DetermineDecisionGoal(risk, 1, 3, media, design, {0, 1}, {"", "A"}, types, 0, errors,
                                              true, standIn);
    EXPECT_NE(errors.ErrorID(), 0) << c.analysis;
    EXPECT_EQ(errors.ErrorDescription(), c.description) << c.analysis;
    EXPECT_EQ(responder.promptTexts(), c.prompts) << c.analysis;
  }
}

TEST_F(DecisionGoal, HumanHealthKeepsTheReasonAScenarioCouldNotBeChosen) {
  // The scenario's own ID 5 must survive: if the run went on to the concentration check, -1 and
  // the location "(NA)" could replace it and hide the real reason.
  sources.scenarioError = 5;
  Run(2, 2, 1, true);
  EXPECT_EQ(errors.ErrorID(), 5);
  EXPECT_NE(errors.ErrorLocation(), "(NA)");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

} // namespace

namespace {

TEST(DecisionGoalOfTheProgram, TheModellingCoreAsksTheInstalledSourcesForTheCurrentContaminant) {
  // The session is shared by every test in the process. These copies of the pointers keep the
  // former records alive while new ones are in their place, and are put back at the end.
  const auto keptRisk = kova::CurrentSession().Records().riskParameters;
  const auto keptMedia = kova::CurrentSession().Records().mediaData;
  const auto keptDesign = kova::CurrentSession().Records().remedialDesign;
  const auto keptTypes = kova::CurrentSession().Records().analysisTypes;
  kova::CurrentSession().Records().riskParameters = std::make_shared<clsRiskParameters>();
  kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
  kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
  kova::CurrentSession().Records().analysisTypes = std::make_shared<clsAnalysisTypes>();
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(1);
  ScriptedSources sources;
  sources.typed = 6.5;
  // The installed sources are a local object of this test, so the previous ones must be installed
  // again before it goes out of scope.
  model::DecisionGoalSources *previous = model::SetDecisionGoalSources(&sources);
  clsErrorReport errors;
  model::GeneralModellingCore().DetermineDecisionGoal(kova::CurrentSession(), errors, false);
  EXPECT_EQ(errors.ErrorID(), 0);
  EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->TheDecisionGoal(), 6.5);
  model::SetDecisionGoalSources(previous);
  // With the pointer empty, the core has to report through the error record instead of using a
  // null object.
  kova::CurrentSession().Records().analysisTypes.reset();
  model::GeneralModellingCore().DetermineDecisionGoal(kova::CurrentSession(), errors, false);
  EXPECT_EQ(errors.ErrorID(), 91) << "without the analysis types";
  kova::CurrentSession().Records().riskParameters = keptRisk;
  kova::CurrentSession().Records().mediaData = keptMedia;
  kova::CurrentSession().Records().remedialDesign = keptDesign;
  kova::CurrentSession().Records().analysisTypes = keptTypes;
}

} // namespace
