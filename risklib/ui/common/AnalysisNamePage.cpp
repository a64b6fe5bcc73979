/*
 * Asks for a replacement analysis name and keeps it for the set-up to read after OK. The set-up
 * can call InitializeForm to empty the box and setReason to word the refusal before showing the
 * page. Whether the new name may be used is not tested here; the page insists just on a name that
 * is not empty.
 */
#include "risklib/ui/common/AnalysisNamePage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "risklib/ui/common/WindowPlacement.h"

using plova::PlaceInTwips;

// The kind is copied into mKind because setReason builds the title from it again later.
AnalysisNamePage::AnalysisNamePage(const Look &look, QWidget *parent)
    : forms::DialogBase(parent), mRiskHelpContextID(look.helpContextId), mKind(look.kind) {
  setObjectName(look.objectName);
  setWindowTitle(QString::fromStdString(mKind + " - Name already exists"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(6240), forms::Twips::ToPixels(2700));
  setClosePolicy(ClosePolicy::Cancel);
  Label1 = PlaceInTwips(
      new QLabel("An analysis with this name already exists.  Please choose another name here.", this), 240,
      120, 5760, 480);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  lblReason = PlaceInTwips(new QLabel(this), 240, 660, 5760, 720);
  lblReason->setObjectName("lblReason");
  lblReason->setWordWrap(true);
  txtAnalysisName = PlaceInTwips(new QLineEdit("Text1", this), 240, 1440, 5760, 315);
  txtAnalysisName->setObjectName("txtAnalysisName");
  cmdOk = PlaceInTwips(new QPushButton("OK", this), 240, 2100, 1335, 375);
  cmdOk->setObjectName("cmdOk");
  Cancel = PlaceInTwips(new QPushButton("Cancel", this), 2452, 2100, 1335, 375);
  Cancel->setObjectName("Cancel");
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 4665, 2100, 1335, 375);
  cmdHelp->setObjectName("cmdHelp");
  cmdHelp->setVisible(look.help);
  connect(cmdOk, &QPushButton::clicked, this, [this] {
    // An empty box keeps the page open without a message.
    if (txtAnalysisName->text().isEmpty())
      return;
    // Stored before the page hides, so the name is in place when the caller's modal show returns.
    // Cancel leaves mAnalysisName as it was.
    mAnalysisName = txtAnalysisName->text().toStdString();
    HideWithOk();
  });
  connect(Cancel, &QPushButton::clicked, this, [this] { HideWithCancel(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  if (mRiskHelpContextID != 0)
    plova::SetHelpContextIds(*this, mRiskHelpContextID);
  plova::CenterFormOnScreen(*this);
}

// Keeps question and title in agreement: for the kind "Custom Analysis" and nameInUse false, the
// title reads "Custom Analysis - Name not allowed".
void AnalysisNamePage::setReason(const std::string &reason, bool nameInUse) {
  lblReason->setText(QString::fromStdString(reason));
  Label1->setText(nameInUse ? "An analysis with this name already exists.  Please choose another name here."
                            : "This name cannot be used.  Please choose another name here.");
  setWindowTitle(
      QString::fromStdString(mKind + (nameInUse ? " - Name already exists" : " - Name not allowed")));
}

// Empties the box alone; the name held in mAnalysisName stays.
void AnalysisNamePage::InitializeForm() {
  txtAnalysisName->clear();
}

// Clicks Cancel in code, so the page ends through the same handler as a click by the analyst.
void AnalysisNamePage::UnloadTheForm() {
  Cancel->click();
}
