// The plot window's frame: the error screen and the reset before a picture, the resize
// rule, the refusal to close, the legend box drop, and the answers to the 3D viewer.
#include <QCloseEvent>
#include <QMdiSubWindow>

#include "tests/main/ui/plot/PlotWindowFixture.h"
#include "tests/support/QuietOxel3DControl.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/control/Oxel3DFactory.h"

#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/plot/NullPictureMessage.h"
#include <QLabel>

using namespace modGlobalVariables;

namespace {

class FrameTest : public PlotWindowFixture {};

// Records what the window passes to the 3D viewer (the drawing calls do nothing).
class ViewerFake : public test::QuietOxel3DControl {
public:
  explicit ViewerFake(QWidget *parent) : widget(new QWidget(parent)) {}
  QWidget *Widget() override { return widget; }
  void setbLetUserEditLegend(bool v) override { editLegend = v; }
  void setSubtitle(const std::string &v) override { subtitle = v; }
  void setbShowLabelsTab(bool v) override { labelsTab = v; }
  void PassArrays(const std::vector<double> &v, const std::vector<bool> &,
                  const std::vector<double> &r) override {
    values = &v;
    remediation = r;
    remediationIsValues = &r == &v;
  }
  void PassValueAndIncludeArrays(const std::vector<double> &v, const std::vector<bool> &i) override {
    values = &v;
    include = &i;
  }
  void PassValueArray(const std::vector<double> &v) override { values = &v; }
  std::shared_ptr<oxel::clsGISStructurePrint>
  AddGISLayer(const std::shared_ptr<oxel::clsGISStructurePrint> &l, const std::string &key, bool) override {
    keys.push_back(key);
    return l;
  }
  oxel::clsGISStructurePrints &getClsGISLayers() override { return layers; }
  void setToViewDBMode(oxel::IHasDBForSavingViews *, bool) override {}
  void tearDown() override {}

  class Layers : public oxel::clsGISStructurePrints {
  public:
    void RemoveGISLayerIfThere(const std::shared_ptr<oxel::clsGISStructurePrint> &l) override {
      removed.push_back(l);
    }
    std::vector<std::shared_ptr<oxel::clsGISStructurePrint>> removed;
  };
  QWidget *widget;
  bool editLegend = true, labelsTab = true;
  std::string subtitle = "x";
  const std::vector<double> *values = nullptr;
  const std::vector<bool> *include = nullptr;
  std::vector<double> remediation;
  bool remediationIsValues = false;
  std::vector<std::string> keys;
  Layers layers;
};

} // namespace

TEST_F(FrameTest, ErrorScreenShowsOnlyItsFixedTextsFromTheTopLeftDownwardOnEitherScale) {
  for (const bool northUp : {true, false}) {
    SCOPED_TRACE(northUp ? "north up" : "y down");
    canvas().Scale(0, northUp ? 100 : 0, 200, northUp ? 0 : 100);
    map.Oxel3D1->show();
    canvas().hide();
    map.lblInfoLabel->show();
    map.DrawTheErrorScreen(plot::NullPictureMessage("An error has occurred (disk full) ErrorId = 61"));
    EXPECT_EQ(map.Label1->text(), "Ooops.");
    EXPECT_EQ(map.lblGeneralMessage[0]->text(),
              "Something happened that caused the picture not to draw. Here are "
              "some common reasons this could have occurred.");
    EXPECT_EQ(map.lblGeneralMessage[1]->text(),
              "In most cases, clicking on the hyperlink below will return KOVA to a normal state.");
    EXPECT_EQ(map.lblErrorScreenHyperlink->text(), "Click here to remove oops screen.");
    EXPECT_FALSE(map.Oxel3D1->isVisibleTo(&map));
    EXPECT_TRUE(canvas().isVisibleTo(&map));
    EXPECT_FALSE(map.lblInfoLabel->isVisibleTo(&map));
    // Stacked without gaps, top to bottom, from the canvas's top-left corner.
    QWidget *order[] = {map.Label1, map.lblGeneralMessage[0], map.pbxOOPSProbSolution,
                        map.lblGeneralMessage[1], map.lblErrorScreenHyperlink};
    EXPECT_EQ(map.Label1->pos(), QPoint(0, 0));
    for (size_t i = 1; i < std::size(order); ++i) {
      EXPECT_TRUE(order[i]->isVisibleTo(&map)) << i;
      EXPECT_EQ(order[i]->x(), 0) << i;
      EXPECT_NEAR(order[i]->y(), order[i - 1]->y() + order[i - 1]->height(), 1) << i;
    }
  }
}

TEST_F(FrameTest, ErrorTextIsShownAsTypedNotAsMarkup) {
  const QString text = "An error has occurred (<b>Lead</b> & <i>zinc</i>) ErrorId = 5";
  map.DrawTheErrorScreen(plot::NullPictureMessage(text.toStdString()));
  map.lblErrorText->setSelection(0, static_cast<int>(text.size()));
  EXPECT_EQ(map.lblErrorText->selectedText(), text);
}

namespace {

plot::NullPictureMessage FromRecord(const std::string &description, long number,
                                    const std::string &location) {
  clsErrorReport record;
  record.setErrorDescription(description);
  record.setErrorID(number);
  record.setErrorLocation(location);
  return plot::NullPictureMessage::FromErrorRecord(record);
}

} // namespace

// A refused step check records number 0 and location "NA": the screen says the settings
// were not accepted instead of showing an error number that is no error. Every other
// error text stands as it is, and the main window is handed the composed text either way.
TEST_F(FrameTest, ErrorLineOfARefusedCheckSaysTheSettingsWereNotAccepted) {
  struct Case {
    plot::NullPictureMessage given;
    std::string text, shown;
  };
  const Case cases[] = {
      {FromRecord("Invalid Parameter.", 0, "NA"),
       "An error has occurred (Invalid Parameter.) ErrorId = 0 ErrorLocation = NA",
       "The step settings were not accepted (Invalid Parameter.): check the steps' settings, then draw the "
       "picture again."},
      {FromRecord("Invalid parameter or request.", 0, "NA"),
       "An error has occurred (Invalid parameter or request.) ErrorId = 0 ErrorLocation = NA",
       "The step settings were not accepted (Invalid parameter or request.): check the steps' settings, "
       "then draw the picture again."},
      {FromRecord("Overflow", 6, "NA"), "An error has occurred (Overflow) ErrorId = 6 ErrorLocation = NA",
       "An error has occurred (Overflow) ErrorId = 6 ErrorLocation = NA"},
      {FromRecord("x", 0, "\\Draw"), "An error has occurred (x) ErrorId = 0 ErrorLocation = \\Draw",
       "An error has occurred (x) ErrorId = 0 ErrorLocation = \\Draw"},
      {FromRecord("Invalid Parameter.", 10, "NA"),
       "An error has occurred (Invalid Parameter.) ErrorId = 10 ErrorLocation = NA",
       "An error has occurred (Invalid Parameter.) ErrorId = 10 ErrorLocation = NA"},
      {plot::NullPictureMessage(""), "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.given.Text(), c.text);
    map.DrawTheErrorScreen(c.given);
    EXPECT_EQ(map.lblErrorText->text().toStdString(), c.shown);
  }
}

// A cancelled calculation leaves number -1 and no description (or, from the decision goal's
// dialog, "User canceled."): the screen says that the calculation was cancelled instead of an
// error with an empty reason. A refusal for want of data (-1 with its reason) and an error of
// number -1 with another description stand as they are.
TEST_F(FrameTest, ErrorLineOfACancelSaysTheCalculationWasCancelled) {
  const std::string location = "\\TheMainToolBar_ButtonClick\\DevelopNewSampleMap\\OrdinaryKrigingMethod";
  const std::string cancelled = "The calculation was cancelled before the picture was made: draw the picture "
                                "again to run it anew.";
  struct Case {
    plot::NullPictureMessage given;
    std::string text, shown;
  };
  const Case cases[] = {
      {FromRecord("", -1, location), "An error has occurred () ErrorId = -1 ErrorLocation = " + location,
       cancelled},
      {FromRecord("", -1, ""), "An error has occurred () ErrorId = -1 ErrorLocation = ", cancelled},
      {FromRecord("User canceled.", -1, "\\TheMainToolBar_ButtonClick\\DevelopRemedialMap"),
       "An error has occurred (User canceled.) ErrorId = -1 ErrorLocation = "
       "\\TheMainToolBar_ButtonClick\\DevelopRemedialMap",
       cancelled},
      {FromRecord("No data are available for completing the map.", -1, location),
       "An error has occurred (No data are available for completing the map.) ErrorId = -1 ErrorLocation = " +
           location,
       "An error has occurred (No data are available for completing the map.) ErrorId = -1 ErrorLocation = " +
           location},
      {FromRecord("", 5, location), "An error has occurred () ErrorId = 5 ErrorLocation = " + location,
       "An error has occurred () ErrorId = 5 ErrorLocation = " + location},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.given.Text(), c.text);
    map.DrawTheErrorScreen(c.given);
    EXPECT_EQ(map.lblErrorText->text().toStdString(), c.shown);
  }
}

// Only the error record tells a refused check: a text handed over as it is (the polygon
// view's failure description, another window's message) stays as it reads even when it
// ends like the composed text of a refused check, and so does a record whose own texts
// merely end that way.
TEST_F(FrameTest, ATextThatOnlyEndsLikeARefusedCheckIsShownAsItIs) {
  const std::string endsLikeARefusal =
      "An error has occurred (Invalid Parameter.) ErrorId = 0 ErrorLocation = NA";
  const plot::NullPictureMessage cases[] = {
      plot::NullPictureMessage(endsLikeARefusal),
      FromRecord("Invalid Parameter.", 13, "\\Draw (Invalid Parameter.) ErrorId = 0 ErrorLocation = NA"),
  };
  for (const plot::NullPictureMessage &given : cases) {
    SCOPED_TRACE(given.Text());
    map.DrawTheErrorScreen(given);
    EXPECT_EQ(map.lblErrorText->text().toStdString(), given.Text());
    EXPECT_FALSE(map.lblErrorText->text().contains("not accepted"));
  }
}

// While a new picture is being made (and a message box may ask something on the way) the
// last picture stays in the window.
TEST_F(FrameTest, ResetKeepsTheLastPictureUntilTheNextIsDrawn) {
  canvas().Line(20, 20, 180, 80, 0x0000FF, forms::Canvas::BoxStyle::BoxFilled);
  map.ResetThePlotWindow();
  EXPECT_EQ(canvas().Point(100, 50), 0x0000FF);
  map.ClearThePlotPicture();
  EXPECT_EQ(canvas().Point(100, 50), 0xFFFFFF);
}

TEST_F(FrameTest, ClearKeepsTheErrorPictureWhileResetHidesItToo) {
  map.DrawTheErrorScreen(plot::NullPictureMessage(""));
  map.ClearThePlotPicture();
  EXPECT_TRUE(map.pbxOOPSProbSolution->isVisibleTo(&map));
  for (QWidget *part : {static_cast<QWidget *>(map.Label1), static_cast<QWidget *>(map.lblGeneralMessage[0]),
                        static_cast<QWidget *>(map.lblGeneralMessage[1]),
                        static_cast<QWidget *>(map.lblErrorScreenHyperlink)})
    EXPECT_FALSE(part->isVisibleTo(&map)) << part->objectName().toStdString();
  map.ResetThePlotWindow();
  EXPECT_FALSE(map.pbxOOPSProbSolution->isVisibleTo(&map));
}

TEST_F(FrameTest, ResizeRedrawsEveryPictureAndTurnsGISMapsIntoAZoomOfTheSameUnitSize) {
  map.PictureScaleLeft = 0;
  map.PictureScaleTop = 100;
  map.PictureScaleWidth = 200;
  map.PictureScaleHeight = -100;
  map.PlotTimeWidth = 200;
  map.PlotTimeHeight = -100;
  // A map without overlays is drawn anew to fit the window, with its legend.
  map.resize(600, 200);
  EXPECT_EQ(dispatcher.redraws, 1);
  EXPECT_FALSE(kova::CurrentSession().Records().pictureProperties->ThePictureIsZoomed());
  map.resize(400, 200);
  EXPECT_EQ(dispatcher.redraws, 2);
  dispatcher.redraws = 0;
  // A map with overlays whose canvas doubles in width.
  kova::CurrentSession().Records().pictureProperties->setShowingGIS(true);
  canvas().Scale(0, 100, 200, 0);
  map.resize(800, 200);
  EXPECT_EQ(dispatcher.redraws, 1);
  EXPECT_TRUE(kova::CurrentSession().Records().pictureProperties->ThePictureIsZoomed());
  EXPECT_TRUE(map.GISViewWasZoomed);
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().pictureProperties->ZoomScaleWidth(), 400);
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().pictureProperties->ZoomScaleHeight(), -100)
      << "the map stays north up";
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().pictureProperties->ZoomScaleLeft(), 0);
  EXPECT_DOUBLE_EQ(map.PlotTimeWidth, 400);
  // A graph is redrawn; with the error screen up nothing happens.
  glPictureContent = 2;
  map.resize(700, 200);
  EXPECT_EQ(dispatcher.redraws, 2);
  gbNullPictureShown = true;
  map.resize(500, 200);
  EXPECT_EQ(dispatcher.redraws, 2);
}

TEST_F(FrameTest, TheAnalystCannotCloseTheWindow) {
  QCloseEvent close;
  QApplication::sendEvent(&map, &close);
  EXPECT_FALSE(close.isAccepted());
  // The close of its MDI frame (close box, system menu, Ctrl+F4) leaves it open.
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  frmMap &plot = frame.Map();
  QMdiSubWindow *sub = frame.ShowAsMdiChild(&plot);
  sub->show();
  EXPECT_FALSE(sub->close());
  EXPECT_FALSE(sub->isHidden());
}

TEST_F(FrameTest, OnlyTheLegendBoxIsTakenByADropAndItsCornerGoesToTheDropPoint) {
  EXPECT_FALSE(map.LegendBoxPlacedByAnalyst());
  map.GraphicsPictureBox_DragDrop("lblInfoLabel", 10, 10);
  EXPECT_FALSE(map.LegendBoxPlacedByAnalyst());
  map.GraphicsPictureBox_DragDrop("pbxColorLegend", 150, 80);
  EXPECT_EQ(map.pbxColorLegend->pos(), Pixel(150, 80));
  EXPECT_TRUE(map.LegendBoxPlacedByAnalyst()) << "the maps drawn next leave it there";
  map.GraphicsPictureBox_DragDrop("lblInfoLabel", 10, 10);
  EXPECT_EQ(map.pbxColorLegend->pos(), Pixel(150, 80));
  // Restore puts the box back to the program's care.
  map.MoveTheColorLegend(0, 100);
  EXPECT_FALSE(map.LegendBoxPlacedByAnalyst());
}

TEST_F(FrameTest, TheViewerGetsTheProjectsArraysAndARemediationCopyOnlyForTheRemedialMap) {
  auto owned = std::make_unique<ViewerFake>(&map);
  ViewerFake &viewer = *owned;
  map.SetOxel3D(std::move(owned));
  EXPECT_FALSE(viewer.editLegend);
  EXPECT_FALSE(viewer.labelsTab);
  EXPECT_EQ(viewer.subtitle, "");
  // Before any picture: empty arrays, no error.
  viewer.NeedArrays();
  EXPECT_TRUE(viewer.values && viewer.values->empty());
  kova::CurrentSession().Analyte().blockValues = {0, -1e20, 2.5, -1e20 * 1.0000001, 7};
  kova::CurrentSession().Analyte().blockIncluded = {false, true, true, false, true};
  glPictureContent = 8;
  viewer.NeedArrays();
  EXPECT_TRUE(viewer.remediationIsValues) << "other contents pass the value array itself";
  EXPECT_EQ(viewer.values, &kova::CurrentSession().Analyte().blockValues);
  glPictureContent = 10;
  viewer.NeedArrays();
  EXPECT_FALSE(viewer.remediationIsValues);
  const std::vector<double> expected = {0, 0, 2.5, -1e20 * 1.0000001, 7};
  EXPECT_EQ(viewer.remediation, expected) << "only an exact -1e20 becomes 0";
  EXPECT_EQ(kova::CurrentSession().Analyte().blockValues[1], -1e20) << "the value array is left alone";
  viewer.NeedValueAndIncludeArrays();
  EXPECT_EQ(viewer.include, &kova::CurrentSession().Analyte().blockIncluded);
  // The saved-view names, and no database without a project.
  EXPECT_EQ(map.getTableNameForViews(), "Oxel3D_Views");
  EXPECT_EQ(map.getFieldNameViewName(), "Oxel3D_ViewName");
  EXPECT_EQ(map.getFieldNameViewData(), "Oxel3D_ViewData");
  kova::CurrentSession().SetProjectFileName("");
  EXPECT_EQ(map.getDB(), nullptr);
  // Layers go to the viewer's own list.
  EXPECT_EQ(map.AddGISLayer(nullptr, "7", false), nullptr);
  EXPECT_EQ(viewer.keys, std::vector<std::string>{"7"});
  map.RemoveGISLayerIfThere(nullptr);
  EXPECT_EQ(viewer.layers.removed.size(), 1u);
}

namespace {

// Installs a maker of 3D controls for the lifetime of the guard.
class InstalledViewerMaker {
public:
  explicit InstalledViewerMaker(oxel::Oxel3DMaker maker)
      : mPrevious(oxel::InstallOxel3DMaker(std::move(maker))) {}
  ~InstalledViewerMaker() { oxel::InstallOxel3DMaker(std::move(mPrevious)); }

private:
  oxel::Oxel3DMaker mPrevious;
};

TEST(PlotWindow3DView, ThePlotWindowTakesTheControlTheFactoryMakesForIt) {
  QWidget *madeFor = nullptr;
  ViewerFake *made = nullptr;
  InstalledViewerMaker installed([&](QWidget *parent) {
    madeFor = parent;
    auto viewer = std::make_unique<ViewerFake>(parent);
    made = viewer.get();
    return viewer;
  });
  frmMap window;
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(madeFor, &window);
  EXPECT_EQ(window.Oxel3D1, made->widget);
}

TEST(PlotWindow3DView, WithoutAMakerThePlotWindowHoldsTheViewersOwnControl) {
  frmMap window;
  const auto *control = dynamic_cast<oxel::Oxel3D *>(window.Oxel3D1);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->parentWidget(), &window);
  EXPECT_EQ(control->objectName(), "Oxel3D1");
  EXPECT_EQ(&window.Oxel3D(), static_cast<oxel::Oxel3DControl *>(const_cast<oxel::Oxel3D *>(control)));
}

} // namespace
