#pragma once
// What the new legend dialog checks and builds: the name of a new legend and the legend
// itself, a copy of an existing legend of the same kind under the new name.
#include <string>
#include <vector>

class colLegends;

namespace NewLegendRules {

inline constexpr const char *kNoName = "You must enter a legend name.";
inline constexpr const char *kIllegalName = "Name contains illegal characters such a period, exclamation "
                                            "point, accent grave(`), equality signs (<,>,=), "
                                            "brackets, quotation, or leading spaces.";
inline constexpr const char *kNameTaken = "A legend with that name already exists.  Please try another.";

// The message that refuses the name, or the empty text when the name is accepted: not
// empty, at most 64 characters, no leading blank, none of . ! ` " [ ] < > = and no control
// characters, and no legend of that name in any letter case.
std::string CheckLegendName(const colLegends &legends, const std::string &name);
// The names of the legends of one style (1 colour, 2 categorical, 3 grayscale), in
// collection order: the legends a new legend of that kind may copy.
std::vector<std::string> BasisLegends(const colLegends &legends, long style);
// Adds an editable copy of the basis legend under the new name: style, categories, number
// format, resolution, font, even spacing, bounds and colours, virtual bounds; never the
// fixed range or its colours. The palette is built.
void BuildNewLegend(colLegends &legends, const std::string &newName, const std::string &basisName);

} // namespace NewLegendRules
