#pragma once
// The human-health exposure parameters of soil or sediment: eleven exposure parameters and
// the total exposure duration for each of the five scenarios, the adult and child body
// weights and the lifetime shared by the five, and ten farming parameters of the dairy and
// beef cattle of the two farming scenarios, each kept as one row ("Description" the
// parameter, "Value" its value) of the medium's seven scenario tables of the project.
// Update checks and stores every box, recomputes the totals, then shows what the tables
// hold; a hidden table of all values is what the tool bar prints, saves, copies, exports
// and adds to the report.
#include <string>

#include "risklib/ui/humanhealth/HHParameterEditorWindow.h"

class frmHHSetExposureParametersSoil : public HHParameterEditorWindow {
public:
  // Rows of the window: 12 per scenario (the fourth is the total shown as a label), 3 shared
  // by the five, 10 of the two farms.
  static constexpr int kScenarioRows = 12, kTotalRow = 3, kScenarios = 5, kSharedRows = 3, kFarmingRows = 10,
                       kFarms = 2;

  explicit frmHHSetExposureParametersSoil(QWidget *parent = nullptr);

  long MediaId = 0;

  // Shows the medium's values (2 soil, 4 sediment) modally; returns when the window is
  // hidden or closed.
  void ShowTheForm(long mediaId, const std::string &reportDirectory, const std::string &reportName);
  void LoadFlexGrid() override;
  // Checks and stores every box and the totals in one transaction. ok: all seven tables
  // opened, every box passed and was stored.
  void SaveFormData(bool &ok) override;
  // Writes the number into the field of the row of the description; false when there is
  // no such row or field.
  bool SaveDoubleToDatabase(dao::Recordset &records, double value, const std::string &description,
                            const std::string &field);

  QGroupBox *fraExposureParameters;
  // [row][scenario]: Residential, Industrial, Recreational, Excavation, Agricultural; the
  // total row has labels instead.
  QLineEdit *scenarioBoxes[kScenarioRows][kScenarios] = {};
  QLabel *lblTotalED[kScenarios];
  QLabel *scenarioLabels[kScenarioRows], *scenarioUnits[kScenarioRows];
  QLineEdit *txtAdultBW, *txtChildBW, *txtAdultLifetime;
  QLabel *lblBW, *lblLifetime, *lblBWUnits, *lblLifetimeUnits;
  // [row][farm]: Residential, Agricultural.
  QLineEdit *farmingBoxes[kFarmingRows][kFarms];
  QLabel *farmingLabels[kFarmingRows], *farmingUnits[kFarmingRows];

private:
  void LoadFormData() override;
  std::string TableOf(int scenario) const;
  std::string FarmingTableOf(int farm) const;
  // The total of one scenario from its adult and child durations, when both hold numbers.
  bool StoreTotal(dao::Recordset &records, int scenario);
  void BuildScenarioFrame();
  void BuildGeneralFrames(int top);
  void BuildFoodChainFrames(int top);
};
