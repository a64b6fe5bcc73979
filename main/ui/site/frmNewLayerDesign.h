#pragma once
// The modal window "Create New": names a new layer design and chooses what it starts from,
// one layer from 0 to 100 ("New Layer Design") or a copy of an existing design; then opens
// the layer design editor on it and adds it to the designs only when the editor ends with OK.
#include <memory>
#include <string>

#include "platform/forms/DialogBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class clsDataSpatialExtent;
class colLayerDesigns;
class colPolygonLevels;
namespace forms {
class FormsComboBox;
}

class frmNewLayerDesign : public forms::DialogBase {
  Q_OBJECT
public:
  frmNewLayerDesign();

  // The name checks; the first failure is told and gives false.
  bool CheckForm();
  // "New Layer Design" and then every design's name, the first entry chosen.
  void FillForm(const colLayerDesigns &designs);
  // Shows the dialog modally; `added` and `addedName` tell whether a design was added.
  colLayerDesigns &ShowForm(colLayerDesigns &designs, colPolygonLevels &levels,
                            std::shared_ptr<clsDataSpatialExtent> siteBoundary, long verticalOption,
                            bool &added, std::string &addedName);
  static void CenterTheForm(QWidget &window);

  void cmbOK_Click();
  void cmbFinished_Click();

  QLabel *txtNewName;
  QLineEdit *txtbxNewName;
  QLabel *txtBasedOn;
  forms::FormsComboBox *cmbxBasedOn;
  QPushButton *cmbOK;
  QPushButton *cmbFinished;

private:
  colLayerDesigns *mDesigns = nullptr;
  colPolygonLevels *mLevels = nullptr;
  std::shared_ptr<clsDataSpatialExtent> mSiteBoundary;
  long mVerticalOption = 1;
  bool mAdded = false;
};
