/*
 * States the hit probability of the planned design in one sentence and lets the analyst accept or
 * refuse it. ShowTheForm builds the sentence from the properties, so these must be set before it
 * is called; the buttons then set mProceed and hide the window, and the answer stays in that
 * member for the caller.
 */
#include "risklib/ui/marssim/frmMARSSIMElipgridPass.h"

#include <QLabel>
#include <QPushButton>

#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "risklib/ui/common/WindowPlacement.h"
#include "risklib/ui/marssim/ElipgridResultTexts.h"

using plova::PlaceInTwips;

frmMARSSIMElipgridPass::frmMARSSIMElipgridPass(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmMARSSIMElipgridPass");
  setWindowTitle("MARSSIM Elipgrid- Passed Instrumentation Check");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(6600), forms::Twips::ToPixels(2040));
  setClosePolicy(ClosePolicy::Cancel);
  lblText = PlaceInTwips(new QLabel(this), 240, 120, 6120, 1080);
  lblText->setObjectName("lblText");
  // The sentence is longer than one line of the 6120 twips wide label, so without wrapping its end
  // would be cut off.
  lblText->setWordWrap(true);
  Command1 = PlaceInTwips(new QPushButton("OK", this), 240, 1440, 1335, 375);
  Command1->setObjectName("Command1");
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 2640, 1440, 1335, 375);
  cmdHelp->setObjectName("cmdHelp");
  Command2 = PlaceInTwips(new QPushButton("Cancel", this), 5025, 1440, 1335, 375);
  Command2->setObjectName("Command2");
  connect(Command1, &QPushButton::clicked, this, [this] {
    mProceed = true;
    HideWithOk();
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    mProceed = false;
    HideWithCancel();
  });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
}

void frmMARSSIMElipgridPass::ShowTheForm() {
  ElipgridResultTexts::PrepareWindow(*this, mRiskHelpContextID);
  // Cleared before each showing, so that an OK given earlier is not taken for an answer to the new
  // numbers.
  mProceed = false;
  lblText->setText(
      "The probability of hitting a hot spot of size " + ElipgridResultTexts::Rounded(mHotSpotSize) + " is " +
      ElipgridResultTexts::Rounded(mOriginalProbability) + "% for " +
      ElipgridResultTexts::Whole(mSampleSizeOriginal) + " samples. Click OK if this is acceptable.");
  ShowModal();
}
