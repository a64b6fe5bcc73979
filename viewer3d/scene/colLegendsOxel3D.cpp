/*
 * Forwards adds, lookups and removals to one keyed collection, picking its by-position or by-key
 * call from the type the reference holds.
 */
#include "viewer3d/scene/colLegendsOxel3D.h"

#include <optional>

#include "viewer3d/scene/ColorLegendOxel3D.h"

namespace oxel {

std::shared_ptr<ColorLegend> colLegendsOxel3D::Add(std::shared_ptr<ColorLegend> legend,
                                                   const std::string &key) {
  if (!legend)
    legend = std::make_shared<ColorLegendOxel3D>();
  // An empty string becomes nullopt here, so it is not stored as a key.
  mItems.Add(legend, key.empty() ? std::nullopt : std::optional<std::string>(key));
  return legend;
}

std::shared_ptr<ColorLegend> colLegendsOxel3D::Item(const Ref &indexOrKey) const {
  // A long 2 asks for a position, the string "2" for a key.
  if (std::holds_alternative<long>(indexOrKey))
    return mItems.Item(std::get<long>(indexOrKey));
  return mItems.Item(std::get<std::string>(indexOrKey));
}

void colLegendsOxel3D::Remove(const Ref &indexOrKey) {
  if (std::holds_alternative<long>(indexOrKey))
    mItems.Remove(std::get<long>(indexOrKey));
  else
    mItems.Remove(std::get<std::string>(indexOrKey));
}

} // namespace oxel
