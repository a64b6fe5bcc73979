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
// A number in a fixed pattern ("0.00E+0", "0%").
QString formatted(double value, const char *pattern);

// Places a control inside its frame at a design position given in twips.
void placeTwips(QWidget &control, int left, int top, int width, int height);

} // namespace oxel::modPanelText
