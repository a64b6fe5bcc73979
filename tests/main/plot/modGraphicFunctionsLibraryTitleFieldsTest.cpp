/*
 * Checks how a title template becomes a title: text between a pair of bars names a field, which is
 * replaced by a value from TitleFieldSources, while other text is copied. Some tests expand whole
 * templates, others ask for the value of one field directly. The values come from the sources and
 * from the current session, which outlives a single test, so the fixture sets the session again
 * each time.
 */
#include "main/plot/modGraphicFunctionsLibrary.h"

#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/TitleFieldSources.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;

// Analyte 1 of 2 is current, which makes it a single analyte. The test of pooled analytes moves to
// number 3, past the count.
class TitleTemplateTest : public ::testing::Test {
protected:
  TitleTemplateTest() {
    kova::CurrentSession().SetCurrentContaminant(1);
    kova::CurrentSession().Contaminants().count = 2;
    sources.analyteName = "Lead";
    sources.estimation = std::make_shared<clsGeospatialParameters>();
  }
  std::string Expand(const std::string &t) { return lib::ExpandTitleTemplate(t, sources); }
  TitleFieldSources sources;
};

struct Case {
  const char *titleTemplate, *title;
};

// Field names match in any letter case but are not trimmed, so a name with a leading blank is
// unknown, and unknown names give nothing. Bars must come in pairs: with one or three of them the
// whole title is replaced by the error text.
TEST_F(TitleTemplateTest, FieldsAreReplacedAndTheRestCopied) {
  sources.estimation->setChosenInterpolationScheme(3);
  const Case cases[] = {
      {"|Analyte Name| Estimates (|Interpolant|)", "Lead Estimates (Ordinary Kriging)"},
      {"", ""},
      {"No fields", "No fields"},
      {"a||b", "ab"},
      {"a|Nothing|b", "ab"},
      {"|analyte name| and |ANALYTE NAME|", "Lead and Lead"},
      {"x| Analyte Name|y", "xy"},
      {"a|b", "Error in Title Function"},
      {"a|", "Error in Title Function"},
      {"|x|b|", "Error in Title Function"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Expand(c.titleTemplate), c.title) << c.titleTemplate;
}

// A field without a value leaves no double blank: the new samples of a project without an
// analyte are "New Samples".
TEST_F(TitleTemplateTest, AnEmptyFieldBetweenBlanksLeavesOneBlank) {
  sources.analyteName.clear();
  // A blank is dropped only where the empty field has one on both sides; at the start or end of
  // the title the single blank stays. Two empty fields in a row work step by step: after the
  // first, "New " keeps its blank and the next one is dropped, and the same happens before
  // "Samples".
  const Case cases[] = {
      {"New |Analyte Name| Samples (Judgemental)", "New Samples (Judgemental)"},
      {"|Analyte Name| Samples", " Samples"},
      {"New |Analyte Name|", "New "},
      {"New |Analyte Name|(x)", "New (x)"},
      {"New |Nothing| |Analyte Name| Samples", "New Samples"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Expand(c.titleTemplate), c.title) << c.titleTemplate;
  sources.analyteName = "Lead";
  EXPECT_EQ(Expand("New |Analyte Name| Samples"), "New Lead Samples");
}

// Number 3 lies above the count of 2. The scheme is set on purpose, to show that it is ignored in
// this case.
TEST_F(TitleTemplateTest, PooledAnalytesHaveNoInterpolant) {
  kova::CurrentSession().SetCurrentContaminant(3);
  sources.estimation->setChosenInterpolationScheme(3);
  EXPECT_EQ(Expand("|Analyte Name| Estimates (|Interpolant|)"), "Lead Estimates (Interpolant = NA)");
}

// Different ends print as a pair and equal ends as one number. The layer object is shared with the
// collection, so changing it here changes the next title.
TEST_F(TitleTemplateTest, LayerValueIsKeptOrExpanded) {
  auto layers = std::make_shared<colLayer>();
  auto layer = std::make_shared<clslayer>();
  layer->setZMinimum(0);
  layer->setZMaximum(1.5);
  layers->Add(layer);
  layers->setCurrentLayerID(1);
  sources.layers = layers;
  EXPECT_EQ(Expand("Map |Layer Value|"), "Map Z = (0,1.5)");
  layer->setZMaximum(0);
  EXPECT_EQ(Expand("Map |Layer Value|"), "Map Z = (0)");
  sources.keepLayerValue = true;
  // The kept field brings its own leading blank, hence the two blanks after "Map".
  EXPECT_EQ(Expand("Map |Layer Value|"), "Map  |Layer Value|");
  EXPECT_EQ(Expand("Map |layer value|"), "Map Z = (0)") << "only the exact spelling is kept";
}

struct FieldCase {
  const char *field;
  long id;
  const char *value;
};

// Ids outside a field's list, such as scenario 6 or sample scheme 0, give an empty text, not an
// error.
TEST_F(TitleTemplateTest, NamedChoices) {
  auto risk = std::make_shared<clsRiskParameters>();
  sources.humanHealthRisk = risk;
  const FieldCase cases[] = {
      {"Scenario", 1, "Res"},
      {"Scenario", 5, "Exc"},
      {"Scenario", 6, ""},
      {"Pathway", 1, "Ing"},
      {"Pathway", 9, "All"},
      {"Carc/Noncarc", 2, "Noncarc"},
      {"Age", 1, "Child"},
      {"Age", 2, "Adult"},
      {"LISA TYPE", 1, "Moran's I"},
      {"LISA TYPE", 2, "Ripley's K"},
      {"LISA TYPE", 3, "Geary's C"},
      {"Sample Scheme", 4, ""},
      {"Sample Scheme", 16, ""},
      {"Sample Scheme", 0, ""},
      {"Sample Scheme", 6, "Judgemental"},
      {"Sample Scheme", 30, "Standard Unaligned Grid"},
  };
  for (const FieldCase &c : cases) {
    // The copy to std::string makes the comparisons below compare characters; two char pointers
    // would compare addresses.
    const std::string field = c.field;
    // Each round sets the id of the field under test and resets the others to 0, so a value cannot
    // come from a neighbouring choice or an earlier round.
    risk->setScenarioId(field == "Scenario" ? c.id : 0);
    risk->setPathwayId(field == "Pathway" ? c.id : 0);
    risk->setCarcId(field == "Carc/Noncarc" ? c.id : 0);
    risk->setAgeId(field == "Age" ? c.id : 0);
    sources.estimation->setLISAModelChoice(field == "LISA TYPE" ? c.id : 0);
    sources.sampleSchemeId = field == "Sample Scheme" ? c.id : 0;
    EXPECT_EQ(lib::ReturnTitleFieldValue(c.field, sources), c.value) << c.field << " " << c.id;
  }
}

// The title kind picks the axis: 1 for x, 2 for y and 7 for depth. Without a column name the
// database field falls back to "Easting" for x only; the other kinds stay empty until a name is
// given.
TEST_F(TitleTemplateTest, DirectionsByTitleKind) {
  const struct {
    long kind;
    const char *kova, *database;
  } cases[] = {{1, "Easting", "Easting"}, {2, "Northing", ""}, {7, "Depth", ""}, {6, "", ""}};
  for (const auto &c : cases) {
    sources.titleKind = c.kind;
    EXPECT_EQ(lib::ReturnTitleFieldValue("KOVA Direction", sources), c.kova) << c.kind;
    EXPECT_EQ(lib::ReturnTitleFieldValue("Database Direction", sources), c.database) << c.kind;
  }
  sources.titleKind = 2;
  sources.yColumnName = "North_m";
  EXPECT_EQ(lib::ReturnTitleFieldValue("Database Direction", sources), "North_m");
}

// The cutoff appears for content 5 and is blank for content 4, although the source still holds
// 2.5. Sources that are null leave their fields blank too.
TEST_F(TitleTemplateTest, CutoffOnlyOnTheCorrelationModelAndAbsentSourcesGiveNothing) {
  sources.indicatorCutoff = 2.5;
  sources.pictureContent = 5;
  EXPECT_EQ(Expand("Cutoff |IK Cutoff Value|"), "Cutoff 2.5");
  sources.pictureContent = 4;
  EXPECT_EQ(Expand("Cutoff |IK Cutoff Value|"), "Cutoff ");
  sources.estimation.reset();
  EXPECT_EQ(Expand("(|Interpolant|)(|Scenario|)"), "()()");
}

// The word is appended without a blank, and the expected text fixes that spelling.
TEST_F(TitleTemplateTest, DecisionBasisRunsTheAnalysisNameTogetherWithBasis) {
  auto types = std::make_shared<clsAnalysisTypes>();
  types->setName(2, "Human Health");
  types->setSelectedAnalysis(2);
  sources.analysisTypes = types;
  EXPECT_EQ(Expand("|Decision Basis|"), "Human HealthBasis");
}

} // namespace
