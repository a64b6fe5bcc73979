/*
 * Edits the text or number format and the font of six parts of a picture: three titles, two axes
 * and the legend. One set of controls serves them all, so the step tracks the current object and
 * keeps the values of each in its own members. A fill call loads those members from the titles and
 * axis formats and remembers what was filled. Choosing another object or pressing Apply first
 * reads the controls into the current object's members and then writes the members back to the
 * session; only Apply redraws the plot. Call InitializeFormat when the panel is set up, since it
 * fills the number list and selects the picture title.
 */
#include "main/ui/frmStepFormat.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsCanvasEvents.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureDispatcher.h"
#include "main/ui/StepFormSupport.h"
#include "main/ui/StepPanelHost.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

using K = StepForm::Kind;

namespace {

const char *const kNumberFormats[] = {"General Number", "Currency", "Fixed",    "Scientific", "Standard",
                                      "Percent",        "#.#E+##",  "#.##E+##", "#.###E+##"};
constexpr long kFormatStepHelp = 1011;

// Relies on the numbering of the objects: the three titles lie at or above HorizontalTitle, the
// axes and the legend below it. Keep that order when adding an object.
bool IsTitle(long object) {
  return object >= frmStepFormat::HorizontalTitle;
}

} // namespace

frmStepFormat::frmStepFormat() : StepForm("frmStepFormat", "Format", kStepFormWidthTw, 8295) {
  QWidget *format = add(K::Frame, "FormatFrame", nullptr, {90, 120, 3660, 4515}, "Format");
  QWidget *object = add(K::Frame, "FormatObjectFrame", format, {60, 225, 1875, 2205}, "Object");
  // Top to bottom: the three titles, then the two axes and the legend, the first below the
  // frame's caption and border line.
  const std::pair<int, const char *> buttons[] = {
      {PictureTitle, "Picture Title"},   {HorizontalTitle, "Horizontal Title"},
      {VerticalTitle, "Vertical Title"}, {HorizontalAxis, "Horizontal Axis"},
      {VerticalAxis, "Vertical Axis"},   {Legend, "Legend"}};
  // The six buttons stand 285 twips apart, at 300, 585, 870, 1155, 1440 and 1725. The last ends at
  // 1980, inside the frame's height of 2205, level with the "Edit" button at 1740. The legend's
  // option spans 120 to 1120 and so stops just short of that button at 1125.
  double top = 300;
  for (const auto &[index, caption] : buttons) {
    // The legend's button leaves room for its "Edit" button.
    add(K::Option, "optFormatType", index, object, {120, top, index == Legend ? 1000.0 : 1700.0, 255},
        caption);
    top += 285;
  }
  add(K::Button, "cmdEditLegend", object, {1125, 1740, 465, 225}, "Edit");
  QWidget *options = add(K::Frame, "FormatOptionsFrame", format, {60, 2460, 3375, 1515}, "Format");
  add(K::Label, "lblCaption", options, {120, 300, 800, 255}, "Caption");
  add(K::Text, "TitleTextBox", options, {990, 285, 2175, 285});
  add(K::Label, "lblFontLabel", options, {120, 690, 800, 255}, "Font");
  auto *font = static_cast<QLabel *>(add(K::Label, "lblFont", options, {990, 660, 1755, 315}));
  font->setFrameShape(QFrame::Box);
  add(K::Button, "cmdEditFont", options, {2790, 645, 375, 330}, ". . .");
  add(K::Label, "lblNumberFormat", options, {120, 1065, 800, 255}, "Number");
  auto *numbers = static_cast<QComboBox *>(add(K::Combo, "cmbNumberFormat", options, {975, 1035, 2205, 315}));
  // An editable combo accepts formats that are not in the list, which is why its text, not its
  // index, is read back.
  numbers->setEditable(true);
  numbers->setEditText("General Number");
  add(K::Button, "cmdApplyFormat", format, {1080, 4110, 1185, 255}, "Apply");
  addStepHelp(120, 4725);
  stepformsupport::WireHelp(*this, "cmdStepHelp", kFormatStepHelp);
  // Handlers are attached to controls found by name, so this has to come after the controls have
  // been added.
  wireHandlers();
}

void frmStepFormat::wireHandlers() {
  // Runs over the same numbering that IsTitle depends on, with HorizontalAxis as the first object
  // and PictureTitle as the last.
  for (int i = HorizontalAxis; i <= PictureTitle; ++i)
    if (auto *option = ctlAs<forms::FormsOptionButton>("optFormatType", i))
      connect(option, &forms::FormsOptionButton::Click, this,
              [this, i] { vbrt::IgnoreErrors([this, i] { optFormatType_Click(i); }); });
  const std::pair<const char *, void (frmStepFormat::*)()> commands[] = {
      {"cmdApplyFormat", &frmStepFormat::cmdApplyFormat_Click},
      {"cmdEditFont", &frmStepFormat::cmdEditFont_Click},
      {"cmdEditLegend", &frmStepFormat::cmdEditLegend_Click}};
  for (const auto &command : commands)
    if (auto *button = ctlAs<QAbstractButton>(command.first)) {
      // A plain variable: clang before version 16 cannot capture a structured binding.
      const auto handler = command.second;
      connect(button, &QAbstractButton::clicked, this,
              [this, handler] { vbrt::IgnoreErrors([this, handler] { (this->*handler)(); }); });
    }
}

// Without a canvas events object no event can be in progress, so the answer is true.
bool frmStepFormat::NoCanvasEventInProgress() const {
  const auto &canvas = modGlobalVariables::gclsCanvasEvents;
  return !(canvas && canvas->CanvasEventInProgress());
}

void frmStepFormat::InitializeFormat() {
  mlCurrentFormatObject = PictureTitle;
  // The list is set up anew each time the step panel is, so its entries never repeat.
  if (auto *numbers = ctlAs<forms::FormsComboBox>("cmbNumberFormat")) {
    // The text is saved and put back around the rebuild, as it may be a typed format that is not
    // among the entries.
    const QString shown = numbers->currentText();
    numbers->Clear();
    for (const char *entry : kNumberFormats)
      numbers->AddItem(entry);
    numbers->setEditText(shown);
  }
  bool usable = NoCanvasEventInProgress();
  SetupTheFormatOptions(usable);
}

void frmStepFormat::Fill(const std::string &key, long pictureContent, bool map,
                         const formatstep::TextVariants &texts, colTitles &titles,
                         colAxisFormats &axisFormats) {
  // The result is kept because WriteTheFormatInformation hands it back to WriteValues. The members
  // must be filled before the options are set up, as the controls show the members' values.
  mFilled = formatstep::FillValues(*this, key, pictureContent, map, texts, titles, axisFormats);
  bool usable = NoCanvasEventInProgress();
  SetupTheFormatOptions(usable);
}

// The map variant of the fill. Unlike the graph variant it also needs the session's sample design
// ID to choose the texts.
void frmStepFormat::FillInTitleFormatInformation(const std::string &key, long pictureContent,
                                                 colAxisFormats &axisFormats, long ecologicalDecisionBasis,
                                                 colTitles &titles, clsAnalysisTypes &analysisTypes) {
  Fill(key, pictureContent, true,
       formatstep::MapTextVariants(pictureContent, analysisTypes.SelectedAnalysis(),
                                   kova::CurrentSession().Settings().sampleDesignID, ecologicalDecisionBasis),
       titles, axisFormats);
}

void frmStepFormat::FillInTheGraphFormatInformation(const std::string &key, long pictureContent,
                                                    colTitles &titles, colAxisFormats &axisFormats,
                                                    clsAnalysisTypes &analysisTypes,
                                                    long ecologicalDecisionBasis) {
  Fill(key, pictureContent, false,
       formatstep::GraphTextVariants(pictureContent, analysisTypes.SelectedAnalysis(),
                                     ecologicalDecisionBasis),
       titles, axisFormats);
}

void frmStepFormat::WriteTheFormatInformation() {
  // Without both collections nothing is written, and the edits remain in the members.
  if (kova::CurrentSession().Records().titles && kova::CurrentSession().Records().axisFormats)
    formatstep::WriteValues(*this, mFilled, *kova::CurrentSession().Records().titles,
                            *kova::CurrentSession().Records().axisFormats);
}

// Gives pointers into this object, so that reading the form and choosing a font need no case for
// each part. The first pointer is the caption for a title but the number format for an axis or the
// legend. An unlisted number falls to the picture title.
frmStepFormat::ObjectMembers frmStepFormat::MembersOf(long object) {
  switch (object) {
  case HorizontalAxis:
    return {&msXAxisNumberFormat, &msXAxisFontName, &mlXAxisFontSize, &mbXAxisBold, &mbXAxisItalic};
  case VerticalAxis:
    return {&msYAxisNumberFormat, &msYAxisFontName, &mlYAxisFontSize, &mbYAxisBold, &mbYAxisItalic};
  case Legend:
    return {&msLegendNumberFormat, &msLegendFontName, &mlLegendFontSize, &mbLegendFontbold,
            &mbLegendFontItalic};
  case HorizontalTitle:
    return {&msXAxisTitle, &msXTitleFontName, &mlXTitleFontSize, &mbXTitleFontBold, &mbXTitleFontItalic};
  case VerticalTitle:
    return {&msYAxisTitle, &msYTitleFontName, &mlYTitleFontSize, &mbYTitleFontBold, &mbYTitleFontItalic};
  default:
    return {&msMainTitle, &msMainTitleFontName, &mlMainTitleFontSize, &mbMainTitleFontBold,
            &mbMainTitleFontItalic};
  }
}

void frmStepFormat::ReadInTheFormatItemsFromTheForm() {
  try {
    // mlCurrentFormatObject must still name the object whose values the controls show.
    const ObjectMembers m = MembersOf(mlCurrentFormatObject);
    auto *caption = ctlAs<QLineEdit>("TitleTextBox");
    auto *numbers = ctlAs<QComboBox>("cmbNumberFormat");
    auto *font = ctlAs<QLabel>("lblFont");
    // All three controls are checked before the first member is written, so a missing one leaves
    // the members unchanged and ends in the message below. Font size, bold and italic are not read
    // here, because cmdEditFont_Click stores them directly.
    if (!caption || !numbers || !font)
      vbrt::Raise(424, "Object required");
    *m.text = (IsTitle(mlCurrentFormatObject) ? caption->text() : numbers->currentText()).toStdString();
    *m.fontName = font->text().toStdString();
    // The flag is global, and it is how callers learn whether the read succeeded.
    modGlobalVariables::gbStepParametersOK = true;
  } catch (const vbrt::RtError &) {
    forms::MsgBox("An error exists in your format parameters.", forms::vbOKOnly);
    modGlobalVariables::gbStepParametersOK = false;
  }
}

void frmStepFormat::optFormatType_Click(int index) {
  // The step selects the button itself when it shows the current object.
  if (mbSettingUpOptions)
    return;
  // The controls are shared, so their contents must be stored before the object changes. If the
  // picture title is current and the analyst clicks "Horizontal Axis", the typed caption first
  // goes to msMainTitle, and only then does the axis become current.
  ReadInTheFormatItemsFromTheForm();
  WriteTheFormatInformation();
  if (!modGlobalVariables::gbStepParametersOK) {
    // The analyst goes on editing the previous object.
    bool usable = NoCanvasEventInProgress();
    // The click has already moved the option button, so the options are set up again for the
    // object that is still current.
    SetupTheFormatOptions(usable);
    return;
  }
  mlCurrentFormatObject = index;
  bool usable = NoCanvasEventInProgress();
  SetupTheFormatOptions(usable);
}

void frmStepFormat::cmdApplyFormat_Click() {
  ReadInTheFormatItemsFromTheForm();
  WriteTheFormatInformation();
  // After a failed read the plot stays as it is.
  if (modGlobalVariables::gbStepParametersOK)
    plot::CurrentPictureDispatcher().MasterGraphControl();
}

void frmStepFormat::cmdEditFont_Click() {
  const ObjectMembers m = MembersOf(mlCurrentFormatObject);
  forms::CommonDialog dialog;
  // Makes Cancel arrive as an error, which the catch below treats like any other failure of the
  // dialog.
  dialog.CancelError = true;
  dialog.Flags = forms::cdlCFScreenFonts | forms::cdlCFPrinterFonts;
  const QString stored = QString::fromStdString(*m.fontName);
  dialog.FontName = stored;
  dialog.FontSize = static_cast<float>(*m.fontSize);
  dialog.FontBold = *m.bold;
  dialog.FontItalic = *m.italic;
  try {
    if (!dialog.ShowFont())
      return;
  } catch (const vbrt::RtError &) {
    return; // cancelled, or the dialog failed: nothing changes
  }
  // The dialog shows a font it has for a family it lacks; a family the analyst did not
  // change keeps its stored name.
  const bool familyKept = dialog.FontName == stored || dialog.FontName == QFontInfo(QFont(stored)).family();
  // If a stored family is not installed and Qt substitutes another, the dialog may return the
  // substitute. That counts as unchanged, so changing only the size does not replace the stored
  // name.
  if (!familyKept)
    *m.fontName = dialog.FontName.toStdString();
  *m.fontSize = formatstep::WholePoints(dialog.FontSize);
  *m.bold = dialog.FontBold;
  *m.italic = dialog.FontItalic;
  // The label must follow the member, because ReadInTheFormatItemsFromTheForm takes the font name
  // from it and would otherwise bring back the old one. The plot changes only after Apply.
  if (auto *font = ctlAs<QLabel>("lblFont"))
    font->setText(QString::fromStdString(*m.fontName));
}

void frmStepFormat::cmdEditLegend_Click() {
  CurrentStepPanelHost().OpenLegendManager();
}
