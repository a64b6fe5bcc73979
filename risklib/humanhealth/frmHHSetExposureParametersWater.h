#pragma once
// The human-health exposure parameters of surface water or groundwater: nine exposure
// parameters for each of the five scenarios, the adult body weight and lifetime shared by
// the five, and thirteen farming parameters of the two farming scenarios, each kept as one
// row ("Description" the parameter, "Value" its value) of the medium's seven scenario
// tables of the project. Update validates and writes every box, then shows what the tables
// hold; a hidden table of all values is what the tool bar prints, saves, copies, exports and
// adds to the report.
#include <string>

#include "platform/forms/DialogBase.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace forms {
class FlexGrid;
class FormsToolBar;
} // namespace forms

class frmHHSetExposureParametersWater : public forms::DialogBase {
public:
  static constexpr int kExposureRows = 9, kScenarios = 5, kFarmingRows = 13, kFarms = 2;

  explicit frmHHSetExposureParametersWater(QWidget *parent = nullptr);

  long MediaId = 0;
  std::string HTMLReportName, HTMLReportDirectory;
  long RiskHelpContextID = 0;
  void setDatabase(dao::Database &database) { mDatabase = &database; }

  // Shows the medium's values (1 surface water, 3 groundwater) modally; returns when the
  // window is hidden or closed.
  void ShowTheForm(long mediaId, const std::string &reportDirectory, const std::string &reportName);
  void LoadFlexGrid();
  // Writes one box into "Value" (or the field named) of the row of the key: its number, or
  // an empty text for an empty box. False when the table has no such field or row.
  bool SaveTextBoxStringToDatabase(dao::Recordset &records, QLineEdit &box, const std::string &key,
                                   const std::string &field);
  // Validates and writes every box in one transaction. ok: all seven tables opened, every
  // box passed and was stored.
  void SaveFormData(bool &ok);
  // "Update": saves, says whether it succeeded and shows the stored values again.
  void UpdateParameters();

  forms::FormsToolBar *Toolbar1;
  QGroupBox *fraExposureParameters;
  // [row][scenario]: Residential, Industrial, Recreational, Excavation, Agricultural.
  QLineEdit *exposureBoxes[kExposureRows][kScenarios];
  // [row][farm]: Residential, Agricultural.
  QLineEdit *farmingBoxes[kFarmingRows][kFarms];
  QLineEdit *txtAdultBW, *txtAdultLifetime;
  QLabel *exposureLabels[kExposureRows], *exposureUnits[kExposureRows];
  QLabel *farmingLabels[kFarmingRows], *farmingUnits[kFarmingRows];
  QLabel *lblBW, *lblLifetime, *lblBWUnits, *lblLifetimeUnits;
  forms::FlexGrid *MSFlexGrid1;
  QPushButton *cmdOK, *cmdHelp, *cmdExit;

private:
  void LoadFormData();
  bool TableOpens(const std::string &table);
  void LoadBox(const std::string &table, const std::string &key, QLineEdit &box);
  std::string TableOf(int scenario) const;
  std::string FarmingTableOf(int farm) const;
  bool SaveBox(dao::Recordset &records, QLineEdit &box, const std::string &key);
  void ToolBarClicked(const QString &key);
  dao::Database *mDatabase = nullptr;
};
