#pragma once
// How a lit block face is coloured: the view's lights, ambient term and material applied to
// the face once, at its centre, the way OpenGL lights a vertex, so that a picture of a
// million blocks is drawn unlit from colours worked out when the faces are built instead
// of running eight spot lights over every vertex of every picture.
//
// A value-coloured face takes its material from its legend colour scaled by the view's
// factors for a material from a value colour (emission, ambient, diffuse), as the shells
// and cut faces do; the face then shows its legend colour times a shading of at most 1 in
// each channel, so the colours of the 3D picture are those of the legend. A predefined
// material gives its own colours instead. Specular highlights depend on where the eye is
// and are left out.
//
// The shading is worked out in the space the view's scale factors stretch the grid into,
// where OpenGL lights it; the lights sit where the lighting placed them last.
#include <array>
#include <vector>

namespace oxel {

class CLighting;

class BlockShading {
public:
  using RGB = std::array<float, 3>;
  // The light a face gets, as OpenGL works it out: colour x factor + fixed in each channel.
  struct Shade {
    RGB factor{1, 1, 1}, fixed{0, 0, 0};
  };

  // Unlit: every face shows its colour as it is.
  BlockShading() = default;
  // The lighting as it is now (its lights placed) with the view's scale factors; no lighting,
  // or lighting switched off, draws unlit.
  BlockShading(const CLighting *lighting, const std::array<double, 3> &scale);

  bool lit() const { return mLit; }
  // The shade of the side of a face at `centre` (grid coordinates less the local origin)
  // whose outward normal is `normal` (in grid coordinates; the scaling turns it as OpenGL
  // turns normals, and a normal along an axis keeps its direction).
  Shade at(const std::array<double, 3> &centre, const std::array<double, 3> &normal) const;
  // A face's colour bytes for its colour fractions: the colour times its factor, but at
  // most the colour itself, so that a bright face shows the legend's colour and no channel
  // is clipped into another hue; plus the fixed part (within 0 to 1 in each channel).
  static std::array<unsigned char, 3> apply(const Shade &shade, const RGB &colour);

  // Two shadings that give every face the same colour compare equal.
  bool operator==(const BlockShading &other) const = default;

private:
  struct Light {
    std::array<float, 3> position{}, direction{}; // scaled space, direction of unit length
    RGB ambient{}, diffuse{};
    float cosCutOff = -1, exponent = 0;
    bool spot = false;
    std::array<float, 3> attenuation{1, 0, 0};
    bool operator==(const Light &) const = default;
  };
  bool mLit = false;
  bool mTracked = true;
  // The material: factors of the colour (tracked) or its own colours (fixed).
  RGB mEmission{}, mAmbient{}, mDiffuse{};
  RGB mGlobalAmbient{};
  std::array<float, 3> mScale{1, 1, 1};
  std::vector<Light> mLights;
};

} // namespace oxel
