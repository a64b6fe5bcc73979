/*
 * Turns the editor's eight optional recordsets into named holders in one pass, so the order inside
 * the braces is the order of the collection.
 */
#include "risklib/humanhealth/colHHScenarioParameters.h"

#include "platform/dao/Recordset.h"

std::unique_ptr<colHHScenarioParameters>
BuildScenarioParameterCollection(const HHScenarioEditorRecordsets &given) {
  auto collection = std::make_unique<colHHScenarioParameters>();
  for (const std::shared_ptr<dao::Recordset> &records :
       {given.FoodIngestion, given.Residential, given.Industrial, given.Agricultural, given.Recreational,
        given.Excavation, given.ResidentialFarming, given.AgriculturalFarming}) {
    if (!records)
      continue;
    auto holder = std::make_shared<clsHHScenarioRecordset>();
    holder->Recordset = records;
    // Name() is read once and kept in the holder, so holder and collection use the same key.
    holder->Key = records->Name();
    collection->Add(holder, holder->Key);
  }
  return collection;
}
