// The point risk map: samples coloured by their risk or dose value when the risk scenario
// can be computed, else a cleared picture and the reason.
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/clsSpatialMapper.h"
#include "tests/main/plot/MapRenderTestSupport.h"

namespace {

constexpr long kWhite = Rgb(255, 255, 255), kBrown = Rgb(174, 116, 58);

// Two samples on a canvas in map units, with values 20 and 90 in a legend range of 0 to 100. Each
// test sets riskScenarioPossible itself before drawing, as that flag decides between the map and
// the cleared picture.
class PointRiskMapTest : public ::testing::Test, protected MapRenderFixture {
protected:
  void SetUp() override {
    kova::CurrentSession().SetCurrentContaminant(1);
    kova::CurrentSession().Contaminants().count = 3;
    modGlobalVariables::gsStatusGeneratingGraphic = "Generating Graphic . . . ";
    map.setNumberOfData(2);
    SetSample(1, 30, 30, 20);
    SetSample(2, 70, 60, 90);
    map.PlotDataAsCircles_BlocksIfFalse = true;
    map.PictureContent = 18;
    map.StatusBarMessage = "Total risk";
  }
  // The settings belong to the session and outlive the fixture, so the flag is put back to 0 for
  // the tests that follow.
  void TearDown() override { kova::CurrentSession().Settings().riskScenarioPossible = 0; }
  long LegendColor(double v) { return map.Legend->InterpretColorLegendAsColor(v, 0, 100); }
  clsSpatialMapper mapper;
};

TEST_F(PointRiskMapTest, SamplesTakeTheirRiskColoursOverFrameAndBoundary) {
  kova::CurrentSession().Settings().riskScenarioPossible = 1;
  EXPECT_TRUE(mapper.DrawPointRiskMap(map, nullptr));
  EXPECT_TRUE(responder.prompts().empty());
  // The colour is read 0.6 units right of and above the centre (30, 30), so the circle must reach
  // about 0.85 units out to pass.
  EXPECT_EQ(canvas.Point(30.6, 30.6), LegendColor(20));
  EXPECT_EQ(canvas.Point(70.6, 60.6), LegendColor(90));
  EXPECT_TRUE(ColourNear(canvas, 50, 10, kBrown)) << "site boundary";
  EXPECT_NE(legendBox.Point(0.75, -5), kWhite) << "legend drawn";
  // The progress text has given way to the map's own message by the time drawing ends.
  EXPECT_EQ(Status(), QStringLiteral("Total risk"));
}

TEST_F(PointRiskMapTest, ImpossibleScenarioClearsThePictureAndSaysWhy) {
  // Blackens the whole picture first; white at the points below then proves that the refused map
  // cleared it, not merely that nothing was drawn.
  canvas.Line(0, 0, 100, 100, 0, forms::Canvas::BoxStyle::BoxFilled);
  kova::CurrentSession().Settings().riskScenarioPossible = 0;
  EXPECT_FALSE(mapper.DrawPointRiskMap(map, nullptr));
  EXPECT_EQ(canvas.Point(30.6, 30.6), kWhite) << "cleared, no samples";
  EXPECT_EQ(canvas.Point(50, 50), kWhite);
  // The reason arrives as a failure text and not through the responder, and the status bar still
  // ends on the map's message.
  EXPECT_TRUE(responder.records().empty());
  EXPECT_EQ(
      FailureTexts(),
      (QStringList{"Selected risk scenario is not possible for this particular contaminant due differing "
                   "properties  or lacking data in the toxicological profile.  To determine the cause, press "
                   "the Scenario button.  If the scenario has not changed then  there is not enough "
                   "toxicological data to produce requested result.  If it has changed then the "
                   "toxicological profile of this contaminant is different and KOVA has made another choice "
                   "for risk modeling.  Alter this choice if needed and apply again."}));
  EXPECT_EQ(Status(), QStringLiteral("Total risk"));
}

TEST_F(PointRiskMapTest, AFailureIsKeptWithItsNumberAndEndsTheDrawing) {
  kova::CurrentSession().Settings().riskScenarioPossible = 1;
  // The scenario is possible here, so the missing status bar is what stops the drawing. The error
  // number 91 must appear in the kept text, and the call returns false instead of throwing.
  map.TheStatusBar = nullptr; // the first status step fails
  EXPECT_FALSE(mapper.DrawPointRiskMap(map, nullptr));
  EXPECT_TRUE(responder.records().empty());
  EXPECT_EQ(FailureTexts(), (QStringList{"An unexpected error occurred while drawing the map. Err=91"}));
  EXPECT_EQ(canvas.Point(30.6, 30.6), kWhite) << "nothing drawn after the failure";
}

} // namespace
