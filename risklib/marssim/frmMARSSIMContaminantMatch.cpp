#include "risklib/marssim/frmMARSSIMContaminantMatch.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/forms/Twips.h"
#include "risklib/common/WindowPlacement.h"

using plova::PlaceInTwips;

namespace {

// The top of each row's lists: row 1 ("Matched") above row 0 ("No Match"), row 2 below.
const int kRowTop[3] = {1560, 1080, 2040};

plova::ContaminantMatchWindow::Style MarssimStyle() {
  plova::ContaminantMatchWindow::Style style;
  style.finalCaption = "Contaminant Identification Results";
  return style;
}

} // namespace

frmMARSSIMContaminantMatch::frmMARSSIMContaminantMatch(QWidget *parent)
    : plova::ContaminantMatchWindow(MarssimStyle(), 5010, parent) {
  setObjectName("frmMARSSIMContaminantMatch");
  setWindowTitle("Zida Setup Wizard - Database matching results");
  setFixedSize(forms::Twips::ToPixels(8400), forms::Twips::ToPixels(5700));
  auto *explanation = PlaceInTwips(new QLabel(this), 240, 120, 7920, 480);
  explanation->setObjectName("lblExplanation");
  explanation->setWordWrap(true);
  explanation->setText(
      "KOVA has attempted to match your contaminants with radionuclides found in the source file "
      "by name.  Accept (register) or modify the results below as needed");
  const char *captions[6] = {"Your Contaminants", "Match",   "No Match",
                             "Matched",           "Matched", "Registered Contaminants"};
  const int lefts[6] = {1680, 4800, 480, 480, 480, 480};
  const int tops[6] = {720, 720, kRowTop[0], kRowTop[1], kRowTop[2], 2520};
  for (int k = 0; k < 6; ++k) {
    Label1[k]->setText(captions[k]);
    PlaceInTwips(Label1[k], lefts[k], tops[k] + 30, k < 2 || k == 5 ? 3000 : 1140, 255);
  }
  QFont bold = Label1[5]->font();
  bold.setBold(true);
  Label1[5]->setFont(bold);
  for (int row = 0; row < 3; ++row) {
    PlaceInTwips(Combo1[row], 1680, kRowTop[row], 3000, 315);
    PlaceInTwips(Combo2[row], 4800, kRowTop[row], 3360, 315);
  }
  Label1[4]->setVisible(false);
  Combo1[2]->setVisible(false);
  Combo2[2]->setVisible(false);
  Picture1->setText(QStringLiteral("\u25B6"));
  PlaceInTwips(Picture1, 180, kRowTop[1] + 30, 240, 255);
  PlaceInTwips(List1, 480, 2820, 5400, 2040);
  const int buttonLeft[5] = {6240, 6240, 6825, 6240, 480};
  const int buttonTop[5] = {2820, 3300, 5100, 3780, 5100};
  for (int k = 0; k < 5; ++k)
    PlaceInTwips(Command1[k], buttonLeft[k], buttonTop[k], 1335, 375);
  PlaceInTwips(cmdHelp, 3652, 5100, 1335, 375);
  plova::SetHelpContextIds(*this, RiskHelpContextID());
}
