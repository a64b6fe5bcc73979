#include <gtest/gtest.h>

#include <cmath>

#include "platform/vbrt/RtError.h"
#include "viewer3d/scene/clsAxesForCube.h"
#include "viewer3d/scene/clsCube.h"
#include "viewer3d/util/modOpenGLUtilities.h"

using namespace oxel;

namespace {
clsCube Box(double x1, double y1, double z1) {
  clsCube box;
  box.setxRight(x1);
  box.setytop(y1);
  box.setZTop(z1);
  return box;
}

struct Events {
  explicit Events(clsAxesForCube &axes) {
    axes.DrawingNumbersOptionsChanged = [this](clsAxesForCube &) { ++numbers; };
    axes.NorthArrowOptionsChanged = [this](clsAxesForCube &) { ++arrow; };
  }
  int numbers = 0, arrow = 0;
};
} // namespace

TEST(clsAxesForCube, AFreshObject) {
  const clsAxesForCube axes;
  const char *titles[3] = {"Easting", "Northing", "Depth"};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 4; ++j) {
      const clsaxis &axis = axes.getAxis(i, j);
      EXPECT_EQ(axis.strTitleforAxis(), titles[i - 1]);
      EXPECT_EQ(axis.ColorArray(1) + axis.ColorArray(2) + axis.ColorArray(3), 0);
      EXPECT_EQ(axis.Alpha_for_Transparency(), 1);
      EXPECT_EQ(axis.bDrawTopNumberonAxis(), i != 3);
      EXPECT_EQ(axis.bDrawBottomNumberonAxis(), i != 3);
      EXPECT_TRUE(axis.bDrawTitleOnBothSidesWithCulling());
    }
  EXPECT_TRUE(axes.bShowClosestAxesOnly());
  EXPECT_TRUE(axes.bShowNorthArrow());
  EXPECT_EQ(axes.getAxisTitle(4), "");
  EXPECT_THROW(axes.getAxis(4, 1), vbrt::RtError);
  EXPECT_THROW(axes.getAxis(1, 0), vbrt::RtError);
}

TEST(clsAxesForCube, LayingTheAxesOnTheCube) {
  clsAxesForCube axes;
  Events events(axes);
  const clsCube box = Box(100, 200, 50);
  axes.SetThingsUpUsingClsCube(&box);
  EXPECT_EQ(events.arrow, 1);
  EXPECT_EQ(events.numbers, 0);
  EXPECT_EQ(axes.NorthArrow().getX(), 110);
  EXPECT_EQ(axes.NorthArrow().getYStart(), 220);
  EXPECT_EQ(axes.NorthArrow().getZ(), 55);
  EXPECT_EQ(axes.NorthArrow().getLength(), 30);
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(axes.getAxis(1, j).LetterHeight(), 10) << "100 / (2 x 5 ticks)";
    EXPECT_EQ(axes.getAxis(1, j).LetterWidth(), 10);
    EXPECT_EQ(axes.getAxis(2, j).LetterHeight(), 20);
  }
  EXPECT_EQ(axes.yMaximum(), 200);
  EXPECT_EQ(axes.getAxis(3, 4).basePoint().strWriteOut(), "(1.00E+2, 2.00E+2, 0.00E+0)");
  EXPECT_EQ(axes.getAxis(2, 2).endPoint().strWriteOut(), "(1.00E+2, 2.00E+2, 0.00E+0)");
  EXPECT_EQ(axes.getAxis(1, 2).enmWhichSideAxisLabelIsOn(), 0);
  EXPECT_TRUE(axes.getAxis(3, 1).bIgnore_Y_ViewPointCorrection());
  axes.SetThingsUpUsingClsCube(&box);
  EXPECT_EQ(events.arrow, 1) << "the same cube moves nothing";
  axes.SetThingsUpUsingClsCube(nullptr);
  EXPECT_EQ(axes.xMaximum(), 100);
}

TEST(clsAxesForCube, AStoredTickCountOfZeroSizesTheLettersAsFiveTicks) {
  clsAxesForCube axes;
  axes.setAxisNumberTicks(1, 0);
  const clsCube box = Box(100, 200, 50);
  axes.SetThingsUpUsingClsCube(&box);
  EXPECT_EQ(axes.getAxis(1, 1).LetterHeight(), 10);
  EXPECT_TRUE(std::isfinite(axes.getAxis(1, 3).LetterWidth()));
}

TEST(clsAxesForCube, NumberOptionsAnnounceTheirChanges) {
  clsAxesForCube axes;
  Events events(axes);
  axes.setAxisMinimum(1, axes.getAxisMinimum(1));
  EXPECT_EQ(events.numbers, 1) << "always announced";
  axes.setAxisMaximum(2, 500);
  EXPECT_EQ(axes.getAxis(2, 3).Maximum(), 500);
  EXPECT_EQ(events.numbers, 2);
  const double letters = axes.getAxis(1, 1).LetterHeight();
  axes.setAxisNumberTicks(1, 5);
  EXPECT_EQ(events.numbers, 2);
  axes.setAxisNumberTicks(1, 7);
  EXPECT_EQ(events.numbers, 3);
  EXPECT_EQ(axes.getAxis(1, 4).NumberofTickMarks(), 7);
  EXPECT_EQ(axes.getAxis(1, 1).LetterHeight(), letters);
  axes.setbShowNorthArrow(true);
  EXPECT_EQ(events.numbers, 3);
  axes.setbShowNorthArrow(false);
  EXPECT_EQ(events.numbers, 4);
  axes.setIncludeNumberonAxisAtZMin(3, false);
  EXPECT_EQ(events.numbers, 4);
  axes.getAxis(3, 3).setbDrawBottomNumberonAxis(true);
  EXPECT_TRUE(axes.getIncludeNumberonAxisAtZMin(3)) << "any edge";
  axes.getAxis(3, 3).setbDrawTopNumberonAxis(true);
  EXPECT_FALSE(axes.getIncludeNumberonAxisAtZMax(3)) << "edge 1 only";
}

TEST(clsAxesForCube, TitlesReachTheAxesOnlyWhenTheyChange) {
  clsAxesForCube axes;
  axes.getAxis(1, 2).setStrTitleforAxis("changed by hand");
  axes.setXAxisTitle("Easting");
  EXPECT_EQ(axes.getAxis(1, 2).strTitleforAxis(), "changed by hand");
  axes.setXAxisTitle("East (m)");
  EXPECT_EQ(axes.getAxis(1, 2).strTitleforAxis(), "East (m)");
}

TEST(clsAxesForCube, SwitchingClosestOnlyOffKeepsTheNumbersOfTheLastDraw) {
  clsAxesForCube axes;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 4; ++j)
      axes.getAxis(i, j).setbNumbersDrawnLastTime(j == 2);
  axes.setbShowClosestAxesOnly(false);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 4; ++j)
      EXPECT_EQ(axes.getAxis(i, j).bDrawNumbers(), j == 2);
}

TEST(clsAxesForCube, TheClosestEdgeAndTheNextClosest) {
  clsAxesForCube axes;
  const clsCube box = Box(100, 100, 100);
  axes.SetThingsUpUsingClsCube(&box);
  // A viewer near the vertical edge at (xMax, yMax): z edge 4.
  const cls3dPoint viewer(130, 120, 60);
  clsaxis &closest = axes.ClsAxisClosestAxistoViewPoint_SetsClosestPropertyToo(3, viewer, true);
  EXPECT_EQ(&closest, &axes.getAxis(3, 4));
  // The nearer ends of z edges 1 to 4 by hand: (0,0,100), (100,0,100), (0,100,100), (100,100,100).
  const double d[4] = {std::hypot(130, 120, 40), std::hypot(30, 120, 40), std::hypot(130, 20, 40),
                       std::hypot(30, 20, 40)};
  for (int j = 1; j <= 4; ++j)
    EXPECT_NEAR(axes.getAxis(3, j).DistancetoPoint(viewer), d[j - 1], 1e-9);
  EXPECT_TRUE(axes.getAxis(3, 2).bIsNextClosest()) << "the nearest of the others with numbers on";
  // A tie goes to the lower edge.
  clsaxis &tie = axes.ClsAxisClosestAxistoViewPoint_SetsClosestPropertyToo(3, cls3dPoint(50, -10, 0), false);
  EXPECT_EQ(&tie, &axes.getAxis(3, 1));
  // With no other edge showing numbers, the closest is its own next closest.
  for (int j = 1; j <= 4; ++j)
    axes.getAxis(1, j).setbDrawNumbers(false);
  axes.ClsAxisClosestAxistoViewPoint_SetsClosestPropertyToo(1, viewer, false);
  for (int j = 1; j <= 4; ++j)
    EXPECT_EQ(axes.getAxis(1, j).bIsNextClosest(), axes.getAxis(1, j).bIsClosest());
}

TEST(clsAxesForCube, LongestAxisAfterScalingAndLookUpsByName) {
  clsAxesForCube axes;
  const clsCube box = Box(100, 100, 20);
  axes.SetThingsUpUsingClsCube(&box);
  EXPECT_EQ(axes.enmWhichDimensionHasLongestAxisAfterScaling(1, 1, 1), 1);
  EXPECT_EQ(axes.enmWhichDimensionHasLongestAxisAfterScaling(1, 1, 10), 3);
  EXPECT_EQ(axes.enmWhichDimensionHasLongestAxisAfterScaling(1, 1, 5), 1)
      << "a tie keeps the lower dimension";
  const clsaxis &axis = axes.getAxis(2, 3);
  EXPECT_EQ(axes.GetMemberbyOpenGLName_ReturnNothingIfNotThere(axis.CurrentNameforOpenGLSelection()), &axis);
  EXPECT_EQ(axes.GetMemberbyOpenGLName_ReturnNothingIfNotThere(2), nullptr) << "a data point's name";
}

TEST(clsAxesForCube, SavedKeysAndTheDefaultsOfAViewWithoutThem) {
  clsAxesForCube axes;
  axes.setExtraPrefixForNextSaveLoad("P_CVIEW3D");
  axes.setAxisNumberTicks(3, 8);
  axes.setZAxisTitle("Depth (m)");
  CViewSaver saver;
  axes.saveProperties(saver);
  EXPECT_EQ(saver.getLongValue("P_CVIEW3D_AXESFORCUBE_Axis_3_2_Axis_NumberTickMarks", -1), 8);
  EXPECT_EQ(saver.getStringValue("P_CVIEW3D_AXESFORCUBE_ZAxisTitle", ""), "Depth (m)");
  // 3 titles, 4 colour values, the alpha, the letter-size dimension, the longest-axis and
  // north-arrow flags; per axis a title, 4 colour values, alpha, side, ticks, 2 letter
  // sizes and 14 flags.
  EXPECT_EQ(saver.keys().size(), 11u + 12 * 24);

  clsAxesForCube loaded;
  Events events(loaded);
  loaded.setExtraPrefixForNextSaveLoad("P_CVIEW3D");
  loaded.loadProperties(saver);
  EXPECT_EQ(loaded.getAxis(3, 2).NumberofTickMarks(), 8);
  EXPECT_EQ(loaded.ZAxisTitle(), "Depth (m)");
  EXPECT_EQ(loaded.getAxis(3, 2).strTitleforAxis(), "Depth (m)");
  EXPECT_EQ(events.numbers + events.arrow, 0);

  clsAxesForCube empty;
  empty.setExtraPrefixForNextSaveLoad("P");
  CViewSaver none;
  empty.loadProperties(none);
  EXPECT_EQ(empty.XAxisTitle(), "X Axis");
  EXPECT_EQ(empty.ZAxisTitle(), "Z Axis");
  EXPECT_EQ(empty.Alpha_for_Transparency(), 1);
  EXPECT_TRUE(empty.bShowNorthArrow());
  const clsaxis &axis = empty.getAxis(1, 1);
  EXPECT_EQ(axis.NumberofTickMarks(), 10);
  EXPECT_EQ(axis.LetterHeight(), 10);
  EXPECT_FALSE(axis.bMoveWithViewPoint());
  EXPECT_TRUE(axis.bIgnore_Y_ViewPointCorrection());
  EXPECT_TRUE(axis.bIsClosest());
  EXPECT_TRUE(axis.bDrawnLastTime());
}

TEST(clsaxis, TickTextsCountFromTheMinimum) {
  struct Case {
    double minimum, maximum;
    long ticks;
    bool negate;
    std::vector<std::string> texts;
  };
  const std::vector<Case> cases{
      {0, 30, 4, true, {"0.00E+0", "-1.00E+1", "-2.00E+1", "-3.00E+1"}},
      {-10, 0, 3, true, {"1.00E+1", "5.00E+0", "0.00E+0"}},
      {0, 30, 2, false, {"0.00E+0", "3.00E+1"}},
      {10, 0, 3, false, {"1.00E+1", "1.50E+1", "2.00E+1"}}, // the last is 2 x Minimum - Maximum
      {7, 7, 3, false, {"7.00E+0", "7.00E+0", "7.00E+0"}},
      {5, 30, 1, false, {"5.00E+0"}}, // one tick: at Minimum
      {0, 40, 0, false, {"0.00E+0", "1.00E+1", "2.00E+1", "3.00E+1", "4.00E+1"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.minimum << " to " << c.maximum << ", " << c.ticks << " ticks");
    clsaxis axis;
    axis.setMinimum(c.minimum);
    axis.setMaximum(c.maximum);
    axis.setNumberofTickMarks(c.ticks);
    std::vector<std::string> texts;
    for (const auto &tick : axis.Ticks(c.negate, "0.00E+0"))
      texts.push_back(tick.text);
    EXPECT_EQ(texts, c.texts);
  }
  clsaxis inner;
  inner.setbDrawBottomNumberonAxis(false);
  inner.setbDrawTopNumberonAxis(false);
  inner.setMaximum(40);
  const auto ticks = inner.Ticks(false, "0.00E+0");
  ASSERT_EQ(ticks.size(), 3u);
  EXPECT_EQ(ticks.front().position, 10);
  clsaxis zero;
  zero.setNumberofTickMarks(-2);
  zero.Ticks(false, "0.00E+0");
  EXPECT_EQ(zero.NumberofTickMarks(), 5) << "for good";
}

TEST(clsaxis, EndPointAndDistances) {
  clsaxis axis;
  axis.setbasePoint(std::make_shared<cls3dPoint>(1, 1, 1));
  axis.setBasePoint_Two_GivesCoincidentLineforAxis(std::make_shared<cls3dPoint>(1, 3, 1));
  axis.setMinimum(50);
  axis.setMaximum(10);
  EXPECT_EQ(axis.Length(), 40);
  EXPECT_EQ(axis.LengthofAxis(), 40);
  EXPECT_EQ(axis.endPoint().strWriteOut(), "(1.00E+0, 4.10E+1, 1.00E+0)");
  EXPECT_EQ(axis.DistancetoPoint_SendCoordinates(1, 45, 1), 4);
  axis.setBasePoint_WhereStartofAxisIs(std::make_shared<cls3dPoint>(0, 0, 0));
  EXPECT_EQ(axis.VectorforDeterminingRotation_CalculatedfromBasePoints().y(), 2) << "direction kept";
  axis.setbasePoint(std::make_shared<cls3dPoint>(1, 3, 1));
  EXPECT_EQ(axis.endPoint().strWriteOut(), "(1.00E+0, 3.00E+0, 1.00E+0)") << "coincident points";
}

namespace {
std::vector<std::string> tickTexts(clsaxis &axis, double minimumSpacing = 0, std::string *pattern = nullptr) {
  std::vector<std::string> texts;
  for (const auto &tick : axis.Ticks(false, "0.00E+0", minimumSpacing, pattern))
    texts.push_back(tick.text);
  return texts;
}
} // namespace

// Each tick's number is its position: an easting axis of a UTM site reads 512250 where three
// digits showed "4.38E+6" at every tick and four "5.123E+5", 50 m off; an axis whose positions
// three digits write keeps the view's pattern; positions that no six decimals write (a third)
// are written to a five-hundredth of the step (0.333).
TEST(clsaxis, EveryNumberIsItsTicksPosition) {
  struct Case {
    double minimum, maximum;
    long ticks;
    std::string pattern;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {4380000, 4380896, 5, "0", {"4380000", "4380224", "4380448", "4380672", "4380896"}},
      {512000, 512896, 3, "0", {"512000", "512448", "512896"}},
      {512000, 513000, 5, "0", {"512000", "512250", "512500", "512750", "513000"}},
      {500000, 501200, 5, "0", {"500000", "500300", "500600", "500900", "501200"}},
      {4235000, 4235800, 5, "0", {"4235000", "4235200", "4235400", "4235600", "4235800"}},
      {512000, 512925, 5, "0.00", {"512000.00", "512231.25", "512462.50", "512693.75", "512925.00"}},
      // A grid's edges as the program lays them (20 blocks of 47.625 m from 512044.8).
      {512044.8,
       512997.3,
       5,
       "0.000",
       {"512044.800", "512282.925", "512521.050", "512759.175", "512997.300"}},
      {0, 23, 5, "0.00", {"0.00", "5.75", "11.50", "17.25", "23.00"}},
      {0, 1, 4, "0.000", {"0.000", "0.333", "0.667", "1.000"}},
      // The steps end a hair below zero (-1.1E-16): the last tick is at zero.
      {-0.9, 0, 4, "0.00E+0", {"-9.00E-1", "-6.00E-1", "-3.00E-1", "0.00E+0"}},
      {0, 0.825, 4, "0.00E+0", {"0.00E+0", "2.75E-1", "5.50E-1", "8.25E-1"}},
      {0, 30, 5, "0.00E+0", {"0.00E+0", "7.50E+0", "1.50E+1", "2.25E+1", "3.00E+1"}},
      {7, 7, 3, "0.00E+0", {"7.00E+0", "7.00E+0", "7.00E+0"}},     // one value: nothing to tell apart
      {1e15, 1.001e15, 2, "0.000E+0", {"1.000E+15", "1.001E+15"}}, // too long for plain numbers
  };
  for (const Case &c : cases) {
    clsaxis axis;
    axis.setMinimum(c.minimum);
    axis.setMaximum(c.maximum);
    axis.setNumberofTickMarks(c.ticks);
    std::string pattern;
    EXPECT_EQ(tickTexts(axis, 0, &pattern), c.texts) << c.minimum;
    EXPECT_EQ(pattern, c.pattern) << c.minimum;
  }
}

// Numbers never print on top of each other: where the axis is too short for its tick count
// at the numbers' height (a depth axis of a few metres at a Z-Scale of 1 among axes hundreds
// of metres long), fewer ticks are drawn, evenly spread over the axis.
TEST(clsaxis, TicksCloserThanTheirNumbersAreThinnedOut) {
  struct Case {
    double spacing;
    std::vector<double> positions;
  };
  const Case cases[] = {
      {0, {0, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.25, 2.5}}, // no limit
      {0.25, {0, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.25, 2.5}},
      {1, {0, 1.25, 2.5}},
      {2.5, {0, 2.5}},
      {40, {0}},
  };
  for (const Case &c : cases) {
    clsaxis axis;
    axis.setMinimum(0);
    axis.setMaximum(2.5);
    axis.setNumberofTickMarks(11);
    std::vector<double> positions;
    for (const auto &tick : axis.Ticks(false, "0.00E+0", c.spacing))
      positions.push_back(tick.position);
    ASSERT_EQ(positions.size(), c.positions.size()) << c.spacing;
    for (std::size_t k = 0; k < positions.size(); ++k)
      EXPECT_NEAR(positions[k], c.positions[k], 1e-12) << c.spacing;
    EXPECT_EQ(axis.NumberofTickMarks(), 11) << "the axis keeps its setting";
  }
}

// A depth axis leaves its end numbers to the easting and northing axes that meet it there;
// on a short depth axis (one layer) its other numbers keep clear of those corners by the room
// a number takes, so that none prints over the corner's number. Ends that draw their own
// numbers keep every tick.
TEST(clsaxis, TicksNearAnEndLeftToAnotherAxisShowNoNumber) {
  struct Case {
    bool ends;
    double clearance;
    std::vector<double> positions;
  };
  const Case cases[] = {
      {false, 0, {0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.25}},
      {false, 0.25, {0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.25}},
      {false, 0.6, {0.75, 1, 1.25, 1.5, 1.75}},
      {false, 1.25, {1.25}},
      {false, 1.3, {}},
      {true, 1.3, {0, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.25, 2.5}},
  };
  for (const Case &c : cases) {
    clsaxis axis;
    axis.setMinimum(0);
    axis.setMaximum(2.5);
    axis.setNumberofTickMarks(11);
    axis.setbDrawBottomNumberonAxis(c.ends);
    axis.setbDrawTopNumberonAxis(c.ends);
    std::vector<double> positions;
    for (const auto &tick : axis.Ticks(false, "0.00E+0", 0, nullptr, c.clearance))
      positions.push_back(tick.position);
    ASSERT_EQ(positions.size(), c.positions.size()) << c.clearance;
    for (std::size_t k = 0; k < positions.size(); ++k)
      EXPECT_NEAR(positions[k], c.positions[k], 1e-12) << c.clearance;
  }
}

// Where a title starts along an axis 10 long, keeping 2 from the ends met by other axes'
// numbers (worked by hand): in the room between them when it fits, else from the one met
// end away from it, else centred on the axis. Ends showing their own numbers need no room.
TEST(clsaxis, TheTitleKeepsOffTheEndsWhereOtherAxesPrintNumbers) {
  struct Case {
    bool ownEnds, base, end;
    double title, start;
  };
  const Case cases[] = {
      {false, false, true, 4, 2}, {false, false, true, 12, -4}, {false, true, false, 12, 2},
      {false, true, true, 4, 3},  {false, true, true, 12, -1},  {false, false, false, 12, -1},
      {true, true, true, 4, 3},   {true, true, true, 12, -1},
  };
  for (const Case &c : cases) {
    clsaxis axis;
    axis.setMinimum(0);
    axis.setMaximum(10);
    axis.setbDrawBottomNumberonAxis(c.ownEnds);
    axis.setbDrawTopNumberonAxis(c.ownEnds);
    axis.setEndsMetByNumbers(c.base, c.end);
    EXPECT_DOUBLE_EQ(axis.TitleStart(c.title, 2), c.start)
        << c.ownEnds << c.base << c.end << " title " << c.title;
  }
}

// Only an end that another axis prints a number at keeps the ticks off: met at its end
// alone, the axis of the table above shows the ticks from 0.25 up to 1.75.
TEST(clsaxis, OnlyEndsWithAnotherAxissNumberKeepTheTicksOff) {
  clsaxis axis;
  axis.setMinimum(0);
  axis.setMaximum(2.5);
  axis.setNumberofTickMarks(11);
  axis.setbDrawBottomNumberonAxis(false);
  axis.setbDrawTopNumberonAxis(false);
  axis.setEndsMetByNumbers(false, true);
  std::vector<double> positions;
  for (const auto &tick : axis.Ticks(false, "0.00E+0", 0, nullptr, 0.6))
    positions.push_back(tick.position);
  const std::vector<double> expected = {0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75};
  ASSERT_EQ(positions.size(), expected.size());
  for (std::size_t k = 0; k < positions.size(); ++k)
    EXPECT_NEAR(positions[k], expected[k], 1e-12);
}
