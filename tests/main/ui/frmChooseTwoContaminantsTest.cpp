// "Choose Your Two Data Sets" on a project with data: the lists of each frame, the map of
// each frame's samples, the included values or the colocated pairs that OK gives back with
// their message, and Cancel.
#include "main/ui/frmChooseTwoContaminants.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <functional>
#include <tuple>

#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsLegend.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsSelectionState.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/colPolygons.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/SiteBoundaryFollowing.h"
#include "main/plot/SampleMapFrame.h"
#include "main/plot/clsMapStructure.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScreenFit.h"
#include "risklib/stats/modStats.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/risklib/stats/CriticalValuesFake.h"

namespace {

// Soil: Lead and Arsenic share (0, 0, 0); at (5, 5) they differ in depth. Ground water: Zinc
// shares no place with the soil data.
const char *kRows = "Lead,,0,0,0,5,1,SO,1/5/2020\n"
                    "Lead,,5,5,0,2,1,SO,1/5/2020\n"
                    "Arsenic,,0,0,0,1,1,SO,1/5/2020\n"
                    "Arsenic,,5,5,1,7,1,SO,1/5/2020\n"
                    "Arsenic,,8,8,0,3,1,SO,1/5/2020\n"
                    "Zinc,,3,3,0,9,1,GW,1/5/2020\n";

// What ShowTheForm gives back. The lists start as a single -1 and the ids as -1, values that no
// sample or contaminant here has, so a test can tell "left untouched" from "filled with an empty
// set". A filled list is 1-based: element 0 is an unused 0 and the data follow it.
struct Outcome {
  bool ok = false, colocated = false;
  std::vector<double> first{-1}, second{-1};
  long firstId = -1, secondId = -1;
};

// Runs the real modal dialog against a project built from text rows. Tests pass their steps to
// Show as a callback, because ShowTheForm does not return while the dialog is open. The derived
// fixtures swap in other rows and reuse the same helpers.
class ChooseTwoContaminants : public projecttest::ProjectTest {
protected:
  // The base set-up comes first, since the project file is written below its `dir`. The project
  // must exist before Show builds a dialog, which opens on the session's media, contaminants and
  // layering.
  void SetUp() override {
    ProjectTest::SetUp();
    CreateProjectWithData(dir + "/two.kvd", kRows);
  }
  // Shows the dialog, lets `choose` work on it once it is up, then presses OK or Cancel.
  Outcome Show(bool colocatedBefore, const std::function<void(frmChooseTwoContaminants &)> &choose,
               bool pressOK) {
    // `colocated` goes in as the check box's earlier state and may come back changed, so it is set
    // before the call, unlike the other fields, which are only results.
    Outcome o;
    o.colocated = colocatedBefore;
    frmChooseTwoContaminants dialog;
    // The timer must be started before ShowTheForm, which blocks in its own event loop; that loop
    // is what fires it. Capturing locals by reference works because they outlive the blocking
    // call. An ASSERT inside `choose` leaves only that callback, so the button below is still
    // pressed and the dialog still closes.
    QTimer::singleShot(0, [&] {
      // Proves that the steps run while this very dialog is the active modal window, not before it
      // opens or while a message box lies on top.
      auto *shown = qobject_cast<frmChooseTwoContaminants *>(QApplication::activeModalWidget());
      ASSERT_EQ(shown, &dialog);
      EXPECT_EQ(dialog.chkChooseColocatedDataOnly->isChecked(), colocatedBefore);
      choose(dialog);
      (pressOK ? dialog.cmdOK : dialog.cmdCancel)->click();
    });
    // Returns only after the click in the timer's callback has closed the dialog, so the outcome
    // is complete when Show hands it on.
    o.ok = dialog.ShowTheForm(o.colocated, o.first, o.second, o.firstId, o.secondId);
    return o;
  }
  // The analyst's choice of an entry, as the list tells it.
  static void Pick(QComboBox &list, const QString &text) {
    // findText compares the whole text by default, so the entry must be spelled exactly as listed,
    // such as "0.5 <= Z < 2". A missing entry gives -1 and ends the helper before an invalid index
    // reaches the list.
    const int at = list.findText(text);
    ASSERT_GE(at, 0) << text.toStdString();
    list.setCurrentIndex(at);
    // QComboBox sends `activated` only when a user chooses, not on setCurrentIndex, so the signal
    // is emitted by hand. It also goes out when the index does not change, which is how choosing
    // the same contaminant again can be tested.
    emit list.activated(at);
  }
  // A layering scheme of the given layers (top, bottom, interpolated) over the site, made
  // the program's current one.
  static void AddCurrentLayeringScheme(const std::string &name,
                                       const std::vector<std::tuple<double, double, bool>> &layers,
                                       const std::shared_ptr<clsPolygonLevel> &polygons = nullptr) {
    using namespace modGlobalVariables;
    // Builds the scheme in memory and puts it into the session's collection. This has to happen
    // before Show, because the frames pick up the current scheme when the dialog opens.
    auto design = std::make_shared<clsLayerDesign>();
    design->setName(name);
    // Layers count from 1, so each list starts with a filler for element 0. The layers {0, 0.5}
    // and {0.5, 2} give tops 0, 0, 0.5 and bottoms 0, 0.5, 2; without the filler the first layer
    // would fall into the unused place.
    std::vector<double> tops{0}, bottoms{0};
    std::vector<bool> interpolate{false};
    for (const auto &[top, bottom, on] : layers) {
      tops.push_back(top);
      bottoms.push_back(bottom);
      interpolate.push_back(on);
    }
    // One polygon level is shared by all layers, filler included, through copies of the same
    // pointer. By default it is null, which means layers without polygons.
    design->CreateLayers(tops, bottoms, std::vector<std::shared_ptr<clsPolygonLevel>>(tops.size(), polygons),
                         interpolate);
    design->Layers()->setSiteBoundary(kova::CurrentSession().Records().siteBoundaries);
    // The scheme joins the collection before its name is made the current one, so the name refers
    // to a scheme that is already there.
    kova::CurrentSession().Records().layerDesigns->Add(design);
    kova::CurrentSession().Records().layerDesigns->setCurrentLayerDesignName(name);
  }
  // The colour of a value in the legend of the frame's map.
  static long LegendColour(const frmChooseTwoContaminants::DataSetFrame &frame, double value) {
    // The colour depends on the lowest and highest value of this frame's own map, so one value can
    // have different colours in the two frames. Always ask the frame whose pixel is being
    // compared.
    const clsMapStructure &map = *frame.map;
    return map.Legend->InterpretColorLegendAsColor(value, map.DataPlotMinimum(), map.DataPlotMaximum());
  }
  // Takes map coordinates, not pixels: the picture converts easting and northing by its own scale.
  // The result can be compared directly with LegendColour and kWhite.
  static long PixelAt(const frmChooseTwoContaminants::DataSetFrame &frame, double easting, double northing) {
    return frame.picture->Point(easting, northing);
  }
  // The pixels of a drawing within a few pixels of a place on the frame's map.
  static long DrawnAround(const frmChooseTwoContaminants::DataSetFrame &frame, const QPointF &at) {
    // Looks at a square of 13 by 13 pixels around a device position and counts those that are not
    // white. The mask drops the alpha byte, which would otherwise make white differ from 0xFFFFFF.
    // Pixels beyond the image are skipped, so a place near the edge can be asked for too.
    const QImage &image = frame.picture->Image();
    long drawn = 0;
    for (int dy = -6; dy <= 6; ++dy)
      for (int dx = -6; dx <= 6; ++dx) {
        const QPoint p(static_cast<int>(at.x()) + dx, static_cast<int>(at.y()) + dy);
        drawn += image.rect().contains(p) && (image.pixel(p) & 0xFFFFFF) != 0xFFFFFF;
      }
    return drawn;
  }
  // Finds a contaminant's number by its place in the session's names, starting at 1 because
  // element 0 holds no contaminant. An unknown name gives 0, the number a frame also has when its
  // list reads "None Available".
  long Number(const std::string &name) const {
    const auto &names = kova::CurrentSession().Contaminants().names;
    for (std::size_t i = 1; i < names.size(); ++i)
      if (names[i] == name)
        return long(i);
    return 0;
  }
};

// The rows name Lead first, yet both frames open on Arsenic, so the list's order is not that of
// the data. Arsenic has three soil rows, hence three samples in each frame. The test only looks,
// so it leaves through Cancel.
TEST_F(ChooseTwoContaminants, OpensOnTheFirstMediumAndContaminantOfTheCurrentLayering) {
  Show(
      false,
      [](frmChooseTwoContaminants &d) {
        EXPECT_EQ(d.windowTitle(), "Choose Your Two Data Sets");
        for (auto *frame : {&d.First, &d.Second}) {
          EXPECT_EQ(frame->media->currentIndex(), 0);
          EXPECT_EQ(frame->contaminants->currentText(), "Arsenic");
          EXPECT_GT(frame->layeringScheme->count(), 0);
          EXPECT_EQ(frame->layer->currentIndex(), 0);
          EXPECT_EQ(frame->samples.Count(), 3);
        }
      },
      false);
}

// Without the colocated option the two sets are independent and may differ in length: Arsenic
// gives 1, 7, 3 and Lead 5, 2, each in row order after the filler 0. No message may appear, since
// the count of pairs is told only for colocated data.
TEST_F(ChooseTwoContaminants, PlainDataSetsAreTheIncludedValuesOfEachFrame) {
  const Outcome o = Show(
      false,
      [](frmChooseTwoContaminants &d) {
        Pick(*d.Second.contaminants, "Lead");
        EXPECT_EQ(d.Second.samples.Count(), 2);
      },
      true);
  ASSERT_TRUE(o.ok);
  EXPECT_FALSE(o.colocated);
  EXPECT_EQ(o.firstId, Number("Arsenic"));
  EXPECT_EQ(o.secondId, Number("Lead"));
  EXPECT_EQ(o.first, (std::vector<double>{0, 1, 7, 3}));
  EXPECT_EQ(o.second, (std::vector<double>{0, 5, 2}));
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
}

// A pair needs equal easting, northing and depth. Arsenic 1 and Lead 5 share (0, 0, 0); at (5, 5)
// the depths are 1 and 0, and (8, 8) has no Lead at all. One pair is left, and both lists have the
// same length, with partners at the same index.
TEST_F(ChooseTwoContaminants, ColocatedDataAreThePairsAtOneExactPlace) {
  const Outcome o = Show(
      true, [](frmChooseTwoContaminants &d) { Pick(*d.Second.contaminants, "Lead"); }, true);
  ASSERT_TRUE(o.ok);
  EXPECT_TRUE(o.colocated);
  EXPECT_EQ(o.first, (std::vector<double>{0, 1}));
  EXPECT_EQ(o.second, (std::vector<double>{0, 5}));
  EXPECT_EQ(responder.promptTexts(), QStringList({"Of your included data points 1 are colocated."}));
}

// Zinc lies at (3, 3), where soil has no sample, so zero pairs are found. OK then returns false
// just as Cancel does, but with two differences: the count is told, and the check box state set in
// the dialog is handed back.
TEST_F(ChooseTwoContaminants, NoPairIsSaidAndRunsNoTest) {
  const Outcome o = Show(
      false,
      [](frmChooseTwoContaminants &d) {
        d.chkChooseColocatedDataOnly->setChecked(true);
        Pick(*d.Second.media, "Groundwater");
        EXPECT_EQ(d.Second.contaminants->currentText(), "Zinc");
        EXPECT_EQ(d.Second.samples.Count(), 1);
      },
      true);
  EXPECT_FALSE(o.ok);
  EXPECT_TRUE(o.colocated) << "the check box is kept for the next time";
  EXPECT_EQ(responder.promptTexts(), QStringList({"Of your included data points 0 are colocated."}));
}

// The box is unchecked inside the dialog, yet `colocated` must stay true: Cancel drops changes
// made on the form. The -1 markers show that the lists and ids were not even cleared.
TEST_F(ChooseTwoContaminants, CancelGivesNothingBack) {
  const Outcome o = Show(
      true, [](frmChooseTwoContaminants &d) { d.chkChooseColocatedDataOnly->setChecked(false); }, false);
  EXPECT_FALSE(o.ok);
  EXPECT_TRUE(o.colocated);
  EXPECT_EQ(o.first, (std::vector<double>{-1}));
  EXPECT_EQ(o.firstId, -1);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// Every button and list of the window lies within `area`, scrolled into sight where the window
// scrolls, and so does the window itself.
void ExpectEveryButtonAndListWithin(frmChooseTwoContaminants &d, const QRect &area) {
  // Lets pending layout and resize events take effect first; until then geometry() can still
  // report the size from before the fitting.
  QApplication::processEvents();
  EXPECT_TRUE(area.contains(d.geometry())) << d.width() << " x " << d.height();
  auto *scrolled = d.findChild<QScrollArea *>();
  std::vector<QWidget *> controls;
  for (QAbstractButton *button : d.findChildren<QAbstractButton *>())
    controls.push_back(button);
  for (QComboBox *list : d.findChildren<QComboBox *>())
    controls.push_back(list);
  // Guards against a check that passes on too few widgets: 2 frames of 4 lists, 1 check box and 3
  // buttons make 12. More are allowed, since findChildren also returns buttons nested inside other
  // widgets.
  ASSERT_GE(controls.size(), 12u) << "four lists a frame, the check box and three buttons";
  for (QWidget *control : controls) {
    // isVisibleTo asks whether a control would show with the dialog, so one that is merely
    // scrolled out of sight is still checked, while one that is hidden on purpose is passed over.
    if (!control->isVisibleTo(&d))
      continue;
    if (scrolled)
      scrolled->ensureWidgetVisible(control, 0, 0);
    // Scrolling moves the control, so the events are handled before its position is read.
    QApplication::processEvents();
    const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
    // A control can lie inside the screen area and still be cut off by the scroll area. It
    // therefore has to fit into the viewport too, or into the dialog itself when nothing scrolls.
    // All rectangles are in global coordinates so that they can be compared.
    const QWidget *sight = scrolled ? scrolled->viewport() : static_cast<QWidget *>(&d);
    const QRect seen(sight->mapToGlobal(QPoint(0, 0)), sight->size());
    EXPECT_TRUE(area.contains(onScreen) && seen.contains(onScreen))
        << control->objectName().toStdString() << " at " << onScreen.x() << "," << onScreen.y() << " "
        << onScreen.width() << " x " << onScreen.height();
  }
}

// Fits the open dialog into a fixed rectangle, so the result does not depend on the screen the
// test runs on.
TEST_F(ChooseTwoContaminants, EveryButtonAndListCanBeReachedOnAScreenOf1024By768) {
  Show(
      false,
      [](frmChooseTwoContaminants &d) {
        const QRect screen(0, 0, 1024, 768);
        forms::FitIntoArea(d, screen);
        ExpectEveryButtonAndListWithin(d, screen);
        // Both maps are still shown, each beside its legend.
        for (const auto *frame : {&d.First, &d.Second}) {
          EXPECT_TRUE(frame->picture->isVisible());
          EXPECT_TRUE(frame->colorLegend->isVisible());
          EXPECT_GE(frame->picture->width(), 200);
        }
      },
      false);
}

// Unlike the test above, nothing is fitted here: the dialog must already have found its size and
// place by the time it is up.
TEST_F(ChooseTwoContaminants, OpensWithinTheAvailableAreaOfItsScreen) {
  Show(
      false,
      [](frmChooseTwoContaminants &d) {
        ASSERT_TRUE(d.screen());
        ExpectEveryButtonAndListWithin(d, d.screen()->availableGeometry());
      },
      false);
}

// White has the same value whichever way the red and blue bytes are ordered, so it can stand for
// an empty place in any colour comparison here.
constexpr long kWhite = 0xFFFFFF;

// The label setting is global and is switched on before the dialog opens, so the maps must turn
// labels off for themselves. Colours are read at the samples' exact places, where a label or a
// wrong scale would show up as a different pixel.
TEST_F(ChooseTwoContaminants, EachFrameMapsItsSamplesInTheirLegendColoursWithoutLabels) {
  modGlobalVariables::glLabelFieldIndex = 1; // the program's maps label their samples
  Show(
      false,
      [](frmChooseTwoContaminants &d) {
        Pick(*d.Second.contaminants, "Lead");
        for (auto *frame : {&d.First, &d.Second}) {
          ASSERT_TRUE(frame->map);
          const clsMapStructure &map = *frame->map;
          EXPECT_EQ(map.PictureBox, frame->picture);
          EXPECT_EQ(map.TheStatusBar.data(), static_cast<QObject *>(d.sbStatusBar));
          EXPECT_FALSE(map.ShowLabels);
          ASSERT_TRUE(map.Legend);
          EXPECT_TRUE(frame->colorLegend->isVisible());
        }
        EXPECT_EQ(d.First.map->NumberOfData(), 3);
        // Arsenic: 1 at (0, 0), 7 at (5, 5), 3 at (8, 8); Lead: 5 at (0, 0), 2 at (5, 5).
        EXPECT_EQ(PixelAt(d.First, 5, 5), LegendColour(d.First, 7));
        EXPECT_EQ(PixelAt(d.First, 8, 8), LegendColour(d.First, 3));
        // Makes the pixel checks meaningful: if both values had one colour, a map with its samples
        // mixed up would pass as well.
        EXPECT_NE(LegendColour(d.First, 7), LegendColour(d.First, 3));
        EXPECT_EQ(PixelAt(d.Second, 5, 5), LegendColour(d.Second, 2));
        EXPECT_EQ(PixelAt(d.Second, 0, 0), LegendColour(d.Second, 5));
        EXPECT_NE(PixelAt(d.Second, 8, 8), LegendColour(d.Second, 3)) << "no Lead sample there";
        EXPECT_EQ(d.windowTitle(), "Choose Your Two Data Sets") << "the maps leave the caption";
      },
      false);
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
}

// Arsenic's depths are 0 at (0, 0) and (8, 8), and 1 at (5, 5). The top layer therefore shows 1
// and 3, the bottom one only 7. The layer chosen is kept for each frame: neither the other frame
// nor the session's scheme may move with it.
TEST_F(ChooseTwoContaminants, ChoosingALayerRedrawsTheMapWithThatLayersSamplesOnly) {
  AddCurrentLayeringScheme("Two Layers", {{0, 0.5, true}, {0.5, 2, true}});
  Show(
      false,
      [](frmChooseTwoContaminants &d) {
        frmChooseTwoContaminants::DataSetFrame &f = d.First;
        ASSERT_EQ(f.layeringScheme->currentText(), "Two Layers");
        ASSERT_EQ(f.layer->count(), 2);
        EXPECT_EQ(f.layer->itemText(0), "0 <= Z < 0.5");
        EXPECT_EQ(f.layer->itemText(1), "0.5 <= Z < 2");
        EXPECT_EQ(PixelAt(f, 8, 8), LegendColour(f, 3));
        EXPECT_EQ(PixelAt(f, 5, 5), kWhite) << "the sample at depth 1 lies in the second layer";
        // Keeps the old map's pointer, so that a different one afterwards shows that a new map was
        // built instead of the old one being altered.
        const auto before = f.map;
        Pick(*f.layer, "0.5 <= Z < 2");
        EXPECT_NE(f.map, before);
        EXPECT_EQ(f.map->NumberOfData(), 1);
        EXPECT_EQ(PixelAt(f, 5, 5), LegendColour(f, 7));
        EXPECT_NE(PixelAt(f, 8, 8), LegendColour(f, 3));
        EXPECT_EQ(PixelAt(d.Second, 8, 8), LegendColour(d.Second, 3)) << "the other frame keeps its layer";
        EXPECT_EQ(
            kova::CurrentSession().Records().layerDesigns->Item("Two Layers")->Layers()->CurrentLayerID(), 1)
            << "the program's layering scheme keeps its current layer";
      },
      false);
}

// The single layer from 0 to 2 takes in both depths, so only the polygon can leave a sample out.
// Drawing and testing differ on purpose: the map holds all three Arsenic samples, while OK returns
// just the two inside the square.
TEST_F(ChooseTwoContaminants, TheLayersPolygonsAreDrawnAndIncludeOnlyTheSamplesInside) {
  auto level = std::make_shared<clsPolygonLevel>();
  level->setCollectionOfPolygonsAtThisLevel(std::make_shared<colPolygons>());
  auto square = std::make_shared<clsPolygonStructure>();
  square->setStyle(1);
  // Five points for four sides: the last repeats the first, which closes the square. Side i runs
  // from c[i - 1] to c[i], so side 2 goes from (6, -1) to (6, 6), the right side whose pixel is
  // read at (6, 3).
  const double c[5][2] = {{-1, -1}, {6, -1}, {6, 6}, {-1, 6}, {-1, -1}};
  for (long i = 1; i <= 4; ++i)
    square->AddLineSegmentWithSimpleCoordinates(i, c[i - 1][0], c[i - 1][1], c[i][0], c[i][1]);
  level->CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(square);
  AddCurrentLayeringScheme("Square", {{0, 2, true}}, level);
  const Outcome o = Show(
      false,
      [](frmChooseTwoContaminants &d) {
        frmChooseTwoContaminants::DataSetFrame &f = d.First;
        EXPECT_EQ(PixelAt(f, 6, 3), 0) << "the square's right side, in black";
        EXPECT_EQ(PixelAt(f, 7, 3), kWhite);
        ASSERT_EQ(f.map->NumberOfData(), 3) << "excluded samples are shown too";
        EXPECT_EQ(PixelAt(f, 5, 5), LegendColour(f, 7));
      },
      true);
  ASSERT_TRUE(o.ok);
  EXPECT_EQ(o.first, (std::vector<double>{0, 1, 7})) << "Arsenic at (8, 8) lies outside the square";
}

// Changes a loaded value in the frame alone, from 3 to 100, and then picks the contaminant already
// shown. The map must be a new one with 100 as its maximum; had the samples been read again, the
// maximum would be 7.
TEST_F(ChooseTwoContaminants, ChoosingTheSameContaminantAgainRedrawsWithoutReloading) {
  Show(
      false,
      [](frmChooseTwoContaminants &d) {
        frmChooseTwoContaminants::DataSetFrame &f = d.First;
        for (long i = 1; i <= f.samples.Count(); ++i)
          if (f.samples.eastings[size_t(i)] == 8)
            f.samples.values[size_t(i)] = 100; // not in the project: a reload would lose it
        const auto before = f.map;
        Pick(*f.contaminants, "Arsenic");
        EXPECT_NE(f.map, before);
        EXPECT_EQ(f.map->DataPlotMaximum(), 100);
        EXPECT_EQ(PixelAt(f, 8, 8), LegendColour(f, 100));
      },
      false);
}

// A layer with interpolation off still loads its three samples but includes none of them. Both
// frames use this scheme, yet only the first is named, so OK stops at the first set it refuses.
// The dialog is still open afterwards and Show's Cancel ends it.
TEST_F(ChooseTwoContaminants, OKWaitsWhileAFrameHoldsNoIncludedSample) {
  AddCurrentLayeringScheme("Switched Off", {{0, 2, false}});
  const Outcome o = Show(
      false,
      [](frmChooseTwoContaminants &d) {
        EXPECT_EQ(d.First.samples.Count(), 3);
        d.cmdOK->click();
        EXPECT_TRUE(d.isVisible()) << "the dialog stays for another choice";
      },
      false);
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(responder.promptTexts(),
            QStringList({"The first data set holds no included samples. Please choose another contaminant or "
                         "layering scheme."}));
}

// Copper in two depth layers, no two samples at one place: 1, 3 and 4 at the top (depth
// 0), 2, 5, 6 and 7 below (depth 1).
const char *kTwoLayerRows = "Copper,,0,0,0,1,1,SO,1/5/2020\n"
                            "Copper,,1,0,1,2,1,SO,1/5/2020\n"
                            "Copper,,2,0,0,3,1,SO,1/5/2020\n"
                            "Copper,,3,0,0,4,1,SO,1/5/2020\n"
                            "Copper,,4,0,1,5,1,SO,1/5/2020\n"
                            "Copper,,5,0,1,6,1,SO,1/5/2020\n"
                            "Copper,,6,0,1,7,1,SO,1/5/2020\n";

class ChooseTwoContaminantsOfTwoLayers : public ChooseTwoContaminants {
protected:
  // Calls ProjectTest's set-up directly, passing over the parent's, so that the project with the
  // soil and ground water rows is not created first. The scheme is added last, once the session
  // has the project's records.
  void SetUp() override {
    projecttest::ProjectTest::SetUp();
    CreateProjectWithData(dir + "/layers.kvd", kTwoLayerRows);
    AddCurrentLayeringScheme("Top and Bottom", {{0, 0.5, true}, {0.5, 2, true}});
  }
  // The values of a 1-based data set, without its unused first element.
  static std::vector<double> Values(const std::vector<double> &set) {
    // The empty case is tested first because begin() + 1 would run past the end of an empty
    // vector.
    return set.empty() ? set : std::vector<double>(set.begin() + 1, set.end());
  }
};

// Both frames hold the same contaminant and differ by layer alone, so a set taken from the wrong
// frame or the wrong layer shows at once. The swapped case catches a fixed order, and the last
// case allows one layer in both frames, with equal sets.
TEST_F(ChooseTwoContaminantsOfTwoLayers, EachDataSetHoldsTheIncludedSamplesOfItsFramesLayer) {
  const struct {
    const char *firstLayer, *secondLayer;
    std::vector<double> first, second;
  } cases[] = {
      {"0 <= Z < 0.5", "0.5 <= Z < 2", {0, 1, 3, 4}, {0, 2, 5, 6, 7}},
      {"0.5 <= Z < 2", "0 <= Z < 0.5", {0, 2, 5, 6, 7}, {0, 1, 3, 4}},
      {"0.5 <= Z < 2", "0.5 <= Z < 2", {0, 2, 5, 6, 7}, {0, 2, 5, 6, 7}},
  };
  for (const auto &c : cases) {
    // Names the pair of layers in a failure message, since the checks below are the same lines for
    // each case.
    SCOPED_TRACE(std::string(c.firstLayer) + " against " + c.secondLayer);
    const Outcome o = Show(
        false,
        [&](frmChooseTwoContaminants &d) {
          ASSERT_EQ(d.First.layeringScheme->currentText(), "Top and Bottom");
          ASSERT_EQ(d.First.contaminants->currentText(), "Copper");
          Pick(*d.First.layer, c.firstLayer);
          Pick(*d.Second.layer, c.secondLayer);
        },
        true);
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(o.firstId, Number("Copper"));
    EXPECT_EQ(o.secondId, Number("Copper"));
    EXPECT_EQ(o.first, c.first);
    EXPECT_EQ(o.second, c.second);
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
}

TEST_F(ChooseTwoContaminantsOfTwoLayers, TheRankSumTestComparesTheTwoChosenLayers) {
  // Opened on the top layer in both frames; the second frame is turned to the bottom one.
  const Outcome o = Show(
      false, [](frmChooseTwoContaminants &d) { Pick(*d.Second.layer, "0.5 <= Z < 2"); }, true);
  ASSERT_TRUE(o.ok);
  CriticalValuesFake critical;
  // Values drops the filler 0 from each set. Left in, it would count as a measurement and, being
  // the smallest value, take the lowest rank, so the sizes and both sums would be wrong.
  const modStats::Ranking ranking =
      modStats::RankTwoDataSets(critical, Values(o.first), Values(o.second), 0.05, true);
  // By hand: the seven values 1..7 rank as themselves; the top layer's 1, 3 and 4 sum to 8,
  // the bottom layer's 2, 5, 6 and 7 to 20 (W = 8 - 3 * 4 / 2 = 2 pairs with top > bottom).
  EXPECT_EQ(ranking.n1, 3);
  EXPECT_EQ(ranking.n2, 4);
  EXPECT_EQ(ranking.rankSum1, 8);
  // The two sums also check each other: ranks 1 to 7 add up to 7 * 8 / 2 = 28, which is 8 + 20.
  EXPECT_EQ(ranking.rankSum2, 20);
}

// Lead reaches beyond Arsenic's samples: (20, 20) and (-4, 12) lie outside Arsenic's extent.
const char *kWiderLeadRows = "Arsenic,,0,0,0,1,1,SO,1/5/2020\n"
                             "Arsenic,,8,8,0,3,1,SO,1/5/2020\n"
                             "Lead,,5,5,0,2,1,SO,1/5/2020\n"
                             "Lead,,20,20,0,9,1,SO,1/5/2020\n"
                             "Lead,,-4,12,0,6,1,SO,1/5/2020\n";

// For the difference between a boundary that merely follows the shown samples and one the analyst
// has set. The tests use the same numbers, 0 to 8, for both, so a different result can come only
// from which kind it is.
class ChooseTwoContaminantsBeyondTheShownSamples : public ChooseTwoContaminants {
protected:
  void SetUp() override {
    projecttest::ProjectTest::SetUp();
    CreateProjectWithData(dir + "/wider.kvd", kWiderLeadRows);
  }
  // The main window shows Arsenic and the analyst has set no site boundary: the boundary
  // follows Arsenic's samples, 0 to 8 both ways.
  static void FollowArsenicsSamples() {
    clsDataSpatialExtent arsenic;
    arsenic.setEastingMinimum(0);
    arsenic.setEastingMaximum(8);
    arsenic.setNorthingMinimum(0);
    arsenic.setNorthingMaximum(8);
    modDatabaseOperations::FollowTheRetrievedSamples(kova::CurrentSession(), arsenic, 2);
  }
};

// Judged against the main window's 0 to 8, Lead would keep only the 2 at (5, 5). As that boundary
// just follows Arsenic, the dialog must judge by the extent of all samples, which keeps 2, 9 and
// 6. `site` refers to the session's own object, so reading it after Show proves that it was not
// widened.
TEST_F(ChooseTwoContaminantsBeyondTheShownSamples, NoSampleOfTheOtherContaminantIsLeftOut) {
  FollowArsenicsSamples();
  ASSERT_TRUE(kova::CurrentSession().Records().allSamplesExtent) << "the boundary follows the samples";
  const clsDataSpatialExtent &site = *kova::CurrentSession().Records().siteBoundaries;
  ASSERT_EQ(site.EastingMaximum(), 8);
  const Outcome o = Show(
      false, [](frmChooseTwoContaminants &d) { Pick(*d.Second.contaminants, "Lead"); }, true);
  ASSERT_TRUE(o.ok);
  EXPECT_EQ(o.first, (std::vector<double>{0, 1, 3}));
  EXPECT_EQ(o.second, (std::vector<double>{0, 2, 9, 6})) << "every Lead sample takes part in the test";
  EXPECT_EQ(site.EastingMaximum(), 8) << "the main window's boundary stays";
  EXPECT_EQ(site.NorthingMaximum(), 8);
}

// The maps draw the boundary the samples are judged against: the extent of every sample,
// easting -4 to 20 and northing 0 to 20, not Arsenic's 0 to 8 that the main window shows.
TEST_F(ChooseTwoContaminantsBeyondTheShownSamples, TheMapsDrawTheBoundaryTheSamplesAreJudgedAgainst) {
  // Must come before Show, so that the session's boundary is Arsenic's 0 to 8 and the wider one on
  // the maps can only come from the dialog. Both frames are checked, because Arsenic's map has to
  // draw the wide boundary although its own samples end at 8.
  FollowArsenicsSamples();
  ASSERT_EQ(kova::CurrentSession().Records().siteBoundaries->EastingMaximum(), 8);
  Show(
      false,
      [](frmChooseTwoContaminants &d) {
        Pick(*d.Second.contaminants, "Lead");
        for (const auto *frame : {&d.First, &d.Second}) {
          ASSERT_TRUE(frame->map && frame->map->SiteBoundary);
          const clsDataSpatialExtent &drawn = *frame->map->SiteBoundary;
          EXPECT_EQ(drawn.EastingMinimum(), -4);
          EXPECT_EQ(drawn.EastingMaximum(), 20);
          EXPECT_EQ(drawn.NorthingMinimum(), 0);
          EXPECT_EQ(drawn.NorthingMaximum(), 20);
        }
      },
      false);
  EXPECT_EQ(kova::CurrentSession().Records().siteBoundaries->EastingMaximum(), 8)
      << "the main window's stays";
}

TEST_F(ChooseTwoContaminantsBeyondTheShownSamples, TheAnalystsOwnBoundaryStillLeavesOutWhatLiesOutside) {
  // The limits are written first and then taken over as the analyst's. From then on the boundary
  // counts as a decision, and the Lead samples at (20, 20) and (-4, 12) are left out.
  clsDataSpatialExtent &site = *kova::CurrentSession().Records().userDefinedSite;
  site.setEastingMinimum(0);
  site.setEastingMaximum(8);
  site.setNorthingMinimum(0);
  site.setNorthingMaximum(8);
  modDatabaseOperations::TakeTheSiteBoundaryAsTheAnalysts(kova::CurrentSession());
  const Outcome o = Show(
      false, [](frmChooseTwoContaminants &d) { Pick(*d.Second.contaminants, "Lead"); }, true);
  ASSERT_TRUE(o.ok);
  EXPECT_EQ(o.second, (std::vector<double>{0, 2}));
}

// Being left out of the test does not hide a sample from the map. The plot range covers the
// boundary and the samples together: the lowest Lead northing is 5, so the minimum of 0 comes from
// the boundary, while -4 and 20 come from the samples.
TEST_F(ChooseTwoContaminantsBeyondTheShownSamples, TheMapOfAFrameShowsEverySampleInsideItsFrame) {
  clsDataSpatialExtent &site = *kova::CurrentSession().Records().userDefinedSite;
  site.setEastingMinimum(0);
  site.setEastingMaximum(8);
  site.setNorthingMinimum(0);
  site.setNorthingMaximum(8);
  modDatabaseOperations::TakeTheSiteBoundaryAsTheAnalysts(kova::CurrentSession());
  Show(
      false,
      [](frmChooseTwoContaminants &d) {
        Pick(*d.Second.contaminants, "Lead");
        const clsMapStructure &arsenic = *d.First.map, &lead = *d.Second.map;
        EXPECT_DOUBLE_EQ(arsenic.HorizontalPlotMaximum, 8) << "Arsenic lies inside the boundary";
        // Lead's samples at (5, 5), (20, 20) and (-4, 12): the frame grows over them.
        EXPECT_DOUBLE_EQ(lead.HorizontalPlotMinimum, -4);
        EXPECT_DOUBLE_EQ(lead.HorizontalPlotMaximum, 20);
        EXPECT_DOUBLE_EQ(lead.VerticalPlotMinimum, 0);
        EXPECT_DOUBLE_EQ(lead.VerticalPlotMaximum, 20);
        for (const auto &[e, n] : {std::pair{20.0, 20.0}, std::pair{-4.0, 12.0}}) {
          // Turns the map position into a pixel position to show that the place is on the picture
          // at all. The symbol is then looked for around it instead of at one pixel, so the check
          // does not rest on the symbol's shape.
          const QPointF at = d.Second.picture->ToDevice(e, n);
          EXPECT_TRUE(QRectF(d.Second.picture->rect()).contains(at)) << e << ", " << n;
          EXPECT_GT(DrawnAround(d.Second, at), 0) << "the left-out sample's symbol at " << e << ", " << n;
        }
      },
      false);
  EXPECT_EQ(site.EastingMinimum(), 0) << "the boundary stays";
  EXPECT_EQ(site.EastingMaximum(), 8);
  EXPECT_EQ(site.NorthingMaximum(), 8);
}

// Arsenic in soil on the site, and three background samples some 300 to its east.
const char *kBackgroundRows = "Arsenic,,0,0,0,1,1,SO,1/5/2020\n"
                              "Arsenic,,8,8,0,3,1,SO,1/5/2020\n"
                              "Arsenic,,300,0,0,2,1,Background,1/5/2020\n"
                              "Arsenic,,340,20,0,6,1,Background,1/5/2020\n"
                              "Arsenic,,320,40,0,4,1,Background,1/5/2020\n";

// The analyst's boundary, -1 to 10, holds the two soil samples and none of the background ones,
// which start at easting 300.
class ChooseTwoContaminantsWithABackground : public ChooseTwoContaminants {
protected:
  void SetUp() override {
    projecttest::ProjectTest::SetUp();
    CreateProjectWithData(dir + "/background.kvd", kBackgroundRows);
    clsDataSpatialExtent &site = *kova::CurrentSession().Records().userDefinedSite;
    site.setEastingMinimum(-1);
    site.setEastingMaximum(10);
    site.setNorthingMinimum(-1);
    site.setNorthingMaximum(10);
    modDatabaseOperations::TakeTheSiteBoundaryAsTheAnalysts(kova::CurrentSession());
  }
};

// Here no sample lies on the site, so the map does not stretch from -1 to 340, where the samples
// would crowd at one edge; it takes the samples' own 300 to 340 and 0 to 40. The boundary does not
// leave background values out either: 2, 6 and 4 all come back.
TEST_F(ChooseTwoContaminantsWithABackground, ABackgroundBesideTheSiteIsMappedOnItsOwnExtent) {
  const Outcome o = Show(
      false,
      [](frmChooseTwoContaminants &d) {
        Pick(*d.Second.media, "Background");
        ASSERT_EQ(d.Second.samples.Count(), 3);
        const clsMapStructure &map = *d.Second.map;
        EXPECT_DOUBLE_EQ(map.HorizontalPlotMinimum, 300);
        EXPECT_DOUBLE_EQ(map.HorizontalPlotMaximum, 340);
        EXPECT_DOUBLE_EQ(map.VerticalPlotMinimum, 0);
        EXPECT_DOUBLE_EQ(map.VerticalPlotMaximum, 40);
        EXPECT_EQ(PixelAt(d.Second, 320, 40), LegendColour(d.Second, 4));
        EXPECT_EQ(PixelAt(d.Second, 340, 20), LegendColour(d.Second, 6));
        // The panel is found by its object name, so renaming it in the form would fail the
        // assertion below. Its text tells the analyst that this map is not drawn on the site's
        // frame.
        const auto *status = d.sbStatusBar->findChild<QLabel *>("sbStatusBar_Panel2");
        ASSERT_TRUE(status);
        EXPECT_EQ(status->text().toStdString(), plot::kDrawnOnTheSamplesOwnExtent);
        EXPECT_DOUBLE_EQ(d.First.map->HorizontalPlotMaximum, 10) << "the soil on the site's frame";
      },
      true);
  ASSERT_TRUE(o.ok);
  EXPECT_EQ(o.second, (std::vector<double>{0, 2, 6, 4})) << "every background sample takes part";
  const clsDataSpatialExtent &site = *kova::CurrentSession().Records().userDefinedSite;
  EXPECT_EQ(site.EastingMinimum(), -1) << "the boundary stays";
  EXPECT_EQ(site.EastingMaximum(), 10);
  EXPECT_EQ(site.NorthingMaximum(), 10);
}

// The background holds Copper alone, which the analysis leaves out (as a risk analysis leaves
// out what it has not registered): its list reads "None Available".
class ChooseTwoContaminantsWithoutBackgroundData : public ChooseTwoContaminants {
protected:
  void SetUp() override {
    projecttest::ProjectTest::SetUp();
    CreateProjectWithData(dir + "/none.kvd",
                          std::string(kRows) + "Copper,,300,0,0,2,1,Background,1/5/2020\n");
    // Can only be done once the project is loaded, because Number looks the name up in the session
    // and the flag has the same index as the name.
    kova::CurrentSession().Contaminants().included[static_cast<std::size_t>(Number("Copper"))] = false;
  }
};

// The second frame first holds soil samples, so a frame that merely kept its old data would be
// caught. Choosing the medium brings the first message and OK the second, in that order. OK
// refuses the set although the first frame is usable, and the -1 marker shows that nothing was
// written.
TEST_F(ChooseTwoContaminantsWithoutBackgroundData, ASetWithoutDataForgetsTheSamplesBeforeAndOKRefusesIt) {
  const Outcome o = Show(
      false,
      [](frmChooseTwoContaminants &d) {
        ASSERT_EQ(d.Second.samples.Count(), 3) << "Arsenic of the soil first";
        Pick(*d.Second.media, "Background");
        EXPECT_EQ(d.Second.contaminants->currentText(), "None Available");
        EXPECT_EQ(d.Second.contaminant, 0);
        EXPECT_EQ(d.Second.samples.Count(), 0) << "the soil's Arsenic is no sample of the background";
        EXPECT_EQ(d.Second.map->NumberOfData(), 0) << "nor is it drawn";
        d.cmdOK->click();
        EXPECT_TRUE(d.isVisible()) << "the dialog stays for another choice";
      },
      false);
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(o.second, (std::vector<double>{-1})) << "nothing is given back";
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList({"No data are available for these media. Please choose other media for this data set.",
                   "The second data set has no contaminant: no data are available for its media. Please "
                   "choose other media."}));
}

// Calls the list's filling directly, without a dialog or project. Medium 4 is missing because it
// is marked unavailable; 8 and 10 are missing although they are available, so a rule of the list
// itself keeps them out.
TEST(ChooseTwoContaminantsMedia, GeobayesianDataAndTheResultsGalleryAreNeverListed) {
  clsMediaData media;
  for (long id = 1; id <= clsMediaData::kLastMedium; ++id) {
    media.setMediaIsAvailable(id, id != 4);
    media.setFullMediaName(id, "Medium " + std::to_string(id));
  }
  clsSelectionState selection;
  // 5 is listed and becomes the current entry. 0 is not among the media, and 8 is one the list
  // leaves out; both fall back to the first entry instead of leaving the list without a choice.
  for (const long wanted : {0L, 5L, 8L}) {
    selection.setMediaType(wanted);
    QComboBox list;
    frmChooseTwoContaminants::RestrictedFillMediaComboBox(list, media, &selection);
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
      items << list.itemText(i);
    EXPECT_EQ(items, QStringList({"Medium 1", "Medium 2", "Medium 3", "Medium 5", "Medium 6", "Medium 7",
                                  "Medium 9", "Medium 11"}));
    EXPECT_EQ(list.currentText(), wanted == 5 ? "Medium 5" : "Medium 1") << wanted;
  }
}

} // namespace
