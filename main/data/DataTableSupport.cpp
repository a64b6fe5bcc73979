#include "main/data/DataTableSupport.h"

#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"

#include <QLabel>

namespace modDatabaseOperations {

void SetProgressLabel(QLabel *label, const std::string &text) {
  if (!label)
    return;
  label->setText(QString::fromStdString(text));
  label->repaint();
}

void DropTableIfExists(dao::Database &db, const std::string &name) {
  db.TableDefs().Refresh();
  if (db.TableDefs().Find(name))
    db.TableDefs().Delete(name);
}

void AppendTableIndexer(dao::TableDef &def, bool autoIncrement) {
  auto key = def.CreateField("TableIndexer", dao::dbLong);
  if (autoIncrement)
    key->SetAttributes(dao::dbAutoIncrField);
  def.Fields().Append(key);
  auto index = def.CreateIndex("TableIndexer");
  index->SetPrimary(true);
  index->SetUnique(true);
  index->Fields().Append(index->CreateField("TableIndexer"));
  def.Indexes().Append(index);
}

double NumberOf(const dao::Value &value) {
  if (value.IsNull())
    vbrt::Raise(94, "Invalid use of Null");
  return value.AsDouble();
}

} // namespace modDatabaseOperations
