/*
 * Offers two sample sizes and hands the analyst's pick back through mSampleSizeFinal. The caller
 * sets the sizes, probabilities and hot spot size first, since ShowTheForm writes the option texts
 * from them before it shows the window modally. The button handlers then set mProceed and hide the
 * window, so the caller reads the result from the members afterwards.
 */
#include "risklib/ui/marssim/frmMARSSIMElipgridFail.h"

#include <QPushButton>
#include <QRadioButton>

#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "risklib/ui/common/WindowPlacement.h"
#include "risklib/ui/marssim/ElipgridResultTexts.h"

using plova::PlaceInTwips;

frmMARSSIMElipgridFail::frmMARSSIMElipgridFail(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmMARSSIMElipgridFail");
  setWindowTitle("MARSSIM Elipgrid- Failed Instrumentation Check");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(9000), forms::Twips::ToPixels(2040));
  setClosePolicy(ClosePolicy::Cancel);
  for (int i = 0; i < 2; ++i) {
    optSampleSize[i] = PlaceInTwips(new QRadioButton(this), 240, 120 + 540 * i, 8520, 435);
    optSampleSize[i]->setObjectName(QStringLiteral("optSampleSize_%1").arg(i));
  }
  Command1 = PlaceInTwips(new QPushButton("OK", this), 240, 1440, 1335, 375);
  Command1->setObjectName("Command1");
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 3840, 1440, 1335, 375);
  cmdHelp->setObjectName("cmdHelp");
  Command2 = PlaceInTwips(new QPushButton("Cancel", this), 7425, 1440, 1335, 375);
  Command2->setObjectName("Command2");
  // mSampleSizeFinal is written here from the option that is checked; Cancel leaves it as it was,
  // so mProceed tells whether it belongs to this showing.
  connect(Command1, &QPushButton::clicked, this, [this] {
    mProceed = true;
    if (optSampleSize[0]->isChecked())
      mSampleSizeFinal = mSampleSizeOriginal;
    else if (optSampleSize[1]->isChecked())
      mSampleSizeFinal = mSampleSizeAlternative;
    HideWithOk();
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    mProceed = false;
    HideWithCancel();
  });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
}

void frmMARSSIMElipgridFail::ShowTheForm() {
  ElipgridResultTexts::PrepareWindow(*this, mRiskHelpContextID);
  // The window object can be shown again, so an OK from an earlier showing must not count for this
  // one.
  mProceed = false;
  optSampleSize[0]->setText("Sample Size = " + ElipgridResultTexts::Whole(mSampleSizeOriginal) +
                            ElipgridResultTexts::Probability(mHotSpotSize, mOriginalProbability) + ".");
  optSampleSize[1]->setText("Sample Size = " + ElipgridResultTexts::Whole(mSampleSizeAlternative) +
                            ElipgridResultTexts::Probability(mHotSpotSize, mAlternativeProbability) + ".");
  // The window picks neither size itself; the analyst must.
  for (QRadioButton *option : optSampleSize) {
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted while clearing and then restored.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
  }
  ShowModal();
}
