#pragma once
// The physical and food-chain parameters of one contaminant at a time, as "Chemical
// Parameters" holds them for the risk engine: seven physical parameters (volatilization and
// particulate emission factors, dermal absorption, permeability, saturation, half-life and
// the radionuclides' inhalation exposure factor) and five uptake and transfer factors. Which
// lines can be typed into and which are stored depends on the contaminant's analyte class
// and volatility.
#include <string>

#include "risklib/ui/humanhealth/HHContaminantEditorWindow.h"

class frmHHSetContaminantParameters : public HHContaminantEditorWindow {
public:
  static constexpr int kPhysicalLines = 7, kFoodChainLines = 5, kLines = kPhysicalLines + kFoodChainLines;

  explicit frmHHSetContaminantParameters(QWidget *parent = nullptr);

  // By the analyte class shown and the volatility: organics type VF, ABS, KP and CSAT;
  // inorganics the same, VF only when volatile ("Yes"); radionuclides the half-life and,
  // when volatile, IEF. PEF and the food-chain lines are always open; any other class
  // changes nothing.
  void ControlInputBoxes() override;
  void LoadFlexGrid() override;
  // Checks and stores the lines the contaminant's class and volatility allow (VF only for a
  // volatile organic, "YES"), in every row of the contaminant's name, in one transaction.
  void SaveFormData(bool &ok) override;

  // The lines in the window's order: VF, PEF, ABS, KP, CSAT, Half-life, IEF, BV Wet, BV Dry,
  // Milk BTF, Beef BTF, Fish BTF.
  QLineEdit *lineBoxes[kLines];
  QLabel *lineLabels[kLines], *lineUnits[kLines];
  QGroupBox *fraPhysical, *fraFoodChain;

private:
  void LoadFormData() override;
  void EnableLine(int line, bool enabled);
};
