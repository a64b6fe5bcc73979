#pragma once
// The viewer's keyed collection of colour legends: positions from 1 or keys of any letter
// case, in the order of addition. Adding no legend adds a new "Default Continuous" one;
// an empty key adds it without a key; a key in use raises 457.
#include <memory>
#include <string>
#include <variant>

#include "platform/vbrt/Collection.h"
#include "viewer3d/scene/ColorLegend.h"

namespace oxel {

class colLegendsOxel3D {
public:
  using Ref = std::variant<long, std::string>;

  std::shared_ptr<ColorLegend> Add(std::shared_ptr<ColorLegend> legend, const std::string &key);
  // An unknown position raises 9, an unknown key 5.
  std::shared_ptr<ColorLegend> Item(const Ref &indexOrKey) const;
  long Count() const { return mItems.Count(); }
  void Remove(const Ref &indexOrKey);
  auto begin() const { return mItems.begin(); }
  auto end() const { return mItems.end(); }

private:
  vbrt::Collection<ColorLegend> mItems;
};

} // namespace oxel
