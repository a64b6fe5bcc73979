/*
 * Tests three state records: the canvas tool flags with the answers derived from them, the picture
 * properties and the query parameters. For the canvas, Read gathers the seven derived answers into
 * one Answers value and Same compares two of them, so each case is a single row of expected
 * booleans. The other two tests cover defaults, cloning and setters that store a value without
 * checking it against its neighbours.
 */
#include <gtest/gtest.h>

#include "main/core/clsCanvasEvents.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsQueryParameters.h"

namespace {
struct Answers {
  // Read and the expected rows fill this by position, so a change of order here must be made in
  // both.
  bool any, nonShift, nonZoomIn, nonZoomOut, nonMeasure, nonJudgmental, nonPolygon;
};
Answers Read(const clsCanvasEvents &c) {
  return {c.CanvasEventInProgress(),      c.NonShiftingEventInProgress(),  c.NonZoomInEventInProgress(),
          c.NonZoomOutEventInProgress(),  c.NonMeasuringEventInProgress(), c.NonJudgmentalEventInProgress(),
          c.NonPolygonEventIsInProgress()};
}
bool Same(const Answers &a, const Answers &b) {
  return a.any == b.any && a.nonShift == b.nonShift && a.nonZoomIn == b.nonZoomIn &&
         a.nonZoomOut == b.nonZoomOut && a.nonMeasure == b.nonMeasure && a.nonJudgmental == b.nonJudgmental &&
         a.nonPolygon == b.nonPolygon;
}
} // namespace

// An answer named for a tool is true when some other tool is on. Zooming in alone therefore makes
// every answer true except nonZoomIn. The flag for measuring actually in progress counts as no
// tool and leaves all seven false.
TEST(clsCanvasEvents, DerivedAnswersForEachSingleTool) {
  struct Case {
    const char *name;
    // A pointer to the setter lets one loop switch on a different flag for each row, on a fresh
    // object each time.
    void (clsCanvasEvents::*set)(bool);
    Answers expected;
  };
  const Case cases[] = {
      {"shift", &clsCanvasEvents::setShiftingPicture, {true, false, true, true, true, true, true}},
      {"zoom in", &clsCanvasEvents::setZoomingIn, {true, true, false, true, true, true, true}},
      {"zoom out", &clsCanvasEvents::setZoomingOut, {true, true, true, false, true, true, true}},
      {"measure", &clsCanvasEvents::setMeasuringDistance, {true, true, true, true, false, true, true}},
      {"judgmental",
       &clsCanvasEvents::setAddingJudgmentalPoints,
       {true, true, true, true, true, false, true}},
      {"polygon", &clsCanvasEvents::setPolygonEditingIsOn, {true, true, true, true, true, true, false}},
      {"measuring started only",
       &clsCanvasEvents::setActualMeasuringInProgress,
       {false, false, false, false, false, false, false}},
  };
  for (const Case &c : cases) {
    clsCanvasEvents events;
    (events.*c.set)(true);
    EXPECT_TRUE(Same(Read(events), c.expected)) << c.name;
  }
  clsCanvasEvents none;
  EXPECT_TRUE(Same(Read(none), {false, false, false, false, false, false, false}));
}

TEST(clsCanvasEvents, TwoToolsMakeEveryAnswerTrueAndSettersTouchNothingElse) {
  clsCanvasEvents events;
  events.setZoomingIn(true);
  events.setShiftingPicture(true);
  // With two tools on, each one is the other tool for its counterpart: shifting makes nonZoomIn
  // true and zooming in makes nonShift true.
  EXPECT_TRUE(Same(Read(events), {true, true, true, true, true, true, true}));
  events.setZoomingOut(true);
  // The tools are not mutually exclusive in this record; a caller that switches tools has to clear
  // the old flag itself.
  EXPECT_TRUE(events.ZoomingIn());
}

TEST(clsPictureProperties, NewRecordIsEmptyAndCloneCopiesEveryField) {
  clsPictureProperties p;
  EXPECT_EQ(p.RadiusMultiplier(), 0);
  EXPECT_EQ(p.PaperStyle(), 0);
  EXPECT_FALSE(p.ShowingGIS());
  p.setDataBlockXSize(5);
  p.setDataBlockYSize(7);
  p.setDataBlockZSize(2);
  p.setYAxisNumberFormat("0.00");
  p.setCurrentYAxisNumberFormat("#.##E+##");
  p.setCurrentMainTitle("Lead");
  auto copy = p.Clone();
  EXPECT_EQ(copy->DataBlockXSize(), 5);
  EXPECT_EQ(copy->DataBlockYSize(), 7);
  EXPECT_EQ(copy->DataBlockZSize(), 2);
  EXPECT_EQ(copy->YAxisNumberFormat(), "0.00");
  EXPECT_EQ(copy->CurrentYAxisNumberFormat(), "#.##E+##");
  copy->setCurrentMainTitle("Zinc");
  EXPECT_EQ(p.CurrentMainTitle(), "Lead");
}

TEST(clsQueryParameters, SettersStoreUncheckedAndTouchNothingElse) {
  clsQueryParameters q;
  EXPECT_EQ(q.BeginningX(), 0);
  EXPECT_FALSE(q.QueryByDate());
  EXPECT_EQ(q.LabelField(), "");
  q.setBeginningX(10);
  // An end of 5 below the beginning of 10 is accepted and kept, so the order of a range is up to
  // the caller.
  q.setEndingX(5);
  q.setEndingZ(4);
  EXPECT_EQ(q.BeginningX(), 10);
  EXPECT_EQ(q.EndingX(), 5);
  // Setting the ending Z does not update the remembered maximum.
  EXPECT_EQ(q.OldMaximumEndingZ(), 0);
}
