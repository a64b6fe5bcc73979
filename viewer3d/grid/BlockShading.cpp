/*
 * Works out per-vertex OpenGL lighting on the CPU, one point and normal at a time. The constructor
 * copies the lighting state it needs, so shading reads nothing from the lighting object
 * afterwards. at() sums the stored lights into a Shade, and apply() turns that Shade and a block
 * colour into bytes. The tracked flag links them: it decides whether the sum scales the block's
 * colour or replaces it.
 */
#include "viewer3d/grid/BlockShading.h"

#include "viewer3d/scene/CLighting.h"

#include <algorithm>
#include <cmath>

namespace oxel {

namespace {
// OpenGL's own ambient term and material, in force where the view sends none.
constexpr float kDefaultGlobalAmbient = 0.2f;
constexpr float kDefaultAmbient = 0.2f, kDefaultDiffuse = 0.8f;

BlockShading::RGB grey(double value) {
  const auto v = static_cast<float>(value);
  return {v, v, v};
}

BlockShading::RGB rgbOf(const std::array<float, 4> &rgba) {
  return {rgba[0], rgba[1], rgba[2]};
}

float length(const std::array<float, 3> &v) {
  return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}
} // namespace

BlockShading::BlockShading(const CLighting *lighting, const std::array<double, 3> &scale) {
  // Returning here leaves mLit false, so at() hands out the default Shade (factor 1, fixed 0) and
  // colours pass through unchanged.
  if (!lighting || !lighting->getIsLightingEnabled())
    return;
  mLit = true;
  // The scale must be stored before the lights are read, as their positions and directions are
  // multiplied by it below.
  for (std::size_t a = 0; a < 3; ++a)
    mScale[a] = static_cast<float>(scale[a]);
  mGlobalAmbient = lighting->useGlobalAmbientTerm() ? BlockShading::RGB{lighting->getGlobalAmbientTerm(0),
                                                                        lighting->getGlobalAmbientTerm(1),
                                                                        lighting->getGlobalAmbientTerm(2)}
                                                    : grey(kDefaultGlobalAmbient);
  const long material = lighting->CurrentSelectedmaterialIfbUsematerial();
  if (lighting->bUsePredefinedMaterial()) {
    mTracked = false;
    // Preset numbers start at 1; a number outside the range takes the default greys rather than
    // reaching the preset lookup. Emission stays zero.
    const bool known = material >= 1 && material <= CLighting::kMaterialCount;
    mAmbient =
        known ? rgbOf(lighting->presetMaterial(static_cast<int>(material)).ambient) : grey(kDefaultAmbient);
    mDiffuse =
        known ? rgbOf(lighting->presetMaterial(static_cast<int>(material)).diffuse) : grey(kDefaultDiffuse);
  } else if (lighting->bAnyTrackColorMaterial()) {
    // mTracked keeps its initial true here, so these greys are multipliers of the block's colour,
    // not colours themselves.
    mEmission = grey(lighting->material_notpreset_EmissionScaleFactor_0_1());
    mAmbient = grey(lighting->material_notpreset_AmbientScaleFactor_0_1());
    mDiffuse = grey(lighting->material_notpreset_DiffusiveScaleFactor_0_1());
  } else {
    mTracked = false;
    mAmbient = grey(kDefaultAmbient);
    mDiffuse = grey(kDefaultDiffuse);
  }
  for (int i = 0; i < CLighting::kLightCount; ++i) {
    if (!lighting->bLightIsEnabled(i))
      continue;
    Light light;
    const auto &position = lighting->lightPosition(i);
    const auto &direction = lighting->lightSpotDirection(i);
    for (std::size_t a = 0; a < 3; ++a) {
      light.position[a] = position[a] * mScale[a];
      light.direction[a] = direction[a] * mScale[a];
    }
    // Scaling changes the length of the direction, and the dot product in at() is a cosine only
    // for a unit vector. A zero direction stays zero instead of being divided by zero.
    const float directionLength = length(light.direction);
    if (directionLength > 0)
      for (float &c : light.direction)
        c /= directionLength;
    for (std::size_t c = 0; c < 3; ++c) {
      light.ambient[c] = lighting->getLightComponentRGBA(i, CLighting::Ambient, static_cast<int>(c));
      light.diffuse[c] = lighting->getLightComponentRGBA(i, CLighting::Diffuse, static_cast<int>(c));
    }
    const float cutOff = lighting->lightSpotCutOff_0_to_180(i);
    light.spot = cutOff != 180.0f;
    light.cosCutOff = static_cast<float>(std::cos(cutOff * 3.14159265358979323846 / 180.0));
    light.exponent = lighting->lightSpotexponent(i);
    if (lighting->bIncludeAttenuation(i))
      light.attenuation = lighting->lightAttenuation(i);
    // Disabled lights are never stored, so changing one that is off leaves two shadings equal.
    mLights.push_back(light);
  }
}

BlockShading::Shade BlockShading::at(const std::array<double, 3> &centre,
                                     const std::array<double, 3> &normal) const {
  Shade shade;
  if (!mLit)
    return shade;
  const float p0 = static_cast<float>(centre[0]) * mScale[0], p1 = static_cast<float>(centre[1]) * mScale[1],
              p2 = static_cast<float>(centre[2]) * mScale[2];
  // Stretching the scene turns a normal by the inverse of the stretch: one along an axis
  // keeps its direction.
  float n0 = static_cast<float>(normal[0]) / mScale[0], n1 = static_cast<float>(normal[1]) / mScale[1],
        n2 = static_cast<float>(normal[2]) / mScale[2];
  if (const float nl = std::sqrt(n0 * n0 + n1 * n1 + n2 * n2); nl > 0) {
    n0 /= nl;
    n1 /= nl;
    n2 /= nl;
  }
  RGB ambient = mGlobalAmbient, diffuse{};
  for (const Light &light : mLights) {
    const float l0 = light.position[0] - p0, l1 = light.position[1] - p1, l2 = light.position[2] - p2;
    const float squared = l0 * l0 + l1 * l1 + l2 * l2;
    // A light exactly at the face centre has no direction to it; it is skipped whole, its ambient
    // part included, which avoids dividing by zero.
    if (squared <= 0)
      continue;
    const float distance = std::sqrt(squared), inverse = 1 / distance;
    float weight = 1;
    if (light.spot) {
      // The vector l runs from the face to the light and the spot direction away from the light,
      // hence the minus sign. With a cut-off of 60 degrees the limit is 0.5, so a cosine of 0.4
      // gets nothing from this light.
      const float cosine =
          -(l0 * light.direction[0] + l1 * light.direction[1] + l2 * light.direction[2]) * inverse;
      if (cosine < light.cosCutOff)
        continue;
      if (light.exponent != 0)
        weight = light.exponent == 1 ? cosine : std::pow(cosine, light.exponent);
    }
    const float denominator =
        light.attenuation[0] + light.attenuation[1] * distance + light.attenuation[2] * squared;
    // The default attenuation (1, 0, 0) gives 1 and needs no division; (1, 0.5, 0) at distance 2
    // gives 2 and halves the weight.
    if (denominator > 0 && denominator != 1)
      weight /= denominator;
    // A light behind the face is clamped to zero diffuse but still adds its ambient part below,
    // which depends on the weight alone.
    const float facing = std::max(0.0f, (n0 * l0 + n1 * l1 + n2 * l2) * inverse) * weight;
    for (std::size_t c = 0; c < 3; ++c) {
      ambient[c] += weight * light.ambient[c];
      diffuse[c] += facing * light.diffuse[c];
    }
  }
  RGB total{};
  for (std::size_t c = 0; c < 3; ++c)
    total[c] = mEmission[c] + mAmbient[c] * ambient[c] + mDiffuse[c] * diffuse[c];
  if (mTracked) {
    shade.factor = total;
  } else {
    // A zero factor makes apply() drop the block's colour, leaving just the material's.
    shade.factor = {0, 0, 0};
    shade.fixed = total;
  }
  return shade;
}

std::array<unsigned char, 3> BlockShading::apply(const Shade &shade, const RGB &colour) {
  std::array<unsigned char, 3> bytes{};
  for (std::size_t c = 0; c < 3; ++c) {
    // Only the factor is capped before the multiplication: colour 0.8 with factor 1.5 stays 0.8
    // (byte 204), with factor 0.5 it becomes 0.4 (byte 102).
    const float value = std::clamp(colour[c] * std::min(shade.factor[c], 1.0f) + shade.fixed[c], 0.0f, 1.0f);
    bytes[c] = static_cast<unsigned char>(std::lround(value * 255.0f));
  }
  return bytes;
}

} // namespace oxel
