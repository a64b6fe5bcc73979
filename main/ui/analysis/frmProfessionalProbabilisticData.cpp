/*
 * Collects the name, hard data contaminant, threshold, grid and layer design of a new professional
 * judgment data set in a modal dialog. ShowNewProbabilisticDataForm loads a request into the
 * controls, waits, and fills the request's fields only after OK. Choosing a medium rebuilds the
 * contaminant list, and the chosen contaminant in turn decides the site extent to which the grid
 * is fitted. The lists are read by position through vectors that hold the matching numbers, so
 * list and vector must be filled in step. OK checks the entries, fits the grid and applies it
 * before hiding, and a failed step leaves the dialog open.
 */
#include "main/ui/analysis/frmProfessionalProbabilisticData.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/ui/DialogControls.h"
#include "main/ui/analysis/PriorSteps.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsListBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"

namespace {

constexpr long kHelpContext = 1502;
constexpr int kLongestName = 25;
constexpr long kPooledEntries = 11;
constexpr long kGeobayesianMedium = 8;
constexpr long kResultsGalleryMedium = 10;
constexpr long kLastMedium = 11;

QLineEdit *NamedEdit(QWidget *parent, const char *name, const char *toolTip = nullptr) {
  auto *edit = new QLineEdit(parent);
  edit->setObjectName(name);
  if (toolTip)
    edit->setToolTip(toolTip);
  return edit;
}

forms::FormsComboBox *NamedList(QWidget *parent, const char *name) {
  auto *list = new forms::FormsComboBox(parent);
  list->setObjectName(name);
  return list;
}

void Say(const char *text) {
  forms::MsgBox(text, forms::vbOKOnly);
}

// Returns entries 0 to count, which keeps lists numbered from 1 usable with their own numbers. A
// count of 5 gives six entries; a negative count gives an empty list and one past the end the
// whole list.
template <class T> std::vector<T> FirstEntries(const std::vector<T> &list, long count) {
  return {list.begin(), list.begin() + std::clamp<long>(count + 1, 0, static_cast<long>(list.size()))};
}

} // namespace

frmProfessionalProbabilisticData::frmProfessionalProbabilisticData(QWidget *parent)
    : forms::DialogBase(parent) {
  setObjectName("frmProfessionalProbabilisticData");
  setWindowTitle("New Professional Judgment Data");
  setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint & ~Qt::WindowContextHelpButtonHint);
  auto *layout = new QVBoxLayout(this);

  auto *nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel("Name", this));
  txtName = NamedEdit(this, "txtName");
  nameRow->addWidget(txtName, 1);
  layout->addLayout(nameRow);

  auto *hardData = new QGroupBox("Hard Data", this);
  hardData->setObjectName("frameHardData");
  auto *hard = new QGridLayout(hardData);
  cmbMediaType = NamedList(hardData, "cmbMediaType");
  cmbChemicalName = NamedList(hardData, "cmbChemicalName");
  txtThreshold = NamedEdit(hardData, "txtThreshold");
  hard->addWidget(new QLabel("Media", hardData), 0, 0);
  hard->addWidget(cmbMediaType, 0, 1);
  hard->addWidget(new QLabel("Name", hardData), 1, 0);
  hard->addWidget(cmbChemicalName, 1, 1);
  hard->addWidget(new QLabel("Threshold", hardData), 2, 0);
  hard->addWidget(txtThreshold, 2, 1);
  hard->setColumnStretch(1, 1);
  layout->addWidget(hardData);

  auto *gridDesign = new QGroupBox("Grid Design", this);
  gridDesign->setObjectName("frameGridDesign");
  auto *grid = new QGridLayout(gridDesign);
  optGridSpec[0] = new forms::FormsOptionButton("Size", gridDesign);
  optGridSpec[0]->setObjectName("optGridSpec_0");
  optGridSpec[1] = new forms::FormsOptionButton("Number", gridDesign);
  optGridSpec[1]->setObjectName("optGridSpec_1");
  txtNumberEasting = NamedEdit(gridDesign, "txtNumberEasting", "Number of cells in the easting direction.");
  txtNumberNorthing =
      NamedEdit(gridDesign, "txtNumberNorthing", "Number of cells in the northing direction.");
  txtSizeEasting = NamedEdit(gridDesign, "txtSizeEasting", "Size of grid cell in the easting direction");
  txtSizeNorthing = NamedEdit(gridDesign, "txtSizeNorthing", "Size of grid cell in the northing direction");
  grid->addWidget(new QLabel("Easting", gridDesign), 0, 1);
  grid->addWidget(new QLabel("Northing", gridDesign), 0, 2);
  grid->addWidget(optGridSpec[0], 1, 0);
  grid->addWidget(txtSizeEasting, 1, 1);
  grid->addWidget(txtSizeNorthing, 1, 2);
  grid->addWidget(optGridSpec[1], 2, 0);
  grid->addWidget(txtNumberEasting, 2, 1);
  grid->addWidget(txtNumberNorthing, 2, 2);
  cmbLayerDesigns = NamedList(gridDesign, "cmbLayerDesigns");
  grid->addWidget(new QLabel("Layers", gridDesign), 3, 0);
  grid->addWidget(cmbLayerDesigns, 3, 1, 1, 2);
  IntervaList = new forms::FormsListBox(gridDesign);
  IntervaList->setObjectName("IntervaList");
  IntervaList->setMinimumHeight(90);
  grid->addWidget(IntervaList, 4, 0, 1, 3);
  layout->addWidget(gridDesign);

  auto *buttons = new QHBoxLayout;
  Command1 = NamedButton(this, "Command1", "OK");
  cmdCancelButton = NamedButton(this, "cmdCancelButton", "Cancel");
  cmdHelp = NamedButton(this, "cmdHelp", "Help");
  buttons->addStretch();
  for (QPushButton *button : {Command1, cmdCancelButton, cmdHelp})
    buttons->addWidget(button);
  layout->addLayout(buttons);
  resize(420, sizeHint().height());

  // Number is the starting choice, so Command1_Click works from the cell counts unless Size is
  // picked.
  optGridSpec[1]->SetValue(true);
  connect(cmbMediaType, &forms::FormsComboBox::Click, this, [this] { cmbMediaType_Click(); });
  connect(cmbChemicalName, &forms::FormsComboBox::Click, this, [this] { cmbChemicalName_Click(); });
  connect(cmbLayerDesigns, &forms::FormsComboBox::Click, this, [this] { cmbLayerDesigns_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(cmdCancelButton, &QPushButton::clicked, this, [this] { HideWithCancel(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  // The close box cancels and hides; only UnloadTheForm unloads the window.
  setClosePolicy(ClosePolicy::Cancel);
  modDatabaseOperations::SetFormHelpContext(*this, kHelpContext);
  modMiscellaneousCode::CenterForm(*this);
}

bool frmProfessionalProbabilisticData::ShowNewProbabilisticDataForm(analysis::PriorRequest &request) {
  // The members are set before the lists are filled, because cmbLayerDesigns_Click reads
  // mLayerDesigns when a design becomes selected.
  mLayerDesigns = request.layerDesigns;
  // An existing grid is shared with the caller, not copied, so what Command1_Click applies goes
  // into that same object. Only a request without a grid gets a new one, handed over through
  // request.grid at the end.
  mGrid = request.grid ? request.grid : std::make_shared<clsGridDefinition>();
  mSiteOf = request.siteOf;
  modDatabaseOperations::ShowGridSpecification(*mGrid, *txtSizeEasting, *txtSizeNorthing, *txtNumberEasting,
                                               *txtNumberNorthing);
  txtThreshold->setText(QString::fromStdString(vbrt::GeneralNumber(request.threshold)));
  txtName->setText(QString::fromStdString(request.name));
  if (mLayerDesigns)
    modDatabaseOperations::FillLayerDesignCombo(*mLayerDesigns, *cmbLayerDesigns, true,
                                                mLayerDesigns->CurrentLayerDesignName());

  mHardDataChemicalId = 0;
  // No medium has the number -1, so the first choice after each showing always fills the
  // contaminant list, even if it is the medium chosen last time.
  mLastMedium = -1;
  // All five sources are needed together. Entry 0 of the vectors is not used, so a size of 1 means
  // that there is nothing to offer.
  const bool lists = request.contaminantNames && request.contaminantsOfMedium &&
                     request.contaminantsPerMedium && request.included && request.media &&
                     request.contaminantNames->size() > 1 && request.contaminantsOfMedium->size() > 1;
  cmbMediaType->Clear();
  if (!lists) {
    // Without the lists each box gets a single entry that maps to 0 and is disabled, so the
    // request returns with 0 as its hard data contaminant.
    mMediumOfEntry = {0};
    cmbMediaType->AddItem("None Yet");
    cmbChemicalName->Clear();
    cmbChemicalName->AddItem("Not Used");
    mContaminantOfEntry = {0};
    cmbMediaType->setEnabled(false);
    cmbChemicalName->setEnabled(false);
  } else {
    // Leaves out the unused entry 0 and the pooled entries at the end: a vector of 31 names gives
    // 31 - 1 - 11 = 19 contaminants, numbered 1 to 19.
    const long contaminants = static_cast<long>(request.contaminantNames->size()) - 1 - kPooledEntries;
    mNames = FirstEntries(*request.contaminantNames, contaminants);
    mIncluded = FirstEntries(*request.included, contaminants);
    mContaminantsOfMedium = *request.contaminantsOfMedium;
    mContaminantsPerMedium = *request.contaminantsPerMedium;
    // Holds the medium number for each list position. If only media 1 and 3 are available it
    // becomes 0, 1, 3, so list entry 2 stands for medium 3.
    mMediumOfEntry = {0};
    cmbMediaType->AddItem("None Yet");
    for (long medium = 1; medium <= kLastMedium; ++medium) {
      if (medium == kGeobayesianMedium || medium == kResultsGalleryMedium ||
          !request.media->MediaIsAvailable(medium))
        continue;
      cmbMediaType->AddItem(QString::fromStdString(request.media->FullMediaName(medium)));
      mMediumOfEntry.push_back(medium);
    }
    cmbMediaType->setEnabled(true);
    // Selecting the first entry runs cmbMediaType_Click, which brings the contaminant list to its
    // "Not Used" state.
    cmbMediaType->SetListIndex(0);
  }

  const bool ok = ShowModal();
  // On cancel the function returns before any field of the request is assigned.
  if (!ok || Canceled())
    return false;
  request.hardDataChemicalId = mHardDataChemicalId;
  request.layerDesignToBeUsed = cmbLayerDesigns->Text().toStdString();
  // The conversion relies on CheckTheEntries, which has accepted the text as a number before OK
  // can hide the dialog.
  request.threshold = vbrt::CDbl(txtThreshold->text().toStdString());
  request.name = txtName->text().toStdString();
  request.grid = mGrid;
  return true;
}

void frmProfessionalProbabilisticData::UnloadTheForm() {
  Unload();
}

void frmProfessionalProbabilisticData::cmbMediaType_Click() {
  const int entry = cmbMediaType->ListIndex();
  if (entry < 0 || static_cast<size_t>(entry) >= mMediumOfEntry.size())
    return;
  const long medium = mMediumOfEntry[static_cast<size_t>(entry)];
  // Choosing the same medium again keeps the list and with it the contaminant already picked.
  // Medium 0 is let through, since refilling it only restores "Not Used".
  if (medium == mLastMedium && medium != 0)
    return;
  mLastMedium = medium;
  FillInContaminantNames(medium);
}

// Lists the contaminants of a medium that are included. Positions and contaminant numbers both
// count from 1. With mNames cut to 20 entries, a contaminant numbered 25 is skipped, and this is
// how the pooled entries stay out of the list.
void frmProfessionalProbabilisticData::FillInContaminantNames(long mediumId) {
  cmbChemicalName->Clear();
  mContaminantOfEntry.clear();
  if (mediumId > 0 && static_cast<size_t>(mediumId) < mContaminantsOfMedium.size() &&
      static_cast<size_t>(mediumId) < mContaminantsPerMedium.size()) {
    const std::vector<long> &ofMedium = mContaminantsOfMedium[static_cast<size_t>(mediumId)];
    for (long position = 1; position <= mContaminantsPerMedium[static_cast<size_t>(mediumId)]; ++position) {
      // The count comes from a separate vector and may be larger than the list it describes, so
      // the loop ends with the shorter of the two.
      if (static_cast<size_t>(position) >= ofMedium.size())
        break;
      const long contaminant = ofMedium[static_cast<size_t>(position)];
      if (contaminant < 1 || static_cast<size_t>(contaminant) >= mNames.size() ||
          static_cast<size_t>(contaminant) >= mIncluded.size() ||
          !mIncluded[static_cast<size_t>(contaminant)])
        continue;
      cmbChemicalName->AddItem(QString::fromStdString(mNames[static_cast<size_t>(contaminant)]));
      mContaminantOfEntry.push_back(contaminant);
    }
  }
  // No medium, or a medium without a contaminant of the analysis type: no hard data.
  const bool any = !mContaminantOfEntry.empty();
  if (!any) {
    cmbChemicalName->AddItem("Not Used");
    mContaminantOfEntry = {0};
  }
  cmbChemicalName->setEnabled(any);
  // This selection runs cmbChemicalName_Click, which looks up mContaminantOfEntry, so the vector
  // has to be complete by now. It also replaces the contaminant number left over from the previous
  // medium.
  cmbChemicalName->SetListIndex(0);
}

void frmProfessionalProbabilisticData::cmbChemicalName_Click() {
  const int entry = cmbChemicalName->ListIndex();
  // A position outside the vector, such as -1 for no selection, gives 0, the same value as "Not
  // Used".
  mHardDataChemicalId = entry >= 0 && static_cast<size_t>(entry) < mContaminantOfEntry.size()
                            ? mContaminantOfEntry[static_cast<size_t>(entry)]
                            : 0;
}

void frmProfessionalProbabilisticData::cmbLayerDesigns_Click() {
  // The list is emptied before the checks, so a missing or unknown design shows no layers instead
  // of those of the design chosen before.
  IntervaList->Clear();
  if (!mLayerDesigns || cmbLayerDesigns->ListIndex() < 0)
    return;
  const std::string name = cmbLayerDesigns->Text().toStdString();
  if (!mLayerDesigns->Contains(name))
    return;
  if (const auto layers = mLayerDesigns->Item(name)->Layers())
    modDatabaseOperations::DescribeLayersInList(*layers, *IntervaList);
}

// Stops at the first entry that fails, so the analyst sees one message at a time. The checks
// change no stored data, and Command1_Click relies on them before it reads any number.
bool frmProfessionalProbabilisticData::CheckTheEntries() {
  const QString name = txtName->text();
  if (name.isEmpty()) {
    Say("You must enter a valid name.");
    txtName->setFocus();
    return false;
  }
  // A name of exactly 25 characters passes and one of 26 is refused.
  if (name.size() > kLongestName) {
    Say("Name cannot exceed 25 characters.");
    txtName->setFocus();
    return false;
  }
  if (!modMiscellaneousCode::NameIsAcceptable(name.toStdString())) {
    Say("Name contains illegal characters such a period, exclamation point, accent grave(`), brackets, "
        "quotation, or leading spaces.");
    return false;
  }
  if (!vbrt::IsNumeric(txtThreshold->text().toStdString())) {
    Say("Invalid threshold value.");
    txtThreshold->setFocus();
    return false;
  }
  bool valid = false;
  modDatabaseOperations::CheckGridSpecificationEntries(*txtSizeEasting, *txtSizeNorthing, *txtNumberEasting,
                                                       *txtNumberNorthing, valid);
  return valid;
}

void frmProfessionalProbabilisticData::Command1_Click() {
  if (!CheckTheEntries())
    return;
  // Reading comes after the checks, since the texts are known to be usable only then.
  modDatabaseOperations::ReadGridSpecificationEntries(*txtSizeEasting, *txtSizeNorthing, *txtNumberEasting,
                                                      *txtNumberNorthing, *mGrid);
  const bool bySize = optGridSpec[0]->Value();
  // The grid covers the prior's own site and hard data, whatever data set is shown.
  const clsDataSpatialExtent site = mSiteOf ? mSiteOf(mHardDataChemicalId) : clsDataSpatialExtent();
  bool mayContinue = true;
  modDatabaseOperations::FitGridCellsToSite(bySize, *txtSizeEasting, *txtSizeNorthing, *txtNumberEasting,
                                            *txtNumberNorthing, site, mayContinue);
  // When the fit does not let the process go on, the dialog stays open with the entries for the
  // analyst to change.
  if (!mayContinue)
    return;
  modDatabaseOperations::ApplyGridSpecification(bySize, *txtSizeEasting, *txtSizeNorthing, *txtNumberEasting,
                                                *txtNumberNorthing, *mGrid, site);
  // Hiding comes last because it ends the modal wait in ShowNewProbabilisticDataForm, which then
  // hands mGrid to the caller and expects it to be complete.
  HideWithOk();
}
