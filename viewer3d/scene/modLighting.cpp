/*
 * Scales a surface's value colour into four material colours, records them in one shared place and
 * then sends them to the current OpenGL context. The record is filled before the choice to send,
 * so LastMaterial also reflects calls that sent nothing.
 */
#include "viewer3d/scene/modLighting.h"

#include <GL/gl.h>

#include "viewer3d/scene/CLighting.h"

namespace oxel::modLighting {

namespace {
MaterialColours gColours;

// Alpha is not scaled: factor 0.5 with colour 1, 0.4, 0 and alpha 0.3 gives 0.5, 0.2, 0, 0.3.
std::array<float, 4> Scaled(double factor, double red, double green, double blue, double alpha) {
  return {static_cast<float>(factor * red), static_cast<float>(factor * green),
          static_cast<float>(factor * blue), static_cast<float>(alpha)};
}
} // namespace

void ApplyMaterial(const CLighting &lighting, double red, double blue, double green, double alpha) {
  // Leaving here keeps the colours of an earlier call in the record.
  if (!lighting.bAnyTrackColorMaterial())
    return;
  const double diffuseAlpha = lighting.material_notpreset_TransparencyBasedOnValue()
                                  ? alpha
                                  : lighting.material_notpreset_TransparencyValueIfNotBasedOnValue_0_1();
  gColours.emission = Scaled(lighting.material_notpreset_EmissionScaleFactor_0_1(), red, green, blue, 0);
  gColours.diffuse =
      Scaled(lighting.material_notpreset_DiffusiveScaleFactor_0_1(), red, green, blue, diffuseAlpha);
  gColours.ambient = Scaled(lighting.material_notpreset_AmbientScaleFactor_0_1(), red, green, blue, 0);
  gColours.specular = Scaled(lighting.material_notpreset_SpecularScaleFactor_0_1(), red, green, blue, 0);
  if (lighting.bUsePredefinedMaterial())
    return;
  // While enabled, colour tracking would let glColor calls overwrite the tracked material colours.
  // It stays disabled after the return.
  glDisable(GL_COLOR_MATERIAL);
  glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, gColours.emission.data());
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, gColours.ambient.data());
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, gColours.diffuse.data());
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, gColours.specular.data());
  const float shininess = static_cast<float>(lighting.material_notpreset_Shininess());
  glMaterialfv(GL_FRONT_AND_BACK, GL_SHININESS, &shininess);
}

const MaterialColours &LastMaterial() {
  return gColours;
}

} // namespace oxel::modLighting
