/*
 * Turns text lines, literal rows and captioned tables into calls of modHTMLOutput, holding no
 * state between calls, and finds the records of the session's current contaminant.
 */
#include "main/results/sections/SectionWriting.h"

#include "main/core/Session.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/sections/modHTMLOutput.h"
#include "platform/vbrt/Format.h"

namespace modAutoDocumentationHTML::sections {

std::string LiteralRow(const std::string &opening, const std::vector<std::string> &values) {
  std::string row = opening;
  // The opening literal has already opened the first value's cell, so the separator precedes every
  // value but the first; an empty list still gives one empty cell.
  for (std::size_t i = 0; i < values.size(); ++i)
    row += (i ? "</td><td>" : "") + values[i];
  return row + "</td></tr>";
}

void WriteLine(const std::string &path, const std::string &text, const LineStyle &style) {
  modHTMLOutput::WriteText(path, text, style.fontSize, style.lineBreak, style.paragraph, style.bold,
                           style.italic, style.listItem, style.color);
}

void WriteTable(const std::string &path, const std::string &caption,
                const std::vector<std::vector<std::string>> &rows) {
  // A header of four cells fixes four columns for the whole table; without rows there is no front
  // row to measure, hence the 0.
  const long columns = rows.empty() ? 0 : static_cast<long>(rows.front().size());
  modHTMLOutput::BeginTable(path, columns, caption);
  modHTMLOutput::WriteTableRows(path, rows, columns);
  modHTMLOutput::EndTable(path);
}

const clsGeospatialParameters &CurrentGeospatialParameters(const kova::Session &session) {
  // A missing collection raises 91 here, before the contaminant number is used as a text key in
  // it.
  return Required(
      Required(session.Records().geospatialParameters).Item(vbrt::CStr(session.CurrentContaminant())));
}

const clsVariographySet &CurrentVariographySet(const kova::Session &session) {
  return Required(Required(session.Records().variographySets).Item(vbrt::CStr(session.CurrentContaminant())));
}

} // namespace modAutoDocumentationHTML::sections
