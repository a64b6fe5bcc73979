#pragma once
// "Choose  Soil Contaminant ": which soil contaminant one locked MARSSIM design belongs to.
// OK (or a double click) takes the selected name, Skip leaves the design unmatched, Cancel
// asks first and then ends the whole set-up.
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QLabel;
class QListWidget;
class QPushButton;

class frmMARSSIMDataAnalysisMatchup : public forms::DialogBase {
  Q_OBJECT
public:
  frmMARSSIMDataAnalysisMatchup();
  // `names` holds the contaminants offered at positions 1 on (position 0 unused). The
  // selected position (from 1) is written only when the dialog closed with OK; `ok` is True
  // after OK and after Skip, `skipped` only after Skip.
  void ShowTheForm(const std::string &designName, const std::vector<std::string> &names, long &selected,
                   bool &ok, bool &skipped);
  void lstSoilContaminants_Click();
  void lstSoilContaminants_DblClick();
  void cmdOK_Click();
  void cmdSkip_Click();
  void Command1_Click();

  QLabel *lblExplanation;
  QLabel *Label1;
  QListWidget *lstSoilContaminants;
  QPushButton *cmdOK;
  QPushButton *cmdSkip;
  QPushButton *Command1;

private:
  long mSelected = 0;
  bool mOk = false;
  bool mSkipped = false;
};
