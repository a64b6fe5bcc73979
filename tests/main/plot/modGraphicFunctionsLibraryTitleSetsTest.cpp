/*
 * Checks how maps and graphs get their titles, fonts, positions and legend number format from a
 * title set and an axis format set. The setters look up the title set by key, choose one text
 * variant by picture content and selected analysis, expand its fields and write the result to the
 * picture. They also write results gallery titles back into the stored set, so the set is output
 * as well as input. The helpers build sets in which each variant and position has its own text or
 * number, so a wrong choice shows in the result.
 */
#include "main/plot/modGraphicFunctionsLibraryMaps.h"

#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsAxisFormats.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGraphStructure.h"
#include "main/core/clsResult.h"
#include "main/core/clsTitles.h"
#include "main/core/clslayer.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/clsMapStructure.h"
#include "main/project/AxisFormatsTable.h"
#include "main/project/DefaultAxisFormatSets.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;

// A title with a distinct text per variant: "<tag> conc", "<tag> hh", "<tag> eco1",
// "<tag> eco2" and "<tag> custom<k>" for custom keys 1 and 2, each followed by the fields.
void SetVariants(clsPrimaryTitles &title, const std::string &tag, const std::string &fields) {
  title.setAnalysisDependent(true);
  title.setConcentrationBased(tag + " conc" + fields);
  title.setHumanHealthBased(tag + " hh" + fields);
  title.setEcologyBased(1, tag + " eco1" + fields);
  title.setEcologyBased(2, tag + " eco2" + fields);
  title.setCustomBased("1", tag + " custom1" + fields);
  title.setCustomBased("2", tag + " custom2" + fields);
}

// Only the main title takes the caller's fields; the axis titles have fixed ones. Positions 1 to 4
// are for the map view and 11 to 14 for graphs, all different so that swapped or mixed-up copies
// are noticed.
std::shared_ptr<clsTitles> TitleSet(const std::string &mainFields) {
  auto set = std::make_shared<clsTitles>();
  SetVariants(set->Maintitle(), "main", mainFields);
  SetVariants(set->XTitle(), "x", " |Database Direction|");
  SetVariants(set->YTitle(), "y", " |Database Direction|");
  SetVariants(set->ZTitle(), "z", " |KOVA Direction|");
  set->XTitleXPosition().setXYView(1);
  set->XTitleYPosition().setXYView(2);
  set->YTitleXPosition().setXYView(3);
  set->YTitleYPosition().setXYView(4);
  set->XTitleXPosition().setGeneralGraph(11);
  set->XTitleYPosition().setGeneralGraph(12);
  set->YTitleXPosition().setGeneralGraph(13);
  set->YTitleYPosition().setGeneralGraph(14);
  return set;
}

// Follows the same idea: 21 and 22 are the map's axis positions, 31 and 32 the graph's. Only the x
// axis is italic and only the y axis bold, which tells the two apart.
std::shared_ptr<clsAxisFormats> FormatSet() {
  auto format = std::make_shared<clsAxisFormats>();
  SetVariants(format->LegendNumberFormat(), "fmt", "");
  format->LegendAxisFontName = "Legend Font";
  format->LegendAxisFontSize = 9;
  format->LegendAxisFontBold = true;
  format->LegendAxisXPosition = 0.85;
  format->XAxisFontName = "X Font";
  format->XAxisFontSize = 10;
  format->XAxisFontItalic = true;
  format->XAxisNumberFormat = "0.0";
  format->YAxisFontName = "Y Font";
  format->YAxisFontSize = 11;
  format->YAxisFontBold = true;
  format->YAxisNumberFormat = "0.00";
  format->XAxisYPosition().setXYView(21);
  format->YAxisXPosition().setXYView(22);
  format->XAxisYPosition().setGeneralGraph(31);
  format->YAxisXPosition().setGeneralGraph(32);
  return format;
}

// Makes a collection with one layer and selects it; layer ids start at 1. Equal limits print as a
// single number in the titles.
std::shared_ptr<colLayer> Layers(double zMinimum, double zMaximum) {
  auto layers = std::make_shared<colLayer>();
  auto layer = std::make_shared<clslayer>();
  layer->setZMinimum(zMinimum);
  layer->setZMaximum(zMaximum);
  layers->Add(layer);
  layers->setCurrentLayerID(1);
  return layers;
}

std::shared_ptr<clsAnalysisTypes> Analysis(long selected) {
  auto types = std::make_shared<clsAnalysisTypes>();
  types->setSelectedAnalysis(selected);
  return types;
}

// One analyte is current out of one, so it is not a pooled case and the interpolant has a name.
// The map and the collection share the same title set: a test that edits map.TitleInformation
// changes what the lookup by key finds.
struct MapTitleFixture : ::testing::Test {
  void SetUp() override {
    kova::CurrentSession().SetCurrentContaminant(1);
    kova::CurrentSession().Contaminants().count = 1;
    map.AxisFormat = FormatSet();
    map.TitleInformation = TitleSet(" |Analyte Name|");
    titles.Add(map.TitleInformation, key);
    estimation->setChosenInterpolationScheme(3);
  }
  // Passes every source on each call, whatever the content, so a blank field in a title means that
  // the setter held the value back. Analysis 0 passes no analysis types at all.
  void Set(long content, long analysis, long basis = 1, long scale = 0) {
    lib::SetMapTitlesAndFormats(key, content,
                                {.analyteName = "Lead",
                                 .casNumber = "7439-92-1",
                                 .layers = layers,
                                 .sampleSchemeId = 13,
                                 .analysisTypes = analysis ? Analysis(analysis) : nullptr,
                                 .estimation = estimation,
                                 .criteriaName = "Soil criterion",
                                 .criteriaValue = 400,
                                 .decisionScale = scale},
                                titles, map, false, basis, "East", "North", "Depth");
  }
  const std::string key = "7";
  clsMapStructure map;
  colTitles titles;
  std::shared_ptr<colLayer> layers = Layers(0, 2.5);
  std::shared_ptr<clsGeospatialParameters> estimation = std::make_shared<clsGeospatialParameters>();
};

struct MapTitleCase {
  long content, analysis, basis;
  const char *title, *format;
};

// Contents 1, 8 and 42 use the concentration text whatever the analysis, while 11 gets neither
// analyte nor legend format. For the ecology analysis 3, content 17 takes variant 1 even with
// basis 2, whereas content 10 follows the basis and turns blank at 5. The custom key is the
// analysis number less 5, so 7 reads custom2. Content 9 keeps the concentration legend format
// under other title variants.
TEST_F(MapTitleFixture, MainTitleAndLegendFormatFollowTheContentAndAnalysis) {
  const MapTitleCase cases[] = {
      {1, 1, 1, "main conc Lead", "fmt conc"},
      {42, 0, 1, "main conc Lead", "fmt conc"},
      {8, 2, 1, "main conc Lead", "fmt conc"},
      {11, 1, 1, "main conc ", ""},
      {17, 2, 1, "main hh Lead", "fmt hh"},
      {17, 3, 2, "main eco1 Lead", "fmt eco1"},
      {17, 1, 1, "", ""},
      {18, 3, 1, "main eco1 Lead", "fmt eco1"},
      {32, 1, 1, "main eco2 Lead", "fmt eco2"},
      {33, 2, 1, "main eco2 Lead", "fmt eco2"},
      {19, 1, 1, "", ""},
      {19, 3, 2, "main eco2 Lead", "fmt eco2"},
      {19, 7, 1, "main custom2 Lead", "fmt custom2"},
      {10, 3, 1, "main eco1 Lead", "fmt eco1"},
      {10, 3, 5, "", ""},
      {10, 6, 1, "main custom1 Lead", "fmt custom1"},
      {10, 1, 1, "main conc Lead", "fmt conc"},
      {9, 3, 2, "main eco2 Lead", "fmt conc"},
      {9, 2, 1, "main hh Lead", "fmt conc"},
      {9, 4, 1, "", ""},
      {12, 1, 1, "", ""},
      {2, 1, 1, "", ""},
  };
  for (const MapTitleCase &c : cases) {
    // Old text in both members shows that a case without a title clears them instead of leaving
    // them alone.
    map.Maintitle = map.LegendFontType = "stale";
    Set(c.content, c.analysis, c.basis);
    EXPECT_EQ(map.Maintitle, c.title) << "content " << c.content << ", analysis " << c.analysis;
    EXPECT_EQ(map.LegendFontType, c.format) << "content " << c.content << ", analysis " << c.analysis;
  }
}

struct FieldCase {
  long content, analysis, scale;
  const char *field, *expected;
};

// Content 10 fills the decision scale for the human health analysis; content 9 leaves it blank
// there but fills it for the concentration analysis. The sample scheme reaches content 13, the
// interpolant content 7 and the custom criterion content 19, and each is blank for the other
// content tried. A blank at the end of an expected title is the one before the empty field.
TEST_F(MapTitleFixture, EachContentPassesOnlyItsOwnSources) {
  const FieldCase cases[] = {
      {10, 2, 2, "|Decision Scale|", "main hh Site Scale"},
      {9, 2, 2, "|Decision Scale|", "main hh "},
      {9, 1, 1, "|Decision Scale|", "main conc Block Scale"},
      {1, 1, 1, "|Decision Scale|", "main conc "},
      {13, 1, 0, "|Sample Scheme|", "main conc Three Dimensional Hot Spot Search"},
      {1, 1, 0, "|Sample Scheme|", "main conc "},
      {7, 1, 0, "|Interpolant|", "main conc Ordinary Kriging"},
      {1, 1, 0, "|Interpolant|", "main conc "},
      {19, 6, 0, "|Custom Criteria Name|", "main custom1 Soil criterion"},
      {17, 2, 0, "|Custom Criteria Name|", "main hh "},
      {11, 1, 0, "|Layer Value|", "main conc Z = (0,2.5)"},
  };
  for (const FieldCase &c : cases) {
    // Rewrites the shared title set, so the lookup by key finds the field of this case.
    SetVariants(map.TitleInformation->Maintitle(), "main", std::string(" ") + c.field);
    Set(c.content, c.analysis, 1, c.scale);
    EXPECT_EQ(map.Maintitle, c.expected) << c.field << " for content " << c.content;
  }
}

// One call makes two titles from the same template: the map's with the layer filled in and the
// gallery's with the field left for later. The two blanks in the gallery title are the template's
// own and the one that the kept field brings along.
TEST_F(MapTitleFixture, ResultsGalleryTitleKeepsTheLayerField) {
  SetVariants(map.TitleInformation->Maintitle(), "Map", " |Layer Value|");
  Set(8, 1);
  EXPECT_EQ(map.Maintitle, "Map conc Z = (0,2.5)");
  EXPECT_EQ(titles.Item(key)->ResultsGalleryMainTitle, "Map conc  |Layer Value|");
}

// Follows the axis titles to the map and into the stored set. The gallery x title equals the true
// one, where the layer field came out empty, and not the axis title that still carries the field.
// Positions must be those of the map view, not the graph ones.
TEST_F(MapTitleFixture, AxisTitlesPositionsAndFonts) {
  SetVariants(map.TitleInformation->XTitle(), "x", " |Database Direction| |Layer Value|");
  lib::SetMapTitlesAndFormats(key, 8, {.analyteName = "Lead", .layers = layers}, titles, map, true, 0, "East",
                              "North", "Depth");
  EXPECT_EQ(map.TrueXAxisTitle, "x conc East ") << "the true titles have no layer to fill the field from";
  EXPECT_EQ(map.XAxisTitle, "x conc East  |Layer Value|");
  EXPECT_EQ(map.YAxisTitle, "y conc North");
  EXPECT_EQ(map.TrueZAxisTitle, "z conc Depth");
  // The set is read through the collection because the call writes the gallery titles there.
  const clsTitles &set = *titles.Item(key);
  EXPECT_EQ(set.ResultsGalleryXTitle, map.TrueXAxisTitle);
  EXPECT_EQ(set.ResultsGalleryYTitle, "y conc North");
  EXPECT_EQ(set.ResultsGalleryZTitle, "z conc Depth");
  EXPECT_EQ(map.XAxisTitleHorizontalPosition, 1);
  EXPECT_EQ(map.XAxisTitleVerticalPosition, 2);
  EXPECT_EQ(map.YAxisTitleHorizontalPosition, 3);
  EXPECT_EQ(map.YAxisTitleVerticalPosition, 4);
  EXPECT_EQ(map.XAxisVerticalPosition, 21);
  EXPECT_EQ(map.YAxisHorizontalPosition, 22);
  EXPECT_EQ(map.LegendFontName, "Legend Font");
  EXPECT_EQ(map.LegendFontSize, 9);
  EXPECT_TRUE(map.LegendFontBold);
  EXPECT_EQ(map.LegendHorizontalPosition, 0.85);
  EXPECT_EQ(map.XAxisFontName, "X Font");
  EXPECT_TRUE(map.XAxisFontItalic);
  EXPECT_EQ(map.XAxisFontType, "0.0");
  EXPECT_EQ(map.YAxisFontSize, 11);
  EXPECT_TRUE(map.YAxisFontBold);
  EXPECT_EQ(map.YAxisFontType, "0.00");
}

// The a-priori map of a prior's block variances holds variances: a project made when its default
// title called them sigma titles the map as a variance map; the same words under another picture,
// and a title the analyst wrote, stand as they are.
TEST_F(MapTitleFixture, TheAPrioriVarianceMapIsTitledAsVariances) {
  struct Case {
    long content;
    const char *stored, *shown;
  } cases[] = {
      {31, "|Analyte Name| Geobayesian Prior Sigma Map", "Lead Geobayesian Prior Variance Map"},
      {31, "|Analyte Name| Geobayesian Prior Variance Map", "Lead Geobayesian Prior Variance Map"},
      {31, "|Analyte Name| Prior Sigma Map", "Lead Prior Sigma Map"},
      {30, "|Analyte Name| Geobayesian Prior Sigma Map", "Lead Geobayesian Prior Sigma Map"},
  };
  // The cases share one map and one title set, so each round first stores its own template. The
  // check after the call proves that the rewording happens on the finished title and not in the
  // set.
  for (const Case &c : cases) {
    map.TitleInformation->Maintitle().setConcentrationBased(c.stored);
    Set(c.content, 1);
    EXPECT_EQ(map.Maintitle, c.shown) << c.content << " " << c.stored;
    EXPECT_EQ(map.TitleInformation->Maintitle().ConcentrationBased(), c.stored) << "the title set keeps it";
  }
}

// For content 41 the template comes from the set stored under the analyte name, while the gallery
// title is written to the set under the key. The set that supplied the text keeps its own gallery
// title empty.
TEST_F(MapTitleFixture, StoredResultReadsItsTemplateUnderTheAnalyteName) {
  titles.Add(TitleSet(" stored"), "My result");
  lib::SetMapTitlesAndFormats(key, 41, {.analyteName = "My result", .layers = layers}, titles, map, false, 0,
                              "", "", "");
  EXPECT_EQ(map.Maintitle, "main conc stored");
  EXPECT_EQ(titles.Item(key)->ResultsGalleryMainTitle, "main conc stored");
  EXPECT_EQ(titles.Item("My result")->ResultsGalleryMainTitle, "");
}

// A map kept in the results gallery prints its legend as the map printed it, also when it is
// drawn again after the project was saved and opened again, and whatever analysis is chosen
// then: the point risk map of the human-health analysis labels its legend "8.44E-5", not the
// fifteen digits of the general form.
struct StoredMapLegend : projecttest::ProjectTest {};

TEST_F(StoredMapLegend, AMapKeptInTheGalleryPrintsItsLegendAsTheMapPrinted) {
  const auto db = NewDatabase("gallery-legend.kvd");
  std::shared_ptr<colAxisFormats> formats;
  modDatabaseOperations::CreateAxisFormatSets(formats, colResults());
  modDatabaseOperations::SetDefaultAxisFormats(*formats, 0);
  colTitles titles;
  // Only the axis formats go through the database in this test; the titles stay in this collection
  // throughout.
  titles.Add(TitleSet(""), "18");
  const auto layers = Layers(0, 1);
  const std::vector<double> legendValues{4.5e-6, 4.42e-5, 8.43595890410959E-05};
  // Formats the values with the map's LegendFontType, which holds a number format. Comparing these
  // texts checks the labels themselves, not the format string behind them.
  const auto labels = [&](const clsMapStructure &drawn) {
    std::vector<std::string> texts;
    for (const double value : legendValues)
      texts.push_back(vbrt::Format(value, drawn.LegendFontType));
    return texts;
  };

  clsMapStructure pointRiskMap;
  pointRiskMap.AxisFormat = formats->Item("18");
  // This call has to come before the sets are cloned, as it fills in the gallery entries that the
  // copies are made from.
  lib::SetMapTitlesAndFormats("18", 18,
                              {.analyteName = "Arsenic", .layers = layers, .analysisTypes = Analysis(2)},
                              titles, pointRiskMap, false, 0, "", "", "");
  ASSERT_EQ(labels(pointRiskMap), (std::vector<std::string>{"4.5E-6", "4.42E-5", "8.44E-5"}));

  // Kept in the gallery: copies of the picture's sets under the result's name, as the gallery
  // step makes them, written to the project and read back when it is opened again.
  auto kept = formats->Item("18")->Clone();
  kept->ApplyResultsGalleryLegendNumberFormat();
  kept->setKey("Risk map");
  formats->Add(kept, "Risk map");
  auto keptTitles = titles.Item("18")->Clone();
  keptTitles->ApplyResultsGalleryTitleToAllTitles();
  titles.Add(keptTitles, "Risk map");
  modDatabaseOperations::SaveAxisFormats(*db, *formats);
  // The reader gets the list of results, so a result with the name of the kept set is registered
  // before reading.
  colResults results;
  auto result = std::make_shared<clsResult>();
  result->setName("Risk map");
  results.AddExistingResult(result);
  std::shared_ptr<colAxisFormats> reopened;
  modDatabaseOperations::ReadAxisFormats(*db, reopened, 0, results);

  // The choice of analysis when the project is opened again must not matter. A fresh map in each
  // round rules out a format left from the round before, and the trace names the analysis if one
  // fails.
  for (const long analysis : {1L, 2L, 3L}) {
    SCOPED_TRACE(analysis);
    clsMapStructure stored;
    stored.AxisFormat = reopened->Item("Risk map");
    // Key and analyte name are both "Risk map", so the template and the gallery titles belong to
    // the same kept set.
    lib::SetMapTitlesAndFormats(
        "Risk map", 41, {.analyteName = "Risk map", .layers = layers, .analysisTypes = Analysis(analysis)},
        titles, stored, false, 0, "", "", "");
    EXPECT_EQ(labels(stored), labels(pointRiskMap));
  }
}

// The legend font comes from the axis format set and is copied before the title set is looked up,
// so a failed call leaves the map partly filled. The analysis types are required only by contents
// that choose by analysis, such as 9, 10 and 19; content 42 works without them.
TEST_F(MapTitleFixture, MissingTitleSetOrAnalysisTypesRaiseAfterTheLegendFont) {
  colTitles none;
  EXPECT_THROW(lib::SetMapTitlesAndFormats("8", 8, {.analyteName = "Lead", .layers = layers}, none, map,
                                           false, 0, "", "", ""),
               vbrt::RtError);
  EXPECT_EQ(map.LegendFontName, "Legend Font");
  for (long content : {9, 10, 19})
    EXPECT_THROW(Set(content, 0), vbrt::RtError) << content;
}

// Both limits of the layer are 0, so titles read "Z = (0)". The legend format starts as "earlier"
// to tell a format that was left alone from one that was cleared.
struct GraphTitleFixture : ::testing::Test {
  void SetUp() override {
    graph.AxisFormat = FormatSet();
    graph.TitleInformation = TitleSet(" |Analyte Name| |Layer Value|");
    titles.Add(graph.TitleInformation, "12");
    graph.LegendFontType = "earlier";
  }
  // No column names are passed, which is why the x title falls back to "Easting" and the y title
  // ends after its blank.
  void Set(const std::string &key, long content, long analysis, long basis = 1, double cutoff = 0) {
    lib::SetGraphTitlesAndFormats(key, content,
                                  {.analyteName = "Lead",
                                   .layers = layers,
                                   .analysisTypes = analysis ? Analysis(analysis) : nullptr,
                                   .cutoffValue = cutoff},
                                  graph, titles, basis);
  }
  clsGraphStructure graph;
  colTitles titles;
  std::shared_ptr<colLayer> layers = Layers(0, 0);
};

struct GraphCase {
  long content, analysis, basis;
  const char *main, *x, *y, *format;
};

// The y title keeps the concentration text for each analysis here except 4 and 5, which blank all
// three titles. Ecology with basis 0 blanks the main and x titles and leaves the legend format
// alone. Analysis 8 asks for custom key 3, which the set does not have, so its legend format
// becomes empty as well.
TEST_F(GraphTitleFixture, TitlesAndLegendFormatByContentAndAnalysis) {
  const GraphCase cases[] = {
      {12, 1, 1, "main conc Lead Z = (0)", "x conc Easting", "y conc ", "fmt conc"},
      {12, 2, 1, "main hh Lead Z = (0)", "x hh Easting", "y conc ", "fmt hh"},
      {40, 3, 2, "main eco2 Lead Z = (0)", "x eco2 Easting", "y conc ", "fmt eco2"},
      {40, 3, 0, "", "", "y conc ", "earlier"},
      {12, 6, 1, "main custom1 Lead Z = (0)", "x custom1 Easting", "y conc ", "fmt custom1"},
      {40, 8, 1, "", "", "y conc ", ""},
      {12, 4, 1, "", "", "", "earlier"},
      {12, 5, 1, "", "", "", "earlier"},
  };
  for (const GraphCase &c : cases) {
    graph.LegendFontType = "earlier";
    titles.Remove("12");
    titles.Add(graph.TitleInformation, "12");
    Set("12", c.content, c.analysis, c.basis);
    EXPECT_EQ(graph.Maintitle, c.main) << c.content << "/" << c.analysis;
    EXPECT_EQ(graph.XAxisTitle, c.x) << c.content << "/" << c.analysis;
    EXPECT_EQ(graph.YAxisTitle, c.y) << c.content << "/" << c.analysis;
    EXPECT_EQ(graph.LegendFontType, c.format) << c.content << "/" << c.analysis;
  }
}

// The graph's own title is expanded in full, while the gallery copy in the set still carries the
// layer field, so the layer can be filled in later. The old title "unchanged" must be overwritten.
TEST_F(GraphTitleFixture, SecondPassWritesTheResultsGalleryTitlesKeepingTheLayer) {
  titles.Add(TitleSet(" |Analyte Name| |Layer Value|"), "2");
  graph.Maintitle = "unchanged";
  Set("2", 2, 1);
  EXPECT_EQ(graph.Maintitle, "main conc Lead Z = (0)");
  const clsTitles &set = *titles.Item("2");
  EXPECT_EQ(set.ResultsGalleryMainTitle, "main conc Lead  |Layer Value|");
  EXPECT_EQ(set.ResultsGalleryXTitle, "x conc Easting");
}

// Content 41 copies the stored text without expanding it: the bars and field names remain. The
// concentration variant is used although analysis 2 is selected, and the gallery title goes to the
// set under key "12", not to the one that supplied the text.
TEST_F(GraphTitleFixture, StoredGraphTitlesStayAsStored) {
  titles.Add(TitleSet(" |Analyte Name|"), "Stored histogram");
  lib::SetGraphTitlesAndFormats(
      "12", 41, {.analyteName = "Stored histogram", .layers = layers, .analysisTypes = Analysis(2)}, graph,
      titles, 0);
  EXPECT_EQ(graph.Maintitle, "main conc |Analyte Name|");
  EXPECT_EQ(graph.XAxisTitle, "x conc |Database Direction|");
  EXPECT_EQ(graph.LegendFontType, "fmt conc");
  EXPECT_EQ(titles.Item("12")->ResultsGalleryMainTitle, "main conc |Analyte Name|");
}

// The template is changed through the graph, which shares its set with the collection. Content 5
// is the one that shows a cutoff.
TEST_F(GraphTitleFixture, CorrelationModelTitleCarriesTheCutoff) {
  SetVariants(graph.TitleInformation->Maintitle(), "main", " |IK Cutoff Value|");
  Set("12", 5, 1, 1, 2.5);
  EXPECT_EQ(graph.Maintitle, "main conc 2.5");
}

// The expected positions are the general graph numbers 11 to 14, 31 and 32; the values 1 to 4, 21
// or 22 would mean that the map view was read.
TEST_F(GraphTitleFixture, FontsAndGraphPositionsAreCopied) {
  Set("12", 2, 1);
  EXPECT_EQ(graph.LegendFontName, "Legend Font");
  EXPECT_EQ(graph.XAxisFontName, "X Font");
  EXPECT_EQ(graph.XAxisFontType, "0.0");
  EXPECT_EQ(graph.YAxisFontType, "0.00");
  EXPECT_EQ(graph.XAxisTitleHorizontalPosition, 11);
  EXPECT_EQ(graph.XAxisTitleVerticalPosition, 12);
  EXPECT_EQ(graph.YAxisTitleHorizontalPosition, 13);
  EXPECT_EQ(graph.YAxisTitleVerticalPosition, 14);
  EXPECT_EQ(graph.XAxisVerticalPosition, 31);
  EXPECT_EQ(graph.YAxisHorizontalPosition, 32);
}

// Fonts come from the axis format set and are already copied when the lookup fails. The title
// positions come from the missing title set, so they keep their start value of 0.
TEST_F(GraphTitleFixture, MissingTitleSetRaisesAfterTheFontsAreCopied) {
  EXPECT_THROW(Set("99", 2, 1), vbrt::RtError);
  EXPECT_EQ(graph.XAxisFontName, "X Font");
  EXPECT_EQ(graph.XAxisTitleHorizontalPosition, 0);
}

} // namespace
