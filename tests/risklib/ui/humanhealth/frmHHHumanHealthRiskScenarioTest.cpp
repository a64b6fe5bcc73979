/*
 * Checks which options the human health scenario dialog offers, which it selects by itself, and
 * what reaches the caller afterwards. Choices pass from the library to the dialog in
 * PrepareDialog, SetupRiskOptions applies the rules for medium, contaminant and land use, and
 * TakeAnswer brings the result back after OK. Most tests walk this path without showing a window
 * and operate the controls directly; the last ones call ShowScenarioChoices, which does it all in
 * one modal call. Options are addressed by their codes, which serve as indexes into the control
 * arrays.
 */
#include "risklib/ui/humanhealth/frmHHHumanHealthRiskScenario.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

#include <functional>

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "risklib/ui/humanhealth/HumanHealthScenarioChoicesLibrary.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"
#include "tests/support/ModalScript.h"

namespace {

// Profiles: 7 Arsenic (both effects), 9 Lead (carcinogen), 11 Antimony (noncarcinogen),
// 12 Cesium-137 (radionuclide).
class ScenarioDialog : public ::testing::Test {
protected:
  void SetUp() override {
    hhtest::MakeChemicalParameters(*db, {kova::test::ArsenicRow(7), kova::test::LeadRow(9),
                                         kova::test::AntimonyRow(11), kova::test::CesiumRow(12)});
    auto records = db->OpenRecordset("Chemical Parameters");
    choices.SetTableOfToxicologicalProfiles(*records);
  }
  // Presets the choices for the contaminants and sets the dialog up as showing it does.
  void Open(long media, std::vector<long> contaminants, long scenario, long pathway, long carcinogenic = 0,
            long age = 0, std::vector<long> components = {}) {
    // Medium, land use, pathway, classification and age are the caller's wishes. The dialog may
    // replace those that do not fit, which is what many tests look at.
    choices.MediaChoice = media;
    choices.ScenarioChoice = scenario;
    choices.PathwayChoice = pathway;
    choices.CarcinogenicChoice = carcinogenic;
    choices.AgeChoice = age;
    for (size_t i = 0; i < contaminants.size(); ++i)
      choices.SetToxicologicalIndex(static_cast<long>(i) + 1, contaminants[i]);
    for (size_t i = 0; i < components.size(); ++i)
      choices.SetComponentPathways(static_cast<long>(i) + 1, components[i]);
    // PrepareDialog has to come first: SetupRiskOptions works on what it has put into the dialog.
    choices.PrepareDialog(dialog);
    dialog.SetupRiskOptions();
  }
  // A pathway counts as offered when its button is enabled; whether it is selected is a separate
  // question.
  bool Offered(long pathway) const { return dialog.Pathway[static_cast<size_t>(pathway)]->isEnabled(); }
  bool Selected(forms::FormsOptionButton *option) const { return option->isChecked(); }
  bool Ok() {
    const bool accepted = dialog.TheOKButton_Click();
    // The answer is taken even after a refused OK, as the caller's choices must then come through
    // unchanged or be tested again.
    choices.TakeAnswer(dialog);
    return accepted;
  }

  std::shared_ptr<dao::Database> db = hhtest::MakeProjectDatabase("scenario");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  HumanHealthScenarioChoicesLibrary choices;
  frmHHHumanHealthRiskScenario dialog;
};

TEST_F(ScenarioDialog, ACarcinogenOnResidentialSoilIsFixedAndAnswersItsChoice) {
  // The caller asks for classification 2 and age 1, but Lead is only a carcinogen. Both are
  // replaced, by 1 and by 2 (Adult), and their frames are locked.
  Open(2, {9}, 1, 1, 2, 1);
  EXPECT_EQ(dialog.windowTitle(), "Human Health Zida Scenario for Lead");
  EXPECT_TRUE(Selected(dialog.AnalyteOption[2]));
  EXPECT_FALSE(dialog.AnalyteFrame->isEnabled());
  EXPECT_TRUE(Selected(dialog.CarcinogenicOption[1]));
  EXPECT_FALSE(dialog.NonradClassificationFrame->isEnabled());
  EXPECT_FALSE(dialog.TheAgeFrame->isEnabled());
  EXPECT_TRUE(Selected(dialog.AgeOption[2]));
  EXPECT_FALSE(Offered(5)) << "no fish from soil";
  EXPECT_FALSE(Offered(4)) << "no external gamma for a chemical";
  EXPECT_TRUE(Offered(6) && Offered(7) && Offered(8) && Offered(2) && Offered(3));
  ASSERT_TRUE(Ok());
  EXPECT_EQ(choices.AnatypeChoice, 2);
  EXPECT_EQ(choices.CarcinogenicChoice, 1);
  EXPECT_EQ(choices.ScenarioChoice, 1);
  EXPECT_EQ(choices.PathwayChoice, 1);
  EXPECT_EQ(choices.AgeChoice, 2);
  EXPECT_EQ(choices.MediaChoice, 2) << "the medium never changes";
}

TEST_F(ScenarioDialog, TheAgeOfANoncarcinogenFollowsTheLandUse) {
  Open(2, {11}, 1, 1, 2, 1);
  EXPECT_TRUE(dialog.TheAgeFrame->isEnabled());
  EXPECT_TRUE(Selected(dialog.AgeOption[2])) << "starts at Adult, not at the caller's age";
  dialog.AgeOption[1]->SetValue(true);
  EXPECT_EQ(dialog.AgeID, 1);
  // The industrial land use locks the age and sets it back to Adult, although the child was chosen
  // just before.
  dialog.ScenarioOption[2]->SetValue(true);
  EXPECT_FALSE(dialog.TheAgeFrame->isEnabled());
  EXPECT_TRUE(Selected(dialog.AgeOption[2]));
  // Land use 4 unlocks the age again but does not bring back the earlier child choice; the analyst
  // has to make it anew.
  dialog.ScenarioOption[4]->SetValue(true);
  EXPECT_TRUE(dialog.TheAgeFrame->isEnabled());
  EXPECT_TRUE(Selected(dialog.AgeOption[2]));
  dialog.AgeOption[1]->SetValue(true);
  ASSERT_TRUE(Ok());
  EXPECT_EQ(choices.AgeChoice, 1) << "the child's choice reaches the caller";
  EXPECT_EQ(choices.ScenarioChoice, 4);
}

TEST_F(ScenarioDialog, AContaminantOfBothEffectsStartsAtCarcinogen) {
  // The caller asks for classification 2, and the dialog still starts at 1. The frame stays open
  // because Arsenic has both effects.
  Open(2, {7}, 1, 1, 2, 0);
  EXPECT_TRUE(Selected(dialog.CarcinogenicOption[1])) << "whatever the caller's choice was";
  EXPECT_TRUE(dialog.NonradClassificationFrame->isEnabled());
  EXPECT_FALSE(dialog.TheAgeFrame->isEnabled());
  // Changing the classification alone is enough to unlock the age, without touching the land use.
  dialog.CarcinogenicOption[2]->SetValue(true);
  EXPECT_TRUE(dialog.TheAgeFrame->isEnabled()) << "the land-use rules run again";
  ASSERT_TRUE(Ok());
  EXPECT_EQ(choices.CarcinogenicChoice, 2);
}

TEST_F(ScenarioDialog, ARadionuclideInWaterHasNoDermalNoExternalAndFallsBackToIngestion) {
  // The caller asks for pathway 3, which is not offered for a radionuclide in water, so the
  // selection falls back to pathway 1.
  Open(1, {12}, 1, 3);
  EXPECT_FALSE(Offered(3));
  EXPECT_FALSE(Offered(4));
  EXPECT_TRUE(Offered(5)) << "residential fish";
  EXPECT_TRUE(Selected(dialog.Pathway[1]));
  dialog.ScenarioOption[2]->SetValue(true);
  EXPECT_FALSE(Offered(5)) << "no fish is bound for the industrial land use";
  EXPECT_FALSE(dialog.ScenarioOption[5]->isEnabled()) << "water has no excavation table";
  ASSERT_TRUE(Ok());
  // A radionuclide answers analyte choice 1, where Lead answered 2.
  EXPECT_EQ(choices.AnatypeChoice, 1);
  EXPECT_EQ(choices.PathwayChoice, 1);
}

TEST_F(ScenarioDialog, WaterExcavationAndIndustrialFishAreNeverOffered) {
  // Land use 5 and pathway 5 are both asked for. The land use is replaced first, and since fish is
  // offered for residential water, the pathway can stay.
  Open(3, {9}, 5, 5);
  EXPECT_EQ(dialog.ScenarioId, 1) << "excavation of groundwater becomes residential";
  EXPECT_TRUE(Selected(dialog.ScenarioOption[1]));
  EXPECT_TRUE(Selected(dialog.Pathway[5])) << "residential fish stays";
  // Fish is withdrawn under the industrial land use, and a selected pathway that is withdrawn
  // gives way to pathway 1.
  dialog.ScenarioOption[2]->SetValue(true);
  EXPECT_TRUE(Selected(dialog.Pathway[1]));
}

TEST_F(ScenarioDialog, PooledRadionuclidesAndChemicalsStartAtBoth) {
  // Lead and Cesium-137 together make a mixed pool, so the analyte can be chosen here, while a
  // single contaminant fixes it.
  Open(2, {9, 12}, 1, 1, 2, 0);
  EXPECT_EQ(dialog.windowTitle(), "Human Health Zida Scenario for Pooled Data");
  EXPECT_TRUE(dialog.AnalyteFrame->isEnabled());
  EXPECT_TRUE(Selected(dialog.AnalyteOption[3]));
  // With both analytes selected, dermal contact is there for the chemical and external gamma for
  // the radionuclide.
  EXPECT_TRUE(Offered(3) && Offered(4));
  EXPECT_FALSE(dialog.NonradClassificationFrame->isEnabled());
  // Chemicals alone lose external gamma but gain the classification, which starts at carcinogen
  // although the caller passed 2.
  dialog.AnalyteOption[2]->SetValue(true);
  EXPECT_FALSE(Offered(4));
  EXPECT_TRUE(dialog.NonradClassificationFrame->isEnabled());
  EXPECT_TRUE(Selected(dialog.CarcinogenicOption[1]));
}

TEST_F(ScenarioDialog, CallersChoicesThatCannotBeAreReplaced) {
  // The last two columns are the expected land use and pathway. In {2, -1, 2, 1, 2} only the land
  // use is replaced and pathway 2 stays; in {2, 2, 7, 2, 1} the land use is valid, but pathway 7
  // is not offered for it.
  struct Case {
    long media, scenario, pathway;
    long scenarioAfter, pathwayAfter;
  } cases[] = {{2, 0, 0, 1, 1}, {2, -1, 2, 1, 2}, {2, 1, 5, 1, 1}, {2, 2, 7, 2, 1}, {4, 4, 8, 4, 1}};
  for (const Case &c : cases) {
    // Each case gets a new dialog, so no selection is left over from the case before.
    frmHHHumanHealthRiskScenario fresh;
    choices.MediaChoice = c.media;
    choices.ScenarioChoice = c.scenario;
    choices.PathwayChoice = c.pathway;
    choices.SetToxicologicalIndex(1, 9);
    choices.PrepareDialog(fresh);
    fresh.SetupRiskOptions();
    EXPECT_EQ(fresh.ScenarioId, c.scenarioAfter) << c.scenario << " " << c.pathway;
    EXPECT_EQ(fresh.PathwayId, c.pathwayAfter) << c.scenario << " " << c.pathway;
  }
}

TEST_F(ScenarioDialog, TotalKeepsOnlyTheComponentsOffered) {
  // The caller wants the total of components 1, 5 and 6 on industrial soil. Fish (5) is not
  // offered for soil and 6 not for this land use, so only 1 keeps its tick.
  Open(2, {9}, 2, 9, 1, 2, {1, 5, 6});
  const auto ticked = [&](int code) { return dialog.chkPathway[static_cast<size_t>(code)]->Value() == 1; };
  const auto offered = [&](int code) { return dialog.chkPathway[static_cast<size_t>(code)]->isEnabled(); };
  EXPECT_TRUE(ticked(1) && offered(1));
  EXPECT_FALSE(ticked(5) || offered(5));
  EXPECT_FALSE(ticked(6) || offered(6));
  EXPECT_FALSE(offered(4) || offered(7) || offered(8));
  EXPECT_TRUE(offered(2) && offered(3));
  // An offered component is not ticked by itself; only the caller's own ones are.
  EXPECT_FALSE(ticked(2) || ticked(3));
  ASSERT_TRUE(Ok());
  EXPECT_EQ(choices.PathwayChoice, 9);
  // The dropped components are gone from the answer as well, not just from the window.
  ASSERT_EQ(choices.NumberOfComponentPathways(), 1);
  EXPECT_EQ(choices.ComponentPathways(1), 1);
}

TEST_F(ScenarioDialog, TotalWithoutAComponentIsRefusedUntilOneIsTicked) {
  Open(2, {9}, 1, 9);
  // No component was passed, so Total has nothing to add up and OK is refused with a message.
  EXPECT_FALSE(Ok());
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"When choosing Total you must specify at least one pathway."});
  EXPECT_FALSE(dialog.Ok());
  // Component 3 is ticked before 1, yet the answer lists 1 and then 3: the order comes from the
  // codes, not from the clicks.
  dialog.chkPathway[3]->SetValue(forms::vbChecked);
  dialog.chkPathway[1]->SetValue(forms::vbChecked);
  ASSERT_TRUE(Ok());
  ASSERT_EQ(choices.NumberOfComponentPathways(), 2);
  EXPECT_EQ(choices.ComponentPathways(1), 1) << "in ascending order";
  EXPECT_EQ(choices.ComponentPathways(2), 3);
}

TEST_F(ScenarioDialog, ASingleCommonPathwayKeepsTheCallersComponents) {
  // The components are passed as 2, 1, out of order on purpose: an answer rebuilt from the ticks
  // would come back as 1, 2.
  Open(2, {9}, 1, 9, 1, 2, {2, 1});
  dialog.Pathway[2]->SetValue(true);
  EXPECT_FALSE(dialog.chkPathway[1]->isEnabled());
  EXPECT_EQ(dialog.chkPathway[1]->Value(), 1) << "the ticks stay visible";
  // Going to Total and back must not make the dialog treat the ticks as a new answer.
  dialog.Pathway[9]->SetValue(true);
  dialog.Pathway[2]->SetValue(true);
  ASSERT_TRUE(Ok());
  EXPECT_EQ(choices.PathwayChoice, 2);
  ASSERT_EQ(choices.NumberOfComponentPathways(), 2) << "the list stays as before the call";
  // The first entry is still 2, so the caller's list was left alone and not rebuilt in ascending
  // order.
  EXPECT_EQ(choices.ComponentPathways(1), 2);
  frmHHHumanHealthRiskScenario again;
  // The last answer set the pathway to 2, so Total has to be asked for again.
  choices.PathwayChoice = 9;
  choices.PrepareDialog(again);
  again.SetupRiskOptions();
  again.Pathway[2]->SetValue(true);
  again.Pathway[9]->SetValue(true);
  // The count is read from the dialog itself, without TakeAnswer, so it shows what the dialog
  // gathered from the ticks.
  ASSERT_TRUE(again.TheOKButton_Click());
  EXPECT_EQ(again.NumberOfComponentPathways, 2) << "switching back to Total restores them";
}

TEST_F(ScenarioDialog, AnUnknownMediumRestrictsNothing) {
  // Medium 7 is neither soil nor one of the water media used above, so the limits of neither group
  // apply.
  Open(7, {12}, 1, 1);
  EXPECT_TRUE(Offered(4)) << "a radionuclide outside water";
  EXPECT_TRUE(Offered(5)) << "fish outside soil";
  frmHHHumanHealthRiskScenario chemical;
  // Antimony replaces Cesium-137 as contaminant 1. On residential soil its age could be chosen;
  // here the age stays locked.
  choices.SetToxicologicalIndex(1, 11);
  choices.CarcinogenicChoice = 2;
  choices.PrepareDialog(chemical);
  chemical.SetupRiskOptions();
  EXPECT_FALSE(chemical.TheAgeFrame->isEnabled()) << "no soil ingestion age for an unknown medium";
}

// The analyst changes the land use, the pathway and the components, then leaves by Cancel,
// Escape or the close box: the dialog closes, the choices and the components stay as the
// caller set them, and the caller is told that nothing was chosen. OK still answers.
TEST_F(ScenarioDialog, CancelEscapeAndTheCloseBoxLeaveWithoutAChoice) {
  const auto escape = [](frmHHHumanHealthRiskScenario &d) {
    // The key press is sent straight to the dialog, so the test does not depend on which window
    // has the focus.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&d, &press);
  };
  const struct {
    const char *way;
    std::function<void(frmHHHumanHealthRiskScenario &)> leave;
    bool chosen;
  } cases[] = {
      {"Cancel", [](frmHHHumanHealthRiskScenario &d) { d.cmdCancel->click(); }, false},
      {"Escape", escape, false},
      {"the close box", [](frmHHHumanHealthRiskScenario &d) { d.close(); }, false},
      {"OK", [](frmHHHumanHealthRiskScenario &d) { d.TheOKButton->click(); }, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.way);
    // A new library for each way of leaving keeps the answer given by OK out of the other cases.
    HumanHealthScenarioChoicesLibrary asked;
    auto records = db->OpenRecordset("Chemical Parameters");
    asked.SetTableOfToxicologicalProfiles(*records);
    asked.MediaChoice = 2;
    asked.AnatypeChoice = 2;
    asked.CarcinogenicChoice = 1;
    asked.ScenarioChoice = 1;
    asked.PathwayChoice = 9;
    asked.AgeChoice = 2;
    asked.SetToxicologicalIndex(1, 9);
    asked.SetComponentPathways(1, 2);
    kova::test::ModalScript script;
    // The handler must be registered before the call below, which blocks until the dialog is left.
    // The cast relies on the name matching the dialog's type.
    script.On("frmHHHumanHealthRiskScenario", [&](QWidget &window) {
      auto &shown = static_cast<frmHHHumanHealthRiskScenario &>(window);
      shown.ScenarioOption[2]->SetValue(true);
      // The extra component is ticked while Total is still selected, because choosing pathway 2 in
      // the next step disables the boxes.
      shown.chkPathway[1]->SetValue(forms::vbChecked);
      shown.Pathway[2]->SetValue(true);
      c.leave(shown);
    });
    asked.ShowScenarioChoices();
    // The dialog appeared exactly once, so the results below come from this handler.
    EXPECT_EQ(script.handled, QStringList{"frmHHHumanHealthRiskScenario"});
    EXPECT_EQ(asked.Canceled, !c.chosen);
    EXPECT_EQ(asked.ScenarioChoice, c.chosen ? 2 : 1);
    EXPECT_EQ(asked.PathwayChoice, c.chosen ? 2 : 9);
    EXPECT_EQ(asked.AnatypeChoice, 2);
    EXPECT_EQ(asked.CarcinogenicChoice, 1);
    EXPECT_EQ(asked.AgeChoice, 2);
    ASSERT_EQ(asked.NumberOfComponentPathways(), 1);
    // This holds for OK too: the analyst ended on a single pathway, so the tick on component 1
    // does not replace the caller's list.
    EXPECT_EQ(asked.ComponentPathways(1), 2) << "the components stay the caller's";
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("\n").toStdString();
  }
}

TEST_F(ScenarioDialog, AContaminantWithoutAProfileIsRefusedBeforeAnyWindow) {
  // The profiles have keys 7, 9, 11 and 12, so 8 finds none. The error comes before the choices
  // are touched, and pathway 4 is still there afterwards.
  choices.SetToxicologicalIndex(1, 8);
  choices.PathwayChoice = 4;
  EXPECT_THROW(choices.ShowScenarioChoices(), vbrt::RtError);
  EXPECT_EQ(choices.PathwayChoice, 4);
  // This library was given neither a contaminant nor a table of profiles, and it has to refuse as
  // well.
  HumanHealthScenarioChoicesLibrary noIndexes;
  EXPECT_THROW(noIndexes.ShowScenarioChoices(), vbrt::RtError);
}

} // namespace
