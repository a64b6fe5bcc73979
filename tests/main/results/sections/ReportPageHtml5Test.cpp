// A report page with every section of this share, read by an HTML5 parser: no parse error,
// and names from the project that look like markup stay text.
#include <gtest/gtest.h>

#include <QImage>

#include "main/core/Session.h"
#include "main/core/clsGISDraw.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsPolygonStructure.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/core/colLayer.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/colPolygons.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/sections/ReportPictureSource.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "main/results/sections/modHTMLOutput.h"
#include "tests/main/results/sections/SectionsTestSupport.h"

namespace {

using namespace modGlobalVariables;
using namespace modAutoDocumentationHTML;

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
  void TearDown() override {
    gaclsGISDraw.clear();
    glNumberOfGISLayers = 0;
    sectionstest::SectionsTest::TearDown();
  }
};

TEST_F(ReportPage, EverySectionGivesAValidHtml5Page) {
  const std::string hostile = "<script>alert('x')</script>";
  auto overlay = std::make_shared<clsGISDraw>();
  overlay->setDXFFile("C:\\gis\\" + hostile + ".dxf");
  overlay->setLayerColor(255);
  gaclsGISDraw = {nullptr, overlay};
  glNumberOfGISLayers = 1;
  auto level = std::make_shared<clsPolygonLevel>();
  level->setName(hostile);
  auto polygons = std::make_shared<colPolygons>();
  auto shape = std::make_shared<clsPolygonStructure>();
  shape->setName(hostile);
  shape->setStyle(1);
  shape->AddLineSegmentWithSimpleCoordinates(1, 0, 0, 5, 5);
  polygons->AddAnExistingPolygonStructureToTheCollection(shape);
  level->setCollectionOfPolygonsAtThisLevel(polygons);
  gcolLayer->Create({0, 0}, {0, 3}, {nullptr, level}, {false, true});
  gcolLayer->setCurrentLayerID(1);
  gcolLayerDesigns->setCurrentLayerDesignName(hostile);
  gclsGridDefinition = std::make_shared<clsGridDefinition>();
  gsCustomDesignName = hostile;
  glSampleDesignID = 6;
  kova::CurrentSession().Analyte().newSampleEastings = {0, 1, 2};
  kova::CurrentSession().Analyte().newSampleNorthings = {0, 1, 2};
  clsVariographyCutoff cutoff;
  cutoff.Major.Parameterized = true;
  cutoff.Major.LagNumber = 2;
  cutoff.Major.setLags(2, 1);
  Picture picture;
  std::string description;

  ASSERT_TRUE(modHTMLOutput::WriteHorizontalRule(report));
  EXPECT_TRUE(DocumentPicture(picture, report));
  EXPECT_TRUE(DocumentDXFLayers(report));
  EXPECT_TRUE(DocumentShapeFileLayers(report));
  EXPECT_TRUE(DocumentPolygonScheme(report));
  EXPECT_TRUE(DocumentLayerDesign(report));
  EXPECT_TRUE(DocumentGridDefinition(report));
  EXPECT_TRUE(DocumentSiteBoundaries(report, description));
  EXPECT_TRUE(DocumentInterpolationMethod(report));
  EXPECT_TRUE(DocumentGeospatialParameters(report));
  EXPECT_TRUE(DocumentLagResults(report.WorkingReportName(), cutoff, description));
  EXPECT_TRUE(DocumentNewSamplePoints(report));
  EXPECT_TRUE(DocumentBayesianParameters(report));
  EXPECT_TRUE(DocumentLISAParameters(report, description));
  EXPECT_TRUE(DocumentCrossValidation(report));
  EXPECT_TRUE(DocumentSampleDesignParameters(report));
  EXPECT_TRUE(prompts.told.empty()) << prompts.told.front();

  const std::string page = sectionstest::FileText(report.WorkingReportName());
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_NE(page.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"), std::string::npos);
  bool available = false;
  const std::string errors = sectionstest::Html5ParseErrors(report.WorkingReportName(), available);
  if (!available)
    GTEST_SKIP() << "no HTML5 parser (python3-html5lib) installed";
  EXPECT_EQ(errors, "");
}

} // namespace
