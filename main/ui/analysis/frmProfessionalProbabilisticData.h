#pragma once
// "New Professional Judgment Data": the settings of a new Geobayesian prior: its name and
// threshold, the hard-data contaminant it goes with, the layer design whose layers it
// covers and its block grid over the site. A new window is made for every question; it
// stays loaded, hidden, after OK, Cancel or its close box until UnloadTheForm.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/core/clsDataSpatialExtent.h"
#include "platform/forms/DialogBase.h"

class QLineEdit;
class QPushButton;
class clsGridDefinition;
class colLayerDesigns;
class colPolygonLevels;
namespace forms {
class FormsComboBox;
class FormsListBox;
class FormsOptionButton;
} // namespace forms
namespace analysis {
struct PriorRequest;
}

class frmProfessionalProbabilisticData : public forms::DialogBase {
  Q_OBJECT
public:
  explicit frmProfessionalProbabilisticData(QWidget *parent = nullptr);

  // Refills the contaminant list with the contaminants of the medium that are included in
  // the current analysis type ("Not Used" and disabled for no medium) and chooses the first.
  void FillInContaminantNames(long mediumId);
  // Fills the dialog from the request, shows it modally and, unless cancelled, gives back
  // the name, threshold, grid, hard-data contaminant and layer design. False: cancelled.
  bool ShowNewProbabilisticDataForm(analysis::PriorRequest &request);
  // Lets the window unload and unloads it.
  void UnloadTheForm();

  // The handlers.
  void cmbMediaType_Click();
  void cmbChemicalName_Click();
  void cmbLayerDesigns_Click();
  void Command1_Click();

  QLineEdit *txtName;
  forms::FormsComboBox *cmbMediaType;
  forms::FormsComboBox *cmbChemicalName;
  QLineEdit *txtThreshold;
  forms::FormsOptionButton *optGridSpec[2];
  QLineEdit *txtNumberEasting;
  QLineEdit *txtNumberNorthing;
  QLineEdit *txtSizeEasting;
  QLineEdit *txtSizeNorthing;
  forms::FormsComboBox *cmbLayerDesigns;
  forms::FormsListBox *IntervaList;
  QPushButton *Command1;
  QPushButton *cmdCancelButton;
  QPushButton *cmdHelp;

private:
  // The checks of OK, in order; the first failure is told and gives false.
  bool CheckTheEntries();

  colLayerDesigns *mLayerDesigns = nullptr;
  std::shared_ptr<clsGridDefinition> mGrid;
  // The site the grid is laid over for a hard-data contaminant (0: none).
  std::function<clsDataSpatialExtent(long)> mSiteOf;
  // Copies of the contaminant lists (contaminants only, no pooled entries).
  std::vector<std::string> mNames;
  std::vector<bool> mIncluded;
  std::vector<std::vector<long>> mContaminantsOfMedium;
  std::vector<long> mContaminantsPerMedium;
  // The medium of each entry of cmbMediaType (entry 0 is medium 0), the medium chosen
  // last, and the contaminant number of each entry of cmbChemicalName.
  std::vector<long> mMediumOfEntry;
  long mLastMedium = -1;
  std::vector<long> mContaminantOfEntry;
  long mHardDataChemicalId = 0;
};
