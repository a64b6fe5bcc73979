// The data, media, cost and decision sections of a report on the QuickStart project,
// compared line by line with the report format; the numbers in them are the general number
// form, whose reference is Python's format(x, '.15G').
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "tests/main/core/FixedGrid.h"
#include "tests/main/results/sections/SectionsTestSupport.h"

namespace {

using namespace modAutoDocumentationHTML;
using Lines = std::vector<std::string>;

// Takes the first list by value, so the caller's copy stays as it was and the grown copy is
// returned. The tests use it to put a spacer or heading line before the lines of a table.
Lines Joined(Lines first, const Lines &second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The blanks inside and around the tags are part of the expected line, because the lines are
// compared as whole strings.
std::string Bold(const std::string &text) {
  return " <p> <b> " + text + " </b> </p>";
}

// The expected line before both tables of data points; the three blanks between the tags count in
// the comparison.
const std::string kSpacer = " <p>   </p>";

// Points fills the analyte data of the current session, which the writers read, and Section runs
// one writer on a fresh page and returns the lines it added. A test therefore sets up the session
// first and calls the writer second.
class DataSections : public sectionstest::SectionsTest {
protected:
  // Points 1..4 at (10i, 20i, -i) with the values i + 0.5; `included` lists the included ones.
  void Points(std::initializer_list<std::size_t> included, bool threeD) {
    CurrentAnalyteData &a = kova::CurrentSession().Analyte();
    // Points are numbered from 1, so entry 0 of each list is a filler that must not show up in a
    // report. The four points need five entries.
    a.sampleEastings = {0, 10, 20, 30, 40};
    a.sampleNorthings = {0, 20, 40, 60, 80};
    // Without a third dimension the list keeps only entry 0, so no point from 1 up has a depth of
    // its own. The empty Depth cell of the cross validated points depends on this.
    a.sampleDepths = threeD ? std::vector<double>{0, -1, -2, -3, -4} : std::vector<double>{0};
    a.sampleValues = {0, 1.5, 2.5, 3.5, 4.5};
    // assign overwrites all five flags, so points included by an earlier call in the same test do
    // not stay included.
    a.dataIncluded.assign(5, false);
    // The numbers must lie within the five flags, as the index below is not checked.
    for (std::size_t i : included)
      a.dataIncluded[i] = true;
    // Decides whether the table of included points has a Z column.
    a.depthsPresent = threeD;
  }
  // For writers that return a bool and are expected to succeed. The page is begun again first, so
  // the result holds only the lines of this call. The check on the result does not end the test,
  // so the lines are still compared after a failure.
  Lines Section(const std::function<bool()> &write) {
    BeginPageAgain();
    EXPECT_TRUE(write());
    return Appended();
  }
};

TEST_F(DataSections, IncludedDataPointsListOnlyTheIncludedPoints) {
  // Point 2 is (20, 40) with the value 2.5 and point 4 is (40, 80) with 4.5; points 1 and 3 must
  // be left out.
  Points({2, 4}, false);
  EXPECT_EQ(Section([&] { return DocumentIncludedDataPoints(kova::CurrentSession(), report); }),
            Joined({kSpacer}, sectionstest::TableLines(
                                  "Included Data Points",
                                  {{"X", "Y", "Value"}, {"20", "40", "2.5"}, {"40", "80", "4.5"}})));
  // Points 1 and 3 carry the depths -1 and -3, which the Z column between Y and Value must show.
  Points({1, 3}, true);
  const Lines threeD = Section([&] { return DocumentIncludedDataPoints(kova::CurrentSession(), report); });
  EXPECT_EQ(threeD,
            Joined({kSpacer}, sectionstest::TableLines("Included Data Points", {{"X", "Y", "Z", "Value"},
                                                                                {"10", "20", "-1", "1.5"},
                                                                                {"30", "60", "-3", "3.5"}})));
  // Entry 0 is the spacer and one more line stands before the table tag. Four columns give the
  // width 400, as seven give 700 for the information grid below: 100 for each column.
  EXPECT_EQ(threeD[2], "<table width= 400 border= 1 > ");
  // With no point included the table still has its heading row, and the writer still reports
  // success.
  Points({}, false);
  EXPECT_EQ(Section([&] { return DocumentIncludedDataPoints(kova::CurrentSession(), report); }),
            Joined({kSpacer}, sectionstest::TableLines("Included Data Points", {{"X", "Y", "Value"}})));
  EXPECT_TRUE(prompts.told.empty());
}

TEST_F(DataSections, AnIncludedPointBeyondTheValuesWritesNoOpenTable) {
  Points({2, 4}, false);
  // Entries 0 to 2 remain, so point 2 can be read and point 4 cannot. The error comes after a good
  // row, which catches a writer that puts out the table line by line instead of waiting until all
  // rows are known.
  kova::CurrentSession().Analyte().sampleValues.resize(3);
  EXPECT_FALSE(DocumentIncludedDataPoints(kova::CurrentSession(), report));
  EXPECT_TRUE(Appended().empty());
  // The whole list is compared, so a second message would fail the test as well.
  EXPECT_EQ(prompts.told, Lines{"Error while documenting the Included Data. Error: Subscript out of range"});
}

// The depth of every point is listed, of two-dimensional data as well (their depths are
// usually all one value); only points without a depth list have an empty Depth cell (before,
// such a report raised a subscript error at the first point and left its table open).
TEST_F(DataSections, CrossValidatedPointsListTheirDepthsIn2DAnd3D) {
  Points({1, 4}, false);
  // Replaces the single depth left by Points, while depthsPresent stays false: the Depth column
  // does not depend on that flag. The 0.5 belongs to point 3, which is not included, so it would
  // appear only if the wrong entry were read.
  kova::CurrentSession().Analyte().sampleDepths = {0, 0, 0, 0.5, 0};
  BeginPageAgain();
  // This writer is called for its lines alone, without a result to check, so the page is begun and
  // read by hand instead of through Section.
  DocumentCrossValidatedDataPoints(kova::CurrentSession(), report);
  EXPECT_EQ(Appended(), Joined({kSpacer}, sectionstest::TableLines("Cross Validated Data Points",
                                                                   {{"Easting", "Northing", "Depth", "Value"},
                                                                    {"10", "20", "0", "1.5"},
                                                                    {"40", "80", "0", "4.5"}})));
  Points({2}, true);
  BeginPageAgain();
  DocumentCrossValidatedDataPoints(kova::CurrentSession(), report);
  EXPECT_EQ(Appended(), Joined({kSpacer}, sectionstest::TableLines("Cross Validated Data Points",
                                                                   {{"Easting", "Northing", "Depth", "Value"},
                                                                    {"20", "40", "-2", "2.5"}})));
  // Here the depth list ends at entry 0, so point 1 has no depth. Its cell stays empty and the row
  // is written all the same.
  Points({1}, false);
  BeginPageAgain();
  DocumentCrossValidatedDataPoints(kova::CurrentSession(), report);
  EXPECT_EQ(Appended(), Joined({kSpacer}, sectionstest::TableLines("Cross Validated Data Points",
                                                                   {{"Easting", "Northing", "Depth", "Value"},
                                                                    {"10", "20", "", "1.5"}})));
  EXPECT_TRUE(prompts.told.empty());
}

TEST_F(DataSections, MediaTypeByItsFullName) {
  // The ids have gaps, so a name has to be found by the id itself and not by its position in this
  // list.
  const std::pair<long, const char *> cases[] = {
      {1, "Surfacewater"}, {2, "Soil"}, {3, "Groundwater"}, {8, "Geobayesian Data"}, {11, "Background"}};
  for (const auto &[medium, name] : cases) {
    kova::CurrentSession().Records().mediaData->setMediaId(medium);
    EXPECT_EQ(Section([&] { return DocumentMediaType(kova::CurrentSession(), report); }),
              Lines{Bold(std::string("Media Type: ") + name)});
  }
  // Clears the line of the last medium; otherwise the check for an empty page below would see it.
  BeginPageAgain();
  // One above the largest id of the list. The writer must turn the subscript error into a message
  // and a false result, with nothing written.
  kova::CurrentSession().Records().mediaData->setMediaId(12);
  EXPECT_FALSE(DocumentMediaType(kova::CurrentSession(), report));
  EXPECT_TRUE(Appended().empty());
  EXPECT_EQ(prompts.told, Lines{"Error while documenting the Media Data.  Error: Subscript out of range"});
}

TEST_F(DataSections, CostPerBlockAndDecisionCriteria) {
  // The costs are indexed by contaminant number. With count + 12 entries the last valid index is
  // count + 11, which the failure case at the end of this test relies on. All other costs are 0,
  // so a wrong index would print 0 instead of 1500.5.
  kova::CurrentSession().Settings().costPerBlock.assign(
      static_cast<std::size_t>(kova::CurrentSession().Contaminants().count + 12), 0.0);
  kova::CurrentSession().Settings().costPerBlock[static_cast<std::size_t>(
      kova::CurrentSession().CurrentContaminant())] = 1500.5; // format(1500.5, '.15G')
  EXPECT_EQ(Section([&] { return DocumentCostPerBlock(kova::CurrentSession(), report); }),
            Lines{Bold("Cost per Block is 1500.5")});
  // The goals cover the turns of the number form: 1E+20 is too large and 1E-05 too small for plain
  // digits, 0.05 is still written plainly, and a third is cut to 15 significant digits. Here -999
  // is printed like any other number, unlike the concentration in the decision framework.
  const std::pair<double, const char *> goals[] = {{25, "25"},      {0.05, "0.05"},
                                                   {1e20, "1E+20"}, {1e-5, "1E-05"},
                                                   {-999, "-999"},  {1.0 / 3, "0.333333333333333"}};
  for (const auto &[goal, text] : goals) {
    kova::CurrentSession().Records().remedialDesign->setTheDecisionGoal(goal);
    EXPECT_EQ(Section([&] { return DocumentDecisionCriteria(kova::CurrentSession(), report); }),
              Lines{Bold(std::string("Decision Criteria : ") + text)});
  }
  BeginPageAgain();
  // This index equals the size of the cost list and so is the first one past its end. The step
  // comes last because the session has no usable current contaminant afterwards.
  kova::CurrentSession().SetCurrentContaminant(kova::CurrentSession().Contaminants().count + 12);
  EXPECT_FALSE(DocumentCostPerBlock(kova::CurrentSession(), report));
  EXPECT_EQ(prompts.told,
            Lines{"Error while documenting the Cost Parameters.  Error: Subscript out of range"});
  EXPECT_TRUE(Appended().empty());
}

TEST_F(DataSections, DecisionFrameworkLinesByScaleAndMedium) {
  // Refers to the record the session holds now. The end of this test puts a new record in its
  // place, and from there on the reference must not be used.
  clsRemedialDesign &design = *kova::CurrentSession().Records().remedialDesign;
  design.setNumberOfBlocksToClean(14);
  design.setVolumeToClean(1234.5678);
  design.setDensity(1.6);
  // The concentration is kept per contaminant, so it has to be set for the one the report is
  // about.
  design.setPostRemediationConcentration(kova::CurrentSession().CurrentContaminant(), 12.5);
  kova::CurrentSession().Records().mediaData->setMediaId(2);
  // The lines that follow the scale line. They are kept apart because they stay the same for each
  // scale of a soil report.
  const Lines rest{Bold("Number of blocks to clean = 14"), Bold("Volume to clean = 1234.5678"),
                   "<br> Density = 1.6",
                   // format(1234.5678 * 1.6, '.15G')
                   Bold("Mass to Clean = 1975.30848"), Bold("Post Concentration = 12.5")};
  // Scale 2 is site and 1 is block; scale 0 writes no scale line at all, and the other lines
  // follow unchanged.
  const std::pair<long, Lines> cases[] = {{2, Joined({Bold("Decision framework is site scale.")}, rest)},
                                          {1, Joined({Bold("Decision framework is block scale.")}, rest)},
                                          {0, rest}};
  for (const auto &[scale, lines] : cases) {
    design.setDecisionFrameworkScale(scale);
    EXPECT_EQ(Section([&] { return DocumentDecisionFramework(kova::CurrentSession(), report, 10); }), lines)
        << scale;
  }
  // A prior is decided block by block, whatever scale the analyst set for the measured data.
  kova::CurrentSession().Records().mediaData->setMediaId(8);
  // Soil with scale 2 gives the site line, so the block line expected here shows that medium 8
  // overrides the scale. Only the block count and the volume follow it; density, mass and
  // concentration are left out.
  design.setDecisionFrameworkScale(2);
  EXPECT_EQ(Section([&] { return DocumentDecisionFramework(kova::CurrentSession(), report, 39); }),
            (Lines{Bold("Decision framework is block scale."), rest[0], rest[1]}));
  // A new record: density 1, and no concentration after cleaning given (-999), which is no number.
  kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
  // Back to soil: with medium 8 still set, the density and mass lines would be missing for a
  // reason that has nothing to do with the new record.
  kova::CurrentSession().Records().mediaData->setMediaId(2);
  // The new record has no scale set, so no scale line comes first. The mass is 0 * 1 = 0 and is
  // still written, while the concentration line is dropped as a whole.
  EXPECT_EQ(Section([&] { return DocumentDecisionFramework(kova::CurrentSession(), report, 10); }),
            (Lines{Bold("Number of blocks to clean = 0"), Bold("Volume to clean = 0"), "<br> Density = 1",
                   Bold("Mass to Clean = 0")}));
}

// The blocks, volume and mass to clean are the area of concern's: the report of a cost curve, a
// probability map or a sample design, whose runs count no block, writes none of them, whatever
// an earlier area of concern left in the record (439 blocks, 4214.4).
TEST_F(DataSections, DecisionFrameworkCountsOnlyWhatThePictureCounted) {
  clsRemedialDesign &design = *kova::CurrentSession().Records().remedialDesign;
  design.setDecisionFrameworkScale(2);
  design.setNumberOfBlocksToClean(439);
  design.setVolumeToClean(4214.4);
  design.setDensity(1);
  // Zero is a real concentration and must be printed; only the -999 of a new record suppresses the
  // line.
  design.setPostRemediationConcentration(kova::CurrentSession().CurrentContaminant(), 0);
  kova::CurrentSession().Records().mediaData->setMediaId(2);
  const Lines counted{Bold("Decision framework is site scale."),
                      Bold("Number of blocks to clean = 439"),
                      Bold("Volume to clean = 4214.4"),
                      "<br> Density = 1",
                      Bold("Mass to Clean = 4214.4"),
                      Bold("Post Concentration = 0")};
  // The lines without the three counted ones. Scale, density and concentration are settings and
  // not results of a run, so they stay.
  const Lines uncounted{Bold("Decision framework is site scale."), "<br> Density = 1",
                        Bold("Post Concentration = 0")};
  // All four cases use the same record, so the difference in lines can come only from the content
  // number: 10 writes the counts, while 9, 12 and 13 do not.
  const std::pair<long, Lines> cases[] = {{10, counted}, {12, uncounted}, {9, uncounted}, {13, uncounted}};
  for (const auto &[content, lines] : cases)
    EXPECT_EQ(Section([&] { return DocumentDecisionFramework(kova::CurrentSession(), report, content); }),
              lines)
        << content;
}

TEST_F(DataSections, HistogramValuesAreAHeadingAndAnEmptyTable) {
  // The writer gets no session, so the table can hold nothing but its heading row.
  EXPECT_EQ(Section([&] { return DocumentHistogramValues(report); }),
            Joined({Bold("Histogram Plot Values")},
                   sectionstest::TableLines("Histogram Values", {{"Parameter", "Value"}})));
}

TEST_F(DataSections, ThreeDViewerParametersWriteNothing) {
  // Section also checks that the writer returns true: writing nothing counts as success here.
  EXPECT_EQ(Section([&] { return Document3DViewerParameters(report); }), Lines{});
}

TEST_F(DataSections, InformationGridAsATableWithItsCaptions) {
  // The first list holds the captions, the second the rows, whose cells mix numbers and texts. The
  // sum 0.1 + 0.2 is slightly more than 0.3 as a double and must come out as 0.3 at 15 digits. The
  // text <b> must be escaped, or it would act as a tag in the report.
  const kova::test::FixedGrid grid(
      {"Row", "Column", "Layer", "Easting", "Northing", "Vertical", "Value"},
      {{1, 1, 1, 2.5, 7.5, 0.5, 0.1 + 0.2},
       {1, 2, 1, 7.5, 7.5, 0.5, QString("Not Estimated")},
       {QString(), QString(), QString(), QString(), QString(), QString(), QString("<b>")},
       // The grid's empty new-row line is no data.
       {QString(), QString(), QString(), QString(), QString(), QString(), QVariant()}});
  // Builds the expected lines of one row. An empty cell becomes a non-breaking space without
  // indentation, while a filled cell is indented by five blanks.
  const auto row = [](const Lines &cells) {
    Lines lines{"<tr>"};
    for (const auto &cell : cells)
      lines.push_back(cell.empty() ? "<td>&nbsp;</td>" : "     <td>" + cell + "</td>");
    lines.emplace_back("</tr>");
    return lines;
  };
  Lines expected{"<br><b>Information</b>", "<table width= 700 border= 1 > "};
  // Four rows are expected from the captions and four grid rows. The third grid row is kept
  // because its last cell has text; the fourth, empty in all cells, is dropped.
  for (const Lines &cells :
       std::vector<Lines>{{"Row", "Column", "Layer", "Easting", "Northing", "Vertical", "Value"},
                          {"1", "1", "1", "2.5", "7.5", "0.5", "0.3"},
                          {"1", "2", "1", "7.5", "7.5", "0.5", "Not Estimated"},
                          {"", "", "", "", "", "", "&lt;b&gt;"}})
    expected = Joined(expected, row(cells));
  expected.emplace_back("</table>");
  EXPECT_EQ(Section([&] { return WriteInformationGridToReport(report, grid); }), expected);
  // Without columns the width is 0 * 100 = 0, and the heading row is still opened and closed
  // around no cells.
  const kova::test::FixedGrid empty({}, {});
  EXPECT_EQ(Section([&] { return WriteInformationGridToReport(report, empty); }),
            (Lines{"<br><b>Information</b>", "<table width= 0 border= 1 > ", "<tr>", "</tr>", "</table>"}));
}

// A grid that could not be written is reported as not written, so the information window
// does not announce an update that did not happen.
TEST_F(DataSections, AnInformationGridThatCannotBeWrittenIsNoSuccess) {
  // The grid below is sound, so the failure can come only from the report file.
  BreakTheWorkingCopy();
  const kova::test::FixedGrid grid({"Easting"}, {{1.5}});
  EXPECT_FALSE(WriteInformationGridToReport(report, grid));
  // Ends the test if there is no message, since the checks below read entry 0.
  ASSERT_EQ(prompts.told.size(), 1u);
  // The analyst hears of the table as the window names it.
  EXPECT_EQ(prompts.told[0].rfind("Error while adding the table \"Information\" to the report.  Error: ", 0),
            0u)
      << prompts.told[0];
  EXPECT_EQ(prompts.told[0].find("Grid Table"), std::string::npos) << prompts.told[0];
}

TEST_F(DataSections, EachWriterTellsItsOwnMessageWhenTheWorkingCopyCannotBeWritten) {
  // Gives the writer of included points valid data, so that it fails on the file and not on a
  // subscript.
  Points({1}, false);
  BreakTheWorkingCopy();
  ExpectEachFailsAndTells({
      {"Error while documenting the Included Data. Error: ",
       [&] { return DocumentIncludedDataPoints(kova::CurrentSession(), report); }},
      {"Error while documenting the Media Data.  Error: ",
       [&] { return DocumentMediaType(kova::CurrentSession(), report); }},
      {"Error while documenting the Cost Parameters.  Error: ",
       [&] { return DocumentCostPerBlock(kova::CurrentSession(), report); }},
      {"Error while documenting the Decision Criteria.  Error: ",
       [&] { return DocumentDecisionCriteria(kova::CurrentSession(), report); }},
      {"Error while documenting the Decision Framework.  Error: ",
       [&] { return DocumentDecisionFramework(kova::CurrentSession(), report, 10); }},
      {"", [&] { return DocumentHistogramValues(report); }},
  });
  // Called apart from the list, as it has no bool result to hand over. Its message begins like
  // that of the included points, and the count of one below requires that the messages of the
  // calls above are already cleared.
  DocumentCrossValidatedDataPoints(kova::CurrentSession(), report);
  ASSERT_EQ(prompts.told.size(), 1u);
  EXPECT_EQ(prompts.told[0].rfind("Error while documenting the Included Data. Error: ", 0), 0u);
}

} // namespace
