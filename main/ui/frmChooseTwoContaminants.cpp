/*
 * Lets the analyst pick two sample sets by media, contaminant, layering scheme and layer, and
 * hands their included values or their colocated pairs to the caller. Both sides run through the
 * same handlers, which take the DataSetFrame they act on. A change of media refills the
 * contaminants, a new contaminant loads samples and their extent, a change of scheme or layer
 * reworks the include flags, and each of these ends in a redrawn map. ShowTheForm prepares both
 * frames before it opens the window; layering has to be set before samples are loaded, because
 * inclusion is judged against it.
 */
#include "main/ui/frmChooseTwoContaminants.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsSelectionState.h"
#include "main/core/clslayer.h"
#include "main/core/colLayer.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/modDatabaseOperations.h"
#include "main/model/modGeneralModeling.h"
#include "main/plot/ProjectMapInputs.h"
#include "main/plot/clsMapStructure.h"
#include "main/plot/modGraphicFunctionsLibraryMaps.h"
#include "main/plot/modGraphicFunctionsLibrarySetups.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/DrawingFailureMessages.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScreenFit.h"
#include "platform/vbrt/RtError.h"

namespace {

constexpr long kHelpContext = 1053;
constexpr long kGeobayesianData = 8;
constexpr long kResultsGallery = 10;
constexpr long kDataPlot = 1;
using kova::analyses::kGeneral;
constexpr int kReferenceCirclePixels = 8;
constexpr int kLegendBoxMarginPixels = 4;
constexpr int kLegendRoomPixels = 80;
constexpr int kMapWidthPixels = 400;
constexpr int kMapHeightPixels = 340;
// The contaminant of a frame whose list was just filled: none is loaded, so that the entry the
// list shows, also "None Available", is loaded (or its samples forgotten) and drawn.
constexpr long kNoneLoaded = -1;
const std::string kNoDataForADataSet =
    "No data are available for these media. Please choose other media for this data set.";

QString Q(const std::string &text) {
  return QString::fromStdString(text);
}

// A labelled list of a frame.
QComboBox *AddList(QGridLayout &grid, int row, const QString &caption, const QString &name) {
  // The label and the list are made without a parent; adding them to the grid, which is installed
  // on the group box, gives both to that box, which then deletes them.
  auto *label = new QLabel(caption);
  auto *combo = new QComboBox;
  combo->setObjectName(name);
  // The width follows a minimum of 18 characters and not the longest entry, so a long contaminant
  // name does not widen the frame.
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(18);
  grid.addWidget(label, row, 0);
  grid.addWidget(combo, row, 1);
  return combo;
}

// The place of a frame's map: the map's picture box, and a strip at its right for the
// colour legend box, so that the legend never covers the map.
class MapArea : public QWidget {
public:
  explicit MapArea(QWidget *parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
  }
  // The map's size where the screen has room; on a small screen it gives up to a third.
  QSize sizeHint() const override { return {kMapWidthPixels + kLegendRoomPixels, kMapHeightPixels}; }
  // Two thirds of the map with the legend strip kept whole; whole-number division gives 266 + 80 =
  // 346 by 226 pixels.
  QSize minimumSizeHint() const override {
    return {kMapWidthPixels * 2 / 3 + kLegendRoomPixels, kMapHeightPixels * 2 / 3};
  }

protected:
  void resizeEvent(QResizeEvent *) override {
    // The map box is found by its object name, such as "pbxFirstData"; the legend's name ends in
    // "ColorLegend" and is passed over. A map box renamed to another ending would no longer get
    // its size here. An area 480 pixels wide gives the map 400, and the width never falls below 1.
    for (QObject *child : children())
      if (auto *picture = qobject_cast<forms::PictureBox *>(child);
          picture && picture->objectName().endsWith("Data"))
        picture->setGeometry(0, 0, std::max(1, width() - kLegendRoomPixels), height());
  }
};

// A frame's map box as the map renderer sees a plot window: the colour legend box stands
// right of the map, half-way down, whatever size the renderer gives it. Its place is
// told in the map's user units, as if the map went on to the right.
class FrameMapWindow : public IPlotWindowForFillers {
public:
  // The two boxes and the circle are borrowed: they belong to the widget tree, and this object
  // only keeps references to them.
  FrameMapWindow(forms::PictureBox &picture, forms::PictureBox &legend, QWidget &reference)
      : mPicture(picture), mLegend(legend), mReference(reference) {}

  // No window caption: the map's title stays in the map.
  QObject *Form() override { return nullptr; }
  void HideTheCostLines() override {}
  forms::Canvas &ColorLegendBox() override { return mLegend; }
  void SetColorLegendBoxVisible(bool visible) override { mLegend.setVisible(visible); }
  // Both boxes have the same parent and the map box sits at its origin, so the legend's position
  // can be read as a pixel position in the map; beyond the right edge it converts to units past
  // the map's own range.
  double ColorLegendBoxLeft() const override { return mPicture.FromDevice(QPointF(mLegend.pos())).x(); }
  double ColorLegendBoxTop() const override { return mPicture.FromDevice(QPointF(mLegend.pos())).y(); }
  void SetColorLegendBoxSize(double width, double height) override {
    // The size comes in user units, and dividing by the units per pixel turns it into pixels; abs
    // drops the sign that an axis direction may bring. With 2.5 units to a pixel, 50 units make 20
    // pixels. Beside a map box of 400 by 340, a legend 100 pixels high is put at x 404 and y 120.
    const int wide = static_cast<int>(std::lround(std::abs(width / mPicture.UnitsPerPixelX())));
    const int high = static_cast<int>(std::lround(std::abs(height / mPicture.UnitsPerPixelY())));
    mLegend.setGeometry(mPicture.width() + kLegendBoxMarginPixels, (mPicture.height() - high) / 2, wide,
                        high);
  }
  double ColorLegendBoxWidth() const override {
    return std::abs(mLegend.width() * mPicture.UnitsPerPixelX());
  }
  double ColorLegendBoxHeight() const override {
    return std::abs(mLegend.height() * mPicture.UnitsPerPixelY());
  }
  QObject *ReferenceCircle() override { return &mReference; }
  void SetPlotTimeSize(double, double) override {}
  void SetPictureScale(double, double, double, double) override {}

private:
  forms::PictureBox &mPicture, &mLegend;
  QWidget &mReference;
};

std::string EntryOf(const std::vector<std::string> &list, long index) {
  // The sign is tested before the cast, since a negative index turned into size_t would become a
  // huge number. An index outside the list, such as the -1 of a frame with nothing loaded, gives
  // an empty text.
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                     : std::string();
}

// The chosen layer of a layering scheme alone, within the scheme's site boundary: the
// program's inclusion over it includes a sample only in that layer and its polygons.
colLayer ChosenLayerAlone(const colLayer &layers) {
  // Without a current layer the result has the site boundary but holds no layer.
  colLayer alone;
  alone.setSiteBoundary(layers.SiteBoundary());
  if (const std::shared_ptr<clslayer> layer = layers.CurrentLayer())
    alone.Add(layer);
  return alone;
}

// Takes over the retrieved arrays by moving them, so the source is not to be read afterwards. The
// include flags get the length of the values already moved into the set and start as false;
// WorkOutInclusion sets them later.
modTwoDataSets::SampleSet SamplesOf(modDatabaseOperations::SampleArrays &&retrieved) {
  modTwoDataSets::SampleSet set;
  set.eastings = std::move(retrieved.Eastings);
  set.northings = std::move(retrieved.Northings);
  set.depths = std::move(retrieved.Depths);
  set.values = std::move(retrieved.Values);
  set.detects = std::move(retrieved.Detects);
  set.included.assign(set.values.size(), false);
  return set;
}

} // namespace

frmChooseTwoContaminants::frmChooseTwoContaminants() {
  setObjectName("frmChooseTwoContaminants");
  setWindowTitle("Choose Your Two Data Sets");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Two maps side by side need more width than a small screen has: the window fits the screen
  // and what still does not fit scrolls.
  auto *layout = new QVBoxLayout(forms::ScrollingBody(*this));
  auto *frames = new QHBoxLayout;
  frames->addWidget(BuildFrame("First Data", "First", First));
  frames->addWidget(BuildFrame("Second Data", "Second", Second));
  layout->addLayout(frames);
  chkChooseColocatedDataOnly = new QCheckBox("Use colocated data only", this);
  chkChooseColocatedDataOnly->setObjectName("chkChooseColocatedDataOnly");
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(chkChooseColocatedDataOnly);
  buttons->addStretch();
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdCancel = new QPushButton("Cancel", this);
  cmdCancel->setObjectName("cmdCancel");
  cmdHelp = new QPushButton("Help", this);
  cmdHelp->setObjectName("cmdHelp");
  for (QPushButton *button : {cmdOK, cmdCancel, cmdHelp})
    buttons->addWidget(button);
  layout->addLayout(buttons);
  sbStatusBar = new QStatusBar(this);
  sbStatusBar->setObjectName("sbStatusBar");
  sbStatusBar->setSizeGripEnabled(false);
  // Panel 1 tells the progress of a drawing, panel 2 its status.
  for (int panel = 1; panel <= 2; ++panel) {
    auto *label = new QLabel(sbStatusBar);
    label->setObjectName(QString("sbStatusBar_Panel%1").arg(panel));
    sbStatusBar->addPermanentWidget(label, panel == 1 ? 1 : 2);
  }
  layout->addWidget(sbStatusBar);
  connect(cmdOK, &QPushButton::clicked, this, &frmChooseTwoContaminants::AcceptWhenBothSetsHoldData);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  modDatabaseOperations::SetFormHelpContext(*this, kHelpContext);
}

frmChooseTwoContaminants::~frmChooseTwoContaminants() = default;

QWidget *frmChooseTwoContaminants::BuildFrame(const QString &caption, const QString &prefix,
                                              DataSetFrame &frame) {
  auto *box = new QGroupBox(caption, this);
  box->setObjectName("fra" + prefix + "Data");
  auto *grid = new QGridLayout(box);
  frame.media = AddList(*grid, 0, "Media", "cmb" + prefix + "DataMedia");
  frame.contaminants = AddList(*grid, 1, "Contaminant", "cmb" + prefix + "DataContaminants");
  frame.layeringScheme = AddList(*grid, 2, "Layering Scheme", "cmb" + prefix + "DataLayeringScheme");
  frame.layer = AddList(*grid, 3, "Layer", "cmb" + prefix + "DataLayer");
  auto *area = new MapArea(box);
  area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  frame.picture = new forms::PictureBox(area);
  frame.picture->setObjectName("pbx" + prefix + "Data");
  frame.colorLegend = new forms::PictureBox(area);
  frame.colorLegend->setObjectName("pbx" + prefix + "DataColorLegend");
  frame.colorLegend->hide();
  frame.referenceCircle = new QWidget(frame.picture);
  frame.referenceCircle->setObjectName("shp" + prefix + "DataReferenceCircle");
  frame.referenceCircle->resize(kReferenceCirclePixels, kReferenceCirclePixels);
  frame.referenceCircle->hide();
  frame.window = std::make_unique<FrameMapWindow>(*frame.picture, *frame.colorLegend, *frame.referenceCircle);
  grid->addWidget(area, 4, 0, 1, 2);
  grid->setRowStretch(4, 1);
  // The analyst's choice of an entry, also of the entry already chosen; the dialog fills
  // and selects in its lists without these.
  const auto chosen = [this, &frame](void (frmChooseTwoContaminants::*handler)(DataSetFrame &)) {
    // The handlers share one signature, so one helper binds any of them to this frame. The index
    // sent with the signal is dropped, and the handlers read the lists themselves.
    return [this, &frame, handler] { (this->*handler)(frame); };
  };
  connect(frame.media, &QComboBox::activated, this, chosen(&frmChooseTwoContaminants::MediaChosen));
  connect(frame.contaminants, &QComboBox::activated, this,
          chosen(&frmChooseTwoContaminants::ChangeContaminants));
  connect(frame.layeringScheme, &QComboBox::activated, this,
          chosen(&frmChooseTwoContaminants::LayeringSchemeChosen));
  connect(frame.layer, &QComboBox::activated, this, chosen(&frmChooseTwoContaminants::LayerChosen));
  // A map drawn for the picture's former size is drawn again for the new one.
  connect(frame.picture, &forms::PictureBox::Resize, this, [this, &frame] {
    // Before the first drawing there is no map, so a resize while the window is being laid out
    // draws nothing.
    if (frame.map)
      DrawTheDataPlot(frame);
  });
  return box;
}

void frmChooseTwoContaminants::RestrictedFillMediaComboBox(QComboBox &combo, const clsMediaData &media,
                                                           const clsSelectionState *selection) {
  const QSignalBlocker quiet(&combo);
  combo.clear();
  int wanted = 0;
  for (long id = 1; id <= clsMediaData::kLastMedium; ++id) {
    if (id == kGeobayesianData || id == kResultsGallery || !media.MediaIsAvailable(id))
      continue;
    // The count is read before the entry is added, so it is the index the entry is about to get.
    // With media 1, 2 and 4 available and 4 selected, wanted becomes 2. Positions in the list
    // therefore differ from media ids and have to be translated back. Without a selection the
    // first entry is shown.
    if (selection && selection->MediaType() == id)
      wanted = combo.count();
    combo.addItem(Q(media.FullMediaName(id)));
  }
  if (combo.count() > 0)
    combo.setCurrentIndex(wanted);
}

void frmChooseTwoContaminants::FillContaminants(DataSetFrame &frame) {
  const long medium = frame.mediaData->MediaId();
  const auto at = static_cast<std::size_t>(medium);
  // A medium beyond the tables counts as having no contaminants: the list is then filled from a
  // count of 0 and a one-element placeholder instead of reading past the end.
  const long count = at < kova::CurrentSession().Contaminants().countPerMedium.size()
                         ? kova::CurrentSession().Contaminants().countPerMedium[at]
                         : 0;
  const std::vector<long> none(1, 0);
  const std::vector<long> &ofMedium = at < kova::CurrentSession().Contaminants().ofMedium.size()
                                          ? kova::CurrentSession().Contaminants().ofMedium[at]
                                          : none;
  modDatabaseOperations::FillAnalyteCombo(
      kova::CurrentSession().ProjectDatabase().get(), count, kova::CurrentSession().Contaminants().included,
      ofMedium, *frame.mediaData, kova::CurrentSession().Contaminants().names, frame.contaminantNumbers,
      *frame.contaminants, false, nullptr, 0, kNoDataForADataSet);
  // The same contaminant number can occur in two media. Without this reset ChangeContaminants
  // would take it for already loaded and keep the samples of the former medium.
  frame.contaminant = kNoneLoaded;
  ChangeContaminants(frame);
}

void frmChooseTwoContaminants::MediaChosen(DataSetFrame &frame) {
  const long medium =
      modDatabaseOperations::MediaIdFromComboIndexWithoutSpecialMedia(*frame.media, *frame.mediaData);
  // Choosing the entry already shown also signals; returning here keeps the chosen contaminant and
  // spares a new retrieval.
  if (medium == frame.mediaData->MediaId())
    return;
  frame.mediaData->setMediaId(medium);
  FillContaminants(frame);
}

void frmChooseTwoContaminants::WorkOutInclusion(DataSetFrame &frame) {
  modTwoDataSets::SampleSet &s = frame.samples;
  // The flags are cleared first, so with no layering or no samples the set ends with nothing
  // included, and OK refuses it.
  s.included.assign(s.values.size(), false);
  if (!frame.layers || s.Count() == 0)
    return;
  clsErrorReport errors;
  modGeneralModeling::DetermineDataInclusion(s.eastings, s.northings, s.depths, s.included,
                                             ChosenLayerAlone(*frame.layers), frame.mediaData->MediaId(),
                                             errors);
  // A run that ended in an error may have set part of the flags; clearing them again keeps a
  // half-judged set from being used.
  if (errors.ErrorID() != 0) {
    s.included.assign(s.values.size(), false);
    forms::MsgBox(QString::fromStdString(errors.ErrorDescription()), forms::vbOKOnly);
  }
}

void frmChooseTwoContaminants::ChangeContaminants(DataSetFrame &frame) {
  // The numbers are read from element 1 while the list counts from 0: the third entry, index 2,
  // reads element 3. An empty selection (-1) becomes entry 0 and so contaminant 0, which stands
  // for none.
  const int entry = frame.contaminants->currentIndex() + 1;
  const long contaminant = entry >= 1 && static_cast<std::size_t>(entry) < frame.contaminantNumbers.size()
                               ? frame.contaminantNumbers[static_cast<std::size_t>(entry)]
                               : 0;
  if (contaminant != frame.contaminant) {
    frame.contaminant = contaminant;
    // The old samples go before the retrieval, so a missing database or a failed retrieval leaves
    // an empty set and not the former contaminant's values under the new number.
    frame.samples = {};
    if (contaminant > 0 && kova::CurrentSession().ProjectDatabase() &&
        kova::CurrentSession().Records().duplicatesData && kova::CurrentSession().Records().queryParameters) {
      modDatabaseOperations::SampleArrays retrieved;
      long count = 0;
      bool spread = false, canceled = false;
      // A retrieval that fails leaves the frame without samples and tells the analyst why.
      try {
        const modDatabaseOperations::SampleSource source{*frame.mediaData,
                                                         *kova::CurrentSession().Records().duplicatesData,
                                                         kova::CurrentSession().Contaminants().count,
                                                         *kova::CurrentSession().Records().queryParameters,
                                                         kova::CurrentSession().DataColumns().names,
                                                         kova::CurrentSession().DataColumns().primary};
        modDatabaseOperations::RetrieveContaminantDataWithExtent(
            *kova::CurrentSession().ProjectDatabase(), source, contaminant, retrieved, count,
            kova::CurrentSession().Settings().threeDFramework, spread, kova::NoFeedback(), canceled);
        frame.samples = SamplesOf(std::move(retrieved));
      } catch (const vbrt::RtError &error) {
        forms::MsgBox(Q(error.Description()), forms::vbOKOnly);
      }
    }
    // The extent is worked out even for an empty set, so the drawing gets one that belongs to the
    // current samples. The inclusion has to follow, because new samples arrive with their flags
    // false.
    frame.dataExtent = std::make_shared<clsDataSpatialExtent>();
    bool spread = false;
    modDatabaseOperations::ComputeDataExtent(
        frame.samples.eastings, frame.samples.northings, frame.samples.depths,
        kova::CurrentSession().Settings().threeDFramework, spread, *frame.dataExtent);
    WorkOutInclusion(frame);
  }
  DrawTheDataPlot(frame);
}

void frmChooseTwoContaminants::LayeringSchemeChosen(DataSetFrame &frame) {
  // Cleared first: when there is no design list, nothing is selected or the lookup fails, the
  // frame has no layering and none of its samples is included.
  frame.layers.reset();
  if (kova::CurrentSession().Records().layerDesigns && frame.layeringScheme->currentIndex() >= 0)
    vbrt::IgnoreErrors([&] {
      // The frame works on a clone of the design, since it sets its own current layer and site
      // boundary below.
      frame.layers = kova::CurrentSession()
                         .Records()
                         .layerDesigns->Item(frame.layeringScheme->currentText().toStdString())
                         ->Clone()
                         ->Layers();
    });
  // While the site boundary follows the samples the main window shows (the analyst has set
  // none), it is the extent of that one contaminant: a frame's samples are judged against the
  // extent of all samples instead, so that none of another contaminant is left out.
  if (frame.layers && kova::CurrentSession().Records().allSamplesExtent)
    frame.layers->setSiteBoundary(kova::CurrentSession().Records().allSamplesExtent);
  frame.layer->clear();
  if (frame.layers) {
    // Layer ids run from 1 in the order of the list, so id 1 belongs to index 0, which is selected
    // below. LayerChosen relies on the same shift: index 2 is layer id 3.
    frame.layers->setCurrentLayerID(1);
    const QSignalBlocker quiet(frame.layer);
    modDatabaseOperations::FillLayerCombo(*frame.layers, *frame.layer);
    frame.layer->setCurrentIndex(frame.layer->count() > 0 ? 0 : -1);
  }
  // The include flags follow the layering the frame shows.
  WorkOutInclusion(frame);
  DrawTheDataPlot(frame);
}

void frmChooseTwoContaminants::LayerChosen(DataSetFrame &frame) {
  if (frame.layers && frame.layer->currentIndex() >= 0)
    frame.layers->setCurrentLayerID(frame.layer->currentIndex() + 1);
  // The data set is the chosen layer's included samples, as the map shows them.
  WorkOutInclusion(frame);
  DrawTheDataPlot(frame);
}

void frmChooseTwoContaminants::DrawTheDataPlot(DataSetFrame &frame) {
  namespace lib = modGraphicFunctionsLibrary;
  // ShowTheForm leaves this empty when the session has no picture properties; the first drawing
  // then makes a default set, which both frames share.
  if (!mPictureProperties)
    mPictureProperties = kova::CurrentSession().Records().pictureProperties
                             ? kova::CurrentSession().Records().pictureProperties->Clone()
                             : std::make_shared<clsPictureProperties>();
  auto map = std::make_shared<clsMapStructure>();
  map->ShowLabels = false;
  auto analysisTypes = std::make_shared<clsAnalysisTypes>();
  analysisTypes->setSelectedAnalysis(kGeneral);

  const modTwoDataSets::SampleSet &s = frame.samples;
  // The drawing input takes plain pointers to this list and to the frame's arrays, so they must
  // stay alive and unchanged until SetupDataMap returns. The list holds one empty label per value.
  const std::vector<std::string> noLabels(s.values.size());
  lib::MapFillerInputs in = plot::ProjectMapInputs(kDataPlot);
  // The boundary drawn is the one the samples are judged against.
  if (frame.layers && frame.layers->SiteBoundary())
    in.siteBoundaries = frame.layers->SiteBoundary();
  in.currentAnalyteIndex = frame.contaminant;
  in.analyteName = EntryOf(kova::CurrentSession().Contaminants().names, frame.contaminant);
  in.casNumber = EntryOf(kova::CurrentSession().Contaminants().casNumbers, frame.contaminant);
  in.dataExtent = frame.dataExtent;
  in.media = frame.mediaData;
  in.numberOfSamples = s.Count();
  in.pictureProperties = mPictureProperties;
  in.sampleValues = &s.values;
  in.sampleIncludeFlags = &s.included;
  in.layers = frame.layers;
  in.analysisTypes = analysisTypes;
  // Labels off: the entry after "Plotted Value" is "(None)".
  in.labelChoice = in.numberOfLabelColumns + 2;
  in.eastings = &s.eastings;
  in.northings = &s.northings;
  in.depths = &s.depths;
  in.labels = &noLabels;
  in.mainStatusBar = sbStatusBar;
  in.rendererStatusBar = sbStatusBar;
  in.plotWindow = frame.window.get();
  in.target = frame.picture;
  // The legend stands close beside the frame: no sample is drawn beyond it.
  in.frameTakesInEverySample = true;

  lib::MapDrawing drawing;
  drawing.twoDimensionalOnly = true;
  if (frame.layers)
    if (const auto layer = frame.layers->CurrentLayer())
      drawing.polygonLevel = layer->PolygonLevel().get();
  // The map is stored before it is drawn, so even when the drawing breaks off, a later resize
  // draws again and the failures noted so far can be told.
  frame.map = map;
  // The map is the analyst's help in choosing; a part it cannot draw is left out.
  vbrt::IgnoreErrors([&] { lib::SetupDataMap(*map, in, lib::CurrentRecords(), drawing); });
  uiplot::TellDrawingFailures(map->Failures);
}

void frmChooseTwoContaminants::DetermineColocatedData(std::vector<double> &adFirstColocatedData,
                                                      std::vector<double> &adSecondColocatedData,
                                                      long &alNumberOfColocatedData) const {
  modTwoDataSets::DetermineColocatedData(First.samples, Second.samples, adFirstColocatedData,
                                         adSecondColocatedData, alNumberOfColocatedData);
}

void frmChooseTwoContaminants::AcceptWhenBothSetsHoldData() {
  // The first set is checked before the second and a refusal ends the check, so one message
  // appears per click. A missing contaminant is tested before the samples, as it also leaves none
  // and has the more exact message. A value list of size 1 is refused like an empty one.
  for (const DataSetFrame *frame : {&First, &Second}) {
    const QString which = frame == &First ? "first" : "second";
    QString refusal;
    if (frame->contaminant <= 0)
      refusal = QString("The %1 data set has no contaminant: no data are available for its media. Please "
                        "choose other media.")
                    .arg(which);
    else if (modTwoDataSets::IncludedValues(frame->samples).size() <= 1)
      refusal = QString("The %1 data set holds no included samples. Please choose another contaminant or "
                        "layering scheme.")
                    .arg(which);
    if (!refusal.isEmpty()) {
      forms::MsgBox(refusal, forms::vbOKOnly | forms::vbExclamation);
      return;
    }
  }
  accept();
}

bool frmChooseTwoContaminants::ShowTheForm(bool &abUseColcatedDataOnly, std::vector<double> &adFirstDataSet,
                                           std::vector<double> &adSecondDataSet, long &alFirstContaminantId,
                                           long &alSecondContaminantID) {
  // Checked before anything is touched: both frames clone this record, and without it error 91 is
  // raised and the dialog does not open.
  if (!kova::CurrentSession().Records().mediaData)
    vbrt::Raise(91);
  chkChooseColocatedDataOnly->setChecked(abUseColcatedDataOnly);
  mPictureProperties = kova::CurrentSession().Records().pictureProperties
                           ? kova::CurrentSession().Records().pictureProperties->Clone()
                           : nullptr;
  const std::string currentDesign =
      kova::CurrentSession().Records().layerDesigns
          ? kova::CurrentSession().Records().layerDesigns->CurrentLayerDesignName()
          : std::string();
  // The order matters: the media clone and its id must be in place before LayeringSchemeChosen,
  // which already draws, and the layering before FillContaminants, whose loaded samples are judged
  // against it.
  for (DataSetFrame *frame : {&First, &Second}) {
    frame->mediaData = kova::CurrentSession().Records().mediaData->Clone();
    RestrictedFillMediaComboBox(*frame->media, *frame->mediaData, nullptr);
    frame->mediaData->setMediaId(
        modDatabaseOperations::MediaIdFromComboIndexWithoutSpecialMedia(*frame->media, *frame->mediaData));
    if (kova::CurrentSession().Records().layerDesigns)
      modDatabaseOperations::FillLayerDesignCombo(*kova::CurrentSession().Records().layerDesigns,
                                                  *frame->layeringScheme, true, currentDesign);
    LayeringSchemeChosen(*frame);
    FillContaminants(*frame);
  }
  modMiscellaneousCode::CenterForm(*this);
  // Cancel and the close box return false with the caller's arguments unchanged.
  if (exec() != QDialog::Accepted)
    return false;
  abUseColcatedDataOnly = chkChooseColocatedDataOnly->isChecked();
  alFirstContaminantId = First.contaminant;
  alSecondContaminantID = Second.contaminant;
  if (!abUseColcatedDataOnly) {
    adFirstDataSet = modTwoDataSets::IncludedValues(First.samples);
    adSecondDataSet = modTwoDataSets::IncludedValues(Second.samples);
    return true;
  }
  long pairs = 0;
  // Colocation is worked out only after OK, from the samples the frames still hold. With 0 pairs
  // the message is shown all the same and false is returned, although the flag and both
  // contaminant ids are already set, so the caller has to go by the return value.
  DetermineColocatedData(adFirstDataSet, adSecondDataSet, pairs);
  forms::MsgBox(Q(modTwoDataSets::ColocatedMessage(pairs)), forms::vbOKOnly);
  return pairs > 0;
}
