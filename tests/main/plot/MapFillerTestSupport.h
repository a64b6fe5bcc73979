/*
 * Builds in memory everything a map filler reads, with no project file behind it. The constructor
 * first fills the records and then hands them to the input structure, partly as shared pointers
 * and partly as plain addresses of the fixture's own members. A test can therefore change a vector
 * or record afterwards and the inputs see it, but the fixture must outlive any use of them.
 * Sample, block and layer arrays count from 1 and carry a filler at index 0.
 */
#pragma once
// The state of a small project for the map fillers: a site of 0..100 x 0..100 shown on a
// 200 x 100 pixel canvas, two layers (0..5 and 5..10), a 4 x 2 block grid of 25 x 50 blocks
// over them with values 1..16, four samples (three in the first layer), the legends
// "Lead Legend" and "Default Color", title and axis format sets for every content and a
// status bar of three panels.
#include <QLabel>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsAxisFormats.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLegend.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsResult.h"
#include "main/core/clsTitles.h"
#include "main/core/colLayer.h"
#include "main/core/colLegends.h"
#include "main/plot/clsMapStructure.h"
#include "main/plot/modGraphicFunctionsLibraryMaps.h"
#include "platform/forms/ImageCanvas.h"
#include "tests/main/plot/PlotWindowForFillersFake.h"

struct MapFillerFixture {
  MapFillerFixture() {
    // The status bar is the labels' Qt parent and deletes them; the vector only borrows the
    // pointers.
    for (int i = 0; i < 3; ++i)
      panels.push_back(new QLabel(&statusBar));
    // Only the maxima are set, the minima being left at their defaults. This has to come before
    // the site is assigned to the data extent below, which would otherwise miss these limits.
    site->setEastingMaximum(100);
    site->setNorthingMaximum(100);
    site->setVerticalMaximum(10);
    *dataExtent = *site;
    properties->setRadiusMultiplier(1);
    properties->setShowingXY(true);
    properties->setDataBlockXSize(3);
    properties->setDataBlockYSize(4);
    // Entry 0 of each list is the filler: layer 1 runs from 0 to 5 and layer 2 from 5 to 10.
    layers->Create({0, 0, 5}, {0, 5, 10}, {nullptr, nullptr, nullptr}, {false, false, false});
    layers->setCurrentLayerID(1);
    auto grid = std::make_shared<clsGridDefinition>();
    grid->setXbegin(0);
    grid->setYbegin(0);
    // 4 blocks of 25 and 2 of 50 cover the 100 x 100 site exactly. If the grid or the layers
    // change, the number of block values below must follow: 4 * 2 * 2 = 16.
    grid->setXSize(25);
    grid->setYSize(50);
    grid->setNumberOfX(4);
    grid->setNumberOfY(2);
    estimation->setGridDefinition(grid);
    estimation->setLayers(layers);
    // The vectors already hold their filler, so block k lands at index k with value k. Block 2 is
    // the only one left out, which gives the fillers an excluded block to deal with.
    for (long k = 1; k <= 16; ++k) {
      blockValues.push_back(static_cast<double>(k));
      blockInclude.push_back(k != 2);
    }
    AddLegend("Default Color");
    AddLegend("Lead Legend");
    // Sets are filed under the content number as text, so the content 8 chosen below finds the key
    // "8".
    for (long content = 1; content <= 61; ++content)
      AddFormatSets(std::to_string(content));
    media->setMediaId(1);
    analysis->setSelectedAnalysis(1);
    remedial->setDecisionGoalDescription("5");
    remedial->setNumberOfBlocksToClean(12);
    remedial->setVolumeToClean(1200.5);

    in.projectKind = 1;
    in.projectHasHardData = true;
    in.pictureContent = 8;
    in.currentAnalyteIndex = 1;
    in.numberOfContaminants = 2;
    in.analyteName = "Lead";
    in.remedialDesign = remedial;
    in.columnHeaders = &headers;
    in.columnIndexOfRole = &roles;
    in.siteBoundaries = site;
    in.dataExtent = dataExtent;
    in.media = media;
    in.numberOfSamples = 4;
    in.screenFlags = &screenFlags;
    in.pictureProperties = properties;
    in.estimation = estimation;
    in.gisOverlays = &overlays;
    in.legends = legends;
    // This names the second legend added, so a filler that simply took the first would be noticed.
    in.legendKey = "Lead Legend";
    in.sampleValues = &values;
    in.sampleIncludeFlags = &include;
    in.blockValues = &blockValues;
    in.blockIncludeFlags = &blockInclude;
    in.layers = layers;
    in.axisFormats = axisFormats;
    in.titles = titles;
    in.analysisTypes = analysis;
    in.labelChoice = 1;
    in.numberOfLabelColumns = 3;
    in.eastings = &eastings;
    in.northings = &northings;
    in.depths = &depths;
    in.labels = &labels;
    in.mainStatusBar = &statusBar;
    in.plotWindow = &window;
    in.target = &canvas;
    in.rendererStatusBar = &statusBar;
  }
  void AddLegend(const std::string &key) {
    auto legend = std::make_shared<clsLegend>();
    legend->MakeADefaultContinuous();
    // Both legends get the same continuous defaults and differ only in the key.
    legend->setKey(key);
    legends->Add(legend, key);
  }
  void AddFormatSets(const std::string &key) {
    auto set = std::make_shared<clsTitles>();
    // The key becomes part of the title, which shows in the finished map which set was used.
    set->Maintitle().setConcentrationBased("|Analyte Name| map " + key);
    set->XTitle().setConcentrationBased("|Database Direction|");
    set->YTitle().setConcentrationBased("|Database Direction|");
    set->ZTitle().setConcentrationBased("|KOVA Direction|");
    titles->Add(set, key);
    auto format = std::make_shared<clsAxisFormats>();
    // The three number formats differ on purpose of telling them apart: 50 prints as 50.00 in the
    // legend, 50 on the x axis and 50.0 on the y axis.
    format->LegendNumberFormat().setConcentrationBased("0.00");
    format->XAxisNumberFormat = "0";
    format->YAxisNumberFormat = "0.0";
    axisFormats->Add(format, key);
  }
  // A stored block map of the results gallery ("Stored Lead", content 8) over the site and
  // grid, with title and axis format sets of its own; the stored points are left out.
  clsResult StoredBlockMap() {
    // Besides returning the result, this changes the fixture: it adds format sets and renames the
    // analyte in the inputs. Call it before the inputs are passed on.
    clsResult result;
    result.setName("Stored Lead");
    result.setResultType(8);
    result.setSiteBoundaries(site);
    result.setGridDefinition(estimation->GridDefinition());
    result.setMediaId(1);
    result.ContainsEstimatedValues = true;
    // These sets go under the result's name and not a content number; the analyte name set next is
    // the same text, so the two must be changed together.
    AddFormatSets("Stored Lead");
    in.analyteName = "Stored Lead";
    return result;
  }
  // Panels count from 1, and i must be 1 to 3 because the index is not checked.
  QString Panel(int i) const { return panels[static_cast<size_t>(i - 1)]->text(); }

  // Qt needs a QApplication before any widget is made, so one must exist before the fixture is
  // built. The bar is declared ahead of the label pointers that refer to its children.
  QWidget statusBar;
  std::vector<QLabel *> panels;
  PlotWindowForFillersFake window;
  forms::ImageCanvas canvas{200, 100};
  std::shared_ptr<clsDataSpatialExtent> site = std::make_shared<clsDataSpatialExtent>();
  std::shared_ptr<clsDataSpatialExtent> dataExtent = std::make_shared<clsDataSpatialExtent>();
  std::shared_ptr<clsPictureProperties> properties = std::make_shared<clsPictureProperties>();
  std::shared_ptr<colLayer> layers = std::make_shared<colLayer>();
  std::shared_ptr<clsGeospatialParameters> estimation = std::make_shared<clsGeospatialParameters>();
  std::shared_ptr<colLegends> legends = std::make_shared<colLegends>();
  std::shared_ptr<colTitles> titles = std::make_shared<colTitles>();
  std::shared_ptr<colAxisFormats> axisFormats = std::make_shared<colAxisFormats>();
  std::shared_ptr<clsMediaData> media = std::make_shared<clsMediaData>();
  std::shared_ptr<clsAnalysisTypes> analysis = std::make_shared<clsAnalysisTypes>();
  std::shared_ptr<clsRemedialDesign> remedial = std::make_shared<clsRemedialDesign>();
  std::vector<std::string> headers{"Name",     "CAS",  "X coord", "Y coord",
                                   "Depth ft", "Flag", "Medium",  "Value"};
  // Role r maps to column r. This list has a filler at index 0, whereas the eight headers start at
  // index 0 without one.
  std::vector<long> roles{0, 1, 2, 3, 4, 5, 6, 7, 8};
  // Sample 3, at depth 7, is the one in the second layer; the others lie at 1, 2 and 3.
  std::vector<double> eastings{0, 10, 40, 60, 90}, northings{0, 20, 50, 70, 95}, depths{0, 1, 2, 7, 3};
  // Sample 2 has the value -1e20 but stays included, while sample 4 has an ordinary value and is
  // excluded by its flag below. The two cases can thus be tested apart.
  std::vector<double> values{0, 4, -1e20, 9, 12};
  std::vector<bool> include{false, true, true, true, false};
  std::vector<long> screenFlags{0, 0, 0, 0, 0};
  std::vector<std::string> labels{"", "S1", "S2", "S3", "S4"};
  std::vector<double> blockValues{0};
  std::vector<bool> blockInclude{false};
  // Holds just the empty slot 0, so there is no overlay to draw.
  std::vector<std::shared_ptr<clsGISDraw>> overlays{nullptr};
  modGraphicFunctionsLibrary::MapFillerInputs in;
  clsMapStructure map;
};
