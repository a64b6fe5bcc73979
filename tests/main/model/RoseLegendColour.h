#pragma once
// The rose's violet-to-red scale built here from its stated settings (continuous, 380 to
// 680 nm over 0 to 1), as the pixel tests of the rose compare against it.
#include <QColor>

#include "main/core/clsLegend.h"
#include "platform/forms/VbColor.h"

namespace rosetest {

inline QRgb LegendColour(double value, double minimum, double maximum) {
  clsLegend legend;
  legend.Style = 1;
  legend.setNumberOfCategories(2);
  legend.setCategoryThreshold(1, 0);
  legend.setCategoryThreshold(2, 1);
  legend.setCategoryColor(1, 380);
  legend.setCategoryColor(2, 680);
  legend.VirtualCategoryTop = 1;
  legend.BuildTheColorPalette();
  return forms::ToQColor(legend.InterpretColorLegendAsColor(value, minimum, maximum)).rgb();
}

} // namespace rosetest
