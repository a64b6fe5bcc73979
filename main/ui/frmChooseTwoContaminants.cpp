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

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsSelectionState.h"
#include "main/core/colLayer.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/modDatabaseOperations.h"
#include "main/model/modGeneralModeling.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

using namespace modGlobalVariables;

namespace {

constexpr long kHelpContext = 1053;
constexpr long kGeobayesianData = 8;
constexpr long kResultsGallery = 10;

QString Q(const std::string &text) {
  return QString::fromStdString(text);
}

// A labelled list of a frame.
QComboBox *AddList(QGridLayout &grid, int row, const QString &caption, const QString &name) {
  auto *label = new QLabel(caption);
  auto *combo = new QComboBox;
  combo->setObjectName(name);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(18);
  grid.addWidget(label, row, 0);
  grid.addWidget(combo, row, 1);
  return combo;
}

modTwoDataSets::SampleSet SamplesOf(modDatabaseOperations::SampleArrays &&retrieved) {
  modTwoDataSets::SampleSet set;
  set.eastings = std::move(retrieved.Eastings);
  set.northings = std::move(retrieved.Northings);
  set.depths = std::move(retrieved.Depths);
  set.values = std::move(retrieved.Values);
  set.included.assign(set.values.size(), false);
  return set;
}

} // namespace

frmChooseTwoContaminants::frmChooseTwoContaminants() {
  setObjectName("frmChooseTwoContaminants");
  setWindowTitle("Choose Your Two Data Sets");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto *layout = new QVBoxLayout(this);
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
  layout->addWidget(sbStatusBar);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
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
  frame.picture = new QLabel(box);
  frame.picture->setObjectName("pbx" + prefix + "Data");
  frame.picture->setMinimumSize(260, 200);
  frame.picture->setAlignment(Qt::AlignCenter);
  frame.picture->setFrameShape(QFrame::StyledPanel);
  frame.picture->setWordWrap(true);
  grid->addWidget(frame.picture, 4, 0, 1, 2);
  const auto chosen = [this, &frame](void (frmChooseTwoContaminants::*handler)(DataSetFrame &)) {
    return [this, &frame, handler] {
      if (!mFilling)
        (this->*handler)(frame);
    };
  };
  connect(frame.media, &QComboBox::currentIndexChanged, this, chosen(&frmChooseTwoContaminants::MediaChosen));
  connect(frame.contaminants, &QComboBox::currentIndexChanged, this,
          chosen(&frmChooseTwoContaminants::ChangeContaminants));
  connect(frame.layeringScheme, &QComboBox::currentIndexChanged, this,
          chosen(&frmChooseTwoContaminants::LayeringSchemeChosen));
  connect(frame.layer, &QComboBox::currentIndexChanged, this, chosen(&frmChooseTwoContaminants::LayerChosen));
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
  const long count = at < galContaminantsPerMedium.size() ? galContaminantsPerMedium[at] : 0;
  const std::vector<long> none(1, 0);
  const std::vector<long> &ofMedium =
      at < galContaminantsOfMedium.size() ? galContaminantsOfMedium[at] : none;
  mFilling = true;
  modDatabaseOperations::FillAnalyteCombo(gdbKOVAFile.get(), count, gabContaminantIsIncluded, ofMedium,
                                          *frame.mediaData, gasContaminantNames, frame.contaminantNumbers,
                                          *frame.contaminants, false, nullptr);
  mFilling = false;
  frame.contaminant = 0;
  ChangeContaminants(frame);
}

void frmChooseTwoContaminants::MediaChosen(DataSetFrame &frame) {
  const long medium =
      modDatabaseOperations::MediaIdFromComboIndexWithoutSpecialMedia(*frame.media, *frame.mediaData);
  if (medium == frame.mediaData->MediaId())
    return;
  frame.mediaData->setMediaId(medium);
  FillContaminants(frame);
}

void frmChooseTwoContaminants::WorkOutInclusion(DataSetFrame &frame) {
  modTwoDataSets::SampleSet &s = frame.samples;
  s.included.assign(s.values.size(), false);
  if (!frame.layers || s.Count() == 0)
    return;
  clsErrorReport errors;
  modGeneralModeling::DetermineDataInclusion(s.eastings, s.northings, s.depths, s.included, *frame.layers,
                                             frame.mediaData->MediaId(), errors);
  if (errors.ErrorID() != 0)
    s.included.assign(s.values.size(), false);
}

void frmChooseTwoContaminants::ChangeContaminants(DataSetFrame &frame) {
  const int entry = frame.contaminants->currentIndex() + 1;
  const long contaminant = entry >= 1 && static_cast<std::size_t>(entry) < frame.contaminantNumbers.size()
                               ? frame.contaminantNumbers[static_cast<std::size_t>(entry)]
                               : 0;
  if (contaminant != frame.contaminant) {
    frame.contaminant = contaminant;
    frame.samples = {};
    if (contaminant > 0 && gdbKOVAFile && gclsDuplicatesData && gclsQueryParameters) {
      modDatabaseOperations::SampleArrays retrieved;
      long count = 0;
      bool spread = false, canceled = false;
      // A retrieval that fails leaves the frame without samples and tells the analyst why.
      try {
        modDatabaseOperations::RetrieveContaminantDataWithExtent(
            *gdbKOVAFile, *frame.mediaData, *gclsDuplicatesData, glNumberOfContaminants, contaminant,
            *gclsQueryParameters, modGlobalizedRoutines::gasDataColumnNames, retrieved, count,
            gbThreeDFramework, spread, modGlobalizedRoutines::galPrimaryDataColumns, kova::NoFeedback(),
            canceled);
        frame.samples = SamplesOf(std::move(retrieved));
      } catch (const vbrt::RtError &error) {
        forms::MsgBox(Q(error.Description()), forms::vbOKOnly);
      }
    }
    WorkOutInclusion(frame);
  }
  DrawTheDataPlot(frame);
}

void frmChooseTwoContaminants::LayeringSchemeChosen(DataSetFrame &frame) {
  frame.layers.reset();
  if (gcolLayerDesigns && frame.layeringScheme->currentIndex() >= 0)
    vbrt::IgnoreErrors([&] {
      frame.layers = gcolLayerDesigns->Item(frame.layeringScheme->currentText().toStdString())->Layers();
    });
  mFilling = true;
  frame.layer->clear();
  if (frame.layers) {
    frame.layers->setCurrentLayerID(1);
    modDatabaseOperations::FillLayerCombo(*frame.layers, *frame.layer);
    frame.layer->setCurrentIndex(frame.layer->count() > 0 ? 0 : -1);
  }
  mFilling = false;
  // The include flags follow the layering the frame shows.
  WorkOutInclusion(frame);
  DrawTheDataPlot(frame);
}

void frmChooseTwoContaminants::LayerChosen(DataSetFrame &frame) {
  if (frame.layers && frame.layer->currentIndex() >= 0)
    frame.layers->setCurrentLayerID(frame.layer->currentIndex() + 1);
  DrawTheDataPlot(frame);
}

void frmChooseTwoContaminants::DrawTheDataPlot(DataSetFrame &frame) {
  const long n = frame.samples.Count();
  long included = 0;
  for (long i = 1; i <= n; ++i)
    included += frame.samples.Included(i) ? 1 : 0;
  frame.picture->setText(QString("%1 samples, %2 included").arg(n).arg(included));
}

void frmChooseTwoContaminants::DetermineColocatedData(std::vector<double> &adFirstColocatedData,
                                                      std::vector<double> &adSecondColocatedData,
                                                      long &alNumberOfColocatedData) const {
  modTwoDataSets::DetermineColocatedData(First.samples, Second.samples, adFirstColocatedData,
                                         adSecondColocatedData, alNumberOfColocatedData);
}

bool frmChooseTwoContaminants::ShowTheForm(bool &abUseColcatedDataOnly, std::vector<double> &adFirstDataSet,
                                           std::vector<double> &adSecondDataSet, long &alFirstContaminantId,
                                           long &alSecondContaminantID) {
  if (!gclsMediaData)
    vbrt::Raise(91);
  chkChooseColocatedDataOnly->setChecked(abUseColcatedDataOnly);
  const std::string currentDesign =
      gcolLayerDesigns ? gcolLayerDesigns->CurrentLayerDesignName() : std::string();
  for (DataSetFrame *frame : {&First, &Second}) {
    frame->mediaData = gclsMediaData->Clone();
    mFilling = true;
    RestrictedFillMediaComboBox(*frame->media, *frame->mediaData, nullptr);
    mFilling = false;
    frame->mediaData->setMediaId(
        modDatabaseOperations::MediaIdFromComboIndexWithoutSpecialMedia(*frame->media, *frame->mediaData));
    mFilling = true;
    if (gcolLayerDesigns)
      modDatabaseOperations::FillLayerDesignCombo(*gcolLayerDesigns, *frame->layeringScheme, true,
                                                  currentDesign);
    mFilling = false;
    LayeringSchemeChosen(*frame);
    FillContaminants(*frame);
  }
  modMiscellaneousCode::CenterForm(*this);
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
  DetermineColocatedData(adFirstDataSet, adSecondDataSet, pairs);
  forms::MsgBox(Q(modTwoDataSets::ColocatedMessage(pairs)), forms::vbOKOnly);
  return pairs > 0;
}
