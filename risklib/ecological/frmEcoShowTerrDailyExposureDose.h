#pragma once
// The daily exposure dose of the analysts' soil analytes for one terrestrial species and
// one sex and age class, per ticked pathway and in total; every change of species, class
// or pathway rebuilds the table at once. The tool bar prints, saves, exports, copies and
// adds the table to the report.
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

namespace dao {
class Database;
}

namespace forms {
class FlexGrid;
class FormsToolBar;
} // namespace forms

class frmEcoShowTerrDailyExposureDose : public forms::DialogBase {
public:
  explicit frmEcoShowTerrDailyExposureDose(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return 3028; }
  void setDatabase(dao::Database &database) { mDatabase = &database; }
  // Lists from index 1 (entry 0 unused), one concentration per analyte.
  void setContaminantChoices(const std::vector<std::string> &names) { mAnalytes = names; }
  void setConcentrations(const std::vector<double> &concentrations) { mConcentrations = concentrations; }
  void setSpeciesChoices(const std::vector<std::string> &species) { mSpecies = species; }
  std::string SpeciesSelected, SexAgeSelected;

  // Fills the lists, builds the table and shows the window modally.
  void ShowTheForm(const std::string &reportDirectory, const std::string &reportName);
  void ChangeTheResults();

  forms::FormsToolBar *Toolbar1;
  QComboBox *cmbSpeciesChoices, *cmbSexAge;
  QGroupBox *fraTerrExposurePathways;
  QCheckBox *chkExpPathway[5];
  QPushButton *cmdHelp;
  forms::FlexGrid *MSFlexGrid1;

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  void PlaceGrid();
  dao::Database *mDatabase = nullptr;
  std::vector<std::string> mAnalytes{std::string()}, mSpecies{std::string()};
  std::vector<double> mConcentrations{0.0};
  std::string mReportDirectory, mReportName;
  bool mFilling = false;
};
