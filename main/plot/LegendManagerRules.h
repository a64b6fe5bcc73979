#pragma once
// What the legend manager decides without its window: the order of its legend list, which
// legends are built in, the checks of the fixed range typed for a continuous or grayscale
// legend, and the reassignment of the pictures of a deleted legend.
#include <string>
#include <vector>

class clsLegend;
class colLegends;

namespace LegendManagerRules {

inline constexpr const char *kNewColorPalette = "(New Color Palette)";
inline constexpr const char *kNewGrayscalePalette = "(New Grayscale Palette)";
inline constexpr const char *kNewCategorical = "(New Categorical)";

// The built-in legends first, then the analyst's, each in collection order, then the three
// entries that make a new legend.
std::vector<std::string> LegendListEntries(const colLegends &legends);
// The style of legend an entry of the list makes (1 colour, 3 grayscale, 2 categorical),
// 0 for the name of a legend.
long NewLegendStyleOf(const std::string &entry);
// A built-in legend can be neither edited nor deleted; it is known by its flag, not by
// where it stands in the list.
bool IsBuiltIn(const clsLegend &legend);

// The fixed range typed into the legend manager.
struct FixedRange {
  bool fixed = false;
  std::string maximumText, minimumText;
};
// The message that refuses the range, or the empty text; on acceptance the bounds to store
// (0 for an empty box of an unticked range).
std::string CheckFixedRange(const FixedRange &range, double &maximum, double &minimum);

// Gives every picture content (1..61) drawn with the legend (name compared without regard to
// case) the replacement legend; tells whether the current content was among them.
bool ReassignPictureContents(std::vector<std::string> &legendKeys, const std::string &deletedName,
                             const std::string &replacement, long currentContent);

} // namespace LegendManagerRules
