/*
 * Writes the variography parameters of a report, one block for the ordinary semi-variogram or one
 * for each indicator threshold. Both public functions take cutoffs from the current variography
 * set and pass them to WriteDirections, which writes a heading, a table of the Major and Minor
 * directions and a closing option line. The table's rows come from one shared list that pairs a
 * label with a function reading the value.
 */
#include <array>

#include "main/core/clsHTMLReport.h"
#include "main/core/clsVariographySet.h"
#include "main/results/sections/SectionWriting.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "main/results/sections/modHTMLOutput.h"
#include "platform/vbrt/Format.h"

namespace modAutoDocumentationHTML {

using namespace sections;
using vbrt::CStr;

namespace {

constexpr const char *kFailure = "Error while documenting the Variography Parameters. Error: ";

using DirectionRow = MemberRow<clsVariographyDirection>;

// Each label stops inside an opened cell, so whoever uses the rows must add the values and the
// closing tags. The order here is the order on the page. The array size must follow the list: a
// larger size than the entries given would leave rows without a label or reader.
const std::array<DirectionRow, 10> &DirectionRows() {
  using D = clsVariographyDirection;
  // Built on the first call and kept until the program ends, so returning a reference is sound.
  static const std::array<DirectionRow, 10> rows{{
      {"<tr><td>Caption</td><td>", [](const D &d) { return modHTMLOutput::HtmlText(d.Caption); }},
      {"<tr><td>Lag Number</td><td>", [](const D &d) { return CStr(d.LagNumber); }},
      {"<tr><td>Lag Length</td><td>", [](const D &d) { return CStr(d.LagLength); }},
      {"<tr><td>Lag Tolerance</td><td>", [](const D &d) { return CStr(d.LagTolerance); }},
      {"<tr><td>Horizontal Angle</td><td>", [](const D &d) { return CStr(d.HorizontalAngle); }},
      {"<tr><td>Horizontal Angle Tolerance</td><td>",
       [](const D &d) { return CStr(d.HorizontalAngleTolerance); }},
      {"<tr><td>Horizontal Bandwidth</td><td>", [](const D &d) { return CStr(d.HorizontalBandwidth); }},
      {"<tr><td>Z Angle</td><td>", [](const D &d) { return CStr(d.ZAngle); }},
      {"<tr><td>Z Angle Tolerance</td><td>", [](const D &d) { return CStr(d.ZAngleTolerance); }},
      {"<tr><td>Z Bandwidth</td><td>", [](const D &d) { return CStr(d.ZBandwidth); }},
  }};
  return rows;
}

// The directions of one cutoff: both side by side when both are parameterized, else the one
// that is, else no row. The heading stands above the table (a line inside a table before
// its first row is no part of it), and the option closes the section as a paragraph.
void WriteDirections(const std::string &path, const std::string &heading,
                     const clsVariographyCutoff &cutoff) {
  WriteLine(path, heading, kBreakListItem);
  WriteLine(path, kNarrowTable, kBreak);
  // Borrowed pointers into the cutoff, used only during this call. Major is added first, which
  // fixes the order.
  std::vector<const clsVariographyDirection *> shown;
  if (cutoff.Major.IsParameterized())
    shown.push_back(&cutoff.Major);
  if (cutoff.Minor.IsParameterized())
    shown.push_back(&cutoff.Minor);
  if (!shown.empty())
    WriteMemberRows(path, DirectionRows(), shown);
  WriteLine(path, "</table>");
  // Read from Minor even when Minor is not parameterized and has no column above.
  WriteLine(path, "Use Only Selected Data = " + CStr(cutoff.Minor.UseOnlySelectedData), {.paragraph = true});
}

} // namespace

bool DocumentOrdinaryVariographyParameters(const kova::Session &session, const clsHTMLReport &report) {
  return Trapped(kFailure, [&] {
    const std::string path = report.WorkingReportName();
    // Entry 0 of the set holds the ordinary semi-variogram; the indicator cutoffs start at 1.
    WriteDirections(path, "Ordinary Semi-variogram", CurrentVariographySet(session).Cutoff(0));
  });
}

bool DocumentIndicatorVariographyParameters(const kova::Session &session, const clsHTMLReport &report) {
  return Trapped(kFailure, [&] {
    const std::string path = report.WorkingReportName();
    const long count = CurrentVariographySet(session).Count();
    // The upper bound is included because entry 0 is not an indicator: a count of 3 writes entries
    // 1, 2 and 3, and a count of 0 writes nothing.
    for (long i = 1; i <= count; ++i) {
      const clsVariographyCutoff &cutoff = CurrentVariographySet(session).Cutoff(i);
      WriteDirections(path, "Indicator Threshold Value = " + CStr(cutoff.Cutoff), cutoff);
    }
  });
}

} // namespace modAutoDocumentationHTML
