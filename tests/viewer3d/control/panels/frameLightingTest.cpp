/*
 * Works the lighting panel's sliders, boxes, colour labels, options and tabs, and checks what
 * arrives in the view's lighting properties. A slider counts only when the mouse is released over
 * it, a typed number on Enter, and a colour when it is chosen. The other direction is tested as
 * well: loading the panel shows the stored values, rounded or replaced by the nearest thing a
 * control can show, without writing them back. Most cases are tables whose rows hold a function
 * that reads the one property concerned.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTabBar>

#include "platform/forms/CommitLineEdit.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/FormsSlider.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/viewer3d/control/panels/PanelHostTestSupport.h"
#include "tests/viewer3d/control/panels/PanelTestSupport.h"
#include "viewer3d/control/panels/frameLighting.h"
#include "viewer3d/scene/CLighting.h"
#include "viewer3d/view/CView3D.h"

using namespace oxel;

namespace {

// Each test starts with a new view and a panel that has not been loaded yet; tests that need the
// controls to match the lighting call loadLightingControls() themselves.
class LightingPanelTest : public ::testing::Test {
protected:
  LightingPanelTest() : scope(responder), panel(host, &control) {}
  CLighting &lighting() { return host.view->LightingProperties(); }
  // Setting the position only moves the slider. The release event that follows is what makes the
  // panel apply it, so both are needed in this order.
  void release(forms::FormsSlider *slider, int position) {
    slider->SetValue(position);
    paneltest::releaseMouseOver(*slider);
  }

  forms::ScriptedResponder responder;
  forms::ScopedResponder scope;
  FakePanelHost host;
  QWidget control;
  frameLighting panel;
};

struct SliderCase {
  // Chooses between the two groups of sliders, whose indexes both start at 0.
  bool material;
  int index;
  int position;
  double (*read)(CLighting &);
  double expected;
  const char *label;
};

// Most rows divide the position by 100. Material slider 1 stores 100 minus the position, though
// its label still shows the position itself. The light rows each read a different light, such as
// 7, 5 or 3, although one slider serves them all.
const SliderCase kSliders[] = {
    {true, 0, 25, [](CLighting &l) { return l.material_notpreset_TransparencyValueIfNotBasedOnValue_0_1(); },
     0.25, "25%"},
    // The shininess slider runs backwards: its right end is no shine at all.
    {true, 1, 100, [](CLighting &l) { return l.material_notpreset_Shininess(); }, 0, "100%"},
    {true, 1, 0, [](CLighting &l) { return l.material_notpreset_Shininess(); }, 100, "0%"},
    {true, 2, 60, [](CLighting &l) { return l.material_notpreset_EmissionScaleFactor_0_1(); }, 0.6, "60%"},
    {true, 3, 10, [](CLighting &l) { return l.material_notpreset_AmbientScaleFactor_0_1(); }, 0.1, "10%"},
    {true, 4, 70, [](CLighting &l) { return l.material_notpreset_DiffusiveScaleFactor_0_1(); }, 0.7, "70%"},
    {true, 5, 5, [](CLighting &l) { return l.material_notpreset_SpecularScaleFactor_0_1(); }, 0.05, "5%"},
    {false, 0, 30, [](CLighting &l) { return double(l.getGlobalAmbientTerm(1)); }, 0.3, "30%"},
    {false, 1, 40, [](CLighting &l) { return double(l.getLightComponentRGBA(7, CLighting::Ambient, 2)); },
     0.4, "40%"},
    {false, 2, 45, [](CLighting &l) { return double(l.getLightComponentRGBA(5, CLighting::Diffuse, 0)); },
     0.45, "45%"},
    {false, 3, 80, [](CLighting &l) { return double(l.getLightComponentRGBA(3, CLighting::Specular, 1)); },
     0.8, "80%"},
    // 50 % of the widest beam (90 degrees) on every light.
    {false, 4, 50, [](CLighting &l) { return double(l.lightSpotCutOff_0_to_180(6)); }, 45, "50%"},
    {false, 5, 20, [](CLighting &l) { return double(l.lightSpotexponent(2)); }, 20, "20%"},
};

TEST_F(LightingPanelTest, ReleasingASliderAppliesItsFractionAndShowsItAsAPercentage) {
  for (const SliderCase &c : kSliders) {
    SCOPED_TRACE(std::string(c.material ? "material " : "light ") + std::to_string(c.index) + " at " +
                 std::to_string(c.position));
    forms::FormsSlider *slider =
        c.material ? panel.sliderMaterialProperties(c.index) : panel.sliderLightProperties(c.index);
    release(slider, c.position);
    // The tolerance is there because some values are kept as float: 0.3 as a float is not exactly
    // 0.3 as a double.
    EXPECT_NEAR(c.read(lighting()), c.expected, 1e-6);
    QLabel *label =
        c.material ? panel.lblSliderMaterialProperties(c.index) : panel.lblSliderLightProperties(c.index);
    EXPECT_EQ(label->text(), c.label);
  }
}

TEST_F(LightingPanelTest, AllEightSpotlightsTakeTheWidthAndTheSliderComesBackThere) {
  release(panel.sliderLightProperties(4), 50);
  for (int light = 0; light < CLighting::kLightCount; ++light)
    EXPECT_FLOAT_EQ(lighting().lightSpotCutOff_0_to_180(light), 45.0f);
  // Moves the slider away without a release, so the stored width stays at 45 degrees. Loading then
  // has to work the position out again: 45 of 90 is 50.
  panel.sliderLightProperties(4)->SetValue(0);
  panel.loadLightingControls();
  EXPECT_EQ(panel.sliderLightProperties(4)->Value(), 50);
}

TEST_F(LightingPanelTest, MovingASliderWithoutReleasingTheMouseAppliesNothing) {
  const double before = lighting().material_notpreset_EmissionScaleFactor_0_1();
  panel.sliderMaterialProperties(2)->SetValue(90);
  EXPECT_EQ(lighting().material_notpreset_EmissionScaleFactor_0_1(), before);
}

TEST_F(LightingPanelTest, LoadingRoundsHalvesToEvenAndLeavesTheValue) {
  // 0.125 x 100 = 12.5, which rounds to the even 12.
  lighting().setGlobalAmbientTerm(0.125, 0.125, 0.125);
  host.changes.clear();
  panel.loadLightingControls();
  EXPECT_EQ(panel.sliderLightProperties(0)->Value(), 12);
  EXPECT_EQ(panel.lblSliderLightProperties(0)->text(), "13%"); // the label rounds the percentage itself
  // Had loading written the slider's 12 back, this would read 0.12.
  EXPECT_FLOAT_EQ(lighting().getGlobalAmbientTerm(0), 0.125f);
  EXPECT_TRUE(host.changes.empty());
}

// A fog model of 7 appears as the option at index 2 and a shading model of 0 as the one at index
// 1. The stored numbers must survive, so that merely looking at the panel alters nothing.
TEST_F(LightingPanelTest, LoadingShowsValuesThePanelCannotHoldWithoutChangingThem) {
  lighting().setEnmFogModel(7);
  lighting().setEnmShadingModel(0);
  host.changes.clear();
  panel.loadLightingControls();
  EXPECT_TRUE(panel.optFogModel(2)->Value());
  EXPECT_TRUE(panel.optShading(1)->Value());
  EXPECT_EQ(lighting().enmFogModel(), 7);
  EXPECT_EQ(lighting().enmShadingModel(), 0);
  EXPECT_TRUE(host.changes.empty());
}

TEST_F(LightingPanelTest, TypedNumbersBelowZeroOrNoNumbersChangeNothing) {
  // The box numbers are indexes into the panel's text boxes and follow no order by property, so
  // each row names its reader.
  struct Case {
    int box;
    const char *typed;
    double (*read)(CLighting &);
    double expected; // NaN: unchanged
  } cases[] = {
      {31, "-1", [](CLighting &l) { return double(l.FogDensity_Exp_andExp2_Only()); }, NAN},
      {31, "abc", [](CLighting &l) { return double(l.FogDensity_Exp_andExp2_Only()); }, NAN},
      {31, "0.002", [](CLighting &l) { return double(l.FogDensity_Exp_andExp2_Only()); }, 0.002},
      {34, "0.5", [](CLighting &l) { return double(l.FogColorByRGBA(3)); }, 0.5},
      {25, "0.4", [](CLighting &l) { return double(l.getMaterialPropertyRGBA(0, 3)); }, 0.4},
      {18, "0.3", [](CLighting &l) { return double(l.getMaterialPropertyRGBA(1, 3)); }, 0.3},
      {14, "0,2", [](CLighting &l) { return double(l.getMaterialPropertyRGBA(2, 3)); }, 0.2},
      {29, "0.1", [](CLighting &l) { return double(l.getMaterialPropertyRGBA(3, 3)); }, 0.1},
      {12, "170", [](CLighting &l) { return double(l.lightSpotCutOff_0_to_180(4)); }, 170},
      {30, "12", [](CLighting &l) { return double(l.lightSpotexponent(1)); }, 12},
      {13, "64", [](CLighting &l) { return double(l.materialShininess_NonNegative()); }, 64},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.box) + " <- " + c.typed);
    // Read before typing, since a refused entry is judged against the value the lighting had and
    // not against a fixed number.
    const double before = c.read(lighting());
    paneltest::typeAndEnter(*panel.txtLightProp(c.box), c.typed);
    // NaN marks the rows that expect no change. It has to be tested with isnan because NaN is not
    // equal even to itself.
    EXPECT_NEAR(c.read(lighting()), std::isnan(c.expected) ? before : c.expected, 1e-6);
    EXPECT_EQ(panel.txtLightProp(c.box)->text(), c.typed); // the box keeps what was typed
  }
}

TEST_F(LightingPanelTest, AChosenColourReachesItsLightingColour) {
  const long blueish = 0x804020; // red 0x20, green 0x40, blue 0x80
  const double r = 0x20 / 255.0, g = 0x40 / 255.0, b = 0x80 / 255.0;
  // Colour labels 1 to 3 set a component of the lights, and the rows read lights 7, 0 and 4 to
  // show that the choice is not limited to the first one.
  struct Case {
    int label;
    float (*channel)(CLighting &, int);
  } cases[] = {
      {0, [](CLighting &l, int c) { return l.FogColorByRGBA(c); }},
      {1, [](CLighting &l, int c) { return l.getLightComponentRGBA(7, CLighting::Ambient, c); }},
      {2, [](CLighting &l, int c) { return l.getLightComponentRGBA(0, CLighting::Diffuse, c); }},
      {3, [](CLighting &l, int c) { return l.getLightComponentRGBA(4, CLighting::Specular, c); }},
      {4, [](CLighting &l, int c) { return l.getMaterialPropertyRGBA(0, c); }},
      {5, [](CLighting &l, int c) { return l.getMaterialPropertyRGBA(1, c); }},
      {6, [](CLighting &l, int c) { return l.getMaterialPropertyRGBA(2, c); }},
      {7, [](CLighting &l, int c) { return l.getMaterialPropertyRGBA(3, c); }},
      {8, [](CLighting &l, int c) { return l.getGlobalAmbientTerm(c); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    panel.applyColorToLighting(c.label, blueish);
    EXPECT_NEAR(c.channel(lighting(), 0), r, 1e-6);
    EXPECT_NEAR(c.channel(lighting(), 1), g, 1e-6);
    EXPECT_NEAR(c.channel(lighting(), 2), b, 1e-6);
    // QColor takes red first, so the bytes stand in the reverse order of the number 0x804020.
    EXPECT_EQ(panel.lblColor(c.label)->palette().color(QPalette::Window), QColor(0x20, 0x40, 0x80));
  }
}

TEST_F(LightingPanelTest, ACancelledColourChooserKeepsTheColour) {
  // Red is in the lowest byte, so this is pure red and the channels read 1 and 0 afterwards.
  panel.applyColorToLighting(5, 0x0000FF);
  // Queued before the mouse release, because the release opens the chooser and the answer must
  // already be waiting.
  responder.queueDialogCancel();
  paneltest::releaseMouseOver(*panel.lblColor(5));
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_EQ(responder.dialogs()[0].kind, forms::FileDialogRequest::Kind::Color);
  EXPECT_FLOAT_EQ(lighting().getMaterialPropertyRGBA(1, 0), 1.0f);
  EXPECT_FLOAT_EQ(lighting().getMaterialPropertyRGBA(1, 1), 0.0f);
}

TEST_F(LightingPanelTest, ChecksAndOptionsWriteTheirState) {
  panel.loadLightingControls();
  panel.chkEnableLight(3)->SetValue(forms::vbUnchecked);
  EXPECT_FALSE(lighting().bLightIsEnabled(3));
  // The neighbouring light is read too, to show that only the light of that check box went off.
  EXPECT_TRUE(lighting().bLightIsEnabled(2));
  panel.optFogModel(0)->SetValue(true);
  EXPECT_EQ(lighting().enmFogModel(), 0);
  // Both shading options are chosen in turn, so at least one of the two choices has to change the
  // stored number, whatever it was at the start.
  panel.optShading(0)->SetValue(true);
  EXPECT_EQ(lighting().enmShadingModel(), 7424);
  panel.optShading(1)->SetValue(true);
  EXPECT_EQ(lighting().enmShadingModel(), 7425);
  panel.optMaterialTransparency(0)->SetValue(true);
  EXPECT_TRUE(lighting().material_notpreset_TransparencyBasedOnValue());
  panel.optMaterialTransparency(1)->SetValue(true);
  EXPECT_FALSE(lighting().material_notpreset_TransparencyBasedOnValue());
  EXPECT_EQ(panel.chkEnableLight(0)->text(), "(xMax,yMax,zMax)");
  EXPECT_EQ(panel.chkEnableLight(7)->text(), "(xMin,yMin,zMin)");
}

TEST_F(LightingPanelTest, ChoosingAPresetMaterialStoresItsNumber) {
  panel.loadLightingControls();
  QComboBox *presets = panel.cmbPresetMaterials();
  // Positions 1 and 2 must both exist, since one of them is picked below.
  ASSERT_GT(presets->count(), 2);
  EXPECT_EQ(presets->currentIndex(), lighting().selectedMaterialListIndex());
  // Picks a position other than the current one, so that the stored number has to change hands.
  const int position = presets->currentIndex() == 1 ? 2 : 1;
  presets->setCurrentIndex(position);
  // Setting the index from code does not emit activated, which Qt keeps for a choice by the user,
  // so the test emits it. The number stored is the entry's data and not its position in the list.
  emit presets->activated(position);
  EXPECT_EQ(lighting().CurrentSelectedmaterialIfbUsematerial(), presets->itemData(position).toInt());
}

TEST_F(LightingPanelTest, TheTabStripShowsOnePageAtATimeAndIsBuiltOnce) {
  // Called twice on purpose: the count of 3 below would fail if the second call added the tabs
  // again.
  panel.buildTabStrip();
  panel.buildTabStrip();
  QTabBar *tabs = panel.tabstripLighting();
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(0), "Material and Lighting Properties");
  EXPECT_EQ(tabs->tabText(1), "Fog Options");
  EXPECT_EQ(tabs->tabText(2), "Lights Enabled");
  for (int tab = 1; tab <= 3; ++tab) {
    SCOPED_TRACE(tab);
    // The tab bar counts from 0 and the panel's frames from 1, hence the minus one. Clicking tab 0
    // must show frame 1 and hide frames 2 and 3.
    emit tabs->tabBarClicked(tab - 1);
    for (int other = 1; other <= 3; ++other)
      EXPECT_EQ(panel.tabFrame(other)->isVisibleTo(&panel), other == tab);
  }
}

} // namespace
