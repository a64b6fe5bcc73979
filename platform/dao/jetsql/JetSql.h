#pragma once
// Translation of the query text the program sends (bracketed names, #dates#, double-quoted
// strings, Jet wildcards, make-table and append queries, Jet's DELETE form) into SQLite.
#include <string>
#include <string_view>
#include <vector>

namespace dao::jetsql {

struct Translation {
  enum class Kind { Select, MakeTable, InsertSelect, Other };
  Kind kind = Kind::Other;
  // SQLite text; for MakeTable and InsertSelect the SELECT that gives the rows.
  std::string sql;
  // MakeTable / InsertSelect: the table written, the other file ("IN 'path'") and the
  // target's field list (empty: the SELECT's own column names).
  std::string target;
  std::string inPath;
  std::vector<std::string> targetFields;
  // InsertSelect from a VALUES list (its columns have no names of their own).
  bool valuesList = false;
  // Select: the one table a plain SELECT reads (no join, grouping, DISTINCT or
  // function in the select list), so that its rows can be changed through the result.
  std::string singleTable;
  bool changesSchema = false;
};

Translation Translate(std::string_view jet);
// A WHERE expression ("[Name] = 'x' AND [E] = 1.5") in SQLite form.
std::string TranslateExpression(std::string_view jet);

} // namespace dao::jetsql
