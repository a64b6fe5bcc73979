/*
 * Writes the sections on sample data, medium, cost, decision settings and histogram values to a
 * report's working copy. The two data point sections collect their rows from the parallel, 1-based
 * arrays of the current analyte and write them only once all are formed. The other sections mostly
 * append single lines taken from the session's records and settings. Nearly all the work runs
 * inside Trapped, where a missing record or an index out of reach ends the section with a message
 * and a false result.
 */
#include "main/core/Session.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/sections/SectionWriting.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "main/results/sections/modHTMLOutput.h"
#include "platform/vbrt/Format.h"

namespace modAutoDocumentationHTML {

using namespace sections;
using modHTMLOutput::HtmlText;
using vbrt::CStr;

namespace {

// Medium id for which DocumentDecisionFramework stops before the density line.
constexpr long kGeobayesianMedium = 8;
constexpr long kAreaOfConcernPicture = 10;
constexpr long kSoftDataAreaOfConcernPicture = 39;
constexpr const char *kIncludedDataFailure = "Error while documenting the Included Data. Error: ";

using Rows = std::vector<std::vector<std::string>>;

// The element of a 1-based sample array; a point the array does not reach raises 9.
template <class T> T Element(const std::vector<T> &values, std::size_t i) {
  // An array of size 5 reaches points 1 to 4, and index 5 raises 9. The element is returned by
  // value, which also suits std::vector<bool>, whose elements cannot be bound as plain bool
  // references.
  if (i >= values.size())
    vbrt::Raise(9);
  return values[i];
}

// A point without a flag is not taken as excluded: it raises 9 and ends the section.
bool Included(const CurrentAnalyteData &analyte, std::size_t i) {
  return Element(analyte.dataIncluded, i);
}

// A table section after its spacer line. The rows are formed before anything is written,
// so a point the arrays do not reach leaves no table open in the report.
void WriteDataTable(const std::string &path, const std::string &caption, const Rows &rows) {
  WriteLine(path, " ", {.paragraph = true});
  WriteTable(path, caption, rows);
}

} // namespace

// True for contents 10 and 39 alone. DocumentDecisionFramework relies on it for the block count
// and volume and again for the mass, so a new counting picture has to be added here.
bool PictureCountsTheBlocksToClean(long pictureContent) {
  return pictureContent == kAreaOfConcernPicture || pictureContent == kSoftDataAreaOfConcernPicture;
}

bool DocumentIncludedDataPoints(const kova::Session &session, const clsHTMLReport &report) {
  return Trapped(kIncludedDataFailure, [&] {
    const CurrentAnalyteData &analyte = session.Analyte();
    const bool threeD = analyte.depthsPresent;
    // WriteTable takes its column count from this header row, so the data rows below must add the
    // depth under the same condition: four cells with depths, three without.
    Rows rows{threeD ? std::vector<std::string>{"X", "Y", "Z", "Value"}
                     : std::vector<std::string>{"X", "Y", "Value"}};
    // The flags set the range: a flag array of size 4 visits points 1 to 3. A coordinate or value
    // array that is too short raises 9 only when an included point needs it.
    for (std::size_t i = 1; i < analyte.dataIncluded.size(); ++i) {
      if (!Included(analyte, i))
        continue;
      std::vector<std::string> row{CStr(Element(analyte.sampleEastings, i)),
                                   CStr(Element(analyte.sampleNorthings, i))};
      if (threeD)
        row.push_back(CStr(Element(analyte.sampleDepths, i)));
      row.push_back(CStr(Element(analyte.sampleValues, i)));
      rows.push_back(std::move(row));
    }
    WriteDataTable(report.WorkingReportName(), "Included Data Points", rows);
  });
}

void DocumentCrossValidatedDataPoints(const kova::Session &session, const clsHTMLReport &report) {
  Trapped(kIncludedDataFailure, [&] {
    const CurrentAnalyteData &analyte = session.Analyte();
    Rows rows{{"Easting", "Northing", "Depth", "Value"}};
    // Here the eastings set the range, so they need no check of their own but the flags do: with 5
    // eastings and 4 flags, point 4 raises 9. The header always has four columns, which is why a
    // missing depth becomes an empty cell and not a shorter row.
    for (std::size_t i = 1; i < analyte.sampleEastings.size(); ++i) {
      if (!Included(analyte, i))
        continue;
      // The depth of every sample, of two-dimensional data too; a sample without one (no
      // depth list) has an empty cell.
      rows.push_back({CStr(analyte.sampleEastings[i]), CStr(Element(analyte.sampleNorthings, i)),
                      i < analyte.sampleDepths.size() ? CStr(analyte.sampleDepths[i]) : std::string(),
                      CStr(Element(analyte.sampleValues, i))});
    }
    WriteDataTable(report.WorkingReportName(), "Cross Validated Data Points", rows);
  });
}

bool DocumentMediaType(const kova::Session &session, const clsHTMLReport &report) {
  return Trapped("Error while documenting the Media Data.  Error: ", [&] {
    // The medium's name is free text and WriteLine does not escape, so it goes through HtmlText
    // first.
    const clsMediaData &media = Required(session.Records().mediaData);
    WriteLine(report.WorkingReportName(), "Media Type: " + HtmlText(media.FullMediaName(media.MediaId())),
              kParagraphBold);
  });
}

bool DocumentCostPerBlock(const kova::Session &session, const clsHTMLReport &report) {
  return Trapped("Error while documenting the Cost Parameters.  Error: ", [&] {
    // A negative contaminant number raises 9, as one past the end does, before it is cast to an
    // unsigned index. Number 0 is accepted and reads element 0, unlike in the sample arrays.
    if (session.CurrentContaminant() < 0)
      vbrt::Raise(9);
    WriteLine(report.WorkingReportName(),
              "Cost per Block is " + CStr(Element(session.Settings().costPerBlock,
                                                  static_cast<std::size_t>(session.CurrentContaminant()))),
              kParagraphBold);
  });
}

bool DocumentDecisionCriteria(const kova::Session &session, const clsHTMLReport &report) {
  return Trapped("Error while documenting the Decision Criteria.  Error: ", [&] {
    WriteLine(report.WorkingReportName(),
              "Decision Criteria : " + CStr(Required(session.Records().remedialDesign).TheDecisionGoal()),
              kParagraphBold);
  });
}

bool DocumentDecisionFramework(const kova::Session &session, const clsHTMLReport &report,
                               long pictureContent) {
  return Trapped("Error while documenting the Decision Framework.  Error: ", [&] {
    const std::string path = report.WorkingReportName();
    const clsRemedialDesign &design = Required(session.Records().remedialDesign);
    // Both records are fetched before the first line is written, so a missing one raises 91 and
    // leaves the report untouched. A scale other than 1 or 2 writes no scale line and the section
    // goes on.
    const long scale = design.DecisionFrameworkScaleOf(Required(session.Records().mediaData).MediaId());
    if (scale == 2)
      WriteLine(path, "Decision framework is site scale.", kParagraphBold);
    else if (scale == 1)
      WriteLine(path, "Decision framework is block scale.", kParagraphBold);
    // The blocks, volume and mass to clean are those the area of concern counted: another
    // picture's report made no count, and writes none.
    const bool counted = PictureCountsTheBlocksToClean(pictureContent);
    if (counted) {
      WriteLine(path, "Number of blocks to clean = " + CStr(design.NumberOfBlocksToClean()), kParagraphBold);
      WriteLine(path, "Volume to clean = " + CStr(design.VolumeToClean()), kParagraphBold);
    }
    // Prior data have no density, mass or concentration after cleaning.
    if (Required(session.Records().mediaData).MediaId() == kGeobayesianMedium)
      return;
    // The return above leaves only the lambda, so Trapped still reports success for a medium that
    // skips the lines from here on.
    WriteLine(path, "Density = " + CStr(design.Density()), kBreak);
    if (counted)
      WriteLine(path, "Mass to Clean = " + CStr(design.Mass()), kParagraphBold);
    // A concentration after cleaning that was never given is no number.
    const double post = design.PostRemediationConcentration(session.CurrentContaminant());
    // The comparison is exact: only the marker itself is left out, while 0 or any other value is
    // written.
    if (post != clsRemedialDesign::kMissing)
      WriteLine(path, "Post Concentration = " + CStr(post), kParagraphBold);
  });
}

bool DocumentHistogramValues(const clsHTMLReport &report) {
  return Trapped("", [&] {
    const std::string path = report.WorkingReportName();
    WriteLine(path, "Histogram Plot Values", kParagraphBold);
    // The header is the only row, so the table has two columns and no data.
    WriteTable(path, "Histogram Values", {{"Parameter", "Value"}});
  });
}

// Runs without Trapped; the result of MakeTableFromGrid is passed on as it is.
bool WriteInformationGridToReport(const clsHTMLReport &report, const GridOutputSource &grid) {
  return modHTMLOutput::MakeTableFromGrid(report, "Information", grid);
}

// True here means that nothing failed, not that something was appended.
bool Document3DViewerParameters(const clsHTMLReport &) {
  return true;
}

} // namespace modAutoDocumentationHTML
