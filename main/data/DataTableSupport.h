#pragma once
// Small helpers the sample-data routines share: progress captions, table replacement,
// the TableIndexer key of the project's tables and reading numbers that must be there.
#include "platform/dao/Value.h"

#include <string>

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

} // namespace modDatabaseOperations
