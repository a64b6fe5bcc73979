#pragma once
// The surface material of a value-coloured surface (a shell, a cut face): the value colour
// scaled by the view's lighting factors, with the surface's transparency in the diffuse
// alpha.
#include <array>

namespace oxel {

class CLighting;

namespace modLighting {

struct MaterialColours {
  std::array<float, 4> emission{}, ambient{}, diffuse{}, specular{};
};

// Note the order of the colour fractions: red, blue, green. Nothing happens while colour
// tracking is off for ambient, diffuse and specular; with a predefined material in use
// the colours are computed and nothing is sent.
void ApplyMaterial(const CLighting &lighting, double red, double blue, double green, double alpha);
// The colours the last computing call made.
const MaterialColours &LastMaterial();

} // namespace modLighting
} // namespace oxel
