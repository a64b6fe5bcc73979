/*
 * Runs the control panel's parameter checks against a prepared session and asserts what they
 * decide, what they tell the analyst and what they leave changed. The ChecksTest fixture fills the
 * shared session, the step forms and the global hooks in SetUp and clears them in TearDown,
 * because that state outlives a single test. A test then types into step boxes or alters stored
 * records, empties the scripted responder, runs a check such as CheckForm, and reads
 * gbStepParametersOK and the recorded prompts. Derived fixtures add sample retrieval for pooled
 * pictures, one with scripted samples and one with a scratch project database.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/clsSelectionState.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "main/plot/PictureContentTests.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/RefusedStepBox.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmStepCorrelationModeling.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/analysis/RiskLibraryFake.h"
#include "tests/main/analysis/ScenarioCountingRisk.h"
#include "tests/main/model/ModellingCoreFake.h"
#include "tests/main/plot/PictureContentTestsFake.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/ui/PanelTestState.h"
#include "tests/main/ui/StepPanelStateReset.h"
#include "tests/support/TestHome.h"

using namespace modGlobalVariables;

namespace {

// A step box's refusal as told while its step is not on screen: the step is named as the step
// list shows it.
QString NamingItsStep(const char *message, long step) {
  // The step number is used directly as an index into the filled list. at() throws for a number
  // outside it, and a negative step turns into a huge index and throws too, so a wrong step fails
  // the test instead of reading past the end.
  std::vector<std::string> names;
  clsInterview::SetupFullSetOfStepStrings(names);
  return QString(message) + " (Step: " + QString::fromStdString(names.at(static_cast<size_t>(step))) + ")";
}

// Expected in three places: the settings table, the typed search neighbourhood, and the pooled
// check, where it is told once alone and once inside a longer prompt.
const char *const kMinDataUnset = "You must enter a numerical value for the Min Data (search neighborhood).";
// One wording serves the major, minor and vertical radius, so the text alone does not tell which
// radius was refused. The limit itself is excluded: 1e14 is refused and 9.99e13 passes.
const char *const kRadiusLimit = "You must enter a value less than 1E+14 for each search radius (search "
                                 "neighborhood).";
// Expected for 0 as well as for negative radii, for example a minor radius of -1.
const char *const kRadiusZero = "You must enter a value greater than zero for each search radius (search "
                                "neighborhood).";
// Comes from the check on the settings record. The interpolation step has its own, differently
// worded refusal for the same range, so the two texts are not interchangeable in an expectation.
const char *const kPercentile =
    "You must specify a valid percentile parameter (0,1) when build a percentile map "
    "using either ordinary or indicator kriging.";
// Expected for content 36 when estimation option 2 is set with a percentile of 0.9; a percentile
// of 0.5 is accepted there.
const char *const kCrossValidation =
    "Cross validation cannot be performed with the percentile option selected in your interpolation "
    "parameters. "
    "Cross validation is used to determine how well the model is approximating known sampled values. The "
    "percentile option is useful in understanding the point-wise distribution at unsampled locations but not "
    "in "
    "determining how well the percentile is approximating the unsampled value.";
// The refusal for a picture of a single analyte. The pooled check has another text that names the
// contaminant, so this constant does not fit the pooled tests.
const char *const kAnalyteCdf =
    "During calculation of global CDF values required to perform indicator kriging, it was discovered that "
    "CDF "
    "values are not in strict increasing order. The indicator cutoffs set while performing experimental "
    "variography or correlation modeling may not be sufficient here.  Make sure cutoffs are in ascending "
    "order "
    "and the number of data falling below each cutoff increases with each cutoff value. This condition can "
    "result in errors in calculation or the software itself. To fix this condition, you will need to return "
    "to "
    "experimental variography or correlation modeling and choose different cutoffs.  If you have a polygon "
    "turned on with Use Only Selected Data chosen on the Geospatial tab, make sure you click this option in "
    "the "
    "variography and correlation windows as well.";

// A cutoff with a complete one-structure model.
void CompleteModel(clsVariographyCutoff &cutoff, double value = -999) {
  // With the default of -999 the cutoff carries a model but no cutoff value, which is what
  // ordinary kriging reads from Cutoff(0). Indicator kriging tests pass a real value and fill
  // Cutoff(1) upward.
  cutoff.Cutoff = value;
  cutoff.Nugget = 0.1;
  cutoff.CorrelationFirst.StructureID = 1;
  cutoff.CorrelationFirst.Contribution = 1;
  cutoff.CorrelationFirst.MajorRange = 50;
  cutoff.CorrelationFirst.MinorRange = 30;
  cutoff.CorrelationFirst.HorizontalAngle = 0;
}

// Ordinary kriging settings that pass every test.
clsGeospatialParameters ValidKriging() {
  // Returned by value, so a test can spoil one setting without touching the stored records. Scheme
  // 3 is ordinary kriging, in agreement with the method list that SetUp fills.
  clsGeospatialParameters p;
  p.setChosenInterpolationScheme(3);
  p.setSearchRadiusAlongMajorAxis(100);
  p.setSearchRadiusAlongMinorAxis(50);
  p.setMajorAxisHorizontalSearchAngle(45);
  p.setMajorAxisVerticalSearchAngle(-10);
  p.setRotationAngleAboutMajorAxis(0);
  p.setVerticalSearchRadius(5);
  p.setMinimumData(4);
  p.setMaximumData(16);
  p.setOctant(0);
  // Left at the unset value on purpose: kriging does not look at the power. A case that switches
  // to scheme 2 therefore has to set a power before it can pass.
  p.setInverseDistancePower(-999);
  // With option 1 the percentile below is ignored; cases set option 2 to bring the percentile
  // rules into play.
  p.setEstimationOption(1);
  p.setEstimationPercentile(0.5);
  return p;
}

// The members are constructed before SetUp runs and destroyed after TearDown, so the fakes outlive
// the time during which the global hooks point at them. Derived fixtures must call this SetUp
// first and this TearDown last.
class ChecksTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Runs first so that the assignments below have the last word on the session records they
    // replace.
    CreatePanelTestState();
    kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
    kova::CurrentSession().Records().riskParameters = std::make_shared<clsRiskParameters>();
    kova::CurrentSession().Records().siteBoundaries.reset();
    kova::CurrentSession().Records().layers.reset();
    kova::CurrentSession().Records().geospatialParameters = std::make_shared<colGeospatialParameters>();
    kova::CurrentSession().Records().variographySets = std::make_shared<colVariographySets>();
    // Makes fourteen entries with the keys "1" to "14". That covers the three contaminants and the
    // pooled entry 5, so Settings() and Variography() find a record for every number the tests
    // use.
    for (int c = 1; c <= 3 + 11; ++c) {
      auto p = std::make_shared<clsGeospatialParameters>(ValidKriging());
      // Nearest neighbour needs no search neighbourhood and no model, so a contaminant passes
      // until a test gives it another method. This keeps a refusal tied to the contaminant the
      // test has changed.
      p->setChosenInterpolationScheme(1);
      kova::CurrentSession().Records().geospatialParameters->Add(std::to_string(c), p);
      auto set = std::make_shared<clsVariographySet>();
      // Slot 0 gets a complete model, while the slots from 1 upward stay without one. Ordinary
      // kriging is thus ready at once, but indicator kriging has no cutoffs until a test adds
      // them.
      CompleteModel(set->Cutoff(0));
      kova::CurrentSession().Records().variographySets->Add(std::to_string(c), set);
    }
    kova::CurrentSession().SetProjectKind(1);
    kova::CurrentSession().SetProjectHasSampleData(true);
    // Counts the real contaminants and not the pooled entries, although the name list below and
    // the record collections are longer.
    kova::CurrentSession().Contaminants().count = 3;
    kova::CurrentSession().SetCurrentContaminant(1);
    // The correlation step shows a cutoff that none of the sets below uses, so the stored
    // models count unless a test types one.
    kova::CurrentSession().Settings().cutoffIndex = 10;
    // The numbering starts at 1, so slot 0 is blank. A refusal about contaminant 2 must therefore
    // say Zinc, and entry 5 is the pooled "All Soil" used by the pooled tests.
    kova::CurrentSession().Contaminants().names = {"", "Lead", "Zinc", "Arsenic", "All Soil", "All Soil"};
    // Soil (medium 2) holds the three contaminants; its pooled entry is number 5.
    kova::CurrentSession().Contaminants().ofMedium.assign(12, std::vector<long>{0});
    // The leading 0 is a placeholder and not a contaminant: a test that leaves just {0} here gets
    // the refusal that no contaminants fit.
    kova::CurrentSession().Contaminants().ofMedium[2] = {0, 1, 2, 3};
    paneltest::ResetStepPanelState();
    // Maps list rows to method numbers with an offset of one: row 0, "Natural Neighbor", reads
    // slot 1 and gives 5, and row 4, "Nearest Neighbor", reads slot 5 and gives 1. The items added
    // at the end of SetUp must keep this order.
    modGlobalVariables::galMethodOfComboIndex = {0, 5, 2, 3, 4, 1};
    // The hooks receive plain pointers to members of this fixture, so TearDown has to clear them
    // before the fixture goes away.
    plot::SetPictureDispatcher(&dispatcher);
    analysis::SetRiskLibrary(&riskLibrary);
    analysis::SetHumanHealthRiskServices(&scenarios);
    model::SetModellingCore(&modellingCore);
    FillValidSiteExtents();
    // Step 14's list needs its items before ChooseMethodOnTheList can select a row; selecting a
    // row that does not exist would leave the combo box without a selection.
    auto *methods = gcolStepForms->Item(14)->ctlAs<QComboBox>("cmbInterpolationMethod");
    for (const char *m : {"Natural Neighbor", "Inverse Distance", "Ordinary Kriging", "Indicator Kriging",
                          "Nearest Neighbor"})
      methods->addItem(m);
  }
  void TearDown() override {
    // Clears the global hooks while the fakes still exist, so that nothing run later can reach a
    // destroyed member through them.
    plot::SetPictureDispatcher(nullptr);
    analysis::SetRiskLibrary(nullptr);
    analysis::SetHumanHealthRiskServices(nullptr);
    model::SetModellingCore(nullptr);
    gcolStepForms.reset();
    // The session is shared by the whole test program, so records left here would be seen by
    // whatever test runs next.
    kova::CurrentSession().Records().variographySets.reset();
    kova::CurrentSession().Records().geospatialParameters.reset();
    kova::CurrentSession().Records().siteBoundaries.reset();
    kova::CurrentSession().Records().remedialDesign.reset();
    kova::CurrentSession().Records().riskParameters.reset();
    kova::CurrentSession().Records().layers.reset();
    kova::CurrentSession().Contaminants().names.clear();
    kova::CurrentSession().Contaminants().ofMedium.clear();
    kova::CurrentSession().Contaminants().count = 0;
    kova::CurrentSession().SetCurrentContaminant(0);
    kova::CurrentSession().Settings().cutoffIndex = 0;
    kova::CurrentSession().Settings().mapDrawSwitch = 0;
    paneltest::ResetStepPanelState();
    // A check that passes can leave the hourglass on, as the pooled risk test shows, so the
    // pointer is put back here.
    forms::SetScreenMousePointer(forms::vbDefault);
  }
  // The index picks one box among several that share a name, such as the nine search parameter
  // boxes. The default of -1 is for a box that stands alone under its name.
  QLineEdit *Box(long step, const char *name, int index = -1) {
    return gcolStepForms->Item(step)->ctlAs<QLineEdit>(name, index);
  }
  // Gives a reference into the stored record, so a setter called on the result changes what the
  // next check reads. The key is the decimal number, for example "2" for Zinc.
  clsGeospatialParameters &Settings(long contaminant) {
    return *kova::CurrentSession().Records().geospatialParameters->Item(std::to_string(contaminant));
  }
  // Also a reference into the store, which lets tests both prepare models and see whether a check
  // has written typed entries into them.
  clsVariographySet &Variography(long contaminant) {
    return *kova::CurrentSession().Records().variographySets->Item(std::to_string(contaminant));
  }
  // Types a valid search neighbourhood on step 13 and stores `scheme` for contaminant 1.
  void TypeValidSearch(long scheme) {
    // The method is stored in the record while the search values are only typed, because the check
    // takes the method from the record and the neighbourhood from the boxes.
    Settings(1).setChosenInterpolationScheme(scheme);
    // In box order: major, minor and vertical radius, XY angle, Z angle, rotation, minimum data,
    // maximum data and octant. The numbers equal those of ValidKriging, so clearing box 6, for
    // instance, empties the minimum data.
    const char *values[] = {"100", "50", "5", "45", "-10", "0", "4", "16", "0"};
    for (int i = 0; i < 9; ++i)
      Box(13, "SearchParametersTextBox", i)->setText(values[i]);
  }
  // Looks the method up backwards through the table. Method 4 sits in slot 4 and so selects row 3,
  // "Indicator Kriging". A method missing from the table leaves the selection as it was, and the
  // stored method is not set here, so tests call TypeValidSearch as well.
  void ChooseMethodOnTheList(long method) {
    const auto &table = modGlobalVariables::galMethodOfComboIndex;
    for (size_t i = 1; i < table.size(); ++i)
      if (table[i] == method)
        gcolStepForms->Item(14)->ctlAs<QComboBox>("cmbInterpolationMethod")->setCurrentIndex(int(i) - 1);
  }
  // This table is read without the offset of the method table: row 0 belongs to slot 0. Repeated
  // calls append further rows, but row 0 is the one selected and the table is replaced by a single
  // entry, so the latest design counts.
  void ChooseDesign(long design) {
    auto *combo = gcolStepForms->Item(16)->ctlAs<forms::FormsComboBox>("cmbSampleDesigns");
    combo->AddItem("design");
    modGlobalVariables::galDesignTypeOfComboIndex = {design};
    combo->SetListIndex(0);
  }
  // Runs the estimation settings check with the given settings of contaminant 1.
  std::string RunGeospatialCheck(clsGeospatialParameters p, bool threeD, long content, bool &canProceed) {
    // Starts with a text that no check produces and with a refusal, so that a pass has to clear
    // the description and set canProceed itself.
    std::string description = "stale";
    canProceed = false;
    // The true after canProceed keeps entries typed on the correlation step out of the stored
    // model; the test of the typed nugget shows both values of this flag. The settings come from
    // the caller's copy, while the models come from the stored set of contaminant 1.
    panel.CheckGeospatialParameters(p, Variography(1), threeD, -999, {}, 0, threeD, description, canProceed,
                                    true, content, 0);
    return description;
  }

  // Declared before the scope object that refers to it. Members are destroyed in reverse order, so
  // the scope ends while the responder still exists.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  PictureDispatcherFake dispatcher;
  RiskLibraryFake riskLibrary;
  ScenarioCountingRisk scenarios;
  ModellingCoreFake modellingCore;
  PictureContentTestsFake pictureContents;
  // Built before SetUp prepares the session, so tests must not expect the panel to have read the
  // prepared records during its construction.
  frmControlPanel panel;
};

// ----------------------------------------------------------------- estimation settings

struct GeoCase {
  // Printed with a failed expectation, which is how a failing row of the table is recognised.
  const char *what;
  // Applied to a fresh copy of the valid kriging settings, so a row lists just its difference and
  // rows cannot influence one another.
  std::function<void(clsGeospatialParameters &)> change;
  bool threeD;
  // The picture content matters for the percentile rules: with option 2 and the same kind of
  // settings, content 8 and 17 want a percentile inside (0,1), 14 ignores it and 36 has a rule of
  // its own.
  long content;
  const char *message; // nullptr: passes
};

// WithParamInterface adds the parameter without a second ::testing::Test base. TestWithParam would
// bring one in next to the one that ChecksTest already has.
class GeospatialCheckTest : public ChecksTest, public ::testing::WithParamInterface<GeoCase> {};

// A fault has to arrive on two ways: as a prompt to the analyst and as the description handed
// back, which the pooled check builds into its own message.
TEST_P(GeospatialCheckTest, ReportsTheFirstFaultOnceAndToTheCaller) {
  const GeoCase &c = GetParam();
  clsGeospatialParameters p = ValidKriging();
  c.change(p);
  responder.clear();
  bool canProceed = false;
  const std::string description = RunGeospatialCheck(p, c.threeD, c.content, canProceed);
  if (c.message) {
    EXPECT_FALSE(canProceed) << c.what;
    EXPECT_EQ(description, c.message) << c.what;
    // Comparing the whole list also proves that a single prompt appears. In the row with nothing
    // set ten values are missing, yet just the major radius is told.
    EXPECT_EQ(responder.promptTexts(), QStringList{c.message}) << c.what;
  } else {
    EXPECT_TRUE(canProceed) << c.what;
    EXPECT_EQ(description, "") << c.what;
    EXPECT_TRUE(responder.promptTexts().isEmpty())
        << c.what << responder.promptTexts().join("|").toStdString();
  }
}

// Leaves the interpolation scheme, the estimation option and the percentile alone. Used by itself
// it therefore still describes ordinary kriging, which does need the values it has removed.
auto Unset = [](clsGeospatialParameters &p) {
  p.setSearchRadiusAlongMajorAxis(-999);
  p.setSearchRadiusAlongMinorAxis(-999);
  p.setMajorAxisHorizontalSearchAngle(-999);
  p.setMajorAxisVerticalSearchAngle(-999);
  p.setRotationAngleAboutMajorAxis(-999);
  p.setVerticalSearchRadius(-999);
  p.setInverseDistancePower(-999);
  p.setMinimumData(-999);
  p.setMaximumData(-999);
  p.setOctant(-999);
};

// The rows pin both the limits and the order of the checks. Most bounds have a row on the accepted
// side and one on the refused side, so a change from "less than" to "less than or equal" shows up.
const GeoCase kGeoCases[] = {
    {"valid kriging", [](auto &) {}, true, 8, nullptr},
    {"nearest neighbour with nothing set",
     [](auto &p) {
       // The scheme can be set after Unset because Unset does not touch it. Scheme 1 then passes
       // even with 3D data, where the vertical values would otherwise be asked for too.
       Unset(p);
       p.setChosenInterpolationScheme(1);
     },
     true, 8, nullptr},
    {"natural neighbour with nothing set",
     [](auto &p) {
       // Scheme 5 is the other method that passes without any search neighbourhood.
       Unset(p);
       p.setChosenInterpolationScheme(5);
     },
     false, 8, nullptr},
    {"nothing set: the major radius is named first", Unset, true, 8,
     "You must enter a numerical value for the Major Radius (search neighborhood)."},
    {"octant before min data",
     [](auto &p) {
       // Two values are missing at once and the octant is the one expected, so this row fixes the
       // order of the two tests, not just their presence.
       p.setOctant(-999);
       p.setMinimumData(-999);
     },
     false, 8, "You must enter a numerical value for the Octant (search neighborhood)."},
    {"empty min data", [](auto &p) { p.setMinimumData(-999); }, false, 8, kMinDataUnset},
    {"Z angle unset counts only for 3D data", [](auto &p) { p.setMajorAxisVerticalSearchAngle(-999); }, false,
     8, nullptr},
    {"Z angle unset with 3D data", [](auto &p) { p.setMajorAxisVerticalSearchAngle(-999); }, true, 8,
     "You must enter a numerical value for the Z Angle (search neighborhood)."},
    {"vertical radius unset with 3D data", [](auto &p) { p.setVerticalSearchRadius(-999); }, true, 8,
     "You must enter a numerical value for the Vertical Radius (search neighborhood)."},
    {"inverse distance without power",
     [](auto &p) {
       // Sets the power to -999 explicitly, though the base settings already hold it, so the row
       // keeps its meaning if the base changes.
       p.setChosenInterpolationScheme(2);
       p.setInverseDistancePower(-999);
     },
     false, 8, "You must enter a numerical power value for inverse distance method (search neighborhood)."},
    {"min data 0", [](auto &p) { p.setMinimumData(0); }, false, 8,
     "You must enter an integer value greater than zero for the minimum number of data (search "
     "neighborhood)."},
    {"max data 0", [](auto &p) { p.setMaximumData(0); }, false, 8,
     "You must enter an integer value greater than zero for the maximum number of data (search "
     "neighborhood)."},
    {"min equal to max",
     [](auto &p) {
       // Equal counts are accepted: 16 and 16 pass, and the next row shows that 17 against 16 is
       // the first refused step.
       p.setMinimumData(16);
       p.setMaximumData(16);
     },
     false, 8, nullptr},
    {"min one above max", [](auto &p) { p.setMinimumData(17); }, false, 8,
     "The minimum number of data points must be less than the maximum number of data points (search "
     "neighborhood)."},
    {"negative octant", [](auto &p) { p.setOctant(-1); }, false, 8,
     "You must enter an integer greater than or equal to 0 for the octant search option.  If you do not want "
     "to "
     "use this option enter zero (search neighborhood)."},
    {"major radius 1E14", [](auto &p) { p.setSearchRadiusAlongMajorAxis(1e14); }, false, 8, kRadiusLimit},
    {"major radius just below 1E14", [](auto &p) { p.setSearchRadiusAlongMajorAxis(9.99e13); }, false, 8,
     nullptr},
    {"major radius 0", [](auto &p) { p.setSearchRadiusAlongMajorAxis(0); }, false, 8, kRadiusZero},
    {"minor radius 2E14", [](auto &p) { p.setSearchRadiusAlongMinorAxis(2e14); }, false, 8, kRadiusLimit},
    {"minor radius -1", [](auto &p) { p.setSearchRadiusAlongMinorAxis(-1); }, false, 8, kRadiusZero},
    {"XY angle 0", [](auto &p) { p.setMajorAxisHorizontalSearchAngle(0); }, false, 8, nullptr},
    {"XY angle 180", [](auto &p) { p.setMajorAxisHorizontalSearchAngle(180); }, false, 8, nullptr},
    {"XY angle 180.5", [](auto &p) { p.setMajorAxisHorizontalSearchAngle(180.5); }, false, 8,
     "You must enter a positive value between 0 and 180 for the XY Angle, the angle of the major axis "
     "(search "
     "neighborhood)."},
    {"vertical radius 1E14 with 3D data", [](auto &p) { p.setVerticalSearchRadius(1e14); }, true, 8,
     kRadiusLimit},
    {"vertical radius 0 ignored for 2D data", [](auto &p) { p.setVerticalSearchRadius(0); }, false, 8,
     nullptr},
    {"Z angle 0", [](auto &p) { p.setMajorAxisVerticalSearchAngle(0); }, true, 8, nullptr},
    {"Z angle -180", [](auto &p) { p.setMajorAxisVerticalSearchAngle(-180); }, true, 8, nullptr},
    {"Z angle 0.1", [](auto &p) { p.setMajorAxisVerticalSearchAngle(0.1); }, true, 8,
     "You must enter a value between 0 and -180 for the Z Angle.  This is the dip below the horizontal "
     "(search "
     "neighborhood)."},
    {"rotation 180", [](auto &p) { p.setRotationAngleAboutMajorAxis(180); }, true, 8, nullptr},
    {"rotation 181", [](auto &p) { p.setRotationAngleAboutMajorAxis(181); }, true, 8,
     "You must enter a positive value between 0 and 180 for the rotation of the search ellipse on its major "
     "axis "
     "(search neighborhood)."},
    {"power 1",
     [](auto &p) {
       // Lower end of the accepted range; 1 itself belongs to it, while 0.5 further down is
       // refused.
       p.setChosenInterpolationScheme(2);
       p.setInverseDistancePower(1);
     },
     false, 8, nullptr},
    {"power 10",
     [](auto &p) {
       // Upper end of the accepted range, also included.
       p.setChosenInterpolationScheme(2);
       p.setInverseDistancePower(10);
     },
     false, 8, nullptr},
    {"power 0.5",
     [](auto &p) {
       // The value is numeric, so the refusal speaks of the range and not of a missing power.
       p.setChosenInterpolationScheme(2);
       p.setInverseDistancePower(0.5);
     },
     false, 8, "You must enter a power value between 1 and 10."},
    {"power not looked at for kriging", [](auto &p) { p.setInverseDistancePower(0.5); }, false, 8, nullptr},
    {"percentile map with percentile 0.9",
     [](auto &p) {
       // Option 2 turns content 8 into a percentile map, and 0.9 lies inside the open interval.
       p.setEstimationOption(2);
       p.setEstimationPercentile(0.9);
     },
     false, 8, nullptr},
    {"percentile map with percentile 1",
     [](auto &p) {
       // The interval is open, so 1 itself is refused, in contrast to the closed range of the
       // inverse distance power.
       p.setEstimationOption(2);
       p.setEstimationPercentile(1);
     },
     false, 8, kPercentile},
    {"percentile map without percentile",
     [](auto &p) {
       // An unset percentile gives the same message as one outside the interval. Content 17 shows
       // that the rule is not tied to content 8.
       p.setEstimationOption(2);
       p.setEstimationPercentile(-999);
     },
     false, 17, kPercentile},
    {"variance map does not use the percentile",
     [](auto &p) {
       // A percentile of 0 would be refused for content 8; content 14 passes with it even though
       // option 2 is chosen.
       p.setEstimationOption(2);
       p.setEstimationPercentile(0);
     },
     false, 14, nullptr},
    {"mean map ignores the percentile", [](auto &p) { p.setEstimationPercentile(7); }, false, 8, nullptr},
    {"cross validation with percentile 0.9",
     [](auto &p) {
       // The value 0.9 is good enough for a percentile map but not for cross validation.
       p.setEstimationOption(2);
       p.setEstimationPercentile(0.9);
     },
     false, 36, kCrossValidation},
    {"cross validation with percentile 0.5",
     [](auto &p) {
       // The same option with 0.5 passes, so it is the percentile and not the option alone that
       // leads to the refusal.
       p.setEstimationOption(2);
       p.setEstimationPercentile(0.5);
     },
     false, 36, nullptr},
};

// Runs each row as a test of its own with a new fixture, so a refused row leaves no session state
// behind for the next one.
INSTANTIATE_TEST_SUITE_P(Settings, GeospatialCheckTest, ::testing::ValuesIn(kGeoCases));

// Follows the models from ordinary to indicator kriging. Ordinary kriging reads slot 0 of the
// variography set, indicator kriging reads the slots from 1 upward, and the refusal names the
// first empty entry.
TEST_F(ChecksTest, CorrelationModelsOfOrdinaryAndIndicatorKriging) {
  bool canProceed = true;
  clsGeospatialParameters p = ValidKriging();
  // Spoils the stored model and not the copied settings, because the check takes its models from
  // the variography set.
  Variography(1).Cutoff(0).Nugget = -999;
  EXPECT_EQ(RunGeospatialCheck(p, false, 8, canProceed),
            "You must provide a valid semi-variogram model for ordinary kriging (correlation model). The "
            "Nugget box is empty.");
  EXPECT_FALSE(canProceed);

  // A three-dimensional model needs its Z Angle and Z Range; the refusal names the empty one.
  Variography(1).Cutoff(0).Nugget = 0.1;
  // A reference into the stored cutoff, so the lines below change the model that the check reads.
  clsCorrelationStructure &first = Variography(1).Cutoff(0).CorrelationFirst;
  first.ThreeDimensionalModel = true;
  // An angle of 0 counts as entered. That leaves the Z Range as the first empty value, and so it
  // is the one the refusal must name.
  first.VerticalAngle = 0;
  first.ZRange = -999;
  clsGeospatialParameters threeD = p;
  threeD.setVerticalSearchRadius(10);
  EXPECT_EQ(RunGeospatialCheck(threeD, true, 8, canProceed),
            "You must provide a valid semi-variogram model for ordinary kriging (correlation model). The Z "
            "Range box of the first structure is empty.");
  first.ThreeDimensionalModel = false;

  // Slot 0 still holds a complete model, yet the refusal says there is no cutoff: slot 0 does not
  // count for indicator kriging.
  p.setChosenInterpolationScheme(4);
  EXPECT_EQ(RunGeospatialCheck(p, false, 8, canProceed),
            "You must have at least one cutoff to perform indicator kriging .");
  // Surrounds an incomplete cutoff with two complete ones, which shows that the check goes through
  // the cutoffs in turn and reports the number of the faulty one, here 2.
  CompleteModel(Variography(1).Cutoff(1), 1.0);
  Variography(1).Cutoff(2).Cutoff = 2.0; // set, but without a model
  CompleteModel(Variography(1).Cutoff(3), 3.0);
  EXPECT_EQ(RunGeospatialCheck(p, false, 8, canProceed),
            "You must provide a valid semi-variogram model for each cutoff in indicator kriging (correlation "
            "model). Cutoff number 2 is incomplete. The Nugget box is empty.");
  // Completing the one gap is enough for the same settings to pass.
  CompleteModel(Variography(1).Cutoff(2), 2.0);
  RunGeospatialCheck(p, false, 8, canProceed);
  EXPECT_TRUE(canProceed);
}

// CheckGeospatialParameters can write to the set it is given. With the flag true, as for a pooled
// contaminant, the typed nugget is ignored; with false it replaces the stored one.
TEST_F(ChecksTest, TheTypedCorrelationModelIsTakenOnlyForACheckedContaminantOfItsOwn) {
  clsGeospatialParameters p = ValidKriging();
  Box(11, "txtNugget")->setText("0.25");
  std::string description;
  bool canProceed = false;
  panel.CheckGeospatialParameters(p, Variography(1), false, -999, {}, 0, false, description, canProceed, true,
                                  8, 0);
  // The stored 0.1 from CompleteModel survives, although 0.25 stands in the box.
  EXPECT_EQ(Variography(1).Cutoff(0).Nugget, 0.1);
  panel.CheckGeospatialParameters(p, Variography(1), false, -999, {}, 0, false, description, canProceed,
                                  false, 8, 0);
  // After the second call the stored model itself holds the typed 0.25, so this check is not
  // read-only.
  EXPECT_EQ(Variography(1).Cutoff(0).Nugget, 0.25);
}

TEST_F(ChecksTest, TheModelTypedOnTheCorrelationStepCountsForItsCutoff) {
  // Needed because a search neighbourhood that is empty or out of range would be refused whatever
  // the model looks like.
  TypeValidSearch(3);
  // Makes the correlation step show cutoff 0, the one ordinary kriging uses. With the 10 from
  // SetUp the typed grid would belong to a cutoff these tests do not use.
  kova::CurrentSession().Settings().cutoffIndex = 0;
  // Row 0, "Not Used", stands for model 0 and row 1, "Spherical", for model 1, so this table and
  // the items added below have to agree.
  modGlobalVariables::galCorrelationModelOfComboIndex = {0, 1};
  StepForm *correlation = gcolStepForms->Item(11);
  auto *first = correlation->ctlAs<QComboBox>("cmbFirstCorrelationModel");
  first->addItems({"Not Used", "Spherical"});
  first->setCurrentIndex(1);
  auto *grid = correlation->ctlAs<QTableWidget>("grdCorrelationModelParameters");
  // Rows: major range, minor range, angle, contribution, Z angle, Z range, rotation.
  const char *cells[] = {"60", "40", "30", "1", "", "", ""};
  // Column 1 belongs to the first structure; the second structure has column 2. The table widget
  // takes ownership of the items, so nothing has to be deleted here.
  for (int r = 0; r < 7; ++r)
    grid->setItem(r, 1, new QTableWidgetItem(cells[r]));
  Box(11, "txtNugget")->setText("0.2");
  responder.clear();
  panel.CheckForm(8);
  EXPECT_TRUE(gbStepParametersOK) << responder.promptTexts().join("|").toStdString();
  // The stored major range was 50, so 60 can only come from the typed grid: the check has taken
  // the typed model over into the store.
  EXPECT_EQ(Variography(1).Cutoff(0).CorrelationFirst.MajorRange, 60);
}

// Show The Results of a kriged map on another step with the model typed on the correlation step
// incomplete: the refusal names the cell (or the box, or the model list) as the step's own check
// does and names the step, which comes on screen with the refused entry current; the check ends
// as a cancel, so that the picture on screen stays and no error picture is drawn.
TEST_F(ChecksTest, AnIncompleteTypedModelIsRefusedOnItsStepWithoutAnErrorPicture) {
  // A valid search neighbourhood is typed so that the model is the one thing left to refuse.
  TypeValidSearch(3);
  kova::CurrentSession().Settings().cutoffIndex = 0;
  modGlobalVariables::galCorrelationModelOfComboIndex = {0, 1};
  // Get hands out the form under its own type, which gives access to ModelGrid; Item gives the
  // general StepForm used elsewhere.
  auto *correlation = gcolStepForms->Get<frmStepCorrelationModeling>(11);
  auto *first = correlation->ctlAs<QComboBox>("cmbFirstCorrelationModel");
  auto *second = correlation->ctlAs<QComboBox>("cmbSecondCorrelationModel");
  for (QComboBox *list : {first, second})
    list->addItems({"Not Used", "Spherical"});
  QTableWidget *grid = correlation->ModelGrid();
  // The changes capture the local widgets by reference, so the table must be used up inside this
  // test.
  struct Case {
    const char *what;
    std::function<void()> change;
    int row, column; // the cell brought on screen; -1: a box or a list
    QWidget *box;
    const char *refusal;
  } cases[] = {
      {"emptied major range", [&] { grid->item(0, 1)->setText(""); }, 0, 1, nullptr,
       "Empty value for correlation model major range."},
      {"contribution that is no number", [&] { grid->item(3, 1)->setText("x"); }, 3, 1, nullptr,
       "There is a non-numeric value for correlation model parameter Contribution."},
      {"emptied minor range of the second structure",
       [&] {
         // The second structure needs a chosen model before its column is looked at. Its minor
         // range, row 1, stays empty while the rows around it are filled, so the refusal must lead
         // to row 1 in column 2.
         second->setCurrentIndex(1);
         const char *cells[] = {"20", "", "0", "0.5"};
         for (int r = 0; r < 4; ++r)
           grid->setItem(r, 2, new QTableWidgetItem(cells[r]));
       },
       1, 2, nullptr, "Empty value for correlation model minor range."},
      {"emptied nugget", [&] { Box(11, "txtNugget")->clear(); }, -1, -1, Box(11, "txtNugget"),
       "You must enter a nugget value for the correlation model."},
      {"no model chosen", [&] { first->setCurrentIndex(0); }, -1, -1, first,
       "You must choose a correlation model for kriging."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Brings the lists, both grid columns and the nugget back to a complete model, since the
    // widgets keep what the previous case did to them.
    first->setCurrentIndex(1);
    // With "Not Used" chosen here, the blank second column is no fault.
    second->setCurrentIndex(0);
    const char *cells[] = {"60", "40", "30", "1", "", "", ""};
    for (int r = 0; r < 7; ++r) {
      grid->setItem(r, 1, new QTableWidgetItem(cells[r]));
      grid->setItem(r, 2, new QTableWidgetItem(""));
    }
    Box(11, "txtNugget")->setText("0.2");
    c.change();
    // Puts another step on screen before the check. Without this the refusal would be told without
    // the step's name, and the switch to the correlation step could not be seen.
    gcolStepForms->setCurrentStepForm(gcolStepForms->Item(1));
    responder.clear();
    panel.CheckForm(8);
    EXPECT_FALSE(gbStepParametersOK);
    EXPECT_EQ(responder.promptTexts(), QStringList{NamingItsStep(c.refusal, 11)});
    EXPECT_TRUE(panel.CheckWasCanceled()) << "the error picture would be drawn";
    EXPECT_EQ(gcolStepForms->CurrentStepForm(), correlation) << "the step is not on screen";
    // For a box or list the widget itself must be the refused entry; for a cell it is the grid,
    // with the cell made current.
    if (c.box) {
      EXPECT_EQ(refusedstepbox::Box(), c.box);
    } else {
      EXPECT_EQ(refusedstepbox::Box(), grid);
      EXPECT_EQ(grid->currentRow(), c.row);
      EXPECT_EQ(grid->currentColumn(), c.column);
    }
  }
}

// ----------------------------------------------------------------- pooled pictures

class PooledCheckTest : public ChecksTest {
protected:
  // Replaces the panel's sample retrieval by one that copies from a map, so a pooled check can
  // load one contaminant after another without a database.
  void SetUp() override {
    ChecksTest::SetUp();
    // The retrieval is a static member of the panel class and outlives this test, so the original
    // is kept for TearDown.
    projectRetrieval = frmControlPanel::RetrieveAnalyteSamples;
    kova::CurrentSession().SetCurrentContaminant(5); // "All Soil"
    // Each contaminant's samples: its own values at x = contaminant number.
    samples = {{5, {10, 20}}, {1, {0.5, 1.5, 2.5}}, {2, {0.5, 3, 4}}, {3, {1, 2, 3, 4}}};
    frmControlPanel::RetrieveAnalyteSamples = [this](long c) {
      // Counts the loads, which lets the tests see which contaminants had their samples fetched
      // and whether the analyte's own were fetched back.
      ++retrievals;
      auto &s = kova::CurrentSession().Analyte();
      // Every list starts with a placeholder in slot 0, since samples are numbered from 1. The
      // lists must also stay equal in length, because one index reads them all.
      s.sampleValues = {0};
      s.sampleEastings = {0};
      s.sampleNorthings = {0};
      s.sampleDepths = {0};
      s.dataIncluded = {false};
      // A contaminant missing from the map gets an empty entry and so no samples, not an error.
      for (double v : samples[c]) {
        s.sampleValues.push_back(v);
        // The easting carries the contaminant's number and thus shows whose samples are loaded:
        // {0, 5, 5} means the pooled entry's two.
        s.sampleEastings.push_back(static_cast<double>(c));
        s.sampleNorthings.push_back(0);
        s.sampleDepths.push_back(0);
        s.dataIncluded.push_back(true);
      }
    };
    // Loads the pooled entry's samples as the state to be restored, then sets the count to zero so
    // that it covers just the loads made by the check.
    frmControlPanel::RetrieveAnalyteSamples(5);
    retrievals = 0;
  }
  void TearDown() override {
    // Puts the project's retrieval back before the base class clears the session. The replacement
    // captures this fixture and must not outlive it.
    frmControlPanel::RetrieveAnalyteSamples = projectRetrieval;
    ChecksTest::TearDown();
  }
  // Gives the contaminant scheme 4 and complete models from slot 1 upward: {1.5, 2.5} puts 1.5
  // into slot 1 and 2.5 into slot 2. Slot 0 keeps its ordinary kriging model.
  void Indicator(long contaminant, std::vector<double> cutoffs) {
    Settings(contaminant).setChosenInterpolationScheme(4);
    for (size_t i = 0; i < cutoffs.size(); ++i)
      CompleteModel(Variography(contaminant).Cutoff(static_cast<long>(i) + 1), cutoffs[i]);
  }
  // Sets the flag to true beforehand, so a false afterwards comes from this check. It also asserts
  // after each run, passed or refused, that the pooled entry 5 is still the current contaminant.
  QStringList Run(long content = 17) {
    responder.clear();
    gbStepParametersOK = true;
    panel.CalculateNumberOfContaminantsAndCheckAllParametersUsedForContaminantsInPooledRiskMap(content, 0);
    EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), 5);
    return responder.promptTexts();
  }
  std::map<long, std::vector<double>> samples;
  int retrievals = 0;
  std::function<void(long)> projectRetrieval;
};

// Covers three methods in one pooled picture: nearest neighbour for Lead, ordinary kriging for
// Zinc and indicator kriging for Arsenic.
TEST_F(PooledCheckTest, PassesWhenEveryContaminantIsReady) {
  Settings(2).setChosenInterpolationScheme(3);
  // Arsenic's values are 1, 2, 3 and 4. One of them lies below 1.5 and two lie below 2.5, so the
  // CDF values 1/4 and 2/4 increase as required.
  Indicator(3, {1.5, 2.5});
  EXPECT_TRUE(Run().isEmpty());
  EXPECT_TRUE(gbStepParametersOK);
}

TEST_F(PooledCheckTest, AMediumWithoutFittingContaminantsIsRefused) {
  // Only the placeholder is left, which means a medium without contaminants.
  kova::CurrentSession().Contaminants().ofMedium[2] = {0};
  EXPECT_EQ(Run(),
            QStringList{"No contaminants fit the requested risk profile or no contaminants have any data "
                        "within the selected region (check your polygon)."});
  EXPECT_FALSE(gbStepParametersOK);
}

// Zinc and Arsenic are both set to percentile mapping, but the single expected prompt names Zinc:
// the check stops at the first contaminant it refuses.
TEST_F(PooledCheckTest, PercentileMappingNamesTheContaminantAndStopsThere) {
  Settings(2).setChosenInterpolationScheme(3);
  Settings(2).setEstimationOption(2);
  Settings(3).setChosenInterpolationScheme(3);
  Settings(3).setEstimationOption(2);
  EXPECT_EQ(Run(),
            QStringList{"Zinc is set up to do percentile mapping. You must choose either mean or median "
                        "estimation for this contaminant before you can continue with pooled risk maps."});
  EXPECT_FALSE(gbStepParametersOK);
}

// The rule needs two things together: decision scale 2 and a content that uses the value. Contents
// 10 and 12 are refused, content 17 passes, and scale 1 lets content 10 pass too.
TEST_F(PooledCheckTest, SiteScaleDecisionsNeedEachPostRemediationValue) {
  kova::CurrentSession().Records().remedialDesign->setDecisionFrameworkScale(2);
  // Only Zinc lacks its value, so the message must pick the right name out of three.
  for (long c = 1; c <= 3; ++c)
    kova::CurrentSession().Records().remedialDesign->setPostRemediationConcentration(c, c == 2 ? -999 : 1.0);
  const QString message =
      "Contaminant Zinc does not have a post remediation value specified.  You must choose "
      "this contaminant and enter the value before proceeding.";
  EXPECT_EQ(Run(10), QStringList{message});
  EXPECT_EQ(Run(12), QStringList{message});
  EXPECT_TRUE(Run(17).isEmpty());
  kova::CurrentSession().Records().remedialDesign->setDecisionFrameworkScale(1);
  EXPECT_TRUE(Run(10).isEmpty());
}

// The first prompt comes from the check of the settings themselves. The pooled check then tells
// the returned description again, with the contaminant's name added.
TEST_F(PooledCheckTest, AnEstimationFaultIsReportedTwice) {
  Settings(1).setChosenInterpolationScheme(3);
  Settings(1).setMinimumData(-999);
  // Typed so that the last expectation means something: the stored nugget must stay 0.1 and not
  // become 0.7.
  Box(11, "txtNugget")->setText("0.7");
  EXPECT_EQ(Run(),
            (QStringList{kMinDataUnset,
                         QString("Error while modeling. Error = ") + kMinDataUnset +
                             " for Lead. Pooled modeling will now terminated until this error is corrected. "
                             " To fix the problem, select Lead and adjust the covariance parameters on the "
                             "control panel."}));
  EXPECT_FALSE(gbStepParametersOK);
  // Pooled contaminants keep their stored model; the typed one is not taken.
  EXPECT_EQ(Variography(1).Cutoff(0).Nugget, 0.1);
}

TEST_F(PooledCheckTest, IndicatorCutoffsWithoutDataBetweenThemAreRefusedAndTheAnalyteIsRestored) {
  // Zinc's values 0.5, 3 and 4: none above 1 and not above 2, so both CDF values are 1/3.
  Indicator(2, {1, 2});
  // Arsenic's cutoffs are good ones, so the refusal can only concern Zinc.
  Indicator(3, {1.5, 2.5});
  EXPECT_EQ(Run(),
            QStringList{"During calculation of global CDF values required to perform indicator kriging, "
                        "it was discovered that CDF values are not in strict increasing order for Zinc.  "
                        "The indicator cutoffs set in the covariance parameter tab may not be sufficient "
                        "here.  Make sure the number of data falling below each cutoff increases with "
                        "each cutoff value. This condition can result in errors in calculation or the "
                        "software itself. To fix this condition, you will need to return to the "
                        "covariance tab and choose different cutoffs."});
  EXPECT_FALSE(gbStepParametersOK);
  // Zinc's samples were loaded for the test, so the analyte's own must be back afterwards, even
  // though the check ended with a refusal.
  EXPECT_EQ(kova::CurrentSession().Analyte().sampleValues, (std::vector<double>{0, 10, 20}));
  // One load for Zinc and one to restore the analyte. Lead uses nearest neighbour and needs no
  // samples, and Arsenic is not reached after the refusal.
  EXPECT_EQ(retrievals, 2);
}

// The counterpart of the refused case: the restoring load must happen on the passing way out as
// well.
TEST_F(PooledCheckTest, APassedCheckAlsoGivesTheAnalyteItsSamplesBack) {
  Indicator(3, {1.5, 2.5});
  Settings(3).setGridDefinition(std::make_shared<clsGridDefinition>());
  Settings(3).GridDefinition()->setNumberOfX(4);
  Settings(3).GridDefinition()->setNumberOfY(3);
  EXPECT_TRUE(Run().isEmpty());
  EXPECT_TRUE(gbStepParametersOK);
  EXPECT_EQ(kova::CurrentSession().Analyte().sampleValues, (std::vector<double>{0, 10, 20}));
  // The easting 5 marks the samples as those of the pooled entry and not of Arsenic, whose samples
  // would carry 3.
  EXPECT_EQ(kova::CurrentSession().Analyte().sampleEastings, (std::vector<double>{0, 5, 5}));
  // Arsenic is the one indicator kriging contaminant, so there is one load for it and one to
  // restore the analyte.
  EXPECT_EQ(retrievals, 2);
}

// A contaminant without any selected sample is not refused here, unlike a single analyte in the
// same situation, which gets the CDF refusal.
TEST_F(PooledCheckTest, SelectedDataOnlyWithNoSelectedSampleCountsTheContaminant) {
  // With all samples counted, these cutoffs would be refused, since 0.5, 3 and 4 give 1/3 twice.
  // The pass thus depends on the selection.
  Indicator(2, {1, 2});
  frmControlPanel::RetrieveAnalyteSamples = [](long c) {
    auto &s = kova::CurrentSession().Analyte();
    s.sampleValues = {0, 0.5, 3, 4};
    // Assigns one list of four zeros to all three coordinates, the same length as the values.
    s.sampleEastings = s.sampleNorthings = s.sampleDepths = {0, 0, 0, 0};
    // Only the pooled entry 5 has a selected sample; for any other contaminant nothing is
    // selected.
    s.dataIncluded = {false, false, false, c == 5};
  };
  // Without this tick the selection flags would not matter and the cutoffs would be refused.
  gcolStepForms->Item(23)->ctlAs<forms::FormsCheckBox>("chkUseOnlySelectedData")->SetValue(forms::vbChecked);
  EXPECT_TRUE(Run().isEmpty());
  EXPECT_TRUE(gbStepParametersOK);
}

// Removing Zinc's record makes the check fail in the middle of its work. The failure must end as a
// prompt and a refusal, and Run still expects entry 5 to be current afterwards.
TEST_F(PooledCheckTest, ARunTimeErrorIsTrappedAndRefuses) {
  kova::CurrentSession().Records().geospatialParameters->Remove("2");
  const QStringList prompts = Run();
  // An ASSERT, because the lines below read the first prompt and must not run on an empty list.
  ASSERT_EQ(prompts.size(), 1);
  // Only the beginning and the end are compared, since the part between them depends on the error
  // that was raised.
  EXPECT_TRUE(prompts[0].startsWith("An error ("));
  EXPECT_TRUE(prompts[0].endsWith(") has occurred while checking the CDF for pooled contaminants with an IK "
                                  "interpolant.  KOVA is terminating this request for now."));
  EXPECT_FALSE(gbStepParametersOK);
}

// The pooled check with the project's own retrieval: every indicator kriging contaminant
// is checked against its own samples in Selected Data, not the current analyte's.
class PooledCheckOnProjectDataTest : public ChecksTest {
protected:
  // Leaves the panel's retrieval as it is and gives it a small project database to read, in
  // contrast to the scripted samples of PooledCheckTest.
  void SetUp() override {
    ChecksTest::SetUp();
    namespace gr = modGlobalizedRoutines;
    kova::CurrentSession().TakeProjectDatabase(
        dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("pooled") + "/p.kvd"));
    // Media and ChemicalID are filled for each row below, so one table can hold the samples of
    // both contaminants.
    kova::CurrentSession().ProjectDatabase()->Execute(
        "CREATE TABLE [Selected Data] (Name TEXT, Easting DOUBLE, Northing DOUBLE, "
        "Depth DOUBLE, Value DOUBLE, Media TEXT, ChemicalID INTEGER, DuplicateID INTEGER, "
        "TableIndexer INTEGER)");
    // Lead: 0.5, 1.5, 2.5 (two cutoffs 1 and 2 split them); Zinc: 0.5, 3, 4 (none between).
    const struct {
      double e, v;
      long chemical;
    } rows[] = {{1, 0.5, 1}, {2, 1.5, 1}, {3, 2.5, 1}, {4, 0.5, 2}, {5, 3, 2}, {6, 4, 2}};
    // Incremented before use, so the rows are numbered from 1 to 6.
    long index = 0;
    for (const auto &r : rows)
      kova::CurrentSession().ProjectDatabase()->Execute(
          "INSERT INTO [Selected Data] VALUES (?, ?, 0, 0, ?, 'Soil', ?, 0, ?)",
          {dao::Value(kova::CurrentSession().Contaminants().names[static_cast<size_t>(r.chemical)]),
           dao::Value(r.e), dao::Value(r.v), dao::Value(r.chemical), dao::Value(++index)});
    kova::CurrentSession().ProjectDatabase()->Execute(
        "CREATE TABLE [NonDetect Option] (Value INTEGER, TableIndexer INTEGER)");
    kova::CurrentSession().ProjectDatabase()->Execute(
        "CREATE UNIQUE INDEX TableIndexer ON [NonDetect Option] (TableIndexer)");
    kova::CurrentSession().ProjectDatabase()->Execute(
        "INSERT INTO [NonDetect Option] (Value, TableIndexer) VALUES (1, 1)");
    kova::CurrentSession().Records().duplicatesData = std::make_shared<clsDuplicatesData>();
    kova::CurrentSession().Records().queryParameters = std::make_shared<clsQueryParameters>();
    // The limits lie far outside the eastings 1 to 6 and the zero northings and depths, so no
    // sample is lost to the spatial query.
    kova::CurrentSession().Records().queryParameters->setBeginningX(-1e9);
    kova::CurrentSession().Records().queryParameters->setEndingX(1e9);
    kova::CurrentSession().Records().queryParameters->setBeginningY(-1e9);
    kova::CurrentSession().Records().queryParameters->setEndingY(1e9);
    kova::CurrentSession().Records().queryParameters->setBeginningZ(-1e9);
    kova::CurrentSession().Records().queryParameters->setEndingZ(1e9);
    // Slot 0 is blank because columns are counted from 1. The positive numbers in the list below
    // are positions here, for example 5 for Value, so the two lists have to change together.
    kova::CurrentSession().DataColumns().names = {"",      "Name",  "Easting", "Northing",
                                                  "Depth", "Value", "Media"};
    kova::CurrentSession().DataColumns().primary = {1, -1, 2, 3, 4, 5, -1, 6, -1};
    // The current contaminant is set before its samples are retrieved, so that the session starts
    // with number and samples both belonging to Lead.
    kova::CurrentSession().SetCurrentContaminant(1); // Lead is the current analyte
    (void)modDatabaseOperations::RetrieveCurrentAnalyteSamples(kova::CurrentSession(), 1, kova::NoFeedback());
  }
  void TearDown() override {
    // Closes the database before the session lets go of it. The base class clears the rest
    // afterwards.
    kova::CurrentSession().ProjectDatabase()->Close();
    kova::CurrentSession().ForgetProjectDatabase();
    kova::CurrentSession().Records().duplicatesData.reset();
    kova::CurrentSession().Records().queryParameters.reset();
    kova::CurrentSession().DataColumns().names.clear();
    kova::CurrentSession().DataColumns().primary.clear();
    ChecksTest::TearDown();
  }
};

// Gives Lead and Zinc the same cutoffs 1 and 2. Lead's samples yield 1/3 and 2/3, Zinc's yield 1/3
// twice. If Zinc were tested with the samples of the current analyte, Lead, it would pass, so the
// refusal proves that its own were loaded.
TEST_F(PooledCheckOnProjectDataTest, EachIndicatorContaminantIsCheckedAgainstItsOwnSamples) {
  // Makes sure the setup has really loaded Lead's samples; without that, the comparison at the end
  // would prove nothing.
  ASSERT_EQ(kova::CurrentSession().Analyte().sampleValues, (std::vector<double>{0, 0.5, 1.5, 2.5}));
  // Lead's own samples pass these cutoffs; Zinc's do not.
  for (long contaminant : {1L, 2L})
    for (size_t i = 0; i < 2; ++i)
      CompleteModel(Variography(contaminant).Cutoff(static_cast<long>(i) + 1), i == 0 ? 1.0 : 2.0);
  Settings(1).setChosenInterpolationScheme(4);
  Settings(2).setChosenInterpolationScheme(4);
  responder.clear();
  gbStepParametersOK = true;
  panel.CalculateNumberOfContaminantsAndCheckAllParametersUsedForContaminantsInPooledRiskMap(17, 0);
  const QStringList shown = responder.promptTexts();
  // Stops here if there is no prompt, as the next line reads the first one.
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].contains("not in strict increasing order for Zinc.")) << shown[0].toStdString();
  EXPECT_FALSE(gbStepParametersOK);
  // The current analyte has its own samples again.
  EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), 1);
  EXPECT_EQ(kova::CurrentSession().Analyte().sampleValues, (std::vector<double>{0, 0.5, 1.5, 2.5}));
  // The eastings 1, 2 and 3 are those of Lead's rows, while Zinc's rows have 4, 5 and 6.
  EXPECT_EQ(kova::CurrentSession().Analyte().sampleEastings, (std::vector<double>{0, 1, 2, 3}));
}

// ----------------------------------------------------------------- interpolation method

TEST_F(ChecksTest, AnUnusableInterpolationMethodBecomesNearestNeighbour) {
  // Contaminant 2 is given an unusable method as well, to show at the end that the call leaves it
  // alone.
  Settings(2).setChosenInterpolationScheme(0);
  // Pairs of stored and expected method: numbers outside 1 to 5 become 1, the valid ones stay as
  // they are.
  const std::pair<long, long> cases[] = {{0, 1}, {-999, 1}, {6, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
  for (auto [stored, expected] : cases) {
    Settings(1).setChosenInterpolationScheme(stored);
    panel.DetermineInterpolantEligibility();
    EXPECT_EQ(Settings(1).ChosenInterpolationScheme(), expected) << stored;
  }
  // Only the current contaminant's method is looked at.
  EXPECT_EQ(Settings(2).ChosenInterpolationScheme(), 0);
}

// ----------------------------------------------------------------- the check before a picture

TEST_F(ChecksTest, TheTypedSearchNeighbourhoodIsCheckedForAnInterpolatedPicture) {
  // Separates what is typed from what is stored: CheckForm takes the search neighbourhood from the
  // boxes but the method from the record.
  TypeValidSearch(3);
  responder.clear();
  panel.CheckForm(8);
  EXPECT_TRUE(gbStepParametersOK) << responder.promptTexts().join("|").toStdString();

  // Box 6 holds the minimum data, so just one of the nine typed values is now missing.
  Box(13, "SearchParametersTextBox", 6)->clear();
  responder.clear();
  panel.CheckForm(8);
  EXPECT_FALSE(gbStepParametersOK);
  EXPECT_EQ(responder.promptTexts(), QStringList{kMinDataUnset});
  // Nothing typed reaches the stored settings.
  EXPECT_EQ(Settings(1).MinimumData(), 4);

  // The stored method decides: nearest neighbour needs no search neighbourhood.
  Settings(1).setChosenInterpolationScheme(1);
  // The box is still empty here, so the pass is due to the changed method alone.
  responder.clear();
  panel.CheckForm(8);
  EXPECT_TRUE(gbStepParametersOK);
  // Pictures that do not interpolate never look at it.
  Settings(1).setChosenInterpolationScheme(3);
  // Kriging is stored again and the box is still empty, but content 1 does not interpolate and
  // passes.
  panel.CheckForm(1);
  EXPECT_TRUE(gbStepParametersOK);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(ChecksTest, ThreeDimensionalDataCheckTheVerticalBoxesToo) {
  TypeValidSearch(3);
  // Box 4 is the Z angle, which must lie between -180 and 0, so 0.1 is just too large.
  Box(13, "SearchParametersTextBox", 4)->setText("0.1");
  panel.CheckForm(8);
  EXPECT_TRUE(gbStepParametersOK); // the Z angle is not read for 2D data
  // The typed entries stay the same; this switch alone turns the pass into a refusal.
  kova::CurrentSession().Settings().dataAre3D = true;
  responder.clear();
  panel.CheckForm(8);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"You must enter a value between 0 and -180 for the Z Angle.  This "
                        "is the dip below the horizontal (search neighborhood)."});
}

TEST_F(ChecksTest, SearchCountsBeyondThirtyTwoBitsGiveTheBoxMessageNotACrash) {
  TypeValidSearch(3);
  // The first refusal names the search step and brings it on screen; the next is told there.
  const std::pair<int, QString> cases[] = {
      {7, NamingItsStep("The largest value possible for maximum number of data is 2147483647.", 13)},
      {6, "The largest value possible for minimum number of data is 2147483647."},
  };
  // The order of the cases matters. The first refusal brings step 13 on screen, so the second
  // message comes without the step's name.
  for (const auto &[box, message] : cases) {
    // Restores the box that the previous case filled with too large a number; otherwise two boxes
    // would be wrong at once.
    TypeValidSearch(3);
    // 1e12 is numeric and whole but lies above 2147483647, the largest 32-bit signed integer.
    Box(13, "SearchParametersTextBox", box)->setText("1e12");
    responder.clear();
    panel.CheckForm(8);
    EXPECT_FALSE(gbStepParametersOK);
    EXPECT_EQ(responder.promptTexts(), QStringList{message});
  }
  TypeValidSearch(3);
  // The same in the negative direction for the octant: the number lies below -2147483648. The test
  // asks for one prompt and leaves its wording open.
  Box(13, "SearchParametersTextBox", 8)->setText("-99999999999");
  responder.clear();
  panel.CheckForm(8);
  EXPECT_FALSE(gbStepParametersOK);
  EXPECT_EQ(responder.promptTexts().size(), 1);
}

TEST_F(ChecksTest, APercentileMapNeedsAPercentileInsideZeroAndOne) {
  TypeValidSearch(3);
  // The list is set as well as the stored method, so that the interpolation form and the record
  // agree on ordinary kriging.
  ChooseMethodOnTheList(3);
  // Chooses percentile estimation on the form, which makes the percentile box count.
  gcolStepForms->Item(14)->ctlAs<QAbstractButton>("optIKParameter", 2)->setChecked(true);
  const char *const refusal =
      "You must enter a numerical percentile value between 0 and 1 for your geostatistical modeling options.";
  // The first refusal names the interpolation step and brings it on screen; the next are told
  // there.
  const std::pair<const char *, QString> cases[] = {
      {"0.5", ""}, {"1", NamingItsStep(refusal, 14)}, {"0", refusal}, {"", refusal}};
  // The order matters here too: "1" is the first refused value and names the step, and the later
  // refusals are told on that step without its name.
  for (const auto &[percentile, told] : cases) {
    Box(14, "txtPercentile")->setText(percentile);
    responder.clear();
    panel.CheckForm(8);
    // An empty expected text stands for a pass.
    EXPECT_EQ(gbStepParametersOK, told.isEmpty()) << percentile;
    if (!told.isEmpty()) {
      EXPECT_EQ(responder.promptTexts(), QStringList{told}) << percentile;
      EXPECT_EQ(gcolStepForms->CurrentStepForm(), gcolStepForms->Item(14)) << percentile;
      // The refused text is selected, so the analyst can type over it. For the empty box the
      // selection is empty as well, which fits the same comparison.
      EXPECT_EQ(Box(14, "txtPercentile")->selectedText(), percentile) << percentile;
    }
  }
  // The variance map is not a percentile map: no interpolation form check.
  Box(14, "txtPercentile")->setText("");
  responder.clear();
  // Content 14 passes with an empty percentile box and the percentile option still chosen.
  panel.CheckForm(14);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// Uses the samples of the current analyte, not the pooled lists. With cutoffs 1 and 2, a sample
// value is needed between them for the CDF values to rise.
TEST_F(ChecksTest, IndicatorKrigingNeedsStrictlyIncreasingCdfValuesOfTheAnalyte) {
  TypeValidSearch(4);
  ChooseMethodOnTheList(4);
  CompleteModel(Variography(1).Cutoff(1), 1);
  CompleteModel(Variography(1).Cutoff(2), 2);
  // A reference to the session's samples, so setSamples changes what the next check reads.
  auto &s = kova::CurrentSession().Analyte();
  auto setSamples = [&](std::vector<double> values, std::vector<bool> selected) {
    s.sampleValues = values;
    // One list of zeros, as long as the values, serves all three coordinates and keeps the
    // parallel lists equal in length.
    s.sampleEastings = s.sampleNorthings = s.sampleDepths = std::vector<double>(values.size(), 0.0);
    s.dataIncluded = selected;
  };
  // In the first case the values 0.5, 1.5 and 3 give 1/3 and 2/3 and pass; in the second 0.5, 3
  // and 4 give 1/3 twice. In the last case the selection leaves 0.5 and 3, which give 1/2 twice.
  // Slot 0 of each list is the placeholder.
  struct Case {
    const char *what;
    std::vector<double> values;
    std::vector<bool> selected;
    bool onlySelected;
    bool passes;
  } cases[] = {
      {"a value between the cutoffs", {0, 0.5, 1.5, 3}, {false, true, true, true}, false, true},
      {"no value between the cutoffs", {0, 0.5, 3, 4}, {false, true, true, true}, false, false},
      {"no sample", {0}, {false}, false, false},
      {"no selected sample", {0, 0.5, 1.5, 3}, {false, false, false, false}, true, false},
      {"the selected ones lack a value between", {0, 0.5, 1.5, 3}, {false, true, false, true}, true, false},
  };
  auto *onlySelected = gcolStepForms->Item(23)->ctlAs<forms::FormsCheckBox>("chkUseOnlySelectedData");
  for (const Case &c : cases) {
    setSamples(c.values, c.selected);
    // Set for each case in both directions, because the tick would otherwise carry over to the
    // next one.
    onlySelected->SetValue(c.onlySelected ? forms::vbChecked : forms::vbUnchecked);
    responder.clear();
    panel.CheckForm(8);
    EXPECT_EQ(gbStepParametersOK, c.passes) << c.what;
    if (!c.passes) {
      EXPECT_EQ(responder.promptTexts(), QStringList{kAnalyteCdf}) << c.what;
    }
  }
  // Cutoffs stored out of order are refused as well.
  setSamples({0, 0.5, 1.5, 3}, {false, true, true, true});
  onlySelected->SetValue(forms::vbUnchecked);
  // Swaps the two cutoffs. The samples would pass in ascending order, but now the CDF values run
  // 2/3, 1/3 and are refused.
  Variography(1).Cutoff(1).Cutoff = 2;
  Variography(1).Cutoff(2).Cutoff = 1;
  responder.clear();
  panel.CheckForm(8);
  EXPECT_EQ(responder.promptTexts(), QStringList{kAnalyteCdf});
}

// The grid check does more than refuse: with valid block counts it fills in the block sizes on
// step 12.
TEST_F(ChecksTest, GridBasedPicturesFitTheGridBoxesToTheSite) {
  kova::CurrentSession().Records().siteBoundaries = std::make_shared<clsDataSpatialExtent>();
  kova::CurrentSession().Records().siteBoundaries->setEastingMaximum(100);
  kova::CurrentSession().Records().siteBoundaries->setNorthingMaximum(60);
  StepForm *grid = gcolStepForms->Item(12);
  // Option 1 enters the grid by number of blocks; option 0 enters it by block size.
  grid->ctlAs<QAbstractButton>("optGridSpec", 1)->setChecked(true);
  responder.clear();
  // The count boxes are still empty here, so the refusal asks for them.
  panel.CheckForm(7); // a grid-based content that does not interpolate
  EXPECT_FALSE(gbStepParametersOK);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("Before you can continue, you must enter valid numerical "
                                                    "values for the number of blocks"));
  Box(12, "txtNumberEasting")->setText("4");
  Box(12, "txtNumberNorthing")->setText("3");
  responder.clear();
  panel.CheckForm(7);
  EXPECT_TRUE(gbStepParametersOK);
  // An easting extent of 100 over 4 blocks gives 25, and a northing extent of 60 over 3 blocks
  // gives 20.
  EXPECT_EQ(Box(12, "txtSizeEasting")->text(), "25");
  EXPECT_EQ(Box(12, "txtSizeNorthing")->text(), "20");
  // Medium 8 contents other than the sample designs get no fit; data plots never.
  kova::CurrentSession().Records().mediaData->setMediaId(8);
  Box(12, "txtNumberEasting")->clear();
  // The easting count is empty again, which was refused for medium 2, so the pass is due to medium
  // 8.
  panel.CheckForm(7);
  EXPECT_TRUE(gbStepParametersOK);
  kova::CurrentSession().Records().mediaData->setMediaId(2);
  // Back on medium 2 with the count still empty, the data plot of content 1 passes.
  panel.CheckForm(1);
  EXPECT_TRUE(gbStepParametersOK);
  // A standard grid design fits the sample design step's boxes instead.
  ChooseDesign(29);
  responder.clear();
  // The boxes of step 16 have not been filled in, so the fit for this design ends in one refusal.
  panel.CheckForm(13);
  EXPECT_FALSE(gbStepParametersOK);
  EXPECT_EQ(responder.promptTexts().size(), 1);
}

// A grid above the block limit (typed as counts, or fitted from a block size) is refused
// with the limit before any picture sizes an array for it; one at the limit passes.
TEST_F(ChecksTest, AGridAboveTheBlockLimitIsRefusedBeforeThePicture) {
  kova::CurrentSession().Records().siteBoundaries = std::make_shared<clsDataSpatialExtent>();
  // 46340 squared is 2147395600, just below the 32-bit limit of 2147483647, so the refused grid
  // still has a block count that can be written out exactly in the message.
  kova::CurrentSession().Records().siteBoundaries->setEastingMaximum(46340);
  kova::CurrentSession().Records().siteBoundaries->setNorthingMaximum(46340);
  StepForm *grid = gcolStepForms->Item(12);
  // The counts 4000 and 5000 make exactly 20000000 blocks, the allowed maximum, and pass. A block
  // size of 1 leads to 46340 blocks each way and is refused; a size of 20 gives 2317 each way,
  // about 5.4 million, and passes.
  struct Case {
    bool bySize;
    const char *easting, *northing;
    bool passes;
  } cases[] = {{false, "46340", "46340", false},
               {false, "4000", "5000", true},
               {true, "1", "1", false},
               {true, "20", "20", true}};
  for (const Case &c : cases) {
    // Selects the way of entry before the boxes are filled, so that the typed pair is the one the
    // check starts from.
    grid->ctlAs<QAbstractButton>("optGridSpec", c.bySize ? 0 : 1)->setChecked(true);
    Box(12, c.bySize ? "txtSizeEasting" : "txtNumberEasting")->setText(c.easting);
    Box(12, c.bySize ? "txtSizeNorthing" : "txtNumberNorthing")->setText(c.northing);
    responder.clear();
    panel.CheckForm(7);
    EXPECT_EQ(gbStepParametersOK, c.passes)
        << c.easting << " " << c.bySize << " " << responder.promptTexts().join("|").toStdString();
    if (c.passes)
      continue;
    ASSERT_EQ(responder.promptTexts().size(), 1) << c.easting; // the size fits the site: no adjustment told
    // Both refused cases reach the same 46340 x 46340 grid, one from counts and one from sizes, so
    // one text fits both.
    EXPECT_TRUE(
        responder.promptTexts().back().startsWith("The grid of 46340 x 46340 blocks in 1 layer(s) holds "
                                                  "2147395600 blocks; an estimation can take at most "
                                                  "20000000 blocks."))
        << responder.promptTexts().back().toStdString();
  }
}

// CheckForm hands over to checks that belong to the correlation and sample design steps. A refusal
// there must end the whole check with one prompt.
TEST_F(ChecksTest, CalledStepChecksEndTheCheckWhenTheyRefuse) {
  auto *correlation = gcolStepForms->Get<frmStepCorrelationModeling>(11);
  // The cone form's own check refuses an empty major direction before a rose; the first
  // refusal names the correlation step and brings it on screen, the next are told there.
  correlation->SetupConeForm();
  // Picks the major direction, whose caption is still empty.
  correlation->ctlAs<forms::FormsComboBox>("cmbDirection")->SetListIndex(0);
  responder.clear();
  panel.CheckForm(34);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{NamingItsStep("You must provide a descriptive name for major direction.", 11)});
  EXPECT_FALSE(gbStepParametersOK);

  // A complete direction passes; a chosen model without its nugget is refused.
  auto *cone = correlation->ConeGrid();
  // Written into column 1, the major direction. Row 1 is the caption and row 2 the number of lags,
  // the entries this check asks for by name.
  const char *major[] = {"Major", "EW", "4", "10", "5", "0", "22.5", "100", "0", "90", "10"};
  for (int r = 0; r < 11; ++r)
    cone->setItem(r, 1, new QTableWidgetItem(major[r]));
  // Once a model is chosen, its nugget is required, so the empty box below becomes the one fault.
  correlation->ctlAs<forms::FormsComboBox>("cmbFirstCorrelationModel")->SetListIndex(1);
  Box(11, "txtNugget")->setText("");
  responder.clear();
  // The correlation step is already on screen from the first refusal, so this one is told without
  // its name.
  panel.CheckForm(5);
  EXPECT_EQ(responder.promptTexts(), QStringList{"You must enter a nugget value for the correlation model."});
  EXPECT_FALSE(gbStepParametersOK);
  // While "Estimate Model" draws, the model entries are not checked.
  modGlobalVariables::gbAutoFitInProgress = true;
  responder.clear();
  panel.CheckForm(5);
  // Reset straight after the call, because the flag is global and would silence the model check in
  // later tests.
  modGlobalVariables::gbAutoFitInProgress = false;
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  EXPECT_TRUE(gbStepParametersOK);

  // The design entries' own checks: each refuses its first empty entry. The first refusal names
  // the design step and brings it on screen; the next are told there.
  struct Case {
    // The message differs in form between the cases: the first one names step 16, and the later
    // ones are told while that step is already on screen.
    long content, design;
    const char *box;
    QString message;
  };
  for (const Case &c :
       {Case{13, 11, "txtbxXlength",
             NamingItsStep("You must specify the X length in the grid definition.", 16)},
        Case{13, 13, "txtMorvelEllipgridEllipseXLength",
             "You must enter all parameters for three dimensional hot spot sample design."},
        Case{13, 9, "txtbxDistFixed", "The step distance for radial design must be numeric."}}) {
    // Replaces the design table with the case's design, so the check looks at that design's own
    // entries.
    ChooseDesign(c.design);
    Box(16, c.box)->setText("");
    responder.clear();
    panel.CheckForm(c.content);
    EXPECT_FALSE(gbStepParametersOK) << c.design;
    EXPECT_EQ(responder.promptTexts(), QStringList{c.message}) << c.design;
  }
}

// A correlation cell the variogram picture's check refuses (an empty caption, a missing lag
// count, an emptied cell of the model) or the nugget box, while another step is on screen: the
// refusal names the correlation step, which comes on screen with the cell current (the box
// focused), and the check ends as a cancel, so that no error picture is drawn over the picture.
TEST_F(ChecksTest, ARefusedCorrelationEntryNamesItsStepAndIsBroughtOnScreenWithoutAnErrorPicture) {
  auto *correlation = gcolStepForms->Get<frmStepCorrelationModeling>(11);
  // Prepares the cone grid, which must be there before the rows below are filled in.
  correlation->SetupConeForm();
  QTableWidget *cone = correlation->ConeGrid();
  QTableWidget *model = correlation->ModelGrid();
  // Three kinds of entry are covered: cells of the cone grid, cells of the model grid and the
  // nugget box. In both grids it is column 1 that is spoiled.
  struct Case {
    const char *what;
    QTableWidget *grid; // null: the nugget box
    int row;
    const char *refusal;
  } cases[] = {
      {"empty caption", cone, 1, "You must provide a descriptive name for major direction."},
      {"missing lag count", cone, 2, "You must provide a valid number of lags for major direction."},
      {"emptied Z Angle", model, 4, "There is an empty value for correlation model parameter Z Angle."},
      {"emptied Z Range", model, 5, "There is an empty value for correlation model parameter Z Range."},
      {"empty nugget", nullptr, 0, "You must enter a nugget value for the correlation model."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Filled in again for each case, because the previous one has emptied an entry.
    const char *major[] = {"Major", "EW", "4", "10", "5", "0", "22.5", "100"};
    for (int r = 0; r < 8; ++r)
      cone->setItem(r, 1, new QTableWidgetItem(major[r]));
    // All seven rows get a value, including Z angle, Z range and rotation in rows 4 to 6, so that
    // emptying row 4 or 5 is a real change.
    const char *first[] = {"60", "40", "0", "1", "0", "60", "0"};
    for (int r = 0; r < 7; ++r)
      model->setItem(r, 1, new QTableWidgetItem(first[r]));
    correlation->ctlAs<forms::FormsComboBox>("cmbDirection")->SetListIndex(0);
    correlation->ctlAs<forms::FormsComboBox>("cmbFirstCorrelationModel")->SetListIndex(1);
    Box(11, "txtNugget")->setText("0.5");
    // A first run on the complete entries must pass. Only then is it certain that the later
    // refusal comes from the one entry emptied below.
    responder.clear();
    panel.CheckForm(5);
    ASSERT_TRUE(gbStepParametersOK) << responder.promptTexts().join("|").toStdString();
    if (c.grid)
      c.grid->setItem(c.row, 1, new QTableWidgetItem(""));
    else
      Box(11, "txtNugget")->clear();
    // Leaves the correlation step, so that the refusal has to name it and bring it back.
    gcolStepForms->setCurrentStepForm(gcolStepForms->Item(1));
    responder.clear();
    panel.CheckForm(5);
    EXPECT_FALSE(gbStepParametersOK);
    EXPECT_EQ(responder.promptTexts(), QStringList{NamingItsStep(c.refusal, 11)});
    EXPECT_TRUE(panel.CheckWasCanceled()) << "the error picture would be drawn";
    EXPECT_EQ(gcolStepForms->CurrentStepForm(), correlation) << "the step is not on screen";
    // The nugget case has no grid and is therefore left out of the cell comparison.
    if (c.grid) {
      EXPECT_EQ(c.grid->currentRow(), c.row);
      EXPECT_EQ(c.grid->currentColumn(), 1);
    }
    // Told on the step itself, the refusal does not name it.
    responder.clear();
    // The first refusal has put the correlation step on screen, so the same fault is now told
    // without the step's name.
    panel.CheckForm(5);
    EXPECT_EQ(responder.promptTexts(), QStringList{c.refusal});
  }
}

// The entries for new samples and tie breaking are deliberately ones that would matter for other
// designs; design 13 passes because they are not looked at.
TEST_F(ChecksTest, TheThreeDHotSpotDesignSkipsTheNewSampleRows) {
  ChooseDesign(13);
  // The three ellipse radii and the number of simulations are this design's own entries and have
  // to be filled for the pass.
  for (const char *radius : {"txtMorvelEllipgridEllipseXLength", "txtMorvelEllipgridEllipseYLength",
                             "txtMorvelEllipgridEllipseZLength"})
    Box(16, radius)->setText("2");
  Box(16, "txtMorvelEllipgridNumberOfSimulations")->setText("10");
  gcolStepForms->Item(16)->ctlAs<QAbstractButton>("optNumberOfNewSamples", 0)->setChecked(true);
  gcolStepForms->Item(16)->ctlAs<QAbstractButton>("optTieBreak", 1)->setChecked(true);
  // A seed of -1 is not above zero and would be refused where the random tie breaker counts.
  Box(16, "txtRandomSeedForTieBreaker")->setText("-1");
  responder.clear();
  panel.CheckForm(13);
  EXPECT_TRUE(gbStepParametersOK);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(ChecksTest, ARandomTieBreakerSeedMustBeAWholeNumberAboveZero) {
  ChooseDesign(1);
  Settings(1).setChosenInterpolationScheme(1);
  // Option 1 is the random tie breaker, the one that uses the seed.
  gcolStepForms->Item(16)->ctlAs<QAbstractButton>("optTieBreak", 1)->setChecked(true);
  // An empty seed is accepted. Zero, a fraction, a text and a number too large for the seed are
  // refused with the same message.
  const std::pair<const char *, bool> cases[] = {{"", true},     {"7", true},  {"0", false},
                                                 {"2.5", false}, {"x", false}, {"1e12", false}};
  for (auto [seed, passes] : cases) {
    Box(16, "txtRandomSeedForTieBreaker")->setText(seed);
    // Starts as a refusal, so a pass has to be written by the check.
    bool ok = false;
    responder.clear();
    // Calls the step's check directly, with the design number as its second argument, so no other
    // rule of CheckForm can interfere.
    gcolStepForms->Get<frmStepSampleDesign>(16)->CheckTieBreakerOptions(ok, 1);
    EXPECT_EQ(ok, passes) << seed;
    if (!passes) {
      EXPECT_EQ(responder.promptTexts(),
                QStringList{"Random seed for tie breaker must be an integer greater than "
                            "zero."})
          << seed;
    }
  }
  // Designs that do not break ties, and the other tie-break options, ignore the seed.
  bool ok = false;
  // The box still holds "1e12" from the last case, so design 26 passes in spite of a bad seed.
  gcolStepForms->Get<frmStepSampleDesign>(16)->CheckTieBreakerOptions(ok, 26);
  EXPECT_TRUE(ok);
  // Now the design does break ties, but option 2 does not use the seed, which still is "1e12".
  gcolStepForms->Item(16)->ctlAs<QAbstractButton>("optTieBreak", 2)->setChecked(true);
  gcolStepForms->Get<frmStepSampleDesign>(16)->CheckTieBreakerOptions(ok, 1);
  EXPECT_TRUE(ok);
}

// The store keeps the tie-break seed as a whole number: a seed that is not one is refused on
// the way to the store, whichever tie-break option is chosen, rather than kept as another number.
TEST_F(ChecksTest, ATieBreakerSeedIsStoredOnlyAsTheWholeNumberItShows) {
  ChooseDesign(1);
  // Chooses an option that ignores the seed in the picture check, to show that the check before
  // storing does not depend on it.
  gcolStepForms->Item(16)->ctlAs<QAbstractButton>("optTieBreak", 2)->setChecked(true);
  const std::pair<const char *, const char *> cases[] = {
      {"", nullptr},
      {"7", nullptr},
      {"-1", nullptr}, // kept as shown; the picture check refuses it for the random tie breaker
      {"1.5", "Random seed for tie breaker must be an integer greater than zero."},
      {"1e12", "Random seed for tie breaker must be an integer greater than zero."},
      {"x", "Random seed for tie breaker must be numeric."},
  };
  // A null refusal stands for a seed that may be stored.
  for (auto [seed, refusal] : cases) {
    Box(16, "txtRandomSeedForTieBreaker")->setText(seed);
    bool valid = false;
    responder.clear();
    // This check is looser than the one before a picture: it lets -1 through, and it tells a text
    // apart from a number that is not a usable whole one.
    gcolStepForms->Get<frmStepSampleDesign>(16)->HalfwayCheckTieBreakerOptions(valid);
    // The flag starts as false, so accepted seeds prove that the check sets it.
    EXPECT_EQ(valid, refusal == nullptr) << seed;
    EXPECT_EQ(responder.promptTexts(), refusal ? QStringList{refusal} : QStringList{}) << seed;
  }
}

// Follows one pooled risk picture through a refusal and then a pass, and watches the scenario
// question, the map switch and the mouse pointer on the way.
TEST_F(ChecksTest, PooledRiskPicturesCheckEveryContaminantAndAskForTheScenario) {
  kova::CurrentSession().SetCurrentContaminant(5);
  // Analysis 2 together with content 17 is what leads to the scenario question; the end of the
  // test changes first the analysis and then the content.
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(2);
  Settings(2).setChosenInterpolationScheme(3);
  Settings(2).setEstimationOption(2);
  // The counter is compared with this starting value, so the test does not rely on it being zero.
  const long before = scenarios.scenarioChoices;
  kova::CurrentSession().Settings().mapDrawSwitch = 0;
  responder.clear();
  panel.CheckForm(17);
  EXPECT_FALSE(gbStepParametersOK);
  // The scenario was asked for even though the check ended in a refusal.
  EXPECT_EQ(scenarios.scenarioChoices, before + 1);
  EXPECT_EQ(kova::CurrentSession().Settings().mapDrawSwitch, 1);
  // After a refusal no drawing follows, so the pointer must be back to normal.
  EXPECT_EQ(forms::ScreenMousePointer(), forms::vbDefault);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("Zinc is set up to do percentile mapping."));
  EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), 5);

  // A pooled entry skips the single-contaminant rows (the typed search neighbourhood here).
  Settings(2).setEstimationOption(1);
  // A major radius of -5 would be refused for a single contaminant, so the pass shows that the
  // typed boxes are not consulted for a pooled entry.
  Box(13, "SearchParametersTextBox", 0)->setText("-5");
  responder.clear();
  panel.CheckForm(17);
  EXPECT_TRUE(gbStepParametersOK) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(scenarios.scenarioChoices, before + 2);
  // After a pass the hourglass stays on, which is why TearDown puts the pointer back.
  EXPECT_EQ(forms::ScreenMousePointer(), forms::vbHourglass);
  // Other analyses and contents ask no scenario.
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(1);
  panel.CheckForm(17);
  panel.CheckForm(8);
  EXPECT_EQ(scenarios.scenarioChoices, before + 2);
}

// The analyst leaves the scenario window of a pooled risk picture by Cancel: the check stops
// there, silently, and nothing is drawn.
TEST_F(ChecksTest, ACanceledScenarioOfAPooledRiskPictureStopsTheCheck) {
  kova::CurrentSession().SetCurrentContaminant(5);
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(2);
  // Zinc's settings are valid, so nothing but the canceled scenario can stop the check.
  Settings(2).setChosenInterpolationScheme(3);
  Settings(2).setEstimationOption(1);
  scenarios.cancel = true;
  const long before = scenarios.scenarioChoices;
  responder.clear();
  panel.CheckForm(17);
  // The window was reached once, so the silence below is a cancel and not a check that ended
  // before the question.
  EXPECT_EQ(scenarios.scenarioChoices, before + 1);
  EXPECT_FALSE(gbStepParametersOK);
  EXPECT_TRUE(panel.CheckWasCanceled()) << "a cancel, not a refusal";
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(forms::ScreenMousePointer(), forms::vbDefault);
  // The next check, with the scenario chosen, is no cancel.
  scenarios.cancel = false;
  // Runs on the same panel object, which shows that the canceled state is cleared by the next
  // check and does not stick.
  panel.CheckForm(17);
  EXPECT_FALSE(panel.CheckWasCanceled());
}

// Goes through HalfwayCheck, the check of the typed text, not through CheckForm, so no picture
// content is involved.
TEST_F(ChecksTest, ADensityAboveOneIsRefusedByTheTextCheck) {
  const char *const message =
      "You must have a numerical value greater than 0 and less than or equal to 1 for the "
      "density parameter (set decision criteria).";
  // The upper limit of 1 is included. An empty box passes although the message asks for a value,
  // and 1e300 is refused like any other number above 1.
  const std::pair<const char *, bool> cases[] = {
      {"1", true}, {"0.25", true}, {"", true}, {"1.5", false}, {"1e300", false}};
  for (auto [density, passes] : cases) {
    Box(26, "txtDensity")->setText(density);
    responder.clear();
    panel.HalfwayCheck();
    EXPECT_EQ(gbStepParametersOK, passes) << density;
    // The full list is compared, so an accepted density must not cause any prompt either.
    EXPECT_EQ(responder.promptTexts(), passes ? QStringList{} : QStringList{message}) << density;
  }
}

// ----------------------------------------------------------------- services the checks use

TEST(CheckServicesTest, PictureContentTables) {
  const PictureContentTestsFake tables;
  // Content alone does not decide. Content 1 has no grid for medium 2 but has one for medium 8,
  // and content 13 changes with the design: 29 uses a grid without interpolation, 26 uses neither.
  struct Case {
    long content, design, medium;
    bool grid, interpolant;
  } cases[] = {
      {1, 0, 2, false, false}, {5, 0, 8, false, false},  {6, 0, 2, true, false},    {8, 0, 2, true, true},
      {9, 0, 2, true, false},  {10, 0, 2, true, true},   {12, 0, 2, false, false},  {12, 0, 8, false, false},
      {13, 1, 2, true, true},  {13, 3, 2, true, true},   {13, 7, 2, false, false},  {13, 7, 8, true, false},
      {13, 14, 2, true, true}, {13, 20, 2, true, true},  {13, 26, 2, false, false}, {13, 29, 2, true, false},
      {17, 0, 2, true, true},  {33, 0, 2, true, true},   {36, 0, 2, false, false},  {37, 0, 2, true, false},
      {45, 0, 2, true, true},  {62, 0, 2, false, false}, {1, 0, 8, true, false},
  };
  for (const Case &c : cases) {
    // Mind the argument order: this call takes the design before the medium, the next one the
    // medium before the design. As these are plain numbers, a swap would compile.
    EXPECT_EQ(tables.PictureContentIsBasedOnAGridDefinition(c.content, c.design, c.medium), c.grid)
        << c.content << "/" << c.design << "/" << c.medium;
    EXPECT_EQ(tables.PictureContentUsesTheInterpolant(c.content, c.medium, c.design), c.interpolant)
        << c.content << "/" << c.design;
  }
}

} // namespace
