// A report page with every section, read by an HTML5 parser: no parse error, names from the
// project that look like markup stay text, and the tables hold the project's values.
#include <gtest/gtest.h>

#include <QImage>

#include "main/core/Session.h"
#include "main/core/clsEcologicalRiskParameters.h"
#include "main/core/clsGISDraw.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsPolygonStructure.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colLayer.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/colPolygons.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/sections/ReportPictureSource.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "main/results/sections/modHTMLOutput.h"
#include "tests/main/core/FixedGrid.h"
#include "tests/main/results/sections/SectionsTestSupport.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace modAutoDocumentationHTML;

// Stands in for a view on screen: DocumentPicture asks it for an image and gets a plain white 32
// by 32 picture, so the test needs no window.
class Picture : public results::ReportPictureSource {
public:
  QImage VisiblePicture() override {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
  }
};

class ReportPage : public sectionstest::SectionsTest {
protected:
  // The GIS layers sit in the session records, which outlive the test body. The list and its count
  // are reset together, since a count of 1 beside an empty list would point past its end, and this
  // happens before the base class takes down its own part.
  void TearDown() override {
    kova::CurrentSession().Records().gisDraw.clear();
    kova::CurrentSession().Records().numberOfGISLayers = 0;
    sectionstest::SectionsTest::TearDown();
  }
};

// Fills the session with data for each section, using one markup-like name wherever a name can be
// set, then lets the writers append to one working report and examines the finished page as a
// whole.
TEST_F(ReportPage, EverySectionGivesAValidHtml5Page) {
  // The name holds angle brackets as well as single quotes, so it tests the escaping of both. An
  // unescaped copy would open a real script element and change how everything after it is parsed.
  const std::string hostile = "<script>alert('x')</script>";
  auto overlay = std::make_shared<clsGISDraw>();
  overlay->setDXFFile("C:\\gis\\" + hostile + ".dxf");
  overlay->setLayerColor(255);
  // The list counts from 1: slot 0 is an empty placeholder and the overlay is in slot 1. That is
  // why the count on the next line is 1 although the list has two entries.
  kova::CurrentSession().Records().gisDraw = {nullptr, overlay};
  kova::CurrentSession().Records().numberOfGISLayers = 1;
  auto level = std::make_shared<clsPolygonLevel>();
  level->setName(hostile);
  auto polygons = std::make_shared<colPolygons>();
  auto shape = std::make_shared<clsPolygonStructure>();
  shape->setName(hostile);
  shape->setStyle(1);
  shape->AddLineSegmentWithSimpleCoordinates(1, 0, 0, 5, 5);
  polygons->AddAnExistingPolygonStructureToTheCollection(shape);
  level->setCollectionOfPolygonsAtThisLevel(polygons);
  // The four lists run in step and again leave entry 0 as a placeholder: entry 1 pairs the bounds
  // 0 and 3 with the polygon level and the flag true. The current layer ID set next is 1, so it
  // selects this entry.
  kova::CurrentSession().Records().layers->Create({0, 0}, {0, 3}, {nullptr, level}, {false, true});
  kova::CurrentSession().Records().layers->setCurrentLayerID(1);
  kova::CurrentSession().Records().layerDesigns->setCurrentLayerDesignName(hostile);
  kova::CurrentSession().Records().gridDefinition = std::make_shared<clsGridDefinition>();
  kova::CurrentSession().Settings().customDesignName = hostile;
  kova::CurrentSession().Settings().sampleDesignID = 6;
  kova::CurrentSession().Analyte().newSampleEastings = {0, 1, 2};
  kova::CurrentSession().Analyte().newSampleNorthings = {0, 1, 2};
  // This cutoff is never put into the session. DocumentLagResults takes it as an argument, along
  // with the path of the working report in place of the report object.
  clsVariographyCutoff cutoff;
  cutoff.Major.Parameterized = true;
  cutoff.Major.LagNumber = 2;
  cutoff.Major.setLags(2, 1);
  Picture picture;
  std::string description;

  // An assertion, because nothing later is worth running if even a rule can't be written. The
  // section calls after it use EXPECT, so one failing section is reported without hiding the
  // outcome of the others.
  ASSERT_TRUE(modHTMLOutput::WriteHorizontalRule(report));
  EXPECT_TRUE(DocumentPicture(picture, report));
  EXPECT_TRUE(DocumentDXFLayers(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentShapeFileLayers(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentPolygonScheme(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentLayerDesign(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentGridDefinition(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentSiteBoundaries(kova::CurrentSession(), report, description));
  EXPECT_TRUE(DocumentInterpolationMethod(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentGeospatialParameters(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentLagResults(report.WorkingReportName(), cutoff, description));
  EXPECT_TRUE(DocumentNewSamplePoints(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentBayesianParameters(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentLISAParameters(kova::CurrentSession(), report, description));
  EXPECT_TRUE(DocumentCrossValidation(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentSampleDesignParameters(kova::CurrentSession(), report));
  // No writer may have told the user of an error. The streamed message is evaluated just when the
  // check fails, so front() is not called on an empty list.
  EXPECT_TRUE(prompts.told.empty()) << prompts.told.front();

  const std::string page = sectionstest::FileText(report.WorkingReportName());
  // The closing bracket is left out of the search so that a script tag with attributes would be
  // found too.
  EXPECT_EQ(page.find("<script"), std::string::npos);
  // Without this check the one above would also pass on a page that had dropped the names
  // altogether. One escaped occurrence is enough for it, so it doesn't show that each section
  // printed its name.
  EXPECT_NE(page.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"), std::string::npos);
  bool available = false;
  // The parser is an optional Python package, and the call reports through its second argument
  // whether it could run. The text checks come first so that they still count on a machine where
  // the test is then skipped.
  const std::string errors = sectionstest::Html5ParseErrors(report.WorkingReportName(), available);
  if (!available)
    GTEST_SKIP() << "no HTML5 parser (python3-html5lib) installed";
  EXPECT_EQ(errors, "");
}

// The QuickStart samples of one contaminant as the included data table reads them, made
// by Python from the shipped file itself: X, Y and the value in format(x, '.15G').
std::vector<sectionstest::ParsedTable> QuickStartTable(const std::string &contaminant, bool &available) {
  // The expected values come from Python's own CSV reader and number formatting, so a mistake in
  // the program's import can't repeat itself here. The script takes the file and the contaminant
  // name as arguments and prints a JSON list of one table, with the heading row first. The format
  // keeps up to 15 significant digits and drops trailing zeros: 12.50 becomes 12.5.
  const char *script = "import sys, csv, json\n"
                       "g = lambda x: format(float(x), '.15G')\n"
                       "rows = [[g(r['Easting']), g(r['Northing']), g(r['Value'])]\n"
                       "        for r in csv.DictReader(open(sys.argv[1])) if r['Name'] == sys.argv[2]]\n"
                       "print(json.dumps([[['X', 'Y', 'Value']] + rows]))\n";
  return sectionstest::PythonTables(
      script, {kova::test::SourceDir() + "/data/QuickStartSamples.csv", contaminant}, available);
}

// Goes beyond validity: the tables are read back from the page and compared cell by cell with the
// project's values, in the order in which the sections were written.
TEST_F(ReportPage, EveryDataModelAndRiskSectionGivesAValidHtml5PageWithTheProjectsValues) {
  const std::string hostile = "<script>alert('x')</script>";
  // The sets are keyed by the contaminant number as text. The reference lets the lines below
  // change the session's own set, which is the one the writers read.
  clsVariographySet &set = *kova::CurrentSession().Records().variographySets->Item(
      std::to_string(kova::CurrentSession().CurrentContaminant()));
  // Gives the fields a recognisable start value. Those not assigned below, such as the Z angle and
  // Z bandwidth, are expected to show up as -999 in the tables.
  set.ReSetClass(-999);
  clsVariographyCutoff &ordinary = set.Cutoff(0);
  // Both directions get the same values, which is why the second and third columns of the expected
  // variogram table are equal.
  for (clsVariographyDirection *d : {&ordinary.Major, &ordinary.Minor}) {
    d->Caption = hostile;
    d->LagNumber = 10;
    d->LagLength = d->LagTolerance = d->HorizontalAngle = d->HorizontalAngleTolerance =
        d->HorizontalBandwidth = 5;
  }
  ordinary.Nugget = 0.5;
  ordinary.CorrelationFirst.StructureID = 1;
  ordinary.CorrelationFirst.MajorRange = ordinary.CorrelationFirst.MinorRange = 100;
  ordinary.CorrelationFirst.HorizontalAngle = ordinary.CorrelationFirst.Contribution = 1;
  // Copied after the ordinary cutoff is filled, so the indicator sections must print the same
  // figures as the ordinary ones. This is why the variogram and the model each stand twice in the
  // expected list; a value changed between copy and original would need separate tables.
  clsVariographyCutoff indicator = ordinary;
  indicator.Cutoff = 50;
  ASSERT_TRUE(set.AddCutoff(indicator));
  kova::CurrentSession().Records().ecologicalRiskParameters->setBenchmarkChoice(hostile);
  kova::CurrentSession().Records().ecologicalRiskParameters->setCommonSpeciesName(hostile);
  kova::CurrentSession().Records().remedialDesign->setSelectedCriteriaFieldName(hostile);
  // Pathway 9 is the choice of all pathways, which adds one row for each component pathway. With a
  // count of 2 and no component chosen here, the expected table has two rows with an empty name
  // and the value None.
  kova::CurrentSession().Records().riskParameters->setPathwayId(9);
  kova::CurrentSession().Records().riskParameters->setNumberOfComponentPathways(2);
  kova::CurrentSession().Records().marssimSampleDesign->setPolygonLevelName(hostile);
  kova::CurrentSession().Records().mediaData->setMediaId(2);
  kova::CurrentSession().Settings().costPerBlock.assign(
      static_cast<std::size_t>(kova::CurrentSession().Contaminants().count + 12), 250);
  // The first cell tests that grid text is escaped like names are, and the null string tests that
  // an empty cell keeps its place in the row.
  const kova::test::FixedGrid grid({"Name", "Value"}, {{QString("<i>A</i>"), 0.5}, {QString(), 1.5}});

  // The order of these calls fixes the order of the expected tables below, so a section moved here
  // must be moved there as well. Not every section writes a table: the custom analysis criteria,
  // for one, are list items.
  EXPECT_TRUE(DocumentIncludedDataPoints(kova::CurrentSession(), report));
  DocumentCrossValidatedDataPoints(kova::CurrentSession(), report);
  EXPECT_TRUE(DocumentMediaType(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentCostPerBlock(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentDecisionCriteria(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentDecisionFramework(kova::CurrentSession(), report, 10));
  EXPECT_TRUE(DocumentHistogramValues(report));
  EXPECT_TRUE(WriteInformationGridToReport(report, grid));
  EXPECT_TRUE(DocumentOrdinaryVariographyParameters(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentIndicatorVariographyParameters(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentOrdinaryCorrelationParameters(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentIndicatorCorrelationParameters(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentHumanHealthRiskParameters(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentEcologicalFrameworkParameters(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentEcologicalBenchmarkParameters(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentEcologicalDoseParameters(kova::CurrentSession(), report));
  EXPECT_TRUE(DocumentCustomAnalysisDecisionParameters(kova::CurrentSession(), report));
  DocumentMARSSIMDesignParameters(kova::CurrentSession(), report);
  EXPECT_TRUE(prompts.told.empty()) << prompts.told.front();

  const std::string page = sectionstest::FileText(report.WorkingReportName());
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_EQ(page.find("<i>A"), std::string::npos);
  bool available = false;
  const std::string errors = sectionstest::Html5ParseErrors(report.WorkingReportName(), available);
  if (!available)
    GTEST_SKIP() << "no HTML5 parser (python3-html5lib) installed";
  EXPECT_EQ(errors, "");

  // The parser turns entities back into characters. The tables therefore hold the names as they
  // were set, while the raw page must hold them escaped.
  const auto tables = sectionstest::Html5Tables(report.WorkingReportName(), available);
  const auto lead = QuickStartTable("Lead", available);
  // Guards the accesses to lead[0] below: if the script gave no table, the test stops here.
  ASSERT_EQ(lead.size(), 1u);
  // The extra row is the heading. The check ties the number of Lead samples found by Python to the
  // count the fixture holds, so an empty or filtered-out selection can't pass as a match.
  ASSERT_EQ(lead[0].size(), static_cast<std::size_t>(leadRows + 1));
  using Table = sectionstest::ParsedTable;
  // The QuickStart file is two-dimensional: every depth is 0, and the table lists it.
  Table crossValidated{{"Easting", "Northing", "Depth", "Value"}};
  // Starts at 1 to pass over the heading, which has other names here. A row of X, Y and value
  // becomes X, Y, 0 and value.
  for (std::size_t r = 1; r < lead[0].size(); ++r)
    crossValidated.push_back({lead[0][r][0], lead[0][r][1], "0", lead[0][r][2]});
  const std::string caption = "<script>alert('x')</script>";
  // The first column names the row, the second and third are the major and minor direction.
  const Table variogram{{"Caption", caption, caption},
                        {"Lag Number", "10", "10"},
                        {"Lag Length", "5", "5"},
                        {"Lag Tolerance", "5", "5"},
                        {"Horizontal Angle", "5", "5"},
                        {"Horizontal Angle Tolerance", "5", "5"},
                        {"Horizontal Bandwidth", "5", "5"},
                        {"Z Angle", "-999", "-999"},
                        {"Z Angle Tolerance", "-999", "-999"},
                        {"Z Bandwidth", "-999", "-999"}};
  // Structure 1 is printed by its name, Spherical. The ranges of 100 and the angle and
  // contribution of 1 are those assigned above, and the other rows keep the reset value.
  const Table model{{"Model", "Spherical"}, {"Major Range", "100"}, {"Minor Range", "100"},
                    {"Angle", "1"},         {"Contribution", "1"},  {"Z Angle", "-999"},
                    {"Z Range", "-999"},    {"Rotation", "-999"}};
  // One entry for each table on the page, from top to bottom. Headings and captions outside a
  // table don't appear. The framework table is a single cell with a sentence, and the locked mark
  // follows the polygon level name without a space.
  const std::vector<Table> expected{
      lead[0],
      crossValidated,
      {{"Parameter", "Value"}},
      {{"Name", "Value"}, {"<i>A</i>", "0.5"}, {"", "1.5"}},
      variogram,
      variogram,
      model,
      model,
      {{"Names", "Values"},
       {"Age", "None"},
       {"Carcinogen", "None"},
       {"Rad", "None"},
       {"Scenario", "None"},
       {"All Pathways", ""},
       {"", "None"},
       {"", "None"},
       {"Target Index", "1"}},
      {{"The framework is based on a benchmark value."}},
      {{"Names", "Values"}, {"Benchmark Choice", caption}, {"Benchmark Value", "0"}},
      {{"Names", "Values"},
       {"Common Species Name", caption},
       {"Dose Criteria", "0"},
       {"Selected Pathway Names", ""}},
      {{"Class", "1"},
       {"Test", "Sign Test"},
       {"Design", ""},
       {"DCGLw", "0"},
       {"LBGR", "0"},
       {"Alpha", "0"},
       {"Beta", "0"},
       {"Sigma", "0"},
       {"Area Factor", "0"},
       {"DCGLemc", "0"},
       {"MDC", "0"},
       {"Instrument Test", "Failed"},
       {"Adjusted DCGLemc", "0"},
       {"Adjusted Grid Area", "0"},
       {"Original Number Of Samples", "0"},
       {"Alternative Number Of Samples", "0"},
       {"Selected Number Of Samples", "0"},
       {"Polygon Layer", caption + "(Locked)"},
       {"Easting Boundary", "(0,0)"},
       {"Northing Boundary", "(0,0)"}},
  };
  // Comparing the whole list also catches a table too many, one missing or two swapped, which
  // checks on single tables would let through.
  EXPECT_EQ(tables, expected);
}

} // namespace
