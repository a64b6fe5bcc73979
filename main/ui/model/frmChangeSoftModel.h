#pragma once
// "Hard Data Support": the measured contaminant (by medium and name) whose samples update
// a Geobayesian prior, and the probabilistic threshold of its maps.
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsMediaData;

class frmChangeSoftModel : public forms::DialogBase {
  Q_OBJECT
public:
  frmChangeSoftModel();
  // Shows the dialog modally. When not cancelled, `supporting` is the chosen contaminant
  // (0 for none) and `threshold` the typed value; when cancelled both stay as they came.
  // Names and include flags run from 1 over the contaminants and the 11 pooled entries;
  // `mediumContaminants[m]` lists medium m's contaminants from index 1.
  void ShowChangeSoftModelForm(double &threshold, const clsMediaData &media,
                               const std::vector<std::string> &names,
                               const std::vector<std::vector<long>> &mediumContaminants,
                               const std::vector<bool> &included, long &supporting, bool &cancelled);
  // The included contaminants of the medium; "Not Used" and a disabled list for none.
  void FillInContaminantNames(long medium, long preferred);
  void CheckForm(bool &ok);

  void cmbMediaType_Click();
  void cmbChemicalName_Click();
  void cmdOk_Click();
  void Command1_Click() { HideWithCancel(); }

  QLabel *Label3, *Label4, *Label1;
  QComboBox *cmbMediaType;
  QComboBox *cmbChemicalName;
  QLineEdit *txtThreshold;
  QPushButton *cmdOk, *Command1, *cmdStepHelp;

private:
  std::vector<std::string> mNames;
  std::vector<bool> mIncluded;
  std::vector<std::vector<long>> mMediumContaminants;
  std::vector<long> mMediumOfItem{0};
  std::vector<long> mContaminantOfItem;
  long mMediumShown = -1;
  long mChosen = 0;
  bool mFilling = false;
};
