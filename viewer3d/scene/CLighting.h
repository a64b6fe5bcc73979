/*
 * Keeps every setting as a plain member, so setters cost no OpenGL work and need no current
 * context. A view places the lights with placeLightsAroundCube or aimLightsAtPoint, then calls
 * spitOutOpenGLLighting whenever it draws, which reads the members and sends them. Saving and
 * loading run through the ISerializable overrides, which share one walk over the same members.
 * Placing the lights and loading settings change members without an announcement.
 */
#pragma once
// The lighting, fog and surface material of one 3D view: eight spot lights on the corners
// of the axis box, the light model, fog, a table of predefined materials and the factors
// by which a surface material is made from a value colour. Every setter that changes a
// value announces it (LightingPropertiesChanged); the view passes that on as its own
// change. Indexed members check their index and raise 9 outside its range.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "viewer3d/util/CViewSaver.h"

class QComboBox;

namespace oxel {

class IAxisRanges;

// One row of the predefined table. The colours are four floats each, so they can be handed
// straight to glMaterialfv.
struct PresetMaterial {
  std::string name;
  std::array<float, 4> ambient{}, diffuse{}, specular{};
  float shininess = 0;
  // Position in the combo box that was filled last, counted from 0; -1 while the material has not
  // been listed.
  short listPosition = -1;
};

class CLighting : public ISerializable {
public:
  static constexpr int kLightCount = 8;
  // Upper bound of the material numbers, which run from 1 to this value.
  static constexpr int kMaterialCount = 30;
  // Indexes Light::components. Diffuse is 0 and Ambient is 1 here, the reverse of MaterialProperty
  // below, so the two enums must not be mixed.
  enum Component { Diffuse = 0, Ambient = 1, Specular = 2 };
  // Indexes mMaterialRGBA, mTrackColorMaterial and mMessWithMaterial. The numbers are also part of
  // the saved keys, so changing them would make old views load into the wrong property.
  enum MaterialProperty { MatAmbient = 0, MatDiffuse = 1, MatSpecular = 2, MatEmission = 3 };

  CLighting();

  // Told after every announced change.
  std::function<void(CLighting &)> LightingPropertiesChanged;

  // These three are limits for callers to respect; the setters store what they are given without
  // clamping.
  double getMaximumMaterialShininess() const { return 100; }
  double getMaximumSpotLightWidth_Degrees() const { return 90; }
  double getMaximumSpotLightExponent() const { return 100; }

  bool material_notpreset_TransparencyBasedOnValue() const { return mTransparencyBasedOnValue; }
  void setMaterial_notpreset_TransparencyBasedOnValue(bool value);
  double material_notpreset_TransparencyValueIfNotBasedOnValue_0_1() const {
    return mTransparencyIfNotBasedOnValue;
  }
  void setMaterial_notpreset_TransparencyValueIfNotBasedOnValue_0_1(double value);
  double material_notpreset_EmissionScaleFactor_0_1() const { return mEmissionFactor; }
  void setMaterial_notpreset_EmissionScaleFactor_0_1(double value);
  double material_notpreset_DiffusiveScaleFactor_0_1() const { return mDiffusiveFactor; }
  void setMaterial_notpreset_DiffusiveScaleFactor_0_1(double value);
  double material_notpreset_AmbientScaleFactor_0_1() const { return mAmbientFactor; }
  void setMaterial_notpreset_AmbientScaleFactor_0_1(double value);
  double material_notpreset_SpecularScaleFactor_0_1() const { return mSpecularFactor; }
  void setMaterial_notpreset_SpecularScaleFactor_0_1(double value);
  double material_notpreset_Shininess() const { return mValueShininess; }
  void setMaterial_notpreset_Shininess(double value);

  bool useGlobalAmbientTerm() const { return mUseGlobalAmbient; }
  void setUseGlobalAmbientTerm(bool value);
  bool getIsLightingEnabled() const { return mEnabled; }
  // Stores the master switch without announcing it.
  void setLightingEnabled(bool value) { mEnabled = value; }
  long CurrentSelectedmaterialIfbUsematerial() const { return mCurrentMaterial; }
  void setCurrentSelectedmaterialIfbUsematerial(long value);
  bool bUsePredefinedMaterial() const { return mUsePredefinedMaterial; }
  void setbUsePredefinedMaterial(bool value);
  // Outside 0 to 7: false, and the let is ignored.
  bool bLightIsEnabled(int light) const;
  void setbLightIsEnabled(int light, bool value);
  bool bTrackColorMaterial(int property) const;
  void setbTrackColorMaterial(int property, bool value);
  float materialShininess_NonNegative() const { return mMaterialShininess; }
  void setMaterialShininess_NonNegative(float value);
  bool bEnableMaterialShininess() const { return mEnableMaterialShininess; }
  void setbEnableMaterialShininess(bool value);
  int enmShadingModel() const { return mShadingModel; }
  void setEnmShadingModel(int value);
  float lightSpotCutOff_0_to_180(int light) const;
  void setLightSpotCutOff_0_to_180(int light, float value);
  float lightSpotexponent(int light) const;
  void setLightSpotexponent(int light, float value);
  float getGlobalAmbientTerm(int channel) const;
  bool bFogEnabled() const { return mFogEnabled; }
  void setbFogEnabled(bool value);
  int enmFogModel() const { return mFogModel; }
  void setEnmFogModel(int value);
  float FogDensity_Exp_andExp2_Only() const { return mFogDensity; }
  void setFogDensity_Exp_andExp2_Only(float value);
  void setFogColor_SendRGB(double red, double green, double blue);
  float FogColorByRGBA(int channel) const;
  void setFogColorByRGBA(int channel, float value);
  void setAttenuation_ConstantTerm(double value);
  void setAttenuation_LinearTerm(double value);
  void setAttenuation_QuadraticTerm(double value);
  bool bUseLightModelLocalViewer() const { return mLocalViewer; }
  void setbUseLightModelLocalViewer(bool value);
  // Has no setter; loadProperties is what can turn the lines on.
  bool DrawLightLines() const { return mDrawLightLines; }
  bool bIncludeAttenuation(int light) const;
  // The light's constant, linear and quadratic attenuation terms.
  std::array<float, 3> lightAttenuation(int light) const;

  // The position of the current material in the filled combo box, or -1 if there is none.
  short selectedMaterialListIndex() const;
  void loadMaterialNamesIntoComboBox(QComboBox &list);
  static std::string getLightCaption(int light);
  const PresetMaterial &presetMaterial(int number) const;

  void setGlobalAmbientTerm(double red, double green, double blue);
  float getMaterialPropertyRGBA(int property, int channel) const;
  void setMaterialPropertyRGBA(int property, int channel, float value);
  void setMaterialPropertyRGB(int property, double red, double green, double blue);
  bool getMessWithMaterial(int property) const;
  void setMessWithMaterial(int property, bool value);
  float getLightComponentRGBA(int light, int component, int channel) const;
  void setLightComponentRGBA(int component, int light, int channel, float value);
  void setLightComponentRGBAAllLights(int component, int channel, float value);
  // Grey is used for red, green and blue alike; alpha stays as it was.
  void setLightComponentAllLights(int component, double grey);
  void setLightComponentRGBAllLights(int component, double red, double green, double blue);
  // A light outside 0 to 7 (such as -1) sets the alpha of all eight and announces it.
  void setLightComponentAlpha(int component, float value, int light);
  void setLightSpotCutOffAllLights(float value);
  void setLightSpotExponentAllLights(float value);
  void setIncludeAttenuationAllLights(bool value);
  bool bAnyTrackColorMaterial() const;

  // Light positions and spot directions from the axis box (nothing without one).
  void putLightsOnCubeCorners(const IAxisRanges *axes);
  // Moves the lights to the corners and aims each at the corner opposite, replacing earlier
  // positions and directions.
  void placeLightsAroundCube(const IAxisRanges *axes);
  // Also moves the lights back to their corners before aiming them all at the given point.
  void aimLightsAtPoint(double x, double y, double z, const IAxisRanges *axes);
  const std::array<float, 4> &lightPosition(int light) const;
  const std::array<float, 3> &lightSpotDirection(int light) const;
  // Sends the lighting, fog and predefined material to the current context; nothing at
  // all while the master switch is off.
  void spitOutOpenGLLighting(bool bSkipCustomMaterial = true) const;

  void saveProperties(CViewSaver &saver) override;
  void loadProperties(CViewSaver &saver) override;
  std::string extraPrefixForNextSaveLoad() const override { return mPrefix; }
  // The prefix stays in force for later saves and loads until it is replaced.
  void setExtraPrefixForNextSaveLoad(const std::string &prefix) override { mPrefix = prefix; }

private:
  // The settings of one light. They are kept while the light is disabled and are sent again once
  // it is enabled.
  struct Light {
    bool enabled = true;
    bool includeAttenuation = false;
    std::array<std::array<float, 4>, 3> components{};
    std::array<float, 4> position{};
    // The vector from the light to its target at full length. Sending normalizes a copy, and the
    // drawn light lines use the full length.
    std::array<float, 3> spotDirection{};
    float spotExponent = 1;
    // Angle in degrees between the axis of the cone and its edge, as OpenGL defines it, so the
    // full cone is twice as wide: 136.8 degrees by default.
    float spotCutOff = 68.4f;
    // Sent only when includeAttenuation is set.
    float constantAttenuation = 0, linearAttenuation = 0, quadraticAttenuation = 0;
  };

  void announce();
  // This template and setAllLights are defined in CLighting.cpp, so they can be used only there
  // unless the definitions move into the header.
  template <class T, class U> void setAndAnnounce(T &slot, U value);
  template <class Member> void setAllLights(Member member, float value, bool always);
  Light &light(int index);
  const Light &light(int index) const;
  // One routine serves both directions, so the keys written and the keys read cannot drift apart.
  void saveOrLoadProperties(const std::string &prefix, bool load, CViewSaver &saver);
  void sendFog() const;
  void sendLight(int index) const;

  bool mEnabled = true;
  bool mDrawLightLines = false;
  bool mUsePredefinedMaterial = false;
  // Counted from 1. A value outside 1 to 30 means no material; loading gives 0 when the key is
  // missing.
  long mCurrentMaterial = 7;
  bool mFogEnabled = true;
  // 0 is linear, 1 exponential, and any other value squared exponential.
  int mFogModel = 1;
  float mFogDensity = 0.0000005f;
  std::array<float, 4> mFogColor{0, 0, 0, 0};
  bool mUseGlobalAmbient = true;
  std::array<float, 4> mGlobalAmbient{0.7f, 0.7f, 0.7f, 0};
  bool mLocalViewer = true;
  // Set in the constructor, because GL_SMOOTH needs the OpenGL header, which is not included here.
  int mShadingModel;
  // The bits of the index name the corner of the axis box, so light 0 is at the three maxima and
  // light 7 at the three minima.
  std::array<Light, kLightCount> mLights;
  // Emission, the last entry, starts as false.
  std::array<bool, 4> mTrackColorMaterial{true, true, true, false};
  std::array<bool, 4> mMessWithMaterial{true, true, true, true};
  std::array<std::array<float, 4>, 4> mMaterialRGBA{};
  bool mEnableMaterialShininess = true;
  float mMaterialShininess = 0;
  bool mTransparencyBasedOnValue = false;
  float mTransparencyIfNotBasedOnValue = 0.95f;
  float mEmissionFactor = 0.25f;
  float mDiffusiveFactor = 0.38f;
  float mAmbientFactor = 0.2f;
  float mSpecularFactor = 0.99f;
  float mValueShininess = 89;
  std::string mPrefix;
  std::vector<PresetMaterial> mMaterials; // numbers 1 to 30 at positions 0 to 29
};

} // namespace oxel
