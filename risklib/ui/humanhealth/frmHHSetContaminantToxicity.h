#pragma once
// The toxicity values of one contaminant at a time, as "Chemical Parameters" holds them for
// the risk engine: six reference doses and concentrations (noncarcinogenic) and four slope
// factors (carcinogenic), each for water (GW/SW), soil (SO/SD) and diet where it has one.
// The contaminant's toxicity type decides which of the two groups can be typed into and is
// stored.
#include <string>

#include "risklib/ui/humanhealth/HHContaminantEditorWindow.h"

class frmHHSetContaminantToxicity : public HHContaminantEditorWindow {
public:
  static constexpr int kRows = 10, kNoncarcinogenicRows = 6, kGroups = 3;

  explicit frmHHSetContaminantToxicity(QWidget *parent = nullptr);

  // As loaded: the "Type" text of the contaminant shown.
  std::string ToxicityType;

  // By the toxicity type shown: "Carcinogen" opens the carcinogenic group and closes the
  // other, "Noncarcinogen" the reverse, "Both" opens both; any other type changes nothing.
  void ControlInputBoxes() override;
  void LoadFlexGrid() override;
  // Checks and stores the groups the toxicity type allows, noncarcinogenic first, in every
  // row of the contaminant's name, in one transaction. An unknown type stores nothing.
  void SaveFormData(bool &ok) override;

  // [parameter row][group]: water, soil, diet; null where the row has no value for a group.
  QLineEdit *valueBoxes[kRows][kGroups] = {};
  QLabel *rowLabels[kRows], *rowUnits[kRows];
  QLabel *lblToxicityType;
  QGroupBox *fraNoncarcinogenicToxicity, *fraCarinogenicToxicity;
  QGroupBox *groupFrames[2][kGroups];

private:
  void LoadFormData() override;
  void EnableGroup(int kind, bool enabled);
  bool StoreRows(dao::Recordset &records, int firstRow, int endRow);
};
