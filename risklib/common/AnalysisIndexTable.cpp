#include "risklib/common/AnalysisIndexTable.h"

#include "platform/dao/Appender.h"
#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryTransaction.h"

namespace AnalysisIndexTable {

namespace {

std::string TextOf(const dao::Value &value) {
  return value.IsNull() ? std::string() : value.AsString();
}

} // namespace

std::shared_ptr<dao::Recordset> InIndexerOrder(dao::Database &db, const std::string &table) {
  auto records = db.OpenRecordset(table, dao::dbOpenTable);
  if (db.TableDefs(table).Indexes().Find("TableIndexer")) {
    records->SetIndex("TableIndexer");
    if (!records->Bof() || !records->Eof())
      records->MoveFirst();
  }
  return records;
}

ProjectContaminants ReadContaminantTable(dao::Database &db, const std::string &table, long namesPosition,
                                         long casPosition, const std::vector<long> &leftOut) {
  ProjectContaminants contaminants;
  auto records = InIndexerOrder(db, table);
  for (; !records->Eof(); records->MoveNext()) {
    contaminants.names.push_back(TextOf(records->Fields(static_cast<int>(namesPosition)).Value()));
    contaminants.casNumbers.push_back(
        casPosition >= 0 ? TextOf(records->Fields(static_cast<int>(casPosition)).Value()) : std::string());
  }
  contaminants.leftOut.assign(contaminants.names.size(), false);
  for (long number : leftOut)
    if (number >= 1 && static_cast<std::size_t>(number) <= contaminants.leftOut.size())
      contaminants.leftOut[static_cast<std::size_t>(number) - 1] = true;
  return contaminants;
}

OfferedNames DistinctOfferedNames(const ProjectContaminants &contaminants) {
  OfferedNames offered;
  for (std::size_t t = 0; t < contaminants.names.size(); ++t)
    if (!contaminants.IsLeftOut(t) &&
        offered.positionOf.emplace(contaminants.names[t], offered.names.size()).second) {
      offered.names.push_back(contaminants.names[t]);
      offered.casNumbers.push_back(contaminants.casNumbers[t]);
    }
  return offered;
}

bool HasIndexesLayout(dao::Database &db, const std::string &table) {
  const dao::TableDef *definition = db.TableDefs().Find(table);
  if (!definition || definition->Fields().Count() != 5)
    return false;
  for (const char *field :
       {"TableIndexer", "Officially Assigned", "Assigned Contaminant Names", "Assigned CasNumbers", "Index"})
    if (!definition->Fields().Find(field))
      return false;
  return true;
}

void WriteIndexesTable(dao::Database &db, const std::string &table,
                       const std::vector<Assignment> &assignments) {
  if (db.TableDefs().Find(table))
    db.TableDefs().Delete(table);
  auto made = db.CreateTableDef(table);
  made->Fields().Append(made->CreateField("TableIndexer", dao::dbLong));
  made->Fields().Append(made->CreateField("Officially Assigned", dao::dbBoolean));
  for (const char *text : {"Assigned Contaminant Names", "Assigned CasNumbers"}) {
    auto field = made->CreateField(text, dao::dbText);
    field->SetAllowZeroLength(true);
    made->Fields().Append(field);
  }
  made->Fields().Append(made->CreateField("Index", dao::dbLong));
  auto primary = made->CreateIndex("TableIndexer");
  primary->Fields().Append(primary->CreateField("TableIndexer"));
  primary->SetPrimary(true);
  primary->SetUnique(true);
  made->Indexes().Append(primary);
  db.TableDefs().Append(made);
  dao::TableAppender rows(
      db, table,
      {"TableIndexer", "Officially Assigned", "Assigned Contaminant Names", "Assigned CasNumbers", "Index"});
  long t = 0;
  for (const Assignment &assignment : assignments)
    rows.Append({dao::Value(++t), dao::Value(assignment.officiallyAssigned), dao::Value(assignment.name),
                 dao::Value(assignment.casNumber), dao::Value(assignment.index)});
  rows.Close();
}

bool DeleteAnalysisTables(dao::Database &db, const std::string &analysisName, bool &bothWereThere) {
  bothWereThere = true;
  try {
    plova::InOneTransaction([&] {
      db.TableDefs().Refresh();
      for (const std::string &table : {analysisName, analysisName + kIndexesSuffix}) {
        if (db.TableDefs().Find(table))
          db.TableDefs().Delete(table);
        else
          bothWereThere = false;
      }
    });
    return true;
  } catch (const vbrt::RtError &) {
    vbrt::IgnoreErrors([&] { db.TableDefs().Refresh(); });
    return false;
  }
}

} // namespace AnalysisIndexTable
