/*
 * Settles which TRV sources a medium uses, either one source or a ranked list, and reports through
 * two flags and a list counted from 1. The first show loads the medium's choices, and OK then
 * reads the combo box or opens the hierarchy window on top. That window gets the stored ranking
 * and the choices not yet in it, and it does the storing itself. If it is cancelled, neither flag
 * is set here and the caller is expected to show this window again.
 */
#include "risklib/ecological/frmEcoTRVSelection.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/LibraryWindow.h"
#include "risklib/ecological/TRVHierarchyStore.h"
#include "risklib/ecological/frmEcoTRVHierarchy.h"

using plova::PlaceInTwips;

frmEcoTRVSelection::frmEcoTRVSelection(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmEcoTRVSelection");
  setWindowTitle("Ecological TRV Selection");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(7065), forms::Twips::ToPixels(4020));
  setClosePolicy(ClosePolicy::Cancel);
  auto *label = PlaceInTwips(
      new QLabel(
          "Select one of the following TRV choices before proceeding with the ecological risk assessment.",
          this),
      720, 360, 4695, 495);
  label->setObjectName("Label1");
  label->setWordWrap(true);
  PlaceInTwips(new QGroupBox("Toxicity Reference Value &Choices:", this), 960, 1080, 5175, 2055)
      ->setObjectName("Frame1");
  optScreenType[0] =
      PlaceInTwips(new QRadioButton("Screen Using O&ne TRV Source", this), 1320, 1440, 3135, 495);
  optScreenType[0]->setObjectName("optScreenType_0");
  // One source is the starting choice, so OK works without touching the radio buttons.
  optScreenType[0]->setChecked(true);
  cmbTRVChoices = PlaceInTwips(new QComboBox(this), 1560, 1920, 2775, 288);
  cmbTRVChoices->setObjectName("cmbTRVChoices");
  // Entry 1 of the array stays null; the list option is at index 2.
  optScreenType[2] = PlaceInTwips(new QRadioButton("Screen Using a Priorititized &List of TRV Sources", this),
                                  1320, 2400, 4695, 495);
  optScreenType[2]->setObjectName("optScreenType_2");
  cmdOK = PlaceInTwips(new QPushButton("&OK", this), 960, 3480, 1095, 375);
  cmdOK->setObjectName("cmdOK");
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 2460, 3480, 1095, 375);
  cmdHelp->setObjectName("cmdHelp");
  cmdCancel = PlaceInTwips(new QPushButton("Cancel", this), 3960, 3480, 1095, 375);
  cmdCancel->setObjectName("cmdCancel");
  connect(cmdOK, &QPushButton::clicked, this, [this] { Confirm(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    mCanceled = true;
    HideWithCancel();
  });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  connect(this, &forms::DialogBase::Closed, this, [this] { mCanceled = true; });
  // Each call puts the second widget right after the first, so the pairs have to run in this order
  // to form one chain.
  setTabOrder(optScreenType[0], cmbTRVChoices);
  setTabOrder(cmbTRVChoices, optScreenType[2]);
  setTabOrder(optScreenType[2], cmdOK);
}

void frmEcoTRVSelection::showEvent(QShowEvent *event) {
  forms::DialogBase::showEvent(event);
  Load();
}

// Unloading before a choice was completed counts as a cancel, which ends the caller's repeated
// showing.
void frmEcoTRVSelection::FormUnload() {
  if (!mFinished)
    mCanceled = true;
}

// Runs once, so reopening the window keeps the selected source. The medium and the database have
// to be set before the first show.
void frmEcoTRVSelection::Load() {
  if (mLoaded)
    return;
  mLoaded = true;
  plova::PrepareLibraryWindow(*this, RiskHelpContextID());
  // An unknown medium is reported, but the window still opens.
  if (trvhierarchy::ChoicesFieldOf(mMediaType).empty())
    plova::Inform("Invalid Media Type");
  mChoices = {std::string()};
  // Without a database only the unused entry remains and the combo box stays empty.
  if (mDatabase) {
    const std::vector<std::string> read = trvhierarchy::ReadChoices(*mDatabase, mMediaType);
    mChoices.insert(mChoices.end(), read.begin(), read.end());
  }
  cmbTRVChoices->clear();
  for (size_t k = 1; k < mChoices.size(); ++k)
    cmbTRVChoices->addItem(QString::fromStdString(mChoices[k]));
  if (cmbTRVChoices->count() > 0)
    cmbTRVChoices->setCurrentIndex(0);
}

void frmEcoTRVSelection::Confirm() {
  if (optScreenType[0]->isChecked()) {
    // An empty combo box gives an empty text. The list then holds only its unused entry, yet the
    // choice counts as finished.
    const std::string chosen = cmbTRVChoices->currentText().toStdString();
    mType = {std::string()};
    if (!chosen.empty())
      mType.push_back(chosen);
    mFinished = true;
    // Clears a cancel left from an earlier showing, so that the two flags do not contradict each
    // other.
    mCanceled = false;
  } else {
    EditHierarchy();
  }
  HideWithOk();
}

void frmEcoTRVSelection::EditHierarchy() {
  // Returning here leaves flags and selection untouched; the window still hides afterwards.
  if (trvhierarchy::HierarchyFieldOf(mMediaType).empty()) {
    plova::Inform("Invalid media type.");
    return;
  }
  frmEcoTRVHierarchy hierarchy;
  hierarchy.setMediaType(mMediaType);
  if (mDatabase)
    hierarchy.setDatabase(*mDatabase);
  const std::vector<std::string> stored =
      mDatabase ? trvhierarchy::ReadHierarchy(*mDatabase, mMediaType) : std::vector<std::string>();
  // The stored ranking counts from 0, the lists handed over from 1. With choices A, B, C and C, A
  // stored, the window gets "", C, A as hierarchy and "", B as sources.
  if (!stored.empty()) {
    std::vector<std::string> list{std::string()}, left{std::string()};
    list.insert(list.end(), stored.begin(), stored.end());
    for (size_t k = 1; k < mChoices.size(); ++k)
      if (std::find(stored.begin(), stored.end(), mChoices[k]) == stored.end())
        left.push_back(mChoices[k]);
    hierarchy.setTRVHierarchy(list);
    hierarchy.setTRVChoices(left);
  } else {
    // With nothing stored, all choices are on offer and the list to be used starts empty.
    hierarchy.setTRVChoices(mChoices);
  }
  hierarchy.ShowModal();
  // Flags and list are read before the unload, because unloading sets the cancel flag of a window
  // that did not finish. A cancelled window leaves the earlier selection unchanged.
  mFinished = hierarchy.Finished();
  if (!hierarchy.RetrieveCanceled())
    mType = hierarchy.TRVHierarchy();
  hierarchy.Unload();
}
