#pragma once
// Hands the selected rows of the soil table to the soil TRV window, shows it modally and
// unloads it.
#include <memory>
#include <string>
#include <vector>

namespace dao {
class Database;
class Recordset;
} // namespace dao

class frmEcoTRVShowSO;

class clsEcoSOTRV {
public:
  std::vector<std::string> SelectedAnalytes{std::string()};
  void setSOTRVRecordset(std::shared_ptr<dao::Recordset> records) { mRecords = std::move(records); }
  void setDatabase(dao::Database &database) { mDatabase = &database; }
  // "Add to Report" works only with a report file. The caller's window is gone afterwards.
  void ShowSoilTRVs(std::unique_ptr<frmEcoTRVShowSO> &window, const std::string &reportDirectory,
                    const std::string &reportName);

private:
  std::shared_ptr<dao::Recordset> mRecords;
  dao::Database *mDatabase = nullptr;
};
