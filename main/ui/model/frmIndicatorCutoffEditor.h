#pragma once
// "Indicator Cutoffs": the indicator cutoffs of a contaminant's variography set, each
// with the number of data at or below it; cutoffs are added, changed and deleted straight
// in the set. The value of a new or changed cutoff is asked for by "Edit Cutoff" through
// `AskForValue`.
#include <functional>
#include <vector>

#include "platform/forms/DialogBase.h"

class QLabel;
class QListWidget;
class QPushButton;
class clsVariographySet;

class frmIndicatorCutoffEditor : public forms::DialogBase {
  Q_OBJECT
public:
  frmIndicatorCutoffEditor();
  // Keeps the set and copies of the data, fills the list (the first entry selected) and
  // shows the editor modally until "OK" or the close box hides it.
  void ShowCutoffEditor(clsVariographySet &set, const std::vector<double> &eastings,
                        const std::vector<double> &northings, const std::vector<double> &depths,
                        const std::vector<double> &values, const std::vector<bool> &include,
                        bool useOnlySelected);
  void UnloadTheForm() { Unload(); }
  // Refuses -1e20, -999 and a value in use, each with its message.
  void CheckNewCutoffValue(double cutoffValue, const clsVariographySet &set, bool &ok);
  // One "value(count)" entry per indicator cutoff; "(NA)" when the data cannot be counted.
  void PopulateListBoxWithIndicatorCutoffs(const clsVariographySet &set);
  void SetCommandButtonEnabledProperties();

  void cmdNew_Click();
  void cmdEdit_Click();
  void cmdDelete_Click();
  void Command1_Click();
  void cmdOk_Click() { HideWithOk(); }

  // Asks for a cutoff value (-1e20 for an empty box); gives false when cancelled. By
  // default the "Edit Cutoff" dialog.
  std::function<bool(double &value)> AskForValue;

  QLabel *lblExplanation;
  QListWidget *List1;
  QPushButton *cmdNew;
  QPushButton *cmdEdit;
  QPushButton *cmdDelete;
  QPushButton *Command1;
  QPushButton *cmdOk;

private:
  clsVariographySet *mSet = nullptr;
  std::vector<double> mEastings, mNorthings, mDepths, mValues;
  std::vector<bool> mInclude;
  bool mUseOnlySelected = false;
};
