#pragma once
// The built-in colour legends every new program state starts with, and the legend name of
// every picture content.
#include <memory>
#include <string>
#include <vector>

class colLegends;

namespace modGeneral {
// Sets the 61 legend names (elements 1..61) to "Default Color" and gives the collection
// variable a new collection holding the five built-in legends, in this order: "Default
// Color", "Default Grayscale", "Default Categorical", "Zida Scale", "Geobayesian Scale".
void CreateDefaultLegends(std::vector<std::string> &legendKeys, std::shared_ptr<colLegends> &legends);
// Adds the two categorical scales, "Zida Scale" and "Geobayesian Scale".
void CreateScaleLegends(std::shared_ptr<colLegends> &legends);
} // namespace modGeneral
