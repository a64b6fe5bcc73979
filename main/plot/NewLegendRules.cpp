/*
 * Checks the name of a new legend, lists the legends it may be based on and adds the copy to the
 * collection. BuildNewLegend does not check names itself: newName should have passed
 * CheckLegendName, and basisName must be the key of a legend in the collection, such as one from
 * BasisLegends.
 */
#include "main/plot/NewLegendRules.h"

#include "main/core/colLegends.h"
#include "main/core/modMiscellaneousCode.h"

#include <memory>

namespace NewLegendRules {

std::string CheckLegendName(const colLegends &legends, const std::string &name) {
  // The tests run in order and the first failure decides the message.
  if (name.empty())
    return kNoName;
  if (!modMiscellaneousCode::NameIsAcceptableWithoutOperators(name))
    return kIllegalName;
  for (const auto &legend : legends)
    if (modMiscellaneousCode::TextsAreEqual(legend->Key(), name))
      return kNameTaken;
  return {};
}

std::vector<std::string> BasisLegends(const colLegends &legends, long style) {
  std::vector<std::string> names;
  for (const auto &legend : legends)
    if (legend->Style == style)
      names.push_back(legend->Key());
  return names;
}

void BuildNewLegend(colLegends &legends, const std::string &newName, const std::string &basisName) {
  const clsLegend &basis = *legends.Item(basisName);
  auto legend = std::make_shared<clsLegend>();
  legend->Style = basis.Style;
  // The count is set before the loop fills thresholds and colours by index.
  legend->setNumberOfCategories(basis.NumberOfCategories());
  legend->NumberFormat = basis.NumberFormat;
  legend->LegendResolution = basis.LegendResolution;
  legend->FontSize = basis.FontSize;
  legend->FontName = basis.FontName;
  legend->EvenSpacing = basis.EvenSpacing;
  legend->setKey(newName);
  for (long i = 1; i <= basis.NumberOfCategories(); ++i) {
    legend->setCategoryThreshold(i, basis.CategoryThreshold(i));
    legend->setCategoryColor(i, basis.CategoryColor(i));
  }
  legend->VirtualCategoryBottom = basis.VirtualCategoryBottom;
  legend->VirtualCategoryTop = basis.VirtualCategoryTop;
  // The palette is built once bounds and colours are in place, and the legend joins the collection
  // last, so an exception on the way leaves the collection without a half-built entry.
  legend->BuildTheColorPalette();
  legends.Add(legend, legend->Key());
}

} // namespace NewLegendRules
