#pragma once
// The built-in colour legends every new state starts with.
#include <memory>
#include <string>
#include <vector>

class colLegends;

namespace frmNumberFormat {
// Sets the 61 legend keys (elements 1..61) to "Default Color" and gives the collection
// variable a new collection with the built-in legends.
void CreateDefaultLegends(std::vector<std::string> &legendKeys, std::shared_ptr<colLegends> &legends);
} // namespace frmNumberFormat
