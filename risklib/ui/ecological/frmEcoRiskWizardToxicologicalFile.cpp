/*
 * Asks whether the benchmark data of an earlier set-up is to be read again or kept. SelectFiles
 * prepares the window and blocks until it is hidden; Reset, Skip, Cancel and the close box then
 * leave their outcome in mReset and mSetupCanceled. Finish is the common way out for going on, and
 * mAskOnClose keeps a settled window from asking again.
 */
#include "risklib/ui/ecological/frmEcoRiskWizardToxicologicalFile.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/Twips.h"
#include "risklib/ui/common/WindowPlacement.h"

using plova::PlaceInTwips;

frmEcoRiskWizardToxicologicalFile::frmEcoRiskWizardToxicologicalFile(QWidget *parent)
    : EcoWizardFileStep(parent) {
  setObjectName("frmEcoRiskWizardToxicologicalFile");
  setFixedSize(forms::Twips::ToPixels(6570), forms::Twips::ToPixels(2475));
  Label1[2]->setText(
      "Zida Setup Wizard has detected that you have already completed setting up the ecological "
      "risk component.  When prompted, if you do not wish to reset either the benchmark or scenario "
      "components, you may press Skip and this portion will not be reset.");
  PlaceInTwips(Label1[2], 240, 60, 6120, 735);
  PlaceInTwips(Label1[0], 240, 840, 6120, 255);
  PlaceInTwips(Text1, 240, 1120, 4935, 315);
  PlaceInTwips(Command1, 5295, 1090, 1065, 375);
  // Index 0 has no button here, so loops over Command2 must start at 1.
  Command2[0] = nullptr;
  const char *captions[4] = {nullptr, "Cancel", "Reset >>", "Skip >>"};
  const int lefts[4] = {0, 240, 3600, 5025};
  for (int k = 1; k < 4; ++k) {
    Command2[k] = PlaceInTwips(new QPushButton(captions[k], this), lefts[k], 1860, 1335, 375);
    Command2[k]->setObjectName(QStringLiteral("Command2_%1").arg(k));
  }
  PlaceInTwips(cmdHelp, 1920, 1860, 1335, 375);
  connect(Command1, &QPushButton::clicked, this, [this] {
    std::string chosen;
    bool picked = false;
    const std::string text = Text1->text().toStdString();
    // The text box changes only when a file was picked; otherwise the name already there stays.
    BrowseDialogBox(text, chosen, picked, text);
    if (picked)
      Text1->setText(QString::fromStdString(chosen));
  });
  // A name that SetupCanUse refuses leaves the window open and the stored database name unchanged.
  // The name is stored before Finish, because hiding gives control back to the caller.
  connect(Command2[2], &QPushButton::clicked, this, [this] {
    const std::string named = Text1->text().toStdString();
    if (!SetupCanUse(named))
      return;
    mChemicalDatabaseName = named;
    Finish(true);
  });
  // Skip neither checks nor stores the name in the box, so an unreadable file does not hinder it.
  connect(Command2[3], &QPushButton::clicked, this, [this] { Finish(false); });
  connect(Command2[1], &QPushButton::clicked, this, [this] {
    bool cancel = false;
    QuitConversion(cancel);
  });
  plova::SetHelpContextIds(*this, RiskHelpContextID());
  plova::CenterFormOnScreen(*this);
}

void frmEcoRiskWizardToxicologicalFile::SetupTheForm() {
  Label1[0]->setText("The toxicological database is . . .");
  setWindowTitle("Zida Setup Wizard - Toxicological Setup");
}

void frmEcoRiskWizardToxicologicalFile::SelectFiles() {
  SetupTheForm();
  FillInFileNames();
  ShowModal();
}

// The flags are set before hiding: the caller may read them as soon as the window is gone, and a
// close event that follows must not ask again.
void frmEcoRiskWizardToxicologicalFile::Finish(bool reset) {
  mReset = reset;
  mAskOnClose = false;
  mSetupCanceled = false;
  HideWithOk();
}

void frmEcoRiskWizardToxicologicalFile::QuitConversion(bool &cancel) {
  cancel = true;
  // If the analyst does not confirm, the window stays open with its flags as they were.
  if (AnalystTerminates()) {
    mAskOnClose = false;
    mSetupCanceled = true;
    HideWithCancel();
  }
  cancel = false;
}

void frmEcoRiskWizardToxicologicalFile::closeEvent(QCloseEvent *event) {
  // Qt must not close the window itself; HideWithCancel or Finish hides it below with the matching
  // result.
  event->ignore();
  // The window closes whatever the answer: Yes cancels the set-up, No goes on as Skip >>.
  if (mAskOnClose && AnalystTerminates()) {
    mAskOnClose = false;
    mSetupCanceled = true;
    HideWithCancel();
    return;
  }
  Finish(false);
}
