#pragma once
// "Set Background Data": chooses which background data set is matched to the current
// contaminant, or "(none)".
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QLabel;
class QPushButton;
namespace forms {
class FormsComboBox;
}

class frmSetBackGroundData : public forms::DialogBase {
  Q_OBJECT
public:
  static constexpr long kBackgroundMedium = 11;

  frmSetBackGroundData();
  // Lists the included background data sets (positions 1..count of the background
  // column of `contaminantsOfMedium`) and "(none)" last; `lineToContaminant` gets the
  // contaminant number of each line (0 for "(none)"). The first line is selected.
  void PopulateBackgroundListBox(const std::vector<std::string> &contaminantNames, long backgroundCount,
                                 const std::vector<std::vector<long>> &contaminantsOfMedium,
                                 const std::vector<bool> &included, std::vector<long> &lineToContaminant);
  // Fills the list and shows the dialog on the match in force; without one, on the data set
  // named as the current contaminant, and else on "(none)". On OK `backgroundMatch` takes the
  // contaminant number of the chosen line.
  void ShowTheForm(const std::vector<std::string> &contaminantNames,
                   const std::vector<std::vector<long>> &contaminantsOfMedium,
                   const std::vector<bool> &included, long backgroundCount, long &backgroundMatch,
                   long currentContaminant = 0);
  // Lets the next close request unload the dialog.
  void UnloadTheForm();

  void cmdOK_Click();
  void cmdCancel_Click();

  QLabel *lblSetBackGroundData;
  forms::FormsComboBox *cmbBackGroundData;
  QPushButton *cmdOK;
  QPushButton *cmdCancel;
  QPushButton *cmdHelp;

private:
  // The line the dialog opens on: a mere OK keeps what is in force.
  int OpeningLine(const std::vector<std::string> &contaminantNames, long backgroundMatch,
                  long currentContaminant) const;

  std::vector<long> mLineToContaminant;
  bool mClosingForGood = false;
};
