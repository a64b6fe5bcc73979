/*
 * Collects a species, a sex and age class and the pathways to be summed for a terrestrial dose.
 * The constructor builds the controls and the class list, but the lists are filled at the first
 * showing, so the caller must set the species before that. Confirm copies the controls into the
 * public members and hides the window once a pathway is checked.
 */
#include "risklib/ui/ecological/frmEcoSelectTerrestrialPathways.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "risklib/ecological/modEcoRiskRoutines.h"
#include "risklib/ui/common/LibraryWindow.h"

using plova::PlaceInTwips;

namespace {

// The label belongs to its Qt parent, which deletes it.
QLabel *WrappedLabel(const QString &name, const QString &text, QWidget *parent) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  return label;
}

// Starts at index 1 because entry 0 is a placeholder: a list of size 3 gives two items. A list
// with only the placeholder leaves the box empty with nothing selected.
void Fill(QComboBox &list, const std::vector<std::string> &entries) {
  list.clear();
  for (size_t k = 1; k < entries.size(); ++k)
    list.addItem(QString::fromStdString(entries[k]));
  if (list.count() > 0)
    list.setCurrentIndex(0);
}

} // namespace

frmEcoSelectTerrestrialPathways::frmEcoSelectTerrestrialPathways(QWidget *parent)
    : forms::DialogBase(parent) {
  setObjectName("frmEcoSelectTerrestrialPathways");
  setWindowTitle("Terrestrial Dose Calculation");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(4665), forms::Twips::ToPixels(6135));
  // Closing by the frame is a cancel: nothing chosen is to be used.
  setClosePolicy(ClosePolicy::Cancel);
  PlaceInTwips(
      WrappedLabel("Label2",
                   "Select a species and a set of exposure assumptions for terrestrial dose calculation.",
                   this),
      600, 240, 3372, 372);
  auto *receptor = PlaceInTwips(new QGroupBox("Receptor", this), 600, 720, 3372, 1812);
  receptor->setObjectName("Frame2");
  PlaceInTwips(WrappedLabel("Label4", "Species", receptor), 240, 360, 2652, 252);
  cmbSpeciesChoices = PlaceInTwips(new QComboBox(receptor), 240, 600, 2772, 288);
  cmbSpeciesChoices->setObjectName("cmbSpeciesChoices");
  PlaceInTwips(WrappedLabel("Label3", "Exposure Type", receptor), 240, 1080, 2652, 252);
  cmbSexAge = PlaceInTwips(new QComboBox(receptor), 240, 1320, 2772, 288);
  cmbSexAge->setObjectName("cmbSexAge");
  PlaceInTwips(WrappedLabel("Label1",
                            "Check the exposure pathways that are to be summed for terrestrial exposure.",
                            this),
               600, 2880, 3372, 372);
  auto *pathways = PlaceInTwips(new QGroupBox("Exposure Pathways", this), 600, 3360, 3372, 1932);
  pathways->setObjectName("Frame1");
  const char *captions[4] = {"Food Ingestion", "Soil Ingestion", "Dermal Contact", "Inhalation"};
  const char *tips[4] = {"Food ingestion", "Soil ingestion", "Dermal contact", "Inhalation"};
  // The order is shared with Confirm, which reads the boxes by index: 0 food, 1 soil, 2 dermal, 3
  // inhalation. The tops run from 360 to 1440 in the group's 1932 twips, and a further pathway
  // would need a taller frame.
  for (int k = 0; k < 4; ++k) {
    // The check box text is one line; its height follows the font rather than the design.
    chkExpPathways[k] = PlaceInTwips(new QCheckBox(captions[k], pathways), 360, 360 + 360 * k, 2412, 300);
    chkExpPathways[k]->setObjectName(QString("chkExpPathways_%1").arg(k));
    chkExpPathways[k]->setToolTip(tips[k]);
    // Food and soil ingestion start checked, so OK passes the pathway check without any change.
    chkExpPathways[k]->setChecked(k < 2);
  }
  cmdOK = PlaceInTwips(new QPushButton("OK", this), 360, 5520, 1095, 372);
  cmdOK->setObjectName("cmdOK");
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 1740, 5520, 1095, 375);
  cmdHelp->setObjectName("cmdHelp");
  cmdCancel = PlaceInTwips(new QPushButton("Cancel", this), 3120, 5520, 1095, 372);
  cmdCancel->setObjectName("cmdCancel");
  // The helper receives mCanceled itself, which Confirm also writes; RetrieveCanceled reports this
  // shared flag.
  plova::ConnectChoiceButtons(
      *this, *cmdOK, *cmdCancel, *cmdHelp, [this] { Confirm(); }, mCanceled);
  // The blank entry keeps the classes counted from 1, as Fill and Load expect.
  mSexAge = {std::string()};
  for (const std::string &sexAge : modEcoRiskRoutines::SexAgeClasses())
    mSexAge.push_back(sexAge);
}

void frmEcoSelectTerrestrialPathways::showEvent(QShowEvent *event) {
  forms::DialogBase::showEvent(event);
  Load();
}

// Runs once per window. A later showing keeps the analyst's choices, but species set after the
// first showing do not reach the list.
void frmEcoSelectTerrestrialPathways::Load() {
  if (mLoaded)
    return;
  mLoaded = true;
  plova::PrepareLibraryWindow(*this, RiskHelpContextID());
  Fill(*cmbSpeciesChoices, mSpecies);
  Fill(*cmbSexAge, mSexAge);
  // The selected texts start equal to the first items that Fill has just made current. An empty
  // species list gives an empty text.
  SpeciesSelected = mSpecies.size() > 1 ? mSpecies[1] : std::string();
  // Relies on SexAgeClasses having returned at least one class; entry 1 is read without a size
  // check.
  SexAgeSelected = mSexAge[1];
}

void frmEcoSelectTerrestrialPathways::Confirm() {
  mCanceled = false;
  // The members are overwritten before the pathways are checked, so they also change when the
  // message appears and the window stays open. With no species in the list, the text read is
  // empty.
  SexAgeSelected = cmbSexAge->currentText().toStdString();
  SpeciesSelected = cmbSpeciesChoices->currentText().toStdString();
  FoodIngestion = chkExpPathways[0]->isChecked();
  SoilIngestion = chkExpPathways[1]->isChecked();
  DermalContact = chkExpPathways[2]->isChecked();
  Inhalation = chkExpPathways[3]->isChecked();
  // One pathway is enough. With none there would be no dose to sum, so the analyst is sent back to
  // the boxes.
  if (FoodIngestion || SoilIngestion || DermalContact || Inhalation)
    HideWithOk();
  else
    forms::MsgBox("At least one pathway must be selected.", forms::vbOKOnly, "KOVA 4");
}
