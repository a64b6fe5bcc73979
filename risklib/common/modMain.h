#pragma once
// The library's number helpers for result grids: the rounding of a value to what a grid
// shows, the display text of a number and the small comparisons the windows size their
// columns with.
#include <cstdint>
#include <string>
#include <vector>

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace modMain {

// 7 decimals when 0.0001 <= |x| < 1000, else 8 significant digits (1234.56789 ->
// 1234.5679); halves go away from zero on the value's 15-digit decimal text.
double RoundToSevenDecimals(double x);
// 2 decimals when 0.0001 <= |x| < 1000, else 3 significant digits (1234.5 -> 1230).
double RoundToTwoDecimals(double x);
// A whole number below 1E8 in its default text; otherwise the number by a pattern for its
// size (12345.5 -> "1.23455E+4", 12.5 -> "12.5", 0.00005 -> "5.E-5").
std::string FormatNumberForDisplay(double x);

double MinimumOfTwo(double a, double b);
double MaximumOfTwo(double a, double b);
std::int32_t MinimumOfTwoLongs(std::int32_t a, std::int32_t b);
std::int32_t MaximumOfTwoLongs(std::int32_t a, std::int32_t b);
// The smallest / largest element, from element 0 or from element 1 on (the array must
// hold the starting element).
double ArrayMinimum(const std::vector<double> &values);
double ArrayMinimumFromOne(const std::vector<double> &values);
double ArrayMaximum(const std::vector<double> &values);
double ArrayMaximumFromOne(const std::vector<double> &values);
bool IsEven(std::int32_t n);
bool IsPositive(double x);
// CLng(x + 0.5) and CLng(x - 0.5), halves to even as the runtime rounds: an odd whole
// number moves (RoundUp(3) = 4, RoundDown(3) = 2); the histogram classes and the
// alternative sample size are specified with these results.
double RoundUp(double x);
double RoundDown(double x);
// The present date and time as text without ":", "/" and blanks, digits kept and every
// other character as its character code: a name part that changes every second.
std::string DateTimeStamp();
// A whole number from low to high, both included, from the process's random sequence.
std::int32_t RandomInteger(std::int32_t low, std::int32_t high);
// amount / reference for positive values; 9999 for a reference of 0 and 0 for a negative
// amount, each with its message; 0 otherwise.
double CalculateRatio(double reference, double amount);
// True when the concentration reaches the screening value and is not negative.
bool ScreenAgainstValue(double screeningValue, double concentration);

// The rows of a recordset, walked from the first and left on the first: 0 for an empty
// one, -1 for one that cannot be walked.
long CountRecords(dao::Recordset &records);
// Every value of one field of a table of the database file, as text in stored order (all
// empty when the first row holds Null). A file, table or field that cannot be read shows
// the engine's description with its number, e.g. "... (3078)", and gives ok false.
std::vector<std::string> ReadFieldFromDatabaseFile(const std::string &path, const std::string &table,
                                                   const std::string &field, bool &ok);
// The same from a database open already (an outside file's private copy).
std::vector<std::string> ReadFieldFromDatabase(dao::Database &database, const std::string &table,
                                               const std::string &field, bool &ok);
// One flag per field of the recordset: whether its name is one of the names (exactly).
std::vector<bool> FlagFieldsInList(const std::vector<std::string> &names, const dao::Recordset &records);
// Makes `resultTable` hold the distinct pairs of the fields F1, F2 (fields[0], fields[1])
// over all the source tables, in the order of F1 then F2, numbered 1, 2, ... in
// "TableIndexer" under its primary unique index. Pairs are distinct and ordered as the
// database compares texts (letter case does not count; the first spelling read is kept).
// A table of that name is replaced. All or
// nothing: a missing table or field, or a failed write, raises the engine's error and the
// database is left as it was.
void BuildDistinctValueTable(dao::Database &database, const std::vector<std::string> &sourceTables,
                             const std::vector<std::string> &fields, const std::string &resultTable);

} // namespace modMain
