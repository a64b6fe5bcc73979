#pragma once
// What the report section writers share: the styles of their text lines, captioned tables,
// the required records of the session documented, and the two ways a section ends in failure (told to the
// analyst, or handed to the caller with its description).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "main/core/AnalystPrompts.h"
#include "platform/vbrt/RtError.h"

class clsGeospatialParameters;
class clsVariographySet;

namespace kova {
class Session;
}

namespace modAutoDocumentationHTML::sections {

struct LineStyle {
  bool lineBreak = false;
  bool paragraph = false;
  bool bold = false;
  bool italic = false;
  bool listItem = false;
  long fontSize = 0;
  long color = 0;
};

inline constexpr LineStyle kUnstyled{};
inline constexpr LineStyle kBreak{.lineBreak = true};
inline constexpr LineStyle kBreakItalic{.lineBreak = true, .italic = true};
inline constexpr LineStyle kBreakBold{.lineBreak = true, .bold = true};
inline constexpr LineStyle kBreakListItem{.lineBreak = true, .listItem = true};
inline constexpr LineStyle kParagraphBold{.paragraph = true, .bold = true};
inline constexpr LineStyle kParagraphListItem{.paragraph = true, .listItem = true};

// The opening tag of the narrow tables whose rows are written as whole lines (variogram
// lags and directions, correlation models, MARSSIM designs).
inline constexpr const char *kNarrowTable = "<table width = 500 border = 1>";

// A row of those tables: its opening literal ("<tr><td>Name</td><td>"), the values one a
// cell, and the closing tags.
std::string LiteralRow(const std::string &opening, const std::vector<std::string> &values);

// One row of a table that shows some members of objects side by side: its opening literal
// and the text of the member for one object.
template <class T> struct MemberRow {
  const char *opening;
  std::string (*value)(const T &);
};

// Appends the rows, each with one cell per object shown, in the order given.
template <class T, std::size_t N>
void WriteMemberRows(const std::string &path, const std::array<MemberRow<T>, N> &rows,
                     const std::vector<const T *> &shown);

// Appends one line; the text is written as it stands, so data pieces come escaped.
void WriteLine(const std::string &path, const std::string &text, const LineStyle &style = kUnstyled);

// A captioned table whose column count is the first row's size; every row is written with
// exactly that many cells (a shorter row raises 9).
void WriteTable(const std::string &path, const std::string &caption,
                const std::vector<std::vector<std::string>> &rows);

// The record, or run-time error 91 when the program holds none.
template <class T> const T &Required(const T *record) {
  if (!record)
    vbrt::Raise(91);
  return *record;
}
template <class T> const T &Required(const std::shared_ptr<T> &record) {
  return Required(static_cast<const T *>(record.get()));
}

// The estimation parameters of the session's current contaminant (raises 5 when it has none).
const clsGeospatialParameters &CurrentGeospatialParameters(const kova::Session &session);
// The variography set of the session's current contaminant (raises 5 when it has none).
const clsVariographySet &CurrentVariographySet(const kova::Session &session);

template <class T, std::size_t N>
void WriteMemberRows(const std::string &path, const std::array<MemberRow<T>, N> &rows,
                     const std::vector<const T *> &shown) {
  for (const MemberRow<T> &row : rows) {
    std::vector<std::string> values;
    for (const T *object : shown)
      values.push_back(row.value(*object));
    WriteLine(path, LiteralRow(row.opening, values));
  }
}

// Runs a trapped section: true when it ran through; otherwise the analyst is told the
// message followed by the failure's description and the result is false.
template <class Body> bool Trapped(const std::string &message, Body &&body) {
  try {
    body();
    return true;
  } catch (const vbrt::RtError &e) {
    kova::Prompts().Tell(message + e.Description());
    return false;
  }
}

// Runs a section without a trap of its own: false with the failure's description for the
// caller to report.
template <class Body> bool Untrapped(std::string &errorDescription, Body &&body) {
  try {
    body();
    errorDescription.clear();
    return true;
  } catch (const vbrt::RtError &e) {
    errorDescription = e.Description();
    return false;
  }
}

} // namespace modAutoDocumentationHTML::sections
