#pragma once
// The viewer library's legend collection and its two default legends, "Default Continuous"
// and "Default Categorical". The collection lives as long as the library is loaded and is
// replaced whenever the defaults are built again; legends still held elsewhere (a control,
// the legend box) outlive the collection that held them.
#include <memory>

namespace oxel {

class colLegendsOxel3D;

namespace Module1 {

// A new collection holding the two default legends, in this order.
std::shared_ptr<colLegendsOxel3D> CreateDefaultLegends();

// The library-wide collection (none before the first control made its defaults).
std::shared_ptr<colLegendsOxel3D> gcolLegends();
void setGcolLegends(std::shared_ptr<colLegendsOxel3D> legends);

} // namespace Module1
} // namespace oxel
