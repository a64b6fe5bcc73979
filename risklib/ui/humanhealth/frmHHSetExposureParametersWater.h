#pragma once
// The human-health exposure parameters of surface water or groundwater: nine exposure
// parameters for each of the five scenarios, the adult body weight and lifetime shared by
// the five, and thirteen farming parameters of the two farming scenarios, each kept as one
// row ("Description" the parameter, "Value" its value) of the medium's seven scenario
// tables of the project. Update validates and writes every box, then shows what the tables
// hold; a hidden table of all values is what the tool bar prints, saves, copies, exports and
// adds to the report.
#include <string>

#include "risklib/ui/humanhealth/HHParameterEditorWindow.h"

class frmHHSetExposureParametersWater : public HHParameterEditorWindow {
public:
  static constexpr int kExposureRows = 9, kScenarios = 5, kFarmingRows = 13, kFarms = 2;

  explicit frmHHSetExposureParametersWater(QWidget *parent = nullptr);

  long MediaId = 0;

  // Shows the medium's values (1 surface water, 3 groundwater) modally; returns when the
  // window is hidden or closed.
  void ShowTheForm(long mediaId, const std::string &reportDirectory, const std::string &reportName);
  void LoadFlexGrid() override;
  // Validates and writes every box in one transaction. ok: all seven tables opened, every
  // box passed and was stored.
  void SaveFormData(bool &ok) override;

  QGroupBox *fraExposureParameters;
  // [row][scenario]: Residential, Industrial, Recreational, Excavation, Agricultural.
  QLineEdit *exposureBoxes[kExposureRows][kScenarios];
  // [row][farm]: Residential, Agricultural.
  QLineEdit *farmingBoxes[kFarmingRows][kFarms];
  QLineEdit *txtAdultBW, *txtAdultLifetime;
  QLabel *exposureLabels[kExposureRows], *exposureUnits[kExposureRows];
  QLabel *farmingLabels[kFarmingRows], *farmingUnits[kFarmingRows];
  QLabel *lblBW, *lblLifetime, *lblBWUnits, *lblLifetimeUnits;

private:
  void LoadFormData() override;
  std::string TableOf(int scenario) const;
  std::string FarmingTableOf(int farm) const;
};
