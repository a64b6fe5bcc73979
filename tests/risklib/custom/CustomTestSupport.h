#pragma once
// What the custom screening tests share: a project whose general analysis lists six
// contaminants, files of screening values written for the test, the rows and fields of a
// table read back, and the set-up's windows answered by a script.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "tests/risklib/marssim/MARSSIMTestSupport.h"

namespace customtest {

// Contaminant j of the project: Lead twice (a CAS number of digits), Arsenic (one with
// hyphens), benzene (in lower case), Zinc (a CAS number no row carries) and O'Brien acid
// (no CAS number).
inline void MakeContaminantTable(dao::Database &db) {
  db.Execute("CREATE TABLE [General Indexes] (TableIndexer INTEGER, [Officially Assigned] INTEGER, [Assigned "
             "Contaminant Names] TEXT, [Assigned CasNumbers] TEXT, [Index] INTEGER)");
  db.Execute("CREATE UNIQUE INDEX TableIndexer ON [General Indexes] (TableIndexer)");
  // Stored out of TableIndexer order: the set-up reads them by TableIndexer.
  db.Execute("INSERT INTO [General Indexes] VALUES (2, 0, 'Arsenic', '7440-38-2', 0), (1, 0, 'Lead', "
             "'7439921', 0), (3, 0, 'benzene', '71432', 0), (4, 0, 'Lead', '7439921', 0), (5, 0, 'Zinc', "
             "'999999', 0), (6, 0, 'O''Brien acid', '', 0)");
}

// Two columns of values, the second with empty cells.
inline const char *const kValuesFile = "Name,CAS,SoilRBC,WaterRBC\r\n"
                                       "Lead,7439921,400,0.015\r\n"
                                       "Arsenic,7440382,0.39,\r\n"
                                       "Benzene,71432,1.2,0.005\r\n"
                                       "Zinc,7440666,2300,\r\n"
                                       "O'Brien Acid,,5,\r\n";

inline std::string WriteFile(const std::string &name, const std::string &text) {
  static const std::string folder = kova::test::MakeScratchFolder("customfiles");
  const std::string path = folder + "/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

inline std::vector<std::vector<std::string>> Rows(dao::Database &db, const std::string &table) {
  std::vector<std::vector<std::string>> rows;
  auto records = db.OpenRecordset("SELECT * FROM [" + table + "] ORDER BY TableIndexer");
  for (; !records->Eof(); records->MoveNext()) {
    std::vector<std::string> row;
    for (int k = 0; k < records->Fields().Count(); ++k) {
      const dao::Value value = records->Fields(k).Value();
      row.push_back(value.IsNull() ? "<null>" : value.AsString());
    }
    rows.push_back(row);
  }
  return rows;
}

inline std::vector<std::string> FieldNames(dao::Database &db, const std::string &table) {
  db.TableDefs().Refresh();
  std::vector<std::string> names;
  for (const auto &field : db.TableDefs(table).Fields())
    names.push_back(field->Name());
  return names;
}

inline bool HasTable(dao::Database &db, const std::string &table) {
  db.TableDefs().Refresh();
  return db.TableDefs().Find(table) != nullptr;
}

} // namespace customtest
