/*
 * Creates priors and opens them for editing. A new prior starts with a request that is shown to
 * the user until its name is usable or the user cancels; it is then stored as a contaminant of its
 * own medium, with a hidden copy of the layer design and three tables in the project database.
 * Database and session change together: the tables are written inside one transaction, and a
 * failure also puts the session's contaminant state back. Only after a successful store do the
 * window and the step panel move on to the new prior. Editing reads the stored block classes into
 * a view, shows it, and then takes the changed settings back into the session.
 */
#include "main/ui/commands/PriorCommands.h"
#include "main/ui/MainWindowHost.h"

#include "main/core/PriorClassGrid.h"
#include "main/core/Session.h"
#include "main/core/clsAlphaBetaData.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "main/data/DataTableSupport.h"
#include "main/data/PriorSite.h"
#include "main/data/modDataManagerFunctions.h"
#include "main/model/modGeneralModeling.h"
#include "main/project/CorrelationModelingTable.h"
#include "main/project/NewContaminantEntries.h"
#include "main/project/PriorTables.h"
#include "main/project/ProfessionalJudgmentManagerTable.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/ShowFailure.h"
#include "main/ui/StepForm.h"
#include "main/ui/WindowState.h"
#include "main/ui/analysis/PriorSteps.h"
#include "main/ui/colStepForms.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/dao/Database.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QString>
#include <QTableWidget>

using namespace modGlobalVariables;

namespace commands {

namespace {

// Used as an index into the lists kept per medium, so such a list needs at least nine entries
// before it may be read at this place.
constexpr long kGeobayesianMedium = 8;
// The grid offered for a new prior starts at 50 by 50 blocks; the request carries it, so the form
// can change it.
constexpr long kDefaultBlocks = 50;
constexpr long kDefaultValueClass = 4;
constexpr long kOrdinaryKriging = 3;
// Compared with the length of a QString, which counts UTF-16 units and not bytes: an accented
// letter that takes two bytes in the std::string counts once.
constexpr int kLongestPriorName = 25;

// A table writer that failed has already said why; this only ends the creation.
struct WriterFailed : std::runtime_error {
  // The text does not reach the user. StoreNewPrior recognises the type and leaves out its own
  // message, so that one failure is not reported twice.
  WriterFailed() : std::runtime_error("a prior table could not be written") {}
};

// Why a prior name cannot be used, empty when it can. The name becomes part of three table
// names, so it must follow the program's name rule and meet no table of the project.
std::string NameRefusal(dao::Database &db, const std::string &name) {
  // The checks run from the cheapest to the database lookup, and the first that fails supplies the
  // message. A name of 25 characters passes the length test, one of 26 does not.
  if (name.empty())
    return "You must enter a valid name.";
  if (QString::fromStdString(name).size() > kLongestPriorName)
    return "Name cannot exceed 25 characters.";
  if (!modMiscellaneousCode::NameIsAcceptable(name))
    return "Name contains illegal characters such a period, exclamation point, accent grave(`), brackets, "
           "quotation, or leading spaces.";
  // The table list is refreshed first, so that tables created since it was last read are found as
  // well.
  db.TableDefs().Refresh();
  for (const std::string &table : {modDatabaseOperations::AlphaBetaIndexValuesTableName(name),
                                   modDatabaseOperations::AlphaBetaStorageTableName(name),
                                   modDatabaseOperations::PriorStorageTableName(name)})
    if (db.TableDefs().Find(table))
      return "The project already holds a table named " + table + ". Please choose another name.";
  return {};
}

// A fixed, hidden copy of the design with layers of its own, named by the date-time stamp
// (a counter is added when a design of that name exists already).
std::shared_ptr<clsLayerDesign> HiddenCopyOf(const clsLayerDesign &chosen, const colLayerDesigns &designs) {
  // Copying the design is not enough: the layers are created anew one by one, so that the copy has
  // a collection and layer objects apart from those of the chosen design.
  auto copy = std::make_shared<clsLayerDesign>(chosen);
  auto layers = std::make_shared<colLayer>();
  // A chosen design without layers yields a copy with an empty collection, not a null one.
  if (chosen.Layers()) {
    for (const auto &layer : *chosen.Layers())
      layers->Add(std::make_shared<clslayer>(*layer));
    // The current layer and the site boundary belong to the collection and not to its layers, so
    // the loop does not bring them over.
    layers->setCurrentLayerID(chosen.Layers()->CurrentLayerID());
    layers->setSiteBoundary(chosen.Layers()->SiteBoundary());
  }
  copy->AddExistingCollectionOfLayers(layers);
  std::string name = "Geobayesian " + modMiscellaneousCode::DateTimeStamp();
  // The first name tried has no number; if it is taken, the next ones end in -2, -3 and so on. The
  // stamp is read again each time, so it may move on during the search.
  for (int counter = 2; designs.Contains(name); ++counter)
    name = "Geobayesian " + modMiscellaneousCode::DateTimeStamp() + "-" + std::to_string(counter);
  copy->setName(name);
  copy->setFixed(true);
  copy->setHideFromList(true);
  // The name is now the generated one, so the caption is where the name the user chose survives.
  copy->setCaption(chosen.Name());
  return copy;
}

// Writes past the end by growing the list first. With 3 entries and index 5 the list grows to 6,
// entries 3 and 4 become zero or false, and entry 5 takes the value. A longer list keeps its size.
// The index must not be negative.
template <class T> void SetAt(std::vector<T> &list, long index, T value) {
  if (static_cast<long>(list.size()) <= index)
    list.resize(static_cast<size_t>(index) + 1);
  list[static_cast<size_t>(index)] = value;
}

// The three tables of a new prior: the value classes, and every block of every layer in
// value class 4 with that class's probability and variance.
void CreatePriorTables(dao::Database &db, const std::string &name, const clsGridDefinition &grid,
                       long layers) {
  const clsAlphaBetaData classes;
  const modDatabaseOperations::PriorBlockGrid blocks{grid.NumberOfX(), grid.NumberOfY(), layers};
  // The lists below get one entry more than there are blocks, so that blocks can be counted from
  // 1: for 5000 blocks the entries run from 0 to 5000.
  const size_t count = static_cast<size_t>(blocks.Blocks());
  std::vector<long> blockClasses(count + 1, kDefaultValueClass);
  // Probability and variance are looked up from a default set of value classes, the same set that
  // is stored in the index table below, so the three tables agree from the start.
  std::vector<double> probabilities(count + 1, classes.Probability(kDefaultValueClass));
  std::vector<double> variances(count + 1, classes.Variance(kDefaultValueClass));
  bool ok = false;
  modDatabaseOperations::CreateAlphaBetaIndexValuesTable(db, name, classes, ok);
  // Both block tables are written in one guarded step, which shows the message of a failure itself
  // and then gives false.
  const bool stored = ui::RunShowingFailure([&] {
    modDatabaseOperations::SaveAlphaBetaStorage(db, name, ok, blockClasses, blocks);
    modDatabaseOperations::SavePriorStorage(db, name, ok, probabilities, variances, blocks);
  });
  // The false result is turned into an exception so that StoreNewPrior leaves its try block
  // without a commit.
  if (!stored)
    throw WriterFailed();
}

} // namespace

void PriorCommands::mnuCreateANewPrior() {
  AddNewProfessionalJudgmentData();
}

void PriorCommands::mnuSetupGeoBayesianApproach() {
  // The set-up steps receive the creation as a callback, so a prior made from there goes through
  // the same checks and the same transaction as one made from the menu. The callback captures
  // this, so the controller has to outlive the steps.
  analysis::CurrentPriorSteps().SetupGeoBayesianApproach([this] { AddNewProfessionalJudgmentData(); });
}

void PriorCommands::GetAProfessionalJudgmentName(analysis::PriorRequest &request, bool &canceled) {
  // The request only borrows these session objects, and the pointers are set again on each
  // attempt. What the user entered stays in the request between attempts, since the caller passes
  // the same object.
  request.layerDesigns = kova::CurrentSession().Records().layerDesigns.get();
  request.polygonLevels = kova::CurrentSession().Records().polygonLevels.get();
  request.media = kova::CurrentSession().Records().mediaData.get();
  request.contaminantNames = &kova::CurrentSession().Contaminants().names;
  request.contaminantsOfMedium = &kova::CurrentSession().Contaminants().ofMedium;
  request.contaminantsPerMedium = &kova::CurrentSession().Contaminants().countPerMedium;
  request.included = &kova::CurrentSession().Contaminants().included;
  // The form gives true when it is accepted, while the caller asks for the opposite.
  canceled = !analysis::CurrentPriorSteps().ShowNewProbabilisticDataForm(request);
}

void PriorCommands::AddNewProfessionalJudgmentData() {
  // Without an open project, its media, its layer designs and its analysis types nothing can be
  // stored, so the command ends silently. The code further down uses these four without testing
  // them again.
  if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().mediaData ||
      !kova::CurrentSession().Records().layerDesigns || !kova::CurrentSession().Records().analysisTypes)
    return;
  analysis::PriorRequest request;
  // The session is looked up when the callback runs and not when it is made, so the site comes
  // from the records as they are at that moment.
  request.siteOf = [](long hardData) {
    const kova::Session &session = kova::CurrentSession();
    return modDatabaseOperations::PriorSite(
        session.Records(), modDatabaseOperations::OpenProjectRetrievalRequest(session, hardData));
  };
  request.grid = std::make_shared<clsGridDefinition>();
  request.grid->setNumberOfX(kDefaultBlocks);
  request.grid->setNumberOfY(kDefaultBlocks);
  // The form comes back after each refused name; the loop ends only with an accepted name or a
  // cancel.
  for (;;) {
    bool canceled = true;
    GetAProfessionalJudgmentName(request, canceled);
    if (canceled)
      return;
    // A list that does not reach index 8 means that no prior has been counted yet, so the count is
    // 0.
    const long count =
        kova::CurrentSession().Contaminants().countPerMedium.size() > kGeobayesianMedium
            ? kova::CurrentSession().Contaminants().countPerMedium[static_cast<size_t>(kGeobayesianMedium)]
            : 0;
    // This looks for the name among the priors alone; the tables of the project are checked
    // separately by NameRefusal.
    if (modDataManagerFunctions::NameExistsForMedia(kGeobayesianMedium, request.name,
                                                    kova::CurrentSession().Contaminants().names, count,
                                                    kova::CurrentSession().Contaminants().ofMedium)) {
      forms::MsgBox(QString::fromStdString(
                        "The name " + request.name + " already exists for the data type " +
                        kova::CurrentSession().Records().mediaData->FullMediaName(kGeobayesianMedium) + "."),
                    forms::vbOKOnly);
      continue;
    }
    if (const std::string refusal = NameRefusal(*kova::CurrentSession().ProjectDatabase(), request.name);
        !refusal.empty()) {
      forms::MsgBox(QString::fromStdString(refusal), forms::vbOKOnly);
      continue;
    }
    break;
  }
  // A failed store has already told the user and undone its changes, so nothing is left to do
  // here.
  if (!StoreNewPrior(request))
    return;
  // The steps below show the layering again, each warning of its own.
  const modGeneralModeling::LayeringWarnedOnce warnedOnce;
  // The new prior is set up as if loaded; the flag drops again on every way out.
  struct Loading {
    Loading() { modGlobalizedRoutines::gbProjectIsLoading = true; }
    // The destructor covers an exception in the steps below, which would otherwise leave the
    // program marked as loading.
    ~Loading() { modGlobalizedRoutines::gbProjectIsLoading = false; }
  } loading;
  // The new prior was added at the end and the lists count from 1, so the count is also its index.
  const long added = kova::CurrentSession().Contaminants().count;
  kova::CurrentSession().Contaminants().included[static_cast<size_t>(added)] = true;
  kova::CurrentSession().Contaminants().names[static_cast<size_t>(added)] = request.name;
  kova::CurrentSession().SetProjectKind(1);
  // With no current contaminant, entry 1 and the prior medium become current. Otherwise the
  // present choice is left alone here.
  if (kova::CurrentSession().CurrentContaminant() == 0) {
    kova::CurrentSession().SetCurrentContaminant(1);
    kova::CurrentSession().Records().mediaData->setMediaId(kGeobayesianMedium);
  }
  // The design the user chose becomes current, not the hidden copy, which only the prior's own
  // record names.
  kova::CurrentSession().Records().layerDesigns->setCurrentLayerDesignName(request.layerDesignToBeUsed);
  mHost.ControlPanel().SetupAnalyzeForm();
  mHost.SwitchToNewContaminantInformation();
  // Dropped before the scope ends, because the menu update and the click on the step below are to
  // run as in normal use. The destructor then merely sets it to false once more.
  modGlobalizedRoutines::gbProjectIsLoading = false;
  mHost.ControlMenuAndToolBarPropertiesOfMainForm();
  mHost.ControlPanel().lblStep_Click(1);
}

// Gives true only after the commit. The order matters: what the failure branch has to undo is
// noted before the change it belongs to, and the commit comes last.
bool PriorCommands::StoreNewPrior(analysis::PriorRequest &request) {
  dao::Database &db = *kova::CurrentSession().ProjectDatabase();
  // Declared outside the try block, like the snapshot and the old availability, because the
  // failure branch needs them.
  std::string copyName;
  std::unique_ptr<modGlobalizedRoutines::ContaminantStateSnapshot> state;
  const bool priorsWereAvailable =
      kova::CurrentSession().Records().mediaData->MediaIsAvailable(kGeobayesianMedium);
  try {
    // If anything below throws, this object is destroyed during unwinding, before the catch block
    // runs, so the tables are already rolled back when the session is restored.
    projecttables::Transaction transaction;
    const std::shared_ptr<clsLayerDesign> chosen =
        kova::CurrentSession().Records().layerDesigns->Item(request.layerDesignToBeUsed);
    auto copy = HiddenCopyOf(*chosen, *kova::CurrentSession().Records().layerDesigns);
    copyName = copy->Name();
    kova::CurrentSession().Records().layerDesigns->Add(copy);
    // Read before room is made for the prior, so it counts the contaminants that existed already;
    // their correlation models are saved first.
    const long before = kova::CurrentSession().Contaminants().count;
    if (kova::CurrentSession().Records().variographySets)
      modDatabaseOperations::SaveAllCorrelationModels(db, before,
                                                      *kova::CurrentSession().Records().variographySets);
    db.TableDefs().Refresh();
    // The manager table may be absent in a project that has had no prior, and it has to exist
    // before the record below is added.
    if (!db.TableDefs().Find("Professional Judgment Manager")) {
      bool created = false;
      modDatabaseOperations::CreateProfessionalJudgmentManagerTable(db, created);
    }
    // The record names the hidden copy, so that later changes to the chosen design do not reach
    // the prior.
    modDataManagerFunctions::AddProfessionalJudgmentRecord(db, request.name, request.threshold, *request.grid,
                                                           copyName);

    // Taken just before the contaminant state changes. A failure further up leaves the pointer
    // null, and then there is nothing to restore.
    state = std::make_unique<modGlobalizedRoutines::ContaminantStateSnapshot>();
    // Set before the availability is written below, or the stored list would lack the medium of
    // the priors.
    kova::CurrentSession().Records().mediaData->setMediaIsAvailable(kGeobayesianMedium, true);
    // The project remembers that it holds priors, so they can be chosen after it is opened again.
    modDatabaseOperations::WriteAvailableMedia(db, *kova::CurrentSession().Records().mediaData);
    // The index returned here is used for all per-contaminant entries that follow, so the lists
    // must have been enlarged before they are touched.
    const long added = modGlobalizedRoutines::MakeRoomForANewContaminant(kGeobayesianMedium);
    long registeredAfter = before;
    modDataManagerFunctions::AddProfessionalJudgmentToContaminantTables(
        request.name, db, *kova::CurrentSession().Records().analysisTypes, registeredAfter,
        *kova::CurrentSession().Records().mediaData, kova::CurrentSession().Contaminants().mediumOf);
    SetAt(kova::CurrentSession().Contaminants().softDataSupport, added, request.hardDataChemicalId);
    SetAt(kova::CurrentSession().Contaminants().mayBeIncluded, added, true);
    SetAt(kova::CurrentSession().Contaminants().backgroundMatches, added, 0L);
    auto &includedPerMedium = kova::CurrentSession().Contaminants().includedPerMedium;
    // Index 8 needs nine entries; the added ones start at 0, so the first prior counts as 1.
    if (includedPerMedium.size() <= static_cast<size_t>(kGeobayesianMedium))
      includedPerMedium.resize(static_cast<size_t>(kGeobayesianMedium) + 1, 0);
    ++includedPerMedium[static_cast<size_t>(kGeobayesianMedium)];
    if (kova::CurrentSession().Records().geospatialParameters) {
      // The settings are found by the contaminant's index written as text, for example "12" for
      // entry 12.
      const auto &settings =
          kova::CurrentSession().Records().geospatialParameters->Item(std::to_string(added));
      settings->setChosenInterpolationScheme(kOrdinaryKriging);
      // The prior's grid is its own, as an open of the project makes it: a later store of the
      // steps leaves it to the prior instead of giving the prior the project's grid.
      request.grid->setGridIsStatic(true);
      // The settings share the grid object of the request, they do not copy it. A later change
      // through either one would show in both.
      settings->setGridDefinition(request.grid);
    }
    if (kova::CurrentSession().Records().variographySets)
      modDatabaseOperations::ReadCorrelationModels(
          db, added, *kova::CurrentSession().Records().variographySets->Item(std::to_string(added)));
    if (kova::CurrentSession().Records().queryParameters)
      modMiscellaneousCode::OpenQueryBox(*kova::CurrentSession().Records().queryParameters);
    // Counted on the copy, whose layers are the ones the prior is tied to.
    const long layers = copy->Layers() ? copy->Layers()->Count() : 0;
    // The block tables come last, and the commit follows at once; a failure here therefore still
    // takes back the manager record and the contaminant entries.
    CreatePriorTables(db, request.name, *request.grid, layers);
    transaction.Commit();
    return true;
  } catch (const std::exception &failure) {
    // Nothing of the prior stays: the project's tables roll back with the transaction, and
    // the state in memory is put back.
    if (state)
      state->Restore();
    // The availability is set back to the value noted before the try block and not simply to
    // false, as earlier priors may exist.
    kova::CurrentSession().Records().mediaData->setMediaIsAvailable(kGeobayesianMedium, priorsWereAvailable);
    // The name is noted shortly before the copy is added, so an error between the two leaves a
    // name without a design; hence the Contains test.
    if (!copyName.empty() && kova::CurrentSession().Records().layerDesigns->Contains(copyName))
      kova::CurrentSession().Records().layerDesigns->Remove(copyName);
    // Other errors have shown no message yet. A runtime error supplies its description, anything
    // else its what() text.
    if (!dynamic_cast<const WriterFailed *>(&failure)) {
      const auto *error = dynamic_cast<const vbrt::RtError *>(&failure);
      forms::MsgBox(QString::fromStdString("An error (" +
                                           (error ? error->Description() : std::string(failure.what())) +
                                           ") occurred while creating the prior " + request.name +
                                           ". The prior was not created."),
                    forms::vbOKOnly);
    }
    return false;
  }
}

// Fills a view with the prior's blocks, extent and settings, shows it, and reads the settings back
// from it. It is given the name and the geospatial settings, and ends quietly if these are null or
// have no grid.
void PriorCommands::SetUpTheProfessionalJudgmentView(
    dao::Database &db, const std::string &name,
    const std::shared_ptr<clsGeospatialParameters> &geospatialParameters) {
  const std::shared_ptr<clsGridDefinition> grid =
      geospatialParameters ? geospatialParameters->GridDefinition() : nullptr;
  if (!grid)
    return;
  const std::shared_ptr<colLayer> &layers = geospatialParameters->Layers();
  const long layerCount = layers ? layers->Count() : 0;
  analysis::PriorView view;
  view.db = &db;
  view.name = name;
  view.projectKind = kova::CurrentSession().ProjectKind();
  view.geospatialParameters = geospatialParameters;
  try {
    bool ok = false;
    std::vector<long> blocks;
    // The size given must be the one the blocks were stored with, so it is taken from the prior's
    // own grid and layers.
    modDatabaseOperations::ReadAlphaBetaStorage(db, name, ok, blocks,
                                                {grid->NumberOfX(), grid->NumberOfY(), layerCount});
    view.blockClasses = PriorClassGrid(grid->NumberOfX(), grid->NumberOfY(), layerCount, std::move(blocks));
  } catch (const vbrt::RtError &e) {
    forms::MsgBox(QString::fromStdString("An error (" + e.Description() +
                                         ") occurred while reading the prior " + name +
                                         ". The prior cannot be painted."),
                  forms::vbOKOnly);
    // Leaves before the form is shown, so neither the classes nor the threshold of the session are
    // touched.
    return;
  }
  view.extent = std::make_shared<clsDataSpatialExtent>();
  view.extent->setEastingMinimum(grid->Xbegin());
  // The far edge is the start plus size times number of blocks: a start of 100 with 50 blocks of
  // size 10 gives 600. The northing works the same way.
  view.extent->setEastingMaximum(grid->Xbegin() + grid->XSize() * grid->NumberOfX());
  view.extent->setNorthingMinimum(grid->Ybegin());
  view.extent->setNorthingMaximum(grid->Ybegin() + grid->YSize() * grid->NumberOfY());
  // The program's current layers are the prior's when the prior is current; otherwise the
  // window works on the layers of the prior's own settings.
  view.currentLayers = kova::CurrentSession().Records().layers && layers &&
                               kova::CurrentSession().Records().layers->Count() == layers->Count()
                           ? kova::CurrentSession().Records().layers
                           : layers;
  // These are plain pointers into the session's records, so the view must not outlive them.
  view.layerDesigns = kova::CurrentSession().Records().layerDesigns.get();
  view.threshold = kova::CurrentSession().Records().remedialDesign
                       ? kova::CurrentSession().Records().remedialDesign->ProbabilisticThreshold()
                       : 0;
  view.gisOverlays = &kova::CurrentSession().Records().gisDraw;
  view.axisFormats = kova::CurrentSession().Records().axisFormats;
  view.titles = kova::CurrentSession().Records().titles;
  view.polygonLevels = kova::CurrentSession().Records().polygonLevels.get();
  view.showOnlyActivePolygons = gbShowOnlyActivePolygons;
  // With no value classes in the session a default set is supplied, so the form has classes to
  // work with.
  view.classes = kova::CurrentSession().Records().alphaBetaData
                     ? kova::CurrentSession().Records().alphaBetaData
                     : std::make_shared<clsAlphaBetaData>();
  analysis::CurrentPriorSteps().ShowProfessionalJudgementForm(view);
  // The view carries results as well as input: the polygon switch, the value classes and the
  // threshold are taken from it after the call.
  gbShowOnlyActivePolygons = view.showOnlyActivePolygons;
  if (view.classes)
    kova::CurrentSession().Records().alphaBetaData = view.classes;
  if (kova::CurrentSession().Records().remedialDesign)
    kova::CurrentSession().Records().remedialDesign->setProbabilisticThreshold(view.threshold);
}

void PriorCommands::EditProfessionalJudgmentData() {
  // Contaminants count from 1, so the index must be at least 1 and below the size of the list:
  // with 4 names, 1 to 3 are accepted.
  if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().geospatialParameters ||
      kova::CurrentSession().CurrentContaminant() < 1 ||
      static_cast<size_t>(kova::CurrentSession().CurrentContaminant()) >=
          kova::CurrentSession().Contaminants().names.size())
    return;
  dao::Database &db = *kova::CurrentSession().ProjectDatabase();
  // Copied before the analyte is retrieved again, since the name is still needed afterwards to
  // store the flag.
  const std::string name = kova::CurrentSession()
                               .Contaminants()
                               .names[static_cast<size_t>(kova::CurrentSession().CurrentContaminant())];
  SetUpTheProfessionalJudgmentView(db, name,
                                   kova::CurrentSession().Records().geospatialParameters->Item(
                                       std::to_string(kova::CurrentSession().CurrentContaminant())));
  // The prior's settings and value classes as stored now (its threshold among them).
  ui::RunShowingFailure([&] { mHost.RetrieveTheCurrentAnalyte(); });
  // Follows the retrieval, so that menus and tool bar reflect the settings just read.
  mHost.ControlMenuAndToolBarPropertiesOfMainForm();
  if (mHost.ControlPanelIsLoaded())
    mHost.ControlPanel().grdPointInformation->clearContents();
  // The session's flag and the stored one are cleared together, so that both say the prior no
  // longer holds default values only.
  kova::CurrentSession().Settings().priorHoldsOnlyDefaultValues = false;
  ui::RunShowingFailure(
      [&] { modDataManagerFunctions::StoreProfessionalJudgmentDefaultFlag(db, name, false); });
  // The step form may not exist, and its combo box may not be found; in either case the list is
  // simply left out.
  if (StepForm *site = gcolStepForms ? gcolStepForms->Item("23") : nullptr)
    if (auto *levels = site->ctlAs<QComboBox>("cmbPolygonLevels");
        levels && kova::CurrentSession().Records().polygonLevels) {
      const std::shared_ptr<clslayer> layer = kova::CurrentSession().Records().layers
                                                  ? kova::CurrentSession().Records().layers->CurrentLayer()
                                                  : nullptr;
      const std::shared_ptr<clsPolygonLevel> level = layer ? layer->PolygonLevel() : nullptr;
      // Only the list follows; its choice reaction stays quiet.
      const QSignalBlocker quiet(levels);
      // An empty name is passed when there is no current layer or it has no polygon level.
      modDatabaseOperations::FillPolygonLevelCombo(*kova::CurrentSession().Records().polygonLevels, *levels,
                                                   level ? level->Name() : std::string());
    }
  // The base picture is drawn again at the end, once settings, flags and lists are up to date.
  if (mHost.ControlPanelIsLoaded())
    mHost.ControlPanel().ReturnToBasePicture();
}

} // namespace commands
