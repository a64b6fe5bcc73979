/*
 * Checks how a legend turns a value and a range into a colour, through a 300-entry palette for
 * continuous and grey legends or through thresholds for categorical ones, and how the keyed
 * collection stores legends. Tests fill a legend by hand, call one of its default makers, or fetch
 * a built-in one by name, then compare colours packed as red + 256 * green + 65536 * blue. The
 * lookup exists as a single call returning a Variant, a batch call over spans and a viewer call
 * returning a plain number, and several tests hold these forms to the same answer. A table of
 * precomputed rows near the end runs through both the single and the batch form.
 */
#include "main/core/DefaultLegends.h"
#include "main/core/colLegends.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/vbrt/RtError.h"

namespace {

TEST(clsLegend, NewLegendHoldsTheStatedDefaults) {
  clsLegend legend;
  EXPECT_EQ(legend.NumbersTooHighColor, 255);
  // The sum is Rgb(105, 0, 105) written out, with equal red and blue parts and no green. The
  // fixed-range test meets this default again for 9.9, which lies below its minimum of 10.
  EXPECT_EQ(legend.NumbersTooLowColor, 105 + 65536 * 105);
  EXPECT_TRUE(legend.Editable);
  EXPECT_EQ(legend.NumberOfCategories(), 0);
  // A new legend has no entries, so even index 1 is refused with an error instead of reading as
  // zero.
  EXPECT_THROW(legend.CategoryThreshold(1), vbrt::RtError);
}

TEST(clsLegend, CategoryCountResizesKeepingEntriesAndRefusesBelowOne) {
  clsLegend legend;
  legend.setNumberOfCategories(3);
  legend.setCategoryThreshold(2, 0.5);
  // Shrinking from 3 to 2 must leave entry 2 intact and make entry 3 unreachable, which is why the
  // write to index 3 below has to throw.
  legend.setNumberOfCategories(2);
  EXPECT_EQ(legend.CategoryThreshold(2), 0.5);
  EXPECT_THROW(legend.setCategoryColor(3, 1), vbrt::RtError);
  // The refused call still leaves its mark: the count reads 0 afterwards, while entry 2 can still
  // be read with its old value. Code that catches this error cannot rely on the count and the
  // stored entries agreeing.
  EXPECT_THROW(legend.setNumberOfCategories(0), vbrt::RtError);
  EXPECT_EQ(legend.NumberOfCategories(), 0);
  EXPECT_EQ(legend.CategoryThreshold(2), 0.5);
}

TEST(clsLegend, GrayscalePaletteRunsLinearlyBetweenTheGreyLevels) {
  clsLegend legend;
  legend.MakeADefaultGrayscale();
  EXPECT_EQ(legend.Key(), "Default Grayscale");
  EXPECT_FALSE(legend.Editable);
  ASSERT_EQ(legend.PaletteSize(), 300);
  // Entry 1 lies on the lower end of the first segment, which the segment leaves out.
  EXPECT_EQ(legend.ColorPalette(1), 240);
  // Entry i sits (i - 1) / 299 of the way from grey 240 down to 50. Entry 2 is the first
  // interpolated one, entry 150 gives 240 - 190 * 149 / 299 = 145.3177, and entry 300 lands on 50.
  for (long i : {2L, 150L, 300L}) {
    const double t = static_cast<double>(i - 1) / 299.0;
    EXPECT_NEAR(legend.ColorPalette(i), 240.0 + (50.0 - 240.0) * t, 1e-9) << i;
  }
  // Reading past the end of a built palette gives 0 and does not throw. A legend without a palette
  // behaves differently, as the categorical test below shows.
  EXPECT_EQ(legend.ColorPalette(301), 0);
}

TEST(clsLegend, CategoricalLegendBuildsNoPalette) {
  clsLegend legend;
  // Style 2 marks the legend as categorical. Building must then leave the palette empty, because
  // such a legend takes its colours from its categories.
  legend.Style = 2;
  legend.setNumberOfCategories(2);
  legend.BuildTheColorPalette();
  EXPECT_EQ(legend.PaletteSize(), 0);
}

TEST(colLegends, KeysCompareWithoutCaseAndAnEmptyKeyIsReachableByPositionOnly) {
  colLegends legends;
  auto a = std::make_shared<clsLegend>();
  a->setKey("Default Color");
  // The collection key is passed separately from the legend's own key, so the two can differ.
  legends.Add(a, a->Key());
  EXPECT_THROW(legends.Add(std::make_shared<clsLegend>(), "default color"), vbrt::RtError);
  auto unnamed = std::make_shared<clsLegend>();
  // An empty key is accepted, and the legend is counted and found at position 2. Positions start
  // at 1.
  legends.Add(unnamed, "");
  EXPECT_EQ(legends.Count(), 2);
  EXPECT_EQ(legends.Item(2L), unnamed);
  EXPECT_EQ(legends.Item("DEFAULT COLOR"), a);
}

// Red takes the lowest byte, so pure red is 255 and pure blue is 255 * 65536. Grey levels repeat
// one number in the three parts: Rgb(240, 240, 240) = 240 * 65793 = 15790320.
long Rgb(long r, long g, long b) {
  return r + 256 * g + 65536 * b;
}

// The colour as a whole number, -1 for no colour.
long ColourOf(const vbrt::Variant &colour) {
  // Rounding comes before the cast because the Variant may hold a Double. A packed colour is never
  // negative, so -1 cannot be mistaken for one; black is 0 and stays distinct from no colour.
  return colour.IsEmpty() ? -1 : static_cast<long>(std::nearbyint(colour.ToDouble()));
}

// The returned pointer shares ownership, so the legend outlives the local collection it was
// fetched from.
std::shared_ptr<clsLegend> BuiltIn(const std::string &name) {
  std::vector<std::string> keys;
  std::shared_ptr<colLegends> legends;
  modGeneral::CreateDefaultLegends(keys, legends);
  return legends->Item(name);
}

TEST(clsLegend, DefaultColorPaletteHoldsTheWavelengthColours) {
  clsLegend legend;
  legend.MakeADefaultContinuous();
  ASSERT_EQ(legend.PaletteSize(), 300);
  EXPECT_EQ(legend.ColorPalette(1), Rgb(97, 0, 97));
  EXPECT_EQ(legend.ColorPalette(2), Rgb(100, 0, 102));
  EXPECT_EQ(legend.ColorPalette(150), Rgb(92, 255, 0));
  // Repeating entry 150 as a raw number also pins down Rgb itself: 92 + 256 * 255 = 65372.
  EXPECT_EQ(legend.ColorPalette(150), 65372);
  EXPECT_EQ(legend.ColorPalette(300), Rgb(255, 0, 0));
  // Index 0 and the index just past the end both read as 0, so valid entries run from 1 to 300.
  EXPECT_EQ(legend.ColorPalette(0), 0);
  EXPECT_EQ(legend.ColorPalette(301), 0);
}

TEST(clsLegend, ContinuousValuesFindTheirPaletteIndexRoundingHalfToEven) {
  clsLegend legend;
  legend.MakeADefaultContinuous();
  // The expected entries follow 1 + 299 * (value - minimum) / (maximum - minimum), rounded and
  // then held within 1 to 300. For 0.25 that is 75.75, so 76; for 2 it is 599, held to 300; for -5
  // it is negative, held to 1.
  struct Case {
    double value, minimum, maximum;
    long entry; // 0: no colour
  } cases[] = {
      {0, 0, 1, 1},     {0.25, 0, 1, 76},     {0.5, 0, 1, 150}, // 150.5 goes to the even 150
      {1, 0, 1, 300},   {2, 0, 1, 300},       {-5, 0, 1, 1},
      {-1e20, 0, 1, 0}, {7, 3, 3 + 1e-14, 1}, // a range without width gives the first entry
  };
  for (const Case &c : cases) {
    const vbrt::Variant colour = legend.InterpretColorLegend(c.value, c.minimum, c.maximum);
    // The value -1e20 gives an empty Variant, not the lowest colour, although other values far
    // below the minimum take entry 1.
    if (c.entry == 0) {
      EXPECT_TRUE(colour.IsEmpty()) << c.value;
      continue;
    }
    // A continuous legend hands its colour back as a Double, whereas the grayscale test below
    // expects a Long. Callers that look at the type must handle both.
    EXPECT_EQ(colour.Type(), vbrt::VarType::Double) << c.value;
    EXPECT_EQ(colour.ToDouble(), legend.ColorPalette(c.entry)) << c.value;
  }
}

// A value whose palette position lies beyond what a whole number can hold still takes the
// end of the palette on its side, in the single, batch and viewer forms alike.
TEST(clsLegend, ValuesFarOutsideTheRangeTakeTheEndColourOfTheirSide) {
  clsLegend legend;
  legend.MakeADefaultContinuous();
  const double inf = std::numeric_limits<double>::infinity();
  // The range from 0 to 1e-12 still counts as having a width, so 1 takes the last entry. In the
  // previous test a range about 1e-14 wide gave the first entry even for a value far above it.
  struct Case {
    double value, minimum, maximum;
    long entry;
  } cases[] = {
      {1e17, 0, 1, 300}, {1e300, 0, 1, 300}, {inf, 0, 1, 300}, {1, 0, 1e-12, 300},
      {-1e17, 0, 1, 1},  {-1e300, 0, 1, 1},  {-inf, 0, 1, 1},
  };
  for (const Case &c : cases) {
    // The palette stores doubles, but the entries of this legend are whole numbers, so the cast
    // loses nothing.
    const long expected = static_cast<long>(legend.ColorPalette(c.entry));
    EXPECT_EQ(legend.InterpretColorLegend(c.value, c.minimum, c.maximum).ToDouble(), expected) << c.value;
    EXPECT_EQ(legend.InterpretColorLegendAsColor(c.value, c.minimum, c.maximum), expected) << c.value;
    const double values[] = {c.value};
    // Starting from 0, which is neither end colour, makes a batch call that writes nothing fail
    // the check.
    long colours[] = {0};
    legend.InterpretColorLegend(values, c.minimum, c.maximum, colours);
    EXPECT_EQ(colours[0], expected) << c.value;
  }
  // The expected values above come from the legend's own palette, so they would follow a wrong
  // palette. This check ties the upper end to a fixed colour.
  EXPECT_EQ(static_cast<long>(legend.ColorPalette(300)), Rgb(255, 0, 0)) << "the highest colour is red";
}

TEST(clsLegend, GrayscaleValuesGiveGreyColoursAsWholeNumbers) {
  clsLegend legend;
  legend.MakeADefaultGrayscale();
  // A grayscale palette stores the bare grey level, fraction included. Packing it into red, green
  // and blue happens in the lookup, so ColorPalette and InterpretColorLegend return different
  // kinds of number here.
  EXPECT_NEAR(legend.ColorPalette(150), 145.3177, 1e-4);
  const vbrt::Variant low = legend.InterpretColorLegend(3, 3, 9);
  EXPECT_EQ(low.Type(), vbrt::VarType::Long);
  EXPECT_EQ(ColourOf(low), Rgb(240, 240, 240));
  EXPECT_EQ(ColourOf(legend.InterpretColorLegend(9, 3, 9)), Rgb(50, 50, 50));
  // 3 + 6 * 149/299 lands on entry 150 (145.3177), shown as grey 145.
  EXPECT_EQ(ColourOf(legend.InterpretColorLegend(3 + 6 * 149.0 / 299.0, 3, 9)), Rgb(145, 145, 145));
}

TEST(clsLegend, FixedRangeReplacesThePassedRangeAndColoursValuesOutsideIt) {
  clsLegend legend;
  legend.MakeADefaultContinuous();
  // With the fixed range on, the range passed to the lookup must have no effect. The loop passes
  // -1000 to -999, under which 10 would lie far above the maximum and turn red instead of taking
  // the first entry, Rgb(97, 0, 97).
  legend.FixedContinuousLegend = true;
  legend.FixedContinuousLegendMinimum = 10;
  legend.FixedContinuousLegendMaximum = 20;
  struct Case {
    double value;
    long colour;
  } cases[] = {{20, Rgb(255, 0, 0)}, {20.5, 255}, {9.9, Rgb(105, 0, 105)}, {10, Rgb(97, 0, 97)}};
  for (const Case &c : cases)
    EXPECT_EQ(ColourOf(legend.InterpretColorLegend(c.value, -1000, -999)), c.colour) << c.value;
  // The default colour for values too high is 255, the same as the red at the top of the palette,
  // so 20 and 20.5 look alike above. A different colour proves that 20.5 really takes the separate
  // setting.
  legend.NumbersTooHighColor = Rgb(1, 2, 3);
  EXPECT_EQ(ColourOf(legend.InterpretColorLegend(20.5, 0, 1)), Rgb(1, 2, 3));
}

TEST(clsLegend, CategoricalClassesIncludeTheirUpperBound) {
  auto legend = BuiltIn("Default Categorical");
  // A value equal to a threshold belongs to the class below it: 3 is still blue and 3.0001 is
  // green, 4 is still green and 4.5 is red. The lowest value, -1e20, falls in no class and yields
  // no colour.
  struct Case {
    double value;
    long colour;
  } cases[] = {{3, Rgb(0, 0, 255)}, {3.0001, Rgb(0, 255, 0)}, {1e20, Rgb(255, 0, 0)}, {-1e20, -1},
               {2, Rgb(0, 0, 0)},   {1.5, Rgb(0, 0, 0)},      {4, Rgb(0, 255, 0)},    {4.5, 255}};
  for (const Case &c : cases)
    EXPECT_EQ(ColourOf(legend->InterpretColorLegend(c.value, 0, 1)), c.colour) << c.value;
  EXPECT_DOUBLE_EQ(legend->VirtualCategoryTop, 4.1);
  EXPECT_DOUBLE_EQ(legend->VirtualCategoryBottom, 1.9);
  // With no palette built, even index 1 throws here. The viewer's get_ColorPalette returns 0 in
  // the same situation.
  EXPECT_THROW(legend->ColorPalette(1), vbrt::RtError);
}

TEST(clsLegend, StyleZeroBecomesContinuousAtTheFirstColour) {
  clsLegend legend;
  // Resizing leaves the first threshold at 0, so the two stops span 0 to 1 without setting it. The
  // test sets no Style and builds no palette; the lookup below has to prepare both.
  legend.setNumberOfCategories(2);
  legend.setCategoryThreshold(2, 1);
  legend.setCategoryColor(1, 380);
  legend.setCategoryColor(2, 680);
  EXPECT_EQ(ColourOf(legend.InterpretColorLegend(1, 0, 1)), 255);
  // The lookup changes the legend: Style reads 1 afterwards, so asking for a colour is not a pure
  // read.
  EXPECT_EQ(legend.Style, 1);
}

TEST(clsLegend, GrowingTheCategoriesKeepsTheEntriesAndAddsZeros) {
  auto legend = BuiltIn("Default Categorical");
  legend->setNumberOfCategories(6);
  EXPECT_EQ(legend->CategoryThreshold(4), 4);
  EXPECT_EQ(legend->CategoryColor(4), 255);
  // The added entry starts as threshold 0 and colour 0, below the thresholds before it. A caller
  // that grows a legend has to fill in the new entries before the order of the classes makes
  // sense.
  EXPECT_EQ(legend->CategoryThreshold(6), 0);
  EXPECT_EQ(legend->CategoryColor(6), 0);
}

// Rows computed by tests/main/core/oracles/legend_colours.py from the formulas alone.
struct OracleCase {
  // Selects the setup in OracleLegend; the remaining fields are the lookup's arguments and the
  // packed colour expected from it.
  const char *legend;
  double value, minimum, maximum;
  long colour;
};
// As an example, the Grayscale row with value 35.4889 lies 0.88812 of the way through its range.
// That gives position 266.548, entry 267, grey 70.97, shown as 71, and 71 * 65793 = 4671303. Rows
// with a range about 1e-14 wide expect the first entry in the palette legends, such as 6357089 =
// Rgb(97, 0, 97).
const OracleCase kOracle[] = {
    {"Continuous", -1.5852959041721546, -1.761672351668376, -1.261672351668376, 16772096},
    {"Continuous", -4.517135763731874, -4.5171357637318765, -4.517135763731867, 6357089},
    {"Continuous", -4.493763791343541, -4.4200107522529315, -3.9200107522529315, 6357089},
    {"Continuous", -0.6635431633761404, -0.6635431633761417, -0.6635431633761317, 6357089},
    {"Continuous", 0.510472537913867, 0.5104725379138575, 0.5104725379138675, 6357089},
    {"Continuous", -3.4205422474913285, -3.7619803885035443, -3.2619803885035443, 61695},
    {"Continuous", 0.8299690446040796, 0.8299690446040735, 0.8299690446040835, 6357089},
    {"Continuous", -1.1005873770597692, -1.0331952534921984, -0.5331952534921984, 6357089},
    {"Continuous", 4.745068573486948, 3.5846845904867948, 6.584684590486795, 12320512},
    {"Continuous", 2.159939418775239, 0.40685885532142496, 3.406858855321425, 65461},
    {"Continuous", 1.8200269476120523, 1.820026947612046, 1.820026947612056, 6357089},
    {"Continuous", 1.1983431084397207, 1.3891346892618408, 4.389134689261841, 6357089},
    {"Grayscale", 2.121107657461543, 2.121107657461536, 2.1211076574615464, 15790320},
    {"Grayscale", 35.488956350060114, -0.035855048865082395, 39.96414495113492, 4671303},
    {"Grayscale", 11.904630591292452, -0.34398134160325977, 39.65601865839674, 11974326},
    {"Grayscale", -2.126438047813807, -2.515734151424507, -2.015734151424507, 6052956},
    {"Grayscale", -0.9532095767703752, -2.559034892778471, 0.4409651072215288, 9079434},
    {"Grayscale", 11.875889789584733, 3.7513749557342884, 43.75137495573429, 13224393},
    {"Grayscale", 4.801748474925827, 4.801748474925821, 4.801748474925831, 15790320},
    {"Grayscale", -3.3120439179901475, -3.3503789635642676, -0.35037896356426756, 15592941},
    {"Grayscale", -0.11036899524193274, -0.11036899524194421, -0.1103689952419342, 15790320},
    {"Grayscale", -3.3952812569890236, -4.223795178192045, -1.223795178192045, 12303291},
    {"Grayscale", 22.97591531701125, -1.4982161228083166, 38.501783877191684, 8158332},
    {"Grayscale", -0.43794668698585804, -0.43794668698586925, -0.43794668698585926, 15790320},
    {"Stops", -0.2590166258035567, -0.25901662580355556, -0.25901662580354556, 6357089},
    {"Stops", 9.952270010316596, 2.014920213044239, 42.01492021304424, 16750080},
    {"Stops", -1.64732127769942, -1.1420855755328918, 1.8579144244671082, 6357089},
    {"Stops", -0.0554034565641876, -0.3830471370023414, 0.11695286299765861, 43007},
    {"Stops", 0.37469303750057903, -0.06307005443018543, 0.43692994556981457, 255},
    {"Stops", -3.5280694048307946, -3.7065977798131575, -3.2065977798131575, 65322},
    {"Stops", 0.6807151290083766, 4.168162261800614, 44.16816226180062, 6357089},
    {"Stops", 2.6020860805476618, -0.5081259905066906, 2.4918740094933094, 255},
    {"Stops", 5.55966455824272, 3.1927983783574128, 6.192798378357413, 2815},
    {"Stops", 50.49761823199537, 4.8646708100118605, 44.86467081001186, 255},
    {"Stops", -3.48488207390743, -3.4907909420889105, -2.9907909420889105, 12976258},
    {"Stops", 1.585166769723307, 1.585166769723302, 1.585166769723312, 6357089},
    {"Fixed", 11.947030112574328, 0.8912350373225566, 3.8912350373225566, 16711695},
    {"Fixed", 16.537374093597958, -3.543236075420194, -0.5432360754201939, 65522},
    {"Fixed", 17.66691119990369, -1.8138831888811344, -1.3138831888811344, 40191},
    {"Fixed", 14.393012110840246, 0.1549143307077836, 0.1549143307077936, 65291},
    {"Fixed", 13.572974827779111, 3.7097950115777163, 43.70979501157772, 16774144},
    {"Fixed", 16.880053919599927, -1.0587998402463583, 38.94120015975364, 60159},
    {"Fixed", 21.78534641059253, -4.377521783813124, -4.377521783813115, 255},
    {"Fixed", 12.760751131252807, -0.5937313167524945, -0.5937313167524845, 16747008},
    {"Fixed", 15.934970513863183, -4.474243961097331, -4.474243961097321, 65467},
    {"Fixed", 16.592321681656035, 0.36618687968435637, 3.3661868796843564, 65528},
    {"Fixed", 16.5969658290387, -4.296844238465103, -3.796844238465103, 65528},
    {"Fixed", 21.376552334900598, -3.5144951466910856, -0.5144951466910856, 255},
    {"Categorical", -0.09804318769700249, 1.0227918896200823, 41.02279188962008, 0},
    {"Categorical", 22.391495123322468, 3.4893692648461503, 43.48936926484615, 255},
    {"Categorical", -1.9099455260960883, -1.881476857819806, -1.381476857819806, 0},
    {"Categorical", -0.16342945482801907, -1.573641617569982, 1.426358382430018, 0},
    {"Categorical", 1.9205676884530938, 1.920567688453093, 1.9205676884531029, 0},
    {"Categorical", 4.5359401343826775, 4.520209471006497, 7.520209471006497, 255},
    {"Categorical", 0.4317242588211518, 0.4317242588211432, 0.4317242588211532, 0},
    {"Categorical", -2.0191030965371923, -2.0191030965372003, -2.01910309653719, 0},
    {"Categorical", 0.8258378556783876, -2.3888480277063806, 0.6111519722936194, 0},
    {"Categorical", -1.1702236235255299, -1.443038301770545, -0.943038301770545, 0},
    {"Categorical", 4.863604999808558, 2.7905489133817714, 5.790548913381771, 255},
    {"Categorical", 1.5965372374853766, 1.1322822281354092, 1.6322822281354092, 0},
};

std::shared_ptr<clsLegend> OracleLegend(const std::string &name) {
  auto legend = std::make_shared<clsLegend>();
  if (name == "Grayscale") {
    legend->MakeADefaultGrayscale();
  } else if (name == "Categorical") {
    legend->MakeADefaultCategorical();
  } else if (name == "Stops") {
    legend->Style = 1;
    legend->setNumberOfCategories(4);
    // Unevenly spaced stops make segments of different widths, which the evenly spaced two-stop
    // legend above does not exercise. The arrays count from 0 and the categories from 1, hence k -
    // 1.
    const double t[] = {0, 0.3, 0.7, 1}, c[] = {400, 500, 620, 700};
    for (long k = 1; k <= 4; ++k) {
      legend->setCategoryThreshold(k, t[k - 1]);
      legend->setCategoryColor(k, c[k - 1]);
    }
  } else {
    // Both "Continuous" and "Fixed" come through here. A misspelt name would too, and would be
    // tested as a continuous legend without any error.
    legend->MakeADefaultContinuous();
    if (name == "Fixed") {
      legend->FixedContinuousLegend = true;
      legend->FixedContinuousLegendMinimum = 10;
      legend->FixedContinuousLegendMaximum = 20;
    }
  }
  return legend;
}

TEST(clsLegend, ColoursMatchTheIndependentReferenceOneByOneAndInABatch) {
  for (const OracleCase &c : kOracle) {
    auto legend = OracleLegend(c.legend);
    EXPECT_EQ(ColourOf(legend->InterpretColorLegend(c.value, c.minimum, c.maximum)), c.colour)
        << c.legend << " " << c.value;
    long batch = 0;
    // Spans of length one over the row's value and the local variable let the batch form run on
    // exactly the input of the single form.
    legend->InterpretColorLegend(std::span<const double>(&c.value, 1), c.minimum, c.maximum,
                                 std::span<long>(&batch, 1));
    // The batch writes plain numbers and cannot return an empty Variant, so it marks a missing
    // colour with kNoColor. The test's own -1 has to be translated before comparing.
    EXPECT_EQ(batch, c.colour == -1 ? clsLegend::kNoColor : c.colour) << c.legend << " " << c.value;
  }
}

TEST(clsLegend, BatchOfADisorderedCategoricalLegendScansLikeTheSingleValue) {
  clsLegend legend;
  legend.Style = 2;
  legend.setNumberOfCategories(4);
  // The thresholds 5 and 2 are out of order on purpose. A batch that searched them as a sorted
  // list could pick another class than the single lookup, and the two must agree even here.
  const double t[] = {-1e20, 5, 2, 1e20}, c[] = {1, 2, 3, 4};
  for (long k = 1; k <= 4; ++k) {
    legend.setCategoryThreshold(k, t[k - 1]);
    legend.setCategoryColor(k, c[k - 1]);
  }
  // The values fall on the thresholds 2 and 5, between and beyond them, and on -1e20, where an
  // inclusive or exclusive bound would show.
  const std::vector<double> values = {-3, 1, 2, 3, 5, 6, -1e20};
  // The output is given the size of the input before the call, since the batch writes through a
  // span and a span cannot grow.
  std::vector<long> batch(values.size());
  legend.InterpretColorLegend(values, 0, 1, batch);
  for (size_t i = 0; i < values.size(); ++i) {
    const long single = ColourOf(legend.InterpretColorLegend(values[i], 0, 1));
    EXPECT_EQ(batch[i], single == -1 ? clsLegend::kNoColor : single) << values[i];
  }
}

TEST(clsLegend, TheViewerSeesWholeColoursAndZeroForNoColour) {
  auto legend = BuiltIn("Default Categorical");
  // Calling through the base reference tests the interface the viewer uses, where failures and
  // missing colours come back as 0.
  oxel::ColorLegend &viewer = *legend;
  EXPECT_EQ(viewer.InterpretColorLegendAsColor(3, 0, 1), Rgb(0, 0, 255));
  // Zero is also the packed value of black, so through this interface no colour and black look the
  // same.
  EXPECT_EQ(viewer.InterpretColorLegendAsColor(-1e20, 0, 1), 0);
  EXPECT_EQ(viewer.get_ColorPalette(1), 0); // a categorical legend has no palette
  EXPECT_EQ(viewer.get_CategoryThreshold(99), 0);
  EXPECT_EQ(viewer.get_Style(), oxel::LS_CATEGORICAL);
  // Setting the key through the interface changes the legend's own key, so both views share one
  // stored value.
  viewer.let_key("Renamed");
  EXPECT_EQ(legend->Key(), "Renamed");
  auto colour = BuiltIn("Default Color");
  oxel::ColorLegend &band = *colour;
  EXPECT_EQ(band.InterpretColorLegendAsColor(1, 0, 1), 255);
  EXPECT_EQ(band.get_ColorPalette(1), Rgb(97, 0, 97));
}

TEST(colLegends, RemoveAndItemOfAnAbsentKeyFailAndChangeNothing) {
  colLegends legends;
  // Passing a null legend makes the collection create one, store it under the key and return it.
  auto made = legends.Add(nullptr, "Mine");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(legends.Item("mine"), made);
  EXPECT_THROW(legends.Remove("other"), vbrt::RtError);
  EXPECT_THROW(legends.Item("other"), vbrt::RtError);
  EXPECT_THROW(legends.Item(2L), vbrt::RtError);
  EXPECT_EQ(legends.Count(), 1);
  made->setKey("Renamed");
  EXPECT_EQ(legends.Item("Mine"), made); // the collection key stays
  // Removal goes by the key given to Add, ignoring case, even though the legend itself has since
  // been renamed.
  legends.Remove("MINE");
  EXPECT_EQ(legends.Count(), 0);
}

} // namespace
