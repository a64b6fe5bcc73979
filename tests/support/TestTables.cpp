/*
 * Builds a table in two phases: the definition, with its columns and optional primary index, is
 * completed and appended, and then the rows go in through a recordset opened by the table's name.
 * Cells are matched to columns by position.
 */
#include "tests/support/TestTables.h"

#include "platform/dao/Constants.h"
#include "platform/dao/Database.h"
#include "platform/dao/Field.h"
#include "platform/dao/Index.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"

namespace kova::test {

void MakeTestTable(dao::Database &db, const std::string &name, const std::vector<TableColumn> &columns,
                   const std::vector<TableRow> &rows, bool keyed) {
  auto def = db.CreateTableDef(name);
  bool hasIndexer = false;
  for (const TableColumn &c : columns) {
    auto field = def->CreateField(c.name, c.type);
    if (c.type == dao::dbText)
      field->SetAllowZeroLength(true);
    def->Fields().Append(field);
    hasIndexer = hasIndexer || c.name == "TableIndexer";
  }
  if (keyed && hasIndexer) {
    auto index = def->CreateIndex("TableIndexer");
    index->SetPrimary(true);
    index->SetUnique(true);
    index->Fields().Append(index->CreateField("TableIndexer"));
    def->Indexes().Append(index);
  }
  db.TableDefs().Append(def);
  auto records = db.OpenRecordset(name, dao::dbOpenTable);
  for (const TableRow &row : rows) {
    records->AddNew();
    // A short row leaves its remaining fields unset, and surplus cells are dropped: with 3 columns
    // and 5 cells, the cells at 3 and 4 are ignored.
    for (size_t i = 0; i < row.size() && i < columns.size(); ++i)
      if (!row[i].IsNull())
        records->Fields(static_cast<int>(i)).SetValue(row[i]);
    records->Update();
  }
  records->Close();
}

} // namespace kova::test
