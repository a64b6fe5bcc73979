#pragma once
// How the ecological parameter editors store a row of a project table: every field of the
// edited row through an indexed seek on the row's key, all in one transaction, so that a
// write that fails leaves every stored value as it was and says so.
#include <functional>
#include <string>

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace ecoparameters {

enum class Stored {
  NotOpened, // the table could not be opened (its message was shown); nothing written
  Done,
  Failed, // a write failed: everything rolled back, the message shown
};

// Opens the table as a table recordset positioned by the index named after the key field
// (made when the copied table lacks it) and runs `store` over it in one transaction.
// `what` names the values in the failure message ("the species parameters of Deer mouse").
Stored StoreAllOrNothing(dao::Database &db, const std::string &table, const std::string &keyField,
                         const std::string &what, const std::function<void(dao::Recordset &)> &store);

// One box's text into the field of the key's row: a number as a Double, an empty text as
// the field's empty value (Null in a field of numbers, the empty text in a text field).
// The text must be empty or a number (the box was checked).
void StoreBoxText(dao::Recordset &records, const std::string &indexName, const std::string &key,
                  const std::string &field, const std::string &text);

} // namespace ecoparameters
