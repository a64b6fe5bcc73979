#pragma once
// The colour of a value level on a cut piece: the legend's colour of the level, its
// transparency, and the lighting's material made from them.
#include <array>

namespace oxel {

struct CutDrawingArguments;

// Red, green and blue fractions of the legend's colour for the level.
std::array<double, 3> levelColour(const CutDrawingArguments &arguments, double level);
// The current colour and, when the picture is lit, the material of the level's colour with
// the given transparency.
void applyLevelColour(const CutDrawingArguments &arguments, const std::array<double, 3> &rgb, double alpha);

} // namespace oxel
