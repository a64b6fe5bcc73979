// Checks of import column names and of single data cells.
#include "main/data/DataWindowSeams.h"
#include "main/data/SampleText.h"
#include "main/data/modDatabaseOperations.h"

#include "platform/vbrt/Cp1252.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace modDatabaseOperations {

namespace {
// Two gatekeepers for import data, both of which report through output arguments and a message
// window instead of throwing. One walks the header names, tidies them in place and stops at the
// first bad one. The other judges one cell by the role its column plays, and its outcome is a
// flag, a text and a numeric code. The tests inside each run in a fixed order, because later ones
// rely on what earlier ones have ruled out.
void Show(const std::string &text) {
  CurrentImportWindows().ShowMessage(text);
}

// Field names are identifiers of the project's tables, which compare names without
// regard to case, so the reserved names and the uniqueness test ignore case too.
const std::array<const char *, 4> kReservedNames = {"TableIndexer", "ChemicalID", "DuplicateID",
                                                    "ContaminantIsIncluded"};
// Names the database engine under the project's tables keeps for its own row numbers.
const std::array<const char *, 3> kDatabaseNames = {"rowid", "oid", "_rowid_"};
// Whether a number's magnitude lies within a limit.
bool WithinLimit(const std::string &text, double limit) {
  // The parse result is used unchecked, so the text must already be known to be a number; both
  // callers test IsNumericText first in the same condition. The limit itself still passes.
  return std::fabs(*ParseNumberText(text)) <= limit;
}

// "-1E+10 and 1E+10": the limits are powers of ten.
std::string LimitText(double limit) {
  char text[16];
  // No decimals are printed, so a limit of 12000 would read as 1E+04; only a single digit times a
  // power of ten is shown exactly.
  std::snprintf(text, sizeof text, "%.0E", limit);
  return std::string("-") + text + " and " + text;
}

// Adding a code here also means editing the refusal text at the end of CheckDataEntryCell, which
// spells the list out by hand.
const std::array<const char *, 8> kMediaCodes = {"Basic", "Background", "AIR", "SO", "SW", "SD", "GW", "BIO"};
} // namespace

// Element 0 is skipped, so an index is also the column number shown to the user. After a refusal,
// names up to the faulty one are already trimmed and the later ones untouched.
void CheckImportHeaderNames(std::vector<std::string> &columnNames, bool &ok) {
  ok = false;
  for (std::size_t i = 1; i < columnNames.size(); ++i) {
    std::string &name = columnNames[i];
    name = std::string(WithoutSurroundingBlanks(name));
    const std::string column = std::to_string(i);
    // A name becomes a column of the project's tables, which every reader of the file takes as UTF-8.
    if (!vbrt::IsValidUtf8(name)) {
      Show("Field names must be readable text.  The name in column number " + column + " (" + Excerpt(name) +
           ") holds bytes that are no valid UTF-8.");
      return;
    }
    // Length counts characters, not bytes, which is why the UTF-8 test comes first.
    if (vbrt::CharacterCount(name) > 64) {
      Show("Header names must be less than 65 characters long.  This violation occurred with the field " +
           Excerpt(name) + ".");
      return;
    }
    for (const char *reserved : kReservedNames) {
      if (TextsEqualNoCase(name, reserved)) {
        Show(std::string("You may not include the field ") + reserved +
             " as input. This is the name of a KOVA controlled field.");
        return;
      }
    }
    for (const char *reserved : kDatabaseNames) {
      if (TextsEqualNoCase(name, reserved)) {
        Show("You may not include the field " + name +
             " as input. The database that holds KOVA's tables keeps "
             "this name for itself. Rename column number " +
             column + " and import the file again.");
        return;
      }
    }
    // Names of 41 to 64 characters end here; longer ones were stopped above, so the full name can
    // be shown.
    if (vbrt::CharacterCount(name) > 40) {
      Show("Field names may not exceed 40 characters.  Error was in column number " + column + " named " +
           name + ".");
      return;
    }
    // A lone empty name would pass all the remaining tests: it has no leading digit, no forbidden
    // character and no twin.
    if (name.empty()) {
      Show("Field Names cannot be null.  Error in column number " + column + " named " + name +
           ".  Note check that no quotation marks are in any of the column headers.");
      return;
    }
    if (name[0] >= '0' && name[0] <= '9') {
      Show("The first element of a field cannot be a number.  Error was in column number " + column +
           " named " + name + ".");
      return;
    }
    // The bytes are taken as unsigned so that those of an accented letter, 128 and above, don't
    // turn negative and count as control characters.
    for (unsigned char c : name) {
      if (c == '.' || c == '*' || c == '!' || c == '`' || c == '[' || c == ']' || c == '"' || c < 32) {
        Show("Field names may not include periods (.), asterisks(*),exclamation points (!), quotation marks "
             "(\" "
             "and accent grave (`) or brackets ([]). This occurred in field " +
             name + ".");
        return;
      }
    }
    // Comparing with earlier columns is enough, since each pair is met once, and those names are
    // already trimmed. If columns 2 and 5 match, the message names 5 and then 2.
    for (std::size_t k = 1; k < i; ++k) {
      if (TextsEqualNoCase(columnNames[k], name)) {
        Show("Field names must be unique.  Columns " + column + " and " + std::to_string(k) +
             " both have the name " + name);
        return;
      }
    }
  }
  ok = true;
}

// Outputs are reset on entry, so code 0 with an empty message means no fault. A column without a
// role accepts any text, while one that fills several roles must satisfy each.
void CheckDataEntryCell(const std::string &cellText, long column, const std::vector<long> &primaryDataColumns,
                        bool quiet, std::string &message, long &resultCode, bool &ok) {
  message.clear();
  resultCode = 0;
  ok = true;
  auto roleIs = [&](int role) {
    // A role is an index into primaryDataColumns, and the element there is the column number. A
    // list too short to hold the role counts as no match.
    return static_cast<std::size_t>(role) < primaryDataColumns.size() && primaryDataColumns[role] == column;
  };
  // Returns nothing, so a check can report and leave in one statement; only the first fault is
  // kept. Quiet mode suppresses the window, but the outputs are still filled.
  auto fail = [&](const std::string &text, long code) {
    ok = false;
    message = text;
    resultCode = code;
    if (!quiet)
      Show(text);
  };
  const bool empty = cellText.empty();
  if (roleIs(kRoleTime)) {
    if (empty)
      return fail("Date value is empty.", 8);
    if (!IsDateText(cellText))
      return fail("Invalid Date Entry", 8);
  }
  if (roleIs(kRoleName) && empty)
    return fail("Contaminant name is empty.", 1);
  const int coordinateRoles[3] = {kRoleEasting, kRoleNorthing, kRoleDepth};
  const char *coordinateNames[3] = {"Easting", "Northing", "Depth"};
  for (int k = 0; k < 3; ++k) {
    if (!roleIs(coordinateRoles[k]))
      continue;
    // The role's index doubles as the result code, so renumbering the coordinate roles changes the
    // codes callers receive.
    const long code = coordinateRoles[k];
    // Range is tested before form, so an oversized number is told its limits instead of being
    // called non-numerical.
    if (IsNumberBeyondRange(cellText) ||
        (IsNumericText(cellText) && !WithinLimit(cellText, kLargestCoordinate)))
      return fail(std::string(coordinateNames[k]) + " coordinates must lie between " +
                      LimitText(kLargestCoordinate) + "; " + Excerpt(cellText) + " lies beyond any site.",
                  code);
    if (!IsNumericText(cellText))
      return fail(std::string(coordinateNames[k]) + " coordinates has a non numerical or empty value.", code);
  }
  if (roleIs(kRoleValue)) {
    if (IsNumberBeyondRange(cellText) ||
        (IsNumericText(cellText) && !WithinLimit(cellText, kLargestSampleValue)))
      return fail("Sample values must lie between " + LimitText(kLargestSampleValue) + "; " +
                      Excerpt(cellText) + " is beyond any measurement.",
                  5);
    if (!IsNumericText(cellText))
      return fail(
          "Numerical values are expected for contaminant measurements.  If a sample is a nondetect enter "
          "the detection limit (or 1/2) and use the non detect qualifier column to denote this as  "
          "nondetect.",
          5);
  }
  if (roleIs(kRoleDetect)) {
    // Compared as a number, not as text; a cell that doesn't parse is refused before the value is
    // read.
    auto value = ParseNumberText(cellText);
    if (!value || (*value != 0.0 && *value != 1.0))
      return fail("Values of 0 (non-detect) and 1 (detect) are expected for detection qualifiers.", 6);
  }
  if (roleIs(kRoleMedia)) {
    // The match is exact, including case: AIR passes, Air does not.
    bool known = false;
    for (const char *code : kMediaCodes)
      known = known || cellText == code;
    if (!known)
      return fail(
          "Valid media qualifiers are: Basic - Basic, Background - Background, SO - Soil, SD - Sediment, "
          "SW - Surface Water, GW - Groundwater, BIO - Biota, AIR - Air",
          7);
  }
}

} // namespace modDatabaseOperations
