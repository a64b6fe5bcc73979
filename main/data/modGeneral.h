#pragma once
// General list helpers of the sample data management.
#include <string>
#include <vector>

namespace modGeneral {

// Sorts names 1..n with their numbers alphabetically without regard to case (equal names
// keep their order); leaves the outputs untouched when there is no name.
void SortInclusionListAlphabetically(const std::vector<std::string> &names, const std::vector<long> &numbers,
                                     std::vector<std::string> &sortedNames, std::vector<long> &sortedNumbers);

} // namespace modGeneral
