#pragma once
// The check of an outside database's tables before a set-up copies anything from it: each
// table the readers use must be there with the fields they name, its values must be of the
// kind those readers take (numbers where they compute, within what the quantity can be: no
// negative concentration, dose or exposure parameter, and no number of a magnitude the
// computations cannot carry), every row must have a sound name where rows are named, no cell
// may hold an infinite number, and a table whose rows are found by
// "TableIndexer" must number them 1, 2, 3 ... without gaps or repeats. A file that fails says
// so in one sentence naming the file, the table, the field and the row, and what to do. The rows
// are checked as they are read, the names seen kept in a set: the work grows as n log n.
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dao/Value.h"
#include "risklib/common/OutsideDatabases.h"

namespace dao {
class Database;
}

namespace outsidetables {

// What a field's values must be; every kind but Whole, Name and Label also allows an empty cell.
enum class Content {
  Anything,
  Number, // a number, or a text that reads as one (finite), within the field's bounds and 0 or
          // of a magnitude from kSmallestMagnitude to kLargestMagnitude
  Whole,  // a whole number
  YesNo,  // a Boolean, a number, or "True"/"False"
  Name,   // a name (see Label), never twice in the table (letter case aside)
  Label,  // a text that is not empty, of at most kLongestName characters and no control character
};

// The magnitudes a number KOVA computes with may have (besides 0): a product or quotient of a
// dozen such numbers, more than any formula of the risk and dose models combines, stays within
// the range of a double (about 2.2E-308 to 1.8E+308), so that no result overflows and is lost.
inline constexpr double kLargestMagnitude = 1e25;
inline constexpr double kSmallestMagnitude = 1e-25;

// The longest name a row may have: that of a text field of the database engine.
inline constexpr std::size_t kLongestName = 255;

// The numbers a Number field can hold.
struct Bounds {
  double least = -std::numeric_limits<double>::infinity();
  bool leastIncluded = true;
  double most = std::numeric_limits<double>::infinity();
  bool mostIncluded = true;
};
inline constexpr Bounds kAnyNumber{};
inline constexpr Bounds kNotNegative{0, true};
inline constexpr Bounds kPositive{0, false};
inline constexpr Bounds kFraction{0, true, 1, true};

struct Field {
  std::string name;
  Content content = Content::Anything;
  Bounds bounds = kAnyNumber;
};

struct Table {
  std::string name;          // empty for a comma-delimited file, whose rows are named by their lines
  std::vector<Field> fields; // the fields the readers name; others may stand beside them
  // The rows are found by "TableIndexer": keys 1 .. n, each once, n at least `rows`.
  bool keyed = false;
  long rows = 0;
  // The field whose value names a row in the messages ("Benzene", "Adult Body Weight").
  std::string labelField;
  // Values of the Name field that must be among the rows (with `nameField`).
  std::string nameField;
  std::vector<std::string> rowNames;
  // Fields not listed above whose values must all be numbers within these bounds (the
  // benchmark columns).
  bool otherFieldsAreNumbers = false;
  Bounds otherFieldBounds = kAnyNumber;
  // With otherFieldsAreNumbers: a field not listed that is declared as text and holds a note
  // (IsNoteText) in some row is a note beside the numbers (a "Comment", a "Source"), not one of
  // them: its values are not checked.
  bool textFieldsMayHoldNotes = false;
  bool notEmpty = false; // at least one row
  // A text of blanks only is an empty cell (the screening values of a set-up, which the
  // screens take so); elsewhere it is refused as no number.
  bool blankTextIsEmpty = false;
  // What the analyst is told to do with a value that is no number (empty: write a number there,
  // or leave the cell empty).
  std::string numberFix;
};

// Hands out the rows of a table one by one, in stored order: false at the end. `line` is the
// line of a comma-delimited file the row starts on, 0 for a database table's row.
using NextRow = std::function<bool(std::vector<dao::Value> &row, long &line)>;

// A file the set-up refuses; what() is the whole message for the analyst.
struct Refused : std::runtime_error {
  explicit Refused(const std::string &message) : std::runtime_error(message) {}
};

struct Source {
  outsidedb::Kind kind;
  std::string path;
};

// "The <what> <path> cannot be used: <detail>. <fix> Nothing was copied into the project."
std::string RefusalText(const Source &source, const std::string &detail, const std::string &fix);
[[noreturn]] void Refuse(const Source &source, const std::string &detail, const std::string &fix);
// The fix of a missing table or field: the template shows the layout.
std::string LayoutFix(const Source &source);

// The source read through its private copy; a file that is missing, is no database or that
// SQLite finds damaged is refused.
std::shared_ptr<dao::Database> OpenSource(const Source &source);

// Refuses a file that lacks any of `tables`, naming every one it lacks ("it has no table \"A\"",
// "it lacks the tables \"A\" and \"B\""), so that one message tells all that is to be added.
void CheckTablesPresent(dao::Database &database, const Source &source,
                        const std::vector<std::string> &tables);

// Checks one table; Refused when it fails. Errors of the file itself (a damaged page) are
// refused as such.
void Check(dao::Database &database, const Source &source, const Table &table);
// Checks the tables in turn, reading the file's table list once; a file that lacks several of
// them is told with all of them (CheckTablesPresent).
void Check(dao::Database &database, const Source &source, const std::vector<Table> &tables);
// Checks rows read elsewhere (a comma-delimited file, a table already copied) by the rules of
// `table`; the fields `table` names must be among `fields`, the rows' fields in order.
void CheckRows(const Source &source, const Table &table, const std::vector<std::string> &fields,
               const NextRow &next);

// The number in the last row of the version table, in its field `field` (its first when
// empty); without a number, the words that say why ("it has no table \"Version\"", ...).
struct VersionReading {
  std::optional<double> version;
  std::string problem;
};
VersionReading ReadVersion(dao::Database &database, const std::string &table, const std::string &field = {});

// The version, refused when ReadVersion finds none or it is below `least`.
double CheckVersion(dao::Database &database, const Source &source, const std::string &table, double least,
                    const std::string &field = {});

// A text as a message shows it: its first 60 characters (" ..." after them), control
// characters written as codes ("<code 9>").
std::string ShownText(const std::string &text);

// Whether a field of the database type `type` holds texts (a text or memo field).
bool IsTextType(int type);
// Whether a value is a note rather than a number: a text that is not empty (nor blanks alone)
// and does not read as a number.
bool IsNoteText(const dao::Value &value);

// The position of the field `name` among `fields`, letter case aside as the database compares
// names; -1 when it is not there.
int FieldPosition(const std::vector<std::string> &fields, const std::string &name);

// "row 3 (TableIndexer 3, "Benzene")"-like words for the 1-based stored row; a label is shown
// shortened and with its control characters written as codes.
std::string RowWords(long row, const std::string &key, const std::string &label);

} // namespace outsidetables
