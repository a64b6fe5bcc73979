// The results gallery step.
#include "main/ui/frmStepResultsGallery.h"
#include "main/ui/StepPanelHost.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <functional>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGraphStructure.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsResult.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsTitles.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/plot/PictureContentTests.h"
#include "main/project/CorrelationModelingTable.h"
#include "main/project/NewContaminantEntries.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/results/ResultsGalleryStore.h"
#include "main/results/modResultsGalleryCode.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "main/ui/CurrentGeospatialParameters.h"
#include "main/ui/StepFormSupport.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

using K = StepForm::Kind;
using namespace stepformsupport;
using namespace modGlobalVariables;

namespace {

constexpr long kResultsGalleryMedium = 10;
constexpr long kHelpContext = 1013;

const char *const kIllegalCharacters = "Name contains illegal characters such a period, exclamation point, "
                                       "accent grave(`), brackets, quotation, "
                                       "or leading spaces.";

// The upper bound of a 1-based list (0 for a list that holds nothing).
template <class V> long UpperBound(const V &list) {
  return list.empty() ? 0 : static_cast<long>(list.size()) - 1;
}

bool SameName(const std::string &a, const std::string &b) {
  return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// A copy of a layer design with layers of its own.
std::shared_ptr<clsLayerDesign> CopyOfLayerDesign(const clsLayerDesign &source) {
  auto copy = std::make_shared<clsLayerDesign>(source);
  auto layers = std::make_shared<colLayer>();
  if (source.Layers()) {
    for (const auto &layer : *source.Layers())
      layers->Add(std::make_shared<clslayer>(*layer));
    layers->setCurrentLayerID(source.Layers()->CurrentLayerID());
  }
  copy->AddExistingCollectionOfLayers(layers);
  return copy;
}

// Ends the store with the error a writer recorded.
// A failure an array writer recorded: the writer has told the analyst already.
struct ToldFailure : vbrt::RtError {
  using vbrt::RtError::RtError;
};

void RaiseRecordedError(const clsErrorReport &errors) {
  if (errors.ErrorID() != 0)
    throw ToldFailure(errors.ErrorID(), errors.ErrorDescription(), errors.ErrorLocation());
}

// The program-wide values that registering the result as a contaminant changes, so that a
// failed registration leaves them as they were.
struct RegistrationSnapshot {
  modGlobalizedRoutines::ContaminantStateSnapshot contaminants;
  bool galleryAvailable = kova::CurrentSession().Records().mediaData &&
                          kova::CurrentSession().Records().mediaData->MediaIsAvailable(kResultsGalleryMedium);
  bool rebuild = modGlobalVariables::gbRebuildAnalysis;

  void Restore() const {
    contaminants.Restore();
    if (kova::CurrentSession().Records().mediaData)
      kova::CurrentSession().Records().mediaData->setMediaIsAvailable(kResultsGalleryMedium,
                                                                      galleryAvailable);
    modGlobalVariables::gbRebuildAnalysis = rebuild;
  }
};

template <class T> void SetAt(std::vector<T> &list, long index, T value) {
  if (static_cast<long>(list.size()) <= index)
    list.resize(static_cast<size_t>(index) + 1);
  list[static_cast<size_t>(index)] = value;
}

// The main window offers the results gallery (or no longer does) as its media say. The data
// category, the data name, the step and the picture in force stay as they are: the step forms
// hold what the analyst set for the entry shown, which a later store of the steps keeps.
void RefreshPanel() {
  if (frmStepResultsGallery::RefreshStepPanel) {
    frmStepResultsGallery::RefreshStepPanel();
    return;
  }
  StepPanelHost &host = CurrentStepPanelHost();
  const std::shared_ptr<clsMediaData> &media = kova::CurrentSession().Records().mediaData;
  if (!host.MainFormIsLoaded() || !media)
    return;
  if (QComboBox *list = host.MediaList()) {
    const QSignalBlocker quiet(list);
    const long analysis = kova::CurrentSession().Records().analysisTypes
                              ? kova::CurrentSession().Records().analysisTypes->SelectedAnalysis()
                              : 0;
    modDatabaseOperations::FillMediaCombo(*list, *media, nullptr, analysis);
    if (const int shown =
            modDatabaseOperations::PositionOfTheOfferedMedium(*media, media->MediaId(), analysis);
        shown >= 0)
      list->setCurrentIndex(shown);
  }
  host.ApplyCommandState();
}

} // namespace

frmStepResultsGallery::frmStepResultsGallery()
    : StepForm("frmStepResultsGallery", "Results Gallery", kStepFormWidthTw, 8295) {
  QWidget *frame = add(K::Frame, "frameResultsGallery", nullptr, {120, 120, 5235, 4000}, "Results Gallery");
  add(K::Label, "lblNewResultName", frame, {120, 300, 2000, 255}, "Save result as ...");
  txtNewResultName = static_cast<QLineEdit *>(add(K::Text, "txtNewResultName", frame, {120, 600, 3500, 285}));
  auto *addButton = add(K::Button, "cmdAddToResultGallery", frame, {3700, 600, 900, 315}, "Add");
  lstCurrentResultGalleryNames = static_cast<QListWidget *>(
      add(K::List, "lstCurrentResultGalleryNames", frame, {120, 1000, 4900, 2800}));
  addStepHelp(4425, 7725);
  WireHelp(*this, "cmdStepHelp", kHelpContext);
  connect(static_cast<QPushButton *>(addButton), &QPushButton::clicked, this, [this] {
    try {
      cmdAddToResultGallery_Click();
    } catch (const vbrt::RtError &e) {
      forms::MsgBox(
          QString::fromStdString("An error (" + e.Description() + ") occurred while adding the result."),
          forms::vbOKOnly);
    }
  });
}

void frmStepResultsGallery::PopulateResultsGalleryListBox(const colResults &results) {
  lstCurrentResultGalleryNames->clear();
  for (const auto &result : results)
    lstCurrentResultGalleryNames->addItem(QString::fromStdString(result->Name()));
}

std::string frmStepResultsGallery::LayerDesignStamp() {
  return QDateTime::currentDateTime().toString("yyyyMMddHHmmsszzz").toStdString();
}

std::string frmStepResultsGallery::NameRefusal(const std::string &name) const {
  if (name.empty())
    return "You provide a valid name.";
  // The result's name becomes the key of its entries in the results, the title sets and
  // the axis format sets, whose keys are compared without regard to letter case.
  bool taken = false;
  for (int i = 0; i < lstCurrentResultGalleryNames->count(); ++i)
    taken = taken || SameName(lstCurrentResultGalleryNames->item(i)->text().toStdString(), name);
  if (kova::CurrentSession().Records().results)
    for (const auto &result : *kova::CurrentSession().Records().results)
      taken = taken || SameName(result->Name(), name);
  taken =
      taken ||
      (kova::CurrentSession().Records().titles && kova::CurrentSession().Records().titles->Contains(name)) ||
      (kova::CurrentSession().Records().axisFormats &&
       kova::CurrentSession().Records().axisFormats->Contains(name));
  if (taken)
    return "That name already exists.";
  if (QString::fromStdString(name).size() > 25)
    return "Name cannot be longer than 25 characters.";
  if (!modMiscellaneousCode::NameIsAcceptable(name))
    return kIllegalCharacters;
  // A name of digits alone could meet the key of a picture content's title set later on.
  if (name.find_first_not_of("0123456789") == std::string::npos)
    return "Name cannot consist of digits only.";
  return {};
}

void frmStepResultsGallery::cmdAddToResultGallery_Click() {
  if (kova::CurrentSession().Records().mediaData &&
      kova::CurrentSession().Records().mediaData->MediaId() == kResultsGalleryMedium) {
    forms::MsgBox("You can't add a results gallery to the results gallery.", forms::vbOKOnly);
    return;
  }
  const std::string name = txtNewResultName->text().toStdString();
  if (const std::string refusal = NameRefusal(name); !refusal.empty()) {
    forms::MsgBox(QString::fromStdString(refusal), forms::vbOKOnly);
    return;
  }
  if (!StoreResult(name))
    return;
  if (kova::CurrentSession().Records().results)
    PopulateResultsGalleryListBox(*kova::CurrentSession().Records().results);
  txtNewResultName->clear();
  forms::MsgBox("Your result was added successfully.", forms::vbOKOnly);
}

namespace {

// Whether a result carries none of the values a picture leaves: no new samples, block
// values, sample points or rose values, and no graph.
bool HoldsNoValues(const clsResult &result) {
  return !result.IsALineGraph && result.NumberOfNewSampleValues <= 0 && result.NumberOfGridValues <= 0 &&
         result.NumberOfPointValues <= 0 && result.NumberOfRoseAngles <= 0;
}

} // namespace

namespace {

// The decision goal the picture was made with and, for an area of concern, what it found to
// clean: the remedial design holds them until the next picture changes them.
void KeepTheDecisionValues(clsResult &result, long content) {
  const std::shared_ptr<clsRemedialDesign> &remedial = kova::CurrentSession().Records().remedialDesign;
  if (!remedial)
    return;
  result.DecisionGoal = remedial->TheDecisionGoal();
  result.DecisionGoalDescription = remedial->DecisionGoalDescription();
  // The pictures that counted them, a prior's area of concern among them, as the report says.
  if (!modAutoDocumentationHTML::PictureCountsTheBlocksToClean(content))
    return;
  result.NumberOfBlocksToClean = remedial->NumberOfBlocksToClean();
  result.VolumeToClean = remedial->VolumeToClean();
  result.MassToClean = remedial->Mass();
}

// 1. The result, with the extents, grid and medium of the current picture; `grid` receives
// the current estimation grid.
std::shared_ptr<clsResult> NewResult(const std::string &name, long content, long medium,
                                     std::shared_ptr<clsGridDefinition> &grid) {
  auto result = std::make_shared<clsResult>();
  result->setName(name);
  result->setResultType(content);
  result->setSampleDesignID(kova::CurrentSession().Settings().sampleDesignID);
  result->setDataExtent(kova::CurrentSession().Records().dataExtent
                            ? kova::CurrentSession().Records().dataExtent->Clone()
                            : nullptr);
  result->setSiteBoundaries(kova::CurrentSession().Records().siteBoundaries
                                ? kova::CurrentSession().Records().siteBoundaries->Clone()
                                : nullptr);
  clsGeospatialParameters *parameters = panelsupport::CurrentGeospatialParameters();
  grid = parameters ? parameters->GridDefinition() : nullptr;
  result->setGridDefinition(grid ? grid->Clone() : nullptr);
  result->setMediaId(medium);
  KeepTheDecisionValues(*result, content);
  result->ShowsPooledData =
      kova::CurrentSession().CurrentContaminant() > kova::CurrentSession().Contaminants().count;
  return result;
}

void KeepTheLayerDesign(clsResult &result, std::vector<std::function<void()>> &undo) {
  // 2. A fixed, hidden copy of the current layer design kept with the result.
  if (!kova::CurrentSession().Records().layerDesigns)
    vbrt::Raise(91, "There is no layer design");
  const std::shared_ptr<clsLayerDesign> current = kova::CurrentSession().Records().layerDesigns->Item(
      kova::CurrentSession().Records().layerDesigns->CurrentLayerDesignName());
  std::string designName = "Result Gallery ID " + frmStepResultsGallery::LayerDesignStamp();
  auto designNameTaken = [](const std::string &candidate) {
    for (const auto &existing : *kova::CurrentSession().Records().layerDesigns)
      if (SameName(existing->Name(), candidate))
        return true;
    return false;
  };
  for (int suffix = 2; designNameTaken(designName); ++suffix)
    designName =
        "Result Gallery ID " + frmStepResultsGallery::LayerDesignStamp() + "-" + std::to_string(suffix);
  auto design = CopyOfLayerDesign(*current);
  design->setName(designName);
  design->setFixed(true);
  design->setHideFromList(true);
  // The data keep their own design to return to: the stored result's copy is not marked as it.
  design->setCurrentNonPJLayerDesign(false);
  design->setCaption(current->Name());
  kova::CurrentSession().Records().layerDesigns->Add(design);
  undo.push_back([designName] { kova::CurrentSession().Records().layerDesigns->Remove(designName); });
  result.setLayerDesignName(designName);
}

void KeepTheTitleAndAxisFormats(dao::Database &db, results::ResultsGalleryStore &store, long content,
                                const std::string &name, std::vector<std::function<void()>> &undo) {
  // 3. The picture's title and axis format sets under the result's name.
  if (!kova::CurrentSession().Records().titles || !kova::CurrentSession().Records().axisFormats)
    vbrt::Raise(91, "There are no title formats");
  const std::string contentKey = std::to_string(content);
  const auto titles = kova::CurrentSession().Records().titles->Contains(contentKey)
                          ? kova::CurrentSession().Records().titles->Item(contentKey)
                          : std::make_shared<clsTitles>();
  const auto formats = kova::CurrentSession().Records().axisFormats->Contains(contentKey)
                           ? kova::CurrentSession().Records().axisFormats->Item(contentKey)
                           : std::make_shared<clsAxisFormats>();
  std::shared_ptr<clsTitles> titlesCopy;
  std::shared_ptr<clsAxisFormats> formatsCopy;
  modResultsGalleryCode::CloneTitlesAndAxisFormats(*titles, *formats, titlesCopy, formatsCopy);
  titlesCopy->ApplyResultsGalleryTitleToAllTitles();
  formatsCopy->ApplyResultsGalleryLegendNumberFormat();
  titlesCopy->setKey(name);
  formatsCopy->setKey(name);
  kova::CurrentSession().Records().titles->Add(titlesCopy, name);
  undo.push_back([name] { kova::CurrentSession().Records().titles->Remove(name); });
  kova::CurrentSession().Records().axisFormats->Add(formatsCopy, name);
  undo.push_back([name] { kova::CurrentSession().Records().axisFormats->Remove(name); });
  store.SaveAxisFormats(db, *kova::CurrentSession().Records().axisFormats);
  store.SaveTitleFormats(db, *kova::CurrentSession().Records().titles);
}

// Steps 4 to 7: the new samples, the grid and the block estimates the picture holds.
void SaveTheSamplesAndBlocks(dao::Database &db, results::ResultsGalleryStore &store,
                             const kova::Session &session, long content, long medium,
                             const clsGridDefinition *grid, const std::string &name, clsResult &result,
                             clsErrorReport &errors) {
  const CurrentAnalyteData &state = session.Analyte();
  // 4. New sample locations of a sample design.
  if (content == 13 || content == 42) {
    result.ContainsNewSampleValues = true;
    result.NumberOfNewSampleValues = UpperBound(state.newSampleEastings);
    store.SaveAResultGalleryNewSampleArray(db, name, state.newSampleEastings, state.newSampleNorthings,
                                           state.newSampleDepths, errors);
    RaiseRecordedError(errors);
    result.PlotGhostSamples = session.Records().sampleDesignParameters &&
                              session.Records().sampleDesignParameters->ShowSamplesOnOtherLayers();
    result.PrintLayerWithSample = modGlobalVariables::gbPrintLayerWithSample;
  }
  // 5. The estimation grid.
  if (plot::CurrentPictureContentTests().PictureContentIsBasedOnAGridDefinition(
          content, session.Settings().sampleDesignID, medium)) {
    if (!grid)
      vbrt::Raise(91, "The contaminant has no estimation grid");
    result.IsBasedOnAGridDefinition = true;
    store.SaveAResultGalleryGridDefinition(db, *grid, name);
  }
  // 6. Block estimates with their include flags.
  if (plot::CurrentPictureContentTests().PictureContentContainsEstimatedValues(
          content, medium, session.Settings().sampleDesignID)) {
    result.ContainsEstimatedValues = true;
    result.ContainsBlockInclusionInformation = true;
    result.NumberOfGridValues = UpperBound(state.blockIncluded);
    store.SaveAResultGalleryGridResultIncludeArray(db, name, state.blockIncluded, errors);
    RaiseRecordedError(errors);
    store.SaveAResultGalleryGridResultArray(db, name, state.blockValues, errors);
    RaiseRecordedError(errors);
  }
  // 7. The block include flags alone.
  if (content == 7) {
    result.NumberOfGridValues = UpperBound(state.blockIncluded);
    result.ContainsBlockInclusionInformation = true;
    store.SaveAResultGalleryGridResultIncludeArray(db, name, state.blockIncluded, errors);
    RaiseRecordedError(errors);
  }
}

// Steps 8 to 10: the coloured sample points, the graph and the rose diagram's values.
void SaveThePointsAndGraphs(dao::Database &db, results::ResultsGalleryStore &store,
                            const kova::Session &session, long content, long medium, const std::string &name,
                            clsResult &result, clsErrorReport &errors) {
  const CurrentAnalyteData &state = session.Analyte();
  // 8. Sample points coloured by value.
  const auto &soft = session.Contaminants().softDataSupport;
  const long contaminant = session.CurrentContaminant();
  const bool softData = contaminant >= 0 && contaminant < static_cast<long>(soft.size()) &&
                        soft[static_cast<size_t>(contaminant)] != 0;
  if (plot::CurrentPictureContentTests().PictureContentColorsDataByValue(
          content, session.Settings().sampleDesignID, medium, session.ProjectHasSampleData(), softData)) {
    // The points as the map shows them: the values it plots at the samples and the samples'
    // include flags; a picture that screened nothing has no screened-out flags.
    result.NumberOfPointValues = UpperBound(state.sampleValues);
    result.ContainsPointResults = true;
    const size_t points = static_cast<size_t>(result.NumberOfPointValues) + 1;
    // The screened-out flags are those the map marks: a data screen's own exceedances.
    std::vector<bool> included = state.dataIncluded, screenedOut = session.ScreenedOutFlags(content);
    included.resize(points, false);
    screenedOut.resize(points, false);
    store.SaveAResultGalleryPointArray(db, name, state.sampleEastings, state.sampleNorthings,
                                       state.sampleDepths, state.PlottedSampleValues(), screenedOut, included,
                                       errors);
    RaiseRecordedError(errors);
  }
  // 9. Graphs.
  if (plot::CurrentPictureContentTests().PictureContentHasNoColorLegend(content)) {
    result.IsALineGraph = true;
    if (!session.Records().graphStructure)
      vbrt::Raise(91, "There is no graph description");
    store.SaveAResultGalleryLineGraph(db, *session.Records().graphStructure, name);
  }
  // 10. The rose diagram's value table.
  if (content == 34) {
    result.NumberOfRoseAngles = UpperBound(state.roseValues);
    result.NumberOfRoseValuesPerAngle = state.roseValues.size() > 1 ? UpperBound(state.roseValues[1]) : 0;
    store.SaveAResultGalleryTwoDimensionalArray(db, name, state.roseValues, errors);
    RaiseRecordedError(errors);
  }
}

// 12. The result as contaminant n + 1 of the results gallery medium.
void RegisterTheResult(dao::Database &db, results::ResultsGalleryStore &store, const std::string &name,
                       std::unique_ptr<RegistrationSnapshot> &registration, bool &panelRefreshed) {
  registration = std::make_unique<RegistrationSnapshot>();
  const long before = kova::CurrentSession().Contaminants().count;
  store.SaveAllCorrelationModels(db, before, kova::CurrentSession().Records().variographySets.get());
  if (kova::CurrentSession().Records().mediaData) {
    kova::CurrentSession().Records().mediaData->setMediaIsAvailable(kResultsGalleryMedium, true);
    // The project keeps which media hold data in its own table; the reopened project offers
    // the results gallery only when that table says so.
    modDatabaseOperations::WriteAvailableMedia(db, *kova::CurrentSession().Records().mediaData);
  }
  // The result takes number n + 1, where the first pooled entry stood: every pooled entry
  // moves one number up with its name, flags and settings (as for a new prior), so "Pooled
  // Data" of each medium keeps its own name and samples.
  const long added = modGlobalizedRoutines::MakeRoomForANewContaminant(kResultsGalleryMedium);
  long registeredAs = 0;
  store.AddResultToContaminantTables(name, db, *kova::CurrentSession().Records().analysisTypes,
                                     *kova::CurrentSession().Records().mediaData,
                                     kova::CurrentSession().Contaminants().mediumOf, before, registeredAs);
  SetAt(kova::CurrentSession().Contaminants().names, added, name);
  SetAt(kova::CurrentSession().Contaminants().mayBeIncluded, added, true);
  SetAt(kova::CurrentSession().Contaminants().included, added, true);
  SetAt(kova::CurrentSession().Contaminants().backgroundMatches, added, 0L);
  SetAt(kova::CurrentSession().Contaminants().softDataSupport, added, 0L);
  if (kova::CurrentSession().Records().geospatialParameters)
    kova::CurrentSession()
        .Records()
        .geospatialParameters->Item(std::to_string(added))
        ->setChosenInterpolationScheme(1);
  // Its variography set is the one its new rows of the project hold.
  if (kova::CurrentSession().Records().variographySets)
    modDatabaseOperations::ReadCorrelationModels(
        db, added, *kova::CurrentSession().Records().variographySets->Item(std::to_string(added)));
  modGlobalizedRoutines::CountIncludedContaminantsPerMedia();
  modGlobalVariables::gbRebuildAnalysis = true;
  panelRefreshed = true;
  // The results gallery and the new result are offered at once; the entry shown stays the
  // current one, under its new number.
  RefreshPanel();
  modDatabaseOperations::WriteDataSummary(
      db, kova::CurrentSession().Contaminants().count, kova::CurrentSession().Contaminants().logTransformed,
      kova::CurrentSession().Contaminants().included, *kova::CurrentSession().Records().geospatialParameters,
      kova::CurrentSession().Contaminants().names, kova::CurrentSession().Contaminants().casNumbers);
}

} // namespace

bool frmStepResultsGallery::StoreResult(const std::string &name) {
  std::vector<std::function<void()>> undo;
  std::unique_ptr<RegistrationSnapshot> registration;
  bool panelRefreshed = false;
  try {
    if (!kova::CurrentSession().ProjectDatabase())
      vbrt::Raise(91, "No project is open");
    dao::Database &db = *kova::CurrentSession().ProjectDatabase();
    results::ResultsGalleryStore &store = Store();
    const long content = glPictureContent;
    const long medium = kova::CurrentSession().Records().mediaData
                            ? kova::CurrentSession().Records().mediaData->MediaId()
                            : 0;

    // 1. The result and the error record of the storing routines.
    clsErrorReport errors;
    std::shared_ptr<clsGridDefinition> grid;
    const std::shared_ptr<clsResult> result = NewResult(name, content, medium, grid);

    // Everything written to the project from here on stays only when all of it succeeds.
    projecttables::Transaction transaction;

    KeepTheLayerDesign(*result, undo);
    KeepTheTitleAndAxisFormats(db, store, content, name, undo);
    SaveTheSamplesAndBlocks(db, store, kova::CurrentSession(), content, medium, grid.get(), name, *result,
                            errors);
    SaveThePointsAndGraphs(db, store, kova::CurrentSession(), content, medium, name, *result, errors);
    // A picture that was never drawn leaves nothing to keep: such a result is refused,
    // not stored empty.
    if (HoldsNoValues(*result))
      vbrt::Raise(5, "the current picture holds no values; show the results first");
    // 11. The result's general information, and the result itself.
    store.SaveAResultGalleryGeneralInformation(db, *result);
    if (!kova::CurrentSession().Records().results)
      kova::CurrentSession().Records().results = std::make_shared<colResults>();
    kova::CurrentSession().Records().results->AddExistingResult(result);
    undo.push_back([name] { kova::CurrentSession().Records().results->Remove(name); });
    store.SaveTheResultsListAndLayerDesigns(db, *kova::CurrentSession().Records().results,
                                            *kova::CurrentSession().Records().layerDesigns);

    // 12. The result as contaminant n + 1 of the results gallery medium.
    RegisterTheResult(db, store, name, registration, panelRefreshed);
    transaction.Commit();
    return true;
  } catch (const std::exception &failure) {
    const auto *error = dynamic_cast<const vbrt::RtError *>(&failure);
    const std::string description = error ? error->Description() : std::string(failure.what());
    // Nothing of the result stays: the project's tables roll back with the transaction,
    // and the additions in memory are taken back in reverse order.
    if (registration)
      registration->Restore();
    for (auto it = undo.rbegin(); it != undo.rend(); ++it)
      vbrt::IgnoreErrors(*it);
    if (panelRefreshed)
      vbrt::IgnoreErrors(RefreshPanel);
    if (!dynamic_cast<const ToldFailure *>(&failure))
      forms::MsgBox(QString::fromStdString("An error (" + description +
                                           ") occurred while adding the result to the results gallery. The "
                                           "result was not added."),
                    forms::vbOKOnly);
    return false;
  }
}
