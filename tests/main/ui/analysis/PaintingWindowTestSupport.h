#pragma once
// A prior to paint for the painting window's tests: "Expert" on a grid of 5 x 4 blocks of
// 10 x 10 (eastings 0..50, northings 0..40) over two layers (Z = 0, and 0 to 2.5), every
// block in class 4, stored in its three tables of a scratch database, with the title and
// axis format sets of its picture and of the Beta preview, an empty collection of polygon
// levels and one layer design holding the two layers.
#include <memory>
#include <string>

#include "main/core/PriorClassGrid.h"
#include "main/core/clsAlphaBetaData.h"
#include "main/core/clsAxisFormats.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsPolygonStructure.h"
#include "main/core/clsTitles.h"
#include "main/core/colLayer.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/colPolygonLevels.h"
#include "main/project/PriorTables.h"
#include "main/ui/analysis/frmProfessionalJudgementDataEntry.h"
#include "tests/main/project/ProjectTestSupport.h"

class PaintingWindowTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    db = NewDatabase("prior.kvd");
    layers->Create({0, 0, 0}, {0, 0, 2.5}, {nullptr, nullptr, nullptr}, {false, true, true});
    layers->setCurrentLayerID(2);
    auto grid = std::make_shared<clsGridDefinition>();
    grid->setXbegin(0);
    grid->setYbegin(0);
    grid->setXSize(10);
    grid->setYSize(10);
    grid->setNumberOfX(5);
    grid->setNumberOfY(4);
    geospatial->setGridDefinition(grid);
    geospatial->setLayers(layers);
    extent->setEastingMaximum(50);
    extent->setNorthingMaximum(40);
    auto design = std::make_shared<clsLayerDesign>();
    design->setName("Two Layers");
    design->AddExistingCollectionOfLayers(layers);
    designs.Add(design);
    for (const char *key : {"15", "38"}) {
      auto titleSet = std::make_shared<clsTitles>();
      titleSet->Maintitle().setConcentrationBased("|Analyte Name|");
      titleSet->XTitle().setConcentrationBased("Easting");
      titleSet->YTitle().setConcentrationBased("Northing");
      titles->Add(titleSet, key);
      auto format = std::make_shared<clsAxisFormats>();
      format->LegendNumberFormat().setConcentrationBased("0.00");
      format->XAxisNumberFormat = "0";
      format->YAxisNumberFormat = "0";
      axisFormats->Add(format, key);
    }
    StoreThePrior(*db);
  }

  // The new prior's three tables: default classes, class 4 with its moments on every block.
  static void StoreThePrior(dao::Database &database) {
    const clsAlphaBetaData defaults;
    const modDatabaseOperations::PriorBlockGrid grid{5, 4, 2};
    bool ok = false;
    modDatabaseOperations::CreateAlphaBetaIndexValuesTable(database, "Expert", defaults, ok);
    modDatabaseOperations::SaveAlphaBetaStorage(database, "Expert", ok, std::vector<long>(41, 4), grid);
    modDatabaseOperations::SavePriorStorage(database, "Expert", ok, std::vector<double>(41, 0.5),
                                            std::vector<double>(41, 1.0 / 12), grid);
  }

  frmProfessionalJudgementDataEntry::Opening OpeningOf(const PriorClassGrid &blocks) {
    frmProfessionalJudgementDataEntry::Opening opening;
    opening.db = db.get();
    opening.dataName = "Expert";
    opening.kovaFileType = 1;
    opening.geospatial = geospatial;
    opening.dataExtent = extent;
    opening.currentLayers = layers;
    opening.layerDesigns = &designs;
    opening.classes = &blocks;
    opening.axisFormats = axisFormats;
    opening.titleFormats = titles;
    opening.polygonLevels = &levels;
    opening.alphaAndBeta = classes;
    return opening;
  }
  // The window opened on the stored classes, not shown.
  std::unique_ptr<frmProfessionalJudgementDataEntry> Open() {
    auto window = std::make_unique<frmProfessionalJudgementDataEntry>();
    window->LoadTheWindow(OpeningOf(stored));
    return window;
  }

  // A polygon level named `name` with the shapes given, added to the levels.
  std::shared_ptr<clsPolygonLevel> Level(const std::string &name,
                                         const std::vector<std::shared_ptr<clsPolygonStructure>> &shapes) {
    auto level = std::make_shared<clsPolygonLevel>();
    level->setName(name);
    for (const auto &shape : shapes)
      level->CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(shape);
    levels.AddExistingPolygonLevel(level);
    return level;
  }
  static std::shared_ptr<clsPolygonStructure> Rectangle(double x0, double y0, double x1, double y1,
                                                        bool excluded = false) {
    auto shape = std::make_shared<clsPolygonStructure>();
    shape->setStyle(3);
    const double xs[] = {x0, x1, x1, x0}, ys[] = {y0, y0, y1, y1};
    for (long i = 1; i <= 4; ++i)
      shape->AddLineSegmentWithSimpleCoordinates(i, xs[i - 1], ys[i - 1], xs[i % 4], ys[i % 4]);
    shape->setExclude(excluded);
    return shape;
  }
  static std::shared_ptr<clsPolygonStructure> Ellipse(double cx, double cy, double width, double height) {
    auto shape = std::make_shared<clsPolygonStructure>();
    shape->setStyle(2);
    shape->SetNumberOfLinesUpFront(1);
    shape->setFirstX(1, cx);
    shape->setFirstY(1, cy);
    shape->setSecondX(1, width);
    shape->setSecondY(1, height);
    return shape;
  }

  // The classes of one layer, row by row from the south, as text of one digit a block
  // ("." for a block without class).
  static std::vector<std::string> Picture(const PriorClassGrid &blocks, long layer) {
    std::vector<std::string> rows;
    for (long r = blocks.Rows(); r >= 1; --r) {
      std::string row;
      for (long c = 1; c <= blocks.Columns(); ++c) {
        const long k = blocks.Class(layer, r, c);
        row += k == PriorClassGrid::kNoClass ? '.' : static_cast<char>('0' + k);
      }
      rows.push_back(row);
    }
    return rows;
  }

  std::shared_ptr<dao::Database> db;
  std::shared_ptr<colLayer> layers = std::make_shared<colLayer>();
  std::shared_ptr<clsGeospatialParameters> geospatial = std::make_shared<clsGeospatialParameters>();
  std::shared_ptr<clsDataSpatialExtent> extent = std::make_shared<clsDataSpatialExtent>();
  colLayerDesigns designs;
  colPolygonLevels levels;
  std::shared_ptr<colTitles> titles = std::make_shared<colTitles>();
  std::shared_ptr<colAxisFormats> axisFormats = std::make_shared<colAxisFormats>();
  std::shared_ptr<clsAlphaBetaData> classes = std::make_shared<clsAlphaBetaData>();
  PriorClassGrid stored{5, 4, 2, 4};
};
