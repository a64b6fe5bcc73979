#pragma once
// The control's lighting panel along its bottom edge: sliders, colour labels, check boxes
// and a few boxes for exact numbers that write straight into the view's lighting (lights,
// fog, surface material). The panel keeps no lighting of its own: the lighting announces
// each change, the control repaints and fills the panel again from it. Three pages
// ("Material and Lighting Properties", "Fog Options", "Lights Enabled") share one tab strip;
// the "Material Properties" frame stands beside them.
#include <QWidget>
#include <array>
#include <map>

class QComboBox;
class QGroupBox;
class QLabel;
class QTabBar;

namespace forms {
class CommitLineEdit;
class FormsCheckBox;
class FormsOptionButton;
class FormsSlider;
} // namespace forms

namespace oxel {

class CLighting;
class IPanelHost;

class frameLighting : public QWidget {
  Q_OBJECT
public:
  // Height of the tallest page in twips; the frame is 30 pixels more than that.
  static constexpr int kPageHeight = 2595;

  frameLighting(IPanelHost &host, QWidget *parent = nullptr);

  void loadLightingControls();
  void applyLightPropTextBox(int index);
  // A packed colour (red in the lowest byte) chosen for colour label `index` (0 to 8).
  void applyColorToLighting(int index, long colour);
  // The release of the mouse over slider `index` of the material (0 to 5) or light (0 to 5)
  // row applies its position.
  void applyMaterialSlider(int index);
  void applyLightSlider(int index);

  // The three tabs of the strip; a repeated build leaves them as they are.
  void buildTabStrip();
  void hideLightingTabFrames();
  void showLightingTabFrame(int tab);
  QTabBar *tabstripLighting() const { return mTabs; }
  QWidget *tabFrame(int tab) const { return mPages.at(static_cast<size_t>(tab - 1)); }

  forms::FormsSlider *sliderMaterialProperties(int index) const { return mMaterialSliders.at(size_t(index)); }
  forms::FormsSlider *sliderLightProperties(int index) const { return mLightSliders.at(size_t(index)); }
  QLabel *lblSliderMaterialProperties(int index) const { return mMaterialValues.at(size_t(index)); }
  QLabel *lblSliderLightProperties(int index) const { return mLightValues.at(size_t(index)); }
  QLabel *lblColor(int index) const { return mColors.at(size_t(index)); }
  forms::CommitLineEdit *txtLightProp(int index) const { return mTexts.at(index); }
  forms::FormsCheckBox *chkEnableLight(int light) const { return mEnableLight.at(size_t(light)); }
  forms::FormsOptionButton *optFogModel(int model) const { return mFogModel.at(size_t(model)); }
  forms::FormsOptionButton *optShading(int index) const { return mShading.at(size_t(index)); }
  forms::FormsOptionButton *optMaterialTransparency(int index) const {
    return mTransparency.at(size_t(index));
  }
  QComboBox *cmbPresetMaterials() const { return mPresets; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  CLighting *lighting() const;
  QWidget *buildMaterialAndLightingPage();
  QWidget *buildFogPage();
  QWidget *buildLightsPage();
  QGroupBox *buildMaterialProperties();
  QGroupBox *buildSliderGroup(const QString &caption, bool material);
  forms::CommitLineEdit *addText(int index, QWidget *parent);
  QLabel *addColor(int index, QWidget *parent);
  forms::FormsCheckBox *addCheck(const QString &caption, QWidget *parent, void (CLighting::*setter)(bool));
  forms::FormsCheckBox *addIndexedCheck(QWidget *parent, int index, void (CLighting::*setter)(int, bool));
  void chooseColor(int index);
  template <class Write> void write(Write write);

  IPanelHost &mHost;
  bool mLoading = false;
  QTabBar *mTabs = nullptr;
  std::array<QWidget *, 3> mPages{};
  std::array<forms::FormsSlider *, 6> mMaterialSliders{}, mLightSliders{};
  std::array<QLabel *, 6> mMaterialValues{}, mLightValues{};
  std::array<QLabel *, 9> mColors{};
  std::map<int, forms::CommitLineEdit *> mTexts;
  // The material alpha boxes: material property 0 to 3 -> text box.
  std::array<int, 4> mMaterialTextBoxes{25, 18, 14, 29};
  std::array<forms::FormsCheckBox *, 8> mEnableLight{};
  std::array<forms::FormsCheckBox *, 4> mTrackColor{};
  std::array<forms::FormsOptionButton *, 3> mFogModel{};
  std::array<forms::FormsOptionButton *, 2> mShading{};
  std::array<forms::FormsOptionButton *, 2> mTransparency{};
  forms::FormsCheckBox *mUseSceneColor = nullptr;
  forms::FormsCheckBox *mEnableFog = nullptr;
  forms::FormsCheckBox *mEnableShininess = nullptr;
  forms::FormsCheckBox *mUsePreset = nullptr;
  QComboBox *mPresets = nullptr;
};

} // namespace oxel
