// A step form lower than its shown controls scrolls them: on a common small screen (a main
// window of 1024 x 700) every button of every step can still be brought into view.
#include "main/ui/StepForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/app/modGeneralModelingMain.h"
#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/Twips.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/plot/QuickStartRows.h"
#include "tests/main/project/ProjectTestSupport.h"

using forms::Twips;
using namespace modGlobalVariables;

namespace {

// A form of three buttons down to 8000 twips (533 pixels).
class TallForm : public StepForm {
public:
  TallForm() : StepForm("frmTall", "Tall", kStepFormWidthTw, 8295) {
    top = add(Kind::Button, "cmdTop", nullptr, {120, 120, 1000, 300}, "Top");
    middle = add(Kind::Button, "cmdMiddle", nullptr, {120, 4000, 1000, 300}, "Middle");
    bottom = add(Kind::Button, "cmdBottom", nullptr, {120, 7700, 1000, 300}, "Bottom");
  }
  QWidget *top, *middle, *bottom;
};

// Whether the widget lies whole inside the form's own rectangle and off its scroll bar.
bool InSight(const StepForm &form, const QWidget &w) {
  const QRect place(w.mapTo(&form, QPoint(0, 0)), w.size());
  if (!form.rect().contains(place))
    return false;
  const QScrollBar *bar = form.ScrollBar();
  return !bar->isVisible() || !bar->geometry().intersects(place);
}

TEST(StepFormScrollTest, AFormLowerThanItsControlsScrollsThemIntoView) {
  TallForm form;
  form.resize(form.width(), 300);
  form.show();
  QScrollBar *bar = form.ScrollBar();
  ASSERT_TRUE(bar->isVisible());
  // 8000 twips are 533 pixels; the range leaves 8 pixels below the lowest button.
  EXPECT_EQ(bar->maximum(), 533 + 8 - 300);
  EXPECT_EQ(bar->geometry().right(), form.width() - 1) << "the bar stands at the form's right edge";
  EXPECT_FALSE(InSight(form, *form.bottom));

  bar->setValue(bar->maximum());
  EXPECT_TRUE(InSight(form, *form.bottom));
  EXPECT_FALSE(InSight(form, *form.top));
  EXPECT_EQ(form.bottom->y(), 513 - bar->maximum()) << "moved up by the scrolled height";
  EXPECT_EQ(form.TopTw(form.bottom), 7700) << "the twips the program reasons with stay";

  // A control placed anew while scrolled stands where the scrolled form shows its twips.
  form.SetTopTw(form.middle, 5000);
  EXPECT_EQ(form.middle->y(), Twips::ToPixels(5000) - bar->maximum());
}

TEST(StepFormScrollTest, OnlyShownControlsAndTheFormsHeightSetTheRange) {
  TallForm form;
  form.resize(form.width(), 300);
  form.show();
  QScrollBar *bar = form.ScrollBar();
  bar->setValue(bar->maximum());
  form.bottom->hide();
  // The middle button's bottom (4300 twips) is 287 pixels: it fits, no bar is left.
  EXPECT_FALSE(bar->isVisible());
  EXPECT_EQ(bar->maximum(), 0);
  EXPECT_EQ(form.top->y(), 8) << "the controls are scrolled back";
  form.bottom->show();
  EXPECT_TRUE(bar->isVisible());
  form.resize(form.width(), 600);
  EXPECT_FALSE(bar->isVisible()) << "a form as high as its controls needs no bar";
}

TEST(StepFormScrollTest, TheWheelAndTheFocusBringControlsIntoView) {
  TallForm form;
  form.resize(form.width(), 300);
  form.show();
  QScrollBar *bar = form.ScrollBar();
  QWheelEvent down(QPointF(50, 50), form.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&form, &down);
  EXPECT_GT(bar->value(), 0);

  bar->setValue(0);
  form.BringIntoView(form.bottom);
  EXPECT_TRUE(InSight(form, *form.bottom));
  form.BringIntoView(form.top);
  EXPECT_TRUE(InSight(form, *form.top));
}

// The main window as the analyst has it on a screen of 1024 x 768: 1024 x 700.
class StepFormsAtASmallWindowTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    previousDispatcher = plot::SetPictureDispatcher(&dispatcher);
    long leadRows = 0;
    CreateProjectWithData(dir + "/quickstart.kvd", QuickStartRows(leadRows));
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    frmTheMainForm &frame = Frame();
    frame.resize(1024, 700);
    frame.show();
    QApplication::processEvents();
    modGeneralModeling::LayOutStandingWindows(frame);
    QApplication::processEvents();
  }
  void TearDown() override {
    plot::SetPictureDispatcher(previousDispatcher);
    ProjectTest::TearDown();
  }
  static frmTheMainForm &Frame() { return frmTheMainForm::DefaultInstance(); }

  // Every button the form shows can be scrolled whole into its sight, inside the main window's
  // work area; a failure names the ones that cannot.
  void ExpectEveryButtonReachable(StepForm &form, const std::string &where) {
    QWidget *area = Frame().mdiArea->viewport();
    QScrollBar *bar = form.ScrollBar();
    const int top = bar->isVisible() ? bar->maximum() : 0;
    for (QAbstractButton *button : form.findChildren<QAbstractButton *>()) {
      // The form's own buttons (a grid's corner button is the grid's).
      if (!form.entry(button) || !button->isVisibleTo(&form))
        continue;
      std::vector<int> values;
      for (int value = 0; value < top; value += 10)
        values.push_back(value);
      values.push_back(top);
      bool seen = false;
      for (size_t v = 0; v < values.size() && !seen; ++v) {
        bar->setValue(values[v]);
        const QRect inArea(button->mapTo(area, QPoint(0, 0)), button->size());
        seen = InSight(form, *button) && area->rect().contains(inArea);
      }
      EXPECT_TRUE(seen) << where << ": " << button->objectName().toStdString() << " \""
                        << button->text().toStdString() << "\"";
      bar->setValue(0);
    }
  }
  StepForm *Shown() {
    QApplication::processEvents();
    StepForm *form = gcolStepForms->CurrentStepForm();
    return form && form->isVisible() ? form : nullptr;
  }

  PictureDispatcherFake dispatcher;
  plot::PictureDispatcher *previousDispatcher = nullptr;
};

TEST_F(StepFormsAtASmallWindowTest, EveryButtonOfEveryStepCanBeBroughtIntoView) {
  forms::FormsComboBox &goals = *Frame().cmbInterviewComboBox;
  frmControlPanel &panel = Frame().ControlPanel();
  std::vector<long> seenSteps;
  std::vector<long> scrolledSteps;
  for (int g = 0; g < goals.count(); ++g) {
    goals.SetListIndex(g);
    const std::string goal = goals.itemText(g).toStdString();
    const std::vector<long> ids = panel.StepIds();
    for (size_t i = 1; i < ids.size(); ++i) {
      // A step of the blank form has no buttons; its click opens windows of its own (the import).
      const StepForm *registered = gcolStepForms->Item(ids[i]);
      if (!registered || registered->ClassName() == "frmStepDummyForm")
        continue;
      panel.lblStep_Click(static_cast<long>(i));
      ExpectEveryButtonReachable(panel, goal + ", the step panel");
      StepForm *form = Shown();
      if (!form)
        continue;
      seenSteps.push_back(ids[i]);
      if (form->ScrollBar()->isVisible())
        scrolledSteps.push_back(ids[i]);
      ExpectEveryButtonReachable(*form, goal + ", step " + std::to_string(ids[i]));
      // The sampling step shows other frames for every design in its list.
      auto *designs = form->ctlAs<forms::FormsComboBox>("cmbSampleDesigns");
      for (int d = 0; designs && d < designs->count(); ++d) {
        designs->SetListIndex(d);
        if (StepForm *shown = Shown())
          ExpectEveryButtonReachable(*shown, goal + ", design " + designs->itemText(d).toStdString());
      }
    }
  }
  // The correlation step and the data query run below this window.
  for (long step : {11L, 1L})
    EXPECT_NE(std::find(scrolledSteps.begin(), scrolledSteps.end(), step), scrolledSteps.end()) << step;
  // The steps of other analyses than the project's, shown by the same display.
  for (auto it = gcolStepForms->begin(); it != gcolStepForms->end(); ++it) {
    const long step = std::stol(it.Key());
    if ((*it)->objectName() == "frmStepDummyForm")
      continue;
    panel.ShowTheStepForm(step, 0);
    if (StepForm *form = Shown())
      ExpectEveryButtonReachable(*form, "step " + it.Key() + " on its own");
  }
}

// Made smaller and larger again, the window's step form follows its work area's height and
// keeps every button within reach.
TEST_F(StepFormsAtASmallWindowTest, AWindowMadeSmallerAndLargerKeepsTheButtonsInReach) {
  frmControlPanel &panel = Frame().ControlPanel();
  forms::FormsComboBox &goals = *Frame().cmbInterviewComboBox;
  long position = 0;
  for (int g = 0; g < goals.count() && position == 0; ++g) {
    goals.SetListIndex(g);
    const std::vector<long> &ids = panel.StepIds();
    for (size_t i = 1; i < ids.size() && position == 0; ++i)
      if (ids[i] == 11)
        position = static_cast<long>(i);
  }
  ASSERT_GT(position, 0);
  panel.lblStep_Click(position);
  StepForm *form = Shown();
  ASSERT_TRUE(form);
  for (const QSize size : {QSize(800, 450), QSize(1024, 700), QSize(1280, 1000)}) {
    SCOPED_TRACE(size.height());
    Frame().resize(size);
    QApplication::processEvents();
    ExpectEveryButtonReachable(*form, "correlation modelling");
  }
  EXPECT_FALSE(form->ScrollBar()->isVisible()) << "a window high enough shows the form without a bar";
}

} // namespace
