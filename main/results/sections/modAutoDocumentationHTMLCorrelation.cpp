/*
 * Writes the fitted correlation models of the current contaminant's variography set to a report's
 * working copy. Cutoff 0 feeds the ordinary section and cutoffs from 1 up feed the indicator
 * section; both pass their complete cutoffs to the same model writer. That writer takes its labels
 * and cell texts from one static row list. Each section runs inside Trapped, so a run-time error
 * becomes a message and a false result, while lines appended before it stay in the working copy.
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

constexpr const char *kFailure = "Error while documenting the Correlation Parameters. Error: ";

using StructureRow = MemberRow<clsCorrelationStructure>;

const std::array<StructureRow, 8> &StructureRows() {
  using S = clsCorrelationStructure;
  // Built once, on the first call. The lambdas capture nothing, which lets them convert to the
  // plain function pointers of MemberRow. The order here is the row order in the report. Keep the
  // array size equal to the number of entries: a larger size would leave null pointers that
  // WriteMemberRows would call.
  static const std::array<StructureRow, 8> rows{{
      {"<tr><td>Model</td><td>", [](const S &s) { return modHTMLOutput::HtmlText(s.StructureName()); }},
      {"<tr><td>Major Range</td><td>", [](const S &s) { return CStr(s.MajorRange); }},
      {"<tr><td>Minor Range</td><td>", [](const S &s) { return CStr(s.MinorRange); }},
      {"<tr><td>Angle</td><td>", [](const S &s) { return CStr(s.HorizontalAngle); }},
      {"<tr><td>Contribution</td><td>", [](const S &s) { return CStr(s.Contribution); }},
      {"<tr><td>Z Angle</td><td>", [](const S &s) { return CStr(s.VerticalAngle); }},
      {"<tr><td>Z Range</td><td>", [](const S &s) { return CStr(s.ZRange); }},
      {"<tr><td>Rotation</td><td>", [](const S &s) { return CStr(s.RotationAboutMajorAxis); }},
  }};
  return rows;
}

void WriteStructureRows(const std::string &path, const std::vector<const clsCorrelationStructure *> &shown) {
  WriteMemberRows(path, StructureRows(), shown);
}

// The model of one complete cutoff: both structures side by side when both are complete,
// else each complete one on its own. The title stands above the table (a line inside a
// table before its first row is no part of it), and the nugget closes it as a paragraph.
void WriteModel(const std::string &path, const std::string &title, const clsVariographyCutoff &cutoff) {
  WriteLine(path, title, kBreakListItem);
  WriteLine(path, kNarrowTable, kBreak);
  const clsCorrelationStructure &first = cutoff.CorrelationFirst;
  const clsCorrelationStructure &second = cutoff.CorrelationSecond;
  // With both complete, each of the eight rows has a label and two value cells; with one complete,
  // a label and one value cell. If neither is, the table gets no rows.
  if (first.IsComplete() && second.IsComplete()) {
    WriteStructureRows(path, {&first, &second});
  } else {
    if (first.IsComplete())
      WriteStructureRows(path, {&first});
    if (second.IsComplete())
      WriteStructureRows(path, {&second});
  }
  // The table was opened as a plain line and not through WriteTable, so it must be closed by hand
  // before the nugget paragraph.
  WriteLine(path, "</table>");
  WriteLine(path, "Nugget " + CStr(cutoff.Nugget), {.paragraph = true});
}

void WriteHeading(const std::string &path) {
  WriteLine(path, "Correlation Parameters:", kParagraphBold);
}

} // namespace

bool DocumentOrdinaryCorrelationParameters(const kova::Session &session, const clsHTMLReport &report) {
  return Trapped(kFailure, [&] {
    const std::string path = report.WorkingReportName();
    WriteHeading(path);
    // The heading is already written at this point, so an incomplete cutoff gives a section of the
    // heading alone, and the result is still true.
    const clsVariographyCutoff &cutoff = CurrentVariographySet(session).Cutoff(0);
    if (cutoff.IsComplete())
      WriteModel(path, "Ordinary Semi-Variogram Model(s)", cutoff);
  });
}

bool DocumentIndicatorCorrelationParameters(const kova::Session &session, const clsHTMLReport &report) {
  return Trapped(kFailure, [&] {
    const std::string path = report.WorkingReportName();
    WriteHeading(path);
    const clsVariographySet &set = CurrentVariographySet(session);
    const long count = set.Count();
    // Cutoff 0 is the ordinary semi-variogram, so the loop starts at 1 and includes the count
    // itself: a count of 3 visits cutoffs 1, 2 and 3.
    for (long i = 1; i <= count; ++i) {
      const clsVariographyCutoff &cutoff = set.Cutoff(i);
      if (cutoff.IsComplete())
        WriteModel(path, CStr(cutoff.Cutoff) + "     Cutoff Value", cutoff);
    }
  });
}

} // namespace modAutoDocumentationHTML
