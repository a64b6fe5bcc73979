/*
 * Decides whether an outside database or a comma-delimited file can be used, and refuses it by
 * throwing Refused with a sentence that says what is wrong and how to mend it. A database goes
 * through OpenSource and then Check, which confirms tables and fields before it judges rows;
 * CheckRows takes rows from a caller's reader instead. Both end in Run, which feeds a RowsCheck
 * row by row and then makes the checks that need the whole table. ReadVersion returns its problems
 * in its result, and CheckVersion turns them into refusals.
 */
#include "risklib/common/OutsideTableCheck.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "platform/dao/Constants.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Field.h"
#include "platform/dao/Integrity.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/dao/TextOrder.h"
#include "platform/vbrt/DecimalText.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/DatabaseNames.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/ScreeningGrid.h"

namespace outsidetables {

namespace {

const std::string kTableIndexer = "TableIndexer";
// The database layer's "Not enough space on disk.".
const char *const kValueFix = "Write a number there, or leave the cell empty (NULL).";
const char *const kKeyFix = "Number the rows 1, 2, 3 ... in the field TableIndexer, each number once.";

std::string Quoted(const std::string &text) {
  return "\"" + text + "\"";
}

// The signature is 16 bytes with its closing zero, hence the explicit length. A file that is
// shorter or cannot be opened reads fewer bytes and counts as no SQLite file.
bool IsSQLiteFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  char head[16] = {};
  in.read(head, sizeof head);
  return in.gcount() == sizeof head && std::string(head, sizeof head) == std::string("SQLite format 3\0", 16);
}

// Gives none for text that is no decimal number and for a stored number that is infinite or NaN.
// Callers deal with null before they ask.
std::optional<double> NumberOf(const dao::Value &value) {
  if (const std::string *text = value.TextIf())
    return vbrt::DecimalNumber(*text);
  const double number = value.AsDouble();
  if (!std::isfinite(number))
    return std::nullopt;
  return number;
}

std::optional<long> WholeNumberOf(const dao::Value &value) {
  const std::optional<double> number = NumberOf(value);
  // The limit keeps the cast within a 32-bit long: 3.0 gives 3, while 2.5 and 2147483648 give
  // none.
  if (!number || std::floor(*number) != *number || std::fabs(*number) > 2147483647.0)
    return std::nullopt;
  return static_cast<long>(*number);
}

// As the readers take it: "True", "False" or a decimal number.
bool IsYesNo(const dao::Value &value) {
  // Text is judged by whether AsBool accepts it, an error meaning no; a stored number passes when
  // it is finite.
  if (value.TextIf()) {
    try {
      value.AsBool();
      return true;
    } catch (const vbrt::RtError &) {
      return false;
    }
  }
  return NumberOf(value).has_value();
}

bool IsBlankText(const dao::Value &value) {
  const std::string *text = value.TextIf();
  return text && text->find_first_not_of(" \t") == std::string::npos;
}

bool IsInfinite(const dao::Value &value) {
  // IsNumeric is asked before AsDouble, so a value that is no number is never converted here.
  return !value.IsNull() && !value.TextIf() && value.IsNumeric() && !std::isfinite(value.AsDouble());
}

bool IsContinuationByte(unsigned char c) {
  // In UTF-8 the bytes after a character's first have the form 10xxxxxx. For é, 0xC3 0xA9, the
  // mask leaves 0xC0 and 0x80, so only the second byte continues.
  return (c & 0xC0) == 0x80;
}

// Counts the bytes that begin a character, so the two bytes of é count once and the limit on names
// is one of characters, not bytes.
std::size_t CharactersOf(const std::string &text) {
  std::size_t characters = 0;
  for (const char c : text)
    characters += IsContinuationByte(static_cast<unsigned char>(c)) ? 0 : 1;
  return characters;
}

// The cast matters where char is signed: without it the bytes of é would be negative, fall below
// 32 and be taken for control characters.
bool HasControlCharacter(const std::string &text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 32 || c == 127)
      return true;
  return false;
}

std::string Shown(const dao::Value &value) {
  if (const std::string *text = value.TextIf())
    return text->empty() ? std::string("an empty text") : Quoted(ShownText(*text));
  if (IsInfinite(value))
    return value.AsDouble() > 0 ? "an infinite number" : "a negative infinite number";
  return Quoted(value.AsString());
}

// "a number of 0 or more", "a number from 0 to 1", "a number above 0 and at most 0.5".
std::string BoundsWords(const Bounds &bounds) {
  // An infinite bound means no limit on that side, and its included flag is then not worded. From
  // 0 included to 1 excluded, both ends are finite but not both included, which gives "a number of
  // at least 0 and below 1".
  const bool low = std::isfinite(bounds.least), high = std::isfinite(bounds.most);
  const std::string least = low ? vbrt::GeneralNumber(bounds.least) : std::string();
  const std::string most = high ? vbrt::GeneralNumber(bounds.most) : std::string();
  if (low && high && bounds.leastIncluded && bounds.mostIncluded)
    return "a number from " + least + " to " + most;
  if (low && high)
    return "a number " + std::string(bounds.leastIncluded ? "of at least " : "above ") + least + " and " +
           (bounds.mostIncluded ? "at most " : "below ") + most;
  if (low)
    return bounds.leastIncluded ? "a number of " + least + " or more" : "a number above " + least;
  if (high)
    return bounds.mostIncluded ? "a number of " + most + " or less" : "a number below " + most;
  return "a number";
}

// Whether the computations can carry the number (OutsideTableCheck.h).
bool Carried(double number) {
  const double magnitude = std::fabs(number);
  // Zero passes by a test of its own, since it lies below the smallest magnitude; both limits
  // themselves pass.
  return magnitude == 0 || (magnitude >= kSmallestMagnitude && magnitude <= kLargestMagnitude);
}

// Why the computations cannot carry the number: one such number alone is held exactly, but the
// products of the models would leave the range of a double (OutsideTableCheck.h).
std::string NotCarriedWords(double number) {
  // Called only after Carried has said no, so a number that is not too large must be too close to
  // 0.
  if (std::fabs(number) > kLargestMagnitude)
    return std::string("a number too ") + (number < 0 ? "large in magnitude" : "large") +
           " for KOVA to compute with (the risk and dose models multiply a dozen or so such numbers, "
           "and the product would exceed the largest number a computer can hold)";
  return "a number too close to 0 for KOVA to compute with (the risk and dose models multiply a dozen or so "
         "such numbers, and the product would fall below the smallest number a computer can hold)";
}

// An excluded end refuses its own value: with a least of 0 excluded, 0 fails while 0.001 passes
// that side.
bool Within(double number, const Bounds &bounds) {
  return (bounds.leastIncluded ? number >= bounds.least : number > bounds.least) &&
         (bounds.mostIncluded ? number <= bounds.most : number < bounds.most);
}

// Builds the name of a row from what is known of it: "row", 3, key "3" and label Lead give: row 3
// (TableIndexer 3, "Lead"). With neither key nor label the brackets are left out.
std::string Words(const std::string &what, long number, const std::string &key, const std::string &label) {
  std::string words = what + " " + std::to_string(number);
  if (key.empty() && label.empty())
    return words;
  std::string inside = key.empty() ? std::string() : "TableIndexer " + key;
  if (!label.empty())
    inside += (inside.empty() ? "" : ", ") + Quoted(ShownText(label));
  return words + " (" + inside + ")";
}

// Tells the constructor which fields need no entry among the others. TableIndexer and
// kovaCasNumbers count as listed even when the table does not name them, so the rule for other
// fields never falls on them.
bool Listed(const Table &table, const std::string &field) {
  if (dao::TextsEqual(field, kTableIndexer) || dao::TextsEqual(field, "kovaCasNumbers"))
    return true;
  for (const Field &listed : table.fields)
    if (dao::TextsEqual(listed.name, field))
      return true;
  return false;
}

// Orders names by the database layer's text comparison, so two names which that comparison holds
// equal collide in the sets and maps even when their bytes differ.
struct TextLess {
  bool operator()(const std::string &a, const std::string &b) const { return dao::CompareText(a, b) < 0; }
};

// The check of one table's rows, taken one by one as they are read: each row's key and values,
// the names seen so far kept in a set per name field, and at the end the keys and row names
// that must be there.
class RowsCheck {
public:
  // Keeps references to the source, the table and the field names, so all three must outlive the
  // object.
  RowsCheck(const Source &source, const Table &table, const std::vector<std::string> &fields)
      : mSource(source), mTable(table), mFields(fields),
        mKey(table.keyed ? FieldPosition(fields, kTableIndexer) : -1),
        mLabel(table.labelField.empty() ? -1 : FieldPosition(fields, table.labelField)) {
    // The fields must have passed CheckFieldsPresent: a missing one has position -1, which the
    // cast would turn into a huge index.
    for (const Field &field : table.fields)
      mChecked.push_back(
          {static_cast<size_t>(FieldPosition(fields, field.name)), field.content, field.bounds});
    // Every other field is read too: none may hold an infinite number.
    for (size_t f = 0; f < fields.size(); ++f)
      if (!Listed(table, fields[f]))
        mChecked.push_back(
            {f, table.otherFieldsAreNumbers ? Content::Number : Content::Anything, table.otherFieldBounds});
    // Sized after the last entry is added, because entry c holds the names seen in the field of
    // mChecked[c].
    mNamesSeen.resize(mChecked.size());
    if (table.keyed && mKey < 0)
      Refuse(mSource, InTable() + "the field TableIndexer, which numbers the rows 1, 2, 3 ..., is missing",
             kKeyFix);
    // Looked up only when certain row names are required; otherwise the position stays -1 and Take
    // collects no names.
    if (!table.rowNames.empty())
      mNameField = FieldPosition(fields, table.nameField);
  }

  // Checks one row. The line is its line in a text file, or 0 for a database row, which the
  // messages then call by its count. The row is only borrowed, so mRow is valid during this call
  // alone.
  void Take(const std::vector<dao::Value> &row, long line) {
    mRow = row.data();
    mLine = line;
    // Counted before the checks, because CheckKey and the messages use the count as the number of
    // the current row, starting at 1.
    ++mCount;
    if (mTable.keyed)
      CheckKey();
    for (size_t c = 0; c < mChecked.size(); ++c)
      CheckValue(c);
    if (mNameField >= 0 && !row[static_cast<size_t>(mNameField)].IsNull())
      mRowNames.insert(row[static_cast<size_t>(mNameField)].AsString());
  }

  // Makes the checks that need every row to have been taken. Emptiness comes first, so an empty
  // table that must have rows is refused as empty rather than for a missing key.
  void Finish() {
    if (mTable.notEmpty && mCount == 0)
      Refuse(mSource, "its table " + Quoted(mTable.name) + " holds no rows",
             "Fill in the table (the example file beside the template shows how).");
    if (mTable.keyed)
      CheckAllKeys();
    for (const std::string &name : mTable.rowNames)
      if (!mRowNames.count(name))
        Refuse(mSource, InTable() + "no row has the " + Quoted(mTable.nameField) + " " + Quoted(name),
               "Add that row. " + LayoutFix(mSource));
  }

private:
  struct Checked {
    size_t field;
    Content content;
    Bounds bounds;
  };

  std::string InTable() const {
    return mTable.name.empty() ? std::string() : "in its table " + Quoted(mTable.name) + ", ";
  }

  // The words that name the current row: its line or number, its key and, with `labelled`, its label.
  std::string Row(bool labelled = true) const {
    // Key and label are added only when the cells hold something, so a row can be named even while
    // its own key or label is what is being refused.
    std::string key, label;
    if (mKey >= 0 && !mRow[mKey].IsNull())
      key = mRow[mKey].AsString();
    // A label that is no text may be a number without a text of its own (an infinity).
    if (labelled && mLabel >= 0 && !mRow[mLabel].IsNull() && !IsInfinite(mRow[mLabel]))
      label = mRow[mLabel].TextIf() ? *mRow[mLabel].TextIf() : mRow[mLabel].AsString();
    return mLine > 0 ? Words("line", mLine, key, label) : Words("row", mCount, key, label);
  }

  // CheckName passes labelled as false, since the cell it refuses may be the label itself and
  // would be quoted twice.
  std::string Place(size_t f, bool labelled = true) const {
    return InTable() + Row(labelled) + (mTable.name.empty() ? ", the column " : ", the field ") +
           Quoted(mFields[f]);
  }

  // The current row's line in a comma-delimited file, else its number.
  long Position() const { return mLine > 0 ? mLine : mCount; }
  std::string RowNumber() const { return (mLine > 0 ? "line " : "row ") + std::to_string(Position()); }

  void CheckKey() {
    const dao::Value &value = mRow[mKey];
    const std::string row = InTable() + RowNumber();
    if (value.IsNull())
      Refuse(mSource, row + " has no TableIndexer (the cell is empty)", kKeyFix);
    const std::optional<long> key = WholeNumberOf(value);
    if (!key)
      Refuse(mSource, row + " has the TableIndexer " + Shown(value) + ", which is not a whole number",
             kKeyFix);
    if (*key < 1)
      Refuse(mSource,
             row + " has the TableIndexer " + std::to_string(*key) + ", but the rows are numbered from 1",
             kKeyFix);
    // The map gives the row that took the key first: if rows 2 and 5 both hold 7, the message
    // names 2 and 5.
    if (const auto taken = mRowOfKey.find(*key); taken != mRowOfKey.end())
      Refuse(mSource,
             InTable() + "rows " + std::to_string(taken->second) + " and " + std::to_string(mCount) +
                 " both have the TableIndexer " + std::to_string(*key),
             kKeyFix);
    mRowOfKey[*key] = mCount;
  }

  // Keys are already known to be distinct and at least 1, so finding 1 to n among n rows proves
  // that there are no gaps. The loop runs on to mTable.rows when the table must hold more rows
  // than it does.
  void CheckAllKeys() const {
    const long n = mCount;
    for (long key = 1; key <= std::max(n, mTable.rows); ++key)
      if (!mRowOfKey.count(key)) {
        // Rows with keys 1, 2 and 4 give n = 3 and miss 3, so "the numbers run to 4". Keys 1 to 3
        // where 5 rows are required miss 4, which is above n, so the message gives the row count.
        // The largest key is read only when key <= n, where the map cannot be empty.
        const std::string detail =
            key > n
                ? "it holds " + std::to_string(n) + " rows, but KOVA reads the rows with TableIndexer 1 to " +
                      std::to_string(mTable.rows) + ": there is no row " + std::to_string(key)
                : "no row has the TableIndexer " + std::to_string(key) + ", although the numbers run to " +
                      std::to_string(mRowOfKey.rbegin()->first);
        Refuse(mSource, InTable() + detail, kKeyFix);
      }
  }

  void CheckValue(size_t c) {
    const Checked &checked = mChecked[c];
    const dao::Value &value = mRow[checked.field];
    // Names and labels go their own way before the test for empty cells, because for them an empty
    // cell is refused, not passed over.
    if (checked.content == Content::Name || checked.content == Content::Label)
      return CheckName(c);
    // An empty cell is a missing value and passes for every remaining content. A blank text passes
    // only where the table says so; elsewhere it goes on to be judged by the field's content.
    if (value.IsNull() || (mTable.blankTextIsEmpty && IsBlankText(value)))
      return;
    // Tested before the switch, so that fields taken as they are get this check too, and an
    // infinity in a number field is not reported as "not a number".
    if (IsInfinite(value))
      Refuse(mSource,
             Place(checked.field) + " holds " + Shown(value) + ", which is no number KOVA can compute with",
             kValueFix);
    switch (checked.content) {
    case Content::Number: {
      const std::optional<double> number = NumberOf(value);
      // Only a text that failed as a decimal number gets here, so this does no more than choose a
      // more helpful message than the general one below.
      if (!number && value.TextIf() && ScreeningGrid::WrittenWithSeparators(*value.TextIf()))
        Refuse(mSource,
               Place(checked.field) + " holds " + Shown(value) + ", a number only with its separators",
               "Write the number without separators (1000, 0.5, 1E-3), or leave the cell empty (NULL).");
      if (!number)
        Refuse(mSource, Place(checked.field) + " holds " + Shown(value) + ", which is not a number",
               mTable.numberFix.empty() ? std::string(kValueFix) : mTable.numberFix);
      // Comes before the bounds, so a number beyond the range of the models is explained as such
      // even when it also lies outside the field's bounds.
      if (!Carried(*number))
        Refuse(mSource, Place(checked.field) + " holds " + Shown(value) + ", " + NotCarriedWords(*number),
               "Write 0 or a number of magnitude from " + vbrt::GeneralNumber(kSmallestMagnitude) + " to " +
                   vbrt::GeneralNumber(kLargestMagnitude) + " there, or leave the cell empty (NULL).");
      if (!Within(*number, checked.bounds)) {
        // The same words serve the complaint and the advice, so the two cannot disagree about the
        // permitted range.
        const std::string can = BoundsWords(checked.bounds);
        Refuse(mSource,
               Place(checked.field) + " holds " + Shown(value) + ", where only " + can + " can be a value",
               "Write " + can + " there, or leave the cell empty (NULL).");
      }
      return;
    }
    case Content::Whole:
      if (!WholeNumberOf(value))
        Refuse(mSource, Place(checked.field) + " holds " + Shown(value) + ", which is not a whole number",
               "Write a whole number there, or leave the cell empty (NULL).");
      return;
    case Content::YesNo:
      if (!IsYesNo(value))
        Refuse(mSource, Place(checked.field) + " holds " + Shown(value) + ", which is neither True nor False",
               "Write True or False (or 1 or 0) there, or leave the cell empty (NULL).");
      return;
    default:
      return;
    }
  }

  // Checks a name or a label: not blank, no control characters, not too long. Names must also be
  // unique within their field.
  void CheckName(size_t c) {
    const Checked &checked = mChecked[c];
    const dao::Value &value = mRow[checked.field];
    // Null becomes an empty text, so an empty cell and a cell of spaces are refused alike.
    const std::string name = value.IsNull() ? std::string() : value.AsString();
    if (name.find_first_not_of(' ') == std::string::npos)
      Refuse(mSource, Place(checked.field, false) + " is empty", "Give every row its name there.");
    if (HasControlCharacter(name))
      Refuse(mSource,
             Place(checked.field, false) + " holds the name " + Quoted(ShownText(name)) +
                 ", which has a control character in it",
             "Write the name without tabs, line ends or other control characters.");
    // The limit is inclusive: a name of exactly kLongestName characters passes.
    if (const std::size_t characters = CharactersOf(name); characters > kLongestName)
      Refuse(mSource,
             Place(checked.field, false) + " holds a name of " + std::to_string(characters) +
                 " characters (" + Quoted(ShownText(name)) + "), more than the " +
                 std::to_string(kLongestName) + " a name may have",
             "Shorten the name to at most " + std::to_string(kLongestName) + " characters.");
    // Labels stop here: rows may share one.
    if (checked.content != Content::Name)
      return;
    // A name already present is not replaced, so the entry keeps the position of its first row,
    // which the message gives beside the current one.
    const auto [earlier, added] = mNamesSeen[c].emplace(name, Position());
    if (!added)
      Refuse(mSource,
             InTable() + (mLine > 0 ? "lines " : "rows ") + std::to_string(earlier->second) + " and " +
                 std::to_string(Position()) + " both have the " + Quoted(mFields[checked.field]) + " " +
                 Quoted(ShownText(name)),
             "Keep one row per name.");
  }

  const Source &mSource;
  const Table &mTable;
  const std::vector<std::string> &mFields;
  // Positions among the fields, or -1 when the table has no such column; the key and label are
  // read only after a test for that.
  const int mKey, mLabel;
  int mNameField = -1;
  std::vector<Checked> mChecked;
  std::vector<std::map<std::string, long, TextLess>> mNamesSeen;
  std::set<std::string, TextLess> mRowNames;
  // From each TableIndexer to the number of the row that holds it, filled by CheckKey and read by
  // CheckAllKeys.
  std::map<long, long> mRowOfKey;
  const dao::Value *mRow = nullptr;
  long mLine = 0, mCount = 0;
};

// The fields `table` names that `fields` lacks: refused.
void CheckFieldsPresent(const Source &source, const Table &table, const std::vector<std::string> &fields) {
  for (const Field &field : table.fields)
    if (FieldPosition(fields, field.name) < 0)
      Refuse(source,
             (table.name.empty() ? std::string("it has no column ")
                                 : "its table " + Quoted(table.name) + " has no field ") +
                 Quoted(field.name),
             LayoutFix(source));
}

void Run(const Source &source, const Table &table, const std::vector<std::string> &fields,
         const NextRow &next) {
  // The fields must already be known to be present. The same row vector is handed to the reader
  // each time, and reading stops when it returns false.
  RowsCheck check(source, table, fields);
  std::vector<dao::Value> row;
  long line = 0;
  while (next(row, line))
    check.Take(row, line);
  check.Finish();
}

// `table` with the text fields that hold notes among its fields, to be taken as they are:
// where the other fields are numbers, a text field that holds a note is no number field.
Table WithNoteFields(dao::Database &database, const dao::TableDef &definition, const Table &table) {
  // Where other fields may hold anything, or notes are not allowed, there is nothing to exempt and
  // the table is not read for it.
  if (!table.otherFieldsAreNumbers || !table.textFieldsMayHoldNotes)
    return table;
  // Only text fields that the rules do not name can become note fields; a named field keeps the
  // content its rule gives it.
  std::vector<int> candidates;
  for (int f = 0; f < definition.Fields().Count(); ++f)
    if (IsTextType(definition.Fields(f).Type()) && !Listed(table, definition.Fields(f).Name()))
      candidates.push_back(f);
  if (candidates.empty())
    return table;
  Table withNotes = table;
  // A pass of its own before the rows are checked: a note in the last row must exempt the field
  // from the first row on, or an earlier text would be refused as no number.
  const auto records = database.OpenRecordset("SELECT * FROM " + plova::Bracketed(definition.Name()));
  for (; !records->Eof() && !candidates.empty(); records->MoveNext())
    for (auto f = candidates.begin(); f != candidates.end();)
      if (IsNoteText(records->Fields(*f).Value())) {
        // Once named here the field counts as listed, so RowsCheck no longer gives it the number
        // rule; its infinities are still refused. It also leaves the candidates, and the pass ends
        // early when none remain.
        withNotes.fields.push_back({definition.Fields(*f).Name(), Content::Anything});
        f = candidates.erase(f);
      } else {
        ++f;
      }
  records->Close();
  return withNotes;
}

// The table list must be fresh (TableDefs().Refresh()) and hold the table (CheckTablesPresent).
void CheckTable(dao::Database &database, const Source &source, const Table &rules) {
  const dao::TableDef &definition = database.TableDefs(rules.name);
  std::vector<std::string> fields;
  for (const auto &f : definition.Fields())
    fields.push_back(f->Name());
  CheckFieldsPresent(source, rules, fields);
  // Held in a local variable because RowsCheck refers to it for as long as Run lasts.
  const Table table = WithNoteFields(database, definition, rules);
  const auto records = database.OpenRecordset("SELECT * FROM " + plova::Bracketed(definition.Name()));
  const int count = records->Fields().Count();
  bool first = true;
  Run(source, table, fields, [&](std::vector<dao::Value> &row, long &line) {
    // The recordset opens on its first row, so the move is made before every row but the first;
    // moving earlier would skip row 1.
    if (!first)
      records->MoveNext();
    first = false;
    if (records->Eof())
      return false;
    row.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
      row[static_cast<size_t>(i)] = records->Fields(i).Value();
    // No line number: messages then speak of rows.
    line = 0;
    return true;
  });
  records->Close();
}

// A Single field holds 4.1 as 4.0999999...: read back to the 7 digits it keeps.
double ToSingleDigits(double value) {
  char text[32];
  // The Single nearest 4.1 widens to 4.0999999046; seven digits print it as 4.1, which reads back
  // as the double 4.1. Without this a file of version 4.1 would fall short of a required 4.1.
  std::snprintf(text, sizeof text, "%.7g", value);
  return std::stod(text);
}

} // namespace

// Makes a text fit for a message: at most 60 characters, with control characters spelled out, so
// that a tab shows as <code 9> and cannot break the line.
std::string ShownText(const std::string &text) {
  constexpr std::size_t kShownCharacters = 60;
  std::string shown;
  std::size_t characters = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Only the first byte of a character raises the count, so the cut falls between characters. A
    // text of exactly 60 is shown whole; the 61st ends it with " ...".
    if (!IsContinuationByte(byte) && ++characters > kShownCharacters)
      return shown + " ...";
    if (byte < 32 || byte == 127)
      shown += "<code " + std::to_string(byte) + ">";
    else
      shown += c;
  }
  return shown;
}

bool IsTextType(int type) {
  return type == dao::dbText || type == dao::dbMemo;
}

// A note is a text that is neither empty, nor only spaces, nor a decimal number: "see table 2" is
// one, "0.5" is not.
bool IsNoteText(const dao::Value &value) {
  const std::string *text = value.TextIf();
  return text && text->find_first_not_of(' ') != std::string::npos && !vbrt::IsDecimalNumber(*text);
}

// Names are compared as the database layer compares texts; of several that match, the first
// position is given, and -1 when there is none.
int FieldPosition(const std::vector<std::string> &fields, const std::string &name) {
  for (size_t i = 0; i < fields.size(); ++i)
    if (dao::TextsEqual(fields[i], name))
      return static_cast<int>(i);
  return -1;
}

std::string RowWords(long row, const std::string &key, const std::string &label) {
  return Words("row", row, key, label);
}

// The closing sentence holds only if the checks run before anything is copied, so callers must
// keep that order. Detail and fix are set into the sentence: the detail goes without a full stop,
// the fix with its own.
std::string RefusalText(const Source &source, const std::string &detail, const std::string &fix) {
  return "The " + std::string(outsidedb::Of(source.kind).what) + " " + source.path +
         " cannot be used: " + detail + ". " + fix + " Nothing was copied into the project.";
}

// Does not return; the checks rely on this and go on as if the refused case were ruled out.
void Refuse(const Source &source, const std::string &detail, const std::string &fix) {
  throw Refused(RefusalText(source, detail, fix));
}

std::string LayoutFix(const Source &source) {
  return "The template " + std::string(outsidedb::Of(source.kind).templateFile) + " in " +
         outsidedb::ShippedFolder() +
         " shows the tables and fields KOVA reads, and the help (F1) describes them.";
}

std::shared_ptr<dao::Database> OpenSource(const Source &source) {
  std::shared_ptr<dao::Database> database;
  try {
    database = dao::DBEngine().Workspaces(0).OpenPrivateCopy(source.path);
  } catch (const vbrt::RtError &error) {
    // The copy for reading could not be written: the disk is at fault, not the file.
    if (error.Number() == dao::errDiskFull || error.Number() == dao::errDiskIO)
      Refuse(source, "KOVA could not make its copy of the file for reading (" + error.Description() + ")",
             "The file itself may be sound.");
    // Looks for damage that can be named before falling back to the general message with the
    // opening error's own text.
    if (const std::string damage = dao::DamageOfFile(source.path); !damage.empty())
      Refuse(source, "the file is " + damage,
             "Use a whole copy of the file (one that was not cut off while it was copied or downloaded), or "
             "repair it with an SQLite tool.");
    Refuse(source, "it could not be opened as a database (" + error.Description() + ")",
           "Choose the file again, or one of the files KOVA ships: " +
               std::string(outsidedb::WhereTheTemplatesAre(source.kind)));
  }
  // A file can open and still be damaged inside, so SQLite files get a further check after
  // opening. Files without the SQLite signature skip it.
  if (IsSQLiteFile(source.path))
    if (const std::vector<std::string> problems = dao::QuickCheckFile(source.path); !problems.empty())
      Refuse(source, "SQLite finds the file damaged (" + problems.front() + ")",
             "Repair it with an SQLite tool, or use a copy that is sound.");
  return database;
}

void Check(dao::Database &database, const Source &source, const Table &table) {
  Check(database, source, std::vector<Table>{table});
}

void CheckRows(const Source &source, const Table &table, const std::vector<std::string> &fields,
               const NextRow &next) {
  // Must come before Run, whose RowsCheck takes the position of every named field for granted.
  CheckFieldsPresent(source, table, fields);
  Run(source, table, fields, next);
}

void CheckTablesPresent(dao::Database &database, const Source &source,
                        const std::vector<std::string> &tables) {
  // All missing tables are gathered first, so one message names them together.
  std::vector<std::string> missing;
  try {
    // Find looks in the table list, which must be read afresh; CheckTable relies on this refresh
    // too.
    database.TableDefs().Refresh();
    for (const std::string &table : tables)
      if (!database.TableDefs().Find(table))
        missing.push_back(table);
  } catch (const vbrt::RtError &error) {
    Refuse(source, "its tables could not be read (" + error.Description() + ")",
           "Repair the file with an SQLite or Access tool, or use a copy that is sound.");
  }
  if (missing.empty())
    return;
  Refuse(source,
         (missing.size() == 1 ? "it has no table " : "it lacks the tables ") + plova::QuotedList(missing),
         LayoutFix(source));
}

void Check(dao::Database &database, const Source &source, const std::vector<Table> &tables) {
  std::vector<std::string> names;
  for (const Table &table : tables)
    names.push_back(table.name);
  // All tables are confirmed before any rows are read, so a wrong file is refused for its layout
  // rather than for a cell in its first table.
  CheckTablesPresent(database, source, names);
  // Remembers the table being read, so that a database error raised anywhere in CheckTable can be
  // reported with its name.
  const Table *current = nullptr;
  try {
    for (const Table &table : tables) {
      current = &table;
      CheckTable(database, source, table);
    }
  } catch (const vbrt::RtError &error) {
    Refuse(source,
           (current ? "its table " + Quoted(current->name) + " could not be read ("
                    : "its tables could not be read (") +
               error.Description() + ")",
           "Repair the file with an SQLite or Access tool, or use a copy that is sound.");
  }
}

// Reads the version from the last row of the table, from the named field or, without a name, from
// the first. Database errors raised while reading become the problem text, so a caller can ask
// without refusing the file.
VersionReading ReadVersion(dao::Database &database, const std::string &table, const std::string &field) {
  VersionReading reading;
  dao::Value value;
  try {
    database.TableDefs().Refresh();
    if (!database.TableDefs().Find(table)) {
      reading.problem = "it has no table " + Quoted(table);
      return reading;
    }
    const auto records = database.OpenRecordset("SELECT " + (field.empty() ? "*" : plova::Bracketed(field)) +
                                                " FROM " + plova::Bracketed(table));
    if (records->Eof()) {
      reading.problem = "its table " + Quoted(table) + " holds no row";
      return reading;
    }
    // The last row in the order the query returns them decides; no sorting is asked for.
    records->MoveLast();
    value = records->Fields(0).Value();
    if (records->Fields(0).Type() == dao::dbSingle && !value.IsNull())
      value = dao::Value(ToSingleDigits(value.AsDouble()));
  } catch (const vbrt::RtError &error) {
    reading.problem = "its table " + Quoted(table) + " could not be read (" + error.Description() + ")";
    return reading;
  }
  // Null is kept from NumberOf and ends as no version, worded below as "empty".
  reading.version = value.IsNull() ? std::nullopt : NumberOf(value);
  if (!reading.version)
    reading.problem = "the version in its table " + Quoted(table) + " is " +
                      (value.IsNull() ? std::string("empty") : Shown(value)) + ", not a number";
  return reading;
}

// Returns the version when it is at least the one required; an equal version passes. An unreadable
// version is refused first, with the problem ReadVersion found.
double CheckVersion(dao::Database &database, const Source &source, const std::string &table, double least,
                    const std::string &field) {
  const VersionReading reading = ReadVersion(database, table, field);
  if (!reading.version)
    Refuse(source, reading.problem, LayoutFix(source));
  if (*reading.version < least)
    Refuse(source,
           "it is of version " + vbrt::GeneralNumber(*reading.version) +
               ", and this version of KOVA needs version " + vbrt::GeneralNumber(least) + " or later",
           "Use a file of a later version. " + LayoutFix(source));
  return *reading.version;
}

} // namespace outsidetables
