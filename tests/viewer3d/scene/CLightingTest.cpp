/*
 * Checks CLighting as a settings object, without a GL context: its defaults, the setters that
 * announce through LightingPropertiesChanged, the refusal of bad indexes, and saving and loading
 * through CViewSaver. A new object and a load without keys give different defaults, and separate
 * tests fix each set. Key names and parts of their order are fixed as well, so renaming a checked
 * key fails here.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QComboBox>

#include "platform/vbrt/RtError.h"
#include "viewer3d/scene/CLighting.h"

using namespace oxel;

namespace {
// The callback holds this counter's address, so the counter must not be copied or moved and must
// live as long as the lighting can announce anything.
struct EventCounter {
  explicit EventCounter(CLighting &lighting) {
    lighting.LightingPropertiesChanged = [this](CLighting &) { ++count; };
  }
  int count = 0;
};

// Saves into a fresh saver and reads each value as text, so two objects can be compared key by key
// and in order.
std::vector<std::pair<std::string, std::string>> Saved(CLighting &lighting) {
  CViewSaver saver;
  lighting.saveProperties(saver);
  std::vector<std::pair<std::string, std::string>> values;
  for (const std::string &key : saver.keys())
    values.emplace_back(key, saver.getStringValue(key, ""));
  return values;
}
} // namespace

TEST(CLighting, ANewObjectHoldsTheDefaults) {
  const CLighting l;
  EXPECT_TRUE(l.getIsLightingEnabled());
  EXPECT_FALSE(l.bUsePredefinedMaterial());
  EXPECT_EQ(l.CurrentSelectedmaterialIfbUsematerial(), 7);
  EXPECT_EQ(l.presetMaterial(7).name, "Gold");
  EXPECT_TRUE(l.bFogEnabled());
  EXPECT_EQ(l.enmFogModel(), 1);
  EXPECT_EQ(l.FogDensity_Exp_andExp2_Only(), 0.0000005f);
  EXPECT_EQ(l.getGlobalAmbientTerm(0), 0.7f);
  EXPECT_EQ(l.getGlobalAmbientTerm(3), 0.0f);
  EXPECT_EQ(l.enmShadingModel(), GL_SMOOTH);
  EXPECT_TRUE(l.bUseLightModelLocalViewer());
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(l.lightSpotCutOff_0_to_180(i), 68.4f);
    EXPECT_EQ(l.lightSpotexponent(i), 1.0f);
    EXPECT_TRUE(l.bLightIsEnabled(i));
    EXPECT_EQ(l.getLightComponentRGBA(i, CLighting::Diffuse, 0), 192.0f / 255.0f);
    EXPECT_EQ(l.getLightComponentRGBA(i, CLighting::Ambient, 2), 0.35f);
    EXPECT_EQ(l.getLightComponentRGBA(i, CLighting::Specular, 1), 1.0f);
    EXPECT_EQ(l.getLightComponentRGBA(i, CLighting::Specular, 3), 0.0f);
  }
  EXPECT_EQ(l.material_notpreset_TransparencyValueIfNotBasedOnValue_0_1(), 0.95f);
  EXPECT_EQ(l.material_notpreset_EmissionScaleFactor_0_1(), 0.25f);
  EXPECT_EQ(l.material_notpreset_DiffusiveScaleFactor_0_1(), 0.38f);
  EXPECT_EQ(l.material_notpreset_Shininess(), 89.0f);
  EXPECT_EQ(l.getMaximumMaterialShininess(), 100);
  EXPECT_EQ(l.getMaximumSpotLightWidth_Degrees(), 90);
}

TEST(CLighting, SettersAnnounceOnlyChangesExceptTheAlwaysAndNeverOnes) {
  CLighting l;
  EventCounter events(l);
  l.setbFogEnabled(true);
  l.setEnmFogModel(1);
  l.setMaterial_notpreset_DiffusiveScaleFactor_0_1(0.38f); // the stored float, as a double
  EXPECT_EQ(events.count, 0);
  l.setEnmFogModel(2);
  EXPECT_EQ(events.count, 1);
  // These three announce without comparing: 68.4 and 1 are the values already held, yet the count
  // goes from 1 to 4.
  l.setFogColor_SendRGB(0, 0, 0);
  l.setLightSpotCutOffAllLights(68.4f);
  l.setLightSpotExponentAllLights(1);
  EXPECT_EQ(events.count, 4);
  // These five calls stay silent, the alpha setter because its last argument is 3; with -1 it
  // announces once.
  l.setFogColorByRGBA(1, 0.5f);
  l.setMaterialPropertyRGBA(0, 0, 0.5f);
  l.setLightComponentRGBAAllLights(0, 0, 0.1f);
  l.setLightingEnabled(false);
  l.setLightComponentAlpha(0, 0.5f, 3);
  EXPECT_EQ(events.count, 4);
  l.setLightComponentAlpha(0, 0.5f, -1);
  EXPECT_EQ(events.count, 5);
  l.setAttenuation_LinearTerm(0);
  EXPECT_EQ(events.count, 5);
  l.setAttenuation_LinearTerm(0.2);
  EXPECT_EQ(events.count, 6);
  // The number is stored either way but announced only while predefined materials are on: the
  // switch makes the count 7 and material 4 makes it 8.
  l.setCurrentSelectedmaterialIfbUsematerial(3); // predefined materials are off
  EXPECT_EQ(events.count, 6);
  EXPECT_EQ(l.CurrentSelectedmaterialIfbUsematerial(), 3);
  l.setbUsePredefinedMaterial(true);
  l.setCurrentSelectedmaterialIfbUsematerial(4);
  EXPECT_EQ(events.count, 8);
}

TEST(CLighting, LightIndexesOutsideTheEightAreRefused) {
  CLighting l;
  EventCounter events(l);
  // Here an index outside 0 to 7 reads as false, and a write to it raises no event and no error.
  EXPECT_FALSE(l.bLightIsEnabled(8));
  EXPECT_FALSE(l.bLightIsEnabled(-1));
  l.setbLightIsEnabled(8, false);
  EXPECT_EQ(events.count, 0);
  // The other indexed members raise 9 instead of reading past their tables.
  for (auto call : std::vector<std::function<void()>>{
           [&] { l.lightSpotexponent(8); }, [&] { l.setLightSpotCutOff_0_to_180(-1, 10); },
           [&] { l.getLightComponentRGBA(0, 3, 0); }, [&] { l.getMaterialPropertyRGBA(4, 0); },
           [&] { l.getGlobalAmbientTerm(4); }, [&] { l.setbTrackColorMaterial(4, true); },
           [&] { l.presetMaterial(0); }, [&] { l.presetMaterial(31); }}) {
    // The indexes tried lie just outside the valid ones: lights 0 to 7, light components 0 to 2,
    // material properties and ambient terms 0 to 3, preset materials 1 to 30. ADD_FAILURE does not
    // throw, so the loop still reaches the remaining calls.
    try {
      call();
      ADD_FAILURE() << "an index out of range was accepted";
    } catch (const vbrt::RtError &error) {
      EXPECT_EQ(error.Number(), 9);
    }
  }
}

TEST(CLighting, CaptionsAndTheMaterialList) {
  EXPECT_EQ(CLighting::getLightCaption(0), "(xMax,yMax,zMax)");
  EXPECT_EQ(CLighting::getLightCaption(7), "(xMin,yMin,zMin)");
  EXPECT_EQ(CLighting::getLightCaption(9), "Unknown light index '9' in getLightCaption");
  CLighting l;
  QComboBox list;
  l.loadMaterialNamesIntoComboBox(list);
  ASSERT_EQ(list.count(), 30);
  EXPECT_EQ(list.itemText(0), "Brass");
  EXPECT_EQ(list.itemText(21), "yellow plastic ");
  EXPECT_EQ(list.itemText(22), "Greenplastic");
  EXPECT_EQ(list.itemText(29), "Cyan rubber");
  // Rows count from 0 and materials from 1: row 5 carries material 6, and the default material 7
  // is selected at row 6.
  EXPECT_EQ(list.itemData(5).toInt(), 6);
  EXPECT_EQ(l.selectedMaterialListIndex(), 6);
  EXPECT_EQ(l.presetMaterial(14).specular[3], 0.8f);
  EXPECT_EQ(l.presetMaterial(14).ambient[3], 0.82f);
}

TEST(CLighting, TrackingIgnoresEmission) {
  CLighting l;
  for (int p = 0; p < 3; ++p)
    l.setbTrackColorMaterial(p, false);
  // Index 3 alone does not count as tracking; it takes one of 0 to 2.
  l.setbTrackColorMaterial(3, true);
  EXPECT_FALSE(l.bAnyTrackColorMaterial());
  l.setbTrackColorMaterial(1, true);
  EXPECT_TRUE(l.bAnyTrackColorMaterial());
}

TEST(CLighting, SavingAndLoadingGivesBackEveryValue) {
  CLighting original;
  original.setExtraPrefixForNextSaveLoad("P_CVIEW3D");
  original.setFogColor_SendRGB(0.1, 0.2, 0.3);
  original.setbLightIsEnabled(4, false);
  original.setLightSpotexponent(2, 7.5f);
  original.setMaterial_notpreset_Shininess(12.25);
  CViewSaver saver;
  original.saveProperties(saver);
  EXPECT_EQ(saver.getFloatValue("P_CVIEW3D_Lighting_FogColor_2", -1), 0.3f);
  // The indexes are component, light and RGBA term, so 2_7_3 is the last of 3 x 8 x 4 = 96 keys.
  EXPECT_TRUE(saver.hasKey("P_CVIEW3D_Lighting_LightComponents_RGBA_2_7_3"));
  EXPECT_EQ(saver.keys().front(), "P_CVIEW3D_Lighting_DrawLightLines");
  EXPECT_EQ(saver.keys().back(), "P_CVIEW3D_Lighting_Material_notpreset_Shininess");

  CLighting loaded;
  EventCounter events(loaded);
  loaded.setExtraPrefixForNextSaveLoad("P_CVIEW3D");
  loaded.loadProperties(saver);
  EXPECT_EQ(events.count, 0) << "loading announces nothing";
  // Both objects have done one save or load since their prefix was set, so the key names must
  // agree along with the values.
  EXPECT_EQ(Saved(loaded), Saved(original));
  // A new object holds 0.7 too, but a load without this key gives 0, so the value must have come
  // from the saver.
  EXPECT_EQ(loaded.getGlobalAmbientTerm(0), 0.7f);
  EXPECT_FALSE(loaded.bLightIsEnabled(4));
}

TEST(CLighting, SavedKeysComeInTheFormatsOrder) {
  CLighting l;
  l.setExtraPrefixForNextSaveLoad("P");
  const auto saved = Saved(l);
  std::vector<std::string> keys;
  for (const auto &[key, value] : saved)
    keys.push_back(key);
  const auto at = [&](const std::string &key) {
    return std::find(keys.begin(), keys.end(), "P_Lighting" + key) - keys.begin();
  };
  // 17 single settings with the fog colour and the ambient term, then per light: enabled,
  // attenuation, 3 x 4 components, 4 position and 3 direction values, 5 spot terms; 16
  // material colours, 4 + 4 material flags, 2 shininess and 7 value-material settings.
  EXPECT_EQ(keys.size(), 17u + 8 + 8 + 96 + 32 + 24 + 40 + 16 + 4 + 4 + 2 + 7);
  // Exponent and attenuation are grouped by light: those of light 0 end before light 1 begins. The
  // colours are grouped by component instead, with light 7 of component 0 ahead of light 0 of
  // component 1.
  EXPECT_LT(at("_LightSpotExponent_0"), at("_LightConstantAttenuation_0"));
  EXPECT_LT(at("_LightQuadraticAttenuation_0"), at("_LightSpotExponent_1"));
  EXPECT_LT(at("_LightComponents_RGBA_0_7_3"), at("_LightComponents_RGBA_1_0_0"));
  EXPECT_LT(at("_UseLightModelLocalViewer"), at("_LightIsEnabled_0"));
}

TEST(CLighting, LoadingAViewWithoutLightingKeysTakesTheFormatsDefaults) {
  CLighting l;
  l.setExtraPrefixForNextSaveLoad("P");
  CViewSaver empty;
  // Loading replaces the constructor's values even where no key exists: the cut-off goes from 68.4
  // to 0, the shininess from 89 to 0.9 and the lights go off, while the master switch is still on.
  l.loadProperties(empty);
  for (int i = 0; i < 8; ++i) {
    EXPECT_FALSE(l.bLightIsEnabled(i));
    EXPECT_EQ(l.lightSpotCutOff_0_to_180(i), 0.0f);
  }
  EXPECT_EQ(l.CurrentSelectedmaterialIfbUsematerial(), 0);
  EXPECT_TRUE(l.material_notpreset_TransparencyBasedOnValue());
  EXPECT_EQ(l.material_notpreset_EmissionScaleFactor_0_1(), 0.9f);
  EXPECT_EQ(l.material_notpreset_SpecularScaleFactor_0_1(), 0.9f);
  EXPECT_EQ(l.material_notpreset_Shininess(), 0.9f);
  EXPECT_EQ(l.getGlobalAmbientTerm(0), 0.0f);
  EXPECT_TRUE(l.getIsLightingEnabled());
  EXPECT_EQ(l.selectedMaterialListIndex(), -1) << "material 0 is in no list";
}
