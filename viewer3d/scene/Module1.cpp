/*
 * Builds the default legends and keeps one shared collection for the whole library. Building and
 * storing are separate: CreateDefaultLegends leaves the stored collection alone until
 * setGcolLegends is called.
 */
#include "viewer3d/scene/Module1.h"

#include "viewer3d/scene/ColorLegendOxel3D.h"
#include "viewer3d/scene/colLegendsOxel3D.h"

namespace oxel::Module1 {

namespace {

// Returned by reference so that the setter can replace the pointer; it is null until then.
std::shared_ptr<colLegendsOxel3D> &library() {
  static std::shared_ptr<colLegendsOxel3D> legends;
  return legends;
}

std::shared_ptr<ColorLegend> defaultCategorical() {
  auto legend = std::make_shared<ColorLegendOxel3D>();
  legend->let_key("Default Categorical");
  legend->let_Style(LS_CATEGORICAL);
  legend->let_NumberOfCategories(5);
  // The huge outer bounds act as open ends: category 1 takes values up to and including 2,
  // category 4 those above 4.
  const double bounds[] = {-1e20, 2, 3, 4, 1e20};
  for (long i = 1; i <= 5; ++i)
    legend->let_CategoryThreshold(i, bounds[i - 1]);
  // Black, blue, green and red (packed red + 256 green + 65536 blue); colour 5 stays 0.
  const double colours[] = {0, 255.0 * 65536, 255.0 * 256, 255};
  for (long i = 1; i <= 4; ++i)
    legend->let_CategoryColor(i, colours[i - 1]);
  // Reads bounds 2 and 4, so they must be set first.
  SetVirtualCategoryBounds(*legend);
  legend->BuildTheColorPalette(); // a categorical palette holds no colours
  return legend;
}

} // namespace

std::shared_ptr<colLegendsOxel3D> CreateDefaultLegends() {
  auto legends = std::make_shared<colLegendsOxel3D>();
  legends->Add(std::make_shared<ColorLegendOxel3D>(), "Default Continuous");
  legends->Add(defaultCategorical(), "Default Categorical");
  return legends;
}

std::shared_ptr<colLegendsOxel3D> gcolLegends() {
  return library();
}

void setGcolLegends(std::shared_ptr<colLegendsOxel3D> legends) {
  library() = std::move(legends);
}

} // namespace oxel::Module1
