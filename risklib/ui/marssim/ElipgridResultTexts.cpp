/*
 * Rounded is the one place where fractions become text, and Probability puts both of its numbers
 * through it, so size and percentage follow the same rounding.
 */
#include "risklib/ui/marssim/ElipgridResultTexts.h"

#include "platform/vbrt/Format.h"
#include "risklib/common/modMain.h"
#include "risklib/ui/common/WindowPlacement.h"

namespace ElipgridResultTexts {

QString Rounded(double value) {
  return QString::fromStdString(vbrt::GeneralNumber(modMain::RoundToSevenDecimals(value)));
}

QString Whole(long value) {
  return QString::number(value);
}

// The probability must already be in percent: 95.5 is shown as 95.5%, since nothing is multiplied
// by 100 here.
QString Probability(double size, double probability) {
  return " The probability of hitting a hot spot of size " + Rounded(size) + " is " + Rounded(probability) +
         "%";
}

void PrepareWindow(QWidget &window, long &helpContextId) {
  plova::CenterFormOnScreen(window);
  helpContextId = 6519;
  plova::SetHelpContextIds(window, helpContextId);
}

} // namespace ElipgridResultTexts
