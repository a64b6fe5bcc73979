/*
 * Drives DisplayStep with hand-built arguments and compares the resulting controls with fixed
 * expectations: which are shown, and where they stand in twips. Each test gets a fresh registry of
 * step forms, displays a step through the fixture's helper and reads visibility and position back
 * from the form. Within a test the registry keeps its forms, so displaying a step again reworks
 * the same form; several tests depend on this to prove that an earlier face is undone. Visibility
 * is read from a form's or control's own flag, so no window has to be on screen.
 */
#include "main/ui/StepDisplay.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGroupBox>

#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/ui/StepFormCreation.h"
#include "main/ui/StepForms.h"
#include "main/ui/colStepForms.h"
#include "platform/vbrt/RtError.h"

namespace {

class StepDisplayTest : public ::testing::Test {
protected:
  // Dereferences the current form unchecked, so it suits only steps that leave one; a step without
  // a form must go through DisplayStep directly. The reference stays good after later calls, but
  // it then shows whatever the latest display of that step made of the form.
  StepForm &Show(StepDisplayArgs args) {
    DisplayStep(forms, args);
    return *forms.CurrentStepForm();
  }
  // A baseline that tests alter one field at a time. Scheme 3 is one of the two that show the
  // kriging frame, so a test about other schemes has to set its own.
  static StepDisplayArgs Step(long id) {
    StepDisplayArgs a;
    a.stepId = id;
    a.goalId = 7;
    a.analysisType = 1;
    a.mediumId = 1;
    a.interpolationScheme = 3;
    return a;
  }
  // A missing control records a failure and also returns false. Thus EXPECT_FALSE(Visible(...))
  // cannot pass merely because a name is misspelt or an index was never loaded.
  static bool Visible(StepForm &f, const char *name, int index = -1) {
    QWidget *w = f.ctl(name, index);
    EXPECT_NE(w, nullptr) << name;
    return w && StepForm::OwnVisible(w);
  }
  // Must stay declared above the reference below: members are initialised in declaration order,
  // and that reference is bound to this object.
  std::shared_ptr<colStepForms> registry = CreateRegisteredStepForms();
  colStepForms &forms = *registry;
};

TEST_F(StepDisplayTest, RegistryHasTwentyFourSeparateFormsAndNeverFailsOnAMissingKey) {
  EXPECT_EQ(forms.Count(), 24);
  // Lookup of an unknown key yields null, whereas adding a taken key or removing an absent one
  // throws. Callers may therefore probe for a form without catching anything.
  EXPECT_EQ(forms.Item("34"), nullptr);
  EXPECT_EQ(forms.Item("99"), nullptr);
  EXPECT_NE(forms.Item(4), forms.Item(19));
  EXPECT_EQ(forms.Item(4)->ClassName(), "frmStepDummyForm");
  try {
    // Key "15" is already taken, so Add must throw; reaching FAIL() means the duplicate was
    // accepted. 457 is Visual Basic's error number for a key already in a collection.
    forms.Add(CreateStepForm("frmStepCost"), "15");
    FAIL();
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 457);
  }
  EXPECT_THROW(forms.Remove("34"), vbrt::RtError);
  // Registration order is kept.
  auto it = forms.begin();
  EXPECT_EQ(it.Key(), "1");
  ++it;
  EXPECT_EQ(it.Key(), "11");
}

TEST_F(StepDisplayTest, EveryControlNamedByTheRulesExistsOnItsForm) {
  for (const StepRuleControl &c : StepRuleControls()) {
    StepForm *form = forms.Item(c.stepId);
    ASSERT_NE(form, nullptr) << c.stepId;
    // In the rule table an index of -2 addresses a whole control array, so one existing member is
    // enough. Other indexes must resolve to one particular control.
    if (c.index == -2)
      EXPECT_FALSE(form->members(c.name).empty()) << c.stepId << " " << c.name.toStdString();
    else
      EXPECT_NE(form->ctl(c.name, c.index), nullptr)
          << c.stepId << " " << c.name.toStdString() << " " << c.index;
  }
}

TEST_F(StepDisplayTest, DataQueryFramesStackBelowEachOther) {
  StepForm &f = Show(Step(1));
  for (const char *n : {"DateFrame", "Frame3", "NonDetectFrame"})
    EXPECT_EQ(f.LeftTw(f.ctl(n)), 50) << n;
  // Each top depends on the frames above it: Frame3 starts 1315 twips down and NonDetectFrame
  // another 2275 below that, giving 3590. A changed height or gap higher up shifts all that
  // follow.
  EXPECT_EQ(f.TopTw(f.ctl("DateFrame")), 0);
  EXPECT_EQ(f.TopTw(f.ctl("Frame3")), 1315);
  EXPECT_EQ(f.TopTw(f.ctl("NonDetectFrame")), 3590);
  EXPECT_TRUE(Visible(f, "chkAssumeLogNormal"));
  EXPECT_FALSE(Visible(f, "chkIncludeOnlyRegisteredContaminants"));
  EXPECT_TRUE(Visible(f, "cmdStepHelp"));
}

TEST_F(StepDisplayTest, LisaSearchRadiusMovesUpOutsideTheLisaGoal) {
  StepDisplayArgs a = Step(30);
  a.goalId = 22;
  StepForm &lisa = Show(a);
  EXPECT_TRUE(Visible(lisa, "frameLISAChoice"));
  // With the choice frame at 505, the radius line stands 1435 twips lower, at 1940. Without the
  // frame it takes over 505 itself, while its left edge stays at 1980.
  EXPECT_EQ(lisa.TopTw(lisa.ctl("frameLISAChoice")), 505);
  EXPECT_EQ(lisa.TopTw(lisa.ctl("lblLISASearchRadius")), 1940);
  EXPECT_EQ(lisa.LeftTw(lisa.ctl("txtLISASearchRadius")), 1980);
  EXPECT_EQ(lisa.TopTw(lisa.ctl("txtLISASearchRadius")), 1940);

  // This reworks the form that the first reference also names, so the expectations for goal 22
  // have to be finished before this display.
  a.goalId = 18;
  StepForm &other = Show(a);
  EXPECT_FALSE(Visible(other, "frameLISAChoice"));
  EXPECT_EQ(other.TopTw(other.ctl("lblLISASearchRadius")), 505);
  EXPECT_EQ(other.TopTw(other.ctl("txtLISASearchRadius")), 505);
  EXPECT_EQ(other.LeftTw(other.ctl("txtLISASearchRadius")), 1980);
}

TEST_F(StepDisplayTest, InterpolationOptionsFrameOnlyWithKriging) {
  // The order matters: schemes 3 and 4 show the frame and 5 follows them, so the last pass also
  // proves that it is hidden again.
  for (long scheme : {0L, 1L, 2L, 3L, 4L, 5L}) {
    StepDisplayArgs a = Step(14);
    a.interpolationScheme = scheme;
    StepForm &f = Show(a);
    const bool kriging = scheme == 3 || scheme == 4;
    EXPECT_EQ(Visible(f, "frameIKParameters"), kriging) << scheme;
    EXPECT_EQ(Visible(f, "txtPercentile"), kriging) << scheme;
    EXPECT_TRUE(Visible(f, "cmbInterpolationMethod"));
    if (kriging)
      EXPECT_EQ(f.TopTw(f.ctl("frameIKParameters")), 535);
  }
}

TEST_F(StepDisplayTest, SearchNeighbourhoodShowsTheGridOnlyForPooledEntries) {
  // The pooled face comes first, so the second display has to bring back the text boxes and labels
  // that the first one hid, not just leave them alone.
  StepDisplayArgs a = Step(13);
  a.pooled = true;
  StepForm &pooled = Show(a);
  EXPECT_TRUE(Visible(pooled, "MultipleModelGrid"));
  EXPECT_FALSE(Visible(pooled, "SearchParametersTextBox", 4));
  EXPECT_FALSE(Visible(pooled, "PowerTextBox"));
  a.pooled = false;
  StepForm &single = Show(a);
  EXPECT_FALSE(Visible(single, "MultipleModelGrid"));
  for (int i = 0; i <= 8; ++i)
    EXPECT_TRUE(Visible(single, "SearchParametersTextBox", i)) << i;
  for (int i = 6; i <= 15; ++i)
    EXPECT_TRUE(Visible(single, "Label1", i)) << i;
}

TEST_F(StepDisplayTest, DecisionFrameworkHidesBackfillForPooledEntries) {
  StepDisplayArgs a = Step(26);
  a.pooled = true;
  StepForm &f = Show(a);
  EXPECT_FALSE(Visible(f, "txtPostRemedial"));
  EXPECT_FALSE(Visible(f, "Label8"));
  EXPECT_TRUE(Visible(f, "txtDensity"));
  EXPECT_TRUE(Visible(f, "frameDecisionScale"));
}

TEST_F(StepDisplayTest, SiteSetUpFacesFollowTheFixedConditions) {
  StepForm &plain = Show(Step(23));
  EXPECT_EQ(plain.TopTw(plain.ctl("frameLayeringBox")), 1450);
  EXPECT_EQ(plain.TopTw(plain.ctl("SpaceDefinitionsFrame")), 4100);
  EXPECT_TRUE(Visible(plain, "txtMinEastingExtent"));
  EXPECT_TRUE(Visible(plain, "cmdSnap"));
  EXPECT_FALSE(Visible(plain, "pbxSiteboundarySummary"));
  EXPECT_TRUE(Visible(plain, "cmbLayerDesigns"));
  EXPECT_TRUE(Visible(plain, "lblClickToEdit", 2));

  StepDisplayArgs gallery = Step(23);
  // Medium 10 turns the site boundary into a read-only face: the summary picture appears, and the
  // extent fields go together with the button that applies them.
  gallery.mediumId = 10;
  StepForm &g = Show(gallery);
  EXPECT_TRUE(Visible(g, "pbxSiteboundarySummary"));
  EXPECT_FALSE(Visible(g, "txtMinEastingExtent"));
  EXPECT_FALSE(Visible(g, "cmdApplyExtents"));

  StepDisplayArgs empty = Step(23);
  empty.projectKind = 2;
  EXPECT_FALSE(Visible(Show(empty), "cmdSnap"));

  // A fixed layer design under the MARSSIM data analysis: the summary without its label.
  clsLayerDesign fixedDesign;
  fixedDesign.setFixed(true);
  StepDisplayArgs marssim = Step(23);
  marssim.analysisType = 5;
  marssim.layerDesign = &fixedDesign;
  StepForm &m = Show(marssim);
  EXPECT_TRUE(Visible(m, "pbxVerticalSummary"));
  EXPECT_FALSE(Visible(m, "cmbLayerDesigns"));
  EXPECT_FALSE(Visible(m, "lblClickToEdit", 3));
  EXPECT_TRUE(Visible(m, "lblClickToEdit", 2));
  EXPECT_TRUE(Visible(m, "pbxPolygonSummary")); // analysis 5 fixes the polygons

  // Goal 27 fixes the boundary only while the MARSSIM design is locked.
  clsMARSSIMSampleDesign design;
  StepDisplayArgs goal27 = Step(23);
  goal27.goalId = 27;
  goal27.marssimDesign = &design;
  EXPECT_FALSE(Visible(Show(goal27), "pbxSiteboundarySummary"));
  // The arguments hold a pointer to the design, so the lock set here reaches the next display
  // without rebuilding them. The form itself changes only when it is displayed again.
  design.setMARSSIMDesignWasLocked(true);
  EXPECT_TRUE(Visible(Show(goal27), "pbxSiteboundarySummary"));
}

TEST_F(StepDisplayTest, MarssimStepSwapsTheEditingFramesForTheSpecificationWhenLocked) {
  clsMARSSIMSampleDesign design;
  design.setMARSSIMDesignWasLocked(true);
  StepDisplayArgs a = Step(32);
  a.marssimDesign = &design;
  StepForm &locked = Show(a);
  EXPECT_FALSE(Visible(locked, "frmSetMarssimClass"));
  EXPECT_FALSE(Visible(locked, "frameSimpleGridStyle"));
  EXPECT_TRUE(Visible(locked, "frameLockedMARSSIMDescription"));
  for (int i = 0; i < 20; ++i)
    EXPECT_TRUE(Visible(locked, "lblValue", i));
  EXPECT_TRUE(Visible(locked, "lblMARSSIMDesignName"));
  EXPECT_FALSE(Visible(locked, "cmbMARSSIMSampleDesignList"));
  EXPECT_FALSE(Visible(locked, "cmdDelete"));

  design.setMARSSIMDesignWasLocked(false);
  a.projectKind = 2;
  // The class is chosen before the display because the display decides on the grid style frame
  // from the selected option. Set afterwards, it would leave the frame as the earlier selection
  // had it.
  qobject_cast<QAbstractButton *>(locked.ctl("optMarssimClass", 2))->setChecked(true);
  StepForm &open = Show(a);
  EXPECT_TRUE(Visible(open, "frmSetMarssimClass"));
  EXPECT_FALSE(Visible(open, "frameSimpleGridStyle")); // Class III selected
  EXPECT_TRUE(Visible(open, "cmbMARSSIMSampleDesignList"));
  EXPECT_TRUE(Visible(open, "cmdShowMe"));
  EXPECT_FALSE(Visible(open, "cmdDelete"));
}

TEST_F(StepDisplayTest, SamplingStepStacksFramesBySamplingChoice) {
  // One sampling choice, the tops expected for some of its frames, and the top of the help button,
  // which follows the last shown frame.
  struct Case {
    long k;
    std::vector<std::pair<const char *, double>> tops;
    double help;
  };
  // Hidden frames take no room. For choice 7 the tops run 0, 1210, 2270, 4530 and the help button
  // lands at 5785, so the seed frame accounts for 1255 twips. Choice 2 puts the tie-break frame at
  // the same 4530, but it accounts for 1375, hence 5905. With choices 0 and 31 nothing follows the
  // design frame, and the button moves up to 1210.
  const Case cases[] = {
      {0, {{"SamplingDesignFrame", 0}}, 1210},
      {31, {{"SamplingDesignFrame", 0}}, 1210},
      {7,
       {{"SamplingDesignFrame", 0},
        {"frameCoreSampling", 1210},
        {"frameNumberOfSamples", 2270},
        {"frameRandomSeed", 4530}},
       5785},
      {2,
       {{"frameCoreSampling", 1210}, {"frameNumberOfSamples", 2270}, {"frameTieBreakOptions", 4530}},
       5905},
      {13, {{"frameMorvelEllipgrid", 1210}, {"frameGridSpec", 3005}}, 4485},
      {11, {{"frameElipgrid", 1210}}, 7625},
      {18, {{"frameElipgrid", 1210}}, 7625},
      {26, {{"frameSimpleGridStyle", 1210}}, 2405},
      {9, {{"frameCoreSampling", 1210}, {"frameRadial", 2270}}, 7740},
  };
  // The cases run on one form in turn, so a frame left over from the previous choice would push
  // the next case's tops or help button down.
  for (const Case &c : cases) {
    StepDisplayArgs a = Step(16);
    a.samplingChoice = c.k;
    StepForm &f = Show(a);
    for (const auto &[name, top] : c.tops) {
      EXPECT_TRUE(Visible(f, name)) << c.k << " " << name;
      EXPECT_EQ(f.TopTw(f.ctl(name)), top) << c.k << " " << name;
    }
    EXPECT_EQ(f.TopTw(f.ctl("cmdStepHelp")), c.help) << c.k;
  }
  // Changing 7 to 9 hides the frames of 7.
  StepDisplayArgs a = Step(16);
  a.samplingChoice = 9;
  StepForm &f = Show(a);
  EXPECT_FALSE(Visible(f, "frameNumberOfSamples"));
  EXPECT_FALSE(Visible(f, "frameRandomSeed"));
  // The sample grid keeps its own left; the others stand at the margin.
  a.samplingChoice = 13;
  Show(a);
  EXPECT_EQ(f.LeftTw(f.ctl("frameGridSpec")), 75);
  EXPECT_EQ(f.LeftTw(f.ctl("frameMorvelEllipgrid")), 50);
  // Type 26 shows no core sampling; type 30 shows the seed above the sample grid.
  a.samplingChoice = 26;
  Show(a);
  EXPECT_FALSE(Visible(f, "frameCoreSampling"));
  a.samplingChoice = 30;
  Show(a);
  // Only the order is compared here, not exact tops, so a change in a frame's height does not
  // disturb it.
  EXPECT_LT(f.TopTw(f.ctl("frameRandomSeed")), f.TopTw(f.ctl("frameGridSpec")));
  EXPECT_FALSE(Visible(f, "frameNumberOfSamples"));
}

TEST_F(StepDisplayTest, HotSpotInnerFramesTouchInTheirOrder) {
  StepDisplayArgs a = Step(16);
  a.samplingChoice = 11;
  StepForm &f = Show(a);
  // Exact equality means no gap: the probability frame begins where the frame above it ends. That
  // is the shape frame for choice 11, and the hot spot definition for choice 18, where it comes in
  // between.
  EXPECT_EQ(f.TopTw(f.ctl("frameProbability")),
            f.TopTw(f.ctl("frameShape")) + f.HeightTw(f.ctl("frameShape")));
  EXPECT_FALSE(Visible(f, "frameHotSpotDefinition"));
  a.samplingChoice = 18;
  Show(a);
  EXPECT_EQ(f.TopTw(f.ctl("frameProbability")),
            f.TopTw(f.ctl("frameHotSpotDefinition")) + f.HeightTw(f.ctl("frameHotSpotDefinition")));
  EXPECT_FALSE(Visible(f, "cmbxUnits", 0));
}

TEST_F(StepDisplayTest, HotSpotInnerFramesLeaveTheCaptionOfTheirFrameReadableAndFitInIt) {
  for (long k : {10L, 11L, 12L, 18L}) {
    StepDisplayArgs a = Step(16);
    a.samplingChoice = k;
    StepForm &f = Show(a);
    QWidget *first = f.ctl("frameGridDefinition");
    const QGroupBox *outer = qobject_cast<const QGroupBox *>(f.ctl("frameElipgrid"));
    ASSERT_TRUE(first && outer) << k;
    // The outer frame's caption line lies above the first inner frame.
    const int captionBottom = QFontMetrics(outer->font()).height();
    EXPECT_GE(first->geometry().top(), captionBottom) << k;
    for (const char *name : {"frameGridDefinition", "frameSampleCost", "frameShape", "frameHotSpotDefinition",
                             "frameProbability"}) {
      QWidget *inner = f.ctl(name);
      // Frames hidden for this choice are skipped, as their stale position says nothing about the
      // fit. Visibility is asked relative to the outer frame, which works even while the window is
      // not on screen.
      if (inner && inner->isVisibleTo(f.ctl("frameElipgrid")))
        EXPECT_LE(f.TopTw(inner) + f.HeightTw(inner), f.HeightTw(f.ctl("frameElipgrid"))) << k << " " << name;
    }
  }
}

TEST_F(StepDisplayTest, AStepWithoutFormHidesThePreviousOneAndLeavesNoneCurrent) {
  // A form's own shown state: it may sit in a main window that is not on screen.
  StepForm &first = Show(Step(1));
  EXPECT_TRUE(StepForm::OwnVisible(&first));
  // Called directly because step 34 has no registered form: the current form becomes null, which
  // Show would dereference.
  DisplayStep(forms, Step(34));
  EXPECT_EQ(forms.CurrentStepForm(), nullptr);
  EXPECT_FALSE(StepForm::OwnVisible(&first));
  StepForm &next = Show(Step(5));
  EXPECT_TRUE(StepForm::OwnVisible(&next));
}

// "Show the results" draws the picture on the map, in the goals that compute one (step 4) as
// in the results gallery's (step 31): no blank step form opens beside it, and the form shown
// before is hidden.
TEST_F(StepDisplayTest, ShowTheResultsOpensNoBlankForm) {
  for (long step : {4L, 31L}) {
    SCOPED_TRACE(step);
    StepForm &format = Show(Step(5));
    ASSERT_TRUE(StepForm::OwnVisible(&format));
    // Shows the blank form of the other step, 31 when 4 is tested and the reverse, so the display
    // must hide a form that was not the current one.
    forms.Item(step == 4 ? 31 : 4)->show(); // the blank form start-up places beside the map
    DisplayStep(forms, Step(step));
    // Unlike a step without a form, these steps do have a current form; it is just kept hidden. A
    // non-null current form therefore does not mean that something is visible.
    EXPECT_EQ(forms.CurrentStepForm(), forms.Item(step));
    for (const auto &form : forms)
      EXPECT_FALSE(StepForm::OwnVisible(form.get())) << form->objectName().toStdString();
    EXPECT_TRUE(StepForm::OwnVisible(&Show(Step(21))));
  }
}

TEST_F(StepDisplayTest, OptionButtonsKeepTheirOwnVisibility) {
  StepForm &f = Show(Step(28));
  QWidget *option = f.ctl("optCrossValidateOptions", 1);
  ASSERT_TRUE(StepForm::OwnVisible(option));
  // Step 5 names its options; step 28 shown again keeps the option's own flag.
  Show(Step(5));
  Show(Step(28));
  EXPECT_TRUE(StepForm::OwnVisible(option));
  // A missing member of an array is skipped, the others still set.
  StepForm &gis = Show(Step(21));
  EXPECT_TRUE(Visible(gis, "GISLayersFrame"));
  EXPECT_FALSE(Visible(gis, "LayerCheckBox", 0)); // the template stays hidden
  // Loads members 1 and 3 but not 2, leaving a hole in the array. The next display must pass over
  // it and still reach 3 rather than stop at the first missing index.
  for (int i : {1, 3})
    gis.LoadMember("LayerLabel", i);
  Show(Step(21));
  EXPECT_TRUE(Visible(gis, "LayerLabel", 1));
  EXPECT_TRUE(Visible(gis, "LayerLabel", 3));
  // Asked through ctl directly, because Visible would record a failure for a member that is
  // rightly absent.
  EXPECT_EQ(gis.ctl("LayerLabel", 2), nullptr);
  EXPECT_FALSE(Visible(gis, "LayerLabel", 0));
}

} // namespace
