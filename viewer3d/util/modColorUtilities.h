#pragma once
// Packed colours (red in the lowest byte, then green, then blue) as the host and the legend
// hand them over, and the fractions OpenGL wants.
namespace oxel::modColorUtilities {

long RedOfColor(long colour);
long GreenOfColor(long colour);
long BlueOfColor(long colour);
double getRedFraction(long colour);
double getGreenFraction(long colour);
double getBlueFraction(long colour);
// Each fraction times 255, rounded half to even.
long RGBFromFractions(double red, double green, double blue);
long getContrastingColor(long colour);
// Whether lines of the colour can be told from the background: their brightness (by the
// eye's weights of red, green and blue) differs by at least a fifth of the range.
bool showsOnBackground(long colour, long background);
// 0.1 at the minimum to 0.9 at the maximum, not clamped; 1 when the range is empty.
double TransparencyForValue(double value, double minimum, double maximum);

} // namespace oxel::modColorUtilities
