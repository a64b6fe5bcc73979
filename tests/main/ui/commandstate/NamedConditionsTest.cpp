#include "main/ui/commandstate/NamedConditions.h"

#include <gtest/gtest.h>

using namespace commandstate;

namespace {

CommandStateInputs OpenProject() {
  CommandStateInputs in;
  in.projectFileType = 1;
  in.projectFileName = "/tmp/site.kvd";
  in.pictureContent = 1;
  in.currentContaminantNumber = 2;
  in.numberOfContaminants = 4;
  in.currentContaminantIsOfficiallyAssigned = true;
  in.canvas = CanvasModes{};
  in.mediaId = 2;
  in.selectedAnalysis = 1;
  in.pictureContentHasNoColorLegend = false;
  return in;
}

} // namespace

TEST(NamedConditionsTest, AFailingTermMakesTheWholeExpressionFail) {
  EXPECT_EQ(And({true, std::nullopt}), std::nullopt);
  EXPECT_EQ(And({false, std::nullopt}), std::nullopt);
  EXPECT_EQ(Or({true, std::nullopt}), std::nullopt);
  EXPECT_EQ(Not(std::nullopt), std::nullopt);
  EXPECT_EQ(And({true, true}), true);
  EXPECT_EQ(And({true, false}), false);
  EXPECT_EQ(Or({false, false}), false);
  EXPECT_EQ(Or({false, true}), true);
}

TEST(NamedConditionsTest, CompatibleFollowsTheMediaOfEachAnalysisType) {
  struct Case {
    long analysis;
    long medium;
    bool compatible;
  };
  const Case cases[] = {{1, 8, true},  {1, 10, true},  {2, 1, true},   {2, 4, true},
                        {2, 5, false}, {2, 10, false}, {3, 3, false},  {3, 5, true},
                        {3, 4, true},  {4, 8, false},  {4, 10, false}, {4, 3, true},
                        {5, 10, true}, {6, 2, true},   {7, 8, false},  {9, 10, false}};
  for (const Case &c : cases) {
    CommandStateInputs in = OpenProject();
    in.selectedAnalysis = c.analysis;
    in.mediaId = c.medium;
    EXPECT_EQ(Compatible(in), c.compatible) << "analysis " << c.analysis << " medium " << c.medium;
  }
}

TEST(NamedConditionsTest, ConditionsOverAMissingMediumOrAnalysisCannotBeEvaluated) {
  CommandStateInputs in = OpenProject();
  in.mediaId.reset();
  EXPECT_EQ(Compatible(in), std::nullopt);
  EXPECT_EQ(Geobayesian(in), std::nullopt);
  EXPECT_EQ(GalleryData(in), std::nullopt);
  in = OpenProject();
  in.selectedAnalysis.reset();
  EXPECT_EQ(Compatible(in), std::nullopt);
  EXPECT_EQ(Custom(in), std::nullopt);
  in = OpenProject();
  in.currentContaminantIsOfficiallyAssigned.reset();
  EXPECT_EQ(Assigned(in), std::nullopt);
}

TEST(NamedConditionsTest, PooledEntriesAreNumberedAboveTheContaminants) {
  CommandStateInputs in = OpenProject();
  in.currentContaminantNumber = 4;
  EXPECT_EQ(Pooled(in), false);
  in.currentContaminantNumber = 5;
  EXPECT_EQ(Pooled(in), true);
}

TEST(NamedConditionsTest, TheMediumNamesTheGeobayesianAndGalleryData) {
  CommandStateInputs in = OpenProject();
  for (long medium : {1L, 2L, 3L, 5L, 8L, 10L, 11L}) {
    in.mediaId = medium;
    EXPECT_EQ(Geobayesian(in), medium == 8) << medium;
    EXPECT_EQ(GalleryData(in), medium == 10) << medium;
  }
}

TEST(NamedConditionsTest, RunConditionsAreComputedOnceFromTheStateAtTheStart) {
  CommandStateInputs in = OpenProject();
  for (long content : {1L, 5L, 12L, 13L, 40L, 41L}) {
    in.pictureContent = content;
    const bool outside = content != 5 && content != 12 && content != 13 && content != 40;
    EXPECT_EQ(ComputeRunConditions(in, false).ContentNotIn_5_12_13_40, outside) << content;
    EXPECT_TRUE(ComputeRunConditions(in, true).ContentNotIn_5_12_13_40) << content;
  }
  EXPECT_TRUE(ComputeRunConditions(in, false).ProjectIsOpen);
  in.projectFileName.clear();
  EXPECT_FALSE(ComputeRunConditions(in, false).ProjectIsOpen);
}

TEST(NamedConditionsTest, AnyCanvasModeEndsNoCanvasEventAndMissingCanvasStateCountsAsOne) {
  CommandStateInputs in = OpenProject();
  EXPECT_TRUE(ComputeRunConditions(in, false).NoCanvasEvent);
  bool CanvasModes::*modes[] = {&CanvasModes::shiftingPicture,    &CanvasModes::measuringDistance,
                                &CanvasModes::zoomingIn,          &CanvasModes::zoomingOut,
                                &CanvasModes::polygonEditingIsOn, &CanvasModes::addingJudgmentalPoints};
  for (auto mode : modes) {
    CommandStateInputs on = OpenProject();
    (*on.canvas).*mode = true;
    EXPECT_FALSE(ComputeRunConditions(on, false).NoCanvasEvent);
  }
  in.canvas.reset();
  EXPECT_FALSE(ComputeRunConditions(in, false).NoCanvasEvent);
}

TEST(NamedConditionsTest, EachToolIsBlockedOnlyByTheOtherModes) {
  CanvasModes measuring;
  measuring.measuringDistance = true;
  EXPECT_FALSE(measuring.NonMeasuringEventInProgress());
  EXPECT_TRUE(measuring.NonZoomInEventInProgress());
  EXPECT_TRUE(measuring.NonZoomOutEventInProgress());
  EXPECT_TRUE(measuring.NonShiftingEventInProgress());
  EXPECT_TRUE(measuring.NonPolygonEventIsInProgress());
  EXPECT_TRUE(measuring.NonJudgmentalEventInProgress());
  CanvasModes polygons;
  polygons.polygonEditingIsOn = true;
  EXPECT_FALSE(polygons.NonPolygonEventIsInProgress());
  EXPECT_TRUE(polygons.NonJudgmentalEventInProgress());
  EXPECT_TRUE(polygons.CanvasEventInProgress());
}

TEST(NamedConditionsTest, CanvasToolsNeedAShownPictureWithALegendBoxOutsideThe3DViewer) {
  CommandStateInputs in = OpenProject();
  EXPECT_EQ(CanvasToolFree(in), true);
  in.showPicturesIn3D = true;
  EXPECT_EQ(CanvasToolFree(in), false);
  in = OpenProject();
  in.nullPictureIsShown = true;
  EXPECT_EQ(CanvasToolFree(in), false);
  in = OpenProject();
  in.pictureContentHasNoColorLegend = true;
  EXPECT_EQ(CanvasToolFree(in), false);
}
