#pragma once
// STAND-IN for single services of the modelling core, the map renderer and the results
// exports that start-up's utilities call, until their subsystems are in the tree.
#include <string>

namespace modGeneralModeling {
// True when the value equals its integer part.
bool ValueIsWholeNumber(double value);
} // namespace modGeneralModeling

namespace modGraphicFunctionsLibrary {
// Whether a picture content shows estimated block values.
bool PictureContentContainsEstimatedValues(long pictureContent, long mediaId, long sampleDesignKind);
} // namespace modGraphicFunctionsLibrary

namespace modFldsReg {
// There is no ArcView installation to find on this platform: always false, folder empty.
bool GetArcViewRegistryValue(const std::string &unused, const std::string &valueName, std::string &folder);
} // namespace modFldsReg
