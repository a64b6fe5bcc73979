/*
 * Builds the starting set of colour legends. CreateDefaultLegends resets the legend names,
 * replaces the collection, has clsLegend fill three legends itself and leaves the two fixed scales
 * to CreateScaleLegends, which turns a table of bounds and colours into a legend through
 * MakeScale. Each legend is filed under its own key, so the key must be set before the legend is
 * added.
 */
#include "main/core/DefaultLegends.h"

#include "main/core/colLegends.h"
#include "platform/forms/VbColor.h"

namespace modGeneral {

namespace {

using forms::RGBColor;

// The bounds include both outer ends, so n bounds enclose n - 1 classes: the six of the first
// scale below make five classes, with five colours.
struct ScaleLegend {
  const char *key;
  bool evenSpacing;
  std::vector<double> bounds;
  std::vector<long> colors; // of the classes 1..; slots beyond stay 0
};

std::shared_ptr<clsLegend> MakeScale(const ScaleLegend &scale) {
  auto legend = std::make_shared<clsLegend>();
  legend->Style = 2;
  if (scale.evenSpacing)
    legend->EvenSpacing = true;
  legend->FontName = "MS Sans Serif";
  legend->FontSize = 8;
  legend->NumberFormat = "Fixed";
  legend->setKey(scale.key);
  // The category count is the number of bounds, not of intervals, because each bound takes a
  // threshold slot; threshold k comes from bounds[k - 1].
  legend->setNumberOfCategories(static_cast<long>(scale.bounds.size()));
  for (long k = 1; k <= legend->NumberOfCategories(); ++k)
    legend->setCategoryThreshold(k, scale.bounds[static_cast<size_t>(k - 1)]);
  CalculateVirtualLegendBoundaries(*legend);
  for (long k = static_cast<long>(scale.colors.size()); k >= 1; --k)
    legend->setCategoryColor(k, static_cast<double>(scale.colors[static_cast<size_t>(k - 1)]));
  return legend;
}

// The fill is a pointer to a clsLegend member function; it runs before Add because it has to
// supply the key.
template <class Fill> void AddBuiltIn(colLegends &legends, Fill fill) {
  auto legend = std::make_shared<clsLegend>();
  ((*legend).*fill)();
  legends.Add(legend, legend->Key());
}

} // namespace

void CreateScaleLegends(std::shared_ptr<colLegends> &legends) {
  const ScaleLegend zida{"Zida Scale",
                         true,
                         {-1e20, 1e-6, 1e-5, 1e-4, 1e-3, 1e20},
                         {RGBColor(0, 0, 160), RGBColor(0, 128, 255), RGBColor(0, 196, 98),
                          RGBColor(255, 255, 128), RGBColor(255, 0, 0)}};
  // Twelve bounds enclose eleven classes; the twelfth colour repeats the red of the eleventh and
  // fills the last category slot.
  const ScaleLegend geobayesian{"Geobayesian Scale",
                                false,
                                {-1e20, 0.01, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1e20},
                                {RGBColor(0, 0, 160), RGBColor(0, 0, 255), RGBColor(0, 128, 255),
                                 RGBColor(0, 128, 0), RGBColor(0, 196, 98), RGBColor(0, 255, 0),
                                 RGBColor(255, 255, 128), RGBColor(255, 255, 0), RGBColor(255, 155, 55),
                                 RGBColor(255, 128, 0), RGBColor(255, 0, 0), RGBColor(255, 0, 0)}};
  for (const ScaleLegend *scale : {&zida, &geobayesian}) {
    auto legend = MakeScale(*scale);
    legends->Add(legend, legend->Key());
  }
}

// Element 0 of the names is not written. A caller still holding the earlier collection keeps it,
// since only the pointer passed in is redirected.
void CreateDefaultLegends(std::vector<std::string> &legendKeys, std::shared_ptr<colLegends> &legends) {
  legendKeys.resize(62);
  for (size_t i = 1; i <= 61; ++i)
    legendKeys[i] = "Default Color";
  legends = std::make_shared<colLegends>();
  AddBuiltIn(*legends, &clsLegend::MakeADefaultContinuous);
  AddBuiltIn(*legends, &clsLegend::MakeADefaultGrayscale);
  AddBuiltIn(*legends, &clsLegend::MakeADefaultCategorical);
  CreateScaleLegends(legends);
}

} // namespace modGeneral
