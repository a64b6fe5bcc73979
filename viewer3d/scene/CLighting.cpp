/*
 * Holds the light, fog and material settings and tells one listener when they change. Single
 * values go through setAndAnnounce and a term shared by the eight lights through setAllLights;
 * both end in announce, which runs after the store, so the listener reads the new value. Some
 * per-channel writers store without announcing. Index checks come before any write, so a call that
 * raises leaves the settings as they were. Nothing here calls OpenGL: a change reaches the context
 * the next time spitOutOpenGLLighting runs.
 */
#include "viewer3d/scene/CLighting.h"

#include <GL/gl.h>
#include <QComboBox>

#include "platform/vbrt/RtError.h"
#include "viewer3d/scene/CLightingMaterials.h"

namespace oxel {

namespace {
// The second argument is the highest allowed index, not a count: 3 for four channels or
// properties, 2 for the three light components.
void RequireIndex(int index, int last) {
  if (index < 0 || index > last)
    vbrt::Raise(9);
}

// The order follows the bits of the light index, as the placement code does: bit 0 set means xMin,
// bit 1 yMin, bit 2 zMin. Index 5 is binary 101, hence (xMin,yMax,zMin). Reordering these texts
// would label the wrong lights.
const char *const kLightCaptions[CLighting::kLightCount] = {
    "(xMax,yMax,zMax)", "(xMin,yMax,zMax)", "(xMax,yMin,zMax)", "(xMin,yMin,zMax)",
    "(xMax,yMax,zMin)", "(xMin,yMax,zMin)", "(xMax,yMin,zMin)", "(xMin,yMin,zMin)"};
} // namespace

// All eight lights start alike, with a diffuse grey of 192/255, about 0.75. Their positions and
// spot directions stay zero until one of the placement methods has run. The material table must
// hold kMaterialCount entries, because lookups check the number against that constant and not
// against the size of the vector.
CLighting::CLighting() : mShadingModel(GL_SMOOTH), mMaterials(PresetMaterials()) {
  for (Light &l : mLights) {
    l.components[Diffuse] = {192.0f / 255.0f, 192.0f / 255.0f, 192.0f / 255.0f, 0};
    l.components[Ambient] = {0.35f, 0.35f, 0.35f, 0};
    l.components[Specular] = {1, 1, 1, 0};
  }
}

// The callback may be empty, in which case changes are just stored. It runs inside the setter that
// made the change, so a listener that changes another setting here causes a nested announcement.
void CLighting::announce() {
  if (LightingPropertiesChanged)
    LightingPropertiesChanged(*this);
}

// Stores and announces only a value that differs from the stored one (a double argument
// is compared with the stored float as numbers).
template <class T, class U> void CLighting::setAndAnnounce(T &slot, U value) {
  // The stored value is widened to the argument's type before the comparison. Setting 0.5 twice
  // announces once, since a float holds 0.5 exactly; 0.1 is rounded when stored, so a second 0.1
  // still differs and is announced again.
  if (static_cast<U>(slot) == value)
    return;
  slot = static_cast<T>(value);
  announce();
}

// Checks before the cast, since a negative index turned into size_t would become a huge one.
CLighting::Light &CLighting::light(int index) {
  RequireIndex(index, kLightCount - 1);
  return mLights[static_cast<size_t>(index)];
}

const CLighting::Light &CLighting::light(int index) const {
  RequireIndex(index, kLightCount - 1);
  return mLights[static_cast<size_t>(index)];
}

void CLighting::setMaterial_notpreset_TransparencyBasedOnValue(bool value) {
  setAndAnnounce(mTransparencyBasedOnValue, value);
}
void CLighting::setMaterial_notpreset_TransparencyValueIfNotBasedOnValue_0_1(double value) {
  setAndAnnounce(mTransparencyIfNotBasedOnValue, value);
}
void CLighting::setMaterial_notpreset_EmissionScaleFactor_0_1(double value) {
  setAndAnnounce(mEmissionFactor, value);
}
void CLighting::setMaterial_notpreset_DiffusiveScaleFactor_0_1(double value) {
  setAndAnnounce(mDiffusiveFactor, value);
}
void CLighting::setMaterial_notpreset_AmbientScaleFactor_0_1(double value) {
  setAndAnnounce(mAmbientFactor, value);
}
void CLighting::setMaterial_notpreset_SpecularScaleFactor_0_1(double value) {
  setAndAnnounce(mSpecularFactor, value);
}
void CLighting::setMaterial_notpreset_Shininess(double value) {
  setAndAnnounce(mValueShininess, value);
}
void CLighting::setUseGlobalAmbientTerm(bool value) {
  setAndAnnounce(mUseGlobalAmbient, value);
}

// Any number is accepted, including those outside 1 to 30; the readers treat such a number as no
// material. The choice is announced only while predefined materials are in use, because otherwise
// it has no effect on what is sent.
void CLighting::setCurrentSelectedmaterialIfbUsematerial(long value) {
  if (value == mCurrentMaterial)
    return;
  mCurrentMaterial = value;
  if (mUsePredefinedMaterial)
    announce();
}

void CLighting::setbUsePredefinedMaterial(bool value) {
  setAndAnnounce(mUsePredefinedMaterial, value);
}

bool CLighting::bLightIsEnabled(int index) const {
  return index >= 0 && index < kLightCount && mLights[static_cast<size_t>(index)].enabled;
}

// Unlike the other indexed light setters, this one does not go through light(), so a bad index
// does not raise.
void CLighting::setbLightIsEnabled(int index, bool value) {
  if (index >= 0 && index < kLightCount)
    setAndAnnounce(mLights[static_cast<size_t>(index)].enabled, value);
}

bool CLighting::bTrackColorMaterial(int property) const {
  RequireIndex(property, 3);
  return mTrackColorMaterial[static_cast<size_t>(property)];
}
void CLighting::setbTrackColorMaterial(int property, bool value) {
  RequireIndex(property, 3);
  setAndAnnounce(mTrackColorMaterial[static_cast<size_t>(property)], value);
}
void CLighting::setMaterialShininess_NonNegative(float value) {
  setAndAnnounce(mMaterialShininess, value);
}
void CLighting::setbEnableMaterialShininess(bool value) {
  setAndAnnounce(mEnableMaterialShininess, value);
}
void CLighting::setEnmShadingModel(int value) {
  setAndAnnounce(mShadingModel, value);
}
float CLighting::lightSpotCutOff_0_to_180(int index) const {
  return light(index).spotCutOff;
}
void CLighting::setLightSpotCutOff_0_to_180(int index, float value) {
  setAndAnnounce(light(index).spotCutOff, value);
}
float CLighting::lightSpotexponent(int index) const {
  return light(index).spotExponent;
}
void CLighting::setLightSpotexponent(int index, float value) {
  setAndAnnounce(light(index).spotExponent, value);
}
float CLighting::getGlobalAmbientTerm(int channel) const {
  RequireIndex(channel, 3);
  return mGlobalAmbient[static_cast<size_t>(channel)];
}
void CLighting::setbFogEnabled(bool value) {
  setAndAnnounce(mFogEnabled, value);
}
void CLighting::setEnmFogModel(int value) {
  setAndAnnounce(mFogModel, value);
}
void CLighting::setFogDensity_Exp_andExp2_Only(float value) {
  setAndAnnounce(mFogDensity, value);
}

// Announces even when the colour is the same as before. The fourth fog channel keeps its value.
void CLighting::setFogColor_SendRGB(double red, double green, double blue) {
  mFogColor[0] = static_cast<float>(red);
  mFogColor[1] = static_cast<float>(green);
  mFogColor[2] = static_cast<float>(blue);
  announce();
}

float CLighting::FogColorByRGBA(int channel) const {
  RequireIndex(channel, 3);
  return mFogColor[static_cast<size_t>(channel)];
}
// Stores one channel without announcing, unlike setFogColor_SendRGB.
void CLighting::setFogColorByRGBA(int channel, float value) {
  RequireIndex(channel, 3);
  mFogColor[static_cast<size_t>(channel)] = value;
}

// Writes one float member, chosen by a member pointer, in every light and announces at most once
// for the whole set. The short circuit skips only later comparisons; the assignment still runs for
// each light. With always set, the announcement comes even if no light changed.
template <class Member> void CLighting::setAllLights(Member member, float value, bool always) {
  bool changed = false;
  for (Light &l : mLights) {
    changed = changed || l.*member != value;
    l.*member = value;
  }
  if (changed || always)
    announce();
}

// The value is narrowed to float before the comparison, so repeating the same double here counts
// as no change. The new terms matter only for lights whose includeAttenuation flag is on.
void CLighting::setAttenuation_ConstantTerm(double value) {
  setAllLights(&Light::constantAttenuation, static_cast<float>(value), false);
}
void CLighting::setAttenuation_LinearTerm(double value) {
  setAllLights(&Light::linearAttenuation, static_cast<float>(value), false);
}
void CLighting::setAttenuation_QuadraticTerm(double value) {
  setAllLights(&Light::quadraticAttenuation, static_cast<float>(value), false);
}
// Passes always as true, so this announces even when all lights already have the value.
void CLighting::setLightSpotCutOffAllLights(float value) {
  setAllLights(&Light::spotCutOff, value, true);
}
void CLighting::setLightSpotExponentAllLights(float value) {
  setAllLights(&Light::spotExponent, value, true);
}

void CLighting::setbUseLightModelLocalViewer(bool value) {
  setAndAnnounce(mLocalViewer, value);
}

bool CLighting::bIncludeAttenuation(int index) const {
  return light(index).includeAttenuation;
}

std::array<float, 3> CLighting::lightAttenuation(int index) const {
  const Light &l = light(index);
  return {l.constantAttenuation, l.linearAttenuation, l.quadraticAttenuation};
}

// Gives -1, the combo box index for no selection, when the current number names no material.
// Otherwise the result depends on loadMaterialNamesIntoComboBox having recorded the position.
short CLighting::selectedMaterialListIndex() const {
  if (mCurrentMaterial < 1 || mCurrentMaterial > kMaterialCount)
    return -1;
  return mMaterials[static_cast<size_t>(mCurrentMaterial - 1)].listPosition;
}

// Nameless materials are left out, so a list position can differ from number minus one. If number
// 2 had no name, number 3 would sit at position 1. Each item therefore carries its material number
// as user data, and the material remembers its position for selectedMaterialListIndex.
void CLighting::loadMaterialNamesIntoComboBox(QComboBox &list) {
  list.clear();
  for (int number = 1; number <= kMaterialCount; ++number) {
    PresetMaterial &material = mMaterials[static_cast<size_t>(number - 1)];
    if (material.name.empty())
      continue;
    list.addItem(QString::fromStdString(material.name), number);
    material.listPosition = static_cast<short>(list.count() - 1);
  }
}

// A bad index gives a readable message instead of raising.
std::string CLighting::getLightCaption(int index) {
  if (index < 0 || index >= kLightCount)
    return "Unknown light index '" + std::to_string(index) + "' in getLightCaption";
  return kLightCaptions[index];
}

// Numbers start at 1, so number 7 is entry 6. The reference points into this object's own table
// and must not outlive it.
const PresetMaterial &CLighting::presetMaterial(int number) const {
  if (number < 1 || number > kMaterialCount)
    vbrt::Raise(9);
  return mMaterials[static_cast<size_t>(number - 1)];
}

// Compares the whole colour after writing it, so three changed channels give one announcement. The
// fourth channel is not touched.
void CLighting::setGlobalAmbientTerm(double red, double green, double blue) {
  const std::array<float, 4> before = mGlobalAmbient;
  mGlobalAmbient[0] = static_cast<float>(red);
  mGlobalAmbient[1] = static_cast<float>(green);
  mGlobalAmbient[2] = static_cast<float>(blue);
  if (before != mGlobalAmbient)
    announce();
}

float CLighting::getMaterialPropertyRGBA(int property, int channel) const {
  RequireIndex(property, 3);
  RequireIndex(channel, 3);
  return mMaterialRGBA[static_cast<size_t>(property)][static_cast<size_t>(channel)];
}

// Stores without announcing; setMaterialPropertyRGB announces a changed colour once.
void CLighting::setMaterialPropertyRGBA(int property, int channel, float value) {
  RequireIndex(property, 3);
  RequireIndex(channel, 3);
  mMaterialRGBA[static_cast<size_t>(property)][static_cast<size_t>(channel)] = value;
}

void CLighting::setMaterialPropertyRGB(int property, double red, double green, double blue) {
  RequireIndex(property, 3);
  std::array<float, 4> &rgba = mMaterialRGBA[static_cast<size_t>(property)];
  const std::array<float, 4> before = rgba;
  rgba[0] = static_cast<float>(red);
  rgba[1] = static_cast<float>(green);
  rgba[2] = static_cast<float>(blue);
  if (before != rgba)
    announce();
}

bool CLighting::getMessWithMaterial(int property) const {
  RequireIndex(property, 3);
  return mMessWithMaterial[static_cast<size_t>(property)];
}
void CLighting::setMessWithMaterial(int property, bool value) {
  RequireIndex(property, 3);
  setAndAnnounce(mMessWithMaterial[static_cast<size_t>(property)], value);
}

float CLighting::getLightComponentRGBA(int index, int component, int channel) const {
  RequireIndex(component, 2);
  RequireIndex(channel, 3);
  return light(index).components[static_cast<size_t>(component)][static_cast<size_t>(channel)];
}

// The component comes before the light here, while getLightComponentRGBA takes the light first.
// All of these are ints, so the compiler does not notice a swap.
void CLighting::setLightComponentRGBA(int component, int index, int channel, float value) {
  RequireIndex(component, 2);
  RequireIndex(channel, 3);
  setAndAnnounce(light(index).components[static_cast<size_t>(component)][static_cast<size_t>(channel)],
                 value);
}

// Writes the channel in all lights without announcing.
void CLighting::setLightComponentRGBAAllLights(int component, int channel, float value) {
  RequireIndex(component, 2);
  RequireIndex(channel, 3);
  for (Light &l : mLights)
    l.components[static_cast<size_t>(component)][static_cast<size_t>(channel)] = value;
}

void CLighting::setLightComponentAllLights(int component, double grey) {
  setLightComponentRGBAllLights(component, grey, grey, grey);
}

// Leaves alpha alone and gathers the changes of all eight lights into one announcement.
void CLighting::setLightComponentRGBAllLights(int component, double red, double green, double blue) {
  RequireIndex(component, 2);
  bool changed = false;
  for (Light &l : mLights) {
    std::array<float, 4> &rgba = l.components[static_cast<size_t>(component)];
    const std::array<float, 4> before = rgba;
    rgba[0] = static_cast<float>(red);
    rgba[1] = static_cast<float>(green);
    rgba[2] = static_cast<float>(blue);
    changed = changed || before != rgba;
  }
  if (changed)
    announce();
}

// With a valid light index only that light's alpha is stored, and nothing is announced. Any other
// index selects all lights.
void CLighting::setLightComponentAlpha(int component, float value, int index) {
  RequireIndex(component, 2);
  if (index >= 0 && index < kLightCount) {
    mLights[static_cast<size_t>(index)].components[static_cast<size_t>(component)][3] = value;
    return;
  }
  for (Light &l : mLights)
    l.components[static_cast<size_t>(component)][3] = value;
  announce();
}

void CLighting::setIncludeAttenuationAllLights(bool value) {
  bool changed = false;
  for (Light &l : mLights) {
    changed = changed || l.includeAttenuation != value;
    l.includeAttenuation = value;
  }
  if (changed)
    announce();
}

// Emission is not looked at, even if its own tracking flag is on.
bool CLighting::bAnyTrackColorMaterial() const {
  return mTrackColorMaterial[MatAmbient] || mTrackColorMaterial[MatDiffuse] ||
         mTrackColorMaterial[MatSpecular];
}

// Returns a reference to the stored position, so it shows later moves of the light.
const std::array<float, 4> &CLighting::lightPosition(int index) const {
  return light(index).position;
}

const std::array<float, 3> &CLighting::lightSpotDirection(int index) const {
  return light(index).spotDirection;
}

} // namespace oxel
