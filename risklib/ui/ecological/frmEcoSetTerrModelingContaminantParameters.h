#pragma once
// The per-analyte parameters of the terrestrial dose model, one soil analyte at a time:
// dermal absorption, volatility with its volatilization and particulate emission factors,
// log Kow, and for foliage, seeds, earthworms and small mammals the uptake model with its
// custom bioaccumulation factor or the slope and intercept of its tissue regression. The
// factors the model derives from the stored log Kow are shown beside "Kow-based BAF".
//
// "Update" checks every box and stores the analyte's row of "Ecological SO Benchmarks" all
// or nothing; a refused entry is blanked and stored empty, and the window then shows what
// was stored. When nothing could be stored the boxes keep what was typed. A hidden
// three-column table of the shown values is what the tool bar prints, saves, copies,
// exports and adds to the report.
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace forms {
class FlexGrid;
class FormsComboBox;
class FormsToolBar;
} // namespace forms

class frmEcoSetTerrModelingContaminantParameters : public forms::DialogBase {
public:
  explicit frmEcoSetTerrModelingContaminantParameters(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return 3030; }
  const std::string &HTMLReportName() const { return mReportName; }
  const std::string &HTMLReportDirectory() const { return mReportDirectory; }
  void setDatabase(dao::Database &database) { mDatabase = &database; }
  // Analyte names from index 1 (entry 0 unused).
  void setContaminantChoices(const std::vector<std::string> &names) { mChoices = names; }
  const std::vector<std::string> &ContaminantChoices() const { return mChoices; }
  // The analyte shown: the key of every write.
  std::string ContaminantSelected;
  // True while ShowTheForm fills the analyte list (its Click then loads nothing).
  bool FirstFormShow = false;

  // Fills the list, shows the chosen analyte (the first when the list lacks it) and the
  // window modally; returns when it is hidden.
  void ShowTheForm(const std::string &reportDirectory, const std::string &reportName);
  void ControlInputBoxes();
  void LoadFlexGrid();
  // Checks every box and stores them with the chosen codes; ok only when every check
  // passed and everything was stored.
  void SaveFormData(bool &ok);

  forms::FormsToolBar *Toolbar1;
  forms::FormsComboBox *cmbAnalyteName;
  QLineEdit *txtVF, *txtDermal_ABSF, *txtPEF, *txtKow;
  QLineEdit *txtFoliage_BAF, *txtFoliage_Slope, *txtFoliage_Intercept;
  QLineEdit *txtSeed_BAF, *txtSeed_Slope, *txtSeed_Intercept;
  QLineEdit *txtEarthworm_BAF, *txtEarthworm_Slope, *txtEarthworm_Intercept;
  QLineEdit *txtSoilMammal_BAF, *txtSoilMammal_Slope, *txtSoilMammal_Intercept;
  QLineEdit *txtDietMammal_BAF, *txtDietMammal_Slope, *txtDietMammal_Intercept;
  QRadioButton *optVolatile[2];
  QRadioButton *optFoliageModel[3], *optSeedModel[3], *optEarthwormModel[3], *optMammalModel[4];
  QLabel *lblLogKowBAFFoliage, *lblLogKowBAFSeed, *lblLogKowBAFEarthworm;
  QPushButton *cmdOK, *cmdHelp, *cmdExit;
  forms::FlexGrid *MSFlexGrid1;

private:
  struct Box {
    QLineEdit *box;
    std::string field;
    bool nonNegative; // else any number
    QLabel *unit;     // the unit caption beside the box, or none
  };
  void Build();
  void LoadContaminantParameters();
  void Update();
  void ToolBarClicked(const QString &key);
  QString ModelText(const QButtonGroup &group, const std::vector<QString> &texts) const;
  QString UnitOf(const QLineEdit *box) const;
  dao::Database *mDatabase = nullptr;
  std::vector<std::string> mChoices{std::string()};
  std::string mReportDirectory, mReportName;
  std::vector<Box> mBoxes; // in the order "Update" checks and stores them
  QButtonGroup *mVolatile, *mFoliage, *mSeed, *mEarthworm, *mMammal;
  QLabel *mKowUnits[3];
  bool mStored = false; // the last "Update" stored the analyte's row
};
