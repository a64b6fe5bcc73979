/*
 * Writes the report sections on spatial estimation: interpolation method, search settings,
 * variogram lags, new sample coordinates, Bayesian classes, LISA radius and cross validation. The
 * public functions are independent of one another; they read their values from the session's
 * records, or from the cutoff object for the lags, and write HTML to the report's working file.
 * Each returns a success flag. Two hand the error text back through errorDescription, the others
 * give a message of their own. What a failure leaves in the report depends on how much a section
 * writes before it reads its last value.
 */
#include "main/core/Session.h"
#include "main/core/clsAlphaBetaData.h"
#include "main/core/clsCrossValidationInformation.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/sections/SectionWriting.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "platform/vbrt/Format.h"

namespace modAutoDocumentationHTML {

using namespace sections;
using vbrt::CStr;

namespace {

// The values are the codes ChosenInterpolationScheme() is compared with, so a number may not
// change without changing what the report says for that scheme.
enum InterpolationMethod : long {
  kNearestNeighbour = 1,
  kInverseDistance = 2,
  kOrdinaryKriging = 3,
  kIndicatorKriging = 4,
  kNaturalNeighbour = 5
};

// Adds the line that tells which figure kriging reports. Option 2 with percentile 75 gives
// "Estimate Type: Percentile (75)"; an option other than 1 or 2 writes nothing.
void WriteEstimateType(const std::string &path, const clsGeospatialParameters &parameters) {
  if (parameters.EstimationOption() == 1)
    WriteLine(path, "Estimate Type: Mean", kParagraphBold);
  else if (parameters.EstimationOption() == 2)
    WriteLine(path, "Estimate Type: Percentile (" + CStr(parameters.EstimationPercentile()) + ")",
              kParagraphBold);
}

// Writes the caption and table for one direction. DocumentLagResults calls it once for the major
// and once for the minor direction.
void WriteLagTable(const std::string &path, const clsVariographyDirection &direction,
                   const std::string &caption) {
  // A direction without parameters gets neither caption nor table, and that is not a failure.
  if (!direction.Parameterized)
    return;
  WriteLine(path, caption);
  // The table's opening line keeps its line break but no font size: a font opened around a
  // table's start cannot be closed in valid HTML.
  WriteLine(path, kNarrowTable, kBreak);
  WriteLine(path, "<tr><td>Lag Distance</td><td>Lag Value</td></tr>");
  // Lags count from 1 up to and including LagNumber: a LagNumber of 3 gives rows for lags 1, 2 and
  // 3, and 0 leaves just the column titles.
  for (long lag = 1; lag <= direction.LagNumber; ++lag)
    WriteLine(path, "<tr><td>" + CStr(direction.Lags(lag)) + "</td><td>" + CStr(direction.LagValues(lag)) +
                        "</td></tr>");
  WriteLine(path, "</table>");
}

// Reads a list that must be as long as the one being looped over. The check turns a shorter list
// into a runtime error, where plain indexing would be undefined behaviour.
double Element(const std::vector<double> &values, std::size_t i) {
  if (i >= values.size())
    vbrt::Raise(9);
  return values[i];
}

// The cell of a new sample's vertical coordinate, for two- and three-dimensional data alike;
// empty only when the design gave no vertical coordinate for it (the design step sets the
// three coordinate lists together, so none is left from another design).
std::string DepthCell(const CurrentAnalyteData &analyte, std::size_t i) {
  // A short depth list is allowed here, unlike in Element: with 4 depths, index 3 gives a value
  // and index 4 an empty cell.
  if (i >= analyte.newSampleDepths.size())
    return {};
  return CStr(analyte.newSampleDepths[i]);
}

} // namespace

// Traps its own errors and shows a fixed message without the error's description. A line written
// before the error stays in the report.
bool DocumentInterpolationMethod(const kova::Session &session, const clsHTMLReport &report) {
  try {
    const std::string path = report.WorkingReportName();
    const clsGeospatialParameters &parameters = CurrentGeospatialParameters(session);
    switch (parameters.ChosenInterpolationScheme()) {
    case kNearestNeighbour:
      WriteLine(path, "Interpolation Method : Nearest Neighbor ", kParagraphBold);
      break;
    case kNaturalNeighbour:
      WriteLine(path, "Interpolation Method : Natural Neighbor ", kParagraphBold);
      break;
    case kInverseDistance:
      WriteLine(path, "Interpolation Method : Inverse Distance ", kParagraphBold);
      break;
    case kOrdinaryKriging:
      WriteLine(path, "Interpolation Method : Ordinary Kriging ", kParagraphBold);
      // The estimate type follows for the two kriging methods only; the other three schemes have
      // just their name to report.
      WriteEstimateType(path, parameters);
      break;
    case kIndicatorKriging:
      WriteLine(path, "Interpolation Method : Indicator Kriging", kParagraphBold);
      WriteEstimateType(path, parameters);
      break;
    // An unlisted scheme code writes nothing and still counts as success.
    default:
      break;
    }
    return true;
  } catch (const vbrt::RtError &) {
    kova::Prompts().Tell("An error occurred while documenting the interpolation method.");
    return false;
  }
}

bool DocumentGeospatialParameters(const kova::Session &session, const clsHTMLReport &report) {
  return Trapped("Error while documenting the Geospatial Parameters. Error: ", [&] {
    const clsGeospatialParameters &p = CurrentGeospatialParameters(session);
    // The first row holds the column titles. The rows are complete before WriteTable is called, so
    // a value that cannot be read leaves no half-written table.
    std::vector<std::vector<std::string>> rows{{"Name", "Value"},
                                               {"Major Search Radius", CStr(p.SearchRadiusAlongMajorAxis())},
                                               {"Minor Search Radius", CStr(p.SearchRadiusAlongMinorAxis())},
                                               {"Vertical Search Radius", CStr(p.VerticalSearchRadius())},
                                               {"Horizontal Angle", CStr(p.MajorAxisHorizontalSearchAngle())},
                                               {"Vertical Angle", CStr(p.MajorAxisVerticalSearchAngle())},
                                               {"Rotation Angle", CStr(p.RotationAngleAboutMajorAxis())},
                                               {"Min Number of Data Values", CStr(p.MinimumData())},
                                               {"Max Number of Data Values", CStr(p.MaximumData())},
                                               {"Octant", CStr(p.Octant())}};
    // The power is a setting of inverse distance weighting alone, so for the other schemes the row
    // is left out.
    if (p.ChosenInterpolationScheme() == kInverseDistance)
      rows.push_back({"Power", CStr(p.InverseDistancePower())});
    WriteTable(report.WorkingReportName(), "Spatial Parameters", rows);
  });
}

// Takes the file name and cutoff directly, with no session. The major table is written before the
// minor one is begun, so it stays in the report if the minor one fails.
bool DocumentLagResults(const std::string &workingReportName, const clsVariographyCutoff &cutoff,
                        std::string &errorDescription) {
  return Untrapped(errorDescription, [&] {
    WriteLagTable(workingReportName, cutoff.Major, "Lag Results Major Direction");
    WriteLagTable(workingReportName, cutoff.Minor, "Lag Results Minor Direction");
  });
}

bool DocumentNewSamplePoints(const kova::Session &session, const clsHTMLReport &report) {
  return Trapped("Error Documenting New Sample Data Points. Error: ", [&] {
    const CurrentAnalyteData &analyte = session.Analyte();
    // Without a design's locations there is nothing to list: the section fails before it
    // writes, so no table is left open in the report.
    if (analyte.newSampleEastings.empty())
      vbrt::Raise(9);
    std::vector<std::vector<std::string>> rows{{"Index", "X", "Y", "Z"}};
    // Position 0 is skipped because the samples are numbered from 1: a list of 4 eastings gives
    // rows 1, 2 and 3, and a list of 1 gives a table with titles only.
    for (std::size_t i = 1; i < analyte.newSampleEastings.size(); ++i)
      rows.push_back({CStr(static_cast<long>(i)), CStr(analyte.newSampleEastings[i]),
                      CStr(Element(analyte.newSampleNorthings, i)), DepthCell(analyte, i)});
    // Writing starts only when all rows exist, so a northing list shorter than the eastings ends
    // the section before its heading appears.
    const std::string path = report.WorkingReportName();
    WriteLine(path, "New Sample Information", kParagraphBold);
    WriteTable(path, "Sample Coordinates", rows);
  });
}

// The heading and the threshold are written before the alpha and beta classes are fetched. A
// failure from there on leaves those two lines in the report without their table.
bool DocumentBayesianParameters(const kova::Session &session, const clsHTMLReport &report) {
  return Trapped("Error while documenting the Baysian Parameters. Error: ", [&] {
    const std::string path = report.WorkingReportName();
    WriteLine(path, "Baysian Specific Parameters", kParagraphBold);
    WriteLine(path,
              "Probabilistic Threshold: " +
                  CStr(Required(session.Records().remedialDesign).ProbabilisticThreshold()),
              {.lineBreak = true, .italic = true, .listItem = true});
    const clsAlphaBetaData &classes = Required(session.Records().alphaBetaData);
    std::vector<std::vector<std::string>> rows{{"Alpha", "Beta", "Probability"}};
    // Classes are numbered from 1 to NumberOfValues inclusive; with 0 classes the table has its
    // titles only.
    for (long i = 1; i <= classes.NumberOfValues(); ++i)
      rows.push_back({CStr(classes.alpha(i)), CStr(classes.beta(i)), CStr(classes.Probability(i))});
    WriteTable(path, "Baysian Mapping Parameters", rows);
  });
}

bool DocumentLISAParameters(const kova::Session &session, const clsHTMLReport &report,
                            std::string &errorDescription) {
  return Untrapped(errorDescription, [&] {
    const std::string path = report.WorkingReportName();
    WriteLine(path, "Local Index of Spatial Association :", kParagraphBold);
    // The radius is read after the heading is written, so an error here leaves the heading
    // standing alone.
    WriteLine(path, "(LISA) Search Radius = " + CStr(CurrentGeospatialParameters(session).LISASearchRadius()),
              kBreakListItem);
  });
}

bool DocumentCrossValidation(const kova::Session &session, const clsHTMLReport &report) {
  return Trapped("Error Documenting Cross Validation Parameters.  Error: ", [&] {
    // The statistics are fetched first and go out in a single WriteTable call, so an error in
    // reading them writes nothing.
    const clsCrossValidationInformation &statistics = Required(session.Records().crossValidationInformation);
    WriteTable(report.WorkingReportName(), "Cross Validation Statistics",
               {{"Name", "Value"},
                {"Mean", CStr(statistics.Mean())},
                {"Absolute Error", CStr(statistics.AbsoluteMeanError())},
                {"Mean Squared Error Error", CStr(statistics.MeanSquaredError())},
                {"Unestimated Points", CStr(statistics.UnestimatedPoints())}});
  });
}

} // namespace modAutoDocumentationHTML
