// The generic check boxes and text boxes, typed and clicked, and the Axes tab.
#include <QListWidget>

#include "tests/viewer3d/control/options/OptionsTestSupport.h"

using namespace oxel;
using namespace oxel::test;

namespace {

// The size is set on the group itself, not through the window, so the window's range check plays
// no part in preparing a test.
std::shared_ptr<PointGroup> addGroup(PointGroups &groups, const std::string &name, int size) {
  auto group = groups.createPointGroup(name);
  group->setPointsizePixels(size);
  return group;
}

} // namespace

// Every number box reads one rule: "nan", "inf" and hexadecimal or octal forms are no
// numbers, so they restore the stored value like letters do.
TEST_F(OptionsWindow, NoNumberBoxTakesNanInfinityOrHexadecimal) {
  show();
  // A value that none of the typed texts could produce, so finding 1000 afterwards shows that
  // nothing was stored.
  control.view.Perspective().setZNear(1000);
  // C's own number parsing would accept "nan", "inf" and "0x10" (as 16), which is why they are
  // tried beside plain letters. "1e400" is well formed but exceeds the range of a double, and the
  // empty text checks that a cleared box is not read as 0.
  for (const char *typed :
       {"abc", "nan", "NaN", "inf", "-inf", "infinity", "&H10", "&O17", "0x10", "1e400", ""}) {
    typeAndEnter(dialog->txtControl(29), QString::fromLatin1(typed));
    EXPECT_EQ(control.view.Perspective().ZNear(), 1000) << typed;
    EXPECT_EQ(dialog->txtControl(29)->text(), "1000") << typed;
  }
  // Nor do the axes, the planes or the point range take them.
  typeAndEnter(dialog->txtControlAxes(1), "nan");
  // The test sets no minimum of its own, so the box is compared with the formatted value the axis
  // holds.
  EXPECT_EQ(dialog->txtControlAxes(1)->text().toStdString(),
            vbrt::GeneralNumber(control.view.clsAxesforCube().getAxisMinimum(1)));
  typeAndEnter(dialog->clipping().txtClipping[0], "inf");
  EXPECT_EQ(control.planes().planes[0].c[3], control.view.ClipPlaneInfo()->getPlane_d(0));
  // The box shows the plane's fourth coefficient with its sign turned: a stored -50 reads "50".
  EXPECT_EQ(dialog->clipping().txtClipping[0]->text().toStdString(),
            vbrt::GeneralNumber(-control.view.ClipPlaneInfo()->getPlane_d(0)));
  // Covers the whole test, as the responder is not cleared in between: each of these texts was put
  // back without a message box.
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(OptionsWindow, ScalingValuesMustBePositiveAndAreRestoredWithTheMessage) {
  show();
  struct Case {
    const char *typed;
    bool refused;
    double stored;
  };
  // Zero is refused along with negatives, while 0.0001 shows that a small positive value is kept
  // as typed and not raised to some minimum.
  const Case cases[] = {{"0", true, 1}, {"-1", true, 1}, {"0.0001", false, 0.0001}, {"2.5", false, 2.5}};
  for (const Case &c : cases) {
    control.view.Scaling().X().setValue(1);
    // The scale was set behind the window's back, so the box is reloaded; otherwise it could still
    // show the text of the previous row.
    dialog->LoadTextBoxValue(&control.view, 23);
    responder.clear();
    typeAndEnter(dialog->txtControl(23), QString::fromLatin1(c.typed));
    EXPECT_EQ(control.view.Scaling().X().Value(), c.stored) << c.typed;
    if (c.refused) {
      // Fatal on purpose: the lines below read prompts()[0], which must exist.
      ASSERT_EQ(responder.prompts().size(), 1u) << c.typed;
      EXPECT_EQ(responder.prompts()[0].text, "Scaling value must be positive");
      EXPECT_FALSE(responder.prompts()[0].hasTitle);
      EXPECT_EQ(responder.prompts()[0].buttons, forms::vbOKOnly);
      EXPECT_EQ(dialog->txtControl(23)->text(), "1");
    } else {
      EXPECT_TRUE(responder.prompts().empty()) << c.typed;
    }
  }
}

TEST_F(OptionsWindow, TheFontBoxRaisesItsEventOnlyForANewPositiveFactor) {
  show();
  control.text->setdFontScaleFactor(1);
  dialog->LoadTextBoxValue(&control.view, 26);
  // Taken after the factor and the box have been set to 1, so events from the preparation do not
  // count.
  const std::size_t before = control.events.size();
  // Entering the factor already in force is accepted silently and raises no event.
  typeAndEnter(dialog->txtControl(26), "1");
  EXPECT_EQ(control.events.size(), before);
  typeAndEnter(dialog->txtControl(26), "2");
  EXPECT_EQ(eventsSince(before), std::vector<std::string>{"FontScaleChange 2.000000"});
  EXPECT_EQ(control.text->dFontScaleFactor(), 2);
  // Refused with the same sentence as the scaling boxes; the box goes back to 2, the last accepted
  // factor, not to the 1 it began with.
  typeAndEnter(dialog->txtControl(26), "-3");
  EXPECT_EQ(responder.promptTexts(), QStringList{"Scaling value must be positive"});
  EXPECT_EQ(dialog->txtControl(26)->text(), "2");
}

TEST_F(OptionsWindow, LeavingABoxCommitsItOnceAndARefusedValueAgainEachTime) {
  // All three scales start at 1, a valid value to which a refused 0 can be put back.
  for (CValueandDiff *scale :
       {&control.view.Scaling().X(), &control.view.Scaling().Y(), &control.view.Scaling().Z()})
    scale->setValue(1);
  show();
  typeAndLeave(dialog->txtControl(27), "45", dialog->txtControl(28));
  EXPECT_EQ(control.view.Perspective().FieldofView(), 45);
  // Exactly one message is expected here, although the message box appears in the middle of a
  // focus change, where a second commit could easily follow.
  typeAndLeave(dialog->txtControl(24), "0", dialog->txtControl(25));
  EXPECT_EQ(responder.promptTexts(), QStringList{"Scaling value must be positive"});
  // The same refused text is entered once more. The prompts are not cleared, so the total of 2
  // means that the second refusal was announced too and not skipped as a repeat.
  dialog->txtControl(24)->setText("0");
  typeAndLeave(dialog->txtControl(24), "0", dialog->txtControl(25));
  EXPECT_EQ(responder.promptTexts().size(), 2);
}

TEST_F(OptionsWindow, TheGenericBoxesReachTheirSettingsAndTheViewRedraws) {
  show();
  // Each row pairs a box number with a function that reads the setting straight from the view, so
  // the check does not rely on what the box displays.
  struct Case {
    int element;
    const char *typed;
    std::function<double()> stored;
  };
  CView3D &v = control.view;
  const Case cases[] = {
      {11, "30", [&] { return v.Rotation().getXAngle_Degrees(); }},
      {16, "2.5", [&] { return v.Rotation().getZAngleDelta_Degrees(); }},
      {18, "-7", [&] { return v.Translation().Y().Value(); }},
      {22, "100", [&] { return v.Translation().Z().delta(); }},
      {25, "3", [&] { return v.Scaling().Z().Value(); }},
      {30, "90000", [&] { return v.Perspective().ZFar(); }},
      {32, "0.5", [&] { return v.MinimumValuetoView(); }},
      {34, "2", [&] { return v.NumberTimesTextureWidthFitsinBoundingCube(); }},
      {35, "3", [&] { return v.NumberTimesTextureHeightFitsinBoundingCube(); }},
      {36, "4", [&] { return static_cast<double>(v.NumberTimesMirrorsReflect()); }},
  };
  // Opens the value range to 0 to 10 first, so the 0.5 typed into box 32 is a minimum below the
  // maximum.
  control.view.SetMinandMaxValuetoViewQuietly(0, 10);
  for (const Case &c : cases) {
    typeAndEnter(dialog->txtControl(c.element), QString::fromLatin1(c.typed));
    // The typed text itself gives the expected number: "-7" must arrive as exactly -7.
    EXPECT_EQ(c.stored(), std::stod(c.typed)) << c.element;
  }
  // Asks for at least one logged change over the whole test, not for one per row.
  EXPECT_FALSE(control.viewChanges.empty());
}

TEST_F(OptionsWindow, CountsAreCheckedBeforeTheyAreRounded) {
  show();
  control.view.setNumberTimesMirrorsReflect(2);
  dialog->LoadTextBoxValue(&control.view, 36);
  dialog->txtControl(36)->setText("2");
  // -1 and 65 lie just outside 0 to 64. 1e12 is far above the 2147483647 a 32-bit integer can
  // hold, so converting it before the range check could turn it into some other number.
  for (const char *typed : {"1e12", "-1", "65"}) {
    responder.clear();
    typeAndEnter(dialog->txtControl(36), QString::fromLatin1(typed));
    EXPECT_EQ(control.view.NumberTimesMirrorsReflect(), 2) << typed;
    EXPECT_EQ(responder.promptTexts(), QStringList{"The number of reflections must be from 0 to 64"})
        << typed;
    EXPECT_EQ(dialog->txtControl(36)->text(), "2");
  }
  // Letters are no number: the box keeps them and nothing is stored.
  responder.clear();
  // Differs from box 29, which puts its stored number back when letters are entered.
  typeAndEnter(dialog->txtControl(36), "many");
  EXPECT_EQ(dialog->txtControl(36)->text(), "many");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(OptionsWindow, PointSizesOutsideOneToTheLargestAreRefusedWithTheGroupsSizeBack) {
  show();
  // Added before the tab is opened, so the group is there when the list is shown; the assertion
  // below makes sure it is the selected one.
  const auto group = addGroup(control.groups, "G1", 5);
  dialog->selectTab(frmOptions::Tab::Points);
  ASSERT_EQ(dialog->getCurrentlySelectedPointGroup(), group);
  OptionsTextBox *size = dialog->txtControl(37);
  struct Case {
    const char *typed;
    int stored;
    const char *title;
  };
  const QString sentence = "The point size will be set back to the original value of 5 for point group 'G1'";
  // 0 and 11 are the nearest whole sizes outside 1 to 10. Halves go to the even neighbour, so 2.5
  // is stored as 2 and 3.5 as 4. The title writes 1e12 out in full as 1000000000000. A null title
  // marks a row that is accepted.
  const Case cases[] = {{"0", 5, "Point Size Picked (0) Is Too Small"},
                        {"-3", 5, "Point Size Picked (-3) Is Too Small"},
                        {"11", 5, "Point Size Picked (11) Is Too Big"},
                        {"1e12", 5, "Point Size Picked (1000000000000) Is Too Big"},
                        {"2.5", 2, nullptr},
                        {"3.5", 4, nullptr},
                        {"10", 10, nullptr}};
  for (const Case &c : cases) {
    // Back to 5 for each row, because the message quotes the group's size at the time of the
    // refusal and the accepted rows change it.
    group->setPointsizePixels(5);
    responder.clear();
    size->setText(QString::fromLatin1(c.typed));
    size->setFocus();
    QTest::keyClick(size, Qt::Key_Return);
    EXPECT_EQ(group->pointsizePixels(), c.stored) << c.typed;
    if (!c.title) {
      EXPECT_TRUE(responder.prompts().empty()) << c.typed;
      continue;
    }
    ASSERT_EQ(responder.prompts().size(), 1u) << c.typed;
    EXPECT_EQ(responder.prompts()[0].title, QString::fromLatin1(c.title));
    // The ending of the title decides which of the two sentences is expected.
    const bool small = QString::fromLatin1(c.title).endsWith("Small");
    EXPECT_EQ(
        responder.prompts()[0].text,
        small
            ? "The minimum point size is 1. " + sentence
            : "The maximum point size is system-dependent; for the system you are currently running on, the "
              "maximum size is 10.  " +
                  sentence);
    EXPECT_EQ(size->text(), "5");
  }
}

TEST_F(OptionsWindow, CheckBoxesOfTheBasicTabSwitchTheMainViewAndRedraw) {
  show();
  dialog->selectTab(frmOptions::Tab::Basic);
  struct Case {
    int element;
    std::function<bool()> value;
  };
  CView3D &v = control.view;
  const Case cases[] = {{29, [&] { return v.bTransparencyDependsonValue(); }},
                        {30, [&] { return v.bDrawIsoSurface(); }},
                        {31, [&] { return v.bDrawCubesWhenMoving(); }},
                        {32, [&] { return v.bDrawGISMapWhenMoving(); }},
                        {33, [&] { return v.bDrawNorthArrow(); }}};
  for (const Case &c : cases) {
    // The starting state is read, not assumed: the first click must reverse it and the second must
    // bring it back, so the test holds for either default.
    const bool before = c.value();
    const std::size_t changes = control.viewChanges.size();
    clickIndicator(dialog->chkboxControl(c.element));
    EXPECT_EQ(c.value(), !before) << c.element;
    EXPECT_EQ(dialog->chkboxControl(c.element)->Value() == forms::vbChecked, !before) << c.element;
    clickIndicator(dialog->chkboxControl(c.element));
    EXPECT_EQ(c.value(), before) << c.element;
    // Each click makes the view tell its change (the north arrow belongs to the axes).
    if (c.element != 33) {
      // The count was taken before the first of two clicks, hence at least two more; a click may
      // cause further changes.
      EXPECT_GE(control.viewChanges.size(), changes + 2) << c.element;
    }
  }
}

TEST_F(OptionsWindow, WhileValuesLoadACheckBoxSetByCodeChangesNoView) {
  show();
  // Begins with the surface off and loaded into the window, so that the later load really has to
  // tick box 30.
  control.view.setbDrawIsoSurface(false);
  dialog->LoadValuesIntoControls(&control.view);
  const std::size_t changes = control.viewChanges.size();
  // A nested load (inside a handler's own reload) keeps the boxes muted.
  control.view.CView3DChanged = nullptr;
  // With the callback removed, the window is not told of this switch; the load that follows is
  // what brings box 30 up to date.
  control.view.setbDrawIsoSurface(true);
  dialog->LoadValuesIntoControls(&control.view);
  EXPECT_EQ(dialog->chkboxControl(30)->Value(), forms::vbChecked);
  // Had the box's change by code been taken for a click, it could have written back to the view;
  // the surface must still be on.
  EXPECT_TRUE(control.view.bDrawIsoSurface());
  EXPECT_EQ(control.viewChanges.size(), changes);
  // The loading flag has to be down again after the load, or later clicks would be taken for
  // loading and ignored.
  EXPECT_FALSE(dialog->bLoadingValues());
}

TEST_F(OptionsWindow, PointGroupBoxesChangeTheSelectedGroupAndRepaint) {
  show();
  const auto group = addGroup(control.groups, "Wells", 5);
  dialog->selectTab(frmOptions::Tab::Points);
  // Read after the tab has been opened, so that each of the three clicks below accounts for one
  // repaint.
  const int refreshes = control.refreshes;
  clickIndicator(dialog->chkboxControl(34));
  // Compares box and group with each other, so it holds whichever state the group started in.
  EXPECT_EQ(group->Visible(), dialog->chkboxControl(34)->Value() == forms::vbChecked);
  clickIndicator(dialog->chkboxControl(35));
  EXPECT_TRUE(group->BorelineVisible());
  clickIndicator(dialog->chkboxControl(36));
  EXPECT_TRUE(group->TransparencyBasedOnValue());
  EXPECT_EQ(control.refreshes, refreshes + 3);
  // With no group selected the boxes change nothing and repaint nothing.
  dialog->points().listPointGroups->setCurrentRow(-1);
  // The borelines were switched on above, so if this click still reached the group it would turn
  // them off and the next check would fail.
  clickIndicator(dialog->chkboxControl(35));
  EXPECT_TRUE(group->BorelineVisible());
  EXPECT_EQ(control.refreshes, refreshes + 3);
}

// --- the Axes tab

TEST_F(OptionsWindow, AxisBoundsMayMeetButNotCross) {
  show();
  dialog->selectTab(frmOptions::Tab::Axes);
  clsAxesForCube &axes = control.view.clsAxesforCube();
  axes.setAxisMinimum(1, 0);
  axes.setAxisMaximum(1, 10);
  struct Case {
    int element;
    const char *typed;
    double minimum, maximum;
    const char *message;
  };
  // The rows build on each other, as the bounds are not reset. From 0 to 10 the first row lifts
  // the minimum to 10, which is allowed because equal bounds may stand. 11 and 9 would then cross
  // and are refused, 20 widens the axis to 10 to 20, and -5 ends at -5 to 20.
  const Case cases[] = {
      {1, "10", 10, 10, nullptr},
      {1, "11", 10, 10, "The minimum value cannot be larger than the maximum value (10) for the axis"},
      {2, "10", 10, 10, nullptr},
      {2, "9", 10, 10, "The maximum value cannot be smaller than the minimum value (10) for the axis"},
      {2, "20", 10, 20, nullptr},
      {1, "-5", -5, 20, nullptr},
  };
  for (const Case &c : cases) {
    responder.clear();
    typeAndEnter(dialog->txtControlAxes(c.element), QString::fromLatin1(c.typed));
    EXPECT_EQ(axes.getAxisMinimum(1), c.minimum) << c.typed;
    EXPECT_EQ(axes.getAxisMaximum(1), c.maximum) << c.typed;
    if (c.message) {
      EXPECT_EQ(responder.promptTexts(), QStringList{QString::fromLatin1(c.message)});
      // Both refusals happen while minimum and maximum are 10, so either box must show "10" again.
      EXPECT_EQ(dialog->txtControlAxes(c.element)->text(), c.element == 1 ? "10" : "10");
    } else {
      EXPECT_TRUE(responder.promptTexts().isEmpty()) << c.typed;
    }
  }
}

TEST_F(OptionsWindow, TickCountsRoundHalfToEvenWithinTheirRange) {
  show();
  clsAxesForCube &axes = control.view.clsAxesforCube();
  struct Case {
    const char *typed;
    long stored;
    bool refused;
  };
  // Python: round(4.5) == 4, round(5.5) == 6 (half to even).
  const Case cases[] = {{"4.5", 4, false},     {"5.5", 6, false}, {"0", 0, false},
                        {"1000", 1000, false}, {"-1", 6, true},   {"1e12", 6, true}};
  for (const Case &c : cases) {
    // Each row starts from 6 ticks, which is what the refused rows must leave in the axis and in
    // the box.
    axes.setAxisNumberTicks(2, 6);
    responder.clear();
    typeAndEnter(dialog->txtControlAxes(6), QString::fromLatin1(c.typed));
    EXPECT_EQ(axes.getAxisNumberTicks(2), c.stored) << c.typed;
    EXPECT_EQ(responder.promptTexts().size(), c.refused ? 1 : 0) << c.typed;
    if (c.refused) {
      EXPECT_EQ(responder.promptTexts().front(), "The number of ticks must be from 0 to 1000");
      EXPECT_EQ(dialog->txtControlAxes(6)->text(), "6");
    }
  }
}

TEST_F(OptionsWindow, TheClosestAxesBoxGreysTheTwelveEdgeBoxes) {
  show();
  dialog->selectTab(frmOptions::Tab::Axes);
  control.view.clsAxesforCube().setbShowClosestAxesOnly(false);
  dialog->LoadValuesIntoControls(&control.view);
  // Twelve boxes for three axes with four edges each: edge e of axis a is 15 + 4 * (a - 1) + e,
  // from 16 for the first edge of axis 1 to 27 for the fourth of axis 3. WA_ForceDisabled is set
  // when a widget is disabled itself, so a disabled parent would not be mistaken for a greyed box.
  for (int k = 16; k <= 27; ++k)
    EXPECT_FALSE(dialog->chkboxControl(k)->testAttribute(Qt::WA_ForceDisabled)) << k;
  clickIndicator(dialog->chkboxControl(15));
  EXPECT_TRUE(control.view.clsAxesforCube().bShowClosestAxesOnly());
  for (int k = 16; k <= 27; ++k)
    EXPECT_TRUE(dialog->chkboxControl(k)->testAttribute(Qt::WA_ForceDisabled)) << k;
  // The second click checks the way back: the edge boxes must come to life again, not merely turn
  // grey once.
  clickIndicator(dialog->chkboxControl(15));
  EXPECT_FALSE(control.view.clsAxesforCube().bShowClosestAxesOnly());
  for (int k = 16; k <= 27; ++k)
    EXPECT_FALSE(dialog->chkboxControl(k)->testAttribute(Qt::WA_ForceDisabled)) << k;
}

TEST_F(OptionsWindow, AxisCheckBoxesSwitchTheirAxisAndEdge) {
  show();
  dialog->selectTab(frmOptions::Tab::Axes);
  clsAxesForCube &axes = control.view.clsAxesforCube();
  // Has to be off and loaded, since the edge boxes are greyed while it is on and a disabled box
  // ignores clicks.
  axes.setbShowClosestAxesOnly(false);
  dialog->LoadValuesIntoControls(&control.view);
  // Box 11 belongs to axis 3 at the lower z end, and box 13 below to axis 2 at the upper one;
  // different axes are used so that mixed-up numbering would show.
  const bool atMin = axes.getIncludeNumberonAxisAtZMin(3);
  clickIndicator(dialog->chkboxControl(11));
  EXPECT_EQ(axes.getIncludeNumberonAxisAtZMin(3), !atMin);
  const bool atMax = axes.getIncludeNumberonAxisAtZMax(2);
  clickIndicator(dialog->chkboxControl(13));
  EXPECT_EQ(axes.getIncludeNumberonAxisAtZMax(2), !atMax);
  // Edge 3 of the y axis is element 15 + 4 + 3.
  const bool edge = axes.getAxis(2, 3).bDrawNumbers();
  clickIndicator(dialog->chkboxControl(22));
  EXPECT_EQ(axes.getAxis(2, 3).bDrawNumbers(), !edge);
  // Clearing "Include?" switches numbers off on all four edges of the axis.
  dialog->chkboxControl(7)->SetValue(forms::vbChecked);
  clickIndicator(dialog->chkboxControl(7));
  // Edge 3 was switched separately just before, and yet no edge of axis 2 may still draw its
  // numbers.
  EXPECT_FALSE(axes.bIsDrawingNumbers(2));
}
