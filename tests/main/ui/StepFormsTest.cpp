/*
 * Builds step forms directly, by class name through NewStepForm or by step number through
 * CreateRegisteredStepForms, and reads their controls by name and, for control arrays, by index.
 * Forms are shown first where a check depends on visibility or on most of the laid-out geometry.
 * The other checks cover start choices, captions, refused closing and help contexts. The last test
 * goes through the one shared HelpViewer, so it installs the shipped topics and a scripted
 * responder before it clicks any Help button.
 */
#include "main/ui/StepForms.h"
#include "tests/support/ShippedHelp.h"
#include "tests/support/TestPaths.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "main/ui/StepFormCreation.h"
#include "main/ui/colStepForms.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/ui/FrameContentsTestSupport.h"

#include "platform/forms/HelpViewer.h"

namespace {

// A control that is missing or is no button counts as unchecked, so only a true answer proves that
// the control exists. The default index -1 serves controls that stand alone, such as
// optEcoDecisionDoseBased.
bool Checked(const StepForm &form, const char *name, int index = -1) {
  auto *button = form.ctlAs<QAbstractButton>(name, index);
  return button && button->isChecked();
}

TEST(ParameterStepFormsTest, HelpContextsOfFormsAndTheirControls) {
  struct Case {
    const char *className;
    const char *helpButton;
    long context;
  } cases[] = {{"frmStepDecisionFramework", "cmdStepHelp", 2501},
               {"frmStepCost", "cmdStepHelp", 2506},
               {"frmStepLISAStepParameters", "cmdStepHelp", 3516},
               {"frmStepEcologicalFramework", "cmdHelp", 2502}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.className);
    auto form = NewStepForm(c.className);
    ASSERT_TRUE(form);
    EXPECT_EQ(forms::HelpViewer::HelpContextID(form.get()), c.context);
    ASSERT_TRUE(form->ctl(c.helpButton));
    // The button must answer with the same number as its form, so Help pressed on the button and
    // help asked for the form lead to one topic.
    EXPECT_EQ(forms::HelpViewer::EffectiveHelpContextID(form->ctl(c.helpButton)), c.context);
  }
}

TEST(ParameterStepFormsTest, ChoicesSelectedWhenCreated) {
  frmStepDecisionFramework framework;
  EXPECT_TRUE(Checked(framework, "DecisionFrameworkOption", 0));
  EXPECT_FALSE(Checked(framework, "DecisionFrameworkOption", 1));
  frmStepLISAStepParameters lisa;
  EXPECT_TRUE(Checked(lisa, "optLISAChoice", 2));
  EXPECT_FALSE(Checked(lisa, "optLISAChoice", 1));
  EXPECT_FALSE(Checked(lisa, "optLISAChoice", 3));
  frmStepEcologicalFramework eco;
  EXPECT_TRUE(Checked(eco, "optEcoDecisionDoseBased"));
  EXPECT_FALSE(Checked(eco, "optEcoDecisionBenchmarkBased"));
}

// The decision scale's options stand inside their frame below its caption, where the
// frame's border line does not run through them.
TEST(ParameterStepFormsTest, DecisionScaleOptionsStandBelowTheFrameCaption) {
  frmStepDecisionFramework framework;
  framework.show();
  auto *scale = qobject_cast<QGroupBox *>(framework.ctl("frameDecisionScale"));
  ASSERT_TRUE(scale);
  for (int i : {1, 0})
    EXPECT_TRUE(framecontents::StandsBelowTheCaption(scale, framework.ctl("DecisionFrameworkOption", i)))
        << i;
  auto *engineering = framework.ctl("frameEngineeringConsiderations");
  ASSERT_TRUE(engineering);
  // Both geometries are relative to the parent widget, so they can be compared directly only while
  // the two frames share that parent.
  EXPECT_FALSE(scale->geometry().intersects(engineering->geometry()));
  // QRect::bottom() is top + height - 1, the last row still covered. In a parent 200 pixels high
  // the last row is 199, hence the - 1.
  EXPECT_LE(engineering->geometry().bottom(), framework.ctl("DecisionFrameworkFrame")->height() - 1);
}

// The data query form opens every goal: the controls of its frames, the uncaptioned frame of
// the duplicates' value choices too, stand below the frames' captions, clear of their border lines.
TEST(ParameterStepFormsTest, DataQueryControlsStandBelowTheirFramesCaptions) {
  frmStepDataEntry query;
  query.show();
  for (const char *name : {"DateFrame", "Frame3", "Frame4", "NonDetectFrame"}) {
    auto *frame = qobject_cast<QGroupBox *>(query.ctl(name));
    ASSERT_TRUE(frame) << name;
    // Only direct children are taken, because their geometry is relative to this frame. A control
    // hidden on purpose is skipped, since its position does not matter to the user.
    for (QWidget *control : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
      if (control->isVisibleTo(frame)) {
        EXPECT_TRUE(framecontents::StandsBelowTheCaption(frame, control))
            << name << " " << control->objectName().toStdString();
      }
  }
  // Set in from their frame's border, the value choices still show their whole captions.
  for (int i = 0; i < 3; ++i) {
    QWidget *option = query.ctl("optValue", i);
    ASSERT_TRUE(option) << i;
    // A button narrower than its size hint would cut its caption short.
    EXPECT_GE(option->width(), option->sizeHint().width()) << i;
  }
}

TEST(ParameterStepFormsTest, LisaOptionsRunRipleyMoranGearyFromTopToBottom) {
  frmStepLISAStepParameters lisa;
  // The control indexes do not follow the screen order: index 2 stands on top, then 1, then 3. The
  // loop therefore compares the top of index 1 with that of index 2, and the top of index 3 with
  // that of index 1.
  const int order[] = {2, 1, 3};
  const char *captions[] = {"Ripley's K", "Moran's I", "Geary's C"};
  for (int i = 0; i < 3; ++i) {
    QWidget *option = lisa.ctl("optLISAChoice", order[i]);
    ASSERT_TRUE(option);
    EXPECT_EQ(qobject_cast<QAbstractButton *>(option)->text(), captions[i]);
    if (i > 0) {
      EXPECT_GT(lisa.TopTw(option), lisa.TopTw(lisa.ctl("optLISAChoice", order[i - 1])));
    }
  }
}

TEST(ParameterStepFormsTest, ChoosingDecisionScaleReappliesCommandStateAtOnce) {
  frmStepDecisionFramework framework;
  int applied = 0;
  // The hook is replaced by a counter. click() runs the handlers before it returns, so the count
  // can be read on the next line without an event loop. Option 0 is the start choice, so each of
  // the two clicks is a real change: 1 after the first, 2 after the second.
  framework.ApplyCommandState = [&] { ++applied; };
  qobject_cast<QAbstractButton *>(framework.ctl("DecisionFrameworkOption", 1))->click();
  EXPECT_EQ(applied, 1);
  EXPECT_TRUE(Checked(framework, "DecisionFrameworkOption", 1));
  qobject_cast<QAbstractButton *>(framework.ctl("DecisionFrameworkOption", 0))->click();
  EXPECT_EQ(applied, 2);
}

TEST(ParameterStepFormsTest, CostNoteAndToolTips) {
  frmStepCost cost;
  auto *note = cost.ctlAs<QLabel>("lblCostPerBlock", 1);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->text(),
            "Note that your cost is cost/unit volume. For example, if your coordinate system is in "
            "feet your cost should be entered as the cost per cubic foot (per square foot for 2d).");
  // The caption label and the note below it are elements 0 and 1 of the same control array and
  // must carry the same tool tip.
  for (int i = 0; i <= 1; ++i)
    EXPECT_EQ(cost.ctl("lblCostPerBlock", i)->toolTip(),
              "The cost to remediate one unit volume: a block costs this times its volume (its area for "
              "two-dimensional layers), on the block scale and the Geobayesian curves alike.");
  // The whole note shows inside its frame.
  const QWidget *frame = note->parentWidget();
  EXPECT_LE(note->geometry().bottom(), frame->height());
  // heightForWidth gives the height the wrapped text needs at the label's present width. If the
  // label were lower than that, the last lines of the note would be cut off.
  EXPECT_LE(note->heightForWidth(note->width()), note->height());
}

// The close box of a step form is refused; the form keeps its contents.
TEST(ParameterStepFormsTest, CloseRequestIsRefused) {
  for (const char *name : {"frmStepDecisionFramework", "frmStepCost", "frmStepLISAStepParameters",
                           "frmStepEcologicalFramework", "frmStepDummyForm"}) {
    SCOPED_TRACE(name);
    auto form = NewStepForm(name);
    form->show();
    // Only a form that has this box gets a text to keep; for the others both lookups give null and
    // the text check is skipped.
    if (auto *box = form->ctlAs<QLineEdit>("txtCostPerBlock"))
      box->setText("12.5");
    // QWidget::close() returns false when the close event is ignored, and the widget then stays on
    // screen.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    if (auto *box = form->ctlAs<QLineEdit>("txtCostPerBlock"))
      EXPECT_EQ(box->text(), "12.5");
  }
}

// Each blank step form is its own window: hiding one leaves another as it is.
TEST(ParameterStepFormsTest, BlankFormsAreSeparateInstances) {
  // Both forms live at once, so a window shared between them would show up as b vanishing together
  // with a.
  frmStepDummyForm a, b;
  a.show();
  b.show();
  a.hide();
  EXPECT_TRUE(b.isVisible());
  EXPECT_TRUE(a.controls().empty());
}

} // namespace

namespace {

TEST(StepFormHelpTest, EachStepsHelpButtonOpensTheTopicOfItsContext) {
  kova::test::ShippedHelpTopics topics;
  forms::HelpViewer &viewer = forms::HelpViewer::instance();
  viewer.installF1Handler();
  forms::ScriptedResponder responder;
  // The scope refers to the responder and must be declared after it: locals are destroyed in
  // reverse order, so the responder outlives its use.
  forms::ScopedResponder scope(responder);
  auto stepForms = CreateRegisteredStepForms();
  struct Case {
    long step;
    long context; // the context the step's Help must open
  } cases[] = {{1, 1007}, {15, 2506}, {23, 1059}, {26, 2501}, {27, 1013}, {30, 3516}, {35, 2502}};
  // Steps 15, 26, 30 and 35 expect the contexts 2506, 2501, 3516 and 2502, the same numbers the
  // first test reads from the forms. A changed context has to be changed in both tables.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.step);
    StepForm *form = stepForms->Item(c.step);
    ASSERT_TRUE(form);
    auto *help = form->ctlAs<QAbstractButton>("cmdStepHelp");
    // Not every form names its Help button alike; the ecological framework form, for one, calls it
    // cmdHelp.
    if (!help)
      help = form->ctlAs<QAbstractButton>("cmdHelp");
    ASSERT_TRUE(help);
    kova::test::ExpectHelpOpensTopic(*help, c.context);
  }
  // A step whose own context has no topic opens the help's contents.
  responder.clear();
  // The loop above has already opened the viewer. It is hidden first so that a visible window
  // afterwards can only come from this click.
  viewer.window()->hide();
  stepForms->Item(13)->ctlAs<QAbstractButton>("cmdStepHelp")->click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(viewer.window()->isVisible());
}

} // namespace
