/*
 * Tests how the control panel copies the session's stored settings into the widgets of the step
 * forms. The fixture builds a fresh set of global objects, a small project with two contaminants
 * and stand-alone step forms, then takes them down again. A typical test writes values into the
 * session records, runs a fill for one contaminant, and reads the boxes, buttons and lists back by
 * step number and control name. Others call the interpolation step's own list filling directly.
 * Two global flags, one for the fill and one for the design lists, decide which handlers react
 * meanwhile, so several tests check their state afterwards as well.
 */
#include <QAbstractButton>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsCrossValidationInformation.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsEcologicalRiskParameters.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsMorvelEllipGridParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsResult.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsSelectionState.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepForms.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/mainwindow/MainFormStepPanelHost.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/ui/StepPanelStateReset.h"

using namespace modGlobalVariables;

namespace {

// Two contaminants are enough to fill one after the other and catch leftovers. Parameter keys
// above this number are also used: the pooled test works with key 2 + 3 = 5.
constexpr long kContaminants = 2;

// The main window's step panel host with neither the main window nor its step panel loaded.
class StandAlonePanelHost : public MainFormStepPanelHost {
public:
  // The base still receives the default main window instance. Only the two answers below differ,
  // so code that asks this host is told that neither window is loaded.
  StandAlonePanelHost() : MainFormStepPanelHost(frmTheMainForm::DefaultInstance()) {}
  bool MainFormIsLoaded() const override { return false; }
  bool StepPanelIsLoaded() const override { return false; }
};

// The members are built before SetUp runs and destroyed after TearDown, as GoogleTest does for
// each test. The panel object therefore exists before the global objects are created and outlives
// their release.
class FillInTheFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The panel of these tests stands alone: the main window's host as it is before any
    // project is shown, whatever window an earlier test of the process left open.
    InstallStepPanelHost(std::make_unique<StandAlonePanelHost>());
    // This has to come before the session lines below, which dereference records such as mediaData
    // and analysisTypes.
    CreateGlobalObjects();
    kova::CurrentSession().SetProjectKind(1);
    kova::CurrentSession().SetProjectHasSampleData(true);
    kova::CurrentSession().Contaminants().count = kContaminants;
    kova::CurrentSession().SetCurrentContaminant(1);
    kova::CurrentSession().Records().mediaData->setMediaId(2);
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(1);
    kova::CurrentSession().Records().geospatialParameters = std::make_shared<colGeospatialParameters>();
    // Stores 14 parameter sets under the keys "0" to "13", since 2 + 11 = 13 is included. The keys
    // are decimal strings, and Parameters() looks them up in the same form. Scheme 3 is Ordinary
    // Kriging, which the goals tested here all allow, so a test that leaves it alone gets no
    // message about a switched method.
    for (long c = 0; c <= kContaminants + 11; ++c) {
      auto p = std::make_shared<clsGeospatialParameters>();
      p->setChosenInterpolationScheme(3);
      kova::CurrentSession().Records().geospatialParameters->Add(std::to_string(c), p);
    }
    // The size 2 + 12 = 14 gives valid indexes 0 to 13, matching the parameter keys. The value
    // -999 marks an entry as unset, and its box is then expected to be blank.
    kova::CurrentSession().Settings().doseCriteria.assign(kContaminants + 12, -999);
    kova::CurrentSession().Settings().costPerBlock.assign(kContaminants + 12, -999);
    paneltest::ResetStepPanelState();
    // A current layer design has to exist under the name set below, because the options test
    // dereferences CurrentLayerDesign().
    auto design = std::make_shared<clsLayerDesign>();
    design->setName("Surface Only");
    kova::CurrentSession().Records().layerDesigns = std::make_shared<colLayerDesigns>();
    kova::CurrentSession().Records().layerDesigns->Add(design);
    kova::CurrentSession().Records().layerDesigns->setCurrentLayerDesignName("Surface Only");
  }
  // Undoes the set-up in reverse: the step forms go first, while the global objects still exist,
  // and then the globals. The ordinary host is put back last so that later tests in the same
  // process do not inherit the stand-alone one.
  void TearDown() override {
    gcolStepForms.reset();
    ReleaseGlobalObjects();
    InstallStepPanelHost(std::make_unique<MainFormStepPanelHost>(frmTheMainForm::DefaultInstance()));
  }

  // Returns a shared pointer to the stored set, so a setter called through it changes what the
  // next fill reads. The argument must be one of the keys made in SetUp, 0 to 13.
  std::shared_ptr<clsGeospatialParameters> Parameters(long chemical) {
    return kova::CurrentSession().Records().geospatialParameters->Item(std::to_string(chemical));
  }
  // Makes the contaminant current before filling, because the panel gets its parameters as an
  // argument but takes per-contaminant values, such as the cost per block, from the session.
  // Setting both from one number keeps them in agreement.
  void Fill(long chemical) {
    kova::CurrentSession().SetCurrentContaminant(chemical);
    panel.FillInTheForm(Parameters(chemical).get(),
                        kova::CurrentSession().Records().projectGridDefinition.get());
  }
  static StepForm *Form(long step) { return gcolStepForms->Item(step); }
  // The index picks one box of an indexed group, and -1 stands for a control outside such a group.
  // A box that is not found yields "<missing>", so the comparison fails with a readable text
  // instead of a null dereference.
  static QString Text(long step, const char *name, int index = -1) {
    auto *box = Form(step)->ctlAs<QLineEdit>(name, index);
    return box ? box->text() : QString("<missing>");
  }
  // Writes straight into the widget, without touching the stored settings. Tests use it to plant a
  // text and then see whether the fill replaces or keeps it. The named box must exist.
  static void SetText(long step, const char *name, const QString &text, int index = -1) {
    Form(step)->ctlAs<QLineEdit>(name, index)->setText(text);
  }
  // A missing button is recorded as a failure and then reported as unchecked. Without that
  // EXPECT_NE, a case expecting false would pass for a button that does not exist. ASSERT_NE
  // cannot be used here, because it needs a function returning void.
  static bool Checked(long step, const char *name, int index = -1) {
    auto *button = Form(step)->ctlAs<QAbstractButton>(name, index);
    EXPECT_NE(button, nullptr) << name << " " << index;
    return button && button->isChecked();
  }
  static forms::FormsComboBox *Combo(long step, const char *name) {
    return Form(step)->ctlAs<forms::FormsComboBox>(name);
  }
  // Collects the entries in list order, so comparing the result checks the order as well as the
  // content.
  static QStringList Entries(forms::FormsComboBox *combo) {
    QStringList entries;
    for (int i = 0; i < combo->ListCount(); ++i)
      entries << combo->List(i);
    return entries;
  }

  frmControlPanel panel;
  // Collects the texts of message boxes, so tests can check what the analyst would be told without
  // a dialog waiting for an answer.
  forms::ScriptedResponder responder;
  // Must stay declared after the responder it refers to: members are destroyed in reverse order,
  // so this one goes first and never refers to a destroyed responder.
  forms::ScopedResponder scoped{responder};
};

// One expected text. The index is -1 for a box that is not part of an indexed group.
struct BoxCase {
  long step;
  const char *name;
  int index;
  const char *expected;
};

// Stores a different kind of number in many fields and expects plain text back: 1e6 becomes
// "1000000" rather than an exponent form, 0.0001 stays "0.0001", and whole numbers such as 75 get
// no decimal point.
TEST_F(FillInTheFormTest, EveryBoxShowsItsStoredValueInGeneralNumberForm) {
  auto p = Parameters(1);
  p->setSearchRadiusAlongMajorAxis(150.5);
  p->setSearchRadiusAlongMinorAxis(75);
  p->setVerticalSearchRadius(0.25);
  p->setMajorAxisHorizontalSearchAngle(-22.5);
  p->setMajorAxisVerticalSearchAngle(10);
  // Close to the unset mark of -999 but still a real value, so it has to be shown. The carry-over
  // test stores -999.5 in the same field and expects a blank box, so the two values enclose the
  // point where this angle starts to count as unset.
  p->setRotationAngleAboutMajorAxis(-998.5);
  p->setMinimumData(4);
  p->setMaximumData(16);
  p->setOctant(3);
  p->setInverseDistancePower(2.5);
  p->setLISASearchRadius(1e6);
  kova::CurrentSession().Records().remedialDesign->setPostRemediationConcentration(1, 0.0001);
  kova::CurrentSession().Records().remedialDesign->setDensity(0.85);
  // Index 1 belongs to contaminant 1, the one filled below. These vectors are indexed by
  // contaminant number, not from zero.
  kova::CurrentSession().Settings().doseCriteria[1] = 12.75;
  kova::CurrentSession().Settings().costPerBlock[1] = 2500;
  kova::CurrentSession().Settings().numberOfNewSamples = 40;
  kova::CurrentSession().Settings().separationDistance = 12.5;
  kova::CurrentSession().Records().aocSampleDesignParameters->setNumberOfSimulations(300);
  kova::CurrentSession().Records().morvelEllipGridParameters->setEllipseXSize(30);
  kova::CurrentSession().Records().morvelEllipGridParameters->setEllipseYSize(20.5);
  kova::CurrentSession().Records().morvelEllipGridParameters->setEllipseZSize(2);
  kova::CurrentSession().Records().morvelEllipGridParameters->setNumberOfSimulations(1000);
  auto radial = kova::CurrentSession().Records().sampleDesignParameters->RadialSampleDesign();
  radial->setUserDefinedRadialAngle(45);
  radial->setNumberOfSamples(6);
  radial->setDistance(3.5);
  kova::CurrentSession().Records().sampleGridDefinition->setXSize(5);
  // Only the northing half of the sample grid is unset. Its boxes must be blank while the easting
  // boxes show 5 and 20, so the two directions are judged separately.
  kova::CurrentSession().Records().sampleGridDefinition->setYSize(-999);
  kova::CurrentSession().Records().sampleGridDefinition->setNumberOfX(20);
  kova::CurrentSession().Records().sampleGridDefinition->setNumberOfY(-999);
  // The project grid appears in step 12 and the sample grid in step 16, in boxes with the same
  // names. The values differ on purpose: 2.5 against 5 for the easting size would reveal a mix-up
  // of the two grids.
  kova::CurrentSession().Records().projectGridDefinition->setXSize(2.5);
  kova::CurrentSession().Records().projectGridDefinition->setYSize(4);
  kova::CurrentSession().Records().projectGridDefinition->setNumberOfX(40);
  kova::CurrentSession().Records().projectGridDefinition->setNumberOfY(25);

  Fill(1);

  const BoxCase cases[] = {
      {13, "SearchParametersTextBox", 0, "150.5"},
      {13, "SearchParametersTextBox", 1, "75"},
      {13, "SearchParametersTextBox", 2, "0.25"},
      {13, "SearchParametersTextBox", 3, "-22.5"},
      {13, "SearchParametersTextBox", 4, "10"},
      {13, "SearchParametersTextBox", 5, "-998.5"},
      {13, "SearchParametersTextBox", 6, "4"},
      {13, "SearchParametersTextBox", 7, "16"},
      {13, "SearchParametersTextBox", 8, "3"},
      {13, "PowerTextBox", -1, "2.5"},
      {30, "txtLISASearchRadius", -1, "1000000"},
      {26, "txtPostRemedial", -1, "0.0001"},
      {26, "txtDensity", -1, "0.85"},
      {35, "txtDoseCriteria", -1, "12.75"},
      {15, "txtCostPerBlock", -1, "2500"},
      {16, "txtNumberOfNewSamples", -1, "40"},
      {16, "txtNewSampleSeparationDistance", -1, "12.5"},
      {16, "txtNumberOfAreaOfConcernSampleSimulations", -1, "300"},
      {16, "txtMorvelEllipgridEllipseXLength", -1, "30"},
      {16, "txtMorvelEllipgridEllipseYLength", -1, "20.5"},
      {16, "txtMorvelEllipgridEllipseZLength", -1, "2"},
      {16, "txtMorvelEllipgridNumberOfSimulations", -1, "1000"},
      {16, "txtbxUserAngle", -1, "45"},
      {16, "txtbxUserNumber", -1, "6"},
      {16, "txtbxDistFixed", -1, "3.5"},
      {16, "txtSizeEasting", -1, "5"},
      {16, "txtSizeNorthing", -1, ""},
      {16, "txtNumberEasting", -1, "20"},
      {16, "txtNumberNorthing", -1, ""},
      {12, "txtSizeEasting", -1, "2.5"},
      {12, "txtSizeNorthing", -1, "4"},
      {12, "txtNumberEasting", -1, "40"},
      {12, "txtNumberNorthing", -1, "25"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Text(c.step, c.name, c.index), c.expected) << c.step << " " << c.name << " " << c.index;
  // The flag is up only while the fill runs. If it stayed up, the method list's handler would go
  // on ignoring the analyst's choices.
  EXPECT_FALSE(frmControlPanel::mbFillingInTheForm);
}

// One expected button state. Both the checked and the unchecked members of several groups are
// listed, so a fill that checks too many buttons fails as well.
struct ChoiceCase {
  long step;
  const char *name;
  int index;
  bool expected;
};

// Stored codes do not map to button indexes in one uniform way. Decision framework scale 2 checks
// option 1, whereas LISA choice 3 checks option 3 and estimation option 2 checks option 2. Keep
// the offset of the individual group in mind when adding a case.
TEST_F(FillInTheFormTest, CheckBoxesAndOptionGroupsFollowTheStoredFlagsAndCodes) {
  kova::CurrentSession().Settings().coreSamples = true;
  kova::CurrentSession().Records().sampleDesignParameters->setShowSamplesOnOtherLayers(true);
  kova::CurrentSession().Records().crossValidationInformation->setPlotError(false);
  kova::CurrentSession().Records().crossValidationInformation->setPlotAbsoluteError(false);
  kova::CurrentSession().Records().crossValidationInformation->setPlotPercentageError(true);
  gbShowOnlyActivePolygons = false;
  kova::CurrentSession().Settings().useOnlySelectedData = true;
  kova::CurrentSession().Settings().showOnlyRegisteredContaminants = true;
  kova::CurrentSession().Records().remedialDesign->setCalculateOverBurden(true);
  kova::CurrentSession().Records().remedialDesign->setDecisionFrameworkScale(2);
  kova::CurrentSession().Records().ecologicalRiskParameters->setDecisionBasis(1);
  kova::CurrentSession().Settings().useSeparationDistance = true;
  // False selects the second option of the group, index 1, and leaves index 0 unchecked.
  kova::CurrentSession().Records().aocSampleDesignParameters->setMinimizeAreaOfConcern(false);
  Parameters(1)->setLISAModelChoice(3);
  Parameters(1)->setEstimationOption(2);
  auto radial = kova::CurrentSession().Records().sampleDesignParameters->RadialSampleDesign();
  // Radial type 4 is the user-defined layout. Only then does the user type matter as a further
  // choice, and its value 2 stands for the number of samples rather than the angle.
  radial->setRadialType(4);
  radial->setUserType(2);
  kova::CurrentSession()
      .Records()
      .layerDesigns->CurrentLayerDesign()
      ->setVerticalInterpolationOptionForAllLayers(0);
  kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign()->setFixed(
      true); // shown for fixed designs too

  Fill(1);

  const ChoiceCase cases[] = {
      {16, "chkCoreSample", -1, true},
      {16, "chkShowSamplesOnOtherLayers", -1, true},
      {28, "optCrossValidateOptions", 0, false},
      {28, "optCrossValidateOptions", 1, false},
      {28, "optCrossValidateOptions", 2, true},
      {23, "chkShowOnlyActivePolygons", -1, false},
      {23, "chkUseOnlySelectedData", -1, true},
      {1, "chkIncludeOnlyRegisteredContaminants", -1, true},
      {26, "chkCalculateOverburden", -1, true},
      {26, "DecisionFrameworkOption", 0, false},
      {26, "DecisionFrameworkOption", 1, true},
      {35, "optEcoDecisionBenchmarkBased", -1, true},
      {35, "optEcoDecisionDoseBased", -1, false},
      {16, "chkNewSampleSeparation", -1, true},
      {16, "optAreaOfConcernSampleDesign", 0, false},
      {16, "optAreaOfConcernSampleDesign", 1, true},
      {30, "optLISAChoice", 3, true},
      {30, "optLISAChoice", 2, false},
      {14, "optIKParameter", 2, true}, // "Percentile"
      {16, "rbtnUserDefined", -1, true},
      {16, "rbtnCorners", -1, false},
      {16, "rbtnSampleNum", -1, true},
      {16, "rbtnAngle", -1, false},
      {23, "optLayerInterpolatePoint", 0, true}, // "At the top"
      {23, "optLayerInterpolatePoint", 1, false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Checked(c.step, c.name, c.index), c.expected) << c.step << " " << c.name << " " << c.index;
}

// The first fill puts text into the boxes and the second one, for a contaminant with unset values,
// has to remove it. A fill that merely skipped unset values would leave the first contaminant's
// numbers on display under the second one's name.
TEST_F(FillInTheFormTest, UnsetValuesNeverCarryOverFromThePreviousContaminant) {
  auto first = Parameters(1);
  first->setSearchRadiusAlongMajorAxis(50);
  first->setSearchRadiusAlongMinorAxis(25);
  first->setVerticalSearchRadius(5);
  first->setMajorAxisHorizontalSearchAngle(30);
  first->setMajorAxisVerticalSearchAngle(15);
  first->setRotationAngleAboutMajorAxis(12);
  first->setMinimumData(4);
  first->setMaximumData(12);
  first->setOctant(2);
  first->setInverseDistancePower(2);
  first->setLISASearchRadius(7);
  kova::CurrentSession().Settings().costPerBlock[1] = 80;
  kova::CurrentSession().Settings().doseCriteria[1] = 3;
  kova::CurrentSession().Records().remedialDesign->setPostRemediationConcentration(1, 1.5);
  Fill(1);
  // These two checks stop the test if the first fill wrote nothing, because blank boxes after the
  // second fill would then prove nothing.
  ASSERT_EQ(Text(13, "SearchParametersTextBox", 0), "50");
  ASSERT_EQ(Text(15, "txtCostPerBlock"), "80");

  auto second = Parameters(2);
  // The list holds member function pointers, and a braced list in a range-based for needs them to
  // share one type. Setters with another signature, or needing another value, have to be called
  // separately as below.
  for (auto set :
       {&clsGeospatialParameters::setSearchRadiusAlongMajorAxis,
        &clsGeospatialParameters::setSearchRadiusAlongMinorAxis,
        &clsGeospatialParameters::setVerticalSearchRadius,
        &clsGeospatialParameters::setMajorAxisHorizontalSearchAngle,
        &clsGeospatialParameters::setMajorAxisVerticalSearchAngle,
        &clsGeospatialParameters::setInverseDistancePower, &clsGeospatialParameters::setLISASearchRadius})
    ((*second).*set)(-999);
  // Lies beyond -999 instead of being equal to it, so an exact comparison with the mark would
  // wrongly show this angle.
  second->setRotationAngleAboutMajorAxis(-999.5);
  second->setMinimumData(-999);
  second->setMaximumData(-999);
  second->setOctant(-999);
  // This is one setting for the whole project, so it has to be cleared by hand. The cost and dose
  // entries of contaminant 2 need no such line: they still hold the -999 from SetUp.
  kova::CurrentSession().Settings().numberOfNewSamples = -999;
  Fill(2);

  for (int i = 0; i <= 8; ++i)
    EXPECT_EQ(Text(13, "SearchParametersTextBox", i), "") << i;
  EXPECT_EQ(Text(13, "PowerTextBox"), "");
  EXPECT_EQ(Text(30, "txtLISASearchRadius"), "");
  EXPECT_EQ(Text(15, "txtCostPerBlock"), "");
  EXPECT_EQ(Text(35, "txtDoseCriteria"), "");
  EXPECT_EQ(Text(16, "txtNumberOfNewSamples"), "");
  // An unset backfill concentration shows as 0.
  EXPECT_EQ(Text(26, "txtPostRemedial"), "0");
}

// The text depends on the distance alone and the check box on the flag alone. A distance of 0 or
// -3 gives a blank box although the flag is on, while 12.5 is shown although the flag is off.
TEST_F(FillInTheFormTest, SeparationDistanceShowsOnlyWhenPositive) {
  const struct {
    double distance;
    bool used;
    const char *expected;
  } cases[] = {{0, true, ""}, {-3, true, ""}, {12.5, false, "12.5"}, {1e-3, true, "0.001"}};
  for (const auto &c : cases) {
    // Planted in every round so that a blank box can only come from the fill clearing it, not from
    // the box having been empty already.
    SetText(16, "txtNewSampleSeparationDistance", "left over");
    kova::CurrentSession().Settings().separationDistance = c.distance;
    kova::CurrentSession().Settings().useSeparationDistance = c.used;
    Fill(1);
    EXPECT_EQ(Text(16, "txtNewSampleSeparationDistance"), c.expected) << c.distance;
    EXPECT_EQ(Checked(16, "chkNewSampleSeparation"), c.used) << c.distance;
  }
}

// The "kept" texts show which boxes the fill leaves alone. Boxes tied to a contaminant must still
// hold them afterwards, while the project-wide number of new samples must have replaced its own.
TEST_F(FillInTheFormTest, WithoutACurrentContaminantOnlyTheSharedSettingsAreShown) {
  SetText(16, "txtNumberOfNewSamples", "kept");
  SetText(15, "txtCostPerBlock", "kept");
  SetText(13, "SearchParametersTextBox", "kept", 0);
  // Option 0 is chosen by hand while the stored scale 2 would check option 1. If option 0 is still
  // checked at the end, the fill did not touch this group.
  Form(26)->ctlAs<forms::FormsOptionButton>("DecisionFrameworkOption", 0)->SetValue(true);
  kova::CurrentSession().Records().remedialDesign->setDecisionFrameworkScale(2);
  kova::CurrentSession().Settings().numberOfNewSamples = 12;
  kova::CurrentSession().Settings().coreSamples = true;
  kova::CurrentSession().Records().projectGridDefinition->setNumberOfX(33);

  kova::CurrentSession().SetCurrentContaminant(0);
  // Called directly instead of through Fill(), which would pass the parameter set stored under
  // "0". Without a contaminant the panel gets a null pointer for the parameters and must not read
  // through it.
  panel.FillInTheForm(nullptr, kova::CurrentSession().Records().projectGridDefinition.get());

  EXPECT_EQ(Text(15, "txtCostPerBlock"), "kept");
  EXPECT_EQ(Text(13, "SearchParametersTextBox", 0), "kept");
  EXPECT_TRUE(Checked(26, "DecisionFrameworkOption", 0));
  // The settings shared by all contaminants are shown all the same, the project's number of new
  // samples among them (the store takes the box back).
  EXPECT_EQ(Text(16, "txtNumberOfNewSamples"), "12");
  EXPECT_TRUE(Checked(16, "chkCoreSample"));
  EXPECT_EQ(Text(12, "txtNumberEasting"), "33");
  EXPECT_FALSE(frmControlPanel::mbFillingInTheForm);
}

// Every box gets a text first, so the test can tell emptied boxes from those left as they were.
TEST_F(FillInTheFormTest, PooledEntryEmptiesTheSearchBoxesAndKeepsDensityBackfillAndLisa) {
  for (int i = 0; i <= 8; ++i)
    SetText(13, "SearchParametersTextBox", "9", i);
  SetText(13, "PowerTextBox", "2");
  SetText(26, "txtDensity", "0.7");
  SetText(26, "txtPostRemedial", "4");
  SetText(30, "txtLISASearchRadius", "11");
  // Differs from the 0.7 in the box, so a fill that wrote the stored density would be noticed.
  kova::CurrentSession().Records().remedialDesign->setDensity(0.2);
  // Gives 5, which is above the number of contaminants but within the stored keys 0 to 13.
  const long pooled = kContaminants + 3;
  // A real radius is stored, yet its box must end up blank: for a pooled entry the search boxes
  // are emptied whatever the parameters hold.
  Parameters(pooled)->setSearchRadiusAlongMajorAxis(99);

  Fill(pooled);

  for (int i = 0; i <= 8; ++i)
    EXPECT_EQ(Text(13, "SearchParametersTextBox", i), "") << i;
  EXPECT_EQ(Text(13, "PowerTextBox"), "");
  EXPECT_EQ(Text(26, "txtDensity"), "0.7");
  EXPECT_EQ(Text(26, "txtPostRemedial"), "4");
  EXPECT_EQ(Text(30, "txtLISASearchRadius"), "11");
  EXPECT_EQ(Entries(Combo(14, "cmbInterpolationMethod")), QStringList{"Not applicable"});
}

// The list depends on the goal, on whether the data are three-dimensional and, as the two cases
// for goal 18 show, on the design type. For goal 1, the step to three dimensions removes Natural
// Neighbor and keeps the other four in order.
TEST_F(FillInTheFormTest, InterpolationListFollowsGoalDataAndDesign) {
  const struct {
    long goal;
    bool threeD;
    long designType; // design type of the sampling step's chosen entry
    QStringList expected;
  } cases[] = {
      {1,
       false,
       0,
       {"Natural Neighbor", "Inverse Distance", "Ordinary Kriging", "Indicator Kriging", "Nearest Neighbor"}},
      {1, true, 0, {"Inverse Distance", "Ordinary Kriging", "Indicator Kriging", "Nearest Neighbor"}},
      {8, false, 0, {"Ordinary Kriging"}},
      {9, true, 0, {"Ordinary Kriging", "Indicator Kriging"}},
      {18, false, 4, {"Ordinary Kriging", "Indicator Kriging"}},
      {18,
       false,
       1,
       {"Natural Neighbor", "Inverse Distance", "Ordinary Kriging", "Indicator Kriging", "Nearest Neighbor"}},
  };
  auto *methods = Combo(14, "cmbInterpolationMethod");
  for (const auto &c : cases) {
    auto *form = gcolStepForms->Get<frmStepInterpolationChoice>(14);
    std::vector<long> choices;
    form->FillInTheInterpolationForm(*methods, 1, kContaminants, *Parameters(1), c.threeD, c.goal,
                                     c.designType, choices, false);
    EXPECT_EQ(Entries(methods), c.expected) << c.goal << " " << c.threeD;
    // The codes are stored from index 1, so the vector is one longer than the list: one entry
    // gives size 2. The ASSERT also protects the subscript below. For goal 8 the chosen row 0
    // leads to choices[1], and for goal 1 in two dimensions row 2 leads to choices[3].
    ASSERT_EQ(choices.size(), static_cast<size_t>(c.expected.size() + 1));
    // Ordinary kriging is offered everywhere and stays selected.
    EXPECT_EQ(choices[static_cast<size_t>(methods->ListIndex() + 1)], 3) << c.goal;
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join(" | ").toStdString();
}

// Runs the same kind of list filling twice, once by direct call and once within a whole fill, to
// show that a change of method is stored and announced only in the first case.
TEST_F(FillInTheFormTest, AMethodTheGoalDoesNotAllowIsSwitchedWithAMessageButNotStoredDuringTheFill) {
  Parameters(1)->setChosenInterpolationScheme(2);
  auto *methods = Combo(14, "cmbInterpolationMethod");
  auto *form = gcolStepForms->Get<frmStepInterpolationChoice>(14);
  int methodChanges = 0;
  form->MethodChanged = [&] { ++methodChanges; };

  // Outside the fill, the switch reaches the contaminant at once.
  std::vector<long> &choices = modGlobalVariables::galMethodOfComboIndex;
  // Goal 8 offers Ordinary Kriging alone, so the stored method 2 is not in the list. The form
  // selects the first entry, stores its code 3 and calls MethodChanged once.
  form->FillInTheInterpolationForm(*methods, 1, kContaminants, *Parameters(1), false, 8, 0, choices, false);
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{"Your current interpolation choice (Inverse Distance) cannot be used with this analysis. "
                  "Switching to the first valid interpolation scheme (Ordinary Kriging). A variance map "
                  "is always made with Ordinary Kriging, the only valid interpolant for it."});
  EXPECT_EQ(Parameters(1)->ChosenInterpolationScheme(), 3);
  EXPECT_EQ(methodChanges, 1);

  // During the fill the method list's handler keeps still: the method is stored later.
  Parameters(2)->setChosenInterpolationScheme(1);
  // Stored so that the fill has a percentile to show even though no handler reacts to the method.
  Parameters(2)->setEstimationPercentile(0.9);
  // Forgets the message from the direct call, so the final check sees only what the fill itself
  // caused.
  responder.clear();
  Fill(2);
  EXPECT_EQ(methods->Text(), "Nearest Neighbor");
  EXPECT_EQ(Parameters(2)->ChosenInterpolationScheme(), 1);
  EXPECT_EQ(methodChanges, 1);
  EXPECT_EQ(Text(14, "txtPercentile"), "0.9");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// The switch names the step where another method can be chosen, and speaks of variance
// mapping only in that goal, whose steps leave the method step out.
TEST_F(FillInTheFormTest, TheSwitchMessageNamesTheMethodStepOrWhyAVarianceMapHasNoChoice) {
  // The stored codes name the rejected method in the message: 1 is Nearest Neighbor, 2 is Inverse
  // Distance and 5 is Natural Neighbor. In each case that method is missing from the list for the
  // goal and design type.
  const struct {
    long goal, designType, stored;
    QString expected;
  } cases[] = {
      {8, 0, 2,
       "Your current interpolation choice (Inverse Distance) cannot be used with this analysis. Switching to "
       "the first valid interpolation scheme (Ordinary Kriging). A variance map is always made with Ordinary "
       "Kriging, the only valid interpolant for it."},
      {9, 0, 5,
       "Your current interpolation choice (Natural Neighbor) cannot be used with this analysis. Switching to "
       "the first valid interpolation scheme (Ordinary Kriging). You may wish to switch to another valid "
       "interpolant under the step \"Interpolation methods\"."},
      {18, 4, 1,
       "Your current interpolation choice (Nearest Neighbor) cannot be used with this analysis. Switching to "
       "the first valid interpolation scheme (Ordinary Kriging). You may wish to switch to another valid "
       "interpolant under the step \"Interpolation methods\"."},
  };
  auto *methods = Combo(14, "cmbInterpolationMethod");
  auto *form = gcolStepForms->Get<frmStepInterpolationChoice>(14);
  for (const auto &c : cases) {
    // Has to be set again in each round, because a switch outside the fill can replace the stored
    // method with the valid one.
    Parameters(1)->setChosenInterpolationScheme(c.stored);
    responder.clear();
    std::vector<long> choices;
    form->FillInTheInterpolationForm(*methods, 1, kContaminants, *Parameters(1), false, c.goal, c.designType,
                                     choices, false);
    EXPECT_EQ(responder.promptTexts(), QStringList{c.expected}) << c.goal;
  }
}

// A change of data name fills the method list in the fill of the steps (the switch is not yet
// stored) and again at the design list's click (where it is): the analyst is told once. A fill
// that finds the method allowed ends what was told, so a later switch is told again.
TEST_F(FillInTheFormTest, ASwitchOfMethodIsToldOnceThoughTheListIsFilledTwice) {
  Parameters(1)->setChosenInterpolationScheme(2);
  auto *methods = Combo(14, "cmbInterpolationMethod");
  auto *form = gcolStepForms->Get<frmStepInterpolationChoice>(14);
  std::vector<long> &choices = modGlobalVariables::galMethodOfComboIndex;
  // Counts only messages containing this phrase, so prompts about anything else do not affect the
  // result.
  const auto switchesTold = [&] {
    return responder.promptTexts().filter("cannot be used with this analysis").size();
  };
  kova::CurrentSession().SetCurrentContaminant(1);
  // Imitates the state inside a whole fill. The list is filled and the switch is told, but method
  // 2 stays stored, so the next call meets the same disallowed method again and must switch
  // silently.
  frmControlPanel::mbFillingInTheForm = true;
  form->FillInTheInterpolationForm(*methods, 1, kContaminants, *Parameters(1), false, 9, 0, choices, false);
  frmControlPanel::mbFillingInTheForm = false;
  EXPECT_EQ(Parameters(1)->ChosenInterpolationScheme(), 2);
  form->FillInTheInterpolationForm(*methods, 1, kContaminants, *Parameters(1), false, 9, 0, choices, false);
  EXPECT_EQ(Parameters(1)->ChosenInterpolationScheme(), 3);
  EXPECT_EQ(methods->Text(), "Ordinary Kriging");
  EXPECT_EQ(switchesTold(), 1);

  // Method 3 is stored by now and allowed, so this call ends the earlier telling. When method 2 is
  // put back and the list is filled again, the count has to rise from 1 to 2.
  form->FillInTheInterpolationForm(*methods, 1, kContaminants, *Parameters(1), false, 9, 0, choices, false);
  Parameters(1)->setChosenInterpolationScheme(2);
  form->FillInTheInterpolationForm(*methods, 1, kContaminants, *Parameters(1), false, 9, 0, choices, false);
  EXPECT_EQ(switchesTold(), 2);
}

// An error raised inside the fill must still reach the caller, but both flags have to be lowered
// on the way out. Otherwise the handlers that check them would stay silent for the rest of the
// session.
TEST_F(FillInTheFormTest, AFailurePartWayLeavesNoHandlerMuted) {
  auto *decision = gcolStepForms->Get<frmStepDecisionFramework>(26);
  decision->ApplyCommandState = [] { vbrt::Raise(91, "Object variable or With block variable not set"); };
  kova::CurrentSession().Records().remedialDesign->setDecisionFrameworkScale(1);
  decision->ctlAs<forms::FormsOptionButton>("DecisionFrameworkOption", 0)->setChecked(false);
  // Raised here as a caller switching contaminants would do. The fill clears it even though it did
  // not set it itself.
  gbFillingDesignList = true;
  EXPECT_THROW(Fill(1), vbrt::RtError);
  EXPECT_FALSE(frmControlPanel::mbFillingInTheForm);
  EXPECT_FALSE(gbFillingDesignList);
}

TEST_F(FillInTheFormTest, DesignListsAreRefilledUnderTheDesignListFlag) {
  auto *sampling = gcolStepForms->Get<frmStepSampleDesign>(16);
  auto *marssim = gcolStepForms->Get<frmStepSetupMarssimSampling>(32);
  // One counter for each list: results started by a custom design, and designs picked in the
  // MARSSIM list.
  int showResults = 0, designPicks = 0;
  sampling->ShowResults = [&] { ++showResults; };
  marssim->DesignPicked = [&] { ++designPicks; };
  auto survey = std::make_shared<clsMARSSIMSampleDesign>();
  survey->setName("North field");
  kova::CurrentSession().Records().marssimSampleDesigns->Add("North field", survey);
  kova::CurrentSession().Records().marssimSampleDesign = survey;
  // The entry at index 0 is not shown. The list starts with the name at index 1, so four names
  // give three rows.
  kova::CurrentSession().Settings().customDesignNames = {"", "(New)", "Fence line", "Ditch"};
  kova::CurrentSession().Settings().customDesignName = "Ditch";

  // The custom design list is refilled before the flag is set, so a chosen design
  // starts "Show The Results" unless the caller holds the flag.
  Fill(1);
  EXPECT_EQ(Entries(Combo(16, "cmbJudgementalDesign")), (QStringList{"(New)", "Fence line", "Ditch"}));
  EXPECT_EQ(Combo(16, "cmbJudgementalDesign")->Text(), "Ditch");
  EXPECT_EQ(showResults, 1);
  // Only "North field" was stored. The "(New)" row is put in front by the filling of the list.
  EXPECT_EQ(Entries(Combo(32, "cmbMARSSIMSampleDesignList")), (QStringList{"(New)", "North field"}));
  EXPECT_EQ(Combo(32, "cmbMARSSIMSampleDesignList")->Text(), "North field");
  EXPECT_EQ(Entries(Combo(32, "cmbSimpleGridStyle")), (QStringList{"Square", "Triangular"}));
  EXPECT_EQ(Combo(32, "cmbSimpleGridStyle")->Text(), "Triangular");
  EXPECT_EQ(designPicks, 0);
  EXPECT_FALSE(gbFillingDesignList);

  // A caller that switches contaminants holds the flag around the fill; the flag is
  // clear afterwards all the same.
  kova::CurrentSession().Settings().customDesignName = "Fence line";
  // With no current survey design the MARSSIM list falls back to its "(New)" row, although "North
  // field" is still in the collection.
  kova::CurrentSession().Records().marssimSampleDesign.reset();
  gbFillingDesignList = true;
  Fill(2);
  EXPECT_EQ(showResults, 1);
  EXPECT_EQ(Combo(32, "cmbMARSSIMSampleDesignList")->Text(), "(New)");
  EXPECT_FALSE(gbFillingDesignList);

  // A missing name selects the first entry, "(New)", which never starts a picture.
  kova::CurrentSession().Settings().customDesignName = "Gone";
  Fill(1);
  EXPECT_EQ(Combo(16, "cmbJudgementalDesign")->Text(), "(New)");
  EXPECT_EQ(showResults, 1);

  // Picks by the analyst are heard.
  Combo(32, "cmbMARSSIMSampleDesignList")->SetListIndex(1);
  // Row 1 is "North field". The flag is down after the fill, so this selection counts as a pick,
  // unlike those made while the list was being filled.
  EXPECT_EQ(designPicks, 1);
}

// Three extents compete: the analyst's own, the one of the result and the one of the survey
// design. Comparing shared pointers checks identity, so the fill must hand over the very object
// and not one with equal values.
TEST_F(FillInTheFormTest, SiteBoundariesInEffectFollowTheSituation) {
  auto userDefined = kova::CurrentSession().Records().userDefinedSite;
  userDefined->setEastingMinimum(1000);
  userDefined->setEastingMaximum(1250.5);
  userDefined->setNorthingMinimum(-40);
  userDefined->setNorthingMaximum(60);
  auto resultExtent = std::make_shared<clsDataSpatialExtent>();
  kova::CurrentSession().Records().result = std::make_shared<clsResult>();
  kova::CurrentSession().Records().result->setDataExtent(resultExtent);
  auto surveyExtent = std::make_shared<clsDataSpatialExtent>();
  auto survey = std::make_shared<clsMARSSIMSampleDesign>();
  survey->setSiteBoundaries(surveyExtent);
  survey->setMARSSIMDesignWasLocked(true);
  kova::CurrentSession().Records().marssimSampleDesign = survey;

  // The cases vary few inputs at a time. For kind 2, changing the goal from 1 to 27 moves from the
  // analyst's extent to the survey's. For kind 1, medium 10 brings in the result's extent and
  // analysis 5 the survey's.
  const struct {
    long kind, medium, analysis, goal;
    std::shared_ptr<clsDataSpatialExtent> expected;
    bool userDefinedFlag;
  } cases[] = {
      {2, 9, 1, 1, userDefined, true},    {2, 9, 1, 27, surveyExtent, false}, {1, 2, 1, 1, userDefined, true},
      {1, 10, 1, 1, resultExtent, false}, {1, 2, 5, 1, surveyExtent, false},
  };
  for (const auto &c : cases) {
    kova::CurrentSession().SetProjectKind(c.kind);
    kova::CurrentSession().Records().mediaData->setMediaId(c.medium);
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(c.analysis);
    kova::CurrentSession().Selection()->setInterview(c.goal);
    // A new extent that matches none of the three, so a match afterwards must come from this
    // round's fill and not from the round before.
    kova::CurrentSession().Records().siteBoundaries = std::make_shared<clsDataSpatialExtent>();
    Fill(1);
    EXPECT_EQ(kova::CurrentSession().Records().siteBoundaries, c.expected)
        << c.kind << " " << c.medium << " " << c.analysis << " " << c.goal;
    EXPECT_EQ(gbUserBoundariesAreDefined, c.userDefinedFlag) << c.kind << " " << c.medium;
  }
  // The analyst's own boundaries are shown in the site set-up step's extent boxes.
  kova::CurrentSession().SetProjectKind(2);
  // The loop ends with kind 1 and the survey's extent in effect. Kind 2 with goal 1 brings the
  // analyst's boundaries back before the boxes are read.
  kova::CurrentSession().Selection()->setInterview(1);
  Fill(1);
  EXPECT_EQ(Text(23, "txtMinEastingExtent"), "1000");
  EXPECT_EQ(Text(23, "txtMaxEastingExtent"), "1250.5");
  EXPECT_EQ(Text(23, "txtMinNorthingExtent"), "-40");
  EXPECT_EQ(Text(23, "txtMaxNorthingExtent"), "60");
}

} // namespace
