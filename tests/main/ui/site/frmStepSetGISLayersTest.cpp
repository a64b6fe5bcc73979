// The step "GIS Overlays": adding shape and DXF files, the rows that mirror the list, showing,
// hiding, colouring and removing overlays, and what reaches the map.
#include "main/ui/frmStepSetGISLayers.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGISDraw.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/forms/VbColor.h"
#include "tests/main/site/OverlayFixtures.h"

namespace {

using namespace modGlobalVariables;
using namespace overlayfixtures;

// The step works on the records of the current session, which outlive a test. The fixture
// therefore saves the four records it replaces and puts them back afterwards.
class GisOverlaysStepTest : public ::testing::Test {
protected:
  void SetUp() override {
    savedLayers = kova::CurrentSession().Records().gisDraw;
    savedCount = kova::CurrentSession().Records().numberOfGISLayers;
    savedPicture = kova::CurrentSession().Records().pictureProperties;
    savedSite = kova::CurrentSession().Records().siteBoundaries;
    // Layers are numbered from 1 and slot 0 stays null, so an empty list still has one element
    // while numberOfGISLayers is 0.
    kova::CurrentSession().Records().gisDraw.assign(1, nullptr);
    kova::CurrentSession().Records().numberOfGISLayers = 0;
    kova::CurrentSession().Records().pictureProperties = std::make_shared<clsPictureProperties>();
    kova::CurrentSession().Records().siteBoundaries = std::make_shared<clsDataSpatialExtent>();
    // With maxima of 100, the small drawings lie inside the site and the one at 5000 to 6000 lies
    // outside.
    kova::CurrentSession().Records().siteBoundaries->setEastingMaximum(100);
    kova::CurrentSession().Records().siteBoundaries->setNorthingMaximum(100);
    step = std::make_unique<frmStepSetGISLayers>();
    // Counts redraws, which lets the tests tell changes that reach the map at once from those that
    // wait for Apply.
    step->RedrawThePicture = [this] { ++redraws; };
    // The answer true is what the hide test later finds in ThePictureIsZoomed.
    step->GISViewWasZoomed = [] { return true; };
  }
  void TearDown() override {
    // The step goes first, while the records it worked on are still in place.
    step.reset();
    kova::CurrentSession().Records().gisDraw = savedLayers;
    kova::CurrentSession().Records().numberOfGISLayers = savedCount;
    kova::CurrentSession().Records().pictureProperties = savedPicture;
    kova::CurrentSession().Records().siteBoundaries = savedSite;
  }
  void Add(const std::string &path) {
    // The answer has to be queued before the click, because the file dialog takes it during the
    // click.
    responder.queueOpenFile(QString::fromStdString(path));
    step->cmdAddGISLayer_Click();
  }
  // Three DXF layers inside the site, added in turn.
  std::vector<std::string> AddThree() {
    std::vector<std::string> paths;
    for (int i = 1; i <= 3; ++i) {
      // The lines end at easting 10, 20 and 30, so the three files differ in name and extent but
      // all lie within the site.
      paths.push_back(WriteDxfLines("layer" + std::to_string(i) + ".dxf", {{0, 0, 10.0 * i, 10}}));
      Add(paths.back());
    }
    return paths;
  }
  static QColor Back(const QWidget &w) { return w.palette().color(QPalette::Window); }

  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  std::unique_ptr<frmStepSetGISLayers> step;
  int redraws = 0;
  std::vector<std::shared_ptr<clsGISDraw>> savedLayers;
  long savedCount = 0;
  std::shared_ptr<clsPictureProperties> savedPicture;
  std::shared_ptr<clsDataSpatialExtent> savedSite;
};

TEST_F(GisOverlaysStepTest, AnAddedDrawingIsAShownBlackSelectedRowAndReachesTheMap) {
  const std::string path = WriteDxfLines("roads.dxf", {{10, 20, 30, 40}});
  Add(path);
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_EQ(responder.dialogs()[0].filter,
            "Arc View Shape Files (*.shp)|*.shp|Data eXchange Format (*.dxf)|*.dxf");
  EXPECT_EQ(responder.dialogs()[0].fileName, "*.shp");
  EXPECT_TRUE(step->Success());
  ASSERT_EQ(kova::CurrentSession().Records().numberOfGISLayers, 1);
  const clsGISDraw &layer = *kova::CurrentSession().Records().gisDraw.at(1);
  EXPECT_EQ(layer.DXFFile(), path);
  EXPECT_TRUE(layer.LayerOn());
  EXPECT_EQ(layer.LayerColor(), 0);
  ASSERT_EQ(step->RowCount(), 1);
  // The label has room for the last 35 characters behind three dots, and the tool tip carries the
  // whole path. The check needs a path of at least 35 characters, since substr would throw on a
  // shorter one.
  EXPECT_EQ(step->LayerLabel(1)->text().toStdString(), "..." + path.substr(path.size() - 35));
  EXPECT_EQ(step->LayerLabel(1)->toolTip().toStdString(), path);
  EXPECT_EQ(step->LayerCheckBox(1)->Value(), forms::vbChecked);
  EXPECT_EQ(Back(*step->ColorLabel(1)), QColor(0, 0, 0));
  EXPECT_EQ(step->SelectedRow(), 1);
  // The selected row is shown by white text on this blue; an unselected row has a white
  // background.
  EXPECT_EQ(Back(*step->LayerLabel(1)), QColor(18, 77, 255));
  EXPECT_EQ(step->LayerLabel(1)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
  EXPECT_TRUE(kova::CurrentSession().Records().pictureProperties->ShowingGIS());
  EXPECT_EQ(redraws, 1);
  EXPECT_TRUE(step->cmdApplyGISLayers->isEnabled());
  EXPECT_TRUE(step->cmdRemoveGISLayer->isEnabled());
  // The extent comes from the single line from (10,20) to (30,40): its least easting is 10 and its
  // greatest northing 40.
  EXPECT_EQ(kova::CurrentSession().Records().gisExtent.MinimumEasting, 10);
  EXPECT_EQ(kova::CurrentSession().Records().gisExtent.MaximumNorthing, 40);
  // Adding a file also makes its folder the user folder.
  EXPECT_EQ(gsUserFolder + "/roads.dxf", path);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(GisOverlaysStepTest, ShapeFilesInAnyLetterCaseBecomeShapeFileLayers) {
  const std::string lower = WriteShapeFile("ponds", SHPT_POLYGON, {{{0, 0}, {5, 0}, {5, 5}, {0, 0}}});
  Add(lower);
  const std::string upper = kova::test::MakeScratchFolder("upper") + "/PONDS.SHP";
  std::filesystem::copy_file(lower, upper);
  // A shape file is read together with its .shx index, so both are copied. Taking four characters
  // off the path removes the extension.
  std::filesystem::copy_file(lower.substr(0, lower.size() - 4) + ".shx",
                             upper.substr(0, upper.size() - 4) + ".SHX");
  Add(upper);
  ASSERT_EQ(kova::CurrentSession().Records().numberOfGISLayers, 2)
      << responder.promptTexts().join("|").toStdString();
  for (long i = 1; i <= 2; ++i) {
    const clsGISDraw &layer = *kova::CurrentSession().Records().gisDraw.at(static_cast<size_t>(i));
    ASSERT_TRUE(layer.IsAShapeFile());
    // A shape file keeps its on flag and colour in ShapeFileInformation, whereas a DXF layer keeps
    // them in LayerOn and LayerColor.
    EXPECT_TRUE(layer.ShapeFileInformation()->ShapeFileLayerIsOn());
    EXPECT_EQ(layer.ShapeFileInformation()->ShapeFileColor(), 0);
  }
  EXPECT_EQ(step->LayerLabel(2)->toolTip().toStdString(), upper);
}

TEST_F(GisOverlaysStepTest, FilesThatCannotBeUsedAreToldAndAddNothing) {
  const std::string folder = kova::test::MakeScratchFolder("unusable");
  const std::string words = folder + "/words.dxf";
  std::ofstream(words) << "no drawing here\n";
  const std::string cut = folder + "/cut.dxf";
  std::ofstream(cut) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0.0\n20\nx7";
  struct Case {
    std::string path, message;
  };
  for (const Case &c : std::vector<Case>{
           {words, "File '" + words + "' is not a readable DXF drawing\rError interpreting the DXF file " +
                       words + "."},
           {cut, "File '" + cut +
                     "' is not a sound DXF drawing: line 12: the value 'x7' (group "
                     "code 20) is not a number\rError interpreting the DXF file " +
                     cut + "."},
           {folder + "/gone.shp", "File was not found. Try again."}}) {
    responder.clear();
    Add(c.path);
    EXPECT_FALSE(step->Success());
    EXPECT_EQ(responder.promptTexts(), QStringList{QString::fromStdString(c.message)});
  }
  responder.clear();
  // Cancelling is no error: there is no message. The counts below cover the three bad files as
  // well as this cancel.
  responder.queueDialogCancel();
  step->cmdAddGISLayer_Click();
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  EXPECT_EQ(kova::CurrentSession().Records().numberOfGISLayers, 0);
  EXPECT_EQ(step->RowCount(), 0);
  EXPECT_EQ(redraws, 0);
  EXPECT_FALSE(kova::CurrentSession().Records().pictureProperties->ShowingGIS());
}

TEST_F(GisOverlaysStepTest, TheLastShownLayerCannotBeUncheckedButAnotherCan) {
  Add(WriteDxfLines("only.dxf", {{0, 0, 10, 10}}));
  // SetValue runs the same handling as a click. The step refuses, sets the box back to checked and
  // leaves the layer on.
  step->LayerCheckBox(1)->SetValue(forms::vbUnchecked);
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{"You must have at least one layer visible. If you want to hide all layers, check hide "
                  "layers checkbox."});
  EXPECT_EQ(step->LayerCheckBox(1)->Value(), forms::vbChecked);
  EXPECT_TRUE(kova::CurrentSession().Records().gisDraw[1]->LayerOn());

  responder.clear();
  Add(WriteDxfLines("second.dxf", {{0, 0, 50, 10}}));
  // Taken after the second Add, because adding a layer redraws by itself.
  const int before = redraws;
  step->LayerCheckBox(2)->SetValue(forms::vbUnchecked);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  EXPECT_FALSE(kova::CurrentSession().Records().gisDraw[2]->LayerOn());
  EXPECT_EQ(redraws, before) << "nothing is redrawn before Apply";
  // The extent follows the check box at once, though the drawing waits for Apply. With the second
  // layer (to 50) off, the first one's 10 is left.
  EXPECT_EQ(kova::CurrentSession().Records().gisExtent.MaximumEasting, 10)
      << "the extent of the layers that are on";
  step->cmdApplyGISLayers_Click();
  EXPECT_EQ(redraws, before + 1);
  EXPECT_TRUE(kova::CurrentSession().Records().pictureProperties->ShowingGIS());
}

TEST_F(GisOverlaysStepTest, ALayerOutsideTheSiteIsToldUnlessAProjectIsLoading) {
  Add(WriteDxfLines("inside.dxf", {{0, 0, 10, 10}}));
  Add(WriteDxfLines("far.dxf", {{5000, 5000, 6000, 6000}}));
  // Adding the far drawing gave no message while the inside one was on. Unchecking row 1 leaves
  // nothing inside the site, which brings the one prompt.
  step->LayerCheckBox(1)->SetValue(forms::vbUnchecked); // leaves only the far one on
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith(
      "The layer " + QString::fromStdString(kova::CurrentSession().Records().gisDraw[1]->DXFFile())))
      << "names the clicked layer's file";
  // The coordinates are those of the far drawing still on, while the file named is that of the row
  // clicked.
  EXPECT_TRUE(responder.promptTexts()[0].contains("(5000,5000) to (6000,6000)"));
  responder.clear();
  modGlobalizedRoutines::gbProjectIsLoading = true;
  step->LayerCheckBox(1)->SetValue(forms::vbChecked);
  step->LayerCheckBox(2)->SetValue(forms::vbUnchecked);
  step->LayerCheckBox(2)->SetValue(forms::vbChecked);
  // This global is not among the records TearDown restores, so it is set back here, before the
  // check.
  modGlobalizedRoutines::gbProjectIsLoading = false;
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(GisOverlaysStepTest, AChosenColourGoesToTheSwatchAndTheLayerOnly) {
  // One layer of each kind, because the colour is stored in a different place for a shape file and
  // for a DXF drawing.
  const std::string shp = WriteShapeFile("lines", SHPT_ARC, {{{0, 0}, {5, 5}}});
  Add(shp);
  Add(WriteDxfLines("lines.dxf", {{0, 0, 5, 5}}));
  forms::FileDialogAnswer green;
  green.accepted = true;
  green.color = QColor(0, 255, 0);
  // One answer is queued for each colour dialog, ahead of the click that opens it.
  responder.queueDialog(green);
  const int before = redraws;
  step->ColorLabel_Click(1);
  EXPECT_EQ(kova::CurrentSession().Records().gisDraw[1]->ShapeFileInformation()->ShapeFileColor(),
            forms::RGBColor(0, 255, 0));
  EXPECT_EQ(Back(*step->ColorLabel(1)), QColor(0, 255, 0));
  forms::FileDialogAnswer blue = green;
  blue.color = QColor(0, 0, 255);
  responder.queueDialog(blue);
  step->ColorLabel_Click(2);
  EXPECT_EQ(kova::CurrentSession().Records().gisDraw[2]->LayerColor(), forms::RGBColor(0, 0, 255));
  // A cancelled dialog must leave the blue chosen just before, not fall back to black.
  responder.queueDialogCancel();
  step->ColorLabel_Click(2);
  EXPECT_EQ(kova::CurrentSession().Records().gisDraw[2]->LayerColor(), forms::RGBColor(0, 0, 255));
  // Three clicks and no redraw: a new colour does not reach the map by itself.
  EXPECT_EQ(redraws, before);
}

TEST_F(GisOverlaysStepTest, RemovingMovesLaterRowsUpAndTheLastRemovalHidesTheOverlays) {
  const auto paths = AddThree();
  // The middle row is chosen so that a later one has to move: the third file ends up at index 2,
  // in the list and in the rows alike.
  step->LayerLabel_Click(2);
  EXPECT_EQ(step->SelectedRow(), 2);
  step->cmdRemoveGISLayer_Click();
  ASSERT_EQ(kova::CurrentSession().Records().numberOfGISLayers, 2);
  EXPECT_EQ(kova::CurrentSession().Records().gisDraw[2]->DXFFile(), paths[2]);
  EXPECT_EQ(step->LayerLabel(2)->toolTip().toStdString(), paths[2]);
  EXPECT_EQ(step->RowCount(), 2);
  // After a removal the selection goes to row 1, so the two further clicks below each remove a row
  // without choosing one.
  EXPECT_EQ(step->SelectedRow(), 1);
  EXPECT_EQ(Back(*step->LayerLabel(1)), QColor(18, 77, 255));
  EXPECT_EQ(Back(*step->LayerLabel(2)), QColor(255, 255, 255));
  step->cmdRemoveGISLayer_Click();
  step->cmdRemoveGISLayer_Click();
  EXPECT_EQ(kova::CurrentSession().Records().numberOfGISLayers, 0);
  EXPECT_EQ(step->RowCount(), 0);
  // Row 0 stands for no selection, which fits rows numbered from 1.
  EXPECT_EQ(step->SelectedRow(), 0);
  EXPECT_FALSE(kova::CurrentSession().Records().pictureProperties->ShowingGIS());
  EXPECT_FALSE(step->cmdApplyGISLayers->isEnabled());
  EXPECT_FALSE(step->cmdRemoveGISLayer->isEnabled());
}

TEST_F(GisOverlaysStepTest, HideLayersHidesTheOverlaysAndAddingShowsThemAgain) {
  Add(WriteDxfLines("a.dxf", {{0, 0, 5, 5}}));
  kova::CurrentSession().Records().pictureProperties->setShowingXY(true);
  step->chkHideLayers->SetValue(forms::vbChecked);
  EXPECT_FALSE(kova::CurrentSession().Records().pictureProperties->ShowingGIS());
  const int afterHide = redraws;
  Add(WriteDxfLines("b.dxf", {{0, 0, 5, 5}}));
  // Adding a file clears the hide box itself; otherwise the new layer would be in the list but not
  // on the map.
  EXPECT_EQ(step->chkHideLayers->Value(), forms::vbUnchecked);
  EXPECT_TRUE(kova::CurrentSession().Records().pictureProperties->ShowingGIS());
  EXPECT_TRUE(kova::CurrentSession().Records().pictureProperties->ThePictureIsZoomed())
      << "as the GIS view was";
  EXPECT_GT(redraws, afterHide);
}

TEST_F(GisOverlaysStepTest, ScrollingPutsTheChosenRowFirst) {
  AddThree();
  // The scroll value is the number of the row to show first. Rows 1 and 2 are hidden and row 3
  // moves to 240, the place of the first row.
  step->VScroll1->setValue(3);
  EXPECT_FALSE(step->LayerCheckBox(1)->isVisibleTo(step->LayerPictureBox));
  EXPECT_FALSE(step->LayerLabel(2)->isVisibleTo(step->LayerPictureBox));
  EXPECT_TRUE(step->LayerCheckBox(3)->isVisibleTo(step->LayerPictureBox));
  EXPECT_DOUBLE_EQ(step->RowTopTw(3), 240);
  step->VScroll1->setValue(1);
  EXPECT_DOUBLE_EQ(step->RowTopTw(1), 240);
  // After scrolling, a row's top is 240 times its place counted from the first shown row: row 3 is
  // third here, so 3 * 240 = 720.
  EXPECT_DOUBLE_EQ(step->RowTopTw(3), 720);
}

TEST_F(GisOverlaysStepTest, SettingUpMirrorsTheListWithItsOnFlags) {
  AddThree();
  // Changed in the record alone, so the unchecked box in the fresh form can come from nowhere but
  // the list.
  kova::CurrentSession().Records().gisDraw[2]->setLayerOn(false);
  frmStepSetGISLayers fresh;
  fresh.RedrawThePicture = [] {};
  fresh.SetupGISLayerFrame();
  ASSERT_EQ(fresh.RowCount(), 3);
  EXPECT_EQ(fresh.LayerCheckBox(1)->Value(), forms::vbChecked);
  EXPECT_EQ(fresh.LayerCheckBox(2)->Value(), forms::vbUnchecked);
  EXPECT_EQ(fresh.SelectedRow(), 1);
  // The maximum equals the row count, so scrolling can bring the last row to the top but not go
  // past it.
  EXPECT_EQ(fresh.VScroll1->maximum(), 3);
  // Setting up places rows 135 lower than scrolling does: row 2 stands at 615 here, against 480
  // after a scroll to 1.
  EXPECT_DOUBLE_EQ(fresh.RowTopTw(2), 135 + 2 * 240);
}

// The rows are members of the template row's control arrays: set up again they are loaded
// anew under the same indexes, and a click on a name or swatch reaches its row.
TEST_F(GisOverlaysStepTest, RowsAreControlArrayMembersThatLoadAgainAndTakeClicks) {
  AddThree();
  step->SetupGISLayerFrame();
  // Index 0 is the template row, which stays a member beside the three loaded rows though it shows
  // no layer.
  EXPECT_EQ(step->members("LayerCheckBox"), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(step->members("ColorLabel"), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(step->ctl("LayerLabel", 2), step->LayerLabel(2));
  EXPECT_DOUBLE_EQ(step->LeftTw(step->LayerLabel(3)), step->LeftTw(step->LayerLabel(0)));
  EXPECT_DOUBLE_EQ(step->TopTw(step->ColorLabel(3)), step->RowTopTw(3));
  // A repeated setup must unload the old rows first, or the indexes 1 to 3 would already be taken.
  step->SetupGISLayerFrame();
  EXPECT_EQ(step->members("LayerLabel"), (std::vector<int>{0, 1, 2, 3})) << "no row loaded twice";

  QLabel *name = step->LayerLabel(3);
  const QPoint inside(2, 2);
  // A click is a press followed by a release. The release reports no button held, as the left one
  // has just gone up.
  QMouseEvent press(QEvent::MouseButtonPress, inside, name->mapToGlobal(inside), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, inside, name->mapToGlobal(inside), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  // sendEvent delivers at once, so the selection can be checked without running the event loop.
  QApplication::sendEvent(name, &press);
  QApplication::sendEvent(name, &release);
  EXPECT_EQ(step->SelectedRow(), 3);

  forms::FileDialogAnswer green;
  green.accepted = true;
  green.color = QColor(0, 128, 0);
  responder.queueDialog(green);
  QWidget *swatch = step->ColorLabel(2);
  // The same two events serve the swatch. Row 3 is still selected, so a colour landing on layer 2
  // shows that the clicked row counts, not the selected one.
  QApplication::sendEvent(swatch, &press);
  QApplication::sendEvent(swatch, &release);
  EXPECT_EQ(kova::CurrentSession().Records().gisDraw[2]->LayerColor(), forms::RGBColor(0, 128, 0));
}

} // namespace
