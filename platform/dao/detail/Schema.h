#pragma once
// Changes of a database's structure: tables, columns and indexes, with the layer's
// description of them kept beside SQLite's.
#include "platform/dao/detail/Connection.h"

namespace dao::detail {

std::string ColumnDeclaration(const FieldMeta &f);
// Creates the table with its fields and indexes (3010, 3125, 3191 ...).
void CreateTable(Connection &c, const TableMeta &t);
void DropTable(Connection &c, std::string_view name);
void RenameTable(Connection &c, std::string_view from, const std::string &to);
void AddColumn(Connection &c, std::string_view table, const FieldMeta &f);
void CreateIndex(Connection &c, std::string_view table, const IndexMeta &ix);
void DropIndex(Connection &c, std::string_view table, std::string_view index);

} // namespace dao::detail
