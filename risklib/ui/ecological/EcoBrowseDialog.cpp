/*
 * Builds a browse dialog from a Style record and lets the analyst choose analytes of one medium.
 * Clicking a medium reads its names from the database into the list, and OK copies the selected
 * ones into mSelected before hiding the dialog. BrowseUntilDone shows the dialog again after each
 * choice and stops once mCanceled is set, so that flag steers the loop. The database must be set
 * before a list can be read.
 */
#include "risklib/ui/ecological/EcoBrowseDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "risklib/common/modMain.h"
#include "risklib/ecological/EcologicalTables.h"
#include "risklib/ui/common/LibraryWindow.h"
#include "risklib/ui/common/WindowPlacement.h"
#include "risklib/ui/ecological/frmEcoBenchmarkHierarchy.h"

using plova::PlaceInTwips;

EcoBrowseDialog::EcoBrowseDialog(const Style &style, QWidget *parent)
    : forms::DialogBase(parent), mStyle(style) {
  setObjectName(style.objectName);
  setWindowTitle(style.caption);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(style.width), forms::Twips::ToPixels(style.height));
  setClosePolicy(ClosePolicy::Hide);
  lblDescription = PlaceInTwips(new QLabel(style.description, this), style.label[0], style.label[1],
                                style.label[2], style.label[3]);
  lblDescription->setObjectName("lblDescription");
  lblDescription->setWordWrap(true);
  auto *media = PlaceInTwips(new QGroupBox("Media", this), style.frame[0], style.frame[1], style.frame[2],
                             style.frame[3]);
  media->setObjectName("fraMedia");
  // These four arrays run in parallel: index k gives one button's name, caption, medium code and
  // member. The display order is not the code order, since Sediment (4) stands before Soil (2).
  const char *names[4] = {"optSurfaceWaterSelect", "optSedimentSelect", "optSoilSelect", "optBiotaSelect"};
  const char *captions[4] = {"Surface Water", "Sediment", "Soil", "Biota"};
  const long codes[4] = {1, 4, 2, 5};
  QRadioButton **options[4] = {&optSurfaceWaterSelect, &optSedimentSelect, &optSoilSelect, &optBiotaSelect};
  for (int k = 0; k < 4; ++k) {
    *options[k] = PlaceInTwips(new QRadioButton(captions[k], media), 240, 360 + 480 * k, 2295, 495);
    (*options[k])->setObjectName(names[k]);
    // The code is captured by value because the codes array is gone once the constructor returns.
    connect(*options[k], &QRadioButton::clicked, this, [this, code = codes[k]] { ReadAnalytesOf(code); });
  }
  lstAnalyteList =
      PlaceInTwips(new QListWidget(this), style.list[0], style.list[1], style.list[2], style.list[3]);
  lstAnalyteList->setObjectName("lstAnalyteList");
  lstAnalyteList->setSelectionMode(style.severalAnalytes ? QAbstractItemView::ExtendedSelection
                                                         : QAbstractItemView::SingleSelection);
  const char *buttons[3] = {"OK", "Done", "Help"};
  QPushButton **pushes[3] = {&cmdOK, &cmdCancel, &cmdHelp};
  const char *buttonNames[3] = {"cmdOK", "cmdCancel", "cmdHelp"};
  for (int k = 0; k < 3; ++k) {
    *pushes[k] =
        PlaceInTwips(new QPushButton(buttons[k], this), style.buttonLefts[k], style.buttonTop, 1095, 375);
    (*pushes[k])->setObjectName(buttonNames[k]);
  }
  plova::ConnectChoiceButtons(
      *this, *cmdOK, *cmdCancel, *cmdHelp, [this] { Confirm(); }, mCanceled);
}

// Any code other than 2, 4 or 5 falls to surface water, including the initial medium 0.
QRadioButton *EcoBrowseDialog::OptionOf(long medium) const {
  switch (medium) {
  case 2:
    return optSoilSelect;
  case 4:
    return optSedimentSelect;
  case 5:
    return optBiotaSelect;
  default:
    return optSurfaceWaterSelect;
  }
}

void EcoBrowseDialog::Prepare() {
  plova::PrepareLibraryWindow(*this, mStyle.helpContextId);
}

// Unloading counts as ending the browsing, so a loop testing BrowseCanceled does not show the
// dialog again.
void EcoBrowseDialog::FormUnload() {
  mCanceled = true;
}

// Replaces the list only after a successful reading. Without a database, or when reading fails,
// the former analytes and mMediaType stay together unchanged and only mOk turns false.
void EcoBrowseDialog::ReadAnalytesOf(long medium) {
  bool ok = false;
  std::vector<std::string> analytes;
  if (mDatabase)
    analytes = modMain::ReadFieldFromDatabase(*mDatabase, ecotables::BenchmarkTableOf(medium),
                                              ecotables::kNameField, ok);
  if (ok) {
    lstAnalyteList->clear();
    // Each name is inserted at its sorted place, so the order in which the table delivers them
    // does not matter.
    for (const std::string &analyte : analytes)
      ecolists::AddSorted(*lstAnalyteList, analyte);
    if (lstAnalyteList->count() > 0)
      lstAnalyteList->setCurrentRow(0);
    mMediaType = medium;
  }
  mOk = ok;
}

// Walks the list from top to bottom, so the result follows list order and not the order of
// clicking. With B and D selected among A, B, C, D, mSelected becomes an empty entry, B, D. With
// nothing selected just the empty entry remains, and this still counts as a choice.
void EcoBrowseDialog::Confirm() {
  mSelected = {std::string()};
  for (int k = 0; k < lstAnalyteList->count(); ++k)
    if (lstAnalyteList->item(k)->isSelected())
      mSelected.push_back(lstAnalyteList->item(k)->text().toStdString());
  // Set before hiding, because BrowseUntilDone tests the flag as soon as the dialog returns.
  mCanceled = false;
  HideWithOk();
}
