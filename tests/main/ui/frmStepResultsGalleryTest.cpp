/*
 * Exercises the form that stores the picture on screen as a named result: the checks on the name,
 * the tables written to the project, the lists changed in the session, and the undoing of all this
 * when a write fails. The fixture builds a project of two contaminants in a scratch database and
 * fills the global session, which the form and the tests share; TearDown empties it again. A test
 * sets glPictureContent and the analyte's arrays first, presses "Add" through the fixture, then
 * compares message boxes, session lists, table rows and the calls noted by the watched store. The
 * parameterized suite at the end repeats one store with its first, second, third write failing and
 * so on, until a run gets through without meeting the fault.
 */
#include "main/ui/frmStepResultsGallery.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGraphStructure.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsResult.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsTitles.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colLayer.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/colPolygonLevels.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/modDatabaseOperations.h"
#include "main/model/modGeneralModeling.h"
#include "main/project/CorrelationModelingTable.h"
#include "main/project/LayerDesignTables.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/VariographyTable.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/results/ResultsGalleryStore.h"
#include "main/results/modResultsGalleryCode.h"
#include "main/ui/StepFormCreation.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/plot/PictureContentTestsFake.h"
#include "tests/main/ui/StepPanelStateReset.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/TestHome.h"
#include <algorithm>

using namespace modGlobalVariables;

namespace {

// Compared with the message box text as a whole, so its wording and grammar have to stay equal to
// what the form shows.
const char *const kIllegal = "Name contains illegal characters such a period, exclamation point, accent "
                             "grave(`), brackets, quotation, or leading spaces.";
// A store that works shows this one message and no other; the tests compare it with the full list
// of boxes.
const char *const kSuccess = "Your result was added successfully.";

// The project's store, with every call noted in order; the call named in `failing` raises
// the database's "could not write" error instead of writing.
class WatchedStore : public results::ProjectResultsGalleryStore {
public:
  // A routine is noted before it is made to fail, so after a fault the last entry names the
  // routine that raised it.
  std::vector<std::string> calls;
  // Must match a routine's name exactly as it is passed to Enter. Empty fails nothing, because no
  // routine passes an empty name.
  std::string failing;

  void SaveAxisFormats(dao::Database &db, const colAxisFormats &formats) override {
    // Comes ahead of the base class call in each override: a routine chosen to fail raises here,
    // so none of its own writing has begun. What earlier routines wrote is still there, and that
    // is what the form has to undo.
    Enter("SaveAxisFormats");
    ProjectResultsGalleryStore::SaveAxisFormats(db, formats);
  }
  void SaveTitleFormats(dao::Database &db, const colTitles &titles) override {
    Enter("SaveTitleFormats");
    ProjectResultsGalleryStore::SaveTitleFormats(db, titles);
  }
  void SaveAResultGalleryNewSampleArray(dao::Database &db, const std::string &name,
                                        const std::vector<double> &e, const std::vector<double> &n,
                                        const std::vector<double> &d, clsErrorReport &errors) override {
    Enter("SaveAResultGalleryNewSampleArray");
    ProjectResultsGalleryStore::SaveAResultGalleryNewSampleArray(db, name, e, n, d, errors);
  }
  void SaveAResultGalleryGridDefinition(dao::Database &db, const clsGridDefinition &grid,
                                        const std::string &name) override {
    Enter("SaveAResultGalleryGridDefinition");
    ProjectResultsGalleryStore::SaveAResultGalleryGridDefinition(db, grid, name);
  }
  void SaveAResultGalleryGridResultIncludeArray(dao::Database &db, const std::string &name,
                                                const std::vector<bool> &included,
                                                clsErrorReport &errors) override {
    Enter("SaveAResultGalleryGridResultIncludeArray");
    ProjectResultsGalleryStore::SaveAResultGalleryGridResultIncludeArray(db, name, included, errors);
  }
  void SaveAResultGalleryGridResultArray(dao::Database &db, const std::string &name,
                                         const std::vector<double> &values, clsErrorReport &errors) override {
    Enter("SaveAResultGalleryGridResultArray");
    ProjectResultsGalleryStore::SaveAResultGalleryGridResultArray(db, name, values, errors);
  }
  void SaveAResultGalleryPointArray(dao::Database &db, const std::string &name, const std::vector<double> &e,
                                    const std::vector<double> &n, const std::vector<double> &d,
                                    const std::vector<double> &values, const std::vector<bool> &screenedOut,
                                    const std::vector<bool> &included, clsErrorReport &errors) override {
    Enter("SaveAResultGalleryPointArray");
    ProjectResultsGalleryStore::SaveAResultGalleryPointArray(db, name, e, n, d, values, screenedOut, included,
                                                             errors);
  }
  void SaveAResultGalleryLineGraph(dao::Database &db, const clsGraphStructure &graph,
                                   const std::string &name) override {
    Enter("SaveAResultGalleryLineGraph");
    ProjectResultsGalleryStore::SaveAResultGalleryLineGraph(db, graph, name);
  }
  void SaveAResultGalleryTwoDimensionalArray(dao::Database &db, const std::string &name,
                                             const std::vector<std::vector<double>> &values,
                                             clsErrorReport &errors) override {
    Enter("SaveAResultGalleryTwoDimensionalArray");
    ProjectResultsGalleryStore::SaveAResultGalleryTwoDimensionalArray(db, name, values, errors);
  }
  void SaveAResultGalleryGeneralInformation(dao::Database &db, const clsResult &result) override {
    Enter("SaveAResultGalleryGeneralInformation");
    ProjectResultsGalleryStore::SaveAResultGalleryGeneralInformation(db, result);
  }
  void SaveTheResultsListAndLayerDesigns(dao::Database &db, const colResults &results,
                                         const colLayerDesigns &designs) override {
    Enter("SaveTheResultsListAndLayerDesigns");
    ProjectResultsGalleryStore::SaveTheResultsListAndLayerDesigns(db, results, designs);
  }
  void SaveAllCorrelationModels(dao::Database &db, long n, const colVariographySets *sets) override {
    Enter("SaveAllCorrelationModels");
    ProjectResultsGalleryStore::SaveAllCorrelationModels(db, n, sets);
  }
  void AddResultToContaminantTables(const std::string &name, dao::Database &db, const clsAnalysisTypes &types,
                                    const clsMediaData &media, const std::vector<long> &mediumOf, long n,
                                    long &out) override {
    // When this raises, `out` keeps the value the caller gave it, because the base routine that
    // would set it is not reached.
    Enter("AddResultToContaminantTables");
    ProjectResultsGalleryStore::AddResultToContaminantTables(name, db, types, media, mediumOf, n, out);
  }

private:
  void Enter(const std::string &routine) {
    calls.push_back(routine);
    // Compares after the call is noted. The test of a failed registration relies on this order
    // when it looks at the last entry of `calls`.
    if (routine == failing)
      vbrt::Raise(3043, "Disk or network error.");
  }
};

// Holds the project and session that a store needs. Contaminants are numbered from 1 and entry 0
// of the arrays is unused; the 11 entries after the last contaminant belong to the pooled data.
// With two contaminants the entries are therefore 1 and 2, then 3 to 13, and a stored result takes
// number 3 and pushes the pooled entries to 4 to 14.
class ResultsGalleryTest : public ::testing::Test {
protected:
  void SetUp() override {
    paneltest::ResetStepPanelState();
    // The hook is static and the lambda captures this fixture, so TearDown has to clear it before
    // the fixture goes. The contaminant count is copied at the moment of the call, which shows
    // whether the panel was refreshed after the count changed or too early.
    frmStepResultsGallery::RefreshStepPanel = [this] {
      ++panelRefreshes;
      contaminantsAtRefresh = kova::CurrentSession().Contaminants().count;
    };
    // The form is looked up in this collection by its number, 27. The fixture keeps only a plain
    // pointer, so `form` must not be used once TearDown has released the collection.
    gcolStepForms = CreateRegisteredStepForms();
    form = gcolStepForms->Get<frmStepResultsGallery>(27);
    // The form gets the address of a fixture member. That works because TearDown releases the
    // forms before the members of the fixture are destroyed.
    form->UseStore(&store);
    ASSERT_NE(form, nullptr);

    const std::string folder = kova::test::MakeScratchFolder("gallery");
    kova::CurrentSession().TakeProjectDatabase(
        dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/project.kvd"));
    // The count is set ahead of the two sizing calls. The tests later expect arrays of count + 12
    // elements: for two contaminants 14, which is entry 0, the two contaminants and the 11 pooled
    // entries.
    kova::CurrentSession().Contaminants().count = 2;
    modGlobalizedRoutines::DimensionContaminantArrays();
    modGlobalizedRoutines::GrowContaminantArrays();
    // Indexed by medium id. Twelve elements leave room for the ids used here, 2 for the
    // contaminants' medium and 10 for the results gallery.
    kova::CurrentSession().Contaminants().countPerMedium.assign(12, 0);
    kova::CurrentSession().Contaminants().countPerMedium[2] = 2;
    // Position 0 is unused here as well, so medium 2 holds contaminants 1 and 2. This list, its
    // count of 2 and the `mediumOf` entries below say the same thing from both sides and have to
    // be changed together.
    kova::CurrentSession().Contaminants().ofMedium[2] = {0, 1, 2};
    kova::CurrentSession().Contaminants().names[1] = "Lead";
    kova::CurrentSession().Contaminants().names[2] = "Zinc";
    kova::CurrentSession().Contaminants().mediumOf[1] = 2;
    kova::CurrentSession().Contaminants().mediumOf[2] = 2;
    bool ok = false;
    modDatabaseOperations::CreateDataSummaryTable(
        *kova::CurrentSession().ProjectDatabase(), 2, kova::CurrentSession().Contaminants().names,
        kova::CurrentSession().Contaminants().casNumbers, kova::NoFeedback(), ok);
    ASSERT_TRUE(ok);
    // The contaminants' variography sets, stored with their default rows.
    modDatabaseOperations::CreateCorrelationModelingTable(*kova::CurrentSession().ProjectDatabase());
    modDatabaseOperations::CreateVariographyTable(*kova::CurrentSession().ProjectDatabase());
    // Fills the two tables made just above, so they have to exist first. After a store the tests
    // find three rows in each, one per contaminant.
    modDatabaseOperations::BuildDefaultCorrelationModels(2, *kova::CurrentSession().ProjectDatabase());
    kova::CurrentSession().Records().variographySets = std::make_shared<colVariographySets>();
    // One set for each contaminant and pooled entry, keyed "1" to "13". Key "3" is the first
    // pooled entry now and becomes the new contaminant's after a store.
    for (long c = 1; c <= 2 + 11; ++c)
      kova::CurrentSession().Records().variographySets->Add(std::to_string(c));

    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
    // Medium 2 is the one the contaminants belong to. Medium 10 would have the form refuse the
    // store before it looks at the name.
    kova::CurrentSession().Records().mediaData->setMediaId(2);
    kova::CurrentSession().Records().analysisTypes = std::make_shared<clsAnalysisTypes>();
    kova::CurrentSession().Records().geospatialParameters = std::make_shared<colGeospatialParameters>();
    // Each entry gets objects of its own, so a change to one entry's grid cannot show up in
    // another. The grid has 4 x 3 = 12 blocks, and scheme 3 is the mark by which a later test sees
    // that a pooled entry was not altered.
    for (long c = 1; c <= 2 + 11; ++c) {
      auto p = std::make_shared<clsGeospatialParameters>();
      auto grid = std::make_shared<clsGridDefinition>();
      grid->setNumberOfX(4);
      grid->setNumberOfY(3);
      grid->setXbegin(100);
      grid->setYbegin(200);
      grid->setXSize(10);
      grid->setYSize(20);
      p->setGridDefinition(grid);
      p->setChosenInterpolationScheme(3);
      kova::CurrentSession().Records().geospatialParameters->Add(std::to_string(c), p);
    }
    // A real contaminant, not the pooled data, which would be number 3 (count + 1).
    kova::CurrentSession().SetCurrentContaminant(1);
    kova::CurrentSession().Records().dataExtent = std::make_shared<clsDataSpatialExtent>();
    kova::CurrentSession().Records().siteBoundaries = std::make_shared<clsDataSpatialExtent>();
    kova::CurrentSession().Records().sampleDesignParameters = std::make_shared<clsSampleDesignParameters>();
    kova::CurrentSession().Records().graphStructure = std::make_shared<clsGraphStructure>();

    kova::CurrentSession().Records().layerDesigns = std::make_shared<colLayerDesigns>();
    auto design = std::make_shared<clsLayerDesign>();
    design->setName("Default");
    auto layer = std::make_shared<clslayer>();
    layer->setZMinimum(0);
    layer->setZMaximum(5);
    design->Layers()->Add(layer);
    // The design has to be in the collection before a store, because the stored result gets a copy
    // of the current design, found by the name set on the next line.
    kova::CurrentSession().Records().layerDesigns->Add(design);
    kova::CurrentSession().Records().layerDesigns->setCurrentLayerDesignName("Default");

    kova::CurrentSession().Records().titles = std::make_shared<colTitles>();
    kova::CurrentSession().Records().axisFormats = std::make_shared<colAxisFormats>();
    // Five picture contents get titles and axis formats, keyed by the content number as text.
    // These keys share the collections with the names of stored results, which is why "8" is
    // refused as a result name.
    for (long content : {1, 8, 13, 34, 2}) {
      auto titles = std::make_shared<clsTitles>();
      titles->setKey(std::to_string(content));
      // The working title and the gallery title differ on purpose in their text: a stored result
      // must show "Stored |Analyte Name|", and the content's own set must still read "|Analyte
      // Name| map" afterwards.
      titles->Maintitle().setConcentrationBased("|Analyte Name| map");
      titles->MainTitleIsAnalysisDependent = true;
      titles->ResultsGalleryMainTitle = "Stored |Analyte Name|";
      kova::CurrentSession().Records().titles->Add(titles, titles->Key());
      auto formats = std::make_shared<clsAxisFormats>();
      formats->setKey(titles->Key());
      formats->XAxisNumberFormat = "0.00";
      kova::CurrentSession().Records().axisFormats->Add(formats, formats->Key());
    }
    kova::CurrentSession().Records().results = std::make_shared<colResults>();
    // This result exists only as a name in memory and in the list box. It has no layer design of
    // its own and no tables, so a count of one result or one design means that nothing was added.
    auto stored = std::make_shared<clsResult>();
    stored->setName("Existing");
    kova::CurrentSession().Records().results->AddExistingResult(stored);
    form->PopulateResultsGalleryListBox(*kova::CurrentSession().Records().results);
    glPictureContent = 1;
    kova::CurrentSession().Settings().sampleDesignID = 0;
    auto &state = kova::CurrentSession().Analyte();
    // Two samples behind the unused entry 0: the first at (1, 3) with 5.5, the second at (2, 4)
    // with 6.5. A plain data map therefore stores two points.
    state.sampleEastings = {0, 1, 2};
    state.sampleNorthings = {0, 3, 4};
    state.sampleDepths = {0, 0, 0};
    state.sampleValues = {0, 5.5, 6.5};
    state.dataIncluded = {false, true, true};
  }
  void TearDown() override {
    // First of all steps, since the lambda points at this fixture and releasing the forms below
    // should not find it still in place.
    frmStepResultsGallery::RefreshStepPanel = nullptr;
    gcolStepForms.reset();
    // GoogleTest runs TearDown even after a fatal failure in SetUp, so there may be no database
    // yet. It is closed before the session lets go of it.
    if (kova::CurrentSession().ProjectDatabase())
      kova::CurrentSession().ProjectDatabase()->Close();
    kova::CurrentSession().ForgetProjectDatabase();
    // The next tests start from the state they build themselves.
    kova::CurrentSession().Records().dataExtent.reset();
    kova::CurrentSession().Records().siteBoundaries.reset();
    kova::CurrentSession().Records().sampleDesignParameters.reset();
    kova::CurrentSession().Records().graphStructure.reset();
    kova::CurrentSession().Records().layerDesigns.reset();
    kova::CurrentSession().Records().titles.reset();
    kova::CurrentSession().Records().axisFormats.reset();
    kova::CurrentSession().Records().results.reset();
    kova::CurrentSession().Records().geospatialParameters.reset();
    kova::CurrentSession().Records().variographySets.reset();
    kova::CurrentSession().Records().mediaData.reset();
    kova::CurrentSession().Records().analysisTypes.reset();
    glPictureContent = 0;
    kova::CurrentSession().Settings().sampleDesignID = 0;
    kova::CurrentSession().SetCurrentContaminant(0);
    kova::CurrentSession().Contaminants().count = 0;
    paneltest::ResetStepPanelState();
  }

  // Types the name and presses "Add"; gives the message boxes shown.
  QStringList Add(const QString &name) {
    // Drops the boxes of an earlier press, so the list returned belongs to this one alone and its
    // size tells how often the analyst was told something.
    responder.clear();
    form->txtNewResultName->setText(name);
    // Calls the handler directly. That the real button leads to it is covered by the test that
    // clicks the button.
    form->cmdAddToResultGallery_Click();
    return responder.promptTexts();
  }
  bool TableExists(const std::string &name) {
    // Tables are created and dropped between calls, so the collection is read again before the
    // search.
    kova::CurrentSession().ProjectDatabase()->TableDefs().Refresh();
    return kova::CurrentSession().ProjectDatabase()->TableDefs().Find(name) != nullptr;
  }
  // Counts by walking the recordset, and gives 0 for an empty table. The name goes through
  // BracketName because the result tables have spaces in theirs. Where the table may not exist
  // yet, the callers ask TableExists first.
  long Rows(const std::string &table) {
    auto rs = kova::CurrentSession().ProjectDatabase()->OpenRecordset(
        modDatabaseOperations::BracketName(table), dao::dbOpenDynaset);
    long n = 0;
    for (; !rs->Eof(); rs->MoveNext())
      ++n;
    return n;
  }
  // The row number is bound as a parameter. A row that is not there reads as "<missing>" instead
  // of failing, so a test can compare the answer before and after a store that was undone.
  std::string DataSummaryName(long row) {
    auto rs = kova::CurrentSession().ProjectDatabase()->OpenRecordset(
        "SELECT Name FROM [Data Summary] WHERE TableIndexer = ?", {dao::Value(row)}, dao::dbOpenDynaset);
    return rs->Eof() ? std::string("<missing>") : rs->Fields(0).Value().AsString();
  }
  // Every table of the project with its columns and rows, in name order.
  std::vector<std::string> DatabaseContents() {
    std::vector<std::string> contents;
    kova::CurrentSession().ProjectDatabase()->TableDefs().Refresh();
    std::vector<std::string> tables;
    for (const auto &def : kova::CurrentSession().ProjectDatabase()->TableDefs())
      tables.push_back(def->Name());
    // Sorting the names makes two snapshots comparable even if dropping and remaking a table
    // changed the order of the collection. The rows are not sorted, so a changed row order counts
    // as a difference.
    std::sort(tables.begin(), tables.end());
    for (const std::string &table : tables) {
      contents.push_back("table " + table);
      auto rs = kova::CurrentSession().ProjectDatabase()->OpenRecordset(
          modDatabaseOperations::BracketName(table), dao::dbOpenSnapshot);
      for (; !rs->Eof(); rs->MoveNext()) {
        std::string row;
        for (int i = 0; i < rs->Fields().Count(); ++i) {
          const dao::Value v = rs->Fields(i).Value();
          // A null is written as "<null>", which keeps it apart from an empty text; an undo that
          // turned one into the other would be noticed.
          row += rs->Fields(i).Name() + "=" + (v.IsNull() ? std::string("<null>") : v.AsString()) + ";";
        }
        contents.push_back(row);
      }
    }
    return contents;
  }
  // Goes in two steps, because a result keeps only the name of its layer design and the design
  // itself sits in the session's collection. The result must be stored already.
  std::shared_ptr<clsLayerDesign> StoredDesign(const std::string &resultName) {
    return kova::CurrentSession().Records().layerDesigns->Item(
        kova::CurrentSession().Records().results->Item(resultName)->LayerDesignName());
  }

  PictureContentTestsFake pictureContents;
  forms::ScriptedResponder responder;
  // Holds a reference to `responder` and so is declared after it: members are destroyed in reverse
  // order, and this one goes first.
  forms::ScopedResponder scoped{responder};
  WatchedStore store;
  frmStepResultsGallery *form = nullptr;
  int panelRefreshes = 0;
  // The count as the last refresh saw it, not the present one. A store that refreshed the panel
  // too early would leave 2 here although the session says 3.
  long contaminantsAtRefresh = 0;
};

// The three names are in neither alphabetical order, with or without regard to case, so a list box
// that sorted them would fail. The list already holds "Existing" from SetUp; the count of 3 shows
// that filling replaces the old lines instead of adding to them, and an empty collection leaves an
// empty list.
TEST_F(ResultsGalleryTest, ListShowsTheStoredResultsInCollectionOrder) {
  colResults results;
  for (const char *name : {"Zeta", "alpha", "Mid"}) {
    auto r = std::make_shared<clsResult>();
    r->setName(name);
    results.AddExistingResult(r);
  }
  form->PopulateResultsGalleryListBox(results);
  ASSERT_EQ(form->lstCurrentResultGalleryNames->count(), 3);
  EXPECT_EQ(form->lstCurrentResultGalleryNames->item(0)->text(), "Zeta");
  EXPECT_EQ(form->lstCurrentResultGalleryNames->item(1)->text(), "alpha");
  EXPECT_EQ(form->lstCurrentResultGalleryNames->item(2)->text(), "Mid");
  form->PopulateResultsGalleryListBox(colResults{});
  EXPECT_EQ(form->lstCurrentResultGalleryNames->count(), 0);
}

TEST_F(ResultsGalleryTest, FormCarriesItsHelpAndItsAddButtonRunsTheChecks) {
  EXPECT_EQ(form->windowTitle(), "Results Gallery");
  EXPECT_EQ(forms::HelpViewer::HelpContextID(form), 1013);
  for (const char *name : {"cmdStepHelp", "txtNewResultName", "lstCurrentResultGalleryNames"})
    EXPECT_EQ(forms::HelpViewer::EffectiveHelpContextID(form->ctl(name)), 1013) << name;
  responder.clear();
  form->txtNewResultName->clear();
  // The one place that goes through the real button. An empty name is enough to prove the
  // connection, because the answer comes from the handler's checks.
  form->ctlAs<QAbstractButton>("cmdAddToResultGallery")->click();
  EXPECT_EQ(responder.promptTexts(), QStringList{"You provide a valid name."});
}

// Every refused name shows exactly its check's message and leaves everything as it was.
TEST_F(ResultsGalleryTest, RefusedNamesShowTheirMessageAndStoreNothing) {
  struct Case {
    long medium;
    QString name;
    QString message;
  };
  const QString longExisting = "Existing and twenty-six c"; // 25 characters, stored below
  // The cases also pin which check wins. On medium 10 an empty name gets the gallery message, on
  // medium 2 the message about a valid name. "EXISTING" shows that case is ignored in the search
  // for repeats. The two long names have 26 characters, one over the limit. "8" consists of digits
  // only, yet is answered as taken, so the search for repeats comes before the digits check.
  const std::vector<Case> cases{
      {10, "Fine name", "You can't add a results gallery to the results gallery."},
      {10, "", "You can't add a results gallery to the results gallery."},
      {2, "", "You provide a valid name."},
      {2, "Existing", "That name already exists."},
      {2, "EXISTING", "That name already exists."},
      {2, longExisting + "x", "Name cannot be longer than 25 characters."},
      {2, "abcdefghijklmnopqrstuvwxyz", "Name cannot be longer than 25 characters."},
      {2, " leading", kIllegal},
      {2, "a.b", kIllegal},
      {2, "a!b", kIllegal},
      {2, "a`b", kIllegal},
      {2, "a[b", kIllegal},
      {2, "a]b", kIllegal},
      {2, "a\"b", kIllegal},
      {2, "tab\there", kIllegal},
      // A picture content's title set key, and names of digits only.
      {2, "8", "That name already exists."},
      {2, "2024", "Name cannot consist of digits only."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    // Set again for each case, because the medium of the case before would otherwise still apply.
    kova::CurrentSession().Records().mediaData->setMediaId(c.medium);
    EXPECT_EQ(Add(c.name), QStringList{c.message});
    EXPECT_EQ(kova::CurrentSession().Records().results->Count(), 1);
    EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->Count(), 1);
    EXPECT_EQ(kova::CurrentSession().Records().titles->Count(), 5);
    EXPECT_EQ(kova::CurrentSession().Contaminants().count, 2);
    // Not one routine of the store may have started; a write that was begun and then undone would
    // fail here.
    EXPECT_TRUE(store.calls.empty());
    // The refused name stays in the box, so the analyst can correct it instead of typing it again.
    EXPECT_EQ(form->txtNewResultName->text(), c.name);
  }
}

// A repeat is refused before its length is looked at.
TEST_F(ResultsGalleryTest, RepeatOfALongStoredNameIsRefusedAsARepeat) {
  // The name is put in the list box only, not in the results collection, and is still found as a
  // repeat. With 26 characters it would get the message about length if that check came first.
  form->lstCurrentResultGalleryNames->addItem("abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(Add("abcdefghijklmnopqrstuvwxyz"), QStringList{"That name already exists."});
}

// Follows one store of a data map from end to end: the list box, the contaminant arrays, the
// variography, the result's own copies, its tables, and finally the order of the store's calls. A
// name of 25 characters is the longest one accepted.
TEST_F(ResultsGalleryTest, StoredResultBecomesTheNextContaminantOfTheGalleryMedium) {
  const QString name = "Twenty five characters ok"; // 25 characters
  ASSERT_EQ(name.size(), 25);
  EXPECT_EQ(Add(name), QStringList{kSuccess});
  const std::string n = name.toStdString();

  ASSERT_EQ(form->lstCurrentResultGalleryNames->count(), 2);
  EXPECT_EQ(form->lstCurrentResultGalleryNames->item(1)->text(), name);
  EXPECT_TRUE(form->txtNewResultName->text().isEmpty());
  EXPECT_EQ(kova::CurrentSession().Contaminants().count, 3);
  // The new contaminant has default variography rows, and every contaminant and pooled
  // entry a set read back from them.
  ASSERT_TRUE(kova::CurrentSession().Records().variographySets);
  // 14 sets, one more than SetUp made: three contaminants and the 11 pooled entries, whose keys
  // have each moved up by one.
  EXPECT_EQ(kova::CurrentSession().Records().variographySets->Count(), 3 + 11);
  EXPECT_EQ(Rows("Correlation Modeling Table"), 3);
  EXPECT_EQ(Rows("Variography Table"), 3);
  // Key "3" held a pooled entry before the store. The structure id of the default rows shows that
  // it now holds the new contaminant's set.
  EXPECT_EQ(
      kova::CurrentSession().Records().variographySets->Item("3")->Cutoff(0).CorrelationFirst.StructureID,
      -999);
  EXPECT_TRUE(kova::CurrentSession().Records().mediaData->MediaIsAvailable(10));
  EXPECT_EQ(kova::CurrentSession().Contaminants().mediumOf[3], 10);
  EXPECT_EQ(kova::CurrentSession().Contaminants().names[3], n);
  EXPECT_TRUE(kova::CurrentSession().Contaminants().included[3]);
  EXPECT_EQ(kova::CurrentSession().Contaminants().backgroundMatches[3], 0);
  // Entry 0, three contaminants and 11 pooled entries make 15 elements. An array that was not
  // grown along with the count would be one short for the last pooled entry.
  EXPECT_EQ(kova::CurrentSession().Contaminants().softDataSupport.size(), 3u + 12u);
  EXPECT_TRUE(modGlobalVariables::gbRebuildAnalysis);
  EXPECT_EQ(panelRefreshes, 1);
  // The panel was refreshed once, and only after the new contaminant was counted.
  EXPECT_EQ(contaminantsAtRefresh, 3);
  EXPECT_EQ(DataSummaryName(3), n);
  EXPECT_EQ(DataSummaryName(1), "Lead");

  const auto result = kova::CurrentSession().Records().results->Item(n);
  EXPECT_EQ(result->ResultType(), 1);
  EXPECT_EQ(result->MediaId(), 2);
  ASSERT_TRUE(result->GridDefinition());
  EXPECT_EQ(result->GridDefinition()->NumberOfX(), 4);
  // Equal content but another object. If the result shared the contaminant's grid, a later change
  // to the grid would alter the stored picture too; the same holds for the data extent below.
  EXPECT_NE(result->GridDefinition(),
            kova::CurrentSession().Records().geospatialParameters->Item("1")->GridDefinition());
  EXPECT_NE(result->DataExtent(), kova::CurrentSession().Records().dataExtent);
  // Content 1 colours the data by value and is no grid picture and no graph.
  EXPECT_TRUE(result->ContainsPointResults);
  EXPECT_EQ(result->NumberOfPointValues, 2);
  EXPECT_FALSE(result->IsBasedOnAGridDefinition);
  EXPECT_FALSE(result->IsALineGraph);
  EXPECT_EQ(Rows(n + " Point Gallery Results"), 2);
  EXPECT_TRUE(TableExists(n + " General Information"));
  EXPECT_FALSE(TableExists(n + " Results Grid Definition"));

  const auto design = StoredDesign(n);
  // rfind with position 0 looks only at the start of the text, so this asks whether the name
  // begins with the prefix. The rest is made up per store; the caption keeps the name the analyst
  // knows.
  EXPECT_EQ(design->Name().rfind("Result Gallery ID ", 0), 0u);
  EXPECT_TRUE(design->Fixed());
  EXPECT_TRUE(design->HideFromList());
  EXPECT_EQ(design->Caption(), "Default");
  // The layers are copied as well, not just the design around them, so editing "Default" later
  // leaves the stored result's layers alone.
  EXPECT_NE(design->Layers(), kova::CurrentSession().Records().layerDesigns->Item("Default")->Layers());
  EXPECT_EQ(design->Layers()->Count(), 1);

  const auto titles = kova::CurrentSession().Records().titles->Item(n);
  EXPECT_EQ(titles->Key(), n);
  // The gallery title takes the place of the working title in the copy, and the copy is no longer
  // dependent on the analysis. The check after it makes sure that the set of content 1, which
  // served as the source, was not changed by this.
  EXPECT_EQ(titles->Maintitle().ConcentrationBased(), "Stored |Analyte Name|");
  EXPECT_FALSE(titles->MainTitleIsAnalysisDependent);
  EXPECT_EQ(kova::CurrentSession().Records().titles->Item("1")->Maintitle().ConcentrationBased(),
            "|Analyte Name| map");
  EXPECT_EQ(kova::CurrentSession().Records().axisFormats->Item(n)->XAxisNumberFormat, "0.00");
  // One block per set: the five picture contents and the new result, 41 title rows and 28
  // axis format rows each (no custom analysis).
  EXPECT_EQ(Rows("Title Formats"), 6 * 41);
  EXPECT_EQ(Rows("Axis Formats"), 6 * 28);

  // Axis formats are written before title formats; the registration comes last.
  const auto &calls = store.calls;
  const std::vector<std::string> expected{"SaveAxisFormats",
                                          "SaveTitleFormats",
                                          "SaveAResultGalleryPointArray",
                                          "SaveAResultGalleryGeneralInformation",
                                          "SaveTheResultsListAndLayerDesigns",
                                          "SaveAllCorrelationModels",
                                          "AddResultToContaminantTables"};
  // Compared as a whole, so a routine that was added, left out, repeated or moved fails the test.
  // A data map calls only the point writer among the array writers.
  EXPECT_EQ(calls, expected);
}

TEST_F(ResultsGalleryTest, SampleDesignPictureKeepsTheNewSamplesAndTheirDisplayFlags) {
  glPictureContent = 13;
  kova::CurrentSession().Settings().sampleDesignID = 2; // a design on the estimation grid with estimates
  auto &state = kova::CurrentSession().Analyte();
  state.newSampleEastings = {0, 10, 20, 30};
  state.newSampleNorthings = {0, 11, 21, 31};
  state.newSampleDepths = {0, 0, 0, 0};
  modGlobalVariables::gbPrintLayerWithSample = true;
  // Three blocks behind the unused entry 0, although the grid is 4 x 3. NumberOfGridValues is
  // expected to be 3, so it follows the length of these arrays and not the product of the grid's
  // dimensions.
  state.blockIncluded = {false, true, false, true};
  state.blockValues = {0, 1.5, 2.5, 3.5};
  kova::CurrentSession().Records().sampleDesignParameters->setShowSamplesOnOtherLayers(true);
  EXPECT_EQ(Add("Design A"), QStringList{kSuccess});
  const auto result = kova::CurrentSession().Records().results->Item("Design A");
  EXPECT_TRUE(result->ContainsNewSampleValues);
  EXPECT_EQ(result->NumberOfNewSampleValues, 3);
  EXPECT_TRUE(result->PlotGhostSamples);
  EXPECT_TRUE(result->PrintLayerWithSample);
  EXPECT_TRUE(result->IsBasedOnAGridDefinition);
  EXPECT_TRUE(result->ContainsEstimatedValues);
  EXPECT_TRUE(result->ContainsBlockInclusionInformation);
  EXPECT_EQ(result->NumberOfGridValues, 3);
  EXPECT_EQ(Rows("Design A New Sample Gallery Results"), 3);
  EXPECT_EQ(Rows("Design A Results Grid Definition"), 6);
  // Block arrays are kept 200 elements to a row.
  EXPECT_EQ(Rows("Design A Gridded Gallery Include"), 1);
  // Three values fit in a single row; it would take 201 to need a second.
  EXPECT_EQ(Rows("Design A Gridded Gallery Results"), 1);
}

TEST_F(ResultsGalleryTest, RoseDiagramKeepsItsValueTableWithBothDimensions) {
  glPictureContent = 34;
  // 4 angles of 3 values each (entry 0 unused in both dimensions).
  kova::CurrentSession().Analyte().roseValues.assign(5, std::vector<double>{0, 1, 2, 3});
  EXPECT_EQ(Add("Rose"), QStringList{kSuccess});
  const auto result = kova::CurrentSession().Records().results->Item("Rose");
  // Five rows less the unused one give 4 angles, four columns less the unused one give 3 values,
  // and 4 x 3 gives the 12 table rows.
  EXPECT_EQ(result->NumberOfRoseAngles, 4);
  EXPECT_EQ(result->NumberOfRoseValuesPerAngle, 3);
  // One row per value, the values of angle 1 first.
  EXPECT_EQ(Rows("Rose Two Dimensional Array Results"), 12);
  // The session still has the two samples from SetUp, but this picture does not show them and so
  // must not store them.
  EXPECT_FALSE(result->ContainsPointResults);
}

// The points stored are those the map shows: the values its producer plotted at the samples
// (here a probability map's 1 or 0) and the samples' include flags.
TEST_F(ResultsGalleryTest, TheStoredPointsAreTheMapsPlottedValuesAndIncludeFlags) {
  auto &state = kova::CurrentSession().Analyte();
  // Differs from the sample values 5.5 and 6.5 of SetUp, so the rows read back tell which of the
  // two arrays was stored.
  state.plottedValues = {0, 1, 0};
  state.dataIncluded = {false, false, true};
  ASSERT_EQ(Add("Plotted"), QStringList{kSuccess});
  auto rs = kova::CurrentSession().ProjectDatabase()->OpenRecordset(
      "SELECT [X Value], [Y Value], [Result], [Include Value] FROM [Plotted Point Gallery Results] ORDER BY "
      "[TableIndexer]",
      dao::dbOpenSnapshot);
  std::vector<std::string> rows;
  for (; !rs->Eof(); rs->MoveNext())
    rows.push_back(rs->Fields(0).Value().AsString() + "," + rs->Fields(1).Value().AsString() + "," +
                   rs->Fields(2).Value().AsString() + "," + std::to_string(rs->Fields(3).Value().AsBool()));
  // Sample 1 at (1, 3) was plotted as 1 and left out, giving "1,3,1,0"; sample 2 at (2, 4) was
  // plotted as 0 and included, giving "2,4,0,1". The query sorts by TableIndexer so that the rows
  // come in sample order.
  EXPECT_EQ(rows, (std::vector<std::string>{"1,3,1,0", "2,4,0,1"}));
}

// A data screen keeps the samples it found above the goal, as its map marks them, not the
// flags an earlier recalled result left with the analyte; another map keeps the analyte's.
TEST_F(ResultsGalleryTest, ADataScreenKeepsItsOwnExceedances) {
  auto &state = kova::CurrentSession().Analyte();
  state.pointScreenedOut = {false, true, false}; // a recalled result's
  // The exact opposite of the analyte's flags for both samples, so a store that took the wrong
  // source cannot pass by chance.
  kova::CurrentSession().ProducedResults().dataScreenFlags = {false, false, true};
  auto screenedOut = [this](const std::string &name) {
    auto rs = kova::CurrentSession().ProjectDatabase()->OpenRecordset(
        "SELECT [Screened Out] FROM [" + name + " Point Gallery Results] ORDER BY [TableIndexer]",
        dao::dbOpenSnapshot);
    std::vector<bool> flags;
    for (; !rs->Eof(); rs->MoveNext())
      flags.push_back(rs->Fields(0).Value().AsBool());
    return flags;
  };
  // Contents 19 and 20 are the data screens. Without the unused entry 0 the produced flags read
  // back as false, true; content 1 further down gives the analyte's true, false.
  for (long content : {19L, 20L}) {
    glPictureContent = content;
    const std::string name = "Screen" + std::to_string(content);
    ASSERT_EQ(Add(QString::fromStdString(name)), QStringList{kSuccess});
    EXPECT_EQ(screenedOut(name), (std::vector<bool>{false, true})) << content;
  }
  glPictureContent = 1;
  ASSERT_EQ(Add("Plot"), QStringList{kSuccess});
  EXPECT_EQ(screenedOut("Plot"), (std::vector<bool>{true, false}));
  // The resets spelled out in TearDown do not name the produced results, so the test empties these
  // flags itself.
  kova::CurrentSession().ProducedResults().dataScreenFlags.clear();
}

// A result keeps the decision goal its picture was made with, an area of concern what it
// found to clean, and whether the picture showed the pooled data; they read back from the
// project, and a result stored before they were kept reads as none.
TEST_F(ResultsGalleryTest, TheDecisionValuesOfThePictureAreStoredWithIt) {
  // TearDown does not reset the remedial design, so one from an earlier test may still be there;
  // it is then used again and its values are overwritten below.
  if (!kova::CurrentSession().Records().remedialDesign)
    kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
  clsRemedialDesign &remedial = *kova::CurrentSession().Records().remedialDesign;
  remedial.setTheDecisionGoal(20);
  remedial.setDecisionGoalDescription("User Defined = 20");
  remedial.setNumberOfBlocksToClean(161);
  remedial.setVolumeToClean(38064.69);
  remedial.setDensity(1.5);
  auto &state = kova::CurrentSession().Analyte();
  state.blockIncluded = {false, true, true};
  state.blockValues = {0, -1, 0};
  struct Case {
    const char *name;
    long content, current;
    long blocks;
    double volume, mass;
    bool pooled;
  } cases[] = {{"Concern", 10, 1, 161, 38064.69, 38064.69 * 1.5, false},
               {"Prior concern", 39, 1, 161, 38064.69, 38064.69 * 1.5, false},
               {"Kriged", 8, 1, 0, 0, 0, false},
               {"Pooled", 1, 0, 0, 0, 0, true}}; // 0: the pooled data
  // Only the areas of concern, contents 10 and 39, keep the figures for cleaning; the remedial
  // design still holds 161 blocks while "Kriged" and "Pooled" are stored, and they must come out
  // as 0. The mass is volume times density, 38064.69 x 1.5, and is compared exactly, so the stored
  // number may lose no digits. The goal and its description are expected for all four.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    glPictureContent = c.content;
    // The pooled data's number has to be worked out each time, because every store adds a
    // contaminant. After the three cases before it the count is 5, so "Pooled" is stored with
    // entry 6 as the current one.
    kova::CurrentSession().SetCurrentContaminant(
        c.current > 0 ? c.current : kova::CurrentSession().Contaminants().count + 1);
    ASSERT_EQ(Add(c.name), QStringList{kSuccess});
    // A fresh object with nothing but the name, so what is checked came from the project's table
    // and not from the result in memory.
    clsResult read;
    read.setName(c.name);
    modResultsGalleryCode::ReadAResultGalleryGeneralInformation(*kova::CurrentSession().ProjectDatabase(),
                                                                read);
    EXPECT_EQ(read.DecisionGoal, 20);
    EXPECT_EQ(read.DecisionGoalDescription, "User Defined = 20");
    EXPECT_EQ(read.NumberOfBlocksToClean, c.blocks);
    EXPECT_EQ(read.VolumeToClean, c.volume);
    EXPECT_EQ(read.MassToClean, c.mass);
    EXPECT_EQ(read.ShowsPooledData, c.pooled);
  }
  // Takes the six rows out of the table to make it look like that of a result stored without them.
  // The reader must still find the type, 10, and leave the values it has no rows for at zero,
  // empty and false.
  kova::CurrentSession().ProjectDatabase()->Execute(
      "DELETE FROM [Concern General Information] WHERE [Name] IN ('Decision Goal', 'Decision Goal "
      "Description', 'Number Of Blocks To Clean', 'Volume To Clean', 'Mass To Clean', 'Shows Pooled Data')");
  clsResult older;
  older.setName("Concern");
  modResultsGalleryCode::ReadAResultGalleryGeneralInformation(*kova::CurrentSession().ProjectDatabase(),
                                                              older);
  EXPECT_EQ(older.ResultType(), 10);
  EXPECT_EQ(older.NumberOfBlocksToClean, 0);
  EXPECT_EQ(older.DecisionGoalDescription, "");
  EXPECT_FALSE(older.ShowsPooledData);
}

// No lines are put into the session's graph structure here, so a graph is stored and marked as one
// even when it is the empty structure of SetUp.
TEST_F(ResultsGalleryTest, GraphPictureIsMarkedALineGraph) {
  glPictureContent = 2;
  EXPECT_EQ(Add("Histogram"), QStringList{kSuccess});
  EXPECT_TRUE(kova::CurrentSession().Records().results->Item("Histogram")->IsALineGraph);
  EXPECT_TRUE(TableExists("Histogram Results Line Graph"));
}

// A name with SQL punctuation is only ever a table name: the tables are made under it and
// nothing else in the project changes.
TEST_F(ResultsGalleryTest, PunctuationInTheNameStaysInTheTableName) {
  // At 18 characters it is below the limit, and it has none of the characters the form refuses:
  // the apostrophe, semicolon and hyphens are allowed. The name therefore reaches the statements
  // that create and fill the tables, and has to be treated there as a name or a value.
  const QString name = "x';DROP TABLE t;--";
  EXPECT_EQ(Add(name), QStringList{kSuccess});
  EXPECT_TRUE(TableExists(name.toStdString() + " General Information"));
  EXPECT_TRUE(TableExists("Data Summary"));
  EXPECT_EQ(DataSummaryName(3), name.toStdString());
}

TEST_F(ResultsGalleryTest, EveryStoreKeepsALayerDesignOfItsOwn) {
  EXPECT_EQ(Add("First"), QStringList{kSuccess});
  EXPECT_EQ(Add("Second"), QStringList{kSuccess});
  // "Default" and one hidden design per store. Were the two hidden names equal, both results would
  // lead to the same design.
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->Count(), 3);
  EXPECT_NE(StoredDesign("First")->Name(), StoredDesign("Second")->Name());
  // The stamp is year first and has the milliseconds.
  const std::string stamp = frmStepResultsGallery::LayerDesignStamp();
  // Four digits of the year, two each for month, day, hour, minute and second, and three of
  // milliseconds: 4 + 5 x 2 + 3 = 17.
  EXPECT_EQ(stamp.size(), 17u);
  EXPECT_EQ(stamp.find_first_not_of("0123456789"), std::string::npos);
}

// A failed save is reported, and nothing of the result stays: not in memory, not in the
// project's tables.
// A picture that was never drawn (no plotted values, no estimates, no new samples, no rose)
// leaves nothing worth keeping: the analyst is told and the project stays as it was.
TEST_F(ResultsGalleryTest, PictureWithoutValuesIsRefusedAndNothingIsStored) {
  // Each content is paired with the kind of value it cannot do without. The arrays of the other
  // kinds do not make up for it.
  struct Case {
    const char *what;
    long content;
  } cases[] = {
      {"data map without points", 1}, {"sample design without new samples", 13}, {"rose without angles", 34}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    glPictureContent = c.content;
    // Only the unused entry 0 is left, which counts as no samples at all.
    kova::CurrentSession().Analyte().sampleValues = {0.0};
    const std::vector<std::string> before = DatabaseContents();
    const QStringList shown = Add("Empty");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("holds no values")) << shown[0].toStdString();
    EXPECT_FALSE(shown[0].contains("successful"));
    // Compares names and rows of all tables, so a table created and left empty would also be
    // noticed.
    EXPECT_EQ(DatabaseContents(), before);
    EXPECT_EQ(kova::CurrentSession().Records().results->Count(), 1);
    EXPECT_EQ(kova::CurrentSession().Contaminants().count, 2);
    EXPECT_FALSE(kova::CurrentSession().Records().titles->Contains("Empty"));
    EXPECT_EQ(form->lstCurrentResultGalleryNames->count(), 1);
  }
}

TEST_F(ResultsGalleryTest, FailedSaveIsReportedAndUndone) {
  // Runs from an array writer to the last routine of a store, so the later rounds have more to
  // undo. Each round starts from what the round before left behind, and a remainder under the name
  // "Broken" would make the next one fail in a different way.
  for (const char *failing : {"SaveAResultGalleryPointArray", "SaveAResultGalleryGeneralInformation",
                              "SaveTheResultsListAndLayerDesigns", "AddResultToContaminantTables"}) {
    SCOPED_TRACE(failing);
    store.failing = failing;
    // The table may not exist before the first successful store. The value -1 stands for "no
    // table", which keeps it apart from a table with no rows, so an undo that leaves a new empty
    // table behind is caught.
    const long titleRows = TableExists("Title Formats") ? Rows("Title Formats") : -1;
    const std::string summaryRow3 = DataSummaryName(3);
    const long summaryRows = Rows("Data Summary");
    const QStringList shown = Add("Broken");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("An error (Disk or network error.)"));
    EXPECT_EQ(kova::CurrentSession().Records().results->Count(), 1);
    EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->Count(), 1);
    EXPECT_FALSE(kova::CurrentSession().Records().titles->Contains("Broken"));
    EXPECT_FALSE(kova::CurrentSession().Records().axisFormats->Contains("Broken"));
    EXPECT_EQ(kova::CurrentSession().Contaminants().count, 2);
    EXPECT_EQ(kova::CurrentSession().Contaminants().mediumOf.size(), 2u + 12u);
    // Entry 3 is the first pooled entry again and belongs to no medium. The size checked just
    // above, 14, shows that the array was also shortened and not merely emptied at that place.
    EXPECT_EQ(kova::CurrentSession().Contaminants().mediumOf[3], 0);
    EXPECT_FALSE(kova::CurrentSession().Records().mediaData->MediaIsAvailable(10));
    EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Count(), 13);
    EXPECT_FALSE(TableExists("Broken Point Gallery Results"));
    EXPECT_FALSE(TableExists("Broken General Information"));
    EXPECT_EQ(TableExists("Title Formats") ? Rows("Title Formats") : -1, titleRows);
    EXPECT_EQ(DataSummaryName(3), summaryRow3);
    EXPECT_EQ(Rows("Data Summary"), summaryRows);
    EXPECT_EQ(form->lstCurrentResultGalleryNames->count(), 1);
    // A failed store leaves the name in the box, unlike a successful one, so the analyst can press
    // "Add" again.
    EXPECT_EQ(form->txtNewResultName->text(), "Broken");
  }
  // Once the fault is gone the same name stores normally.
  store.failing.clear();
  // Follows four failures under the same name, so it also proves that no list entry or table
  // stands in the way of a second attempt.
  EXPECT_EQ(Add("Broken"), QStringList{kSuccess});
  EXPECT_EQ(kova::CurrentSession().Contaminants().count, 3);
}

// The project holds the stored result's entry in the gallery's list and its hidden layer
// design as soon as it is stored: a project recovered after the program ended without saving
// reads the result back as a saved one does.
TEST_F(ResultsGalleryTest, TheProjectListsAStoredResultAndItsLayerDesignBeforeAnySave) {
  ASSERT_EQ(Add("Kept"), QStringList{kSuccess});
  const std::string design = StoredDesign("Kept")->Name();
  dao::Database &db = *kova::CurrentSession().ProjectDatabase();
  // Read from the project's tables into new collections, independent of the lists in the session.
  // Nothing here calls a save of the project in between.
  std::shared_ptr<colResults> listed;
  modDatabaseOperations::ReadResultGalleryTable(db, listed);
  // "Existing" was only ever put in the list in memory, yet it is in the table too: a store writes
  // the whole results list, not just the new entry.
  ASSERT_EQ(listed->Count(), 2);
  EXPECT_EQ(listed->Item(1)->Name(), "Existing");
  EXPECT_EQ(listed->Item(2)->Name(), "Kept");
  std::shared_ptr<colLayerDesigns> designs;
  bool ok = false;
  std::string current;
  modDatabaseOperations::ReadLayerDesigns(db, designs, kova::CurrentSession().Records().siteBoundaries,
                                          colPolygonLevels(), ok, current);
  ASSERT_TRUE(ok);
  ASSERT_TRUE(designs->Contains(design));
  EXPECT_EQ(designs->Item(design)->Layers()->Count(), 1);
  EXPECT_DOUBLE_EQ(designs->Item(design)->Layers()->Item(1)->ZMaximum(), 5);
  // The hidden design was added to the table, but the project's current design is still the one
  // the analyst had chosen.
  EXPECT_EQ(current, "Default");
}

// The reopened project offers the results gallery as a data category.
TEST_F(ResultsGalleryTest, AStoredResultMarksTheGalleryMediumAvailableInTheProject) {
  ASSERT_EQ(Add("Kept"), QStringList{kSuccess});
  // A new object, so the answer for medium 10 comes from the project's tables and not from the
  // media data the store changed in memory.
  clsMediaData reread;
  modDatabaseOperations::ReadAvailableMedia(*kova::CurrentSession().ProjectDatabase(), reread);
  EXPECT_TRUE(reread.MediaIsAvailable(10));
}

// A table left under the result's name (by an older store) fails the store: the analyst is
// told once, by the array writer, and nothing of the result stays.
TEST_F(ResultsGalleryTest, ATakenArrayTableNameFailsTheStoreWithOneMessage) {
  // Content 1 writes a point table, and for the name "Orphan" it would have exactly this name. The
  // name passes the form's checks, since those look at results and titles and not at tables.
  projecttables::CreateKeyedTable(*kova::CurrentSession().ProjectDatabase(), "Orphan Point Gallery Results",
                                  {{"TableIndexer", dao::dbLong}});
  const std::vector<std::string> before = DatabaseContents();
  const QStringList shown = Add("Orphan");
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].toStdString(),
            "An error (Table 'Orphan Point Gallery Results' already exists.) occurred "
            "while storing your result (Orphan). Process terminated.");
  // The table that was in the way was there before the store, so the undo must leave it too and
  // may remove only what this store created.
  EXPECT_EQ(DatabaseContents(), before);
  EXPECT_EQ(kova::CurrentSession().Records().results->Count(), 1);
  EXPECT_EQ(kova::CurrentSession().Contaminants().count, 2);
}

// A failure after the result was registered as a contaminant in memory (the rewrite of the
// data summary, which finds no rows of the two contaminants) takes the registration back as
// well.
TEST_F(ResultsGalleryTest, FailedRegistrationRestoresTheContaminantLists) {
  projecttables::DropTableIfExists(*kova::CurrentSession().ProjectDatabase(), "Data Summary");
  // The table is put back with columns but no rows. The routines before the registration get
  // through, and only the rewrite of the summary, which looks for the two contaminants, fails.
  projecttables::CreateKeyedTable(*kova::CurrentSession().ProjectDatabase(), "Data Summary",
                                  {{"Name", dao::dbText, true},
                                   {"CASNumber", dao::dbText, true},
                                   {"ContaminantIsIncluded", dao::dbText, true},
                                   {"Log Transformed", dao::dbText, true},
                                   {"Interpolation Method", dao::dbText, true},
                                   {"MediaType", dao::dbText, true},
                                   {"TableIndexer", dao::dbLong}});
  // These are copies, not references, so they keep the state from before the store while the
  // session's own lists change.
  const auto names = kova::CurrentSession().Contaminants().names;
  const auto media = kova::CurrentSession().Contaminants().mediumOf;
  const auto ofMedium = kova::CurrentSession().Contaminants().ofMedium;
  const auto soft = kova::CurrentSession().Contaminants().softDataSupport;
  const auto mayBeIncluded = kova::CurrentSession().Contaminants().mayBeIncluded;
  // A shared pointer to the first pooled entry, whose number the new contaminant takes for a
  // while. Afterwards the very same object must stand at "3" again, with its scheme still 3; an
  // equal replacement would not do.
  const auto taken = kova::CurrentSession().Records().geospatialParameters->Item("3");

  const QStringList shown = Add("Late");
  // The registration ran up to the rewrite of the data summary.
  ASSERT_FALSE(store.calls.empty());
  // Proves that the fault came as late as intended. If the store stopped earlier, there would be
  // no registration to take back and the checks below would pass without testing anything.
  EXPECT_EQ(store.calls.back(), "AddResultToContaminantTables");
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].startsWith("An error ("));
  EXPECT_EQ(kova::CurrentSession().Contaminants().count, 2);
  EXPECT_EQ(kova::CurrentSession().Contaminants().names, names);
  EXPECT_EQ(kova::CurrentSession().Contaminants().mediumOf, media);
  EXPECT_EQ(kova::CurrentSession().Contaminants().ofMedium, ofMedium);
  EXPECT_EQ(kova::CurrentSession().Contaminants().softDataSupport, soft);
  EXPECT_EQ(kova::CurrentSession().Contaminants().mayBeIncluded, mayBeIncluded);
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Count(), 13);
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Item("3"), taken);
  EXPECT_EQ(taken->ChosenInterpolationScheme(), 3);
  EXPECT_FALSE(kova::CurrentSession().Records().mediaData->MediaIsAvailable(10));
  // A successful store sets this flag, so it has to be off again when the result was taken back.
  EXPECT_FALSE(modGlobalVariables::gbRebuildAnalysis);
  // The panel was refreshed with the result and again after it was taken back.
  EXPECT_EQ(panelRefreshes, 2);
  // The second refresh came after the count had gone back to 2, so the panel does not go on
  // offering a contaminant that no longer exists.
  EXPECT_EQ(contaminantsAtRefresh, 2);
  EXPECT_EQ(kova::CurrentSession().Records().results->Count(), 1);
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->Count(), 1);
  EXPECT_FALSE(TableExists("Late General Information"));
  EXPECT_EQ(Rows("Data Summary"), 0);
}

// Each write of a store fails in turn, alone or with every write after it: the store either
// succeeds whole, or is reported and leaves the project's tables and the program's lists as
// they were.
class ResultsGalleryFaultTest : public ResultsGalleryTest,
                                public ::testing::WithParamInterface<kova::test::FaultMode> {
protected:
  // `alsoCheck` looks at what else the store must keep or change (true after the store).
  void ExpectEveryFailedWriteLeavesTheProjectAsItWas(const std::function<void(bool)> &alsoCheck = {}) {
    // The fault is planted in the database writes themselves here, so the watched store is not
    // needed.
    form->UseStore(nullptr); // the project's own store
    bool sawFailure = false, sawSuccess = false;
    // Round n lets write n fail. A store of 40 writes would fail in rounds 1 to 40, and in round
    // 41 the fault is never reached, the store succeeds and the loop ends. The limit of 1000 stops
    // a store that never succeeds; sawSuccess then stays false and the test fails.
    for (long n = 1; n <= 1000 && !sawSuccess; ++n) {
      kova::test::FaultProbe probe{GetParam(), n};
      SCOPED_TRACE(probe.What());
      // Taken before the fault is armed, and the probe is disarmed before the checks, so that only
      // the store itself runs with the fault in place.
      const std::vector<std::string> before = DatabaseContents();
      probe.Arm();
      const QStringList shown = Add("Stored");
      probe.Disarm();
      // The fault was not met, so this store had fewer than n writes and must have gone through
      // completely.
      if (!probe.reached) {
        EXPECT_EQ(shown, QStringList{kSuccess});
        EXPECT_EQ(kova::CurrentSession().Records().results->Count(), 2);
        EXPECT_EQ(kova::CurrentSession().Contaminants().count, 3);
        if (alsoCheck)
          alsoCheck(true);
        sawSuccess = true;
        continue;
      }
      sawFailure = true;
      // A failed ASSERT leaves only this method, not the test that called it, so code after the
      // call, such as putting a saved design back, still runs.
      ASSERT_EQ(shown.size(), 1);
      EXPECT_TRUE(shown[0].startsWith("An error (")) << shown[0].toStdString();
      EXPECT_EQ(DatabaseContents(), before);
      EXPECT_EQ(kova::CurrentSession().Records().results->Count(), 1);
      EXPECT_FALSE(kova::CurrentSession().Records().titles->Contains("Stored"));
      EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->Count(), 1);
      EXPECT_EQ(kova::CurrentSession().Contaminants().count, 2);
      if (alsoCheck)
        alsoCheck(false);
    }
    // Without this, a probe that never took effect would let the first store succeed and the test
    // would pass with no failure tried.
    EXPECT_TRUE(sawFailure);
    EXPECT_TRUE(sawSuccess);
  }
};

TEST_P(ResultsGalleryFaultTest, AFailedWriteAnywhereLeavesTheProjectAsItWas) {
  // This content with design 2 stores new samples, grid definition, include flags and estimates,
  // so the fault passes through several array writers in a single store.
  glPictureContent = 13;
  kova::CurrentSession().Settings().sampleDesignID =
      2; // new samples, the grid, its include flags and estimates
  auto &state = kova::CurrentSession().Analyte();
  state.newSampleEastings = {0, 10, 20};
  state.newSampleNorthings = {0, 11, 21};
  state.newSampleDepths = {0, 0, 0};
  state.blockIncluded = {false, true, true};
  state.blockValues = {0, 1.5, 2.5};
  ExpectEveryFailedWriteLeavesTheProjectAsItWas();
}

// An area of concern whose site-scale goal is out of reach: the blocks the map flags are
// the ones the stored result keeps, with their volume and mass, or nothing is stored.
TEST_P(ResultsGalleryFaultTest, AFailedWriteOfAnAreaOfConcernLeavesTheProjectAsItWas) {
  // 4 x 3 blocks of 10 x 20 x 5 valued 1 to 12 with backfill 10: cleaning 12 and 11 gives the
  // lowest average, 75 / 12, above the goal 2 (cleaning 10 leaves it, cleaning 9 too raises it).
  clsGeospatialParameters settings;
  settings.setGridDefinition(
      kova::CurrentSession().Records().geospatialParameters->Item("1")->GridDefinition());
  settings.setLayers(kova::CurrentSession().Records().layerDesigns->Item("Default")->Layers());
  // The blocks valued and included are those of an estimated layer.
  settings.Layers()->Item(1)->setInterpolate(true);
  // TearDown does not reset the remedial design, so the one found here is kept and put back at the
  // end.
  const std::shared_ptr<clsRemedialDesign> kept = kova::CurrentSession().Records().remedialDesign;
  auto design = std::make_shared<clsRemedialDesign>();
  kova::CurrentSession().Records().remedialDesign = design;
  design->setDecisionFrameworkScale(2);
  design->setTheDecisionGoal(2);
  design->setDensity(1.5);
  auto &state = kova::CurrentSession().Analyte();
  // Block k has the value k, with entry 0 unused, so the blocks to be cleaned can be worked out by
  // hand.
  state.blockValues = {0};
  for (long k = 1; k <= 12; ++k)
    state.blockValues.push_back(double(k));
  state.blockIncluded.assign(13, true);
  state.blockIncluded[0] = false;
  std::vector<double> flags;
  bool shown = false, ok = false;
  modGeneralModeling::CalculateRemediationForDecisionScale(1, 2, *design, settings, state.blockIncluded,
                                                           state.blockValues, std::vector<double>(13, 10.0),
                                                           flags, false, shown, ok, kova::NoFeedback());
  // The sum of 1 to 12 is 78. Replacing 12 by the backfill's 10 gives 76, and 11 by 10 gives 75,
  // an average of 6.25; so two blocks are flagged with -1. Checking this before the store makes
  // sure that a later mismatch lies in the storing and not in the calculation.
  ASSERT_EQ(std::count(flags.begin(), flags.end(), -1.0), 2);
  ASSERT_EQ(design->NumberOfBlocksToClean(), 2);
  ASSERT_DOUBLE_EQ(design->VolumeToClean(), 2 * 10 * 20 * 5);
  glPictureContent = 10;
  // Looked at only after the store that succeeds. Two blocks of 10 x 20 x 5 make a volume of 2000,
  // and with density 1.5 a mass of 3000; the failed rounds are already covered by the comparison
  // of the tables.
  ExpectEveryFailedWriteLeavesTheProjectAsItWas([](bool stored) {
    if (!stored)
      return;
    EXPECT_EQ(kova::CurrentSession().Records().results->Item("Stored")->NumberOfBlocksToClean, 2);
    EXPECT_EQ(kova::test::QueryRows(*kova::CurrentSession().ProjectDatabase(),
                                    "SELECT Name, Value FROM [Stored General Information] WHERE Name IN "
                                    "('Number Of Blocks To Clean', 'Volume To Clean', 'Mass To Clean') "
                                    "ORDER BY TableIndexer"),
              (std::vector<std::string>{"Number Of Blocks To Clean|2", "Volume To Clean|2000",
                                        "Mass To Clean|3000"}));
  });
  kova::CurrentSession().Records().remedialDesign = kept;
}

TEST_P(ResultsGalleryFaultTest, AFailedWriteOfALineGraphLeavesTheProjectAsItWas) {
  glPictureContent = 2;
  kova::CurrentSession().Records().graphStructure->setNumberOfLines(2);
  for (long l = 1; l <= 2; ++l) {
    kova::CurrentSession().Records().graphStructure->setNumberOfValues(l, 3);
    kova::CurrentSession().Records().graphStructure->setLegendName(l, "Line " + std::to_string(l));
  }
  for (long p = 1; p <= 3; ++p)
    kova::CurrentSession().Records().graphStructure->setXValues(2, p, 10.0 * p);
  ExpectEveryFailedWriteLeavesTheProjectAsItWas();
}

// With the pooled data shown, every pooled entry moves one number up with its variography
// (in memory and in the project's rows) and its decision values; a failed write leaves them
// all where they were.
TEST_P(ResultsGalleryFaultTest, AFailedWriteWithThePooledDataShownLeavesEveryEntryWhereItWas) {
  if (!kova::CurrentSession().Records().remedialDesign)
    kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
  auto &settings = kova::CurrentSession().Settings();
  // 14 elements for entries 0 to 13. Entry 0 keeps -999, while the loop gives each other entry
  // values that can be traced back to its number: entry 3 has 30, 1003, a goal of 300, 15 after
  // remediation and a nugget of 1.5.
  settings.doseCriteria.assign(2 + 12, -999);
  settings.costPerBlock.assign(2 + 12, -999);
  for (long e = 1; e <= 2 + 11; ++e) {
    settings.doseCriteria[static_cast<size_t>(e)] = 10.0 * e;
    settings.costPerBlock[static_cast<size_t>(e)] = 1000.0 + e;
    kova::CurrentSession().Records().remedialDesign->setConcentrationBasedGoal(e, 100.0 * e);
    kova::CurrentSession().Records().remedialDesign->setPostRemediationConcentration(e, 5.0 * e);
    kova::CurrentSession().Records().variographySets->Item(std::to_string(e))->Cutoff(0).Nugget = 0.5 * e;
  }
  // Puts the marked nuggets of the pooled entries into the project's rows. Without this the rows
  // would not carry the marks, and a move in the database could not be told from one that did not
  // happen.
  modDatabaseOperations::SavePooledCorrelationModels(*kova::CurrentSession().ProjectDatabase(), 2,
                                                     *kova::CurrentSession().Records().variographySets);
  kova::CurrentSession().SetCurrentContaminant(3); // the pooled data
  glPictureContent = 1;
  // Entry e (its values marked by e) stands at `at` after the store.
  const auto expectEntry = [](long e, long at) {
    SCOPED_TRACE("entry " + std::to_string(e) + " at " + std::to_string(at));
    const auto &s = kova::CurrentSession().Settings();
    // Uses at() because entry 13 stands at 14 after a store: an array that was not lengthened then
    // throws instead of being read past its end.
    EXPECT_EQ(s.doseCriteria.at(static_cast<size_t>(at)), 10.0 * e);
    EXPECT_EQ(s.costPerBlock.at(static_cast<size_t>(at)), 1000.0 + e);
    EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->ConcentrationBasedGoal(at), 100.0 * e);
    EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->PostRemediationConcentration(at), 5.0 * e);
    EXPECT_EQ(kova::CurrentSession().Records().variographySets->Item(std::to_string(at))->Cutoff(0).Nugget,
              0.5 * e);
    clsVariographySet stored;
    // The same entry once more, this time from the project's rows, so memory and database must
    // have moved together.
    modDatabaseOperations::ReadCorrelationModels(*kova::CurrentSession().ProjectDatabase(), at, stored);
    EXPECT_EQ(stored.Cutoff(0).Nugget, 0.5 * e);
  };
  // Starts at entry 3, the first pooled one. After a store entry 3 must be found at 4 and entry 13
  // at 14; after a failed one each is back at its own number.
  ExpectEveryFailedWriteLeavesTheProjectAsItWas([&](bool stored) {
    for (long e = 3; e <= 2 + 11; ++e)
      expectEntry(e, stored ? e + 1 : e);
    // The pooled data is always count + 1, so its number goes from 3 to 4 with the new
    // contaminant. If it stayed at 3, the program would switch from the pooled data to the result
    // just stored.
    EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), stored ? 4 : 3);
  });
}

// Runs the four parameterized tests once per kind of fault, twelve in all. Each kind puts a
// different demand on the undo: if later writes fail too, it cannot count on writing the old rows
// back.
INSTANTIATE_TEST_SUITE_P(Modes, ResultsGalleryFaultTest,
                         ::testing::Values(kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent,
                                           kova::test::FaultMode::FullDisk),
                         [](const auto &info) {
                           // The texts become part of the test names, so they have to be unique
                           // and may hold only letters, digits and underscores. A new mode needs
                           // its own case here, or it would get the empty name after the switch.
                           switch (info.param) {
                           case kova::test::FaultMode::OneShot:
                             return "OneShot";
                           case kova::test::FaultMode::Persistent:
                             return "Persistent";
                           case kova::test::FaultMode::FullDisk:
                             return "FullDisk";
                           }
                           return "";
                         });

} // namespace
