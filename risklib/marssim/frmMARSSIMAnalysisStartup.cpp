/*
 * Builds a fixed-size page with three bold statements and a row of buttons, all placed by twips.
 * The constructor does all the work; afterwards the page only waits for a button, and Cancel and
 * "Next >>" hide it with opposite results.
 */
#include "risklib/marssim/frmMARSSIMAnalysisStartup.h"

#include <QLabel>
#include <QPushButton>

#include "platform/forms/Twips.h"
#include "risklib/common/WindowPlacement.h"

using plova::PlaceInTwips;

frmMARSSIMAnalysisStartup::frmMARSSIMAnalysisStartup(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmMARSSIMAnalysisStartup");
  setWindowTitle("Custom Analysis Wizard");
  // setWindowFlags replaces the whole set of flags, so the title bar and the close button have to
  // be asked for again beside the fixed-size hint.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(7200), forms::Twips::ToPixels(3240));
  setClosePolicy(ClosePolicy::Cancel);
  const char *texts[3] = {
      "Import external values", "Screen data against these values",
      "Basis for developing decision maps, cost benefit analysis, and secondary sampling designs."};
  for (int i = 0; i < 3; ++i) {
    // The lines start at 240, 960 and 1680 twips; the last text ends at 2280, which leaves it
    // clear of the buttons at 2640.
    auto *bullet = PlaceInTwips(new QLabel(QStringLiteral("\u25CF"), this), 240, 240 + 720 * i, 240, 300);
    bullet->setObjectName(QStringLiteral("Picture2_%1").arg(i));
    Label2[i] = PlaceInTwips(new QLabel(texts[i], this), 600, 240 + 720 * i, 6360, 600);
    Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
    Label2[i]->setWordWrap(true);
    QFont font = Label2[i]->font();
    font.setBold(true);
    font.setPointSize(12);
    Label2[i]->setFont(font);
  }
  Command1 = PlaceInTwips(new QPushButton("Cancel", this), 240, 2640, 1335, 375);
  Command1->setObjectName("Command1");
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 2932, 2640, 1335, 375);
  cmdHelp->setObjectName("cmdHelp");
  cmdNext = PlaceInTwips(new QPushButton("Next >>", this), 5625, 2640, 1335, 375);
  cmdNext->setObjectName("cmdNext");
  connect(Command1, &QPushButton::clicked, this, [this] { HideWithCancel(); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { HideWithOk(); });
  plova::SetHelpContextIds(*this, mRiskHelpContextID);
  plova::CenterFormOnScreen(*this);
}
