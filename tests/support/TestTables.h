#pragma once
// Tables the tests build their databases of: the columns (a Text column allows the empty
// text) and the rows in order, a Null left unset.
#include <string>
#include <vector>

#include "platform/dao/Value.h"

namespace dao {
class Database;
}

namespace kova::test {

struct TableColumn {
  std::string name;
  int type;
};
using TableRow = std::vector<dao::Value>;

// Creates the table of the columns and rows; `keyed`: with the primary index "TableIndexer"
// when the table has that column.
void MakeTestTable(dao::Database &db, const std::string &name, const std::vector<TableColumn> &columns,
                   const std::vector<TableRow> &rows, bool keyed);

} // namespace kova::test
