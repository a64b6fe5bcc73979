#pragma once
// Small helpers the sample-data routines share: progress captions, table replacement,
// the TableIndexer key of the project's tables and reading numbers that must be there.
#include "platform/dao/Value.h"

#include <string>
#include <unordered_map>

class QLabel;
namespace dao {
class Database;
class TableDef;
} // namespace dao

namespace modDatabaseOperations {

// Sets the caption and repaints it at once (the label may be absent).
void SetProgressLabel(QLabel *label, const std::string &text);
void DropTableIfExists(dao::Database &db, const std::string &name);
// Appends the Long key field TableIndexer (auto-increment when asked) and its primary,
// unique index "TableIndexer".
void AppendTableIndexer(dao::TableDef &def, bool autoIncrement);
// The number a field holds; Null raises "Invalid use of Null" (94).
double NumberOf(const dao::Value &value);

// Contaminant numbers by name and medium text, both compared exactly; the first number
// added for a pair is the one found.
class ContaminantLookup {
public:
  void Add(const std::string &name, const std::string &medium, long number) {
    mNumbers.try_emplace(Key(name, medium), number);
  }
  // 0 when the pair is unknown.
  long Find(const std::string &name, const std::string &medium) const {
    auto it = mNumbers.find(Key(name, medium));
    return it == mNumbers.end() ? 0 : it->second;
  }

private:
  // The length prefix keeps ("a,b", "c") and ("a", "b,c") apart.
  static std::string Key(const std::string &name, const std::string &medium) {
    return std::to_string(name.size()) + ':' + name + medium;
  }
  std::unordered_map<std::string, long> mNumbers;
};

} // namespace modDatabaseOperations
