// The lighting's settings in a saved view. Loading gives a missing key the default the
// saved-view format has always had, which for some settings is not the default of a new
// lighting object (a view saved without its lights loads with all lights off).
#include <string>

#include "viewer3d/scene/CLighting.h"

namespace oxel {

namespace {
// Saves or loads one value under one key, without announcing anything.
class KeyWalker {
public:
  // The prefix and the direction are fixed for the whole walk. The saver is held by reference and
  // must outlive the walker.
  KeyWalker(const std::string &prefix, bool load, CViewSaver &saver)
      : mPrefix(prefix), mLoad(load), mSaver(saver) {}

  // Loading overwrites value with the saved one or ifMissing; saving only reads value and ignores
  // ifMissing.
  void boolean(const std::string &key, bool &value, bool ifMissing) {
    if (mLoad)
      value = mSaver.getBooleanValue(mPrefix + key, ifMissing);
    else
      mSaver.saveBooleanValue(mPrefix + key, value);
  }
  // Values pass through 32 bits in both directions, whatever the width of the member, such as the
  // long material number.
  template <class Integer> void integer(const std::string &key, Integer &value, std::int32_t ifMissing) {
    if (mLoad)
      value = static_cast<Integer>(mSaver.getLongValue(mPrefix + key, ifMissing));
    else
      mSaver.saveLongValue(mPrefix + key, static_cast<std::int32_t>(value));
  }
  void single(const std::string &key, float &value, float ifMissing) {
    if (mLoad)
      value = mSaver.getFloatValue(mPrefix + key, ifMissing);
    else
      mSaver.saveFloatValue(mPrefix + key, value);
  }
  // Writes one key per element, with N taken from the array: _FogColor becomes _FogColor_0 to
  // _FogColor_3.
  template <size_t N> void singles(const std::string &key, std::array<float, N> &values, float ifMissing) {
    for (size_t i = 0; i < N; ++i)
      single(key + "_" + std::to_string(i), values[i], ifMissing);
  }

private:
  std::string mPrefix;
  bool mLoad;
  CViewSaver &mSaver;
};

std::string Index(int i) {
  return "_" + std::to_string(i);
}
} // namespace

// With the prefix A, the master switch is saved as A_Lighting_Enabled. Loading finds the values
// again only under the same prefix.
void CLighting::saveProperties(CViewSaver &saver) {
  saveOrLoadProperties(mPrefix + "_Lighting", false, saver);
}

// Assigns the members directly, so LightingPropertiesChanged is not called; the caller has to
// refresh whatever depends on the settings.
void CLighting::loadProperties(CViewSaver &saver) {
  saveOrLoadProperties(mPrefix + "_Lighting", true, saver);
}

// The key texts are the saved format. If one is renamed, views saved earlier silently load the
// default for it.
void CLighting::saveOrLoadProperties(const std::string &prefix, bool load, CViewSaver &saver) {
  KeyWalker walk(prefix, load, saver);
  walk.boolean("_DrawLightLines", mDrawLightLines, false);
  walk.boolean("_Enabled", mEnabled, true);
  walk.boolean("_UsePredefinedMaterial", mUsePredefinedMaterial, false);
  // The default of 0 is no material, while a new object starts with 7. The sending code and
  // selectedMaterialListIndex both accept 0.
  walk.integer("_CurrentSelectedmaterialIfbUsematerial", mCurrentMaterial, 0);
  walk.singles("_FogColor", mFogColor, 0);
  walk.single("_FogDensity_Exp_andExp2_Only", mFogDensity, 0.0000005f);
  walk.boolean("_FogEnabled", mFogEnabled, true);
  walk.integer("_FogModel", mFogModel, 1);
  walk.boolean("_UseGlobalAmbientTerm", mUseGlobalAmbient, true);
  walk.singles("_GlobalAmbientLightingTerm", mGlobalAmbient, 0);
  walk.boolean("_UseLightModelLocalViewer", mLocalViewer, true);
  for (int i = 0; i < kLightCount; ++i)
    walk.boolean("_LightIsEnabled" + Index(i), light(i).enabled, false);
  for (int i = 0; i < kLightCount; ++i)
    walk.boolean("_IncludeAttenuation" + Index(i), light(i).includeAttenuation, false);
  // The component comes before the light in the key: _LightComponents_RGBA_1_5_2 is the blue
  // ambient channel of light 5.
  for (int component = 0; component < 3; ++component)
    for (int i = 0; i < kLightCount; ++i)
      walk.singles("_LightComponents_RGBA" + Index(component) + Index(i),
                   light(i).components[static_cast<size_t>(component)], 0);
  // The array has four elements, so the fourth coordinate is saved as well, under the ending _3.
  // The spot directions below have three.
  for (int i = 0; i < kLightCount; ++i)
    walk.singles("_LightPosition_XYZ" + Index(i), light(i).position, 0);
  for (int i = 0; i < kLightCount; ++i)
    walk.singles("_LightSpotDirection_XYZ" + Index(i), light(i).spotDirection, 0);
  for (int i = 0; i < kLightCount; ++i) {
    Light &l = light(i);
    walk.single("_LightSpotExponent" + Index(i), l.spotExponent, 0);
    walk.single("_LightConstantAttenuation" + Index(i), l.constantAttenuation, 0);
    walk.single("_LightSpotCutOff" + Index(i), l.spotCutOff, 0);
    walk.single("_LightLinearAttenuation" + Index(i), l.linearAttenuation, 0);
    walk.single("_LightQuadraticAttenuation" + Index(i), l.quadraticAttenuation, 0);
  }
  for (int property = 0; property < 4; ++property)
    walk.singles("_MaterialProperty_RGBA" + Index(property), mMaterialRGBA[static_cast<size_t>(property)], 0);
  // A missing key turns tracking on for every property, including emission, which is off in a new
  // object.
  for (int property = 0; property < 4; ++property) {
    bool track = mTrackColorMaterial[static_cast<size_t>(property)];
    walk.boolean("_TrackColorMaterial" + Index(property), track, true);
    mTrackColorMaterial[static_cast<size_t>(property)] = track;
  }
  for (int property = 0; property < 4; ++property) {
    bool mess = mMessWithMaterial[static_cast<size_t>(property)];
    walk.boolean("_MessWithMaterial" + Index(property), mess, true);
    mMessWithMaterial[static_cast<size_t>(property)] = mess;
  }
  walk.boolean("_EnableMaterialShininess", mEnableMaterialShininess, true);
  walk.single("_MaterialShininess", mMaterialShininess, 0);
  // A missing key loads as true, while a new object starts with false.
  walk.boolean("_Material_notpreset_TransparencyBasedOnValue", mTransparencyBasedOnValue, true);
  // This value and the five below load as 0.9 when missing. New objects start elsewhere, for
  // example with 0.38 for the diffusive factor and 89 for the shininess, so the two sets of
  // defaults must not be merged.
  walk.single("_Material_notpreset_TransparencyValueIfNotBasedOnValue", mTransparencyIfNotBasedOnValue, 0.9f);
  walk.single("_Material_notpreset_EmissionScaleFactor", mEmissionFactor, 0.9f);
  walk.single("_Material_notpreset_DiffusiveScaleFactor", mDiffusiveFactor, 0.9f);
  walk.single("_Material_notpreset_AmbientScaleFactor", mAmbientFactor, 0.9f);
  walk.single("_Material_notpreset_SpecularScaleFactor", mSpecularFactor, 0.9f);
  walk.single("_Material_notpreset_Shininess", mValueShininess, 0.9f);
}

} // namespace oxel
