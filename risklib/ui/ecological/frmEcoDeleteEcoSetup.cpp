/*
 * Asks for a yes or no before an ecological setup is deleted and records the answer in mbContinue;
 * the deletion itself is not done here. Yes and No both hide the dialog rather than destroy it, so
 * the answer can still be read from the object afterwards.
 */
#include "risklib/ui/ecological/frmEcoDeleteEcoSetup.h"

#include <QLabel>
#include <QPushButton>

#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "risklib/ui/common/WindowPlacement.h"

using plova::PlaceInTwips;

frmEcoDeleteEcoSetup::frmEcoDeleteEcoSetup(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmEcoDeleteEcoSetup");
  setWindowTitle("Delete Ecological Setup");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(4965), forms::Twips::ToPixels(1605));
  setClosePolicy(ClosePolicy::Hide);
  Label1 = PlaceInTwips(
      new QLabel("Are you sure you want to delete the ecological risk setup for this file?", this), 240, 120,
      4485, 495);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  // The three buttons start 1620 twips apart and are 1215 wide, which leaves gaps of 405.
  cmdContinue = PlaceInTwips(new QPushButton("Yes", this), 240, 960, 1215, 375);
  cmdContinue->setObjectName("cmdContinue");
  cmdStop = PlaceInTwips(new QPushButton("No", this), 1860, 960, 1215, 375);
  cmdStop->setObjectName("cmdStop");
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 3480, 960, 1215, 375);
  cmdHelp->setObjectName("cmdHelp");
  connect(cmdContinue, &QPushButton::clicked, this, [this] {
    // The answer is stored before the dialog hides, so it is in place when a modal call returns.
    // In a new dialog it starts as false, so closing the window without pressing a button counts
    // as No.
    mbContinue = true;
    HideWithOk();
  });
  connect(cmdStop, &QPushButton::clicked, this, [this] {
    mbContinue = false;
    HideWithCancel();
  });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  plova::SetHelpContextIds(*this, RiskHelpContextID());
  plova::CenterFormOnScreen(*this);
}
