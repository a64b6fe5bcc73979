#include "main/data/modDatabaseOperations.h"

#include "platform/forms/ScriptedResponder.h"

#include <gtest/gtest.h>

using namespace modDatabaseOperations;

namespace {

// Runs the header check with the names (1-based) and returns the message shown, "" if none.
std::string HeaderMessage(std::vector<std::string> names, bool &ok,
                          std::vector<std::string> *trimmed = nullptr) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  names.insert(names.begin(), "");
  CheckImportHeaderNames(names, ok);
  if (trimmed)
    *trimmed = names;
  auto texts = responder.promptTexts();
  EXPECT_LE(texts.size(), 1);
  return texts.empty() ? std::string() : texts.front().toStdString();
}

TEST(CheckImportHeaderNames, FirstFailureGivesItsExactMessage) {
  const std::string n41(41, 'a'), n64(64, 'c'), n65(65, 'b'), huge(1 << 20, 'c');
  struct Case {
    std::vector<std::string> names;
    std::string message;
  } cases[] = {
      {{"E", n65},
       "Header names must be less than 65 characters long.  This violation occurred with the field " + n65 +
           "."},
      // A header line of a megabyte is named by a short excerpt only.
      {{"E", huge},
       "Header names must be less than 65 characters long.  This violation occurred with the field " +
           std::string(80, 'c') + "...."},
      {{"E", "TableIndexer"},
       "You may not include the field TableIndexer as input. This is the name of a KOVA controlled field."},
      {{"ChemicalID"},
       "You may not include the field ChemicalID as input. This is the name of a KOVA controlled field."},
      {{"duplicateid"},
       "You may not include the field DuplicateID as input. This is the name of a KOVA controlled field."},
      {{"ContaminantIsIncluded"},
       "You may not include the field ContaminantIsIncluded as input. This is the name of a KOVA controlled "
       "field."},
      // The database's own name of its row numbers cannot name a column either.
      {{"E", "rowid"},
       "You may not include the field rowid as input. The database that holds KOVA's tables keeps this name "
       "for itself. Rename column number 2 and import the file again."},
      {{"E", n41},
       "Field names may not exceed 40 characters.  Error was in column number 2 named " + n41 + "."},
      {{"E", n64},
       "Field names may not exceed 40 characters.  Error was in column number 2 named " + n64 + "."},
      // A name becomes a column of the project's tables, which other readers take as UTF-8 (a
      // database table may name a field in bytes that are none).
      {{"E", "Value (\xB5g/kg)" + n41},
       "Field names must be readable text.  The name in column number 2 (Value (?g/kg)" + n41 +
           ") holds bytes that are no valid UTF-8."},
      {{"E", "  "},
       "Field Names cannot be null.  Error in column number 2 named .  Note check that no quotation marks "
       "are in any of the column headers."},
      {{"1stSample"},
       "The first element of a field cannot be a number.  Error was in column number 1 named 1stSample."},
      {{"Sample.1"},
       "Field names may not include periods (.), asterisks(*),exclamation points (!), quotation marks (\" "
       "and accent grave (`) or brackets ([]). This occurred in field Sample.1."},
      {{"A]b"},
       "Field names may not include periods (.), asterisks(*),exclamation points (!), quotation marks (\" "
       "and accent grave (`) or brackets ([]). This occurred in field A]b."},
      {{"E", "Depth", "N", "V", "Depth"},
       "Field names must be unique.  Columns 5 and 2 both have the name Depth"},
      // Names are identifiers of case-blind tables: another spelling is the same name.
      {{"depth", "Depth"}, "Field names must be unique.  Columns 2 and 1 both have the name Depth"},
  };
  for (const Case &c : cases) {
    bool ok = true;
    EXPECT_EQ(HeaderMessage(c.names, ok), c.message);
    EXPECT_FALSE(ok);
  }
}

// Every spelling of the database's names for its row numbers is refused, not only "rowid".
TEST(CheckImportHeaderNames, TheDatabasesRowNumberNamesAreRefusedInAnyCase) {
  for (const char *name : {"ROWID", "oid", "OID", "_rowid_", "_RowId_"}) {
    bool ok = true;
    EXPECT_NE(HeaderMessage({"E", name}, ok).find(std::string("You may not include the field ") + name),
              std::string::npos)
        << name;
    EXPECT_FALSE(ok) << name;
  }
}

// A name of `plain` letters and `accented` ones ("é", two bytes of UTF-8 each).
std::string NameOf(std::size_t plain, std::size_t accented) {
  std::string name(plain, 'n');
  for (std::size_t i = 0; i < accented; ++i)
    name += "\xC3\xA9";
  return name;
}

// The limits count characters, as a Windows-1252 file's names arrive converted to UTF-8.
TEST(CheckImportHeaderNames, NameLengthsAreCountedInCharacters) {
  const struct {
    std::string name;
    const char *message; // its start; nullptr: passes
  } cases[] = {
      {NameOf(33, 5), nullptr},  // 38 characters, 43 bytes
      {NameOf(34, 5), nullptr},  // 39 characters, 44 bytes
      {NameOf(13, 26), nullptr}, // 39 characters, 65 bytes
      {NameOf(0, 40), nullptr},  // 40 characters, 80 bytes
      {NameOf(36, 5), "Field names may not exceed 40 characters."},
      {NameOf(60, 5), "Header names must be less than 65 characters long."},
  };
  for (const auto &c : cases) {
    bool ok = false;
    const std::string shown = HeaderMessage({"E", c.name}, ok);
    EXPECT_EQ(ok, c.message == nullptr) << c.name;
    EXPECT_EQ(shown.rfind(c.message ? c.message : "", 0), 0u) << shown;
    EXPECT_EQ(shown.empty(), c.message == nullptr) << shown;
  }
}

TEST(CheckImportHeaderNames, AcceptableNamesAreTrimmedAndPass) {
  bool ok = false;
  std::vector<std::string> trimmed;
  EXPECT_EQ(HeaderMessage({"Sample1", "Sample#1", "Sample 1", "  Depth  ", std::string(40, 'x'), "\tLab \t"},
                          ok, &trimmed),
            "");
  EXPECT_TRUE(ok);
  EXPECT_EQ(trimmed[4], "Depth");
  // Tabs around a quoted name are blanks as the reader skips them around an unquoted one.
  EXPECT_EQ(trimmed[6], "Lab");
}

TEST(CheckDataEntryCell, RoleChecksGiveCodesAndMessages) {
  // Columns: 1 Name, 2 CAS, 3 Easting, 4 Northing, 5 Depth, 6 Value, 7 Detect, 8 Media, 9 Date.
  const std::vector<long> roles{1, 2, 3, 4, 5, 6, 7, 8, 9};
  struct Case {
    const char *text;
    long column;
    long code;
    const char *message;
  } cases[] = {
      {"", 1, 1, "Contaminant name is empty."},
      {"   ", 1, 0, ""},
      {"", 2, 0, ""},
      {"   ", 3, 2, "Easting coordinates has a non numerical or empty value."},
      {"12.5", 3, 0, ""},
      // Coordinates and values beyond any site or measurement, or beyond a double, are refused.
      {"1e10", 3, 0, ""},
      {"-1e10", 4, 0, ""},
      {"1e300", 3, 2, "Easting coordinates must lie between -1E+10 and 1E+10; 1e300 lies beyond any site."},
      {"-10000000001", 4, 3,
       "Northing coordinates must lie between -1E+10 and 1E+10; -10000000001 lies beyond any site."},
      {"1e400", 5, 4, "Depth coordinates must lie between -1E+10 and 1E+10; 1e400 lies beyond any site."},
      {"inf", 3, 2, "Easting coordinates has a non numerical or empty value."},
      {"NaN", 5, 4, "Depth coordinates has a non numerical or empty value."},
      {"1e15", 6, 0, ""},
      {"1.7e308", 6, 5,
       "Sample values must lie between -1E+15 and 1E+15; 1.7e308 is beyond any measurement."},
      {"-2e15", 6, 5, "Sample values must lie between -1E+15 and 1E+15; -2e15 is beyond any measurement."},
      {"1e-320", 6, 0, ""},
      {"1e3", 4, 0, ""},
      {"north", 4, 3, "Northing coordinates has a non numerical or empty value."},
      {"", 5, 4, "Depth coordinates has a non numerical or empty value."},
      {"x", 6, 5,
       "Numerical values are expected for contaminant measurements.  If a sample is a nondetect enter the "
       "detection "
       "limit (or 1/2) and use the non detect qualifier column to denote this as  nondetect."},
      {"0", 7, 0, ""},
      {"1", 7, 0, ""},
      {"1.0", 7, 0, ""},
      {"2", 7, 6, "Values of 0 (non-detect) and 1 (detect) are expected for detection qualifiers."},
      {"yes", 7, 6, "Values of 0 (non-detect) and 1 (detect) are expected for detection qualifiers."},
      {"SO", 8, 0, ""},
      {"Background", 8, 0, ""},
      {"so", 8, 7,
       "Valid media qualifiers are: Basic - Basic, Background - Background, SO - Soil, SD - Sediment, SW - "
       "Surface "
       "Water, GW - Groundwater, BIO - Biota, AIR - Air"},
      {"SOFT", 8, 7, nullptr},
      {"PJ", 8, 7, nullptr},
      {"", 9, 8, "Date value is empty."},
      {"2020-13-01", 9, 8, "Invalid Date Entry"},
      {"2/30/2021", 9, 8, "Invalid Date Entry"},
      {"2/28/2021", 9, 0, ""},
      {"2021-02-28 13:05", 9, 0, ""},
      {"anything", 10, 0, ""},
  };
  for (const Case &c : cases) {
    std::string message;
    long code = -1;
    bool ok = false;
    CheckDataEntryCell(c.text, c.column, roles, true, message, code, ok);
    EXPECT_EQ(code, c.code) << c.text << " in column " << c.column;
    EXPECT_EQ(ok, c.code == 0) << c.text;
    if (c.message)
      EXPECT_EQ(message, c.message) << c.text;
  }
}

TEST(CheckDataEntryCell, ShowsItsMessageUnlessQuiet) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  std::string message;
  long code = 0;
  bool ok = true;
  CheckDataEntryCell("", 1, {1, -1, 2, 3, 4, 5, -1, -1, -1}, false, message, code, ok);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(responder.promptTexts().front().toStdString(), "Contaminant name is empty.");
}

} // namespace
