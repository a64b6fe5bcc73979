/*
 * Builds the opening page of a set-up: an optional explanation, three bulleted lines and the
 * buttons that leave or go on. The page gathers no data; its whole result is whether it ended with
 * OK or with Cancel.
 */
#include "risklib/ui/common/AnalysisStartupPage.h"

#include <QLabel>
#include <QPushButton>

#include "platform/forms/Twips.h"
#include "risklib/ui/common/WindowPlacement.h"

using plova::PlaceInTwips;

AnalysisStartupPage::AnalysisStartupPage(const Look &look, QWidget *parent)
    : forms::DialogBase(parent), mRiskHelpContextID(look.helpContextId) {
  setObjectName(look.objectName);
  setWindowTitle(QString::fromUtf8(look.kind) + " Wizard");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // Room for the explanation, in twips. With one, the page is 3240 + 960 = 4200 high and the
  // buttons stand at 3600; without one they stand at 2640. Whatever lies below the explanation has
  // to add this shift.
  const int shift = look.explanation.empty() ? 0 : 960;
  setFixedSize(forms::Twips::ToPixels(7200), forms::Twips::ToPixels(3240 + shift));
  lblExplanation =
      PlaceInTwips(new QLabel(QString::fromStdString(look.explanation), this), 240, 120, 6720, 840);
  lblExplanation->setObjectName("Label1");
  lblExplanation->setWordWrap(true);
  // The label is made even without a text, so lblExplanation always points to a widget, but it is
  // hidden because the first line then takes its place.
  lblExplanation->setVisible(!look.explanation.empty());
  setClosePolicy(ClosePolicy::Cancel);
  const char *texts[3] = {
      "Import external values", "Screen data against these values",
      "Basis for developing decision maps, cost benefit analysis, and secondary sampling designs."};
  for (int i = 0; i < 3; ++i) {
    auto *bullet =
        PlaceInTwips(new QLabel(QStringLiteral("\u25CF"), this), 240, shift + 240 + 720 * i, 240, 300);
    bullet->setObjectName(QStringLiteral("Picture2_%1").arg(i));
    Label2[i] = PlaceInTwips(new QLabel(texts[i], this), 600, shift + 240 + 720 * i, 6360, 600);
    Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
    Label2[i]->setWordWrap(true);
    // font() gives no way to change the label in place, so a copy is altered and set back.
    QFont font = Label2[i]->font();
    font.setBold(true);
    font.setPointSize(12);
    Label2[i]->setFont(font);
  }
  Command1 = PlaceInTwips(new QPushButton("Cancel", this), 240, shift + 2640, 1335, 375);
  Command1->setObjectName("Command1");
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 2932, shift + 2640, 1335, 375);
  cmdHelp->setObjectName("cmdHelp");
  cmdHelp->setVisible(look.help);
  cmdNext = PlaceInTwips(new QPushButton("Next >>", this), 5625, shift + 2640, 1335, 375);
  cmdNext->setObjectName("cmdNext");
  connect(Command1, &QPushButton::clicked, this, [this] { HideWithCancel(); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { HideWithOk(); });
  if (mRiskHelpContextID != 0)
    plova::SetHelpContextIds(*this, mRiskHelpContextID);
  plova::CenterFormOnScreen(*this);
}
