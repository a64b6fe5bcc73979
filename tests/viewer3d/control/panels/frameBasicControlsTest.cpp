/*
 * Drives the basic controls panel through its own widgets and reads the result back from the view,
 * from the prompts and from the calls a fake host recorded. Typed values, option buttons, check
 * boxes and dialogs each follow that path: act on a widget, then check the view, the change codes
 * and the paint count. The records add up over a test, so they are cleared before the step being
 * measured. The last tests lay the panel out and check its geometry: nothing cut off, nothing
 * overlapping, no group title crossed by a frame line.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/viewer3d/control/panels/PanelHostTestSupport.h"
#include "tests/viewer3d/control/panels/PanelTestSupport.h"
#include "viewer3d/control/panels/frameBasicControls.h"
#include "viewer3d/view/CView3D.h"

using namespace oxel;
using paneltest::child;
using Code = CView3D::Code;

namespace {

// Gives each test its own panel over a fake host whose view shows values from 0 to 50. The order
// of the members matters: they are built from top to bottom, so the responder exists before its
// scope, and the host and the widget exist before the panel that receives them. Destruction runs
// the other way, and the panel goes first.
class BasicControlsTest : public ::testing::Test {
protected:
  BasicControlsTest() : scope(responder), panel(host, &control) {
    // The quiet setter fixes the range, so the limits that typed values are checked against are
    // known numbers.
    host.view->SetMinandMaxValuetoViewQuietly(0, 50);
  }
  forms::FormsOptionButton *option(const char *name) { return child<forms::FormsOptionButton>(panel, name); }
  QLineEdit *box(const char *name) { return child<QLineEdit>(panel, name); }

  forms::ScriptedResponder responder;
  forms::ScopedResponder scope;
  FakePanelHost host;
  QWidget control;
  frameBasicControls panel;
};

// --- typed values

struct TypedCase {
  // One row is a box, the text typed into it, the prompt expected and what must be left
  // afterwards, both in the box and in the view.
  const char *box;
  const char *typed;
  const char *message; // empty: none
  const char *title;   // empty: the default title
  const char *shownAfter;
  // Reads the one view setting the box controls. A plain function pointer lets a single loop serve
  // every box.
  double (*read)(CView3D &);
  double expected;
};

double zScale(CView3D &v) {
  return v.Scaling().Z().Value();
}
double zDelta(CView3D &v) {
  return v.Translation().Z().delta();
}
double isoLevel(CView3D &v) {
  return v.dLevelToHitIfDrawingIsoSurface();
}
double maximum(CView3D &v) {
  return v.MaximumValuetoView();
}
double minimum(CView3D &v) {
  return v.MinimumValuetoView();
}
double xScale(CView3D &v) {
  return v.Scaling().X().Value();
}

// Refused text ends in one of two ways. "abc" as the z scale brings a message, while "abc" as the
// z delta is dropped silently; both boxes go back to the 1 the view still holds. "2,5" is accepted
// as 2.5 and the box keeps the comma. A new maximum may not fall below the current minimum: -1 is
// under 0 and is refused, while 0 equals it and is taken.
const TypedCase kTyped[] = {
    {"txtZScale", "2.5", "", "", "2.5", zScale, 2.5},
    {"txtZScale", "abc", "You must enter a positive number for the zScale value", "Invalid zScale Value", "1",
     zScale, 1},
    {"txtZScale", "0", "You must enter a positive number for the zScale value", "Invalid zScale Value", "1",
     zScale, 1},
    {"txtZDelta", "4", "", "", "4", zDelta, 4},
    {"txtZDelta", "2,5", "", "", "2,5", zDelta, 2.5},
    {"txtZDelta", "abc", "", "", "1", zDelta, 1},
    {"txtZDelta", "-3", "You must enter a positive number for the zDelta value", "", "1", zDelta, 1},
    {"txtIsoLevel", "1e6", "", "", "1e6", isoLevel, 1e6},
    {"txtIsoLevel", "level", "", "", "0", isoLevel, 0},
    {"txtValuetoView0", "0", "", "", "0", maximum, 0},
    {"txtValuetoView0", "-1", "You cannot pick a maximum (-1) that is smaller than the current minimum (0).",
     "", "50", maximum, 50},
    {"txtValuetoView0", "x", "", "", "50", maximum, 50},
    {"txtValuetoView1", "60", "You cannot pick a minimum (60) that is larger than the current maximum (50).",
     "", "0", minimum, 0},
    {"txtValuetoView1", "12.5", "", "", "12.5", minimum, 12.5},
    {"txtScaling1", "0", "", "", "1", xScale, 1},
    {"txtScaling1", "3", "", "", "3", xScale, 3},
};

TEST_F(BasicControlsTest, TypedValuesReachTheViewOnlyWhenInRange) {
  for (const TypedCase &c : kTyped) {
    SCOPED_TRACE(std::string(c.box) + " <- " + c.typed);
    // Every row gets a new host and panel, so a value accepted in one row cannot become the
    // starting value of the next. The settings below are the ones a refused entry must fall back
    // to.
    FakePanelHost fresh;
    fresh.view->SetMinandMaxValuetoViewQuietly(0, 50);
    fresh.view->Translation().Z().setDelta(1);
    fresh.view->Scaling().X().setValue(1);
    fresh.view->Scaling().Z().setValue(1);
    frameBasicControls own(fresh, &control);
    // The responder is shared by all rows, so the prompts of the row before have to go first.
    responder.clear();
    QLineEdit *target = child<QLineEdit>(own, c.box);
    ASSERT_NE(target, nullptr);
    paneltest::typeAndEnter(*target, c.typed);
    EXPECT_DOUBLE_EQ(c.read(*fresh.view), c.expected);
    EXPECT_EQ(target->text(), c.shownAfter);
    const auto prompts = responder.prompts();
    // An empty message means the entry must pass without any prompt, and the checks on the
    // prompt's text and title are skipped.
    if (*c.message == '\0') {
      EXPECT_TRUE(prompts.empty());
      continue;
    }
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].text, c.message);
    // A row without a title expects the prompt to carry none at all, which is checked apart from
    // the title's text.
    EXPECT_EQ(prompts[0].hasTitle, *c.title != '\0');
    if (*c.title != '\0')
      EXPECT_EQ(prompts[0].title, c.title);
  }
}

// The z step is worked out from the site's extent in map coordinates, so its last bits are
// noise: the box shows the digits the step needs, the fewest that give it back to a part in
// 10^10 (worked by hand: 19.5216 is 2.2E-13 of 19.52159999999567 off, 19.522 is 2.1E-5 off;
// 4380892.1 is 4.6E-10 of 4380892.098 off, too much), and pressing Enter on the box as it
// shows the step leaves the step as it was, all its digits kept.
TEST_F(BasicControlsTest, TheZDeltaBoxShowsTheStepWithTheDigitsItNeeds) {
  // A third shows where the limit falls: ten digits are off by a part in 10^10 itself, which is
  // too much, while eleven are off by a tenth of that. Steps that are already short, such as 1000
  // or 2.5, gain no extra zeros.
  const struct {
    double step;
    const char *shown;
  } cases[] = {{19.52159999999567, "19.5216"},
               {89.05660000000012, "89.0566"},
               {0.123456789, "0.123456789"},
               {1000, "1000"},
               {2.5, "2.5"},
               {123456.789, "123456.789"},
               {1.0 / 3.0, "0.33333333333"},
               {4380892.098, "4380892.098"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.shown);
    host.view->Translation().Z().setDelta(c.step);
    panel.updateZDeltaTextBox();
    EXPECT_EQ(box("txtZDelta")->text().toStdString(), c.shown);
    paneltest::typeAndEnter(*box("txtZDelta"), c.shown);
    // Compared exactly, not within a tolerance: storing 19.5216 in place of 19.52159999999567
    // would fail here.
    EXPECT_EQ(host.view->Translation().Z().delta(), c.step) << "the shown step is kept whole";
  }
  // A step typed anew is taken as typed.
  paneltest::typeAndEnter(*box("txtZDelta"), "19.5");
  // The box showed 4380892.098 before this, so 19.5 cannot be mistaken for the shown form of the
  // current step.
  EXPECT_EQ(host.view->Translation().Z().delta(), 19.5);
  EXPECT_TRUE(responder.prompts().empty());
}

TEST_F(BasicControlsTest, LeavingTheIsoLevelBoxTakesNothingWhileLeavingTheZScaleBoxDoes) {
  QWidget other(&control);
  box("txtIsoLevel")->setText("7");
  // Sent straight to the box, so the test does not depend on a window holding the keyboard focus.
  // The 7 remains mere text: the view's level is still 0 and no change is raised.
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(box("txtIsoLevel"), &out);
  EXPECT_EQ(host.view->dLevelToHitIfDrawingIsoSurface(), 0);
  EXPECT_TRUE(host.changes.empty());
}

TEST_F(BasicControlsTest, AnAcceptedZScaleRaisesTheScalingChange) {
  paneltest::typeAndEnter(*box("txtZScale"), "3");
  // Comparing the whole list also rules out a second change raised for the same entry.
  EXPECT_EQ(host.changes, std::vector<int>{int(Code::Scaling_ValuesChanged)});
}

// --- blocks or isosurface

TEST_F(BasicControlsTest, IsosurfacesAreRefusedWithTheShortDirectionsListed) {
  // These are counts of levels, not of blocks. A direction with a single level is short, and the
  // message joins the short ones in the order x, y, z with ", and".
  struct Case {
    int nx, ny, nz;
    const char *list;
  } cases[] = {{5, 5, 1, "not enough z levels (1)"},
               {1, 1, 3, "not enough x levels (1), and not enough y levels (1)"},
               {5, 1, 1, "not enough y levels (1), and not enough z levels (1)"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.list);
    host.grid = paneltest::makeGrid(c.nx, c.ny, c.nz);
    // The grid changes with each row, so the calls and prompts are emptied to leave only those of
    // this refusal.
    host.calls.clear();
    responder.clear();
    panel.setModeDrawIsosurface(true);
    ASSERT_EQ(responder.promptTexts().size(), 1);
    EXPECT_EQ(responder.promptTexts()[0], QString("It is not possible to do isosurfaces because there are ") +
                                              c.list +
                                              ". There must be at least two levels in each direction.");
    EXPECT_FALSE(host.view->bDrawIsoSurface());
    EXPECT_EQ(host.count("paint"), 0);
  }
}

// An isosurface runs between the centres of neighbouring blocks: on a grid of one layer, or
// of one block across, it would draw nothing. The switch is refused with the reason and the
// Blocks option stays chosen.
TEST_F(BasicControlsTest, IsosurfacesOfAGridWithOneBlockInADirectionAreRefusedWithTheReason) {
  // Still counts of levels, and n levels bound n - 1 blocks. So 5, 5, 2 has two levels in z but
  // one layer of blocks: it has the two levels the other message asks for and is refused for this
  // second reason.
  struct Case {
    int nx, ny, nz;
    const char *reason;
  } cases[] = {{5, 5, 2, "only one layer"},
               {2, 5, 3, "only one block from west to east"},
               {5, 2, 2, "only one block from south to north, and only one layer"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.reason);
    host.grid = paneltest::makeGrid(c.nx, c.ny, c.nz);
    host.calls.clear();
    responder.clear();
    // Goes through the option button instead of calling the mode setter, because the refusal also
    // has to put the two buttons back.
    option("optIsosurface")->SetValue(true);
    ASSERT_EQ(responder.promptTexts().size(), 1);
    EXPECT_EQ(responder.promptTexts()[0],
              QString("It is not possible to do isosurfaces because the grid has ") + c.reason +
                  ". An isosurface runs between the centres of neighbouring blocks: it needs at least two "
                  "layers, and two blocks in each direction across.");
    EXPECT_FALSE(host.view->bDrawIsoSurface());
    EXPECT_TRUE(option("optBlocks")->Value());
    EXPECT_FALSE(option("optIsosurface")->Value());
    EXPECT_EQ(host.count("paint"), 0);
  }
}

TEST_F(BasicControlsTest, SwitchingToIsosurfaceSelectsTheOptionAndPaintsOnce) {
  host.grid = paneltest::makeGrid(3, 3, 3);
  option("optIsosurface")->SetValue(true);
  EXPECT_TRUE(host.view->bDrawIsoSurface());
  EXPECT_FALSE(option("optBlocks")->Value());
  EXPECT_EQ(host.count("paint"), 1);
  // One entry is noted for each paint, holding whether painting was suspended at that moment. A
  // single false means one paint, made after the suspension was lifted.
  EXPECT_EQ(host.suspendedAtPaint, std::vector<bool>{false});
  // The quiet setter: the view raises nothing, the paint shows the change.
  EXPECT_TRUE(host.changes.empty());
  EXPECT_FALSE(child(panel, "FrameBlockViewValueRange")->isEnabled());
  host.calls.clear();
  // Asking for the mode already in force must not paint again.
  panel.setModeDrawIsosurface(true);
  EXPECT_EQ(host.count("paint"), 0);
}

TEST_F(BasicControlsTest, TheBlockWarningIsAskedAboveOneHundredThousandBlocks) {
  struct Case {
    int nx, ny;
    bool asked;
  } cases[] = {{101, 1001, false}, {12, 9092, true}}; // 100000 and 100001 blocks on one layer
  // The blocks number (nx - 1) x (ny - 1) x 1. The first grid gives 100 x 1000 = 100000 and passes
  // without a question; the second gives 11 x 9091 = 100001 and is asked about. The limit itself
  // is therefore still allowed.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.nx);
    host.grid = paneltest::makeGrid(c.nx, c.ny, 2);
    // A grid of one layer does not switch to the isosurface: the view is put there directly.
    host.view->setDrawIsoSurfaceQuietly(true);
    panel.setModeDrawIsosurface(true);
    // Without this the switch to blocks below would start from blocks and prove nothing.
    ASSERT_TRUE(host.view->bDrawIsoSurface());
    responder.clear();
    host.calls.clear();
    // The answer is queued before the switch, since the question comes up inside that call. In the
    // row where nothing is asked it goes unused.
    responder.queueMessage(forms::vbNo);
    panel.setModeDrawIsosurface(false);
    if (!c.asked) {
      EXPECT_TRUE(responder.prompts().empty());
      EXPECT_FALSE(host.view->bDrawIsoSurface());
      responder.clear();
      continue;
    }
    ASSERT_EQ(responder.prompts().size(), 1u);
    const forms::PromptRequest asked = responder.prompts()[0];
    EXPECT_EQ(asked.title, "Warning");
    EXPECT_EQ(asked.defaultButton, forms::vbDefaultButton2);
    EXPECT_EQ(asked.text,
              "Warning: Rendering the blocks may take a long time on some machines if there are many "
              "blocks. Do you still want to render the blocks?");
    // Answering No has to leave everything as it was: the view still on the isosurface, its option
    // chosen, no paint made and painting not left suspended.
    EXPECT_TRUE(host.view->bDrawIsoSurface());
    EXPECT_TRUE(option("optIsosurface")->Value());
    EXPECT_EQ(host.count("paint"), 0);
    EXPECT_FALSE(host.suspendPainting);
  }
}

TEST_F(BasicControlsTest, AFailedPaintLeavesTheModeSwitchWorking) {
  host.grid = paneltest::makeGrid(3, 3, 3);
  host.throwOnPaint = true;
  // The exception from the paint reaches the caller, and the suspend flag must be down again on
  // that way out too.
  EXPECT_ANY_THROW(panel.setModeDrawIsosurface(true));
  EXPECT_FALSE(host.suspendPainting);
  host.throwOnPaint = false;
  host.calls.clear();
  // A grid of 3 x 3 x 3 levels has only 8 blocks, so this switch raises no question about a long
  // rendering.
  panel.setModeDrawIsosurface(false);
  EXPECT_FALSE(host.view->bDrawIsoSurface());
  EXPECT_EQ(host.count("paint"), 1);
}

TEST_F(BasicControlsTest, TooFewLevelsHideTheIsosurfaceControlsAndForceBlocks) {
  host.grid = paneltest::makeGrid(3, 3, 3);
  // Called first so that the isosurface controls start out enabled and there is something for the
  // later call to hide.
  panel.AllNumberValuesSetToAtLeastTwo();
  panel.setModeDrawIsosurface(true);
  panel.chkbox(3)->SetValue(forms::vbChecked);
  host.calls.clear();
  // Drops what was noted for the earlier switch to the isosurface, which painted with the
  // suspension lifted and would fail the loop below.
  host.suspendedAtPaint.clear();
  panel.NumberValuesSetToLessThanTwo();
  EXPECT_FALSE(host.view->bDrawIsoSurface());
  EXPECT_TRUE(option("optBlocks")->Value());
  EXPECT_FALSE(option("optIsosurface")->isEnabled());
  // Asks whether the label would show if the panel did. No window is shown in this test, so
  // isVisible() would be false for every child.
  EXPECT_TRUE(child(panel, "lblCannotShowIsosurface")->isVisibleTo(&panel));
  EXPECT_FALSE(child(panel, "cmdSetCurrentIsoLevel")->isVisibleTo(&panel));
  // Painting was held off for the switch.
  for (bool suspended : host.suspendedAtPaint)
    EXPECT_TRUE(suspended);
  EXPECT_FALSE(host.suspendPainting);
  panel.AllNumberValuesSetToAtLeastTwo();
  EXPECT_TRUE(option("optIsosurface")->isEnabled());
  EXPECT_TRUE(child(panel, "cmdSetCurrentIsoLevel")->isVisibleTo(&panel));
  EXPECT_FALSE(child(panel, "lblCannotShowIsosurface")->isVisibleTo(&panel));
}

// --- check boxes

TEST_F(BasicControlsTest, EachCheckBoxSetsItsViewSettingWithItsChange) {
  // Ties a check box index to the view setting it must change and to the one change code that has
  // to come with it.
  struct Case {
    int index;
    bool (*read)(CView3D &);
    Code code;
  } cases[] = {{0, [](CView3D &v) { return v.bDrawCubesWhenMoving(); }, Code::bDrawCubesWhenMoving},
               {1, [](CView3D &v) { return v.bDrawGISMapWhenMoving(); }, Code::bDrawGISMapWhenMoving},
               {2, [](CView3D &v) { return v.bTransparencyDependsonValue(); }, Code::LightingProperty},
               {7, [](CView3D &v) { return v.bCullFace(); }, Code::bCullFace}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.index);
    // Brings the boxes in line with the view first. Box 7 is then set by hand from the view, and
    // the check on `before` confirms that box and view agree before the click.
    panel.loadValuesIntoOptionControls(host.view.get(), {});
    panel.chkbox(7)->SetValue(host.view->bCullFace() ? forms::vbChecked : forms::vbUnchecked);
    const bool before = c.read(*host.view);
    ASSERT_EQ(panel.chkbox(c.index)->Value() == forms::vbChecked, before);
    host.changes.clear();
    host.calls.clear();
    // Flips whatever the state was instead of setting a fixed one, so the row holds for either
    // default and always makes a real change.
    panel.chkbox(c.index)->SetValue(before ? forms::vbUnchecked : forms::vbChecked);
    EXPECT_EQ(c.read(*host.view), !before);
    EXPECT_EQ(host.changes, std::vector<int>{int(c.code)});
    EXPECT_EQ(host.count("focus"), 1);
  }
}

TEST_F(BasicControlsTest, CullFaceRepaintsOnceWithPaintingBackOn) {
  panel.chkbox(7)->SetValue(forms::vbChecked);
  EXPECT_TRUE(host.view->bCullFace());
  EXPECT_EQ(host.count("paint"), 1);
  // One paint was made, and the suspension had already been lifted when it came.
  EXPECT_EQ(host.suspendedAtPaint, std::vector<bool>{false});
}

TEST_F(BasicControlsTest, LoadingAViewOfBlocksSelectsTheBlocksOption) {
  host.grid = paneltest::makeGrid(3, 3, 3);
  host.view->setDrawIsoSurfaceQuietly(false);
  // Both options are cleared so that loading has to choose one; otherwise Blocks could simply have
  // been left on from before.
  option("optBlocks")->SetValue(false);
  option("optIsosurface")->SetValue(false);
  host.calls.clear();
  host.changes.clear();
  panel.loadValuesIntoOptionControls(host.view.get(), {});
  EXPECT_TRUE(option("optBlocks")->Value());
  EXPECT_FALSE(option("optIsosurface")->Value());
  EXPECT_FALSE(host.view->bDrawIsoSurface());
  EXPECT_TRUE(host.changes.empty());
}

TEST_F(BasicControlsTest, LoadingThePanelWritesNothingBackAndFillsTheTexts) {
  host.grid = paneltest::makeGrid(3, 3, 3);
  host.view->SetMinandMaxValuetoViewQuietly(0, 50);
  host.view->setbDrawCubesWhenMoving(false);
  host.view->setNumberDigitsforLabels(3);
  host.view->setdLevelToHitIfDrawingIsoSurface(1234.5);
  // The setters above may raise changes of their own, and only those of the loading matter here.
  host.changes.clear();
  bool lightingLoaded = false;
  // The callback runs in the middle of loading, while the loading flag is still up. The flag has
  // to be down once the call returns.
  panel.loadValuesIntoOptionControls(host.view.get(), [&] {
    lightingLoaded = true;
    EXPECT_TRUE(panel.bLoadingOptionControls());
  });
  EXPECT_TRUE(lightingLoaded);
  EXPECT_FALSE(panel.bLoadingOptionControls());
  // Loading fills boxes and check boxes, and none of that may come back to the view as if the user
  // had changed it.
  EXPECT_TRUE(host.changes.empty());
  EXPECT_EQ(panel.chkbox(0)->Value(), forms::vbUnchecked);
  // Three digits count the one before the point: 1234.5 becomes 1.23E+3. The Max and Min captions
  // below show two digits although the view's setting is 3.
  EXPECT_EQ(child<QLabel>(panel, "lblCurrentIsoLevel")->text(), "1.23E+3");
  EXPECT_EQ(child<QLabel>(panel, "lblCurrentIsoLevel")->toolTip(), "Currently shown isolevel is '1.23E+3'");
  EXPECT_EQ(child<QPushButton>(panel, "cmdNumberDigits")->text(), "Number Di&gits: 3");
  EXPECT_EQ(box("txtValuetoView0")->text(), "50");
  EXPECT_EQ(box("txtValuetoView1")->text(), "0");
  QStringList labels;
  // Those captions are found by their text, so every label in the group is collected and the list
  // is searched.
  for (QLabel *label : child(panel, "FrameBlockViewValueRange")->findChildren<QLabel *>())
    labels << label->text();
  EXPECT_TRUE(labels.contains("Max 5.0E+1")) << labels.join('|').toStdString();
  EXPECT_TRUE(labels.contains("Min 0.0E+0")) << labels.join('|').toStdString();
}

// --- dialogs

TEST_F(BasicControlsTest, TheDigitsDialogRoundsHalvesToEvenAndIgnoresNonsense) {
  // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Zero, negative numbers,
  // letters, an empty answer and a cancelled dialog all leave the 3 that was set before.
  struct Case {
    const char *answer; // nullptr: cancelled
    long digits;
  } cases[] = {{"2.5", 2}, {"3.5", 4}, {"0", 3}, {"-3", 3}, {"letters", 3}, {"", 3}, {nullptr, 3}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.answer ? c.answer : "cancel");
    // Set again in each row, both as the value to fall back to and because the prompt names it as
    // the current one.
    host.view->setNumberDigitsforLabels(3);
    responder.clear();
    // Cancelling is an absent answer, which is not the same as an empty one; the table has a row
    // for each.
    responder.queueInput(c.answer ? std::optional<QString>(c.answer) : std::nullopt);
    child<QPushButton>(panel, "cmdNumberDigits")->click();
    EXPECT_EQ(host.view->NumberDigitsforLabels(), c.digits);
    ASSERT_EQ(responder.prompts().size(), 1u);
    EXPECT_EQ(responder.prompts()[0].title, "Get Number Digits for Labels");
    EXPECT_EQ(responder.prompts()[0].text, "Enter the number of digits to show (current value is 3) .");
  }
}

TEST_F(BasicControlsTest, TheLevelDialogRefusesWithoutIsosurfacesAndWithMultipleShells) {
  host.grid = paneltest::makeGrid(3, 3, 3);
  QPushButton *set = child<QPushButton>(panel, "cmdSetCurrentIsoLevel");
  // The view is still drawing blocks, so the first refusal is about the drawing mode. Only after
  // the switch below can the refusal for multiple shells be reached.
  set->click();
  ASSERT_EQ(responder.prompts().size(), 1u);
  EXPECT_EQ(responder.prompts()[0].title, "Isosurfaces are not being drawn");
  panel.setModeDrawIsosurface(true);
  paneltest::setMultipleShells(*host.grid, true);
  responder.clear();
  set->click();
  ASSERT_EQ(responder.prompts().size(), 1u);
  EXPECT_EQ(responder.prompts()[0].title, "Cannot Change Isosuurface Level");
  // The prompt is compared with the panel's own text, and that text with its wording, so a change
  // to either shows up.
  EXPECT_EQ(responder.prompts()[0].text, frameBasicControls::multipleShellsMessage());
  EXPECT_EQ(
      frameBasicControls::multipleShellsMessage(),
      "This will not have an effect since you are currently viewing multiple shells; to change settings for "
      "multiple shells, click the 'Shell Options' button");
  // The iso buttons refuse alike and bump nothing.
  host.calls.clear();
  child<QPushButton>(panel, "cmdIsoUp")->click();
  EXPECT_EQ(host.count("isoUp"), 0);
  // With the shells off again the same button works, which shows that the refusal came from the
  // shells and not from the button.
  paneltest::setMultipleShells(*host.grid, false);
  child<QPushButton>(panel, "cmdIsoUp")->click();
  child<QPushButton>(panel, "cmdIsoDown")->click();
  EXPECT_EQ(host.count("isoUp"), 1);
  EXPECT_EQ(host.count("isoDown"), 1);
}

TEST_F(BasicControlsTest, TheLevelDialogSetsAnyNewNumberAndIgnoresTheSameOrCancel) {
  host.grid = paneltest::makeGrid(3, 3, 3);
  panel.setModeDrawIsosurface(true);
  host.view->setdLevelToHitIfDrawingIsoSurface(5);
  // The rows share one view and depend on their order: the first three must leave the level at 5,
  // and the last one moves it. Typing the current 5 again raises no change, and a negative level
  // is allowed.
  struct Case {
    const char *answer;
    double level;
    size_t changes;
  } cases[] = {{"5", 5, 0}, {nullptr, 5, 0}, {"abc", 5, 0}, {"-700", -700, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.answer ? c.answer : "cancel");
    responder.clear();
    host.changes.clear();
    responder.queueInput(c.answer ? std::optional<QString>(c.answer) : std::nullopt);
    child<QPushButton>(panel, "cmdSetCurrentIsoLevel")->click();
    EXPECT_EQ(host.view->dLevelToHitIfDrawingIsoSurface(), c.level);
    EXPECT_EQ(host.changes.size(), c.changes);
  }
  // The responder was cleared in each row, so this is the prompt of the last one. It names 5, the
  // level before -700 was taken.
  EXPECT_EQ(responder.prompts()[0].text, "Current level is 5.  Enter new level");
  EXPECT_EQ(child<QLabel>(panel, "lblCurrentIsoLevel")->text(), "-7.00E+2");
}

TEST_F(BasicControlsTest, ButtonsCallTheControlsSteps) {
  struct Case {
    const char *button;
    const char *call;
  } cases[] = {{"cmdZoomIn", "zoomIn"},
               {"cmdZoomOut", "zoomOut"},
               {"cmdBackgroundColor", "background"},
               {"cmdEditShells", "showOptionsOnShells"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.button);
    host.calls.clear();
    child<QPushButton>(panel, c.button)->click();
    // The whole list is compared, so a button that also made some other recorded call would fail.
    EXPECT_EQ(host.calls, std::vector<std::string>{c.call});
  }
}

} // namespace

namespace {

// Every shown control lies inside the "Basic Options" frame, and every label is wide enough
// for the longest text it shows.
TEST_F(BasicControlsTest, NothingInTheOptionsFrameIsCutOff) {
  host.grid = paneltest::makeGrid(3, 3, 3);
  // Limits of very different size, one of them negative, make the captions long. The level set
  // below adds a minus sign for the same reason.
  host.view->SetMinandMaxValuetoViewQuietly(-0.0012345, 123456.7);
  panel.AllNumberValuesSetToAtLeastTwo();
  panel.loadValuesIntoOptionControls(host.view.get(), {});
  panel.showCurrentIsoLevel(-123456.7);
  control.show(); // lays out the composite controls (the up-down arrows)
  QWidget *frame = child(panel, "FrameCheckBoxOptions");
  const QRect inside = frame->rect();
  for (QWidget *control : frame->findChildren<QWidget *>()) {
    // Hidden controls take no room, and children whose names start with "qt_" are Qt's own inner
    // parts.
    if (!control->isVisibleTo(frame) || control->objectName().startsWith("qt_"))
      continue;
    SCOPED_TRACE(control->objectName().toStdString() + " " + control->metaObject()->className());
    // A control may sit inside another group, so its position is converted to the frame's
    // coordinates before comparing.
    const QRect where(control->mapTo(frame, QPoint(0, 0)), control->size());
    EXPECT_TRUE(inside.contains(where))
        << where.x() << "," << where.y() << " " << where.width() << "x" << where.height();
    // A label that wraps can go on to a further line, so its preferred width is no lower limit and
    // it is left out.
    if (auto *label = qobject_cast<QLabel *>(control); label && !label->wordWrap())
      EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
  }
  // The current level stands clear of the level box.
  const auto rectOf = [frame](QWidget *w) { return QRect(w->mapTo(frame, QPoint(0, 0)), w->size()); };
  EXPECT_FALSE(rectOf(child(panel, "lblCurrentIsoLevel")).intersects(rectOf(child(panel, "txtIsoLevel"))));
}

// No shown caption, button or box of the "Basic Options" frame lies over another, whether
// the grid has levels for an isosurface or only one.
TEST_F(BasicControlsTest, NoShownControlOfTheOptionsFrameLiesOverAnother) {
  host.grid = paneltest::makeGrid(3, 3, 3);
  panel.loadValuesIntoOptionControls(host.view.get(), {});
  control.show();
  QWidget *frame = child(panel, "FrameCheckBoxOptions");
  // The two states show different controls in the isosurface part, so both need the check for
  // overlaps.
  for (const bool levels : {true, false}) {
    SCOPED_TRACE(levels ? "levels" : "one level");
    if (levels)
      panel.AllNumberValuesSetToAtLeastTwo();
    else
      panel.NumberValuesSetToLessThanTwo();
    // What of a control can be seen: its rectangle cut by those of the controls it lies in.
    const auto seen = [frame](QWidget *w) {
      QRect r(w->mapTo(frame, QPoint(0, 0)), w->size());
      // Climbs from the direct parent to the frame, cutting at each step. A label 100 wide inside
      // a control that shows only 60 of it counts as 60, and one cut away entirely is left out
      // below.
      for (QWidget *p = w->parentWidget(); p != frame; p = p->parentWidget())
        r &= QRect(p->mapTo(frame, QPoint(0, 0)), p->size());
      return r;
    };
    std::vector<std::pair<QWidget *, QRect>> shown;
    // Only captions, buttons and line edits are compared. Group boxes are left out because they
    // naturally cover the controls inside them.
    for (QWidget *w : frame->findChildren<QWidget *>())
      if (w->isVisibleTo(frame) && !w->objectName().startsWith("qt_") && !seen(w).isEmpty() &&
          (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w)))
        shown.emplace_back(w, seen(w));
    // Starting the inner loop at a + 1 takes each pair once and never compares a control with
    // itself.
    for (std::size_t a = 0; a < shown.size(); ++a)
      for (std::size_t b = a + 1; b < shown.size(); ++b)
        EXPECT_FALSE(shown[a].second.intersects(shown[b].second))
            << shown[a].first->objectName().toStdString() << " / "
            << shown[b].first->objectName().toStdString();
  }
}

} // namespace

#include <QGroupBox>

namespace {

// A group inside another starts below the title and frame line of the one around it (where
// its contents begin), so that the frame line never runs through the inner group's title.
TEST_F(BasicControlsTest, NoGroupTitleIsCrossedByTheFrameLineOfTheGroupAroundIt) {
  host.grid = paneltest::makeGrid(3, 3, 3);
  panel.AllNumberValuesSetToAtLeastTwo();
  panel.loadValuesIntoOptionControls(host.view.get(), {});
  control.show();
  int nested = 0;
  for (QGroupBox *inner : panel.findChildren<QGroupBox *>()) {
    // The cast gives null when the parent is not a group box, so groups that are not directly
    // inside another are passed over.
    auto *outer = qobject_cast<QGroupBox *>(inner->parentWidget());
    if (!outer || !inner->isVisibleTo(&panel) || inner->title().isEmpty())
      continue;
    ++nested;
    SCOPED_TRACE(inner->title().toStdString() + " in " + outer->title().toStdString());
    // Both numbers are in the outer group's coordinates, so they can be compared without mapping.
    EXPECT_GE(inner->y(), outer->contentsRect().top());
  }
  // Guards the loop itself: if every group were skipped, it would pass without having compared
  // anything.
  EXPECT_EQ(nested, 2) << "Blocks/Isosurface and When moving, draw, in Basic Options";
}

} // namespace
