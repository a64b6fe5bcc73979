#pragma once
// How sample cells are read: numbers in the C locale (blanks around them allowed, a
// period as decimal point, an optional exponent) and dates either as ISO texts
// (yyyy-mm-dd with an optional time of day) or US texts (m/d/yyyy with an optional
// time of day and AM/PM). Dates go to the database as day numbers, never as text.
#include <optional>
#include <string>
#include <string_view>

namespace modDatabaseOperations {

// The number a text writes; nothing for a text that is no number or one beyond the range of a
// double (1e400), since no sample value or coordinate can be infinite.
std::optional<double> ParseNumberText(std::string_view text);
// The same number, only when the conversion read the whole text without a range error: then
// it is also the number the database layer's conversion of the text gives.
std::optional<double> ParseNumberTextReadWhole(std::string_view text);
bool IsNumericText(std::string_view text);
// True for a text written as a number that lies beyond the range of a double.
bool IsNumberBeyondRange(std::string_view text);

// The day number (days since 1899-12-30, the time of day as the fraction) of a date
// text, or nothing when it is no date.
std::optional<double> ParseDateText(std::string_view text);
bool IsDateText(std::string_view text);
// "yyyy-mm-dd" of the date part of a day number.
std::string DateTextOfDayNumber(double dayNumber);

// How often a loop of `steps` steps reports its progress: every k-th step, k the larger of 1
// and 5 % of the steps rounded to a whole number, halves to even (30 steps: every 2nd, 50:
// every 2nd, 70: every 4th).
long ProgressInterval(double steps);

// Whole-number percentage printed without leading zeros and empty when it rounds to 0
// (the "###" pattern of the progress captions).
std::string PercentText(double percent);

// Number written in the general form with up to 15 significant digits (1E+20 for 1e20).
std::string GeneralNumberText(double value);

bool TextsEqualNoCase(const std::string &a, const std::string &b);

// The text without the blanks (spaces and tabs) at its start and end: how every import takes
// a contaminant's name, CAS number and medium and its column names, whatever the source (a
// quoted or unquoted field of a text file, a table of a database), so that "Arsenic " and
// "Arsenic" are one contaminant.
std::string_view WithoutSurroundingBlanks(std::string_view text);

// A short excerpt of text from a file for a message: at most `limit` bytes, cut at a
// character boundary and followed by "..." when longer, with control characters shown as
// "?", so that a hostile file cannot fill a message box.
std::string Excerpt(std::string_view text, std::size_t limit = 80);
// True when the text is valid UTF-8 without NUL bytes or other control characters: text a
// name can be stored and shown as.
bool IsReadableText(std::string_view text);

} // namespace modDatabaseOperations
