#pragma once
// "Correlation Autofit": the number of correlation structures and the models that the
// variogram autofit considers, kept in the program-wide autofit settings.
#include "platform/forms/DialogBase.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmCorrelationAutofit : public forms::DialogBase {
  Q_OBJECT
public:
  frmCorrelationAutofit();
  // Shows the settings; when not cancelled they take the dialog's choices.
  void ShowForm(bool &cancelled);

  void rbtnSingle_Click();
  void rbtnBoth_Click();
  void cmbOK_Click();
  void cmbCancel_Click();

  QLabel *txtAutofitStuct;
  QRadioButton *rbtnSingle;
  QRadioButton *rbtnBoth;
  QLabel *txtCorrelationAutoFit;
  QCheckBox *chkbxSpherical;
  QCheckBox *chkbxExponential;
  QCheckBox *chkbxGaussian;
  QPushButton *cmbOK;
  QPushButton *cmbCancel;
  QPushButton *cmdHelp;

private:
  bool mCancelled = false;
};
