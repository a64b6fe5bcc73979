#include "risklib/humanhealth/HumanHealth.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "platform/dao/Database.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ui/humanhealth/frmHHSetContaminantParameters.h"
#include "risklib/ui/humanhealth/frmHHSetContaminantToxicity.h"
#include "risklib/ui/humanhealth/frmHHSetExposureParametersSoil.h"
#include "risklib/ui/humanhealth/frmHHSetExposureParametersWater.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"
#include "tests/support/ModalScript.h"

namespace {

using kova::test::ChemicalRow;

class HumanHealthEditorsEntryTest : public ::testing::Test {
protected:
  // Notes each editor as it opens (its medium, or its list of contaminants and the one
  // shown) and closes it.
  void WatchEditors() {
    for (const char *water : {"frmHHSetExposureParametersWater", "frmHHSetExposureParametersSoil"})
      script.On(water, [this](QWidget &w) {
        auto &editor = dynamic_cast<HHParameterEditorWindow &>(w);
        if (auto *soil = dynamic_cast<frmHHSetExposureParametersSoil *>(&w))
          opened.push_back(w.objectName().toStdString() + " " + std::to_string(soil->MediaId));
        else
          opened.push_back(w.objectName().toStdString() + " " +
                           std::to_string(dynamic_cast<frmHHSetExposureParametersWater &>(w).MediaId));
        editor.cmdExit->click();
      });
    for (const char *contaminant : {"frmHHSetContaminantParameters", "frmHHSetContaminantToxicity"})
      script.On(contaminant, [this](QWidget &w) {
        auto &editor = dynamic_cast<HHContaminantEditorWindow &>(w);
        std::string names;
        for (const std::string &name : editor.ContaminantChoices)
          names += name + ";";
        opened.push_back(w.objectName().toStdString() + " " + names + " " +
                         editor.cmbAnalyteName->Text().toStdString());
        editor.cmdExit->click();
      });
  }
  std::shared_ptr<dao::Database> project = hhtest::MakeProjectDatabase("hh-entry");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  kova::test::ModalScript script;
  std::vector<std::string> opened;
};

TEST_F(HumanHealthEditorsEntryTest, EachMediumOpensItsExposureEditorAndAnyOtherNone) {
  kova::test::MakeHumanHealthScenarioTables(*project);
  WatchEditors();
  for (long medium : {1, 2, 3, 4, 0, 5, -1})
    plova::Create<HumanHealth>()->SetHumanHealthExposureParameters(*project, medium, "", "");
  EXPECT_EQ(opened, (std::vector<std::string>{
                        "frmHHSetExposureParametersWater 1", "frmHHSetExposureParametersSoil 2",
                        "frmHHSetExposureParametersWater 3", "frmHHSetExposureParametersSoil 4"}));
}

// The list holds each name once (two contaminants matched to one profile share it); the
// one asked for is shown, else the first.
TEST_F(HumanHealthEditorsEntryTest, TheContaminantEditorsListTheNamesOnceAndShowTheOneAsked) {
  kova::test::MakeChemicalParameters(*project,
                                     {kova::test::ArsenicRow(1), kova::test::LeadRow(2),
                                      kova::test::ArsenicRow(3), ChemicalRow{"", {}, {}, {}, {}, {}, 4}});
  WatchEditors();
  auto humanHealth = plova::Create<HumanHealth>();
  humanHealth->SetHumanHealthContaminantParameters(*project, "Lead", "", "");
  humanHealth->SetHumanHealthContaminantToxicity(*project, "Mercury", "", "");
  EXPECT_EQ(opened, (std::vector<std::string>{"frmHHSetContaminantParameters Arsenic;Lead; Lead",
                                              "frmHHSetContaminantToxicity Arsenic;Lead; Arsenic"}));
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("\n").toStdString();
}

TEST_F(HumanHealthEditorsEntryTest, NoContaminantWindowWithoutNamesOrWithoutTheTable) {
  WatchEditors();
  auto humanHealth = plova::Create<HumanHealth>();
  humanHealth->SetHumanHealthContaminantParameters(*project, "Lead", "", "");
  EXPECT_EQ(responder.promptTexts().size(), 1) << "the open's own message";
  responder.clear();
  kova::test::MakeChemicalParameters(
      *project, {ChemicalRow{"", {}, {}, {}, {}, {}, 1}, ChemicalRow{{}, {}, {}, {}, {}, {}, 2}});
  humanHealth->SetHumanHealthContaminantToxicity(*project, "Lead", "", "");
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << "no name, no message";
  EXPECT_TRUE(opened.empty());
}

} // namespace
