#pragma once
// The MARSSIM parameters of one radionuclide (or of the general row "Default") as the
// project's MARSSIM parameter table holds them, with the check whether they let a MARSSIM
// test proceed. The window stores nothing.
#include <string>

#include "platform/forms/DialogBase.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace dao {
class Database;
}

class frmMARSSIMEditData : public forms::DialogBase {
public:
  explicit frmMARSSIMEditData(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return mRiskHelpContextID; }
  // True when the parameters pass the check; false after Cancel and when the window ends.
  bool Proceed() const { return mProceed; }
  void setProceed(bool proceed) { mProceed = proceed; }
  double DCGLw() const { return mDCGLw; }
  double DCGLemc() const { return mDCGLemc; }
  double AF() const { return mAF; }
  double LBGR() const { return mLBGR; }
  double SigmaValue() const { return mSigmaValue; }
  double Alpha() const { return mAlpha; }
  double Beta() const { return mBeta; }
  void setContaminantName(const std::string &name) { mContaminantName = name; }
  void setMARSSIMRecordsetName(const std::string &name) { mTable = name; }
  void setDatabase(dao::Database *database) { mDatabase = database; }
  void SaveInputData(long) {}

  // Reads the parameters, fills the lists and checks them (what loading the window does).
  void InitializeData();
  // InitializeData, the captions, then the window shown modally.
  void ShowTheForm();

  QGroupBox *fraParameters;
  QLineEdit *txtDCGL, *txtLBGR, *txtSigma, *txtAF;
  QLabel *lblDCGLemc;
  QComboBox *cmbAlpha, *cmbBeta;
  QPushButton *cmdSave, *cmdExit, *cmdHelp, *cmdNext;
  QToolBar *Toolbar1;

protected:
  void FormUnload() override { mProceed = false; }

private:
  long mRiskHelpContextID = 5008;
  bool mProceed = false;
  double mDCGLw = 0, mDCGLemc = 0, mAF = 0, mLBGR = 0, mSigmaValue = 0, mAlpha = 0, mBeta = 0;
  std::string mContaminantName, mTable;
  dao::Database *mDatabase = nullptr;
};
