/*
 * Puts one yes-or-no question and keeps the answer as a flag. The answer buttons and the close box
 * work alike: they set mSetupCanceled and then hide the page, so the object outlives its showing
 * and the caller can still read SetupCanceled() afterwards. The Help handler leaves both the flag
 * and the page alone.
 */
#include "risklib/ui/humanhealth/frmHHRiskWizardStartup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "risklib/ui/common/WindowPlacement.h"

using plova::PlaceInTwips;

frmHHRiskWizardStartup::frmHHRiskWizardStartup(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmHHRiskWizardStartup");
  setWindowTitle("Zida Setup Wizard");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(7260), forms::Twips::ToPixels(2295));
  Picture1 = PlaceInTwips(new QLabel(this), 120, 120, 2040, 1935);
  Picture1->setObjectName("Picture1");
  Picture1->setAlignment(Qt::AlignCenter);
  const int side = forms::Twips::ToPixels(1200);
  Picture1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(side, side));
  Label1 = PlaceInTwips(new QLabel("Would you like to continue with the human health risk setup?", this),
                        2280, 240, 4800, 960);
  Label1->setObjectName("Label1_0");
  Label1->setWordWrap(true);
  QFont font = Label1->font();
  font.setPointSize(12);
  Label1->setFont(font);
  const char *captions[2] = {"Yes", "No"};
  for (int k = 0; k < 2; ++k) {
    // Yes stands at 2280 and No at 2280 + 1620 = 3900; Help, placed at 5520 below, keeps the same
    // step.
    Command1[k] = PlaceInTwips(new QPushButton(captions[k], this), 2280 + k * 1620, 1560, 1335, 375);
    Command1[k]->setObjectName(QStringLiteral("Command1_%1").arg(k));
    connect(Command1[k], &QPushButton::clicked, this, [this, k] {
      // k is captured by value, so button 0 stores false and button 1 stores true. The flag is set
      // before hide() so that it is settled once the page is gone.
      mSetupCanceled = k == 1;
      hide();
    });
  }
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 5520, 1560, 1335, 375);
  cmdHelp->setObjectName("cmdHelp");
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  plova::CenterFormOnScreen(*this);
  plova::SetHelpContextIds(*this, RiskHelpContextID());
}

// Ignoring the event keeps Qt from closing the window itself. The flag is set here as well because
// an earlier Yes on the same object would have left it false.
void frmHHRiskWizardStartup::closeEvent(QCloseEvent *event) {
  // The close box cancels: the flag keeps its load value.
  event->ignore();
  mSetupCanceled = true;
  hide();
}
