// The estimation and data sections of a report on the QuickStart project: interpolation
// method, search neighbourhood, variogram lags, new sample locations, Bayesian classes, LISA
// radius and cross validation statistics, compared line by line with the report format.
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsAlphaBetaData.h"
#include "main/core/clsCrossValidationInformation.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "tests/main/results/sections/SectionsTestSupport.h"

namespace {

using namespace modAutoDocumentationHTML;
using Lines = std::vector<std::string>;

// A short name for the shared helper; the first row given is the heading row of the table.
Lines Table(const std::string &caption, const std::vector<Lines> &rows) {
  return sectionstest::TableLines(caption, rows);
}

Lines Joined(Lines first, const Lines &second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

class EstimationSections : public sectionstest::SectionsTest {
protected:
  // Looks up the parameters by the contaminant number as text and returns the session's own
  // record, so a change made here is what the writers read. It is looked up anew on each call and
  // must not be used while the current contaminant has no parameters.
  clsGeospatialParameters &Lead() {
    return *kova::CurrentSession().Records().geospatialParameters->Item(
        std::to_string(kova::CurrentSession().CurrentContaminant()));
  }
};

TEST_F(EstimationSections, InterpolationMethodAndEstimateType) {
  struct Case {
    long method, option;
    Lines lines;
  };
  // Only method 3 has an estimate line: Mean for option 1, Percentile for option 2. Method 5 runs
  // with option 2 and must still print no percentile. Method 0 writes nothing and yet succeeds.
  // The blanks before the closing tag differ between the methods and are compared.
  const Case cases[] = {
      {1, 1, {" <p> <b> Interpolation Method : Nearest Neighbor  </b> </p>"}},
      {5, 2, {" <p> <b> Interpolation Method : Natural Neighbor  </b> </p>"}},
      {2, 1, {" <p> <b> Interpolation Method : Inverse Distance  </b> </p>"}},
      {3,
       1,
       {" <p> <b> Interpolation Method : Ordinary Kriging  </b> </p>",
        " <p> <b> Estimate Type: Mean </b> </p>"}},
      {3,
       2,
       {" <p> <b> Interpolation Method : Ordinary Kriging  </b> </p>",
        " <p> <b> Estimate Type: Percentile (0.9) </b> </p>"}},
      {4, 3, {" <p> <b> Interpolation Method : Indicator Kriging </b> </p>"}},
      {0, 1, {}},
  };
  for (const auto &c : cases) {
    BeginPageAgain();
    Lead().setChosenInterpolationScheme(c.method);
    Lead().setEstimationOption(c.option);
    // Set in each case, so the 0.9 would show up if a method other than 3 with option 2 printed
    // it.
    Lead().setEstimationPercentile(0.9);
    EXPECT_TRUE(DocumentInterpolationMethod(kova::CurrentSession(), report)) << c.method;
    EXPECT_EQ(Appended(), c.lines) << c.method << "/" << c.option;
  }
  EXPECT_TRUE(prompts.told.empty());
}

TEST_F(EstimationSections, SpatialParametersHaveAPowerRowForInverseDistanceOnly) {
  clsGeospatialParameters &p = Lead();
  p.setSearchRadiusAlongMajorAxis(250.5);
  p.setSearchRadiusAlongMinorAxis(125);
  // Small enough to need the exponent form, so it appears as 1E-05 in the table.
  p.setVerticalSearchRadius(1e-5);
  p.setMajorAxisHorizontalSearchAngle(45);
  p.setMajorAxisVerticalSearchAngle(-10);
  p.setRotationAngleAboutMajorAxis(0);
  p.setMinimumData(4);
  p.setMaximumData(16);
  p.setOctant(2);
  p.setInverseDistancePower(2.5);
  // The order of the rows is part of the format, as the lines are compared one by one.
  const std::vector<Lines> rows{{"Name", "Value"},
                                {"Major Search Radius", "250.5"},
                                {"Minor Search Radius", "125"},
                                {"Vertical Search Radius", "1E-05"},
                                {"Horizontal Angle", "45"},
                                {"Vertical Angle", "-10"},
                                {"Rotation Angle", "0"},
                                {"Min Number of Data Values", "4"},
                                {"Max Number of Data Values", "16"},
                                {"Octant", "2"}};
  // The power is already set to 2.5 at this point, so its absence from the table is due to the
  // method and not to a missing value.
  p.setChosenInterpolationScheme(3);
  ASSERT_TRUE(DocumentGeospatialParameters(kova::CurrentSession(), report));
  EXPECT_EQ(Appended(), Table("Spatial Parameters", rows));
  BeginPageAgain();
  p.setChosenInterpolationScheme(2);
  ASSERT_TRUE(DocumentGeospatialParameters(kova::CurrentSession(), report));
  // A copy of the same rows: for inverse distance the power comes last and nothing else changes.
  auto withPower = rows;
  withPower.push_back({"Power", "2.5"});
  EXPECT_EQ(Appended(), Table("Spatial Parameters", withPower));
}

TEST_F(EstimationSections, AContaminantWithoutParametersFailsBothMethodWriters) {
  // A number without parameters, so each lookup fails. Lead() must not be called after this.
  kova::CurrentSession().SetCurrentContaminant(9999);
  EXPECT_FALSE(DocumentInterpolationMethod(kova::CurrentSession(), report));
  EXPECT_FALSE(DocumentGeospatialParameters(kova::CurrentSession(), report));
  std::string description;
  // This writer hands its error back in the description and does not prompt. That is why three
  // failures leave only two messages.
  EXPECT_FALSE(DocumentLISAParameters(kova::CurrentSession(), report, description));
  EXPECT_FALSE(description.empty());
  ASSERT_EQ(prompts.told.size(), 2u);
  EXPECT_EQ(prompts.told[0], "An error occurred while documenting the interpolation method.");
  EXPECT_EQ(prompts.told[1].rfind("Error while documenting the Geospatial Parameters. Error: ", 0), 0u);
  // The LISA heading is written before the parameters are looked up and so stays on the page. The
  // other two writers leave nothing behind.
  EXPECT_EQ(Appended(), Lines{" <p> <b> Local Index of Spatial Association : </b> </p>"});
}

TEST_F(EstimationSections, LagTablesOfTheParameterizedDirectionsOnly) {
  // The writer gets its lags from this object and not from the session, so the test can fill it
  // freely.
  clsVariographyCutoff cutoff;
  cutoff.Major.Parameterized = true;
  cutoff.Major.LagNumber = 12;
  // Lags are numbered from 1 to LagNumber. Distances run from 10 to 120 and the values are thirds,
  // which show the rounding to 15 digits, such as 2 / 3 as 0.666666666666667.
  for (long lag = 1; lag <= 12; ++lag) {
    cutoff.Major.setLags(lag, 10.0 * lag);
    cutoff.Major.setLagValues(lag, lag / 3.0);
  }
  cutoff.Minor.Parameterized = false;
  // Old text that must be gone after a success, so that a caller does not take it for an error of
  // this run.
  std::string description = "stale";
  ASSERT_TRUE(DocumentLagResults(report.WorkingReportName(), cutoff, description));
  EXPECT_EQ(description, "");
  Lines expected{" Lag Results Major Direction", "<br> <table width = 500 border = 1>",
                 " <tr><td>Lag Distance</td><td>Lag Value</td></tr>"};
  // lag / 3 in the general form: 15 significant digits.
  const char *values[] = {
      "0.333333333333333", "0.666666666666667", "1", "1.33333333333333", "1.66666666666667", "2",
      "2.33333333333333",  "2.66666666666667",  "3", "3.33333333333333", "3.66666666666667", "4"};
  for (long lag = 1; lag <= 12; ++lag)
    expected.push_back(" <tr><td>" + std::to_string(10 * lag) + "</td><td>" + values[lag - 1] + "</td></tr>");
  expected.emplace_back(" </table>");
  EXPECT_EQ(Appended(), expected);

  BeginPageAgain();
  // The copy also sets Parameterized for the minor direction, which turns its table on. It has to
  // be made after the major direction is filled.
  cutoff.Minor = cutoff.Major;
  // All twelve lags were copied, but only the first may be written: the count decides, not the
  // stored values.
  cutoff.Minor.LagNumber = 1;
  ASSERT_TRUE(DocumentLagResults(report.WorkingReportName(), cutoff, description));
  const Lines lines = Appended();
  // The first table has 3 + 12 + 1 = 16 lines. The second adds a title, a table tag, a heading
  // row, one lag and an end tag, which makes 21. The check ends the test on a mismatch, because
  // fixed positions are read below.
  ASSERT_EQ(lines.size(), expected.size() + 5);
  EXPECT_EQ(lines[expected.size()], " Lag Results Minor Direction");
  // Position 16 is the title of the second table, 17 its tag and 18 its heading row, so its only
  // lag is at 19.
  EXPECT_EQ(lines[expected.size() + 3], " <tr><td>10</td><td>0.333333333333333</td></tr>");
}

// The vertical coordinate of each new sample, for two-dimensional data as well; a sample the
// design gave none has an empty cell.
TEST_F(EstimationSections, NewSampleCoordinatesWithTheirVerticalCoordinateIn2DAnd3D) {
  CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  // Entry 0 is a filler here too; the samples are entries 1 and 2, and the Index column starts at
  // 1.
  analyte.newSampleEastings = {0, 1500.25, 1510};
  analyte.newSampleNorthings = {0, 2500, 2490.5};
  analyte.newSampleDepths = {0, 0, 0};
  // The Z column is expected although this flag is false.
  analyte.depthsPresent = false;
  ASSERT_TRUE(DocumentNewSamplePoints(kova::CurrentSession(), report));
  const Lines expected =
      Joined({" <p> <b> New Sample Information </b> </p>"},
             Table("Sample Coordinates",
                   {{"Index", "X", "Y", "Z"}, {"1", "1500.25", "2500", "0"}, {"2", "1510", "2490.5", "0"}}));
  EXPECT_EQ(Appended(), expected);

  BeginPageAgain();
  analyte.depthsPresent = true;
  // One entry shorter than the coordinates: sample 1 has the depth 7.5 and sample 2 has none, so
  // its Z cell is empty while the row is still written.
  analyte.newSampleDepths = {0, 7.5};
  ASSERT_TRUE(DocumentNewSamplePoints(kova::CurrentSession(), report));
  EXPECT_EQ(Appended(), Joined({" <p> <b> New Sample Information </b> </p>"},
                               Table("Sample Coordinates", {{"Index", "X", "Y", "Z"},
                                                            {"1", "1500.25", "2500", "7.5"},
                                                            {"2", "1510", "2490.5", ""}})));
}

TEST_F(EstimationSections, NoNewSamplesFailsWithoutLeavingATableOpen) {
  // Not even entry 0 is left, which is what leads to the subscript error. The page must stay
  // empty, heading included.
  kova::CurrentSession().Analyte().newSampleEastings.clear();
  EXPECT_FALSE(DocumentNewSamplePoints(kova::CurrentSession(), report));
  EXPECT_TRUE(Appended().empty());
  ASSERT_EQ(prompts.told.size(), 1u);
  EXPECT_EQ(prompts.told[0], "Error Documenting New Sample Data Points. Error: Subscript out of range");
}

TEST_F(EstimationSections, BayesianClassesWithTheirBetaMeans) {
  kova::CurrentSession().Records().remedialDesign->setProbabilisticThreshold(0.8);
  clsAlphaBetaData &classes = *kova::CurrentSession().Records().alphaBetaData;
  std::vector<Lines> rows{{"Alpha", "Beta", "Probability"}};
  // With alpha i and beta 3 the mean is i / (i + 3), for example 4 / 7 = 0.571428571428571 for
  // class 4.
  for (long i = 1; i <= classes.NumberOfValues(); ++i) {
    classes.setAlpha(i, i);
    classes.setBeta(i, 3);
  }
  // The mean of a Beta(a, b) distribution is a / (a + b).
  const char *means[] = {"0.25", "0.4", "0.5", "0.571428571428571", "0.625", "0.666666666666667", "0.7"};
  // The list of means has seven entries and is indexed up to 7 below, so another number of classes
  // has to stop the test here.
  ASSERT_EQ(classes.NumberOfValues(), 7);
  for (long i = 1; i <= 7; ++i)
    rows.push_back({std::to_string(i), "3", means[i - 1]});
  ASSERT_TRUE(DocumentBayesianParameters(kova::CurrentSession(), report));
  EXPECT_EQ(Appended(), Joined({" <p> <b> Baysian Specific Parameters </b> </p>",
                                "<br> <li> <i> Probabilistic Threshold: 0.8 </i> </li>"},
                               Table("Baysian Mapping Parameters", rows)));
}

TEST_F(EstimationSections, LISARadiusAndCrossValidationStatistics) {
  Lead().setLISASearchRadius(75.5);
  std::string description;
  ASSERT_TRUE(DocumentLISAParameters(kova::CurrentSession(), report, description));
  // Errors 1, -3 and 2 with one point unestimated: mean 0, mean absolute error 2, mean
  // squared error 14 / 3.
  kova::CurrentSession().Records().crossValidationInformation->CalculateErrorSummaries({0, 1, -3, -1e20, 2});
  // The page is not begun again after the LISA section, so both sections are expected one after
  // the other. Entry 0 of the errors is a filler: if it counted, the mean squared error would be
  // 14 / 4 = 3.5. The -1e20 marks the unestimated point and enters none of the means.
  ASSERT_TRUE(DocumentCrossValidation(kova::CurrentSession(), report));
  EXPECT_EQ(Appended(),
            Joined({" <p> <b> Local Index of Spatial Association : </b> </p>",
                    "<br> <li> (LISA) Search Radius = 75.5 </li>"},
                   Table("Cross Validation Statistics", {{"Name", "Value"},
                                                         {"Mean", "0"},
                                                         {"Absolute Error", "2"},
                                                         {"Mean Squared Error Error", "4.66666666666667"},
                                                         {"Unestimated Points", "1"}})));
}

TEST_F(EstimationSections, AWorkingCopyThatCannotBeWrittenFailsEveryWriter) {
  // One sample in entry 1 is enough to let the writer get past its data, so that it fails on the
  // file and not on a subscript.
  kova::CurrentSession().Analyte().newSampleEastings = {0, 1};
  kova::CurrentSession().Analyte().newSampleNorthings = {0, 1};
  // A method that has lines to write is needed here, since method 0 writes nothing and succeeds.
  Lead().setChosenInterpolationScheme(3);
  BreakTheWorkingCopy();
  ExpectEachFailsAndTells({
      {"An error occurred while documenting the interpolation method.",
       [&] { return DocumentInterpolationMethod(kova::CurrentSession(), report); }},
      {"Error while documenting the Geospatial Parameters. Error: ",
       [&] { return DocumentGeospatialParameters(kova::CurrentSession(), report); }},
      {"Error Documenting New Sample Data Points. Error: ",
       [&] { return DocumentNewSamplePoints(kova::CurrentSession(), report); }},
      {"Error while documenting the Baysian Parameters. Error: ",
       [&] { return DocumentBayesianParameters(kova::CurrentSession(), report); }},
      {"Error Documenting Cross Validation Parameters.  Error: ",
       [&] { return DocumentCrossValidation(kova::CurrentSession(), report); }},
  });
  clsVariographyCutoff cutoff;
  // Gives the writer a table to write, so that it has to touch the file.
  cutoff.Major.Parameterized = true;
  std::string description;
  EXPECT_FALSE(DocumentLagResults(report.WorkingReportName(), cutoff, description));
  EXPECT_FALSE(description.empty());
  // Cleared so that the check after the next call cannot pass on the text of the lag writer.
  description.clear();
  EXPECT_FALSE(DocumentLISAParameters(kova::CurrentSession(), report, description));
  EXPECT_FALSE(description.empty());
  // The last two writers report through the description alone, so no prompt may have appeared.
  EXPECT_TRUE(prompts.told.empty());
}

} // namespace
