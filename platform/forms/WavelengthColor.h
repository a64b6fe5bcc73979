#pragma once
// The colour of visible light of one wavelength, as the continuous colour legends of the
// maps and of the 3D viewer build their palettes from it.
namespace forms {

// The colour value (red + 256 green + 65536 blue) of light of a wavelength in nanometres:
// violet at 380 through blue, green and yellow to red at 780, dimmed towards both ends;
// black outside 380..780. Each part is rounded half to even. Never fails.
long RGBColorGivenWavelength(double wavelength);

} // namespace forms
