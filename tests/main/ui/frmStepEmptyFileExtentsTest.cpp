/*
 * Drives the site set-up step's form through its click handlers and controls and checks what ends
 * up in the session records, the controls and the message prompts. The fixture gives the form
 * fresh session records and callbacks that note each call as a string, so a test can compare the
 * exact order of the work a click sets off. The check and store callbacks lead back into the
 * form's own methods, so applying bounds runs the real validation and storing. Prompts go to a
 * scripted responder, where an answer has to be queued before the click that asks for it. Choosing
 * an entry in the design list runs the list's handler at once, so even preparing a list has
 * effects that are cleared before a test begins to count.
 */
#include "main/ui/frmStepEmptyFileExtents.h"
#include "main/core/Session.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/frmEditLayerDesignCaption.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/ui/DesignPlaces.h"

using namespace modGlobalVariables;

namespace {

// Begins with a space because the expected prompt is the design's name followed directly by this
// text, as in "Two layers is not a surface only layer design...".
const QString kNotSurface =
    " is not a surface only layer design. It has multiple layers or has a single layer "
    "not found exclusively at the surface. MARSSIM only permits a surface analysis.";

// A design of layers given as (bottom, top) pairs.
std::shared_ptr<clsLayerDesign> Design(const std::string &name, std::vector<std::pair<double, double>> layers,
                                       bool editable = true) {
  auto design = std::make_shared<clsLayerDesign>();
  design->setName(name);
  design->setCaption(name);
  design->setEditable(editable);
  // Incremented before use, so orders start at 1 in the order given: {{0, 5}, {5, 12.5}} makes the
  // 0-5 layer number 1 and the 5-12.5 layer number 2. That matches the current layer ID of 1 set
  // after the loop.
  long order = 0;
  for (auto [bottom, top] : layers) {
    auto layer = std::make_shared<clslayer>();
    layer->setZMinimum(bottom);
    layer->setZMaximum(top);
    layer->setZOrder(++order);
    // Layers with this flag are listed as "Active" and those without it as "Inactive", so the
    // expected list texts in the tests depend on it being set here.
    layer->setInterpolate(true);
    design->Layers()->Add(layer);
  }
  design->Layers()->setCurrentLayerID(1);
  return design;
}

// Fixture that holds the form under test and the log of its callbacks. The session, the event
// suppression object and the step flags live outside it and are shared between tests, so SetUp has
// to put them back to known values.
class SiteSetUpTest : public ::testing::Test {
protected:
  void SetUp() override {
    frmTheMainForm::DefaultInstance(); // the main window's layer list
    // A new object drops any project-loading flag that an earlier test raised; while that flag is
    // up, the box check tests nothing and a design choice has almost no effect.
    gclsEventSuppression = std::make_shared<clsEventSuppression>();
    kova::CurrentSession().NewSelection();
    // Goal 18, medium 2 and analysis 1 together form the ordinary situation, in which a chosen
    // design is also noted as the one later goals return to. Tests that need a special situation
    // change one of the three.
    kova::CurrentSession().Selection()->setInterview(18);
    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
    kova::CurrentSession().Records().mediaData->setMediaId(2);
    kova::CurrentSession().Records().analysisTypes = std::make_shared<clsAnalysisTypes>();
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(1);
    kova::CurrentSession().Records().pictureProperties = std::make_shared<clsPictureProperties>();
    kova::CurrentSession().Records().userDefinedSite = std::make_shared<clsDataSpatialExtent>();
    kova::CurrentSession().Records().siteBoundaries = std::make_shared<clsDataSpatialExtent>();
    kova::CurrentSession().Records().dataExtent = std::make_shared<clsDataSpatialExtent>();
    kova::CurrentSession().Records().polygonLevels = std::make_shared<colPolygonLevels>();
    kova::CurrentSession().Records().layerDesigns = std::make_shared<colLayerDesigns>();
    kova::CurrentSession().Records().marssimSampleDesign.reset();
    // The surface design that is made again after a deletion is expected under this name, or under
    // "Surface Only 1" when the name is taken.
    kova::CurrentSession().Settings().defaultLayerDesignName = "Surface Only";
    gbSuppressClickEvent = false;
    gbDrawingSiteExtent = false;
    glCurrentStep = 0;

    // The form does its work outside itself through these callbacks. Each one appends to the call
    // log before doing anything else, so the log shows the order of calls even when a callback
    // goes on into the form.
    auto &s = site.services;
    s.HalfwayCheck = [this] {
      calls.push_back("check");
      site.HalfWayCheckEmptyExtents();
    };
    s.HalfwayLoad = [this] {
      calls.push_back("store");
      // The boxes are written straight into the session's site boundary, which lets a test read
      // that record to see whether an apply went through.
      site.HalfwayLoadEmptyExtents(*kova::CurrentSession().Records().siteBoundaries);
    };
    s.ReturnToBasePicture = [this] { calls.push_back("base picture"); };
    s.ClickStep = [this](long position) {
      calls.push_back("step " + std::to_string(position));
      // Changes the remembered step on purpose: position 1 leaves 24 behind. A later "return to
      // 23" in the log therefore shows that the form put the earlier step back before asking to
      // return to it.
      kova::CurrentSession().Selection()->setStep(23 + position); // what the panel's click would remember
    };
    s.AttemptToReturnToStep = [this] {
      calls.push_back("return to " + std::to_string(kova::CurrentSession().Selection()->Step()));
    };
    s.ApplyCommandState = [this] { calls.push_back("command state"); };
    s.WarnAboutDataOutsideLayering = [this](const clsDataSpatialExtent &, const colLayer &layers) {
      // Notes the layer count and not the extent, so "warn 2" tells that the two-layer design was
      // the one handed over.
      calls.push_back("warn " + std::to_string(layers.Count()));
    };
    s.SetPolygonFrameValues = [this](const std::shared_ptr<clsLayerDesign> &design, bool, long) {
      calls.push_back("polygons " + design->Name());
    };
  }
  // The session outlives the fixture, so the designs and the current layers are released here. The
  // other records are simply replaced by the next SetUp.
  void TearDown() override {
    kova::CurrentSession().Records().layerDesigns.reset();
    kova::CurrentSession().Records().layers.reset();
  }

  // The accessors dereference the looked-up control directly, so the name must be that of a
  // control on the form and of the type asked for.
  forms::FormsComboBox &List() { return *site.ctlAs<forms::FormsComboBox>("cmbLayerDesigns"); }
  QLineEdit &Box(const char *name) { return *site.ctlAs<QLineEdit>(name); }
  QString Label(const char *name, int index) { return site.ctlAs<QLabel>(name, index)->text(); }
  static QStringList Lines(const QListWidget &list) {
    QStringList lines;
    for (int i = 0; i < list.count(); ++i)
      lines << list.item(i)->text();
    return lines;
  }
  // Takes easting minimum and maximum first, then northing minimum and maximum. The summary labels
  // run in another order, both minimums before both maximums, so the two must not be mixed up when
  // adding cases.
  void SetBoxes(const char *minE, const char *maxE, const char *minN, const char *maxN) {
    Box("txtMinEastingExtent").setText(minE);
    Box("txtMaxEastingExtent").setText(maxE);
    Box("txtMinNorthingExtent").setText(minN);
    Box("txtMaxNorthingExtent").setText(maxN);
  }
  // Adds the designs and shows the list as the step's set-up does, selecting `shown`.
  void ListDesigns(std::initializer_list<std::shared_ptr<clsLayerDesign>> designs, const std::string &shown) {
    for (const auto &d : designs)
      kova::CurrentSession().Records().layerDesigns->Add(d);
    // Set directly and not left to the list's handler, which skips this note in special
    // situations. In the table test, for example, the case with medium 8 lists its designs while
    // medium 10 from the case before is still in force.
    kova::CurrentSession().Records().layerDesigns->setLastNonFixedLayerDesign(shown);
    List().Clear();
    for (const auto &d : *kova::CurrentSession().Records().layerDesigns)
      if (!d->HideFromList())
        List().AddItem(QString::fromStdString(d->Name()));
    // Selecting the entry runs the handler, which makes the design current and logs calls; the log
    // is emptied afterwards so that a test sees just its own clicks. Hidden designs were left out
    // of the list above but remain in the collection.
    List().SetText(QString::fromStdString(shown));
    calls.clear();
  }

  // Must be declared before the scoped object that refers to it, since members are built in this
  // order and destroyed in reverse.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  // Built together with the fixture and thus before SetUp runs, so the form's constructor cannot
  // count on the session records that SetUp creates.
  frmStepEmptyFileExtents site;
  std::vector<std::string> calls;
};

// Each failing row expects exactly one prompt, even with several bad boxes: {"0", "", "", "x"} has
// three but reports the maximum easting alone. Comparing the whole prompt list, and not just its
// first entry, is what proves that the check stops there.
TEST_F(SiteSetUpTest, BoxCheckStopsAtTheFirstFailingTestInItsOrder) {
  struct Case {
    const char *minE, *maxE, *minN, *maxN;
    const char *message; // nullptr: passes
  } cases[] = {
      {"", "", "", "", "You must enter a valid minimum easting extent."},
      {"0", "", "", "x", "You must enter a valid maximum easting extent."},
      {"0", "10", "", "10", "You must enter a valid minimum northing extent."},
      {"0", "10", "0", "", "You must enter a valid maximum northing extent."},
      // Emptiness of every box is tested before any box's number.
      {"east", "10", "0", "", "You must enter a valid maximum northing extent."},
      {"east", "10", "0", "10", "You must enter a valid minimum easting extent."},
      {"0", " ", "0", "10", "You must enter a valid maximum easting extent."},
      {"0", "10", "1..0", "10", "You must enter a valid minimum northing extent."},
      {"0", "10", "0", "north", "You must enter a valid maximum northing extent."},
      {"-5.5", "1E3", "0", "0", nullptr},
      // The order of the values is not this check's business.
      {"100", "99", "0", "10", nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.minE) + "|" + c.maxE + "|" + c.minN + "|" + c.maxN);
    responder.clear();
    SetBoxes(c.minE, c.maxE, c.minN, c.maxN);
    // The check reports through this global and not through a return value. It is raised before
    // each case so that a false left by the previous row cannot pass for this row's result.
    gbStepParametersOK = true;
    site.HalfWayCheckEmptyExtents();
    EXPECT_EQ(gbStepParametersOK, c.message == nullptr);
    EXPECT_EQ(responder.promptTexts(), c.message ? QStringList{c.message} : QStringList{});
  }
}

// Four empty boxes would normally bring the minimum easting prompt, so an untouched flag and no
// prompt show that the whole check is skipped during a load.
TEST_F(SiteSetUpTest, BoxCheckTestsNothingWhileAProjectLoads) {
  SetBoxes("", "", "", "");
  gclsEventSuppression->setControlledLoadOfKOVAFile(true);
  gbStepParametersOK = true;
  site.HalfWayCheckEmptyExtents();
  EXPECT_TRUE(gbStepParametersOK);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// Equal bounds pass, so an extent with no width is allowed, while 5 against 4.999 fails. In the
// second row both axes are inverted but the easting prompt alone appears, as easting is tested
// first. Unlike the box check, this one answers with its return value.
TEST_F(SiteSetUpTest, OrderCheckAcceptsEqualBoundsAndNamesTheInvertedAxis) {
  struct Case {
    const char *minE, *maxE, *minN, *maxN;
    const char *message;
  } cases[] = {
      {"100", "100", "5", "5", nullptr},
      {"100", "99", "5", "4", "Minimum easting extent must be less than maximum easting extent."},
      {"-1", "1", "5", "4.999", "Minimum northing extent must be less than maximum northing extent."},
  };
  for (const Case &c : cases) {
    responder.clear();
    SetBoxes(c.minE, c.maxE, c.minN, c.maxN);
    EXPECT_EQ(site.FullCheckOfEmptyExtentValues(), c.message == nullptr);
    EXPECT_EQ(responder.promptTexts(), c.message ? QStringList{c.message} : QStringList{});
  }
}

TEST_F(SiteSetUpTest, ApplyStoresOnlyBoundsThatPassBothChecks) {
  kova::CurrentSession().Records().siteBoundaries->setEastingMinimum(1);
  kova::CurrentSession().Records().siteBoundaries->setEastingMaximum(2);
  kova::CurrentSession().Records().pictureProperties->setThePictureIsZoomed(true);

  // Both values are numbers, so the box check passes and it is the order check that stops the
  // apply. The log ends at "check", with no "store", and the old maximum of 2 and the zoom flag
  // stay as they were.
  SetBoxes("100", "99", "0", "10");
  site.cmdApplyExtents_Click();
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"Minimum easting extent must be less than maximum easting extent."});
  EXPECT_EQ(calls, (std::vector<std::string>{"check"}));
  EXPECT_EQ(kova::CurrentSession().Records().siteBoundaries->EastingMaximum(), 2);
  EXPECT_TRUE(kova::CurrentSession().Records().pictureProperties->ThePictureIsZoomed());

  calls.clear();
  // An empty box fails the first check already. The log looks the same as for the inverted bounds,
  // so the lowered flag is what tells the two refusals apart.
  SetBoxes("", "99", "0", "10");
  site.cmdApplyExtents_Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"check"}));
  EXPECT_FALSE(gbStepParametersOK);

  calls.clear();
  responder.clear();
  // The boxes hold no vertical bounds, so this value must survive the apply; it would be lost if
  // storing replaced the whole extent instead of its four horizontal bounds.
  kova::CurrentSession().Records().siteBoundaries->setVerticalMaximum(7);
  // Equal eastings are at the limit of what the order check accepts, and the exponent form shows
  // that text such as 1E+20 is read back as the number.
  SetBoxes("100", "100", "-20.5", "1E+20");
  site.cmdApplyExtents_Click();
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  EXPECT_EQ(calls, (std::vector<std::string>{"check", "store", "base picture", "command state"}));
  EXPECT_EQ(kova::CurrentSession().Records().siteBoundaries->EastingMinimum(), 100);
  EXPECT_EQ(kova::CurrentSession().Records().siteBoundaries->EastingMaximum(), 100);
  EXPECT_EQ(kova::CurrentSession().Records().siteBoundaries->NorthingMinimum(), -20.5);
  EXPECT_EQ(kova::CurrentSession().Records().siteBoundaries->NorthingMaximum(), 1e20);
  EXPECT_EQ(kova::CurrentSession().Records().siteBoundaries->VerticalMaximum(), 7);
  // A successful apply also clears the zoom flag, which the refused apply above had left alone.
  EXPECT_FALSE(kova::CurrentSession().Records().pictureProperties->ThePictureIsZoomed());
}

// The first three boxes are good and the last is not. The easting minimum staying at 0, and not
// becoming 1, shows that every box is converted before the first bound is stored, so a failure
// leaves the extent as it was.
TEST_F(SiteSetUpTest, StoringABoxThatIsNoNumberStoresNoBound) {
  clsDataSpatialExtent extent;
  extent.setEastingMaximum(50);
  SetBoxes("1", "2", "3", "four");
  EXPECT_THROW(site.HalfwayLoadEmptyExtents(extent), vbrt::RtError);
  EXPECT_EQ(extent.EastingMaximum(), 50);
  EXPECT_EQ(extent.EastingMinimum(), 0);
}

TEST_F(SiteSetUpTest, BoundaryShownInSummaryAlwaysAndInBoxesOnlyWhenTheAnalystsOwn) {
  clsDataSpatialExtent extent;
  extent.setEastingMinimum(-0.25);
  extent.setEastingMaximum(1234.5);
  extent.setNorthingMinimum(1e20);
  extent.setNorthingMaximum(3);
  extent.setVerticalMaximum(99);
  // Placeholder texts that no bound could produce, so any overwriting of the boxes by the first
  // call would show.
  SetBoxes("a", "b", "c", "d");
  site.FillInEmptyFileExtents(extent, false);
  EXPECT_EQ(Box("txtMinEastingExtent").text(), "a");
  EXPECT_EQ(Box("txtMaxNorthingExtent").text(), "d");
  // Labels run minimum easting, minimum northing, maximum easting, maximum northing. Label 5 is
  // thus the northing minimum, 1e20, shown as "1E+20"; the index is shifted by 4 to read this
  // list.
  const QStringList summary = {"-0.25", "1E+20", "1234.5", "3"}; // labels 4 to 7
  for (int i = 4; i <= 7; ++i)
    EXPECT_EQ(Label("lblSiteBoundariesCoordinates", i), summary[i - 4]) << i;

  site.FillInEmptyFileExtents(extent, true);
  EXPECT_EQ(Box("txtMinEastingExtent").text(), "-0.25");
  EXPECT_EQ(Box("txtMaxEastingExtent").text(), "1234.5");
  EXPECT_EQ(Box("txtMinNorthingExtent").text(), "1E+20");
  EXPECT_EQ(Box("txtMaxNorthingExtent").text(), "3");
}

TEST_F(SiteSetUpTest, SnapTakesAllSixBoundsOfTheDataAndApplies) {
  kova::CurrentSession().Records().dataExtent->setEastingMinimum(10);
  kova::CurrentSession().Records().dataExtent->setEastingMaximum(20);
  kova::CurrentSession().Records().dataExtent->setNorthingMinimum(30);
  kova::CurrentSession().Records().dataExtent->setNorthingMaximum(40);
  kova::CurrentSession().Records().dataExtent->setVerticalMinimum(-3);
  kova::CurrentSession().Records().dataExtent->setVerticalMaximum(0.1);
  // With empty boxes the box check would refuse, so the full run of calls below shows that the
  // snap fills the boxes from the data before it applies them. The vertical bounds have no box and
  // reach the user-defined site by copying.
  SetBoxes("", "", "", "");
  site.cmdSnap_Click();
  EXPECT_EQ(kova::CurrentSession().Records().userDefinedSite->EastingMinimum(), 10);
  EXPECT_EQ(kova::CurrentSession().Records().userDefinedSite->NorthingMaximum(), 40);
  EXPECT_EQ(kova::CurrentSession().Records().userDefinedSite->VerticalMinimum(), -3);
  EXPECT_EQ(kova::CurrentSession().Records().userDefinedSite->VerticalMaximum(), 0.1);
  EXPECT_EQ(Box("txtMaxEastingExtent").text(), "20");
  EXPECT_EQ(Box("txtMinNorthingExtent").text(), "30");
  EXPECT_EQ(calls, (std::vector<std::string>{"check", "store", "base picture", "command state"}));
  EXPECT_EQ(kova::CurrentSession().Records().siteBoundaries->NorthingMinimum(), 30);
}

// The click just raises the drawing flag. No check, store or redraw may follow yet, because there
// is no rectangle to take bounds from.
TEST_F(SiteSetUpTest, DrawWaitsForTheCanvasRectangle) {
  site.cmdDrawExtent_Click();
  EXPECT_TRUE(gbDrawingSiteExtent);
  EXPECT_TRUE(calls.empty());
}

TEST_F(SiteSetUpTest, ChoosingADesignMakesItCurrentAndRefillsTheLayerGroup) {
  auto surface = Design("Surface Only", {{0, 0}}, false);
  auto deep = Design("Deep", {{0, 5}, {5, 12.5}});
  // Option 0 here against the untouched option of the other design makes the switch visible:
  // button 0 is checked for "Deep" and button 1 once "Surface Only" is chosen again.
  deep->setVerticalInterpolationOptionForAllLayers(0);
  ListDesigns({surface, deep}, "Surface Only");
  gbShowOnlyActivePolygons = true;

  List().SetText("Deep");
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->CurrentLayerDesignName(), "Deep");
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->LastNonFixedLayerDesign(), "Deep");
  // Compares pointers, not contents: the session must share the design's own layer collection, so
  // that later edits to the design are seen through the session as well. The site boundary is
  // shared with the layers in the same way.
  EXPECT_EQ(kova::CurrentSession().Records().layers, deep->Layers());
  EXPECT_EQ(deep->Layers()->SiteBoundary(), kova::CurrentSession().Records().siteBoundaries);
  EXPECT_EQ(site.RememberedDesignName(), "Deep");
  EXPECT_EQ(List().toolTip(), "Deep");
  EXPECT_EQ(Lines(*site.ctlAs<QListWidget>("IntervaList")),
            (QStringList{"0-5 (Active with no polygons)", "5-12.5 (Active with no polygons)"}));
  EXPECT_TRUE(site.ctlAs<forms::FormsOptionButton>("optLayerInterpolatePoint", 0)->isChecked());
  EXPECT_FALSE(site.ctlAs<forms::FormsOptionButton>("optLayerInterpolatePoint", 1)->isChecked());
  QComboBox *mainLayers = frmTheMainForm::DefaultInstance().cmbLayers;
  // Stops the test here if the count is wrong, since the next line reads the second entry. The
  // main window words the same layer differently, "5 <= Z < 12.5" where the form's list has
  // "5-12.5".
  ASSERT_EQ(mainLayers->count(), 2);
  EXPECT_EQ(mainLayers->itemText(1), "5 <= Z < 12.5");
  EXPECT_EQ(Label("lblClickToEdit", 2), "Double click to edit");
  EXPECT_FALSE(gbSuppressClickEvent);
  EXPECT_EQ(calls, (std::vector<std::string>{"polygons Deep", "warn 2", "base picture", "command state"}));

  calls.clear();
  // With this set, the handler does the same work but leaves out the return to the base picture,
  // which is the one kind of entry absent from the second log.
  site.SuppressReturn = true;
  List().SetText("Surface Only");
  EXPECT_EQ(Label("lblClickToEdit", 2), "Layer design is fixed.");
  EXPECT_TRUE(site.ctlAs<forms::FormsOptionButton>("optLayerInterpolatePoint", 1)->isChecked());
  EXPECT_EQ(calls, (std::vector<std::string>{"polygons Surface Only", "warn 1", "command state"}));
}

TEST_F(SiteSetUpTest, RefillForADesignTheListDoesNotShowChoosesItInTheList) {
  ListDesigns({Design("A", {{0, 0}}), Design("B", {{0, 1}, {1, 2}})}, "A");
  // Makes B current while the list still shows A. The refill has to bring the two into line by
  // selecting B in the list, which runs the handler inside the refill; that is why the polygon and
  // warning entries appear twice.
  kova::CurrentSession().Records().layerDesigns->setCurrentLayerDesignName(
      "B"); // as the design choice for an analysis leaves it
  site.PopulateVerticalLayeringInformation(kova::CurrentSession().Records().layerDesigns->Item("B"),
                                           kova::CurrentSession().Records().siteBoundaries,
                                           kova::CurrentSession().Records().dataExtent.get(), false, 18,
                                           true);
  EXPECT_EQ(List().Text(), "B");
  EXPECT_EQ(site.RememberedDesignName(), "B");
  EXPECT_EQ(kova::CurrentSession().Records().layers,
            kova::CurrentSession().Records().layerDesigns->Item("B")->Layers());
  // The list's handler refilled the group once for the chosen entry, then the refill went on.
  EXPECT_EQ(calls, (std::vector<std::string>{"polygons B", "warn 2", "base picture", "command state",
                                             "polygons B", "warn 2", "command state"}));
}

// Rows 2 to 5 each leave the ordinary situation in one respect: medium 10, medium 8, analysis 5,
// or goal 27 with a locked MARSSIM design. The last two rows show that goal 27 and the lock must
// come together, since either one alone still lets B be noted.
TEST_F(SiteSetUpTest, DesignLaterGoalsReturnToIsKeptOnlyOutsideSpecialSituations) {
  struct Case {
    long medium, analysis, goal;
    bool lockedMarssimDesign;
    bool remembered;
  } cases[] = {{2, 1, 18, false, true},  {10, 1, 18, false, false}, {8, 1, 18, false, false},
               {2, 5, 18, false, false}, {2, 1, 27, true, false},   {2, 1, 27, false, true},
               {2, 1, 24, true, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.medium) + "/" + std::to_string(c.analysis) + "/" + std::to_string(c.goal));
    // A new collection for each case, because the names A and B are used again every time.
    kova::CurrentSession().Records().layerDesigns = std::make_shared<colLayerDesigns>();
    ListDesigns({Design("A", {{0, 0}}), Design("B", {{0, 0}})}, "A");
    kova::CurrentSession().Records().mediaData->setMediaId(c.medium);
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(c.analysis);
    kova::CurrentSession().Selection()->setInterview(c.goal);
    kova::CurrentSession().Records().marssimSampleDesign = std::make_shared<clsMARSSIMSampleDesign>();
    kova::CurrentSession().Records().marssimSampleDesign->setMARSSIMDesignWasLocked(c.lockedMarssimDesign);
    List().SetText("B");
    // Holds in every row: the special situations affect what is noted for later goals, not which
    // design becomes current.
    EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->CurrentLayerDesignName(), "B");
    EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->LastNonFixedLayerDesign(),
              c.remembered ? "B" : "A");
  }
}

TEST_F(SiteSetUpTest, FixedDesignIsDescribedInTheSummaryFace) {
  auto copy = Design("Result Gallery ID 1", {{-10, -2}, {-2, 0}});
  // Markup in a caption has to appear as typed. Without the plain text format checked below, a
  // label could take the tags as rich text and show a bold word.
  copy->setCaption("<b>Deep</b>");
  copy->setFixed(true);
  copy->setHideFromList(true);
  copy->setVerticalInterpolationOptionForAllLayers(0);
  // Items count from 1, so this is the layer from -2 to 0, the one expected as "Inactive". In
  // "-10--2" the first hyphen after the 10 is the separator and the second is the minus sign.
  copy->Layers()->Item(2)->setInterpolate(false);
  kova::CurrentSession().Records().layerDesigns->Add(copy);
  // Passes no data extent, and no "warn" entry is expected in the log.
  site.PopulateVerticalLayeringInformation(copy, kova::CurrentSession().Records().siteBoundaries, nullptr,
                                           false, 1, true);
  EXPECT_EQ(Label("lblVerticalLayerSummaries", 0), "Name: <b>Deep</b> (Fixed Design)");
  EXPECT_EQ(site.ctlAs<QLabel>("lblVerticalLayerSummaries", 0)->textFormat(), Qt::PlainText);
  EXPECT_EQ(Label("lblVerticalLayerSummaries", 1), "Interpolate on the top of the layer.");
  EXPECT_EQ(Lines(*site.ctlAs<QListWidget>("lstVerticalLayerSummary")),
            (QStringList{"-10--2 (Active with no polygons)", "-2-0 (Inactive with no polygons)"}));
  EXPECT_EQ(List().count(), 0); // the list is not touched for a fixed design
  EXPECT_EQ(calls, (std::vector<std::string>{"polygons Result Gallery ID 1", "command state"}));

  copy->setFixed(false);
  // The fixed flag was just cleared, so the lock count alone must bring the design into the
  // summary. The option changes from 0 to 1 as well, so the new label text cannot be left over
  // from the first call.
  copy->setNumberOfLocks(1); // a locked design is shown the same way
  copy->setVerticalInterpolationOptionForAllLayers(1);
  site.PopulateVerticalLayeringInformation(copy, kova::CurrentSession().Records().siteBoundaries, nullptr,
                                           false, 27, true);
  EXPECT_EQ(Label("lblVerticalLayerSummaries", 1), "Interpolate in the middle of the layer.");
}

// During a load the handler updates the tool tip and goes no further. The current design is set to
// A by hand first, so that an unwanted change to B would be seen.
TEST_F(SiteSetUpTest, ChoosingADesignIsOnlyNotedWhileAProjectLoads) {
  ListDesigns({Design("A", {{0, 0}}), Design("B", {{0, 1}})}, "A");
  kova::CurrentSession().Records().layerDesigns->setCurrentLayerDesignName("A");
  gclsEventSuppression->setControlledLoadOfKOVAFile(true);
  List().SetText("B");
  EXPECT_EQ(List().toolTip(), "B");
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->CurrentLayerDesignName(), "A");
  EXPECT_TRUE(calls.empty());
}

TEST_F(SiteSetUpTest, MarssimSampleDesignGoalRefusesADesignBelowTheSurface) {
  ListDesigns({Design("Surface Only", {{0, 0}}, false), Design("Two layers", {{0, 5}, {5, 10}})},
              "Surface Only");
  kova::CurrentSession().Selection()->setInterview(27);

  List().SetText("Two layers");
  // After the refusal the list falls back to the design that was current before. The log holds
  // entries for "Surface Only" alone, so the refused design never reached the polygon or warning
  // callbacks.
  EXPECT_EQ(responder.promptTexts(), QStringList{"Two layers" + kNotSurface});
  EXPECT_EQ(List().Text(), "Surface Only");
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->CurrentLayerDesignName(), "Surface Only");
  EXPECT_EQ(kova::CurrentSession().Records().layers,
            kova::CurrentSession().Records().layerDesigns->Item("Surface Only")->Layers());
  // This flag must be down when the refusal is over; if it stayed up, later design choices would
  // be noted in the tool tip and otherwise ignored.
  EXPECT_FALSE(gclsEventSuppression->ControlledLoadOfKOVAFile());
  EXPECT_EQ(calls,
            (std::vector<std::string>{"polygons Surface Only", "warn 1", "base picture", "command state"}));
}

TEST_F(SiteSetUpTest, DeleteKeepsOneEditableDesignAndAsksFirst) {
  auto fixed = Design("Prior copy", {{0, 1}});
  // A fixed design does not count as editable, so with two designs in the collection "Only" is
  // still the last editable one and the deletion is refused without a question.
  fixed->setFixed(true);
  fixed->setHideFromList(true);
  ListDesigns({Design("Only", {{0, 0}}), fixed}, "Only");
  site.cmdDeleteLayer_Click();
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{"You must have one editable layer design available at all times. Since this is your only "
                  "editable layer design, you cannot delete it."});
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->Count(), 2);

  kova::CurrentSession().Records().layerDesigns = std::make_shared<colLayerDesigns>();
  ListDesigns({Design("First", {{0, 0}}), Design("Second", {{0, 3}}), Design("Third", {{0, 0}})}, "Second");
  responder.clear();
  // The answer is queued before the click because the question is asked, and answered, inside it.
  // A "No" must leave the three designs and the log untouched.
  responder.queueMessage(forms::vbNo);
  site.cmdDeleteLayer_Click();
  EXPECT_EQ(responder.promptTexts(), QStringList{"Are you sure you want to delete layer design Second?"});
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->Count(), 3);
  EXPECT_TRUE(calls.empty());

  responder.queueMessage(forms::vbYes);
  site.cmdDeleteLayer_Click();
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->Count(), 2);
  EXPECT_EQ(List().count(), 2);
  // The deleted design was in the middle of the list, and the selection goes to the first
  // remaining entry, not to the neighbour that followed it.
  EXPECT_EQ(List().Text(), "First");
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->CurrentLayerDesignName(), "First");
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->LastNonFixedLayerDesign(), "First");
  // The list's handler ran once, for the entry selected after the refill.
  EXPECT_EQ(calls, (std::vector<std::string>{"polygons First", "warn 1", "base picture", "command state"}));
}

// Since the handler skips its note under this analysis, the deletion itself has to replace the
// name. Otherwise later goals would be sent back to "Gone", which is no longer in the collection.
TEST_F(SiteSetUpTest, DeletedDesignIsNotLeftAsTheOneLaterGoalsReturnTo) {
  ListDesigns({Design("Kept", {{0, 0}}), Design("Gone", {{0, 2}})}, "Gone");
  // Under the MARSSIM data analysis the list's handler does not note the shown design.
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(5);
  responder.queueMessage(forms::vbYes);
  site.cmdDeleteLayer_Click();
  EXPECT_EQ(List().Text(), "Kept");
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->LastNonFixedLayerDesign(), "Kept");
}

TEST_F(SiteSetUpTest, DeletingInTheMarssimGoalShowsASurfaceOnlyDesign) {
  kova::CurrentSession().Selection()->setInterview(27);
  auto hiddenSurface = Design("Hidden surface", {{0, 0}});
  hiddenSurface->setHideFromList(true);
  // Of the designs left after deleting "Mine", "Deep" reaches below the surface and the hidden one
  // is not in the list, which leaves "Later" although it comes last.
  ListDesigns({Design("Deep", {{0, 5}}), hiddenSurface, Design("Mine", {{0, 0}}), Design("Later", {{0, 0}})},
              "Mine");
  responder.queueMessage(forms::vbYes);
  site.cmdDeleteLayer_Click();
  EXPECT_EQ(List().Text(), "Later");
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->CurrentLayerDesignName(), "Later");

  // With no surface-only design left to list, the default one is made again.
  responder.clear();
  responder.queueMessage(forms::vbYes);
  site.cmdDeleteLayer_Click();
  EXPECT_EQ(responder.promptTexts(), QStringList{"Are you sure you want to delete layer design Later?"});
  EXPECT_EQ(List().Text(), "Surface Only");
  const auto made = kova::CurrentSession().Records().layerDesigns->Item("Surface Only");
  // The remade design has a single layer from 0 to 0, which is what counts as surface only here.
  // It is made even though a hidden surface design still exists, because that one cannot be chosen
  // from the list.
  ASSERT_EQ(made->Layers()->Count(), 1);
  EXPECT_EQ(made->Layers()->VerticalMinimum(), 0);
  EXPECT_EQ(made->Layers()->VerticalMaximum(), 0);
  EXPECT_FALSE(made->FixedOrLocked());
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->CurrentLayerDesignName(), "Surface Only");
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->LastNonFixedLayerDesign(), "Surface Only");
  EXPECT_EQ(site.RememberedDesignName(), "Surface Only");
}

TEST_F(SiteSetUpTest, RemadeSurfaceDesignTakesAFreeName) {
  kova::CurrentSession().Selection()->setInterview(27);
  // Holds the default name but reaches down to 4, so it can neither serve as the surface design
  // nor be overwritten; the remade one gets a number added.
  auto deepNamedSurface = Design("Surface Only", {{0, 4}});
  ListDesigns({deepNamedSurface, Design("Mine", {{0, 0}})}, "Mine");
  responder.queueMessage(forms::vbYes);
  site.cmdDeleteLayer_Click();
  EXPECT_EQ(List().Text(), "Surface Only 1");
  // The one prompt is the delete question. A second would mean that the MARSSIM goal had refused
  // the design the deletion itself selected.
  EXPECT_TRUE(responder.promptTexts().size() == 1); // no refusal of the shown design
}

TEST_F(SiteSetUpTest, AddedDesignIsListedAndChosen) {
  auto first = Design("Surface Only", {{0, 0}}, false);
  first->setVerticalInterpolationOptionForAllLayers(0);
  ListDesigns({first}, "Surface Only");
  // Starts at a value that differs from the expected 0, so the comparison below also proves that
  // the callback ran.
  long optionGiven = -1;
  bool add = false;
  // Stands in for the dialog and answers through its last two reference arguments, whether a
  // design was added and its name. The locals are captured by reference, so switching `add`
  // between the clicks turns a cancelled dialog into an accepted one.
  site.services.ShowNewLayerDesignForm = [&](colLayerDesigns &designs, colPolygonLevels &,
                                             std::shared_ptr<clsDataSpatialExtent> boundary, long option,
                                             bool &added, std::string &name) {
    // The new design is to be bounded by the user-defined site, not by the applied site
    // boundaries, which are a separate record.
    EXPECT_EQ(boundary, kova::CurrentSession().Records().userDefinedSite);
    optionGiven = option;
    added = add;
    name = add ? "Three layers" : "";
    if (add)
      designs.Add(Design("Three layers", {{0, 1}, {1, 2}, {2, 3}}));
  };
  site.cmdAddLayer_Click();
  EXPECT_EQ(optionGiven, 0);
  EXPECT_EQ(List().count(), 1);
  EXPECT_TRUE(calls.empty());

  add = true;
  site.cmdAddLayer_Click();
  EXPECT_EQ(List().count(), 2);
  EXPECT_EQ(List().Text(), "Three layers");
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->CurrentLayerDesignName(), "Three layers");
  EXPECT_EQ(site.ctlAs<QListWidget>("IntervaList")->count(), 3);
}

TEST_F(SiteSetUpTest, RenameChangesOnlyTheCaption) {
  auto fixed = Design("Result Gallery ID 7", {{0, 0}});
  fixed->setCaption("Surface Only");
  fixed->setFixed(true);
  fixed->setHideFromList(true);
  ListDesigns({Design("Surface Only", {{0, 0}}), fixed}, "Surface Only");
  // The list shows "Surface Only" while the fixed design is current. Renaming follows the current
  // design, and the shared text "Surface Only" would reveal a mix-up of one design's caption with
  // the other's name.
  kova::CurrentSession().Records().layerDesigns->setCurrentLayerDesignName("Result Gallery ID 7");

  auto typeInDialog = [&](const QString &text, bool ok) {
    // Queued before the click because the click blocks while the dialog is open; the timer then
    // fires in the dialog's own event loop. Text and choice are captured by value, as typeInDialog
    // has already returned by that time.
    QTimer::singleShot(0, [text, ok] {
      auto *dialog = qobject_cast<frmEditLayerDesignCaption *>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog);
      EXPECT_EQ(dialog->txtName->text(), "Surface Only");
      dialog->txtName->setText(text);
      // One of the two buttons has to be pressed in either case, or the dialog would stay open and
      // the waiting click would not return.
      ok ? dialog->cmdOK_Click() : dialog->cmdCancel_Click();
    });
  };
  typeInDialog("Old surface", false);
  site.cmdEditLayerDesignCaption_Click();
  EXPECT_EQ(fixed->Caption(), "Surface Only");

  typeInDialog("Old surface", true);
  site.cmdEditLayerDesignCaption_Click();
  EXPECT_EQ(fixed->Caption(), "Old surface");
  EXPECT_EQ(fixed->Name(), "Result Gallery ID 7");
  EXPECT_EQ(Label("lblVerticalLayerSummaries", 0), "Name: Old surface (Fixed Design)");
  EXPECT_EQ(List().Text(), "Surface Only");
  // Lookup still works with the old name, because the rename leaves the key of the design alone.
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->Item("Result Gallery ID 7"), fixed);
}

TEST_F(SiteSetUpTest, DoubleClickEditsTheLayersAndReturnsToTheStep) {
  // Despite the variable's name no lock is set; the design is just not editable, and that is
  // enough to make a double click on the layer list do nothing.
  auto locked = Design("Surface Only", {{0, 0}}, false);
  ListDesigns({locked, Design("Deep", {{0, 5}})}, "Surface Only");
  List().SetText("Surface Only");
  std::vector<std::string> edited;
  site.services.ShowEditLayerDesignForm = [&](colLayerDesigns &designs, const std::string &name,
                                              colPolygonLevels &, clsMediaData &) {
    edited.push_back(name);
    auto layer = std::make_shared<clslayer>();
    layer->setZMinimum(5);
    layer->setZMaximum(9);
    // The added layer is not set to interpolate, hence its "Inactive" text in the refilled list,
    // next to the "Active" layer that Design made.
    designs.Item(name)->Layers()->Add(layer);
  };
  calls.clear();
  site.IntervaList_DblClick(); // the shown design is not editable
  EXPECT_TRUE(edited.empty());
  EXPECT_TRUE(calls.empty());

  List().SetText("Deep");
  calls.clear();
  // The step to come back to. The step click in between remembers 23 + 1 = 24, so "return to 23"
  // is possible only if the form restores this value first.
  glCurrentStep = 23;
  site.IntervaList_DblClick();
  EXPECT_EQ(edited, std::vector<std::string>{"Deep"});
  EXPECT_EQ(kova::CurrentSession().Records().layers,
            kova::CurrentSession().Records().layerDesigns->Item("Deep")->Layers());
  EXPECT_EQ(Lines(*site.ctlAs<QListWidget>("IntervaList")),
            (QStringList{"0-5 (Active with no polygons)", "5-9 (Inactive with no polygons)"}));
  EXPECT_EQ(frmTheMainForm::DefaultInstance().cmbLayers->count(), 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"step 1", "return to 23"}));
  EXPECT_EQ(glCurrentStep, 23);

  // The summary's list edits the current design whatever its flag.
  kova::CurrentSession().Records().layerDesigns->setCurrentLayerDesignName("Surface Only");
  calls.clear();
  site.lstVerticalLayerSummary_DblClick();
  EXPECT_EQ(edited, (std::vector<std::string>{"Deep", "Surface Only"}));
  // The design began with one layer and the edit added the 5-9 layer, so two entries show that the
  // summary was filled again after the edit.
  EXPECT_EQ(site.ctlAs<QListWidget>("lstVerticalLayerSummary")->count(), 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"step 1", "return to 23"}));
}

TEST_F(SiteSetUpTest, FormCarriesItsHelpContextAndDesignDefaults) {
  EXPECT_EQ(forms::HelpViewer::HelpContextID(&site), 1059);
  // Asks a text box for its effective context and expects the form's number, so help opened from
  // within the box leads to the same topic as the form.
  EXPECT_EQ(forms::HelpViewer::EffectiveHelpContextID(site.ctl("txtMinEastingExtent")), 1059);
  // Read from a form that has shown no design yet, so this is the starting choice and not one
  // taken over from a design.
  EXPECT_TRUE(site.ctlAs<forms::FormsOptionButton>("optLayerInterpolatePoint", 1)->isChecked());
  EXPECT_EQ(
      site.ctlAs<QPushButton>("cmdApplyExtents")->toolTip(),
      "Applies the site boundary parameters found in the text boxes.  Press Show The Results to view full "
      "effect.");
  ExpectDesignPlaces(site, {{"EmptyPlotExtentFrame", -1, 50, 0, 4185, 1350},
                            {"txtMaxNorthingExtent", -1, 1950, 840, 1005, 285},
                            {"cmdSnap", -1, 3060, 975, 1050, 300},
                            {"pbxSiteboundarySummary", -1, 15, 210, 4110, 1110},
                            {"frameLayeringBox", -1, 50, 1450, 4155, 2550},
                            {"cmbLayerDesigns", -1, 120, 255, 2610, 315},
                            {"IntervaList", -1, 105, 960, 3930, 840},
                            {"lstVerticalLayerSummary", -1, 45, 915, 3870, 840},
                            {"cmdEditLayerDesignCaption", -1, 2835, 45, 915, 270},
                            {"cmdStepHelp", -1, 4425, 7725, 780, 270}});
}

} // namespace
