#pragma once
// The library's scenario parameter editor: up to eight scenario parameter tables (open
// recordsets the caller owns and keeps) looked through one at a time in the window "Scenario
// Parameters", checked and put out, never changed.
#include <memory>
#include <string>

namespace dao {
class Recordset;
}
class colHHScenarioParameters;
class frmHHScenarioParameterEditor;

class ScenarioParameterEditor {
public:
  ScenarioParameterEditor();
  ~ScenarioParameterEditor();
  ScenarioParameterEditor(const ScenarioParameterEditor &) = delete;
  ScenarioParameterEditor &operator=(const ScenarioParameterEditor &) = delete;

  std::shared_ptr<dao::Recordset> FoodIngestionParameters;
  std::shared_ptr<dao::Recordset> AgriculturalFarmingParameters;
  std::shared_ptr<dao::Recordset> ResidentialFarmingParameters;
  std::shared_ptr<dao::Recordset> AgriculturalParameters;
  std::shared_ptr<dao::Recordset> ExcavationParameters;
  std::shared_ptr<dao::Recordset> RecreationalParameters;
  std::shared_ptr<dao::Recordset> IndustrialParameters;
  std::shared_ptr<dao::Recordset> ResidentialParameters;

  // Lists the tables set (food ingestion, residential, industrial, agricultural,
  // recreational, excavation, residential farming, agricultural farming) and shows the
  // window until the analyst closes it; nothing when no table is set. "Add To Report"
  // appends to the report file when its name is not empty.
  void ShowScenarioEditor(const std::string &reportDirectory, const std::string &reportName);

  // The window of the last call (none before the first).
  frmHHScenarioParameterEditor *Window() const { return mWindow.get(); }

private:
  std::unique_ptr<colHHScenarioParameters> mCollection;
  std::unique_ptr<frmHHScenarioParameterEditor> mWindow;
};
