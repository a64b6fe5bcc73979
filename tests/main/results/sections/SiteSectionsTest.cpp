// The site and picture sections of a report on the QuickStart project: the captured picture,
// the DXF and shape-file overlays, the polygon scheme, the layer design, the grid and the
// site boundaries, compared line by line with the report format, and what each writer does
// when its working copy cannot be written.
#include <gtest/gtest.h>

#include <filesystem>

#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGISDraw.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsPolygonStructure.h"
#include "main/core/clsShapeFileInformation.h"
#include "main/core/clslayer.h"
#include "main/core/colLayer.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/colPolygons.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/sections/ReportPictureSource.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "tests/main/results/sections/SectionsTestSupport.h"

namespace {

using namespace modAutoDocumentationHTML;
using Lines = std::vector<std::string>;

// Supplies a picture without any window on screen. Built from a null image, it plays the case
// where nothing is visible.
class FixedPicture : public results::ReportPictureSource {
public:
  explicit FixedPicture(QImage picture) : mPicture(std::move(picture)) {}
  QImage VisiblePicture() override { return mPicture; }

private:
  QImage mPicture;
};

// Starts and ends each test without overlays, because the overlay list and its count sit in the
// shared session.
class SiteSections : public sectionstest::SectionsTest {
protected:
  // Adds one overlay to the session. Shape-file information is attached when a name is given;
  // otherwise the overlay has none, and the DXF name may be empty.
  void AddOverlay(const std::string &dxf, const std::string &shapeFile, long color) {
    auto overlay = std::make_shared<clsGISDraw>();
    overlay->setDXFFile(dxf);
    if (!shapeFile.empty()) {
      auto info = std::make_shared<clsShapeFileInformation>();
      info->setShapeFileName(shapeFile);
      overlay->setShapeFileInformation(info);
    }
    overlay->setLayerColor(color);
    // The list counts from 1 and slot 0 stays empty. The first call resizes 0 entries to 1,
    // appends at index 1 and sets the count to 1; the second appends at index 2.
    kova::CurrentSession().Records().gisDraw.resize(
        static_cast<std::size_t>(kova::CurrentSession().Records().numberOfGISLayers) + 1);
    kova::CurrentSession().Records().gisDraw.push_back(overlay);
    kova::CurrentSession().Records().numberOfGISLayers =
        static_cast<long>(kova::CurrentSession().Records().gisDraw.size()) - 1;
  }
  void SetUp() override {
    sectionstest::SectionsTest::SetUp();
    // Both the list and the count are reset, since AddOverlay works out the next slot from the
    // count.
    kova::CurrentSession().Records().gisDraw.clear();
    kova::CurrentSession().Records().numberOfGISLayers = 0;
  }
  void TearDown() override {
    kova::CurrentSession().Records().gisDraw.clear();
    kova::CurrentSession().Records().numberOfGISLayers = 0;
    sectionstest::SectionsTest::TearDown();
  }
};

TEST_F(SiteSections, PictureCaptionAndImageNameTheSameSavedFile) {
  QImage picture(64, 48, QImage::Format_RGB32);
  // A new image has undefined pixels until it is filled.
  picture.fill(Qt::darkGreen);
  FixedPicture source(picture);
  // The number goes into the file name, so the caption, the image tag and the file on disk must
  // all say KOVAPic3.jpg.
  report.setNumberOfJPG(3);
  ASSERT_TRUE(DocumentPicture(source, report));
  EXPECT_EQ(Appended(), (Lines{"<br> The Following Picture is the JPG file named: KOVAPic3.jpg",
                               " <p> <img src = \"KOVAPic3.jpg\"> </p>"}));
  // The size is compared and not the pixels, because JPEG does not keep colours exactly.
  EXPECT_EQ(QImage(QString::fromStdString(reportFolder + "KOVAPic3.jpg")).size(), QSize(64, 48));
  EXPECT_TRUE(prompts.told.empty());
}

TEST_F(SiteSections, NoVisiblePictureIsToldAndNeverReportedAsAdded) {
  // The braces make this an object; with round brackets the line could be read as a function
  // declaration.
  FixedPicture nothing{QImage()};
  EXPECT_FALSE(DocumentPicture(nothing, report));
  // The page must not mention a picture that was never saved, so the capture has to come before
  // the lines are written.
  EXPECT_TRUE(Appended().empty());
  EXPECT_EQ(prompts.told,
            Lines{"Error while capturing a Picture box. Error: There is no picture to capture."});
  EXPECT_FALSE(std::filesystem::exists(reportFolder + "KOVAPic0.jpg"));
}

TEST_F(SiteSections, OverlaysAreListedByKindInTheirOrder) {
  // The path has single backslashes once the compiler has read it, and the page is expected to
  // hold each of them doubled. The colour keeps red in its lowest byte, so 255 becomes #FF0000.
  AddOverlay("C:\\data\\site.dxf", "", 255);
  // Sits between two DXF overlays to show that each writer passes over the other kind and keeps
  // the order of its own. 0x00FF00 is 65280 in decimal, the number shown in the report.
  AddOverlay("", "/gis/roads <new>.shp", 0x00FF00);
  // A colour of 0 is written without a font tag.
  AddOverlay("/gis/wells&pits.dxf", "", 0);
  ASSERT_TRUE(DocumentDXFLayers(kova::CurrentSession(), report));
  ASSERT_TRUE(DocumentShapeFileLayers(kova::CurrentSession(), report));
  EXPECT_EQ(
      Appended(),
      (Lines{" <p> <b> DXF File: </b> </p>", " <li> <p>  Path and Name - C:\\\\data\\\\site.dxf </p> </li>",
             " <li> <p><font color = \"#FF0000\">  Color in Picture - 255 </font> </p> </li>",
             " <p> <b> DXF File: </b> </p>", " <li> <p>  Path and Name - /gis/wells&amp;pits.dxf </p> </li>",
             " <li> <p>  Color in Picture - 0 </p> </li>", " <p> <b> Shape File: </b> </p>",
             "<br> <li>  Path and Name - /gis/roads &lt;new&gt;.shp </li>",
             "<br> <li><font color = \"#00FF00\">  Color in Picture - 65280 </font> </li>"}));
}

TEST_F(SiteSections, NoOverlaysWriteNothing) {
  // Having nothing to list counts as success, and not even a heading is written.
  EXPECT_TRUE(DocumentDXFLayers(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentShapeFileLayers(kova::CurrentSession(), report));
  EXPECT_TRUE(Appended().empty());
}

TEST_F(SiteSections, PolygonSchemeListsTheShapesThatAreNotExclusions) {
  auto level = std::make_shared<clsPolygonLevel>();
  level->setName("Scheme <A>");
  auto polygons = std::make_shared<colPolygons>();
  auto excluded = std::make_shared<clsPolygonStructure>();
  excluded->setName("Pond");
  // Styles are stored as numbers: 3 is reported as Rectangle and 2 as Ellipse. This shape has the
  // same style as the yard, so the exclusion flag is what keeps it off the page.
  excluded->setStyle(3);
  excluded->setExclude(true);
  auto rectangle = std::make_shared<clsPolygonStructure>();
  rectangle->setName("Yard");
  rectangle->setStyle(3);
  // The first corner is repeated at the end, so four segments close the outline. Segment k runs
  // from entry k - 1 to entry k: the first is (0,0) to (10,0), the fourth (0,5) to (0,0).
  const double corners[5][2] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 0}};
  for (long k = 1; k <= 4; ++k)
    rectangle->AddLineSegmentWithSimpleCoordinates(k, corners[k - 1][0], corners[k - 1][1], corners[k][0],
                                                   corners[k][1]);
  auto ellipse = std::make_shared<clsPolygonStructure>();
  ellipse->setName("Hot spot");
  ellipse->setStyle(2);
  // An ellipse is kept as a single segment whose first pair is the centre and whose second pair
  // holds the two radii, here 20 and 7.5. They are not an end point.
  ellipse->AddLineSegmentWithSimpleCoordinates(1, 1500.5, 2500, 20, 7.5);
  polygons->AddAnExistingPolygonStructureToTheCollection(excluded);
  polygons->AddAnExistingPolygonStructureToTheCollection(rectangle);
  polygons->AddAnExistingPolygonStructureToTheCollection(ellipse);
  level->setCollectionOfPolygonsAtThisLevel(polygons);
  // Entry 0 is a placeholder, so the polygons belong to layer 1, which must be made current for
  // the writer to find them.
  kova::CurrentSession().Records().layers->Create({0, 0}, {0, 5}, {nullptr, level}, {false, true});
  kova::CurrentSession().Records().layers->setCurrentLayerID(1);
  ASSERT_TRUE(kova::CurrentSession().Records().layers->CurrentLayer());

  ASSERT_TRUE(DocumentPolygonScheme(kova::CurrentSession(), report));
  EXPECT_EQ(
      Appended(),
      (Lines{" <p> <b> Active Polygon Scheme Definition :  </b> </p>",
             " <p> <b> Scheme Name : Scheme &lt;A&gt; </b> </p>", "<br> <i> Polygon Name: Yard </i>",
             "<br> <li> Style: Rectangle </li>", "<br> <li> Format: ( X , Y ) -> ( X , Y ) </li>",
             "<br> <li> ( 0 , 0 ) -> ( 10 , 0 ) </li>", "<br> <li> ( 10 , 0 ) -> ( 10 , 5 ) </li>",
             "<br> <li> ( 10 , 5 ) -> ( 0 , 5 ) </li>", "<br> <li> ( 0 , 5 ) -> ( 0 , 0 ) </li>",
             "<br> <i> Polygon Name: Hot spot </i>", "<br> <li> Style: Ellipse </li>",
             "<br> <li> Center of Elipse :(1500.5 , 2500) </li>", "<br> <li> Radius in X Direction: 20 </li>",
             "<br> <li> Radius in Y Direction: 7.5 </li>"}));
}

TEST_F(SiteSections, PolygonSchemeWithoutACurrentLayerFailsAfterItsHeading) {
  // No layer has this number, so there is no current layer. The heading is already on the page
  // when the writer finds that out, and it stays there.
  kova::CurrentSession().Records().layers->setCurrentLayerID(99);
  EXPECT_FALSE(DocumentPolygonScheme(kova::CurrentSession(), report));
  EXPECT_EQ(Appended(), Lines{" <p> <b> Active Polygon Scheme Definition :  </b> </p>"});
  ASSERT_EQ(prompts.told.size(), 1u);
  EXPECT_EQ(prompts.told[0],
            "Error while documenting the Polygon Scheme.  Error: Object variable or With block "
            "variable not set");
}

TEST_F(SiteSections, LayerDesignNumbersItsLayers) {
  kova::CurrentSession().Records().layerDesigns->setCurrentLayerDesignName("Three & more");
  // Neighbouring layers share an edge, so four bounds describe three layers: 0 to 1.5, 1.5 to 4
  // and 4 to 10.
  const double bounds[4] = {0, 1.5, 4, 10};
  // The lists start with an unused entry so that the real layers begin at index 1, matching the
  // numbers in the report.
  std::vector<double> zMinimum{0}, zMaximum{0};
  std::vector<std::shared_ptr<clsPolygonLevel>> levels{nullptr};
  std::vector<bool> interpolate{false};
  for (int i = 0; i < 3; ++i) {
    zMinimum.push_back(bounds[i]);
    zMaximum.push_back(bounds[i + 1]);
    levels.push_back(std::make_shared<clsPolygonLevel>());
    // The middle layer is the one left inactive, which shows that the flag is read layer by layer.
    interpolate.push_back(i != 1);
  }
  kova::CurrentSession().Records().layers->Create(zMinimum, zMaximum, levels, interpolate);
  for (const auto &layer : *kova::CurrentSession().Records().layers)
    layer->setLayerInterpolationOption(1);
  ASSERT_TRUE(DocumentLayerDesign(kova::CurrentSession(), report));
  EXPECT_EQ(Appended(),
            (Lines{" <li> <p> <b> Layer Design Name: Three &amp; more </b> </p> </li>",
                   " <table width = 500 border = 1>",
                   " <tr><td>Layer</td><td>Min</td><td>Max</td><td>Interpolation/Sample "
                   "Point</td><td>Active</td></tr>",
                   " <tr><td>1</td><td>0</td><td>1.5</td><td>0.75</td><td>True</td></tr>",
                   " <tr><td>2</td><td>1.5</td><td>4</td><td>2.75</td><td>False</td></tr>",
                   " <tr><td>3</td><td>4</td><td>10</td><td>7</td><td>True</td></tr>", " </table>"}));
}

TEST_F(SiteSections, GridAndSiteBoundaryTables) {
  auto grid = std::make_shared<clsGridDefinition>();
  grid->setXbegin(1000);
  grid->setYbegin(2000);
  grid->setXSize(10);
  grid->setYSize(10);
  // The upper ends are not stored but calculated as start plus size times count: 1000 + 10 * 20 =
  // 1200 and 2000 + 10 * 30 = 2300.
  grid->setNumberOfX(20);
  grid->setNumberOfY(30);
  kova::CurrentSession().Records().gridDefinition = grid;
  kova::CurrentSession().Records().siteBoundaries->setEastingMinimum(-12.5);
  // These values test how numbers are written: a very large one takes the form 1E+20, and the sum
  // and the third below are cut to 15 significant digits, giving 0.3 and 0.333333333333333.
  kova::CurrentSession().Records().siteBoundaries->setEastingMaximum(1e20);
  kova::CurrentSession().Records().siteBoundaries->setNorthingMinimum(0.1 + 0.2);
  kova::CurrentSession().Records().siteBoundaries->setNorthingMaximum(1.0 / 3);
  ASSERT_TRUE(DocumentGridDefinition(kova::CurrentSession(), report));
  // Starts with text in it to show that a successful call clears the description instead of
  // leaving it alone.
  std::string description = "stale";
  ASSERT_TRUE(DocumentSiteBoundaries(kova::CurrentSession(), report, description));
  EXPECT_EQ(description, "");
  const auto cell = [](const std::string &text) { return "     <td> &nbsp; " + text + "</td>"; };
  // Both tables are compared in one go, so their order on the page is checked as well. The widths
  // follow the column counts, 500 for five and 300 for three.
  Lines expected{" <p> <b> Grid Definition: </b> </p>", "<br><b>Grid Information</b>",
                 "<table width= 500 border= 1 > "};
  for (const Lines &row :
       {Lines{"", "Min Value", "Max Value", "Block Side", "Num Blocks"},
        Lines{"Easting", "1000", "1200", "10", "20"}, Lines{"Northing", "2000", "2300", "10", "30"}}) {
    expected.push_back("<tr>");
    for (const auto &text : row)
      expected.push_back(cell(text));
    expected.push_back("</tr>");
  }
  expected.insert(expected.end(),
                  {"</table> ", "<br><b>Site Boundaries</b>", "<table width= 300 border= 1 > "});
  for (const Lines &row : {Lines{"Direction", "Begin", "End"}, Lines{"East", "-12.5", "1E+20"},
                           Lines{"North", "0.3", "0.333333333333333"}}) {
    expected.push_back("<tr>");
    for (const auto &text : row)
      expected.push_back(cell(text));
    expected.push_back("</tr>");
  }
  expected.push_back("</table> ");
  EXPECT_EQ(Appended(), expected);
}

// Every writer of this share, on a working copy that cannot be written: none is reported as
// written, the trapped ones tell the analyst with their own text, the others give the
// failure to their caller.
TEST_F(SiteSections, AWorkingCopyThatCannotBeWrittenFailsEveryWriter) {
  // One overlay of each kind is needed, because a writer with nothing to list would succeed
  // without touching the page.
  AddOverlay("/gis/site.dxf", "", 1);
  AddOverlay("", "/gis/roads.shp", 1);
  auto grid = std::make_shared<clsGridDefinition>();
  kova::CurrentSession().Records().gridDefinition = grid;
  // Done after the records are set up and before any writer runs, so every failure below comes
  // from the page itself.
  BreakTheWorkingCopy();
  QImage picture(4, 4, QImage::Format_RGB32);
  FixedPicture source(picture);
  const auto messages = ExpectEachFailsAndTells({
      {"Error while capturing a Picture box. Error: ", [&] { return DocumentPicture(source, report); }},
      {"An error has occurred while DXF file information to a Report. The error (",
       [&] { return DocumentDXFLayers(kova::CurrentSession(), report); }},
      {"An error has occurred while incorporating previously created reports. The error (",
       [&] { return DocumentShapeFileLayers(kova::CurrentSession(), report); }},
      {"Error while documenting the Polygon Scheme.  Error: ",
       [&] { return DocumentPolygonScheme(kova::CurrentSession(), report); }},
      {"Error while documenting the Layer Design. Error: ",
       [&] { return DocumentLayerDesign(kova::CurrentSession(), report); }},
      {"Error while documenting the Grid Specifications. Error: ",
       [&] { return DocumentGridDefinition(kova::CurrentSession(), report); }},
  });
  for (const char *overlay : {"DXF", "incorporating"}) {
    // Found by its wording and not by position, since a writer that told nothing would shift the
    // messages after it.
    const auto told = std::find_if(messages.begin(), messages.end(), [&](const std::string &m) {
      return m.find(overlay) != std::string::npos;
    });
    // Ends the test if there is no such message, because the iterator is used right below.
    ASSERT_NE(told, messages.end()) << overlay;
    EXPECT_NE(
        told->find(") occurred while trying to create a temporary file for report (Site.htm.html). This "
                   "report will be closed out for now.  You may try to reopen it after the KOVA file is "
                   "loaded."),
        std::string::npos);
  }
  std::string description;
  // This writer has no trap: it hands the reason back through description and tells the analyst
  // nothing. The empty prompts below prove that, as the helper cleared them after the last trapped
  // writer.
  EXPECT_FALSE(DocumentSiteBoundaries(kova::CurrentSession(), report, description));
  EXPECT_FALSE(description.empty());
  EXPECT_TRUE(prompts.told.empty());
  EXPECT_FALSE(std::filesystem::exists(reportFolder + "KOVAPic0.jpg")) << "no picture without its lines";
}

} // namespace
