/*
 * Writes the MARSSIM design as a two-column HTML table of names and values. DesignRows turns the
 * design into finished row strings, adding the grid and elevated measurement rows for classes 1
 * and 2, and the public function then writes them between the table's opening and closing tags.
 * Errors are not trapped here but pass to the caller.
 */
#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMARSSIMSampleDesign.h"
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

// Class() counts from 0, so 2 is the class the report prints as 3.
constexpr long kClassThree = 2;

// The name goes into the markup as it stands, so it must be valid HTML. Callers pass free text for
// the value through HtmlText first.
std::string Row(const std::string &name, const std::string &value) {
  return LiteralRow("<tr><td>" + name + "</td><td>", {value});
}

std::string Interval(double minimum, double maximum) {
  return "(" + CStr(minimum) + "," + CStr(maximum) + ")";
}

// The rows of the hot-spot settings that classes 1 and 2 add, with the scan instrument test.
void AddElevatedMeasurementRows(std::vector<std::string> &rows, const clsMARSSIMSampleDesign &design) {
  rows.push_back(Row("Area Factor", CStr(design.AreaFactor())));
  rows.push_back(Row("DCGLemc", CStr(design.DCGLemc())));
  rows.push_back(Row("MDC", CStr(design.MDC())));
  // One test result decides three rows below: the adjusted limit, grid area and sample number show
  // values only after a failed test, otherwise "NA".
  const bool passed = design.InstrumentSensitivityPassed();
  rows.push_back(Row("Instrument Test", passed ? "Passed" : "Failed"));
  rows.push_back(Row("Adjusted DCGLemc", passed ? "NA" : CStr(design.RevisedDCGLemc())));
  rows.push_back(Row("Adjusted Grid Area", passed ? "NA" : CStr(design.DEDUVUGridArea())));
  rows.push_back(Row("Original Number Of Samples", CStr(design.OriginalNumberOfSamples())));
  rows.push_back(
      Row("Alternative Number Of Samples", passed ? "NA" : CStr(design.AlternativeNumberOfSamples())));
}

std::vector<std::string> DesignRows(const clsMARSSIMSampleDesign &design) {
  const bool classThree = design.Class() == kClassThree;
  std::vector<std::string> rows{Row("Class", CStr(design.Class() + 1)),
                                Row("Test", HtmlText(design.StatisticalTestName()))};
  if (!classThree)
    rows.push_back(Row("Design", HtmlText(design.GridTypeName())));
  rows.push_back(Row("DCGLw", CStr(design.DCGL())));
  rows.push_back(Row("LBGR", CStr(design.LBGR())));
  rows.push_back(Row("Alpha", CStr(design.alpha())));
  rows.push_back(Row("Beta", CStr(design.beta())));
  rows.push_back(Row("Sigma", CStr(design.Sigma())));
  if (!classThree)
    AddElevatedMeasurementRows(rows, design);
  rows.push_back(Row("Selected Number Of Samples", CStr(design.NumberOfSamples())));
  const std::string &level = design.PolygonLevelName();
  // An empty level name means no polygon layer was used; a layer named Site appears as
  // "Site(Locked)".
  rows.push_back(
      Row("Polygon Layer", level.empty() ? std::string("None Used") : HtmlText(level) + "(Locked)"));
  const clsDataSpatialExtent &box = Required(design.SiteBoundaries());
  rows.push_back(Row("Easting Boundary", Interval(box.EastingMinimum(), box.EastingMaximum())));
  rows.push_back(Row("Northing Boundary", Interval(box.NorthingMinimum(), box.NorthingMaximum())));
  return rows;
}

} // namespace

void DocumentMARSSIMDesignParameters(const kova::Session &session, const clsHTMLReport &report) {
  WriteLine(report.WorkingReportName(), "MARSSIM Design Parameters: ", kBreakBold);
  const std::shared_ptr<clsMARSSIMSampleDesign> design = session.Records().marssimSampleDesign;
  // All rows are built before the table is opened, so an error in the design cannot leave an
  // unclosed table. The heading is already written by then.
  const std::vector<std::string> rows = DesignRows(Required(design));
  WriteLine(report.WorkingReportName(), kNarrowTable);
  for (const std::string &row : rows)
    WriteLine(report.WorkingReportName(), row);
  WriteLine(report.WorkingReportName(), "</table>");
}

} // namespace modAutoDocumentationHTML
