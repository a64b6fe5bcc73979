// The variography sections of a report on the QuickStart project: the directions of the
// ordinary semi-variogram and of every indicator threshold, side by side or alone as their
// parameters are given, compared line by line with the report format.
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "tests/main/results/sections/SectionsTestSupport.h"

namespace {

using namespace modAutoDocumentationHTML;
using Lines = std::vector<std::string>;

// Section() pairs values[r] with the name at the same index, so the rows of kBoth must keep this
// order and a list may hold at most ten rows.
const char *const kRowNames[] = {"Caption",
                                 "Lag Number",
                                 "Lag Length",
                                 "Lag Tolerance",
                                 "Horizontal Angle",
                                 "Horizontal Angle Tolerance",
                                 "Horizontal Bandwidth",
                                 "Z Angle",
                                 "Z Angle Tolerance",
                                 "Z Bandwidth"};

// A parameterized 2D direction; its Z members are left unset (-999).
void Parameterize(clsVariographyDirection &d, const std::string &caption, long lags, double length) {
  d.Caption = caption;
  d.LagNumber = lags;
  d.LagLength = length;
  // Half the lag length makes this row differ from the one above it: 12.5 gives 6.25 and 25 gives
  // 12.5, as kBoth lists them.
  d.LagTolerance = length / 2;
  d.HorizontalAngle = 45.0;
  d.HorizontalAngleTolerance = 22.5;
  // A value this large is expected in exponent form, "1E+20", so the number format is tested along
  // with the layout.
  d.HorizontalBandwidth = 1e20;
}

// The section of one cutoff: heading, table, the rows given as their value cells, option.
Lines Section(const std::string &heading, const std::vector<Lines> &values, bool option) {
  // With no values the result is still four lines: heading, table opening, table end and option. A
  // section without a parameterized direction is expected to look like that.
  Lines lines{"<br> <li> " + heading + " </li>", "<br> <table width = 500 border = 1>"};
  for (std::size_t r = 0; r < values.size(); ++r) {
    std::string row = std::string(" <tr><td>") + kRowNames[r] + "</td><td>";
    // The separator goes before each cell but the first, so {"12", "8"} becomes "12</td><td>8"
    // between the row's outer tags.
    for (std::size_t c = 0; c < values[r].size(); ++c)
      row += (c ? "</td><td>" : "") + values[r][c];
    lines.push_back(row + "</td></tr>");
  }
  lines.emplace_back(" </table>");
  lines.push_back(std::string(" <p> Use Only Selected Data = ") + (option ? "True" : "False") + " </p>");
  return lines;
}

class VariographySections : public sectionstest::SectionsTest {
protected:
  clsVariographySet &Set() {
    // The set is looked up on each call under the current contaminant's number as text, so the
    // result follows SetCurrentContaminant. The pointer is dereferenced unchecked: call this while
    // the contaminant has a set.
    return *kova::CurrentSession().Records().variographySets->Item(
        std::to_string(kova::CurrentSession().CurrentContaminant()));
  }
  Lines Written(bool indicator) {
    // Starting the page again lets one test call Written several times and compare each result
    // with the lines of the latest call alone.
    BeginPageAgain();
    EXPECT_TRUE(indicator ? DocumentIndicatorVariographyParameters(kova::CurrentSession(), report)
                          : DocumentOrdinaryVariographyParameters(kova::CurrentSession(), report));
    return Appended();
  }
};

// The values of the directions made by Parameterize(d, "East <&>", 12, 12.5) and
// Parameterize(d, "North", 8, 25), in the general number form (Python format(x, '.15G')).
const std::vector<Lines> kBoth{{"East &lt;&amp;&gt;", "North"},
                               {"12", "8"},
                               {"12.5", "25"},
                               {"6.25", "12.5"},
                               {"45", "45"},
                               {"22.5", "22.5"},
                               {"1E+20", "1E+20"},
                               {"-999", "-999"},
                               {"-999", "-999"},
                               {"-999", "-999"}};

// Picks cell c of each row and wraps it as a one-cell row, the shape Section() expects for a
// single direction. The index is not checked; for kBoth it must be 0 or 1.
std::vector<Lines> Column(const std::vector<Lines> &both, std::size_t c) {
  std::vector<Lines> one;
  for (const Lines &row : both)
    one.push_back({row[c]});
  return one;
}

TEST_F(VariographySections, OrdinaryDirectionsSideBySideOrAlone) {
  // After the reset neither direction has parameters, so the first expectation is a table without
  // rows. The steps below change the same cutoff, so their order matters.
  Set().ReSetClass(-999);
  clsVariographyCutoff &cutoff = Set().Cutoff(0);
  EXPECT_EQ(Written(false), Section("Ordinary Semi-variogram", {}, false));
  Parameterize(cutoff.Major, "East <&>", 12, 12.5);
  EXPECT_EQ(Written(false), Section("Ordinary Semi-variogram", Column(kBoth, 0), false));
  Parameterize(cutoff.Minor, "North", 8, 25);
  cutoff.Minor.UseOnlySelectedData = true;
  EXPECT_EQ(Written(false), Section("Ordinary Semi-variogram", kBoth, true));
  // One unset member is enough to drop the whole direction: the major column disappears although
  // its other members still hold values, and the minor one stands alone.
  cutoff.Major.LagTolerance = -999;
  EXPECT_EQ(Written(false), Section("Ordinary Semi-variogram", Column(kBoth, 1), true));
  // A 3D direction needs its Z members as well.
  cutoff.Minor.ThreeDimensional = true;
  // The minor direction now drops out too, because Parameterize left its Z members at -999. The
  // option line still says True, so it does not depend on a column being written.
  EXPECT_EQ(Written(false), Section("Ordinary Semi-variogram", {}, true));
  // The option is the minor direction's.
  cutoff.Minor.UseOnlySelectedData = false;
  cutoff.Major.UseOnlySelectedData = true;
  EXPECT_EQ(Written(false), Section("Ordinary Semi-variogram", {}, false));
  EXPECT_TRUE(prompts.told.empty());
}

TEST_F(VariographySections, OneTablePerIndicatorThresholdInAscendingOrder) {
  Set().ReSetClass(-999);
  // Without added thresholds the indicator section writes nothing, not even the heading and empty
  // table that the ordinary section gives.
  EXPECT_EQ(Written(true), Lines{});
  // The thresholds are added as 10, 0.5, 1 and expected as 0.5, 1, 10, so neither the order of
  // adding nor its reverse would pass.
  for (double threshold : {10.0, 0.5, 1.0}) {
    clsVariographyCutoff cutoff;
    cutoff.ReSetClass(-999, true);
    cutoff.Cutoff = threshold;
    Parameterize(cutoff.Major, "East <&>", 12, 12.5);
    if (threshold == 1.0)
      Parameterize(cutoff.Minor, "North", 8, 25);
    ASSERT_TRUE(Set().AddCutoff(cutoff));
  }
  // Cutoff 0 holds the ordinary semi-variogram. Its caption is changed after the thresholds are
  // added to show that it gets no table among the indicator ones.
  Set().Cutoff(0).Major.Caption = "not an indicator";
  Lines expected = Section("Indicator Threshold Value = 0.5", Column(kBoth, 0), false);
  for (const Lines &more : {Section("Indicator Threshold Value = 1", kBoth, false),
                            Section("Indicator Threshold Value = 10", Column(kBoth, 0), false)})
    expected.insert(expected.end(), more.begin(), more.end());
  EXPECT_EQ(Written(true), expected);
  EXPECT_TRUE(prompts.told.empty());
}

TEST_F(VariographySections, AContaminantWithoutASetFailsBeforeWriting) {
  // No set exists under 9999, so the lookup fails in both functions. Each returns false and tells
  // the same message, hence the two equal texts expected below.
  kova::CurrentSession().SetCurrentContaminant(9999);
  EXPECT_FALSE(DocumentOrdinaryVariographyParameters(kova::CurrentSession(), report));
  EXPECT_FALSE(DocumentIndicatorVariographyParameters(kova::CurrentSession(), report));
  EXPECT_TRUE(Appended().empty());
  EXPECT_EQ(prompts.told,
            Lines(2, "Error while documenting the Variography Parameters. Error: Invalid procedure "
                     "call or argument"));
}

TEST_F(VariographySections, AWorkingCopyThatCannotBeWrittenIsTold) {
  Set().ReSetClass(-999);
  clsVariographyCutoff cutoff;
  cutoff.ReSetClass(-999, true);
  cutoff.Cutoff = 3;
  // The threshold is needed for the indicator call: a set without one writes no lines, so a broken
  // working copy would not make that call fail.
  ASSERT_TRUE(Set().AddCutoff(cutoff));
  BreakTheWorkingCopy();
  ExpectEachFailsAndTells(
      {{"Error while documenting the Variography Parameters. Error: ",
        [&] { return DocumentOrdinaryVariographyParameters(kova::CurrentSession(), report); }},
       {"Error while documenting the Variography Parameters. Error: ",
        [&] { return DocumentIndicatorVariographyParameters(kova::CurrentSession(), report); }}});
}

} // namespace
