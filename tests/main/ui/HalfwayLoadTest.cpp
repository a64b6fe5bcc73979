/*
 * Runs the step panel's store, HalfwayLoad, on real step forms whose boxes the tests fill, and
 * checks what arrives in the session's records, the globals and a scratch project database. A test
 * sets controls, calls Store(), which applies the goal and then runs the panel, and reads the
 * result back through Entry(), Variography() or the project's tables. StoreThenFillTest adds the
 * opposite direction, FillInTheForm, to check that values survive a switch of contaminant and a
 * store right after a fill. Session and globals outlive a test, so SetUp builds their contents
 * anew and TearDown releases them. A setting never given is held as -999.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsCrossValidationInformation.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsEcologicalRiskParameters.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsMorvelEllipGridParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsSelectionState.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/CorrelationModelingTable.h"
#include "main/project/VariographyTable.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepFormCreation.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Testing.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/ui/GoalBarFake.h"
#include "tests/main/ui/StepPanelStateReset.h"
#include "tests/support/TestHome.h"

using namespace modGlobalVariables;

namespace {

// The project of these tests holds the two variography tables and nothing else: what the
// store writes is what they hold afterwards.
class CorrelationModelTablesOfTheProject {
public:
  // The session must hold the database before the tables are created, because both calls fetch it
  // from there. Each call asks for a scratch folder for its p.kvd.
  void Open() {
    kova::CurrentSession().TakeProjectDatabase(
        dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("halfway") + "/p.kvd"));
    modDatabaseOperations::CreateCorrelationModelingTable(*kova::CurrentSession().ProjectDatabase());
    modDatabaseOperations::CreateVariographyTable(*kova::CurrentSession().ProjectDatabase());
  }
  // Tolerates a session without a database. Forgetting it after closing keeps the session from
  // holding a closed database when the next test opens its own.
  void Close() {
    if (kova::CurrentSession().ProjectDatabase())
      kova::CurrentSession().ProjectDatabase()->Close();
    kova::CurrentSession().ForgetProjectDatabase();
  }
  // The contaminants whose rows were written.
  std::vector<long> Contaminants() const {
    // Read from the table by query and not from the session, so the result shows what was really
    // written. The rows come sorted, so the list can be compared whole; an empty list means the
    // store wrote no contaminant.
    std::vector<long> written;
    auto rs = kova::CurrentSession().ProjectDatabase()->OpenRecordset(
        "SELECT TableIndexer FROM [Correlation Modeling Table] ORDER BY 1");
    for (; !rs->Eof(); rs->MoveNext())
      written.push_back(static_cast<long>(rs->Fields(0).Value().AsLong()));
    rs->Close();
    return written;
  }
  // Fills a fresh set from the project, so a check on it cannot be satisfied by the values still
  // held in the session's own set.
  clsVariographySet Read(long contaminant) const {
    clsVariographySet set;
    modDatabaseOperations::ReadCorrelationModels(*kova::CurrentSession().ProjectDatabase(), contaminant, set);
    return set;
  }
};

// The real contaminants are 1 and 2. Records are also made for number 0 and for the numbers after
// the last contaminant, up to 2 + 11 = 13, where the pooled entries stand.
constexpr long kContaminants = 2;

class HalfwayLoadTest : public ::testing::Test {
protected:
  // The forms come first because the helpers used at the end of this method look them up in
  // gcolStepForms. The records are made new for each test, so a test may rely on the values of a
  // fresh record, for example a major search radius of 0.
  void SetUp() override {
    gcolStepForms = CreateRegisteredStepForms();
    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
    kova::CurrentSession().Records().mediaData->setMediaId(2);
    kova::CurrentSession().NewSelection();
    gclsInterview = std::make_shared<clsInterview>();
    kova::CurrentSession().Records().analysisTypes = std::make_shared<clsAnalysisTypes>();
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(1);
    kova::CurrentSession().SetProjectKind(1);
    kova::CurrentSession().Contaminants().count = kContaminants;
    kova::CurrentSession().SetCurrentContaminant(1);
    kova::CurrentSession().Settings().cutoffIndex = 0;
    kova::CurrentSession().Records().geospatialParameters = std::make_shared<colGeospatialParameters>();
    // Makes entries 0 to 13, keyed by their number as text. Each starts with a grid of its own, so
    // the tests can see when a store replaces these by the one shared grid.
    for (long c = 0; c <= kContaminants + 11; ++c) {
      auto p = std::make_shared<clsGeospatialParameters>();
      p->setGridDefinition(std::make_shared<clsGridDefinition>());
      kova::CurrentSession().Records().geospatialParameters->Add(std::to_string(c), p);
    }
    kova::CurrentSession().Records().variographySets = std::make_shared<colVariographySets>();
    // Only the real contaminants get a variography set; the pooled numbers have none.
    for (long c = 1; c <= kContaminants; ++c)
      kova::CurrentSession().Records().variographySets->Add(std::to_string(c),
                                                            std::make_shared<clsVariographySet>());
    kova::CurrentSession().Records().sampleDesignParameters = std::make_shared<clsSampleDesignParameters>();
    kova::CurrentSession().Records().elipGrid = std::make_shared<clsElipGrid>();
    kova::CurrentSession().Records().morvelEllipGridParameters =
        std::make_shared<clsMorvelEllipGridParameters>();
    kova::CurrentSession().Records().aocSampleDesignParameters =
        std::make_shared<clsAOCSampleDesignParameters>();
    kova::CurrentSession().Records().marssimSampleDesign = std::make_shared<clsMARSSIMSampleDesign>();
    kova::CurrentSession().Records().crossValidationInformation =
        std::make_shared<clsCrossValidationInformation>();
    kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
    kova::CurrentSession().Records().remedialDesign->setDecisionFrameworkScale(1);
    kova::CurrentSession().Records().ecologicalRiskParameters =
        std::make_shared<clsEcologicalRiskParameters>();
    kova::CurrentSession().Records().userDefinedSite = std::make_shared<clsDataSpatialExtent>();
    // Both names refer to one object, so a boundary stored in the user-defined site is seen
    // through siteBoundaries as well.
    kova::CurrentSession().Records().siteBoundaries = kova::CurrentSession().Records().userDefinedSite;
    gbUserBoundariesAreDefined = false;
    // Three separate grids to start with. The grid test depends on this: after a store the current
    // grid must be the project's very object, which would prove nothing if they were shared from
    // the beginning.
    kova::CurrentSession().Records().gridDefinition = std::make_shared<clsGridDefinition>();
    kova::CurrentSession().Records().projectGridDefinition = std::make_shared<clsGridDefinition>();
    kova::CurrentSession().Records().sampleGridDefinition = std::make_shared<clsGridDefinition>();
    kova::CurrentSession().Records().layers = std::make_shared<colLayer>();
    kova::CurrentSession().Records().layerDesigns = std::make_shared<colLayerDesigns>();
    auto design = std::make_shared<clsLayerDesign>();
    design->setName("Surface Only");
    kova::CurrentSession().Records().layerDesigns->Add(design);
    kova::CurrentSession().Records().layerDesigns->setCurrentLayerDesignName("Surface Only");
    // Left empty on purpose: the store has to make room for the current contaminant itself. The
    // tests read these lists with at(), which throws if it did not.
    kova::CurrentSession().Settings().doseCriteria.clear();
    kova::CurrentSession().Settings().costPerBlock.clear();
    // 2 + 12 = 14 flags, one for each number from 0 to 13, so that a pooled number is a valid
    // index as well.
    kova::CurrentSession().Contaminants().logTransformed.assign(kContaminants + 12, false);
    kova::CurrentSession().Settings().analysisBasedDecisionAnalysis = false;
    paneltest::ResetStepPanelState();
    // List position -> design type of the sampling step, and position + 1 -> method.
    modGlobalVariables::galDesignTypeOfComboIndex = {6, 7, 19, 1, 3, 4, 2, 5};
    // Read with the list position plus one: position 2, "Ordinary Kriging", takes element 3 of
    // this table, which is method 3.
    modGlobalVariables::galMethodOfComboIndex = {0, 5, 2, 3, 4, 1};
    correlationTables.Open();

    auto *designs = Sampling()->ctlAs<forms::FormsComboBox>("cmbSampleDesigns");
    // The names must stand in the order of galDesignTypeOfComboIndex, since the position links the
    // two: "High Value" at position 3 is design type 1, "Extreme" at position 6 is type 2.
    // Inserting a name here shifts the types of those after it.
    for (const char *name : {"Judgmental", "Simple Random", "Simple Grid", "High Value", "AOC Boundary",
                             "High Variance", "Extreme", "Adaptive Fill"})
      designs->AddItem(name);
    // No design is chosen at the start, which is the state the sampling cases with list position
    // -1 also ask for.
    designs->SetListIndex(-1);
    auto *methods = Form(14)->ctlAs<forms::FormsComboBox>("cmbInterpolationMethod");
    for (const char *name : {"Natural Neighbor", "Inverse Distance", "Ordinary Kriging", "Indicator Kriging",
                             "Nearest Neighbor"})
      methods->AddItem(name);
    methods->SetListIndex(2);
    // Gives the site step readable boundaries, so a test that turns on user-defined boundaries
    // finds numbers in its boxes.
    FillValidSiteBoxes();
  }
  // Drops the forms first and then the records they were used with. Without this, what one test
  // stored would stay in the session for whatever runs next. The panel state is reset here as well
  // as in SetUp, because it is kept outside the fixture.
  void TearDown() override {
    gcolStepForms.reset();
    kova::CurrentSession().Records().geospatialParameters.reset();
    kova::CurrentSession().Records().variographySets.reset();
    kova::CurrentSession().Records().sampleDesignParameters.reset();
    kova::CurrentSession().Records().elipGrid.reset();
    kova::CurrentSession().Records().morvelEllipGridParameters.reset();
    kova::CurrentSession().Records().aocSampleDesignParameters.reset();
    kova::CurrentSession().Records().marssimSampleDesign.reset();
    kova::CurrentSession().Records().crossValidationInformation.reset();
    kova::CurrentSession().Records().remedialDesign.reset();
    kova::CurrentSession().Records().ecologicalRiskParameters.reset();
    kova::CurrentSession().Records().userDefinedSite.reset();
    kova::CurrentSession().Records().siteBoundaries.reset();
    kova::CurrentSession().Records().gridDefinition.reset();
    kova::CurrentSession().Records().projectGridDefinition.reset();
    kova::CurrentSession().Records().sampleGridDefinition.reset();
    kova::CurrentSession().Records().layers.reset();
    kova::CurrentSession().Records().layerDesigns.reset();
    gbUserBoundariesAreDefined = false;
    correlationTables.Close();
    paneltest::ResetStepPanelState();
  }
  // The site is 800 wide, from 100 to 900, and 600 high, from 200 to 800. The sample grid test
  // counts on these numbers for its origin.
  void FillValidSiteBoxes() {
    for (auto [name, value] : {std::pair{"txtMinEastingExtent", "100"},
                               {"txtMaxEastingExtent", "900"},
                               {"txtMinNorthingExtent", "200"},
                               {"txtMaxNorthingExtent", "800"}})
      Box(23, name)->setText(value);
  }
  StepForm *Form(long step) { return gcolStepForms->Item(step); }
  frmStepSampleDesign *Sampling() { return gcolStepForms->Get<frmStepSampleDesign>(16); }
  // Finds a text box by step number and name; the index picks one of several boxes of the same
  // name, and -1 is for a box that stands alone. A name that finds nothing is reported with all
  // three parts, which would otherwise be hard to trace among the many boxes.
  QLineEdit *Box(long step, const char *name, int index = -1) {
    QLineEdit *box = Form(step)->ctlAs<QLineEdit>(name, index);
    EXPECT_NE(box, nullptr) << step << " " << name << " " << index;
    return box;
  }
  // Sets the tick by program. This is not the same as a click: a store while looking tells a tick
  // the program shows from one the analyst clicked, so a test of the latter has to call click().
  void Check(long step, const char *name, bool on) {
    Form(step)->ctlAs<forms::FormsCheckBox>(name)->SetValue(on ? forms::vbChecked : forms::vbUnchecked);
  }
  void Select(long step, const char *name, int index = -1) {
    Form(step)->ctlAs<forms::FormsOptionButton>(name, index)->SetValue(true);
  }
  // Returns the session's own record, not a copy. Values read through it follow a later store, so
  // a comparison of before and after has to copy the record first.
  clsGeospatialParameters &Entry(long c) {
    return *kova::CurrentSession().Records().geospatialParameters->Item(std::to_string(c));
  }
  clsVariographySet &Variography(long c) {
    return *kova::CurrentSession().Records().variographySets->Item(std::to_string(c));
  }
  // The flag is set after the list, so it has the value asked for whatever the choice of a design
  // did to it. The goal is only noted here; Store() applies it.
  void ChooseDesign(long goal, int listIndex, bool simulated) {
    Sampling()->ctlAs<forms::FormsComboBox>("cmbSampleDesigns")->SetListIndex(listIndex);
    Sampling()->mbSimulatedSampling = simulated;
    goalId = goal;
  }
  // The goal has to be in place before the store, because the sampling design stored depends on
  // it. Without an occasion the store takes the defaults the steps show, as it does before a step:
  // an empty V Radius box is stored as 1.
  void Store() {
    SetGoal(goalId);
    panel.HalfwayLoad();
  }
  // The panel's current goal, as the goal list's choice leaves it.
  void SetGoal(long goal) {
    // Goal 0 leaves the goal list untouched, which is how the tests that never call ChooseDesign
    // run.
    if (goal == 0)
      return;
    // The goal's number is found at list position plus one, so the entry at position 0 needs a
    // filler in front of it.
    galInterviewIdOfComboIndex = {0, goal};
    goalBar.List().Clear();
    goalBar.List().AddItem("goal");
    // Going through -1 makes the choice of position 0 a real change, and the list's Click is what
    // tells the panel of the new goal.
    goalBar.List().SetListIndex(-1);
    goalBar.List().SetListIndex(0);
  }

  CorrelationModelTablesOfTheProject correlationTables;
  // Answers the message boxes that come up, so no test waits for a person. It must be declared
  // before the object that installs it.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  frmControlPanel panel;
  // Refers to the panel and must therefore be declared after it. Members are destroyed in reverse
  // order, so the goal bar goes first and puts the main form's host back while the panel still
  // exists.
  ScopedGoalBar goalBar{panel};
  long goalId = 0;
};

// Only two search boxes are filled, so the other values come from empty boxes. These do not share
// one default: most become -999, but the vertical radius becomes 1 and the vertical angle, the
// rotation and the separation distance become 0.
TEST_F(HalfwayLoadTest, EmptyBoxesStoreTheirOwnDefaults) {
  Box(13, "SearchParametersTextBox", 0)->setText("120");
  Box(13, "SearchParametersTextBox", 6)->setText("4");
  Store();
  const clsGeospatialParameters &p = Entry(1);
  EXPECT_EQ(p.SearchRadiusAlongMajorAxis(), 120);
  EXPECT_EQ(p.MinimumData(), 4);
  // The table reads the stored values while it is being built, so it has to stand after Store().
  struct Case {
    const char *what;
    double stored, expected;
  } cases[] = {
      {"Min Radius", p.SearchRadiusAlongMinorAxis(), -999},
      {"V Radius", p.VerticalSearchRadius(), 1.0},
      {"XY Angle", p.MajorAxisHorizontalSearchAngle(), -999},
      {"Z Angle", p.MajorAxisVerticalSearchAngle(), 0},
      {"Rotation", p.RotationAngleAboutMajorAxis(), 0},
      {"Max Data", static_cast<double>(p.MaximumData()), -999},
      {"Octant", static_cast<double>(p.Octant()), -999},
      {"Power", p.InverseDistancePower(), -999},
      {"number of new samples", static_cast<double>(kova::CurrentSession().Settings().numberOfNewSamples),
       -999},
      {"separation distance", kova::CurrentSession().Settings().separationDistance, 0},
      {"density", kova::CurrentSession().Records().remedialDesign->Density(), -999},
      {"cost per block", kova::CurrentSession().Settings().costPerBlock.at(1), -999},
      {"dose criteria", kova::CurrentSession().Settings().doseCriteria.at(1), -999},
      {"percentile", p.EstimationPercentile(), -999},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.stored, c.expected) << c.what;
  // An empty backfill box keeps the stored concentration, an empty LISA radius its radius.
  EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->PostRemediationConcentration(1), -999);
  EXPECT_EQ(p.LISASearchRadius(), -999);
}

// ---------------------------------------------------------------- a store while looking

using Occasion = frmControlPanel::StoreOccasion;

// The settings a step shows with a default when they were never given: the empty search boxes
// (V Radius 1, Z Angle and Rotation 0), the empty separation (0) and the backfill box's 0. A
// store while the analyst only looks keeps them not given; a store before a step takes the
// defaults shown; a value typed is stored either way.
TEST_F(HalfwayLoadTest, WhileLookingASettingNeverGivenStaysSoWhateverDefaultItsStepShows) {
  // Reading and setting are kept as functions because the same setting is reset and read several
  // times in each case; a plain value would be frozen when the table is built.
  struct Case {
    const char *what;
    long step;
    const char *box;
    int index;
    const char *shown; // as the fill shows the setting never given
    double stepDefault;
    std::function<double()> stored;
    std::function<void(double)> give;
  };
  // These references are used across many stores, which works because the store writes into both
  // objects and does not replace them.
  clsRemedialDesign &remedial = *kova::CurrentSession().Records().remedialDesign;
  kova::ProjectSettings &settings = kova::CurrentSession().Settings();
  const Case cases[] = {
      {"V Radius", 13, "SearchParametersTextBox", 2, "", 1.0, [&] { return Entry(1).VerticalSearchRadius(); },
       [&](double v) { Entry(1).setVerticalSearchRadius(v); }},
      {"Z Angle", 13, "SearchParametersTextBox", 4, "", 0,
       [&] { return Entry(1).MajorAxisVerticalSearchAngle(); },
       [&](double v) { Entry(1).setMajorAxisVerticalSearchAngle(v); }},
      {"Rotation", 13, "SearchParametersTextBox", 5, "", 0,
       [&] { return Entry(1).RotationAngleAboutMajorAxis(); },
       [&](double v) { Entry(1).setRotationAngleAboutMajorAxis(v); }},
      {"separation", 16, "txtNewSampleSeparationDistance", -1, "", 0,
       [&] { return settings.separationDistance; }, [&](double v) { settings.separationDistance = v; }},
      {"backfill", 26, "txtPostRemedial", -1, "0", 0,
       [&] { return remedial.PostRemediationConcentration(1); },
       [&](double v) { remedial.setPostRemediationConcentration(1, v); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    for (const Occasion occasion : {Occasion::WhileLooking, Occasion::BeforeAStep}) {
      // Reset on every pass and not once per case, since the store before a step leaves the step's
      // default behind.
      c.give(-999);
      Box(c.step, c.box, c.index)->setText(c.shown);
      panel.HalfwayLoad(occasion);
      // For V Radius the empty box leaves -999 while looking and becomes 1 before a step. The
      // backfill box shows "0", and even that visible number is not taken while looking.
      EXPECT_EQ(c.stored(), occasion == Occasion::WhileLooking ? -999 : c.stepDefault);
    }
    // Typed, also over a setting never given, it is stored while looking too.
    c.give(-999);
    // The box no longer shows the text that stands for a missing setting, so 7 is the analyst's
    // own entry and is stored on this occasion too.
    Box(c.step, c.box, c.index)->setText("7");
    panel.HalfwayLoad(Occasion::WhileLooking);
    EXPECT_EQ(c.stored(), 7);
    // A setting given keeps what its box shows.
    Box(c.step, c.box, c.index)->setText(c.shown);
    // The setting is now 7, so it has been given. An emptied box is then an edit, unlike the same
    // empty box over -999 above.
    panel.HalfwayLoad(Occasion::WhileLooking);
    // A case whose box shows "0" expects that number; the others expect the default of an empty
    // box, which for V Radius is 1.
    EXPECT_EQ(c.stored(), c.shown[0] ? 0 : c.stepDefault) << "emptied by the analyst";
  }
}

// The first design of a list the program filled is the one the session works with; while the
// analyst only looks the project keeps its own, until the analyst chooses one in the list. The
// tick a shown design sets in "Simulated Sampling" is the design's; the analyst's click is theirs.
TEST_F(HalfwayLoadTest, WhileLookingTheDesignAndTickTheProgramShowsAreNotTheProjects) {
  kova::ProjectSettings &settings = kova::CurrentSession().Settings();
  auto *designs = Sampling()->ctlAs<forms::FormsComboBox>("cmbSampleDesigns");
  auto *simulated = Sampling()->ctlAs<forms::FormsCheckBox>("chkSimulatedSampling");
  for (const Occasion occasion : {Occasion::WhileLooking, Occasion::BeforeAStep}) {
    settings.sampleDesignID = 1;
    // When set, this holds the design the project keeps while the session works with another; when
    // empty, the session's design is the project's. Clearing it gives both passes the same start.
    settings.heldSampleDesignID.reset();
    settings.simulatedSampling = false;
    // Shows the project's own state first, so the tick set below by program counts as the shown
    // design's and not as a choice of the analyst.
    Sampling()->ShowTheProjectsSimulatedSampling(false);
    designs->SetListIndex(0); // "Judgmental", design 6
    simulated->SetValue(forms::vbChecked);
    panel.HalfwayLoad(occasion);
    EXPECT_EQ(settings.sampleDesignID, 6) << "the session works with the design shown";
    // A save takes the held design if there is one, otherwise the session's. While looking that is
    // 1, the project's, although the session already works with 6; before a step it is 6.
    EXPECT_EQ(settings.heldSampleDesignID.value_or(settings.sampleDesignID),
              occasion == Occasion::WhileLooking ? 1 : 6)
        << "the design a save writes";
    EXPECT_EQ(settings.simulatedSampling, occasion == Occasion::BeforeAStep);
  }
  // Chosen and clicked by the analyst, they are the project's.
  settings.sampleDesignID = 1;
  settings.heldSampleDesignID.reset();
  settings.simulatedSampling = false;
  // Choosing by program is not enough to make the design the project's. Qt sends activated only
  // when a user picks an entry, so the signal is emitted by hand on the next line. Position 1 is
  // design type 7.
  designs->SetListIndex(1);
  emit designs->activated(1);
  // Two clicks bring the tick back to where it stood, still ticked. What turns it into the
  // project's setting is that the analyst clicked at all, not that the state changed.
  simulated->click();
  simulated->click();
  panel.HalfwayLoad(Occasion::WhileLooking);
  EXPECT_EQ(settings.sampleDesignID, 7);
  EXPECT_FALSE(settings.heldSampleDesignID);
  EXPECT_TRUE(settings.simulatedSampling);
}

// The 2D hot-spot units a list shows for a unit never chosen (meters) and the random orientation
// shown for one never given; and a 2D minor variogram direction's vertical cone, which is what its
// cells show on every occasion (none when they are empty).
TEST_F(HalfwayLoadTest, WhileLookingTheHotSpotUnitsAndTheMinorDirectionsVerticalStayNotGiven) {
  kova::CurrentSession().Settings().threeDFramework = false;
  for (const Occasion occasion : {Occasion::WhileLooking, Occasion::BeforeAStep}) {
    // A cleared record holds no choice of units or orientation, the starting point each pass needs
    // because the store before it may have filled the defaults in.
    clsElipGrid cleared;
    cleared.SetToClearedValues();
    Sampling()->mclsElipGrid = cleared.Clone();
    // Whatever unit the lists showed before (another project's, say).
    for (auto [list, index] : {std::pair{"cmbxUnits", 0}, {"cmbxUnits", 1}, {"cmbxUnitsSquared", 1}}) {
      auto *units = Sampling()->ctlAs<QComboBox>(list, index);
      // Keeps the list silent, so the leftover unit is not taken for a choice of the analyst. The
      // change of unit near the end of this test is made without a blocker for the opposite
      // reason.
      const QSignalBlocker quiet(units);
      units->setCurrentIndex(2);
    }
    // Loading the cleared record has to replace the leftover unit 2 in the lists; if it stayed,
    // the store before a step would give 2 and not the expected 0.
    Sampling()->LoadElipGrid(*Sampling()->mclsElipGrid, -999);
    clsVariographyDirection &minor = Variography(1).Cutoff(0).Minor;
    minor.ZAngle = minor.ZAngleTolerance = minor.ZBandwidth = -999;
    panel.HalfwayLoad(occasion);
    // Fetched again after every store, because the store puts a new copy of the form's record into
    // the session.
    const clsElipGrid &stored = *kova::CurrentSession().Records().elipGrid;
    const bool looking = occasion == Occasion::WhileLooking;
    EXPECT_EQ(stored.UnitsXY, looking ? -999 : 0);
    EXPECT_EQ(stored.UnitsAxis, looking ? -999 : 0);
    EXPECT_EQ(stored.UnitsArea, looking ? -999 : 0);
    // Before a step the orientation never given becomes 99, the random one the step shows; while
    // looking it stays -999.
    EXPECT_EQ(stored.Angle, looking ? -999 : 99);
    EXPECT_EQ(minor.ZAngle, -999);
    EXPECT_EQ(minor.ZAngleTolerance, -999);
    EXPECT_EQ(minor.ZBandwidth, -999);
  }
  // Typed into the minor column, they are stored as typed, while looking too.
  QTableWidget *cone = gcolStepForms->Item(11)->ctlAs<QTableWidget>("grdVariographyParameters");
  // Rows 8, 9 and 10 of column 2 hold the angle, tolerance and bandwidth of the minor direction's
  // vertical cone. The table takes ownership of the items given to it.
  for (const auto &[row, text] : {std::pair{8, "-5"}, {9, "45"}, {10, "2.5"}})
    cone->setItem(row, 2, new QTableWidgetItem(text));
  panel.HalfwayLoad(Occasion::WhileLooking);
  const clsVariographyDirection &typed = Variography(1).Cutoff(0).Minor;
  EXPECT_EQ(typed.ZAngle, -5);
  EXPECT_EQ(typed.ZAngleTolerance, 45);
  EXPECT_EQ(typed.ZBandwidth, 2.5);
  // The value has to be in the project's table as well as in the session: a store while looking
  // also writes the variography.
  EXPECT_EQ(correlationTables.Read(1).Cutoff(0).Minor.ZAngleTolerance, 45);
  // A unit the analyst chose is theirs while looking too.
  clsElipGrid cleared;
  cleared.SetToClearedValues();
  Sampling()->mclsElipGrid = cleared.Clone();
  Sampling()->LoadElipGrid(*Sampling()->mclsElipGrid, -999);
  // Only the first list is changed, so the units of the axis must still come out as not given.
  Sampling()->ctlAs<QComboBox>("cmbxUnits", 0)->setCurrentIndex(1);
  panel.HalfwayLoad(Occasion::WhileLooking);
  EXPECT_EQ(kova::CurrentSession().Records().elipGrid->UnitsXY, 1);
  EXPECT_EQ(kova::CurrentSession().Records().elipGrid->UnitsAxis, -999);
}

TEST_F(HalfwayLoadTest, TypedValuesAreStoredAsTypedAndWholeNumbersRoundHalfToEven) {
  // The index is the box's place in the search step, in the order of the checks below: three
  // radii, three angles, then the smallest and largest number of data and the octant.
  const std::pair<int, const char *> typed[] = {{0, "250.5"}, {1, "75"},  {2, "3.25"},
                                                {3, "-22.5"}, {4, "-10"}, {5, "15"},
                                                {6, "2.5"},   {7, "3.5"}, {8, "1"}};
  for (auto [index, text] : typed)
    Box(13, "SearchParametersTextBox", index)->setText(text);
  Box(13, "PowerTextBox")->setText("2");
  Box(30, "txtLISASearchRadius")->setText("40");
  Select(30, "optLISAChoice", 3);
  Box(26, "txtPostRemedial")->setText("0");
  Box(26, "txtDensity")->setText("0.75");
  Box(15, "txtCostPerBlock")->setText("12.5");
  Box(35, "txtDoseCriteria")->setText("0.3");
  // A whole number is stored, so 12.5 becomes 12, the even neighbour, where rounding halves up
  // would give 13.
  Box(16, "txtNumberOfNewSamples")->setText("12.5");
  Box(16, "txtNewSampleSeparationDistance")->setText("7");
  Check(16, "chkNewSampleSeparation", true);
  Store();
  const clsGeospatialParameters &p = Entry(1);
  EXPECT_EQ(p.SearchRadiusAlongMajorAxis(), 250.5);
  EXPECT_EQ(p.SearchRadiusAlongMinorAxis(), 75);
  EXPECT_EQ(p.VerticalSearchRadius(), 3.25);
  EXPECT_EQ(p.MajorAxisHorizontalSearchAngle(), -22.5);
  EXPECT_EQ(p.MajorAxisVerticalSearchAngle(), -10);
  EXPECT_EQ(p.RotationAngleAboutMajorAxis(), 15);
  EXPECT_EQ(p.MinimumData(), 2); // 2.5 rounds to the even neighbour
  EXPECT_EQ(p.MaximumData(), 4); // 3.5 likewise
  EXPECT_EQ(p.Octant(), 1);
  EXPECT_EQ(p.InverseDistancePower(), 2);
  EXPECT_EQ(p.LISASearchRadius(), 40);
  EXPECT_EQ(p.LISAModelChoice(), 3);
  EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->PostRemediationConcentration(1),
            0); // "0" is stored as 0
  EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->Density(), 0.75);
  EXPECT_EQ(kova::CurrentSession().Settings().costPerBlock.at(1), 12.5);
  EXPECT_EQ(kova::CurrentSession().Settings().doseCriteria.at(1), 0.3);
  EXPECT_EQ(kova::CurrentSession().Settings().numberOfNewSamples, 12);
  EXPECT_TRUE(kova::CurrentSession().Settings().useSeparationDistance);
  EXPECT_EQ(kova::CurrentSession().Settings().separationDistance, 7);
  // Set by a store with a current contaminant; without one it stays false, as a later test checks.
  EXPECT_TRUE(kova::CurrentSession().Settings().analysisBasedDecisionAnalysis);
  // The other contaminant keeps its own settings.
  EXPECT_EQ(Entry(2).SearchRadiusAlongMajorAxis(), 0);
}

// The stored design depends on three things: the goal, the design type at the list position and
// the simulated flag. With no entry selected the result is 0 under either goal, whatever the flag
// says.
TEST_F(HalfwayLoadTest, SamplingChoiceFollowsGoalSelectionAndSimulatedSampling) {
  // Design types by list position: 6, 7, 19, 1, 3, 4, 2, 5.
  struct Case {
    long goal;
    int listIndex;
    bool simulated;
    long expected;
  } cases[] = {
      {18, -1, true, 0},  {27, -1, true, 0},  {27, 0, true, 26},  {27, 3, false, 26}, {18, 3, true, 1},
      {18, 3, false, 14}, {18, 5, false, 16}, {18, 6, false, 17}, {18, 4, false, 15}, {18, 4, true, 3},
      {18, 7, false, 5},  {18, 1, false, 7},  {18, 2, true, 19},
  };
  // Goal 27 gives 26 for any design tried. Under goal 18, position 3 is type 1: simulated it is
  // stored as 1, unsimulated as 14. Types 2, 3 and 4 become 17, 15 and 16 in the same way, while
  // types 5, 7 and 19 are stored as they are.
  for (const Case &c : cases) {
    ChooseDesign(c.goal, c.listIndex, c.simulated);
    Store();
    EXPECT_EQ(kova::CurrentSession().Settings().sampleDesignID, c.expected)
        << c.goal << "/" << c.listIndex << "/" << c.simulated;
    EXPECT_EQ(kova::CurrentSession().Settings().simulatedSampling, c.simulated);
  }
}

// The analyst's tick of "Simulated Sampling" decides between "High Value" and its unsimulated
// variant, whatever the form held before.
TEST_F(HalfwayLoadTest, TheSimulatedSamplingTickDecidesTheStoredDesign) {
  for (bool simulated : {true, false}) {
    // The form's flag starts as the opposite of the tick, so a store that read the old flag would
    // give the other design: 14 in place of 1 on the first pass.
    ChooseDesign(18, 3, !simulated);
    Check(16, "chkSimulatedSampling", simulated);
    Store();
    EXPECT_EQ(kova::CurrentSession().Settings().sampleDesignID, simulated ? 1 : 14) << simulated;
    EXPECT_EQ(kova::CurrentSession().Settings().simulatedSampling, simulated);
  }
}

TEST_F(HalfwayLoadTest, DecisionScaleAndEcologicalBasisKeepTheirValueWhenNothingIsSelected) {
  // For medium 2, "Site" stores 2 and "Block" stores 1; with neither selected the 2 held before
  // stays. For medium 8 the scale before and after is the same in every case, even where the
  // selected option would give another number.
  struct Case {
    long medium;
    int option; // -1: neither "Block" nor "Site"
    long before, expected;
  } cases[] = {{2, 1, 1, 2},
               {2, 0, 2, 1},
               {2, -1, 2, 2},
               // A prior is decided block by block without the scale set for the measured data:
               // a store while it is shown leaves that scale as it is.
               {8, 1, 2, 2},
               {8, 0, 2, 2},
               {8, -1, 2, 2},
               {8, 1, 1, 1}};
  auto *block = Form(26)->ctlAs<forms::FormsOptionButton>("DecisionFrameworkOption", 0);
  auto *siteScale = Form(26)->ctlAs<forms::FormsOptionButton>("DecisionFrameworkOption", 1);
  for (const Case &c : cases) {
    kova::CurrentSession().Records().mediaData->setMediaId(c.medium);
    kova::CurrentSession().Records().remedialDesign->setDecisionFrameworkScale(c.before);
    // In an exclusive group Qt does not let the checked button be unchecked directly. Switching
    // this off makes the state with neither option selected possible.
    block->setAutoExclusive(false);
    siteScale->setAutoExclusive(false);
    block->setChecked(c.option == 0);
    siteScale->setChecked(c.option == 1);
    Store();
    EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->DecisionFrameworkScale(), c.expected)
        << c.medium << "/" << c.option;
  }
  auto *benchmark = Form(35)->ctlAs<forms::FormsOptionButton>("optEcoDecisionBenchmarkBased");
  auto *dose = Form(35)->ctlAs<forms::FormsOptionButton>("optEcoDecisionDoseBased");
  benchmark->setAutoExclusive(false);
  dose->setAutoExclusive(false);
  benchmark->setChecked(true);
  dose->setChecked(false);
  Store();
  EXPECT_EQ(kova::CurrentSession().Records().ecologicalRiskParameters->DecisionBasis(), 1);
  // Now neither basis is selected, and the store must keep the 1 stored before.
  benchmark->setChecked(false);
  Store();
  EXPECT_EQ(kova::CurrentSession().Records().ecologicalRiskParameters->DecisionBasis(), 1);
  dose->setChecked(true);
  Store();
  EXPECT_EQ(kova::CurrentSession().Records().ecologicalRiskParameters->DecisionBasis(), 2);
}

TEST_F(HalfwayLoadTest, PercentileForAllContaminantsReachesEveryEntry) {
  // Index 2 is stored unchanged as the estimation option.
  Select(14, "optIKParameter", 2);
  Box(14, "txtPercentile")->setText("0.9");
  Check(14, "chkUseForAllContaminants", true);
  Store();
  EXPECT_TRUE(
      kova::CurrentSession().Records().geospatialParameters->UseSamePercentileValueForAllContaminants());
  // Covers entry 0 and the pooled numbers up to 13 as well as the two real contaminants.
  for (long c = 0; c <= kContaminants + 11; ++c)
    EXPECT_EQ(Entry(c).EstimationPercentile(), 0.9) << c;
  EXPECT_EQ(Entry(1).EstimationOption(), 2);
  EXPECT_EQ(Entry(1).ChosenInterpolationScheme(), 3); // list position 2 -> table entry 3

  // Unchecked: only the current contaminant takes the new percentile.
  Check(14, "chkUseForAllContaminants", false);
  Box(14, "txtPercentile")->setText("0.25");
  Store();
  EXPECT_FALSE(
      kova::CurrentSession().Records().geospatialParameters->UseSamePercentileValueForAllContaminants());
  EXPECT_EQ(Entry(1).EstimationPercentile(), 0.25);
  // Still the 0.9 of the first store: removing the tick stops the sharing but does not take back
  // what was shared.
  EXPECT_EQ(Entry(2).EstimationPercentile(), 0.9);
}

TEST_F(HalfwayLoadTest, PooledEntryStoresNoOwnSettingsAndWritesNothingToTheProject) {
  // Number 5 lies beyond the two real contaminants, in the range of the pooled entries.
  const long pooled = kContaminants + 3;
  kova::CurrentSession().SetCurrentContaminant(pooled);
  // The values set here differ from those typed below, so it is visible which of the two survives
  // the store: the radius stays 33 and not 500, the backfill concentration 4 and not 9.
  Entry(pooled).setSearchRadiusAlongMajorAxis(33);
  Entry(pooled).setChosenInterpolationScheme(3);
  kova::CurrentSession().Records().remedialDesign->setPostRemediationConcentration(pooled, 4);
  Box(13, "SearchParametersTextBox", 0)->setText("500");
  Box(13, "PowerTextBox")->setText("3");
  Box(26, "txtPostRemedial")->setText("9");
  Box(30, "txtLISASearchRadius")->setText("70");
  Box(35, "txtDoseCriteria")->setText("1.5");
  Box(15, "txtCostPerBlock")->setText("8");
  Check(1, "chkAssumeLogNormal", true);
  Store();
  const clsGeospatialParameters &p = Entry(pooled);
  // The method does not stay at the 3 set above and does not follow the list either, whose
  // position 2 would also mean 3. A pooled entry is always given method 1.
  EXPECT_EQ(p.ChosenInterpolationScheme(), 1);
  EXPECT_EQ(p.SearchRadiusAlongMajorAxis(), 33);
  // This and the LISA radius keep the values of a fresh record, which are 0 and -999; the typed 3
  // and 70 are not taken.
  EXPECT_EQ(p.InverseDistancePower(), 0);
  EXPECT_EQ(p.LISASearchRadius(), -999);
  EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->PostRemediationConcentration(pooled), 4);
  EXPECT_TRUE(correlationTables.Contaminants().empty());
  // Dose criterion, cost per block and the log-normal tick are kept by number in the session's
  // lists, and there a pooled entry is stored like any other.
  EXPECT_EQ(kova::CurrentSession().Settings().doseCriteria.at(pooled), 1.5);
  EXPECT_EQ(kova::CurrentSession().Settings().costPerBlock.at(pooled), 8);
  EXPECT_TRUE(kova::CurrentSession().Contaminants().logTransformed.at(pooled));
  EXPECT_TRUE(kova::CurrentSession().Contaminants().logTransformed.at(pooled));
}

TEST_F(HalfwayLoadTest, WithoutACurrentContaminantOnlyTheSharedStepsRun) {
  // Number 0 means that no contaminant is current. The entry with that number still exists and
  // takes the percentile.
  kova::CurrentSession().SetCurrentContaminant(0);
  // Set to the opposite of the box below, as is the decision scale on the next line, so a store
  // that read these steps would change them.
  gbShowOnlyActivePolygons = true;
  kova::CurrentSession().Records().remedialDesign->setDecisionFrameworkScale(2);
  Select(26, "DecisionFrameworkOption", 0);
  Box(15, "txtCostPerBlock")->setText("5");
  Box(14, "txtPercentile")->setText("0.8");
  Box(16, "txtNumberOfNewSamples")->setText("30");
  Box(26, "txtDensity")->setText("0.5");
  Check(26, "chkCalculateOverburden", true);
  Check(23, "chkShowOnlyActivePolygons", false);
  Store();
  EXPECT_EQ(Entry(0).EstimationPercentile(), 0.8);
  EXPECT_EQ(kova::CurrentSession().Settings().numberOfNewSamples, 30);
  EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->Density(), 0.5);
  EXPECT_TRUE(kova::CurrentSession().Records().remedialDesign->CalculateOverBurden());
  // "Block" is selected and would store 1; the scale keeps its 2 because it is among the settings
  // stored only with a current contaminant.
  EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->DecisionFrameworkScale(), 2);
  EXPECT_TRUE(gbShowOnlyActivePolygons);
  // The list is not even enlarged, since there is no number to store the cost under.
  EXPECT_TRUE(kova::CurrentSession().Settings().costPerBlock.empty());
  EXPECT_FALSE(kova::CurrentSession().Settings().analysisBasedDecisionAnalysis);
  EXPECT_TRUE(correlationTables.Contaminants().empty());
}

TEST_F(HalfwayLoadTest, SiteWithoutDataNeverReadsTheInterpolationStep) {
  kova::CurrentSession().SetProjectKind(2);
  // The flag is set to true and the box is ticked, yet the store has to leave it false for a
  // project of this kind.
  kova::CurrentSession().Records().geospatialParameters->setUseSamePercentileValueForAllContaminants(true);
  Entry(1).setChosenInterpolationScheme(5);
  Entry(1).setEstimationPercentile(0.5);
  Check(14, "chkUseForAllContaminants", true);
  Box(14, "txtPercentile")->setText("0.9");
  Store();
  EXPECT_FALSE(
      kova::CurrentSession().Records().geospatialParameters->UseSamePercentileValueForAllContaminants());
  // The list stands at position 2, which would store method 3, and the box holds 0.9. Neither the
  // method 5 nor the percentile 0.5 may change.
  EXPECT_EQ(Entry(1).ChosenInterpolationScheme(), 5);
  EXPECT_EQ(Entry(1).EstimationPercentile(), 0.5);
  EXPECT_EQ(Entry(2).EstimationPercentile(), 0.5);
}

// The standard grid and the hot-spot grid place their new samples where the current design
// places its values, the choice the site set-up step shows; a fixed or locked design keeps its
// own choice whatever the step holds.
TEST_F(HalfwayLoadTest, NewSamplesOfEveryDesignLieWhereTheCurrentDesignShows) {
  auto design = kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign();
  // Reads both places anew at each call: first the standard grid's, then the hot-spot grid's.
  // Comparing them as a pair shows at once when only one of the two follows the design.
  const auto pointsOfTheDesigns = [] {
    return std::pair<long, long>{
        kova::CurrentSession()
            .Records()
            .sampleDesignParameters->StandardSampleDesignParameters()
            ->PointToSampleInTheLayer(),
        kova::CurrentSession().Records().morvelEllipGridParameters->PointInLayerToSample()};
  };
  Select(23, "optLayerInterpolatePoint", 0);
  Store();
  EXPECT_EQ(design->VerticalInterpolationOptionForAllLayers(), 0);
  EXPECT_EQ(pointsOfTheDesigns(), (std::pair<long, long>{0, 0})) << "at the top";

  Select(23, "optLayerInterpolatePoint", 1);
  Store();
  EXPECT_EQ(pointsOfTheDesigns(), (std::pair<long, long>{1, 1})) << "in the middle";

  // Design and step now disagree: the design has 0, the step shows 1. Only this makes it visible
  // whose choice the store takes.
  design->setVerticalInterpolationOptionForAllLayers(0);
  Select(23, "optLayerInterpolatePoint", 1);
  design->setFixed(true);
  Store();
  EXPECT_EQ(design->VerticalInterpolationOptionForAllLayers(), 0);
  EXPECT_EQ(pointsOfTheDesigns(), (std::pair<long, long>{0, 0})) << "a fixed design's own choice";

  design->setFixed(false);
  // Locks are counted, and one is enough to protect the design although it is no longer fixed.
  design->setNumberOfLocks(1); // held by a locked MARSSIM design
  Store();
  EXPECT_EQ(design->VerticalInterpolationOptionForAllLayers(), 0);
  EXPECT_EQ(pointsOfTheDesigns(), (std::pair<long, long>{0, 0})) << "a locked design's own choice";
  // Nothing in the step has changed since. The 1 it shows takes effect as soon as the last lock is
  // gone.
  design->setNumberOfLocks(0);
  Store();
  EXPECT_EQ(design->VerticalInterpolationOptionForAllLayers(), 1);
  EXPECT_EQ(pointsOfTheDesigns(), (std::pair<long, long>{1, 1}));
}

TEST_F(HalfwayLoadTest, GridEntriesAreSharedByEveryEntryWithoutAStaticGrid) {
  // Marked static and given a size of its own, so that both the object and its 99 can be checked
  // after the store.
  auto staticGrid = Entry(2).GridDefinition();
  staticGrid->setGridIsStatic(true);
  staticGrid->setXSize(99);
  Box(12, "txtSizeEasting")->setText("10");
  Box(12, "txtSizeNorthing")->setText("20");
  Box(12, "txtNumberEasting")->setText("");
  Box(12, "txtNumberNorthing")->setText("40");
  Store();
  // Compares the pointers, not the sizes: the current grid must now be the project's grid object
  // itself, where SetUp made two.
  EXPECT_EQ(kova::CurrentSession().Records().gridDefinition,
            kova::CurrentSession().Records().projectGridDefinition);
  EXPECT_EQ(kova::CurrentSession().Records().projectGridDefinition->XSize(), 10);
  EXPECT_EQ(kova::CurrentSession().Records().projectGridDefinition->YSize(), 20);
  // The emptied box is stored as -999, beside the 40 of the box that was filled.
  EXPECT_EQ(kova::CurrentSession().Records().projectGridDefinition->NumberOfX(), -999);
  EXPECT_EQ(kova::CurrentSession().Records().projectGridDefinition->NumberOfY(), 40);
  for (long c = 0; c <= kContaminants + 11; ++c) {
    if (c == 2)
      continue;
    // Again the same object is demanded, not an equal one, because a later edit of the shared grid
    // has to reach every holder.
    EXPECT_EQ(Entry(c).GridDefinition(), kova::CurrentSession().Records().projectGridDefinition) << c;
    EXPECT_EQ(Entry(c).Layers(), kova::CurrentSession().Records().layers) << c;
  }
  EXPECT_EQ(Entry(2).GridDefinition(), staticGrid);
  EXPECT_EQ(staticGrid->XSize(), 99);

  // A later store changes the one shared grid that every holder sees.
  Box(12, "txtSizeEasting")->setText("15");
  Store();
  // The entry was not assigned again by the test; it sees the 15 through the shared object.
  EXPECT_EQ(Entry(0).GridDefinition()->XSize(), 15);

  // A static current grid ignores the grid step.
  auto own = std::make_shared<clsGridDefinition>();
  // With a static grid as the current one, the store must neither replace it nor pass the typed 77
  // on to the project's grid, which keeps the 15 of the store before.
  own->setGridIsStatic(true);
  kova::CurrentSession().Records().gridDefinition = own;
  Box(12, "txtSizeEasting")->setText("77");
  Store();
  EXPECT_EQ(kova::CurrentSession().Records().gridDefinition, own);
  EXPECT_EQ(kova::CurrentSession().Records().projectGridDefinition->XSize(), 15);
}

TEST_F(HalfwayLoadTest, SampleGridStartsAtTheUserDefinedSiteBoundary) {
  // This flag decides whether the store reads the four boundary boxes filled in SetUp.
  gbUserBoundariesAreDefined = true;
  Box(16, "txtSizeEasting")->setText("25");
  Box(16, "txtSizeNorthing")->setText("50");
  // The counts fill the site exactly: 32 cells of 25 are 800, from 100 to 900, and 12 cells of 50
  // are 600, from 200 to 800.
  Box(16, "txtNumberEasting")->setText("32");
  Box(16, "txtNumberNorthing")->setText("12");
  Store();
  EXPECT_EQ(kova::CurrentSession().Records().userDefinedSite->EastingMinimum(), 100);
  EXPECT_EQ(kova::CurrentSession().Records().userDefinedSite->EastingMaximum(), 900);
  EXPECT_EQ(kova::CurrentSession().Records().userDefinedSite->NorthingMinimum(), 200);
  EXPECT_EQ(kova::CurrentSession().Records().userDefinedSite->NorthingMaximum(), 800);
  const clsGridDefinition &g = *kova::CurrentSession().Records().sampleGridDefinition;
  EXPECT_EQ(g.XSize(), 25);
  EXPECT_EQ(g.YSize(), 50);
  EXPECT_EQ(g.NumberOfX(), 32);
  EXPECT_EQ(g.NumberOfY(), 12);
  // The origin is not typed anywhere in the sampling step. It comes from the site's minimums, so
  // the boundaries have to be stored before the sample grid takes them over.
  EXPECT_EQ(g.Xbegin(), 100);
  EXPECT_EQ(g.Ybegin(), 200);
  // The standard design and the hot-spot parameters below must hold the session's sample grid
  // itself, so that all of them see the same sizes.
  EXPECT_EQ(kova::CurrentSession()
                .Records()
                .sampleDesignParameters->StandardSampleDesignParameters()
                ->GridDefinition(),
            kova::CurrentSession().Records().sampleGridDefinition);
  EXPECT_EQ(kova::CurrentSession()
                .Records()
                .morvelEllipGridParameters->GeospatialParameters()
                ->SampleGridDefinition(),
            kova::CurrentSession().Records().sampleGridDefinition);
  EXPECT_EQ(kova::CurrentSession().Records().morvelEllipGridParameters->GeospatialParameters()->Layers(),
            kova::CurrentSession().Records().layers);

  // Without user-defined boundaries the boxes of the site step are not read.
  gbUserBoundariesAreDefined = false;
  Box(23, "txtMinEastingExtent")->setText("0");
  Store();
  // The box now says 0, but with the flag off the 100 of the first store stays.
  EXPECT_EQ(kova::CurrentSession().Records().userDefinedSite->EastingMinimum(), 100);
}

TEST_F(HalfwayLoadTest, VariographyOfTheCurrentCutoffIsStoredAndWrittenOnce) {
  kova::CurrentSession().Settings().cutoffIndex = 0;
  Variography(1).Cutoff(2).Cutoff = 5; // an indicator cutoff in use
  // The list position is the index here: position 1, "Exponential", is stored as structure 2. The
  // direction, by contrast, is stored as its plain position, 1 for "Minor".
  modGlobalVariables::galCorrelationModelOfComboIndex = {1, 2, 3};
  auto *correlation = Form(11);
  auto *direction = correlation->ctlAs<forms::FormsComboBox>("cmbDirection");
  for (const char *d : {"Major", "Minor", "Omni", "Not Used"})
    direction->AddItem(d);
  direction->SetListIndex(1);
  auto *first = correlation->ctlAs<forms::FormsComboBox>("cmbFirstCorrelationModel");
  for (const char *m : {"Spherical", "Exponential", "Gaussian"})
    first->AddItem(m);
  first->SetListIndex(1);
  Box(11, "txtNugget")->setText("0.2");
  Check(1, "chkAssumeLogNormal", true);
  Check(23, "chkUseOnlySelectedData", true);
  Store();
  const clsVariographyCutoff &cutoff = Variography(1).Cutoff(0);
  EXPECT_TRUE(cutoff.LogNormal);
  EXPECT_EQ(cutoff.DirectionIndex, 1);
  EXPECT_EQ(cutoff.Nugget, 0.2);
  EXPECT_EQ(cutoff.CorrelationFirst.StructureID, 2);
  // The tick for selected data goes to both directions of each cutoff in use, not just to the
  // current one: cutoff 0 is current, and cutoff 2 is in use because it was given the value 5.
  EXPECT_TRUE(cutoff.Major.UseOnlySelectedData);
  EXPECT_TRUE(Variography(1).Cutoff(2).Minor.UseOnlySelectedData);
  EXPECT_FALSE(Variography(1).Cutoff(3).Major.UseOnlySelectedData); // no value: not in use
  EXPECT_FALSE(Variography(2).Cutoff(0).LogNormal);
  // One row and no more: the store writes the current contaminant only, and only once.
  EXPECT_EQ(correlationTables.Contaminants(), std::vector<long>{1});
  // Read back from the project, to show that the write took the new values and not those from
  // before the store.
  const clsVariographySet written = correlationTables.Read(1);
  EXPECT_EQ(written.Cutoff(0).Nugget, 0.2);
  EXPECT_EQ(written.Cutoff(0).DirectionIndex, 1);
  EXPECT_TRUE(kova::CurrentSession().Contaminants().logTransformed.at(1));
  EXPECT_TRUE(kova::CurrentSession().Contaminants().logTransformed.at(1)); // saved with the data summary
}

TEST_F(HalfwayLoadTest, CrossValidationAndSamplingOptionsAreStored) {
  // The three error plots exclude each other. Index 2 selects the percentage, so the other two
  // flags must come out false.
  Select(28, "optCrossValidateOptions", 2);
  Check(16, "chkCoreSample", true);
  Check(16, "chkShowSamplesOnOtherLayers", true);
  Sampling()->mbInitialSampleDesigns = false;
  Sampling()->mlMethodForChoosingNumberOfSamples = 2;
  // Index 1 turns minimizing off and index 0, used further down, turns it on.
  Select(16, "optAreaOfConcernSampleDesign", 1);
  Box(16, "txtNumberOfAreaOfConcernSampleSimulations")->setText("250");
  Box(16, "txtRandomSeedForAllDesigns")->setText("17");
  Select(16, "optTieBreak", 1);
  Box(16, "txtRandomSeedForTieBreaker")->setText("3");
  Store();
  EXPECT_FALSE(kova::CurrentSession().Records().crossValidationInformation->PlotError());
  EXPECT_FALSE(kova::CurrentSession().Records().crossValidationInformation->PlotAbsoluteError());
  EXPECT_TRUE(kova::CurrentSession().Records().crossValidationInformation->PlotPercentageError());
  EXPECT_TRUE(kova::CurrentSession().Settings().coreSamples);
  EXPECT_TRUE(kova::CurrentSession().Records().sampleDesignParameters->ShowSamplesOnOtherLayers());
  EXPECT_FALSE(kova::CurrentSession().Settings().initialSampleDesigns);
  EXPECT_EQ(kova::CurrentSession().Settings().numberOfSamplesMethod, 2);
  EXPECT_FALSE(kova::CurrentSession().Records().aocSampleDesignParameters->MinimizeAreaOfConcern());
  EXPECT_EQ(kova::CurrentSession().Records().aocSampleDesignParameters->NumberOfSimulations(), 250);
  EXPECT_EQ(kova::CurrentSession().Records().sampleDesignParameters->RandomSeed(), 17);
  // The stored number is the option's index plus one: index 1 gives 2.
  EXPECT_EQ(kova::CurrentSession().Records().sampleDesignParameters->TieBreaker(), 2);
  EXPECT_EQ(kova::CurrentSession().Records().sampleDesignParameters->TieBreakerSeed(), 3);
  EXPECT_EQ(kova::CurrentSession().Settings().numberOfNewSamplesReturned, 0);

  // An empty simulations box keeps the number.
  Box(16, "txtNumberOfAreaOfConcernSampleSimulations")->setText("");
  // Changing the option together with the emptied box shows that the store did run: the flag
  // follows while the 250 stays.
  Select(16, "optAreaOfConcernSampleDesign", 0);
  Store();
  EXPECT_EQ(kova::CurrentSession().Records().aocSampleDesignParameters->NumberOfSimulations(), 250);
  EXPECT_TRUE(kova::CurrentSession().Records().aocSampleDesignParameters->MinimizeAreaOfConcern());
}

TEST_F(HalfwayLoadTest, HotSpotRecordOfTheFormReachesTheProgramAsACopy) {
  Box(16, "txtbxXlength")->setText("40");
  // A text that is no number is stored as -999 in this record and does not stop the store, unlike
  // "abc" in a search box.
  Box(16, "txtbxBudget")->setText("x");
  Store();
  // Two different objects are the condition for the last check of this test, so it ends here if
  // they are the same.
  ASSERT_NE(kova::CurrentSession().Records().elipGrid, Sampling()->mclsElipGrid);
  EXPECT_EQ(kova::CurrentSession().Records().elipGrid->Entry("txtbxXlength"), 40);
  EXPECT_EQ(kova::CurrentSession().Records().elipGrid->Entry("txtbxBudget"), -999);
  // A later edit of the form's own record reaches the program only at the next store.
  Sampling()->mclsElipGrid->setEntry("txtbxXlength", 1);
  EXPECT_EQ(kova::CurrentSession().Records().elipGrid->Entry("txtbxXlength"), 40);
}

TEST_F(HalfwayLoadTest, LockedMarssimDesignKeepsItsTestClassAndGrid) {
  Select(32, "optMARSSIMStatisticalTest", 2);
  Select(32, "optMarssimClass", 1);
  Store();
  EXPECT_EQ(kova::CurrentSession().Records().marssimSampleDesign->StatisticalTest(), 2);
  EXPECT_EQ(kova::CurrentSession().Records().marssimSampleDesign->Class(), 1);
  // The first store, before the lock, shows that both options do reach the record. After it, the
  // other options are selected and must have no effect.
  kova::CurrentSession().Records().marssimSampleDesign->setMARSSIMDesignWasLocked(true);
  Select(32, "optMARSSIMStatisticalTest", 1);
  Select(32, "optMarssimClass", 2);
  Store();
  EXPECT_EQ(kova::CurrentSession().Records().marssimSampleDesign->StatisticalTest(), 2);
  EXPECT_EQ(kova::CurrentSession().Records().marssimSampleDesign->Class(), 1);
}

// The project write comes last: when it fails, the caller hears of it and every setting of
// the store is already in place.
TEST_F(HalfwayLoadTest, FailedProjectWriteLeavesTheStoredSettingsInPlace) {
  Box(15, "txtCostPerBlock")->setText("4");
  Box(13, "SearchParametersTextBox", 0)->setText("30");
  // The store's first write to the project fails.
  dao::testing::FailNthWrite(1);
  EXPECT_THROW(Store(), vbrt::RtError);
  // Ends the arranged failure, so that it cannot touch a later write.
  dao::testing::FailNthWrite(0);
  EXPECT_EQ(kova::CurrentSession().Settings().costPerBlock.at(1), 4);
  EXPECT_EQ(Entry(1).SearchRadiusAlongMajorAxis(), 30);
  // The write follows every other setting.
  EXPECT_TRUE(kova::CurrentSession().Settings().analysisBasedDecisionAnalysis);
  // The failed write left no row behind, while the settings checked above are already in place.
  EXPECT_TRUE(correlationTables.Contaminants().empty());
}

// An entry that cannot be converted stops the store before anything is stored, so the
// settings never mix values of this store with values of the last.
TEST_F(HalfwayLoadTest, AnEntryThatDoesNotConvertStoresNothing) {
  // The numbers are Visual Basic's error codes: 6 is overflow, 13 is type mismatch. 2147483648 is
  // one more than a 32-bit Long can hold and -3000000000 is below its lowest value, while "12
  // dollars" is not a number at all.
  struct Case {
    long step;
    const char *box;
    int index;
    const char *text;
    long error;
  } cases[] = {
      {16, "txtNumberOfAreaOfConcernSampleSimulations", -1, "1e10", 6},
      {16, "txtNumberOfNewSamples", -1, "2147483648", 6},
      {13, "SearchParametersTextBox", 6, "-3000000000", 6},
      {13, "SearchParametersTextBox", 2, "abc", 13},
      {15, "txtCostPerBlock", -1, "12 dollars", 13},
      {16, "txtbxUserNumber", -1, "1e12", 6},
  };
  for (const Case &c : cases) {
    // Each case gets fresh records, so the untouched values checked below are those of a new
    // record and not the remains of another case.
    SetUp();
    Box(16, "txtNumberOfNewSamples")->setText("20");
    Box(13, "SearchParametersTextBox", 0)->setText("60");
    Box(12, "txtSizeEasting")->setText("5");
    Box(26, "txtDensity")->setText("0.9");
    Select(28, "optCrossValidateOptions", 1);
    // Written after the valid entries, since for two of the cases it replaces or joins one of
    // them: the box for new samples then holds 2147483648 and not 20.
    Box(c.step, c.box, c.index)->setText(c.text);
    // A value that stands in none of the boxes. It can only still be there afterwards if the store
    // did not get as far as writing it.
    kova::CurrentSession().Settings().numberOfNewSamples = 7;
    try {
      Store();
      // Reached only when the store did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << c.box << " " << c.text << " was stored";
    } catch (const vbrt::RtError &e) {
      EXPECT_EQ(e.Number(), c.error) << c.box << " " << c.text;
    }
    EXPECT_EQ(kova::CurrentSession().Settings().numberOfNewSamples, 7) << c.box;
    EXPECT_EQ(Entry(1).SearchRadiusAlongMajorAxis(), 0) << c.box;
    // The typed 5 must not have arrived, and the current grid must not yet have been replaced by
    // the project's, a step that a completed store does take.
    EXPECT_EQ(kova::CurrentSession().Records().projectGridDefinition->XSize(), -999) << c.box;
    EXPECT_NE(kova::CurrentSession().Records().gridDefinition,
              kova::CurrentSession().Records().projectGridDefinition)
        << c.box;
    EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->Density(), 1.0) << c.box;
    EXPECT_TRUE(kova::CurrentSession().Records().crossValidationInformation->PlotError()) << c.box;
    EXPECT_EQ(kova::CurrentSession().Records().aocSampleDesignParameters->NumberOfSimulations(), -999)
        << c.box;
    EXPECT_TRUE(correlationTables.Contaminants().empty()) << c.box;
    TearDown();
  }
  // The loop has just taken everything down, and the test framework will call TearDown once more
  // after this body, so it is given a complete set to release.
  SetUp();
}

} // namespace

namespace {

// The main window's switch to another contaminant: store under the old number, then show
// the new contaminant's settings.
class StoreThenFillTest : public HalfwayLoadTest {
protected:
  // The order matters. The store files the boxes under the current number, so it has to run before
  // the number changes; the other way round, the old contaminant's values would end up under the
  // new one. The fill comes last and overwrites the boxes.
  void SwitchTo(long contaminant) {
    Store();
    kova::CurrentSession().SetCurrentContaminant(contaminant);
    panel.FillInTheForm(&Entry(contaminant), kova::CurrentSession().Records().projectGridDefinition.get());
  }
  // Kept as texts and not numbers, so that what is typed can be compared letter for letter with
  // what a later fill shows.
  struct Typed {
    const char *majorRadius, *minimumData, *zAngle, *power, *lisaRadius, *backfill, *cost, *dose, *percentile;
  };
  void Type(const Typed &t) {
    Box(13, "SearchParametersTextBox", 0)->setText(t.majorRadius);
    Box(13, "SearchParametersTextBox", 6)->setText(t.minimumData);
    Box(13, "SearchParametersTextBox", 4)->setText(t.zAngle);
    Box(13, "PowerTextBox")->setText(t.power);
    Box(30, "txtLISASearchRadius")->setText(t.lisaRadius);
    Box(26, "txtPostRemedial")->setText(t.backfill);
    Box(15, "txtCostPerBlock")->setText(t.cost);
    Box(35, "txtDoseCriteria")->setText(t.dose);
    Box(14, "txtPercentile")->setText(t.percentile);
  }
  // Compares the boxes' texts, so the fill must write numbers as they were typed: "80.25" with its
  // decimals, and "0" as a zero and not as an empty box.
  void ExpectShown(const Typed &t, const char *when) {
    EXPECT_EQ(Box(13, "SearchParametersTextBox", 0)->text(), t.majorRadius) << when;
    EXPECT_EQ(Box(13, "SearchParametersTextBox", 6)->text(), t.minimumData) << when;
    EXPECT_EQ(Box(13, "SearchParametersTextBox", 4)->text(), t.zAngle) << when;
    EXPECT_EQ(Box(13, "PowerTextBox")->text(), t.power) << when;
    EXPECT_EQ(Box(30, "txtLISASearchRadius")->text(), t.lisaRadius) << when;
    EXPECT_EQ(Box(26, "txtPostRemedial")->text(), t.backfill) << when;
    EXPECT_EQ(Box(15, "txtCostPerBlock")->text(), t.cost) << when;
    EXPECT_EQ(Box(35, "txtDoseCriteria")->text(), t.dose) << when;
    EXPECT_EQ(Box(14, "txtPercentile")->text(), t.percentile) << when;
  }
};

TEST_F(StoreThenFillTest, EachContaminantGetsBackWhatWasStoredUnderItsNumber) {
  // Marks these settings as never given, for both contaminants, so that the first fill shows empty
  // boxes. In a fresh record the radius and the power are 0, which is a value.
  for (long c = 1; c <= kContaminants; ++c) {
    clsGeospatialParameters &p = Entry(c);
    p.setChosenInterpolationScheme(3);
    p.setSearchRadiusAlongMajorAxis(-999);
    p.setMinimumData(-999);
    p.setInverseDistancePower(-999);
  }
  const Typed first{"50", "4", "-12.5", "2", "12.5", "1.5", "10", "0.3", "0.75"};
  // The zeros are deliberate: once stored, a vertical angle and a backfill concentration of 0 are
  // given values and must come back as "0".
  const Typed second{"80.25", "6", "0", "3", "20", "0", "7.5", "0.9", "0.4"};

  kova::CurrentSession().SetCurrentContaminant(1);
  // Brings the boxes in line with contaminant 1 before anything is typed, as the program would
  // show it.
  panel.FillInTheForm(&Entry(1), kova::CurrentSession().Records().projectGridDefinition.get());
  Type(first);
  SwitchTo(2);
  // Nothing of the first contaminant is offered for the second, which has no values yet.
  EXPECT_EQ(Box(13, "SearchParametersTextBox", 0)->text(), "");
  EXPECT_EQ(Box(13, "SearchParametersTextBox", 6)->text(), "");
  EXPECT_EQ(Box(13, "PowerTextBox")->text(), "");
  EXPECT_EQ(Box(15, "txtCostPerBlock")->text(), "");
  EXPECT_EQ(Box(35, "txtDoseCriteria")->text(), "");
  Type(second);
  // Stores the second contaminant's texts under 2 and then shows the first again, whose values
  // were stored by the first switch.
  SwitchTo(1);
  ExpectShown(first, "back at the first");
  SwitchTo(2);
  ExpectShown(second, "back at the second");

  EXPECT_EQ(Entry(1).SearchRadiusAlongMajorAxis(), 50);
  EXPECT_EQ(Entry(2).SearchRadiusAlongMajorAxis(), 80.25);
  EXPECT_EQ(Entry(1).MajorAxisVerticalSearchAngle(), -12.5);
  EXPECT_EQ(kova::CurrentSession().Settings().costPerBlock.at(1), 10);
  EXPECT_EQ(kova::CurrentSession().Settings().costPerBlock.at(2), 7.5);
  EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->PostRemediationConcentration(1), 1.5);
  EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->PostRemediationConcentration(2), 0);
  EXPECT_EQ(Entry(1).EstimationPercentile(), 0.75);
  EXPECT_EQ(Entry(2).EstimationPercentile(), 0.4);

  // A store directly after a fill changes nothing.
  const clsGeospatialParameters before = Entry(2);
  // Together with the copy of the record above, these keep the values from before the store; the
  // lists themselves are about to be written again.
  const double cost = kova::CurrentSession().Settings().costPerBlock.at(2),
               dose = kova::CurrentSession().Settings().doseCriteria.at(2);
  Store();
  // A reference to the live record, while the one before is a copy. With two references the
  // comparisons below would hold whatever the store did.
  const clsGeospatialParameters &after = Entry(2);
  EXPECT_EQ(after.SearchRadiusAlongMajorAxis(), before.SearchRadiusAlongMajorAxis());
  EXPECT_EQ(after.SearchRadiusAlongMinorAxis(), before.SearchRadiusAlongMinorAxis());
  EXPECT_EQ(after.VerticalSearchRadius(), before.VerticalSearchRadius());
  EXPECT_EQ(after.MinimumData(), before.MinimumData());
  EXPECT_EQ(after.MaximumData(), before.MaximumData());
  EXPECT_EQ(after.Octant(), before.Octant());
  EXPECT_EQ(after.InverseDistancePower(), before.InverseDistancePower());
  EXPECT_EQ(after.LISASearchRadius(), before.LISASearchRadius());
  EXPECT_EQ(after.LISAModelChoice(), before.LISAModelChoice());
  EXPECT_EQ(after.EstimationPercentile(), before.EstimationPercentile());
  EXPECT_EQ(after.ChosenInterpolationScheme(), before.ChosenInterpolationScheme());
  EXPECT_EQ(kova::CurrentSession().Settings().costPerBlock.at(2), cost);
  EXPECT_EQ(kova::CurrentSession().Settings().doseCriteria.at(2), dose);
}

} // namespace

namespace {

TEST_F(StoreThenFillTest, StoreRightAfterAFillKeepsEverySetValue) {
  kova::CurrentSession().SetCurrentContaminant(1);
  // The values that follow avoid what an empty box would be stored as, such as -999, or 1 for the
  // vertical radius. A box that the fill failed to show would therefore change the setting at the
  // store.
  clsGeospatialParameters &p = Entry(1);
  p.setChosenInterpolationScheme(3);
  p.setSearchRadiusAlongMajorAxis(100);
  p.setSearchRadiusAlongMinorAxis(50);
  p.setVerticalSearchRadius(2.5);
  p.setMajorAxisHorizontalSearchAngle(30);
  p.setMajorAxisVerticalSearchAngle(10);
  p.setRotationAngleAboutMajorAxis(5);
  p.setMinimumData(3);
  p.setMaximumData(12);
  p.setOctant(2);
  p.setInverseDistancePower(2);
  p.setLISASearchRadius(25);
  p.setLISAModelChoice(2);
  p.setEstimationOption(2);
  p.setEstimationPercentile(0.8);
  kova::CurrentSession().Records().remedialDesign->setDecisionFrameworkScale(2);
  kova::CurrentSession().Records().remedialDesign->setDensity(0.7);
  kova::CurrentSession().Records().remedialDesign->setCalculateOverBurden(true);
  kova::CurrentSession().Records().remedialDesign->setPostRemediationConcentration(1, 1.25);
  kova::CurrentSession().Records().ecologicalRiskParameters->setDecisionBasis(1);
  // The index is the contaminant's number: element 1 belongs to the current one, and the two
  // beside it are not given.
  kova::CurrentSession().Settings().doseCriteria = {-999, 0.5, -999};
  kova::CurrentSession().Settings().costPerBlock = {-999, 3.5, -999};
  kova::CurrentSession().Settings().numberOfNewSamples = 15;
  kova::CurrentSession().Settings().useSeparationDistance = true;
  kova::CurrentSession().Settings().separationDistance = 12.5;
  kova::CurrentSession().Records().aocSampleDesignParameters->setNumberOfSimulations(40);
  kova::CurrentSession().Records().aocSampleDesignParameters->setMinimizeAreaOfConcern(false);
  // The three plot flags come from one choice, so the error plot is turned off when the absolute
  // error is turned on; two flags set at once could not come back from the options.
  kova::CurrentSession().Records().crossValidationInformation->setPlotError(false);
  kova::CurrentSession().Records().crossValidationInformation->setPlotAbsoluteError(true);
  kova::CurrentSession().Settings().coreSamples = true;
  kova::CurrentSession().Records().sampleDesignParameters->setShowSamplesOnOtherLayers(true);
  kova::CurrentSession()
      .Records()
      .layerDesigns->CurrentLayerDesign()
      ->setVerticalInterpolationOptionForAllLayers(0);
  gbShowOnlyActivePolygons = false;
  kova::CurrentSession().Settings().useOnlySelectedData = true;
  auto setGrid = [](clsGridDefinition &g, double x, double y, long nx, long ny) {
    g.setXSize(x);
    g.setYSize(y);
    g.setNumberOfX(nx);
    g.setNumberOfY(ny);
  };
  // The two grids get different numbers because their boxes have the same names in steps 12 and
  // 16. If the fill or the store mixed up the steps, the values would be exchanged.
  setGrid(*kova::CurrentSession().Records().projectGridDefinition, 10, 20, 5, 6);
  setGrid(*kova::CurrentSession().Records().sampleGridDefinition, 25, 12.5, 4, 8);

  // Collects the settings in a fixed order as doubles, flags and whole numbers included, so that
  // one loop can compare them. It reads the session at each call and therefore gives the new state
  // after the store.
  auto snapshot = [&] {
    const clsGeospatialParameters &q = Entry(1);
    return std::vector<double>{
        static_cast<double>(q.ChosenInterpolationScheme()),
        q.SearchRadiusAlongMajorAxis(),
        q.SearchRadiusAlongMinorAxis(),
        q.VerticalSearchRadius(),
        q.MajorAxisHorizontalSearchAngle(),
        q.MajorAxisVerticalSearchAngle(),
        q.RotationAngleAboutMajorAxis(),
        static_cast<double>(q.MinimumData()),
        static_cast<double>(q.MaximumData()),
        static_cast<double>(q.Octant()),
        q.InverseDistancePower(),
        q.LISASearchRadius(),
        static_cast<double>(q.LISAModelChoice()),
        static_cast<double>(q.EstimationOption()),
        q.EstimationPercentile(),
        static_cast<double>(kova::CurrentSession().Records().remedialDesign->DecisionFrameworkScale()),
        kova::CurrentSession().Records().remedialDesign->Density(),
        static_cast<double>(kova::CurrentSession().Records().remedialDesign->CalculateOverBurden()),
        kova::CurrentSession().Records().remedialDesign->PostRemediationConcentration(1),
        static_cast<double>(kova::CurrentSession().Records().ecologicalRiskParameters->DecisionBasis()),
        kova::CurrentSession().Settings().doseCriteria.at(1),
        kova::CurrentSession().Settings().costPerBlock.at(1),
        static_cast<double>(kova::CurrentSession().Settings().numberOfNewSamples),
        static_cast<double>(kova::CurrentSession().Settings().useSeparationDistance),
        kova::CurrentSession().Settings().separationDistance,
        static_cast<double>(
            kova::CurrentSession().Records().aocSampleDesignParameters->NumberOfSimulations()),
        static_cast<double>(
            kova::CurrentSession().Records().aocSampleDesignParameters->MinimizeAreaOfConcern()),
        static_cast<double>(kova::CurrentSession().Records().crossValidationInformation->PlotError()),
        static_cast<double>(kova::CurrentSession().Records().crossValidationInformation->PlotAbsoluteError()),
        static_cast<double>(
            kova::CurrentSession().Records().crossValidationInformation->PlotPercentageError()),
        static_cast<double>(kova::CurrentSession().Settings().coreSamples),
        static_cast<double>(
            kova::CurrentSession().Records().sampleDesignParameters->ShowSamplesOnOtherLayers()),
        static_cast<double>(kova::CurrentSession()
                                .Records()
                                .layerDesigns->CurrentLayerDesign()
                                ->VerticalInterpolationOptionForAllLayers()),
        static_cast<double>(gbShowOnlyActivePolygons),
        static_cast<double>(kova::CurrentSession().Settings().useOnlySelectedData),
        kova::CurrentSession().Records().projectGridDefinition->XSize(),
        kova::CurrentSession().Records().projectGridDefinition->YSize(),
        static_cast<double>(kova::CurrentSession().Records().projectGridDefinition->NumberOfX()),
        static_cast<double>(kova::CurrentSession().Records().projectGridDefinition->NumberOfY()),
        kova::CurrentSession().Records().sampleGridDefinition->XSize(),
        kova::CurrentSession().Records().sampleGridDefinition->YSize(),
        static_cast<double>(kova::CurrentSession().Records().sampleGridDefinition->NumberOfX()),
        static_cast<double>(kova::CurrentSession().Records().sampleGridDefinition->NumberOfY()),
    };
  };
  const std::vector<double> before = snapshot();
  // Nothing is typed between the fill and the store, so a difference can only come from a value
  // that the forms do not show or that is read back differently.
  panel.FillInTheForm(&Entry(1), kova::CurrentSession().Records().projectGridDefinition.get());
  Store();
  const std::vector<double> after = snapshot();
  // Ends the test if the lengths differ, since the loop below uses one index for both lists.
  ASSERT_EQ(after.size(), before.size());
  // The number in a failure message is the place in the snapshot, counted from 0: value 0 is the
  // interpolation method and value 3 the vertical search radius.
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(after[i], before[i]) << "value " << i;
}

} // namespace
