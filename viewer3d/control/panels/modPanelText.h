#pragma once
// Numbers as the analyst types them into the control's panels and as the panels show them.
// Views travel between machines, so a box always shows '.' as the decimal separator; a
// number typed with a lone ',' (as on a comma-locale keyboard) is read as the same number.
#include <QString>
#include <optional>

class QWidget;

namespace oxel::modPanelText {

// The number a box holds, or nothing for text that is no number.
std::optional<double> typedNumber(const QString &text);
// The general number form of a double ("0.3", "1E+20") and of a single ("0.125").
QString generalNumber(double value);
QString generalSingle(float value);
// A computed step (the view's z step is a tenth of the site's extent, worked out from map
// coordinates) with the significant digits it needs: the fewest, up to 15, that give it
// back to a part in 10^10, so that the noise of its last bits is not shown
// (19.52159999999567 -> "19.5216", 0.123456789 -> "0.123456789", 1 / 3 -> "0.33333333333").
QString stepNumber(double value);
// A number in a fixed pattern ("0.00E+0", "0%").
QString formatted(double value, const char *pattern);

// Places a control inside its frame at a design position given in twips.
void placeTwips(QWidget &control, int left, int top, int width, int height);

} // namespace oxel::modPanelText
