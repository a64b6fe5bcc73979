/*
 * Lets the user settle which benchmark sources apply to a medium and hands the answer back through
 * flags and a list. The first show reads the medium's choices from the database into the combo
 * box, so medium and database have to be set before that. OK either takes the single source from
 * the combo box or runs the hierarchy window modally and copies its outcome. The window hides in
 * both cases, so the caller learns the result from the finished and cancelled flags, not from the
 * hiding.
 */
#include "risklib/ecological/frmEcoBenchmarkScreening.h"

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
#include "risklib/common/WindowPlacement.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/ecological/EcologicalTables.h"
#include "risklib/ecological/frmEcoBenchmarkHierarchy.h"

using plova::PlaceInTwips;

frmEcoBenchmarkScreening::frmEcoBenchmarkScreening(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmEcoBenchmarkScreening");
  setWindowTitle("Ecological Benchmark Screening");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // Wide enough that the second choice shows its whole caption on one line.
  setFixedSize(forms::Twips::ToPixels(7200), forms::Twips::ToPixels(4020));
  setClosePolicy(ClosePolicy::Hide);
  auto *label = PlaceInTwips(
      new QLabel("Select one of the following choices for conducting an ecological benchmark screening:",
                 this),
      720, 360, 5760, 495);
  label->setObjectName("Label1");
  label->setWordWrap(true);
  // The frame is created before the buttons and the combo box because later siblings stack above
  // earlier ones in Qt. These controls are children of the window, so their positions count from
  // the window's corner, not the frame's.
  auto *frame = PlaceInTwips(new QGroupBox("Benchmark Screening &Choices:", this), 480, 1080, 6240, 2055);
  frame->setObjectName("Frame1");
  optScreenType[0] =
      PlaceInTwips(new QRadioButton("Screen Using O&ne Benchmark Source", this), 840, 1440, 5640, 495);
  optScreenType[0]->setObjectName("optScreenType_0");
  cmbBenchmarkChoices = PlaceInTwips(new QComboBox(this), 1080, 1920, 2775, 288);
  cmbBenchmarkChoices->setObjectName("cmbBenchmarkChoices");
  // Index 2 follows index 0 directly; entry 1 of the array stays null, so a loop over it has to
  // test for that.
  optScreenType[2] =
      PlaceInTwips(new QRadioButton("Screen Using a Priorititized &List of Benchmark Sources", this), 840,
                   2400, 5640, 495);
  optScreenType[2]->setObjectName("optScreenType_2");
  // The buttons spread evenly over the 7200 twips: 720 are left at each side (5145 + 1335 = 6480)
  // and the gaps are 877 and 878.
  cmdOK = PlaceInTwips(new QPushButton("&OK", this), 720, 3480, 1335, 375);
  cmdOK->setObjectName("cmdOK");
  cmdCancel = PlaceInTwips(new QPushButton("Cancel", this), 2932, 3480, 1335, 375);
  cmdCancel->setObjectName("cmdCancel");
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 5145, 3480, 1335, 375);
  cmdHelp->setObjectName("cmdHelp");
  connect(cmdOK, &QPushButton::clicked, this, [this] { Confirm(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    mCanceled = true;
    HideWithCancel();
  });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  connect(this, &forms::DialogBase::Closed, this, [this] { mCanceled = true; });
  setTabOrder(optScreenType[0], cmbBenchmarkChoices);
  setTabOrder(cmbBenchmarkChoices, optScreenType[2]);
  setTabOrder(optScreenType[2], cmdOK);
  setTabOrder(cmdOK, cmdCancel);
  setTabOrder(cmdCancel, cmdHelp);
}

void frmEcoBenchmarkScreening::showEvent(QShowEvent *event) {
  forms::DialogBase::showEvent(event);
  Load();
}

// Show events come again whenever the caller reopens the window. The guard keeps the combo box and
// its selection from being reset then, and also means that a medium set after the first show no
// longer changes the choices.
void frmEcoBenchmarkScreening::Load() {
  if (mLoaded)
    return;
  mLoaded = true;
  plova::PrepareLibraryWindow(*this, RiskHelpContextID());
  const std::string field = ecotables::ChoicesFieldOf(mMediaType);
  if (field.empty())
    plova::Inform("Invalid Media Type");
  bool ok = false;
  const std::vector<std::string> read =
      mDatabase && !field.empty()
          ? modDatabaseRoutines::ListFieldValues(*mDatabase, ecotables::kHierarchies, field, ok)
          : std::vector<std::string>{std::string()};
  // The values read count from 0, so the unused entry goes in front: A and B become "", A, B.
  mChoices = {std::string()};
  mChoices.insert(mChoices.end(), read.begin(), read.end());
  cmbBenchmarkChoices->clear();
  for (size_t k = 1; k < mChoices.size(); ++k)
    cmbBenchmarkChoices->addItem(QString::fromStdString(mChoices[k]));
  if (cmbBenchmarkChoices->count() > 0)
    cmbBenchmarkChoices->setCurrentIndex(0);
}

void frmEcoBenchmarkScreening::Confirm() {
  if (optScreenType[0]->isChecked()) {
    // An empty choice is no source: nothing is returned for it.
    const std::string chosen = cmbBenchmarkChoices->currentText().toStdString();
    mType = {std::string()};
    if (!chosen.empty())
      mType.push_back(chosen);
    mFinished = true;
    mCanceled = false;
  } else {
    // A hierarchy window that was cancelled leaves both flags unset here, which makes the caller
    // show this window again.
    EditHierarchy();
  }
  HideWithOk();
}

void frmEcoBenchmarkScreening::EditHierarchy() {
  frmEcoBenchmarkHierarchy hierarchy;
  hierarchy.setMediaType(mMediaType);
  if (mDatabase)
    hierarchy.setDatabase(*mDatabase);
  const std::string field = ecotables::HierarchyFieldOf(mMediaType);
  if (field.empty())
    plova::Inform("Invalid media type.");
  bool ok = false;
  std::vector<std::string> stored =
      mDatabase && !field.empty()
          ? modDatabaseRoutines::ListFieldValues(*mDatabase, ecotables::kHierarchies, field, ok)
          : std::vector<std::string>{std::string()};
  // A single empty text stands for no stored hierarchy; in that case all choices are offered as
  // sources.
  if (!stored.empty() && !stored.front().empty()) {
    std::vector<std::string> hierarchyList{std::string()};
    hierarchyList.insert(hierarchyList.end(), stored.begin(), stored.end());
    hierarchy.setBenchmarkHierarchy(hierarchyList);
    // Sources already ranked are not offered a second time: with choices A, B, C and B stored, A
    // and C are left. The comparison is exact, letter case included.
    std::vector<std::string> left{std::string()};
    for (size_t k = 1; k < mChoices.size(); ++k)
      if (std::find(stored.begin(), stored.end(), mChoices[k]) == stored.end())
        left.push_back(mChoices[k]);
    hierarchy.setBenchmarkChoices(left);
  } else {
    hierarchy.setBenchmarkChoices(mChoices);
  }
  hierarchy.ShowModal();
  // The results are taken before the unload below, as unloading may still change the window's
  // flags. After a cancel the earlier selection stays in place.
  mFinished = hierarchy.Finished();
  if (!hierarchy.RetrieveCanceled())
    mType = hierarchy.BenchmarkHierarchy();
  hierarchy.Unload();
}
