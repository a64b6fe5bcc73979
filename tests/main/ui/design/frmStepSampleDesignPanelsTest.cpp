// The smaller panels of the sampling step: the radial types and their preview, the check
// boxes the step panel reads through the form, the seed and radial checks, and the design a
// reopened project shows again.
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureFlags.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/design/DesignSteps.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/ui/design/SampleDesignStepFixture.h"

using namespace modGlobalVariables;

namespace {

// Colours are written with red in the lowest byte and blue in the third, so 0xFF is red and
// 0xFF0000 is blue, the reverse of the usual RRGGBB order.
constexpr long kRed = 0xFF;
constexpr long kBlue = 0xFF0000;
constexpr long kWhite = 0xFFFFFF;
constexpr double kPi = 3.14159265358979323846;

class SampleDesignPanelsTest : public SampleDesignStepFixture {
protected:
  // Looks the step up again at each call and dereferences the result directly, so entry 16 of
  // gcolStepForms has to exist before a test uses any of the helpers below.
  frmStepSampleDesign &Form() { return *gcolStepForms->Get<frmStepSampleDesign>(16); }
  void Choose(const char *option) { Form().ctlAs<forms::FormsOptionButton>(option)->SetValue(true); }
  void Type(const char *box, const QString &text) { Form().ctlAs<QLineEdit>(box)->setText(text); }
  QString Typed(const char *box) { return Form().ctlAs<QLineEdit>(box)->text(); }
  // A click of the analyst: the box turns over.
  void Click(const char *box) { Form().ctlAs<forms::FormsCheckBox>(box)->click(); }
  // Compares with vbChecked, so any other value of the box counts as not ticked.
  bool Ticked(const char *box) {
    return Form().ctlAs<forms::FormsCheckBox>(box)->Value() == forms::vbChecked;
  }
  // The colour of the preview at the point of the unit circle at `degrees`.
  long RingColour(double degrees) {
    // Point takes the picture's own coordinates, with the centre at (0, 0) and the ring at radius
    // 1. The angle is turned into radians for cos and sin: 45 degrees is read at about (0.707,
    // 0.707).
    forms::PictureBox *preview = Form().RadialPreview();
    return preview->Point(std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180));
  }
  // A ring drawn every `step` degrees from `start`: a new sample at each of its points and
  // none halfway between two of them.
  void ExpectRing(double step, double start, const std::string &what) {
    // With step 100 and start 30 this expects red at 30, 130, 230 and 330, and white at 80, 180
    // and 280.
    for (double a = start; a <= 360; a += step) {
      EXPECT_EQ(RingColour(a), kRed) << what << " at " << a;
      // A midpoint at or past 360 is skipped because it wraps round to where the ring closes
      // unevenly. In the same example it would be 380, that is 20 degrees, only 10 short of the
      // sample at 30.
      if (a + step / 2 < 360)
        EXPECT_EQ(RingColour(a + step / 2), kWhite) << what << " at " << a + step / 2;
    }
  }
  // A click on a disabled button does nothing in Qt, and the fixed radial types disable this one,
  // so rbtnUserDefined must be chosen before a preview is asked for.
  void Preview() { Form().ctlAs<QPushButton>("cmbPreview")->click(); }
};

// The cases run on one form without a reset, so a ring left over from the type before would show:
// 45 is red for rbtnCorners and has to be white again for rbtnNeighbors.
TEST_F(SampleDesignPanelsTest, EachFixedRadialTypeDrawsItsRing) {
  struct Case {
    const char *type;
    // The drawn angles follow from start plus multiples of step: 45 with step 90 gives 45, 135,
    // 225 and 315. The empty ones lie well between samples, such as 200 between 180 and 225.
    double step, start;
    std::vector<double> drawn, empty;
  } cases[] = {{"rbtnCorners", 90, 45, {45, 135, 225, 315}, {0, 90, 180, 270}},
               {"rbtnNeighbors", 90, 0, {0, 90, 180, 270}, {45, 135, 225, 315}},
               {"rbtnBoth", 45, 0, {0, 45, 90, 135, 180, 225, 270, 315}, {22.5, 112.5, 200}}};
  for (const Case &c : cases) {
    Choose(c.type);
    EXPECT_EQ(Form().mdRadialAngle, c.step) << c.type;
    EXPECT_EQ(Form().mdAngleOffset, c.start) << c.type;
    for (double d : c.drawn)
      EXPECT_EQ(RingColour(d), kRed) << c.type << " " << d;
    for (double d : c.empty)
      EXPECT_EQ(RingColour(d), kWhite) << c.type << " " << d;
    // The sample in the centre keeps its own colour, which tells it from the red ring around it.
    EXPECT_EQ(Form().RadialPreview()->Point(0, 0), kBlue) << c.type;
    // The fixed types type nothing of their own.
    EXPECT_FALSE(Form().ctl("txtbxUserAngle")->isEnabled());
    EXPECT_FALSE(Form().ctl("txtbxUserNumber")->isEnabled());
    EXPECT_FALSE(Form().ctl("rbtnAngle")->isEnabled());
    EXPECT_FALSE(Form().ctl("cmbPreview")->isEnabled());
  }
  // None of the choices may have raised a message. The responder is not cleared in between, so
  // this covers the whole loop.
  EXPECT_TRUE(responder.records().empty());
}

TEST_F(SampleDesignPanelsTest, UserDefinedOpensTheAngleBoxAndClearsThePreview) {
  // A ring is drawn first, so that the white read at 45 degrees further down shows it was wiped
  // and not merely never drawn.
  Choose("rbtnCorners");
  Choose("rbtnUserDefined");
  EXPECT_FALSE(Form().ctlAs<forms::FormsOptionButton>("rbtnCorners")->isChecked());
  // rbtnAngle is on without having been chosen here: a user-defined ring starts out as one given
  // by its angle, and the enabled boxes follow from that.
  EXPECT_TRUE(Form().ctlAs<forms::FormsOptionButton>("rbtnAngle")->isChecked());
  EXPECT_TRUE(Form().ctl("txtbxUserAngle")->isEnabled());
  EXPECT_FALSE(Form().ctl("txtbxUserNumber")->isEnabled());
  EXPECT_TRUE(Form().ctl("cmbPreview")->isEnabled());
  EXPECT_EQ(RingColour(45), kWhite);

  // The angle and the number exclude each other, so the choice moves the enabled state from one
  // box to the other, and the closed box also turns grey.
  Choose("rbtnSampleNum");
  EXPECT_FALSE(Form().ctlAs<forms::FormsOptionButton>("rbtnAngle")->isChecked());
  EXPECT_FALSE(Form().ctl("txtbxUserAngle")->isEnabled());
  EXPECT_EQ(Form().ctl("txtbxUserAngle")->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_TRUE(Form().ctl("txtbxUserNumber")->isEnabled());
}

// The ring of a user-defined step starts at half of what 360 leaves over the step rounded
// to a whole degree: 7 samples step 51.43 degrees, 360 mod 51 = 3, start 1.5.
TEST_F(SampleDesignPanelsTest, PreviewDrawsTheUserDefinedRingFromItsCentredStart) {
  // The start centres the gap that is left over. A step of 100 leaves 360 mod 100 = 60, so the
  // start is 30; a step of 70 leaves 10, so it is 5; 4 samples step 90 and leave nothing, so it is
  // 0.
  struct Case {
    const char *by, *box, *typed;
    double step, start;
  } cases[] = {{"rbtnAngle", "txtbxUserAngle", "100", 100, 30},
               {"rbtnAngle", "txtbxUserAngle", "70", 70, 5},
               {"rbtnSampleNum", "txtbxUserNumber", "7", 360.0 / 7, 1.5},
               {"rbtnSampleNum", "txtbxUserNumber", "4", 90, 0}};
  Choose("rbtnUserDefined");
  for (const Case &c : cases) {
    // The choice comes before the typing, since it decides which of the two boxes is open and
    // which one the preview reads.
    Choose(c.by);
    Type(c.box, c.typed);
    Preview();
    // 360 / 7 has no exact binary value, so step and start are compared with the few units of
    // rounding that EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(Form().mdRadialAngle, c.step) << c.typed;
    EXPECT_DOUBLE_EQ(Form().mdAngleOffset, c.start) << c.typed;
    ExpectRing(c.step, c.start, c.typed);
  }
  EXPECT_TRUE(responder.records().empty());
}

// A refused entry gives exactly one message, empties the box it was typed in and leaves the radial
// angle as it was.
TEST_F(SampleDesignPanelsTest, PreviewRefusesAnUnusableEntryAndEmptiesItsBox) {
  struct Case {
    const char *by, *box, *typed, *message;
  } cases[] = {
      {"rbtnAngle", "txtbxUserAngle", "wide", "The Angle must be numeric."},
      {"rbtnAngle", "txtbxUserAngle", "0.5", "The Angle must be between 1 & 180 degrees"},
      {"rbtnAngle", "txtbxUserAngle", "181", "The Angle must be between 1 & 180 degrees"},
      {"rbtnSampleNum", "txtbxUserNumber", "many", "The Number must be numeric."},
      {"rbtnSampleNum", "txtbxUserNumber", "1", "The number must be greater than or equal to 2."},
      {"rbtnSampleNum", "txtbxUserNumber", "721", "The number must be less than or equal to 360."},
  };
  Choose("rbtnUserDefined");
  // A valid ring of 90 degrees is drawn first as the state to be kept. Each refusal is then
  // checked against that 90.
  Type("txtbxUserAngle", "90");
  Preview();
  for (const Case &c : cases) {
    // Drops the messages of the case before, so that the comparison below sees only what this
    // preview said.
    responder.clear();
    Choose(c.by);
    Type(c.box, c.typed);
    Preview();
    EXPECT_EQ(responder.promptTexts(), QStringList{c.message}) << c.typed;
    EXPECT_EQ(Typed(c.box), "") << c.typed;
    // The ring last drawn stays.
    EXPECT_EQ(Form().mdRadialAngle, 90) << c.typed;
  }
}

TEST_F(SampleDesignPanelsTest, TheFullRadialCheckTakesAtMost360RingSamples) {
  struct Case {
    const char *typed;
    bool passes;
    const char *message;
  } cases[] = {{"2", true, nullptr},
               {"360", true, nullptr},
               {"361", false, "The number of samples for radial sample design must not be greater than 360."},
               {"721", false, "The number of samples for radial sample design must not be greater than 360."},
               {"1", false, "The number of samples for radial sample design must be at least two."}};
  // Both choices are needed: the first opens the user-defined entries, the second makes the number
  // and not the angle describe the ring.
  Choose("rbtnUserDefined");
  Choose("rbtnSampleNum");
  // The distance is filled in once and stays, so that the number of ring samples alone decides the
  // outcome of each case.
  Type("txtbxDistFixed", "5");
  for (const Case &c : cases) {
    responder.clear();
    Type("txtbxUserNumber", c.typed);
    // The flag goes in as true and the check has to clear it on a refusal. The seed check in the
    // next test is started the other way round, from false.
    bool proceed = true;
    Form().CheckRadialNestedParameters(proceed);
    EXPECT_EQ(proceed, c.passes) << c.typed;
    EXPECT_EQ(responder.promptTexts(), c.message ? QStringList{c.message} : QStringList{}) << c.typed;
  }
}

TEST_F(SampleDesignPanelsTest, TheRandomSeedCheckTakesWholeNumbersFromOneTo32767) {
  const char *positive = "The random seed for random sample designs must be a positive integer greater than "
                         "zero.(Step: Set sampling parameters).";
  const char *tooLarge = "The random seed for random sample designs must not be greater than 32767.(Step: "
                         "Set sampling parameters).";
  // An empty box passes, as no seed was given. 2147483647 is the largest signed 32-bit number and
  // is still told to be too large, while one more no longer counts as an integer and gets the same
  // message as 0, -3 and 2.5.
  struct Case {
    const char *typed;
    const char *message;
  } cases[] = {{"", nullptr},       {"1", nullptr},           {"32767", nullptr},
               {"32768", tooLarge}, {"2147483647", tooLarge}, {"0", positive},
               {"-3", positive},    {"2.5", positive},        {"2147483648", positive}};
  for (const Case &c : cases) {
    responder.clear();
    Type("txtRandomSeedForAllDesigns", c.typed);
    // Starts as false, so an accepted seed shows that the check sets the flag itself.
    bool ok = false;
    Form().HalfwayCheckRandomSeed(ok);
    EXPECT_EQ(ok, c.message == nullptr) << c.typed;
    EXPECT_EQ(responder.promptTexts(), c.message ? QStringList{c.message} : QStringList{}) << c.typed;
  }
}

TEST_F(SampleDesignPanelsTest, TheSimulatedSamplingAndCoreBoxesReachWhatTheStepPanelReads) {
  // A click only turns a box over, so the state before it has to be known. The test stops here if
  // it is not the expected one.
  ASSERT_FALSE(Form().mbSimulatedSampling);
  Click("chkSimulatedSampling");
  EXPECT_TRUE(Form().mbSimulatedSampling);
  Click("chkSimulatedSampling");
  EXPECT_FALSE(Form().mbSimulatedSampling);

  // Unlike the simulated flag, which is a member of the form, this choice is kept in the settings
  // of the session.
  ASSERT_FALSE(kova::CurrentSession().Settings().coreSamples);
  Click("chkCoreSample");
  EXPECT_TRUE(kova::CurrentSession().Settings().coreSamples);
  Click("chkCoreSample");
  EXPECT_FALSE(kova::CurrentSession().Settings().coreSamples);
}

TEST_F(SampleDesignPanelsTest, AChangedSeparationTakesAShownDesignOutOfTheReport) {
  // Picture 13 is the one whose report button must go when the separation changes; with picture 2
  // the same changes leave the button enabled.
  struct Case {
    long picture;
    bool stillEnabled;
  } cases[] = {{13, false}, {2, true}};
  for (const Case &c : cases) {
    glPictureContent = c.picture;
    plot::gbEnableTheAddToReportButton = true;
    // The recorded calls are dropped so that the count below belongs to this one click, which may
    // refresh the commands just once.
    windows.calls.clear();
    Click("chkNewSampleSeparation");
    EXPECT_EQ(plot::gbEnableTheAddToReportButton, c.stillEnabled) << c.picture;
    EXPECT_EQ(windows.count("command state"), 1) << c.picture;
    // Set again because the click may have cleared it. Without this the typed distance would pass
    // on the effect of the click.
    plot::gbEnableTheAddToReportButton = true;
    // The number itself does not matter, only that it is new: a QLineEdit signals textChanged only
    // when its text really changes.
    Type("txtNewSampleSeparationDistance", QString::number(c.picture));
    EXPECT_EQ(plot::gbEnableTheAddToReportButton, c.stillEnabled) << c.picture;
  }
  // The flag is a global that outlives the test, so it is left enabled for whatever runs next.
  plot::gbEnableTheAddToReportButton = true;
}

TEST_F(SampleDesignPanelsTest, TheGridStyleListShowsTheChosenStyleAsItsTip) {
  Form().SetUpForm();
  auto *styles = Form().ctlAs<forms::FormsComboBox>("cmbSimpleGridStyle");
  // Entries count from 0, so this is the second style. The tip has to follow the selection without
  // any further call.
  styles->SetListIndex(1);
  EXPECT_EQ(styles->toolTip(), "Triangular");
}

// A project with data whose list offers "High Value" (code 1) at entry 11.
class StoredDesignTest : public SampleDesignPanelsTest {
protected:
  void SetUp() override {
    SampleDesignPanelsTest::SetUp();
    kova::CurrentSession().SetProjectKind(1);
    kova::CurrentSession().SetProjectHasSampleData(true);
    kova::CurrentSession().Records().mediaData->setMediaId(8);
    kova::CurrentSession().Contaminants().count = 2;
    kova::CurrentSession().SetCurrentContaminant(1);
  }
  // Puts the four saved values into the session and then fills the design list as loading a
  // project does, which carries them into the boxes of the step.
  void Reopen(long design, long samples, bool separate, double distance) {
    kova::CurrentSession().Settings().sampleDesignID = design;
    kova::CurrentSession().Settings().numberOfNewSamples = samples;
    kova::CurrentSession().Settings().useSeparationDistance = separate;
    kova::CurrentSession().Settings().separationDistance = distance;
    // Only under this flag does filling the list go to the stored design. It is a global, so it is
    // taken back right after the call.
    modGlobalizedRoutines::gbProjectIsLoading = true;
    design::CurrentDesignSteps().PopulateSampleDesignComboBox();
    modGlobalizedRoutines::gbProjectIsLoading = false;
  }
  QString ListText() { return Form().ctlAs<forms::FormsComboBox>("cmbSampleDesigns")->Text(); }
};

TEST_F(StoredDesignTest, AReopenedProjectShowsTheDesignItWasSavedWith) {
  // Two design codes share one list entry and differ in the simulated tick: 14 and 1 both show
  // "High Value", 15 and 3 both show the boundary design.
  struct Case {
    long design;
    const char *entry;
    bool simulated;
  } cases[] = {{14, "High Value", false},
               {1, "High Value", true},
               {15, "Area of Concern Boundary", false},
               {3, "Area of Concern Boundary", true}};
  // The simulated state alternates from case to case, so each reopening has to set or clear the
  // tick and cannot pass on the state left before.
  for (const Case &c : cases) {
    Reopen(c.design, 12, true, 2.5);
    EXPECT_EQ(ListText(), c.entry) << c.design;
    EXPECT_EQ(Ticked("chkSimulatedSampling"), c.simulated) << c.design;
    EXPECT_EQ(Form().mbSimulatedSampling, c.simulated) << c.design;
    EXPECT_EQ(Typed("txtNumberOfNewSamples"), "12") << c.design;
    EXPECT_TRUE(Ticked("chkNewSampleSeparation")) << c.design;
    EXPECT_EQ(Typed("txtNewSampleSeparationDistance"), "2.5") << c.design;
  }
}

TEST_F(StoredDesignTest, ADesignWithoutAnUnsimulatedVariantLeavesTheSimulatedTickAlone) {
  // Ticked beforehand: for design 19 the reopening has no simulated state to restore, and the tick
  // has to survive.
  Click("chkSimulatedSampling");
  Reopen(19, -999, false, 0);
  EXPECT_EQ(ListText(), "Simple Grid");
  EXPECT_TRUE(Ticked("chkSimulatedSampling"));
  // The stored -999 shows as an empty box and not as a number, and without a separation its
  // distance stays empty too.
  EXPECT_EQ(Typed("txtNumberOfNewSamples"), "");
  EXPECT_FALSE(Ticked("chkNewSampleSeparation"));
  EXPECT_EQ(Typed("txtNewSampleSeparationDistance"), "");
}

TEST_F(StoredDesignTest, AContaminantSwitchStillStartsFromTheFirstDesign) {
  kova::CurrentSession().Settings().sampleDesignID = 14;
  // Called without the loading flag, so the stored 14, which a reopened project shows as "High
  // Value", is passed over and the list starts at its first entry.
  design::CurrentDesignSteps().PopulateSampleDesignComboBox();
  EXPECT_EQ(ListText(), "Judgmental");
}

} // namespace
