/*
 * Converts between the text of a box and numbers through the vbrt functions, and sets the geometry
 * of controls from twips.
 */
#include "viewer3d/control/panels/modPanelText.h"

#include <cmath>

#include <QWidget>
#include <algorithm>

#include "platform/forms/Twips.h"
#include "platform/vbrt/Format.h"

namespace oxel::modPanelText {

std::optional<double> typedNumber(const QString &text) {
  std::string typed = text.trimmed().toStdString();
  // Just a single comma with no point is taken as decimal: "1,5" becomes "1.5" and "1,234" becomes
  // 1.234, while "1,234.5" and "1,2,3" go on as typed.
  if (std::count(typed.begin(), typed.end(), ',') == 1 && typed.find('.') == std::string::npos)
    typed[typed.find(',')] = '.';
  // Checked before the conversion, so that text that is no number gives an empty result.
  if (!vbrt::IsNumeric(typed))
    return std::nullopt;
  return vbrt::CDbl(typed);
}

QString generalNumber(double value) {
  return QString::fromStdString(vbrt::GeneralNumber(value));
}

QString stepNumber(double value) {
  return QString::fromStdString(vbrt::ComputedNumber(value));
}

QString generalSingle(float value) {
  return QString::fromStdString(vbrt::GeneralNumber(value));
}

QString formatted(double value, const char *pattern) {
  return QString::fromStdString(vbrt::Format(value, pattern));
}

void placeTwips(QWidget &control, int left, int top, int width, int height) {
  using forms::Twips;
  control.setGeometry(Twips::ToPixels(left), Twips::ToPixels(top), Twips::ToPixels(width),
                      Twips::ToPixels(height));
}

} // namespace oxel::modPanelText
