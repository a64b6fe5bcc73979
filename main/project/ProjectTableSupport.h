#pragma once
// Small helpers shared by the project file's table routines: making a keyed table with its
// "TableIndexer" index, dropping a table that may be missing, and the text forms in which
// numbers and flags are kept in Text fields. Statements run with errors ignored go through
// vbrt::IgnoreErrors.
#include "main/core/DatabaseTransaction.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace projecttables {

struct FieldSpec {
  std::string name;
  int type;
  bool allowZeroLength = false;
};

// Deletes a table; a missing table is no error. A drop that fails raises the layer's error.
void DropTableIfExists(dao::Database &db, const std::string &table);

// Creates `table` with `fields` in their order and a primary, unique index named
// `indexName` on the field `indexField`, and appends it to the database. Raises the
// layer's error when the table cannot be made.
void CreateKeyedTable(dao::Database &db, const std::string &table, const std::vector<FieldSpec> &fields,
                      const std::string &indexField = "TableIndexer",
                      const std::string &indexName = "TableIndexer");

// Whether `table` stands as CreateKeyedTable makes it with these arguments: the fields as made,
// in order, and its one index the key (no index at all for an empty `indexField`, as
// MakeTableAnew makes it).
bool TableStandsAsMade(dao::Database &db, const std::string &table, const std::vector<FieldSpec> &fields,
                       const std::string &indexField = "TableIndexer",
                       const std::string &indexName = "TableIndexer");

// `table` made anew as CreateKeyedTable makes it, without rows: one that stands so already is
// emptied (the file's structure stays as it is), any other is dropped first. Raises the layer's
// error when the table cannot be emptied or made.
void MakeKeyedTableAnew(dao::Database &db, const std::string &table, const std::vector<FieldSpec> &fields,
                        const std::string &indexField = "TableIndexer",
                        const std::string &indexName = "TableIndexer");

// `table` made anew with `fields` in their order and no index, without rows: one that stands so
// already is emptied, any other is dropped first.
void MakeTableAnew(dao::Database &db, const std::string &table, const std::vector<FieldSpec> &fields);

// A table-type recordset over `table`, ordered and searched by its index "TableIndexer".
std::shared_ptr<dao::Recordset> OpenKeyed(dao::Database &db, const std::string &table,
                                          const std::string &index = "TableIndexer");

// Seeks `key` on the current index; true when the row was found.
bool SeekRow(dao::Recordset &rs, const dao::Value &key);
// Seeks `key` and raises "no current record" (3021) when it is missing.
void SeekRowOrRaise(dao::Recordset &rs, const dao::Value &key);

// Copies a table (fields in order, indexes and rows) from one database into another.
void CopyTable(dao::Database &from, dao::Database &to, const std::string &table);

// Renumbers the rows of a table keyed by "TableIndexer" whose key is above `after` by `by`
// more, keeping their values: room for `by` new rows after row `after`. The rows pass through
// negative keys so that no two rows share a key on the way. Raises the layer's error.
void MoveRowsUp(dao::Database &db, const std::string &table, long after, long by);

// Rows of a recordset counted by walking it (0 for an empty set, -1 when walking fails).
long CountRecords(dao::Recordset *rs);

// The decimal text of a number (general number form) and of a flag (-1 / 0).
std::string NumberText(double value);
std::string NumberText(long value);
std::string FlagText(bool value);
// The shortest text that reads back as exactly `value`, in the same form on every machine:
// '.' as the decimal sign and "E" exponents for large and small values ("-999", "0.1",
// "3.3000000000000003", "-1E+20", "5E-324").
// Infinity and NaN are never stored (they would not read back as numbers): run-time error 6.
std::string RoundTripNumberText(double value);
// Reads such a text back exactly; any other number text goes through the language's own
// conversion (which raises 13 for a text that is not a number).
double ParseNumberText(std::string_view text);
// A flag as the words "True" / "False".
std::string BooleanText(bool value);

// Text read back from a Text field: a flag accepts "True"/"False" in any case and any
// number (0 false); numbers accept the general number form. Anything else raises 13.
bool TextToBool(const dao::Value &v);
double TextToDouble(const dao::Value &v);
long TextToLong(const dao::Value &v);
// Neither Null nor the empty text.
bool HoldsText(const dao::Value &v);

// Runs a read of `table`: its failure is raised again with the same number and words that
// name the table (a missing row, a value that cannot be read), unless they name one already,
// so that a refused project says where the file is damaged.
void ReadingTable(const std::string &table, const std::function<void()> &read);

using Transaction = kova::DatabaseTransaction;

} // namespace projecttables
