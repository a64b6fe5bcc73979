/*
 * Lets the analyst pick one of several report names in a modal dialog. Names are collected by
 * position first, FillTheList then moves them into the combo box, and OK or Cancel records the
 * outcome and hides the window. The object outlives the dialog's run, so the caller reads the
 * result from it afterwards and ends its use with UnloadHTMLOptions.
 */
#include "risklib/ui/common/frmHTMLOptions.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPushButton>

#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/ui/common/WindowPlacement.h"

frmHTMLOptions::frmHTMLOptions(QWidget *parent) : QDialog(parent) {
  setObjectName("frmHTMLOptions");
  setWindowTitle("Report Names");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(4680), forms::Twips::ToPixels(1500));
  cmbHTMLReports = plova::PlaceInTwips(new QComboBox(this), 120, 120, 4335, 315);
  cmbHTMLReports->setObjectName("cmbHTMLReports");
  cmbHTMLReports->setEditable(false);
  cmdOK = plova::PlaceInTwips(new QPushButton("OK", this), 120, 600, 1335, 375);
  cmdOK->setObjectName("cmdOK");
  cmdCancel = plova::PlaceInTwips(new QPushButton("Cancel", this), 1620, 600, 1335, 375);
  cmdCancel->setObjectName("cmdCancel");
  cmdHelp = plova::PlaceInTwips(new QPushButton("Help", this), 3120, 600, 1335, 375);
  cmdHelp->setObjectName("cmdHelp");
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  plova::SetHelpContextIds(*this, mRiskHelpContextID);
  plova::CenterFormOnScreen(*this);
}

// Positions below 1 are ignored. Gaps are filled with empty names: position 3 on an empty list
// makes three entries, the first two empty until they are set.
void frmHTMLOptions::setReportNames(long position, const std::string &name) {
  if (position < 1)
    return;
  if (static_cast<long>(mNames.size()) < position)
    mNames.resize(static_cast<size_t>(position));
  mNames[static_cast<size_t>(position) - 1] = name;
}

bool frmHTMLOptions::FillTheList() {
  if (mNames.empty()) {
    plova::Inform("You must specify the report names before using this feature.");
    return false;
  }
  if (mReportId > static_cast<long>(mNames.size()))
    mReportId = 1;
  // Cleared first, so that showing the picker again does not list the names twice.
  cmbHTMLReports->clear();
  for (const std::string &name : mNames)
    cmbHTMLReports->addItem(QString::fromStdString(name));
  // Id 1 selects index 0; id 0 gives index -1, which leaves the combo box without a selection.
  cmbHTMLReports->setCurrentIndex(static_cast<int>(mReportId) - 1);
  return true;
}

// Hiding the dialog is what ends exec(), whose result is not used; the outcome is in the cancel
// flag and the report id.
void frmHTMLOptions::ShowHTMLOptions() {
  if (FillTheList())
    exec();
}

// The flag must be set before close(), because closeEvent refuses the request otherwise.
void frmHTMLOptions::UnloadHTMLOptions() {
  mMayUnload = true;
  close();
}

void frmHTMLOptions::closeEvent(QCloseEvent *event) {
  if (mMayUnload)
    event->accept();
  else
    event->ignore();
}

void frmHTMLOptions::cmdOK_Click() {
  // Without a selection currentIndex is -1, so the id becomes 0.
  mReportId = cmbHTMLReports->currentIndex() + 1;
  mCanceled = false;
  hide();
}

// Leaves the report id as it was before the picker was shown.
void frmHTMLOptions::cmdCancel_Click() {
  mCanceled = true;
  hide();
}
