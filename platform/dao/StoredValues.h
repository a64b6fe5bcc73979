#pragma once
// Stored values that their field's type cannot hold. A file written by another program, or
// damaged, may hold in a whole-number field a number beyond the field's range or no number
// at all, and in a number field an infinity: read, such a value becomes a different one, and
// written back it fails. A program that checks its file first can refuse it by name.
#include "platform/dao/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace dao {

class Database;

struct UnreadableValue {
  std::string table;
  std::string field;
  std::string row;      // the row's "TableIndexer" as text, or its position when it has none
  std::string stored;   // the stored value as text (shortened)
  std::string expected; // what the field's type holds, in words
};

// The first value of the listed tables (missing tables are passed over) that its field's
// type cannot hold: Byte, Integer and Long fields hold whole numbers of their range (a
// stored fraction counts by its nearest whole number), Single, Double and Currency fields
// finite numbers; Null is always held. One pass over each table.
std::optional<UnreadableValue> FirstUnreadableValue(Database &db, const std::vector<std::string> &tables);

// A field that must hold a finite number of at most `largest` in magnitude, stored as a number
// or as a decimal text; `expected` says so in words.
struct NumberField {
  std::string name;
  double largest;
  std::string expected;
};

// The first row of the table (by its "TableIndexer") in which one of the fields holds no such
// number: Null, a text that is no decimal number, an infinity or a number beyond `largest`.
// A missing table or field is passed over. One pass over the table.
std::optional<UnreadableValue> FirstValueThatIsNoNumber(Database &db, const std::string &table,
                                                        const std::vector<NumberField> &fields);

} // namespace dao
