// The library's routines over whole tables: the copy into the stored-table layout, index
// creation, deleting a table, opening a recordset with a message and measuring a text for
// a grid column.
#include <QGuiApplication>

#include <algorithm>

#include "platform/dao/Database.h"
#include "platform/dao/Field.h"
#include "platform/dao/Index.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/FontMap.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/DatabaseNames.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/common/modDatabaseRoutines.h"

namespace modDatabaseRoutines {

namespace {

const std::string kTableIndexer = "TableIndexer";

// The control fields a copy leaves out: the copy numbers its own rows.
bool IsControlField(const std::string &name) {
  return name == kTableIndexer || name == "kovaCasNumbers";
}

bool IsSystemTable(const std::string &name) {
  return name.rfind("MSys", 0) == 0;
}

std::vector<std::string> CopiedFieldNames(const dao::TableDef &source) {
  std::vector<std::string> names;
  for (const auto &field : source.Fields())
    if (!IsControlField(field->Name()))
      names.push_back(field->Name());
  return names;
}

std::shared_ptr<dao::Index> IndexOn(dao::TableDef &table, const std::string &name,
                                    const std::vector<std::string> &fields) {
  std::shared_ptr<dao::Index> index = table.CreateIndex(name);
  for (const std::string &field : fields)
    index->Fields().Append(index->CreateField(field));
  return index;
}

// The source's own indexes, none primary; one over a field the copy leaves out could not
// be made and is left out with it.
void CopyIndexes(const dao::TableDef &source, const std::vector<std::string> &copied, dao::TableDef &made) {
  for (const auto &index : source.Indexes()) {
    if (index->Name() == kTableIndexer)
      continue;
    std::vector<std::string> fields;
    for (const auto &field : index->Fields())
      fields.push_back(field->Name());
    const bool coveredByCopy = std::all_of(fields.begin(), fields.end(), [&](const std::string &f) {
      return f == kTableIndexer || std::find(copied.begin(), copied.end(), f) != copied.end();
    });
    if (!coveredByCopy)
      continue;
    std::shared_ptr<dao::Index> copy = IndexOn(made, index->Name(), fields);
    copy->SetUnique(index->Unique());
    copy->SetIgnoreNulls(index->IgnoreNulls());
    made.Indexes().Append(copy);
  }
}

void MakeStoredLayout(const dao::TableDef &source, const std::vector<std::string> &copied,
                      dao::Database &target, const std::string &name) {
  std::shared_ptr<dao::TableDef> made = StoredTextLayout(target, name, copied);
  CopyIndexes(source, copied, *made);
  target.TableDefs().Append(made);
}

// A value in the text form its own field type gives it: a Single with 7 significant
// digits, a date in its short form, a Boolean as "True" or "False", other numbers with 15.
dao::Value AsStoredText(const dao::Value &value, int type) {
  if (type == dao::dbSingle && value.IsNumeric())
    return dao::Value(vbrt::GeneralNumber(static_cast<float>(value.AsDouble())));
  // The text field writes a date or a Boolean in its own form.
  if (value.kind() == dao::Value::Kind::Date || value.kind() == dao::Value::Kind::Boolean)
    return value;
  return dao::Value(value.AsString());
}

void CopyRowsAsText(dao::Database &source, const std::string &sourceTable,
                    const std::vector<std::string> &copied, dao::Database &target,
                    const std::string &targetTable) {
  const std::shared_ptr<dao::Recordset> in = source.OpenRecordset(sourceTable, dao::dbOpenTable);
  const std::shared_ptr<dao::Recordset> out = target.OpenRecordset(targetTable, dao::dbOpenTable);
  std::vector<int> types;
  for (const std::string &name : copied)
    types.push_back(source.TableDefs(sourceTable).Fields(name).Type());
  long number = 1;
  for (; !in->Eof(); in->MoveNext()) {
    out->AddNew();
    for (size_t k = 0; k < copied.size(); ++k) {
      const dao::Value value = in->Fields(copied[k]).Value();
      if (!value.IsNull())
        out->Fields(static_cast<int>(k)).SetValue(AsStoredText(value, types[k]));
    }
    out->Fields(kTableIndexer).SetValue(dao::Value(number++));
    out->Update();
  }
  out->Close();
  in->Close();
}

} // namespace

std::shared_ptr<dao::TableDef> StoredTextLayout(dao::Database &target, const std::string &name,
                                                const std::vector<std::string> &fields) {
  std::shared_ptr<dao::TableDef> made = target.CreateTableDef(name);
  for (const std::string &field : fields) {
    std::shared_ptr<dao::Field> text = made->CreateField(field, dao::dbText);
    text->SetAllowZeroLength(true);
    made->Fields().Append(text);
  }
  std::shared_ptr<dao::Field> indexer = made->CreateField(kTableIndexer, dao::dbLong);
  indexer->SetAttributes(dao::dbAutoIncrField);
  made->Fields().Append(indexer);
  std::shared_ptr<dao::Index> primary = IndexOn(*made, kTableIndexer, {kTableIndexer});
  primary->SetPrimary(true);
  primary->SetUnique(true);
  made->Indexes().Append(primary);
  return made;
}

double MeasureTextWidth(const std::string &text) {
  if (text.empty())
    return 0;
  return forms::FontMap::TextWidthTwips(QGuiApplication::font(), QString::fromStdString(text));
}

bool CopyTablesBetweenDatabases(dao::Database &source, const std::string &sourceTable, dao::Database &target,
                                const std::string &targetTable) {
  if (IsSystemTable(sourceTable))
    return false;
  // Replacing a table by itself would delete the rows it is about to copy.
  if (source.Name() == target.Name() && sourceTable == targetTable)
    return false;
  try {
    plova::InOneTransaction([&] {
      const dao::TableDef &definition = source.TableDefs(sourceTable);
      const std::vector<std::string> copied = CopiedFieldNames(definition);
      if (target.TableDefs().Find(targetTable))
        target.TableDefs().Delete(targetTable);
      MakeStoredLayout(definition, copied, target, targetTable);
      CopyRowsAsText(source, sourceTable, copied, target, targetTable);
    });
    return true;
  } catch (const vbrt::RtError &) {
    // The rolled-back table list is read again so that the target shows what it holds.
    vbrt::IgnoreErrors([&] { target.TableDefs().Refresh(); });
    return false;
  }
}

void CreatePrimaryIndex(dao::Database &database, const std::string &table, const std::string &field) {
  database.TableDefs().Refresh();
  plova::CheckNames(database, table, {field});
  dao::TableDef &definition = database.TableDefs(table);
  std::shared_ptr<dao::Index> index = IndexOn(definition, field, {field});
  index->SetPrimary(true);
  index->SetUnique(true);
  definition.Indexes().Append(index);
}

void CreateFieldIndex(dao::Database &database, const std::string &table, const std::string &field) {
  plova::CheckNames(database, table, {field});
  dao::TableDef &definition = database.TableDefs(table);
  if (definition.Indexes().Find(field))
    return;
  definition.Indexes().Append(IndexOn(definition, field, {field}));
}

void DeleteTable(dao::Database &database, const std::string &table, bool &ok) {
  try {
    database.TableDefs().Delete(table);
    ok = true;
  } catch (const vbrt::RtError &) {
    ok = false;
  }
}

std::shared_ptr<dao::Recordset> OpenRecordsetWithMessage(const std::string &source, dao::Database &database,
                                                         bool &ok) {
  ok = false;
  try {
    std::shared_ptr<dao::Recordset> records = database.OpenRecordset(source);
    ok = true;
    return records;
  } catch (const vbrt::RtError &error) {
    plova::Inform(error.Description());
    return nullptr;
  }
}

void CloseRecordset(dao::Recordset &records) {
  records.Close();
}

} // namespace modDatabaseRoutines
