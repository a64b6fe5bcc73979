/*
 * Gathers the eight scenario parameter tables into one collection and opens the editor window on
 * it. The window receives a plain pointer, so the collection is kept in a member while the window
 * uses it.
 */
#include "risklib/ui/humanhealth/ScenarioParameterEditor.h"

#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/humanhealth/colHHScenarioParameters.h"
#include "risklib/ui/humanhealth/frmHHScenarioParameterEditor.h"

ScenarioParameterEditor::ScenarioParameterEditor() = default;
ScenarioParameterEditor::~ScenarioParameterEditor() = default;

void ScenarioParameterEditor::ShowScenarioEditor(const std::string &reportDirectory,
                                                 const std::string &reportName) {
  mWindow = std::make_unique<frmHHScenarioParameterEditor>();
  try {
    mCollection = BuildScenarioParameterCollection(
        {FoodIngestionParameters, ResidentialParameters, IndustrialParameters, AgriculturalParameters,
         RecreationalParameters, ExcavationParameters, ResidentialFarmingParameters,
         AgriculturalFarmingParameters});
  } catch (const vbrt::RtError &) {
    plova::Inform(
        "Two of the scenario parameter tables given have the same name; the editor lists each table "
        "once, so it was not opened.");
    // Leaves before the window is given a collection or shown. The assignment to mCollection did
    // not take place, so it still holds its earlier value.
    return;
  }
  mWindow->setCollectionOfRecordsets(mCollection.get());
  mWindow->ShowTheForm(reportDirectory, reportName);
}
