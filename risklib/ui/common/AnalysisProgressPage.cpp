/*
 * Builds a small fixed-size dialog with a label and a progress bar, neither of which the class
 * itself updates.
 */
#include "risklib/ui/common/AnalysisProgressPage.h"

#include <QLabel>
#include <QProgressBar>

#include "platform/forms/Twips.h"
#include "risklib/ui/common/WindowPlacement.h"

using plova::PlaceInTwips;

AnalysisProgressPage::AnalysisProgressPage(const char *objectName, long helpContextId, QWidget *parent)
    : QDialog(parent), mRiskHelpContextID(helpContextId) {
  setObjectName(objectName);
  setWindowTitle("Importing information . . .");
  setFixedSize(forms::Twips::ToPixels(5400), forms::Twips::ToPixels(1200));
  // The label and the bar are children of the dialog, so Qt deletes them with it and the public
  // pointers are valid no longer than the page.
  lblProgressLabel = PlaceInTwips(new QLabel("Label1", this), 240, 120, 4920, 255);
  lblProgressLabel->setObjectName("lblProgressLabel");
  barProgressBar = PlaceInTwips(new QProgressBar(this), 240, 480, 4920, 300);
  barProgressBar->setObjectName("barProgressBar");
  if (mRiskHelpContextID != 0)
    plova::SetHelpContextIds(*this, mRiskHelpContextID);
  plova::CenterFormOnScreen(*this);
}
