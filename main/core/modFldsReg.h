#pragma once
// Where an ArcView installation keeps its files, which decides whether the picture export
// offers the ArcView file set.
#include <string>

namespace modFldsReg {
// There is no ArcView installation to find on this platform: always false, folder empty.
bool GetArcViewRegistryValue(const std::string &unused, const std::string &valueName, std::string &folder);
} // namespace modFldsReg
