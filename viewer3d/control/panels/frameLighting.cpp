/*
 * Builds the lighting panel from helper methods that register sliders, text boxes and colour
 * labels under numbers, and those numbers later decide which lighting setting a control reads and
 * writes. A change by the analyst goes from a Click, Commit, list choice or mouse release through
 * write() to the current view's CLighting. loadLightingControls runs the other way and holds
 * mLoading meanwhile, so that filling the controls does not write back. The three pages share one
 * column, and buildTabStrip has to run to title the tabs and leave a single page visible.
 */
#include "viewer3d/control/panels/frameLighting.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>
#include <QVBoxLayout>
#include <cmath>

#include "platform/forms/CommitLineEdit.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/FormsSlider.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/control/panels/IPanelHost.h"
#include "viewer3d/control/panels/modPanelText.h"
#include "viewer3d/scene/CLighting.h"
#include "viewer3d/util/modColorUtilities.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/ScopedFlag.h"

namespace oxel {

namespace {

// The numeric values of OpenGL's GL_FLAT and GL_SMOOTH, which is the form in which the lighting
// takes and returns its shading model.
constexpr int kGlFlat = 7424;
constexpr int kGlSmooth = 7425;
constexpr int kSliderMaximum = 100;
// Components of all lights behind light sliders / colour labels 1, 2 and 3.
constexpr int kComponentOfRow[4] = {-1, CLighting::Ambient, CLighting::Diffuse, CLighting::Specular};

struct SliderRow {
  const char *caption;
  const char *toolTip;
};
// The position of a row is its slider number: the switch in applyMaterialSlider and the material
// array in loadLightingControls use the same order, so a row can only be moved together with both.
constexpr SliderRow kMaterialRows[6] = {
    {"\u03b1", "Transparency - can be based on the interpolated value or set with the slider bar"},
    {"Shininess", ""},
    {"Emission",
     "How much light is \"emitted\" from the surface, independent of how much external light there is"},
    {"Ambient", "How the object reacts to ambient light"},
    {"Diffusive",
     "How the object reacts to \"diffusive\" light. This depends on the angle at which the light "
     "strikes the surface, but not on the view angle."},
    {"Specular",
     "How the object reacts to the spotlight; this depends on both the light angle and the view angle"}};
// The position is again the slider number, here for applyLightSlider and the light array in
// loadLightingControls. Rows 1 to 3 also share their number with a colour label.
constexpr SliderRow kLightRows[6] = {
    {"Scene", "Global light for the scene - interacts with material's Ambient property"},
    {"Ambient", "The Ambient component of each light - interacts with the material's Ambient property"},
    {"Diffusive",
     "The Diffusive component of each light - interacts with the material's Diffusive property, and "
     "depends on angle that light hits the object"},
    {"Specular",
     "The Specular component of each light - interacts with the material's Specular property, and "
     "depends on angle that light hits the object, and viewing angle"},
    {"Spotlight Width", "How wide the beam of each spotlight is"},
    {"Spotlight Fade", "How fast the light intensity drops off from the center of the spotlight"}};

QString percent(double fraction) {
  return modPanelText::formatted(fraction, "0%");
}

// Fractions become whole slider steps of 0.01, so 0.374 lands on 37. The slider is therefore
// coarser than the setting, and a loaded position must not be written back.
int sliderPosition(double fraction) {
  return static_cast<int>(vbrt::Round(fraction * kSliderMaximum));
}

void setChecked(forms::FormsCheckBox *box, bool checked) {
  box->SetValue(checked ? forms::vbChecked : forms::vbUnchecked);
}

// Only vbChecked counts as true; any other state of the box reads as false.
bool isChecked(const forms::FormsCheckBox *box) {
  return box->Value() == forms::vbChecked;
}

QGroupBox *group(const QString &caption, QWidget *parent) {
  auto *result = new QGroupBox(caption, parent);
  return result;
}

} // namespace

frameLighting::frameLighting(IPanelHost &host, QWidget *parent) : QWidget(parent), mHost(host) {
  setObjectName("frameLighting");
  setFont(QFont("Times New Roman", 8));
  auto *outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *tabColumn = new QVBoxLayout;
  tabColumn->setSpacing(0);
  mTabs = new QTabBar(this);
  mTabs->setObjectName("tabstripLighting");
  // One untitled tab is enough here: buildTabStrip gives it its text and adds the other two.
  mTabs->addTab(QString());
  tabColumn->addWidget(mTabs, 0, Qt::AlignLeft);
  // The builders also fill the control arrays that loadLightingControls uses, so they all have to
  // run before the panel is loaded. The order of the pages is the order of the tabs.
  mPages = {buildMaterialAndLightingPage(), buildFogPage(), buildLightsPage()};
  for (QWidget *page : mPages) {
    page->setFixedHeight(forms::Twips::ToPixels(kPageHeight));
    tabColumn->addWidget(page);
  }
  tabColumn->addStretch();
  outer->addLayout(tabColumn, 1);
  outer->addWidget(buildMaterialProperties());
  // The tab bar counts from 0 and showLightingTabFrame from 1. This signal reports mouse clicks,
  // not setCurrentIndex, which is why buildTabStrip shows its first page itself.
  connect(mTabs, &QTabBar::tabBarClicked, this, [this](int index) {
    hideLightingTabFrames();
    showLightingTabFrame(index + 1);
  });
  setFixedHeight(30 + forms::Twips::ToPixels(kPageHeight));
}

CLighting *frameLighting::lighting() const {
  // The view is asked for on every call instead of being kept, so a replaced view is picked up at
  // once. The result is null while the host has no view, and callers have to test it.
  CView3D *view = mHost.getCView3D();
  return view ? &view->LightingProperties() : nullptr;
}

// The panel's controls write nothing while the panel is filled from the lighting: a value
// the panel cannot show (a fog model of 5 shows as "Exp2") must not be written back.
template <class Write> void frameLighting::write(Write write) {
  // Without a view the change is dropped. An error raised by a setter ends here and does not
  // travel up through Qt's signal delivery, which is not built to carry exceptions.
  if (CLighting *target = lighting(); target != nullptr && !mLoading)
    vbrt::IgnoreErrors([&] { write(*target); });
}

// --- building

QWidget *frameLighting::buildMaterialAndLightingPage() {
  auto *page = new QWidget(this);
  page->setObjectName("frameMaterialAndLightingProperties");
  // buildTabStrip reads this property for the text of the tab, so each page must set it.
  page->setProperty("caption", "Material and Lighting Properties");
  auto *row = new QHBoxLayout(page);
  row->setContentsMargins(2, 2, 2, 2);
  row->addWidget(buildSliderGroup("Material", true));
  row->addWidget(buildSliderGroup("Light", false));

  auto *presets = new QVBoxLayout;
  mUsePreset = addCheck("Use Preset Material", page, &CLighting::setbUsePredefinedMaterial);
  presets->addWidget(mUsePreset);
  mPresets = new QComboBox(page);
  mPresets->setObjectName("cmbPresetMaterials");
  presets->addWidget(mPresets);
  // A person's choice only: refilling the list moves its selection without a choice.
  connect(mPresets, &QComboBox::activated, this, [this](int position) {
    // The material number comes from the data stored with the list entry, not from its position,
    // so the list may be in any order.
    const long number = mPresets->itemData(position).toInt();
    write([number](CLighting &l) { l.setCurrentSelectedmaterialIfbUsematerial(number); });
  });
  // Typed spot values: kept off the screen as designed.
  for (int hidden : {12, 30})
    addText(hidden, page)->hide();
  auto *shading = group("Shading", page);
  mShading = {new forms::FormsOptionButton("Flat", shading), new forms::FormsOptionButton("Smooth", shading)};
  for (int i = 0; i < 2; ++i)
    connect(mShading[size_t(i)], &forms::FormsOptionButton::Click, this,
            [this, i] { write([i](CLighting &l) { l.setEnmShadingModel(i == 0 ? kGlFlat : kGlSmooth); }); });
  // The group is hidden and in no layout, but its two buttons must exist because
  // loadLightingControls selects one of them.
  shading->hide();
  presets->addStretch();
  row->addLayout(presets);
  return page;
}

// Serves both slider groups: the flag picks the row texts and the member arrays to fill. The light
// group also gets colour labels and the scene colour box, the material group the choice of
// transparency source.
QGroupBox *frameLighting::buildSliderGroup(const QString &caption, bool material) {
  auto *box = group(caption, this);
  auto *grid = new QGridLayout(box);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setVerticalSpacing(0);
  const SliderRow *rows = material ? kMaterialRows : kLightRows;
  // These are references, so the loop below stores the new widgets directly in the members.
  auto &sliders = material ? mMaterialSliders : mLightSliders;
  auto &values = material ? mMaterialValues : mLightValues;
  for (int i = 0; i < 6; ++i) {
    auto *name = new QLabel(QString::fromUtf8(rows[i].caption), box);
    name->setToolTip(rows[i].toolTip);
    grid->addWidget(name, i, 0);
    auto *slider = new forms::FormsSlider(Qt::Horizontal, box);
    slider->SetRange(0, kSliderMaximum);
    slider->setObjectName(
        QStringLiteral("%1%2").arg(material ? "sliderMaterialProperties" : "sliderLightProperties").arg(i));
    // No slider signal is connected. The position is applied by eventFilter when the mouse is
    // released, so neither the lighting nor the percentage follows during a drag.
    slider->installEventFilter(this);
    slider->setMinimumWidth(90);
    grid->addWidget(slider, i, 1);
    values[size_t(i)] = new QLabel("0%", box);
    // Room for the widest text, "100%", keeps the column from changing width as the numbers
    // change.
    values[size_t(i)]->setMinimumWidth(QFontMetrics(values[size_t(i)]->font()).horizontalAdvance("100%") + 2);
    grid->addWidget(values[size_t(i)], i, 2);
    sliders[size_t(i)] = slider;
    if (!material && i >= 1 && i <= 3)
      grid->addWidget(addColor(i, box), i, 3);
    // The scene colour has label 8, not 0, because label 0 is the fog colour.
    if (!material && i == 0) {
      grid->addWidget(addColor(8, box), i, 3);
      mUseSceneColor = addCheck("Scene Color", box, &CLighting::setUseGlobalAmbientTerm);
      grid->addWidget(mUseSceneColor, i, 4);
    }
  }
  // Button 0 means that transparency follows the value and button 1 that the slider's setting
  // counts, hence the i == 0 in the handler. The pair sits in grid row 6, just below the six
  // sliders.
  if (material) {
    mTransparency = {new forms::FormsOptionButton("Based on Value", box),
                     new forms::FormsOptionButton("Set", box)};
    auto *choice = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
      choice->addWidget(mTransparency[size_t(i)]);
      connect(mTransparency[size_t(i)], &forms::FormsOptionButton::Click, this, [this, i] {
        write([i](CLighting &l) { l.setMaterial_notpreset_TransparencyBasedOnValue(i == 0); });
      });
    }
    grid->addLayout(choice, 6, 0, 1, 3);
  }
  return box;
}

QWidget *frameLighting::buildFogPage() {
  auto *page = new QWidget(this);
  page->setObjectName("frameLight2");
  page->setProperty("caption", "Fog Options");
  auto *row = new QHBoxLayout(page);
  auto *fog = group("Fog Options", page);
  auto *grid = new QGridLayout(fog);
  mEnableFog = addCheck("Enabled", fog, &CLighting::setbFogEnabled);
  grid->addWidget(mEnableFog, 0, 0);
  grid->addWidget(new QLabel("Density", fog), 1, 0);
  grid->addWidget(addText(31, fog), 1, 1);
  grid->addWidget(addColor(0, fog), 2, 0);
  // Kept off the screen, but loadLightingControls looks box 34 up with at(), which throws if the
  // box was not created.
  addText(34, fog)->hide();
  auto *model = group("Fog Model", page);
  auto *models = new QVBoxLayout(model);
  const char *names[] = {"Linear", "Exp", "Exp2"};
  // The button number is itself the fog model that gets written: 0 for Linear, 1 for Exp, 2 for
  // Exp2.
  for (int i = 0; i < 3; ++i) {
    mFogModel[size_t(i)] = new forms::FormsOptionButton(names[i], model);
    models->addWidget(mFogModel[size_t(i)]);
    connect(mFogModel[size_t(i)], &forms::FormsOptionButton::Click, this,
            [this, i] { write([i](CLighting &l) { l.setEnmFogModel(i); }); });
  }
  row->addWidget(fog);
  row->addWidget(model);
  row->addStretch();
  return page;
}

QWidget *frameLighting::buildLightsPage() {
  auto *page = new QWidget(this);
  page->setObjectName("frameLight3");
  page->setProperty("caption", "Lights Enabled");
  auto *grid = new QGridLayout(page);
  auto *where = new QLabel(
      "Lights are located at points indicated, pointing towards the center of blocks/isosurface", page);
  where->setWordWrap(true);
  grid->addWidget(where, 0, 0, 1, 4);
  for (int light = 0; light < CLighting::kLightCount; ++light) {
    mEnableLight[size_t(light)] = addIndexedCheck(page, light, &CLighting::setbLightIsEnabled);
    mEnableLight[size_t(light)]->setText(QString::fromStdString(CLighting::getLightCaption(light)));
    // Four boxes to a row, starting below the text: light 5 goes to row 1 + 5 / 4 = 2, column 5 %
    // 4 = 1.
    grid->addWidget(mEnableLight[size_t(light)], 1 + light / 4, light % 4);
  }
  // The empty row 3 takes the spare height, so the rows above stay close together.
  grid->setRowStretch(3, 1);
  return page;
}

QGroupBox *frameLighting::buildMaterialProperties() {
  auto *box = group("Material Properties", this);
  box->setObjectName("frameLight1");
  auto *grid = new QGridLayout(box);
  grid->setVerticalSpacing(1);
  const char *names[] = {"Ambient Light", "Diffusive Light", "Specular Light", "Emission"};
  // The property number ties a whole row together: property 2, "Specular Light", has tracking box
  // 2, colour label 4 + 2 = 6 and alpha box mMaterialTextBoxes[2] = 14.
  for (int property = 0; property < 4; ++property) {
    mTrackColor[size_t(property)] = addIndexedCheck(box, property, &CLighting::setbTrackColorMaterial);
    grid->addWidget(mTrackColor[size_t(property)], property, 0);
    grid->addWidget(new QLabel(names[property], box), property, 1);
    grid->addWidget(addColor(4 + property, box), property, 2);
    grid->addWidget(new QLabel(QString::fromUtf8("\u03b1"), box), property, 3);
    grid->addWidget(addText(mMaterialTextBoxes[size_t(property)], box), property, 4);
  }
  mEnableShininess = addCheck(QString(), box, &CLighting::setbEnableMaterialShininess);
  grid->addWidget(mEnableShininess, 4, 0);
  grid->addWidget(new QLabel("Shininess (1-128)", box), 4, 1, 1, 2);
  grid->addWidget(addText(13, box), 4, 4);
  return box;
}

// The index is the key under which the box is found again, both when it commits and when the panel
// is loaded. It must be unique, since a second box with the same index would replace the first in
// the map.
forms::CommitLineEdit *frameLighting::addText(int index, QWidget *parent) {
  auto *box = new forms::CommitLineEdit(parent);
  box->setObjectName(QStringLiteral("txtLightProp%1").arg(index));
  box->setMaximumWidth(50);
  mTexts[index] = box;
  connect(box, &forms::CommitLineEdit::Commit, this, [this, index] { applyLightPropTextBox(index); });
  return box;
}

QLabel *frameLighting::addColor(int index, QWidget *parent) {
  auto *colour = new QLabel("Color", parent);
  colour->setObjectName(QStringLiteral("lblColor%1").arg(index));
  // A label does not paint its background by default. The fill makes the palette's Window colour
  // visible, and chooseColor later reads the current colour back from that same palette entry.
  colour->setAutoFillBackground(true);
  colour->setFrameShape(QFrame::Box);
  colour->setAlignment(Qt::AlignCenter);
  colour->setFixedSize(QFontMetrics(colour->font()).horizontalAdvance("Color") + 10, 18);
  // A QLabel has no click signal, so the release of the mouse is caught in eventFilter.
  colour->installEventFilter(this);
  mColors[size_t(index)] = colour;
  return colour;
}

// Ties a box to one on/off setter of CLighting, given as a pointer to member. The Click handler
// captures box and setter by value because it runs long after this call has returned; the inner
// lambda may use references because write() runs it at once.
forms::FormsCheckBox *frameLighting::addCheck(const QString &caption, QWidget *parent,
                                              void (CLighting::*setter)(bool)) {
  auto *box = new forms::FormsCheckBox(caption, parent);
  connect(box, &forms::FormsCheckBox::Click, this,
          [this, box, setter] { write([&](CLighting &l) { (l.*setter)(isChecked(box)); }); });
  return box;
}

// The same for setters that take a light or material property number first. The box is created
// without a caption; the lights page sets one afterwards.
forms::FormsCheckBox *frameLighting::addIndexedCheck(QWidget *parent, int index,
                                                     void (CLighting::*setter)(int, bool)) {
  auto *box = new forms::FormsCheckBox(QString(), parent);
  connect(box, &forms::FormsCheckBox::Click, this,
          [this, box, index, setter] { write([&](CLighting &l) { (l.*setter)(index, isChecked(box)); }); });
  return box;
}

// --- the tab strip

void frameLighting::buildTabStrip() {
  // All pages go first, because a page that was never hidden would appear along with the others in
  // the shared column.
  hideLightingTabFrames();
  for (int tab = 0; tab < 3; ++tab) {
    const QString caption = mPages[size_t(tab)]->property("caption").toString();
    // On the first call the strip has one tab, so tab 0 is renamed and tabs 1 and 2 are added. On
    // later calls all three exist and only their texts are set again, so no duplicates appear.
    if (tab < mTabs->count())
      mTabs->setTabText(tab, caption);
    else
      mTabs->addTab(caption);
  }
  // Page 1 and tab index 0 are the same page in two ways of counting.
  showLightingTabFrame(1);
  mTabs->setCurrentIndex(0);
}

void frameLighting::hideLightingTabFrames() {
  for (QWidget *page : mPages)
    page->hide();
}

void frameLighting::showLightingTabFrame(int tab) {
  // A number outside 1 to 3 shows nothing instead of reaching past the array.
  if (tab >= 1 && tab <= 3)
    mPages[size_t(tab - 1)]->show();
}

// --- applying the analyst's changes

bool frameLighting::eventFilter(QObject *watched, QEvent *event) {
  // Handles the mouse release for sliders and colour labels alike. The filter runs before the
  // widget's own handler, and the event is passed on afterwards, so a slider still gets the
  // release it needs to end its drag.
  if (event->type() != QEvent::MouseButtonRelease)
    return QWidget::eventFilter(watched, event);
  for (int i = 0; i < 6; ++i) {
    if (watched == mMaterialSliders[size_t(i)])
      applyMaterialSlider(i);
    if (watched == mLightSliders[size_t(i)])
      applyLightSlider(i);
  }
  // Label numbers run from 0 to 8, separately from the slider numbers above.
  for (int i = 0; i < 9; ++i)
    if (watched == mColors[size_t(i)])
      chooseColor(i);
  return QWidget::eventFilter(watched, event);
}

void frameLighting::applyMaterialSlider(int index) {
  // The division is done in double: position 37 gives 0.37, where whole numbers would give 0.
  const double f = double(mMaterialSliders[size_t(index)]->Value()) / kSliderMaximum;
  mMaterialValues[size_t(index)]->setText(percent(f));
  write([index, f](CLighting &l) {
    switch (index) {
    case 0:
      l.setMaterial_notpreset_TransparencyValueIfNotBasedOnValue_0_1(f);
      break;
    case 1:
      // This slider runs backwards: position 25 sets 0.75 of the maximum, and position 100 sets 0.
      // loadLightingControls applies the same reversal, and the two must stay matched.
      l.setMaterial_notpreset_Shininess((1 - f) * l.getMaximumMaterialShininess());
      break;
    case 2:
      l.setMaterial_notpreset_EmissionScaleFactor_0_1(f);
      break;
    case 3:
      l.setMaterial_notpreset_AmbientScaleFactor_0_1(f);
      break;
    case 4:
      l.setMaterial_notpreset_DiffusiveScaleFactor_0_1(f);
      break;
    default:
      l.setMaterial_notpreset_SpecularScaleFactor_0_1(f);
      break;
    }
  });
}

void frameLighting::applyLightSlider(int index) {
  const double f = double(mLightSliders[size_t(index)]->Value()) / kSliderMaximum;
  mLightValues[size_t(index)]->setText(percent(f));
  // Row 0 writes one value to red, green and blue, so it turns a scene colour chosen with label 8
  // into a grey. Rows 1 to 3 set a component of all lights. Rows 4 and 5 scale the fraction by the
  // maximum the lighting reports, so position 50 means half of it.
  write([index, f](CLighting &l) {
    if (index == 0)
      l.setGlobalAmbientTerm(f, f, f);
    else if (index <= 3)
      l.setLightComponentAllLights(kComponentOfRow[index], f);
    else if (index == 4)
      l.setLightSpotCutOffAllLights(vbrt::CSng(f * l.getMaximumSpotLightWidth_Degrees()));
    else
      l.setLightSpotExponentAllLights(vbrt::CSng(f * l.getMaximumSpotLightExponent()));
  });
}

void frameLighting::chooseColor(int index) {
  QLabel *label = mColors[size_t(index)];
  forms::CommonDialog dialog;
  // The dialog opens on the colour the label shows now, taken from its palette and packed into one
  // number.
  const QColor current = label->palette().color(QPalette::Window);
  dialog.Color = modColorUtilities::RGBFromFractions(current.redF(), current.greenF(), current.blueF());
  dialog.ShowColor();
  applyColorToLighting(index, dialog.Color);
}

// Used both for a colour the analyst picks and for loading. The label is painted in either case,
// but write() does nothing while mLoading is set, so loading only repaints the labels.
void frameLighting::applyColorToLighting(int index, long colour) {
  QLabel *label = mColors.at(size_t(index));
  QPalette palette = label->palette();
  const auto qcolor = [](long packed) {
    return QColor(int(modColorUtilities::RedOfColor(packed)), int(modColorUtilities::GreenOfColor(packed)),
                  int(modColorUtilities::BlueOfColor(packed)));
  };
  palette.setColor(QPalette::Window, qcolor(colour));
  // The caption stays readable on a dark colour.
  palette.setColor(QPalette::WindowText, qcolor(modColorUtilities::getContrastingColor(colour)));
  label->setPalette(palette);
  const double r = modColorUtilities::getRedFraction(colour);
  const double g = modColorUtilities::getGreenFraction(colour);
  const double b = modColorUtilities::getBlueFraction(colour);
  // Label 0 is the fog, 1 to 3 a component of all lights, 4 to 7 a material property and 8 the
  // scene. Label 2 thus sets Diffuse on all lights, and label 6 sets material property 6 - 4 = 2.
  write([index, r, g, b](CLighting &l) {
    if (index == 0)
      l.setFogColor_SendRGB(r, g, b);
    else if (index <= 3)
      l.setLightComponentRGBAllLights(kComponentOfRow[index], r, g, b);
    else if (index <= 7)
      l.setMaterialPropertyRGB(index - 4, r, g, b);
    else
      l.setGlobalAmbientTerm(r, g, b);
  });
}

void frameLighting::applyLightPropTextBox(int index) {
  // An index without a box is ignored; operator[] would have added a null entry to the map.
  const auto found = mTexts.find(index);
  if (found == mTexts.end())
    return;
  const auto number = modPanelText::typedNumber(found->second->text());
  float value = 0;
  // The tests depend on their order: the number is read only once it is known to exist, and the
  // sign is tested only after the conversion worked. Text that is no number, a number too large
  // for a Single such as 1e39, and a negative number all leave the lighting unchanged.
  if (!number || !vbrt::IgnoreErrors([&] { value = vbrt::CSng(*number); }) || value < 0)
    return;
  // The position in the array is the material property. Box 18 is found at position 1, so its
  // value becomes component 3, the alpha, of property 1; box 31 is not found and falls through to
  // the fog density.
  const auto material = std::find(mMaterialTextBoxes.begin(), mMaterialTextBoxes.end(), index);
  write([&](CLighting &l) {
    if (material != mMaterialTextBoxes.end())
      l.setMaterialPropertyRGBA(int(material - mMaterialTextBoxes.begin()), 3, value);
    else if (index == 31)
      l.setFogDensity_Exp_andExp2_Only(value);
    else if (index == 34)
      l.setFogColorByRGBA(3, value);
    else if (index == 12)
      l.setLightSpotCutOffAllLights(value);
    else if (index == 30)
      l.setLightSpotExponentAllLights(value);
    else if (index == 13)
      l.setMaterialShininess_NonNegative(value);
  });
}

// --- filling the panel from the lighting

void frameLighting::loadLightingControls() {
  CLighting *source = lighting();
  if (source == nullptr)
    return;
  const CLighting &l = *source;
  // Set before the first control is touched, because the colours below go through
  // applyColorToLighting, which would otherwise write them to the lighting.
  ScopedFlag loading(mLoading);
  // at() throws for an index that addText has not registered, so each box filled here must have
  // been created by one of the page builders.
  const auto text = [this](int index, float value) {
    mTexts.at(index)->setText(modPanelText::generalSingle(value));
  };
  // Packing keeps one byte per channel, so 0.3, which is 76.5 of 255, cannot be kept exactly. That
  // is harmless for a label's colour but would alter the lighting if written back.
  const auto colour = [this](int index, double r, double g, double b) {
    applyColorToLighting(index, modColorUtilities::RGBFromFractions(r, g, b));
  };
  text(12, l.lightSpotCutOff_0_to_180(0));
  text(30, l.lightSpotexponent(0));
  setChecked(mUseSceneColor, l.useGlobalAmbientTerm());
  colour(8, l.getGlobalAmbientTerm(0), l.getGlobalAmbientTerm(1), l.getGlobalAmbientTerm(2));
  mTransparency[l.material_notpreset_TransparencyBasedOnValue() ? 0 : 1]->SetValue(true);
  // In slider order, with shininess reversed as in applyMaterialSlider: a quarter of the maximum
  // shows as 75%.
  const double material[6] = {l.material_notpreset_TransparencyValueIfNotBasedOnValue_0_1(),
                              1 - l.material_notpreset_Shininess() / l.getMaximumMaterialShininess(),
                              l.material_notpreset_EmissionScaleFactor_0_1(),
                              l.material_notpreset_AmbientScaleFactor_0_1(),
                              l.material_notpreset_DiffusiveScaleFactor_0_1(),
                              l.material_notpreset_SpecularScaleFactor_0_1()};
  // Each of the six numbers occurs once. The label is computed from the setting itself, not from
  // the rounded slider position.
  for (int i : {0, 2, 4, 3, 5, 1}) {
    mMaterialSliders[size_t(i)]->SetValue(sliderPosition(material[i]));
    mMaterialValues[size_t(i)]->setText(percent(material[i]));
  }
  // One slider stands for all lights and all three channels, so light 0 and its red channel are
  // shown as representatives. A component of 0.2 red and 0.8 green shows as 20%.
  const double light[6] = {l.getGlobalAmbientTerm(0),
                           l.getLightComponentRGBA(0, CLighting::Ambient, 0),
                           l.getLightComponentRGBA(0, CLighting::Diffuse, 0),
                           l.getLightComponentRGBA(0, CLighting::Specular, 0),
                           l.lightSpotCutOff_0_to_180(0) / l.getMaximumSpotLightWidth_Degrees(),
                           l.lightSpotexponent(0) / l.getMaximumSpotLightExponent()};
  for (int i = 0; i < 6; ++i) {
    mLightSliders[size_t(i)]->SetValue(sliderPosition(light[i]));
    mLightValues[size_t(i)]->setText(percent(light[i]));
  }
  // Any model other than flat selects "Smooth".
  mShading[l.enmShadingModel() == kGlFlat ? 0 : 1]->SetValue(true);
  for (int property = 0; property < 4; ++property) {
    text(mMaterialTextBoxes[size_t(property)], l.getMaterialPropertyRGBA(property, 3));
    setChecked(mTrackColor[size_t(property)], l.bTrackColorMaterial(property));
  }
  setChecked(mEnableShininess, l.bEnableMaterialShininess());
  text(13, l.materialShininess_NonNegative());
  setChecked(mEnableFog, l.bFogEnabled());
  // Models other than 0 and 1 go to button 2, which also keeps the index inside the array of
  // three.
  mFogModel[size_t(l.enmFogModel() == 0 || l.enmFogModel() == 1 ? l.enmFogModel() : 2)]->SetValue(true);
  text(31, l.FogDensity_Exp_andExp2_Only());
  text(34, l.FogColorByRGBA(3));
  colour(0, l.FogColorByRGBA(0), l.FogColorByRGBA(1), l.FogColorByRGBA(2));
  // The same order as entries 1 to 3 of kComponentOfRow, so label 1 + i shows the component that
  // it changes when clicked.
  const int components[3] = {CLighting::Ambient, CLighting::Diffuse, CLighting::Specular};
  for (int i = 0; i < 3; ++i)
    colour(1 + i, l.getLightComponentRGBA(0, components[i], 0), l.getLightComponentRGBA(0, components[i], 1),
           l.getLightComponentRGBA(0, components[i], 2));
  for (int property = 0; property < 4; ++property)
    colour(4 + property, l.getMaterialPropertyRGBA(property, 0), l.getMaterialPropertyRGBA(property, 1),
           l.getMaterialPropertyRGBA(property, 2));
  for (int light = 0; light < CLighting::kLightCount; ++light) {
    mEnableLight[size_t(light)]->setText(QString::fromStdString(CLighting::getLightCaption(light)));
    setChecked(mEnableLight[size_t(light)], l.bLightIsEnabled(light));
  }
  setChecked(mUsePreset, l.bUsePredefinedMaterial());
  // The names have to be in the list before an entry can be selected. setCurrentIndex does not
  // emit activated, so this selection does not count as a choice of material.
  source->loadMaterialNamesIntoComboBox(*mPresets);
  mPresets->setCurrentIndex(l.selectedMaterialListIndex());
}

} // namespace oxel
