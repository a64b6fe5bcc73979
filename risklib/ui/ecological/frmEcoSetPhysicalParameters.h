#pragma once
// The site's physical parameters that adjust ecological benchmarks: the water analysis type,
// hardness and pH of surface water and the organic carbon fractions of sediment and soil.
// Every value passes its range check when it is set and at OK; OK closes the window only
// when no typed value had to be reset. A hidden three-column table of the values is what the
// tool bar prints, saves, copies, exports and adds to the report.
#include <string>

#include "platform/forms/DialogBase.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace forms {
class FlexGrid;
class FormsToolBar;
} // namespace forms

class frmEcoSetPhysicalParameters : public forms::DialogBase {
public:
  explicit frmEcoSetPhysicalParameters(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return 3014; }
  long WaterType() const { return mWaterType; }
  void setWaterType(long waterType);
  double Hardness() const { return mHardness; }
  void setHardness(double hardness);
  double pH() const { return mPH; }
  void setpH(double pH);
  double OrganicCarbonSediment() const { return mSediment; }
  void setOrganicCarbonSediment(double fraction);
  double OrganicCarbonSoil() const { return mSoil; }
  void setOrganicCarbonSoil(double fraction);
  const std::string &HTMLReportDirectory() const { return mReportDirectory; }
  const std::string &HTMLReportName() const { return mReportName; }

  // Shows the values and the window modally; returns when it is hidden or closed.
  void ShowTheForm(const std::string &reportDirectory, const std::string &reportName);
  void LoadFlexGrid();
  void Confirm();
  void ResetValues();

  forms::FormsToolBar *Toolbar1;
  QRadioButton *optTotalDissolved[2];
  QLineEdit *txtHardness, *txtpH, *txtOrganicCarbonSediment, *txtOrganicCarbonSoil;
  forms::FlexGrid *MSFlexGrid1;
  QPushButton *cmdOK, *cmdHelp, *cmdResetDefault;

private:
  void ShowValues();
  void ToolBarClicked(const QString &key);
  long mWaterType = 0;
  double mHardness = 100, mPH = 7.8, mSediment = 0.01, mSoil = 0.01;
  std::string mReportDirectory, mReportName;
};
