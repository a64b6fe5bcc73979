#include "main/data/modGeneral.h"

#include <QString>
#include <algorithm>
#include <numeric>

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

namespace modGeneral {

void ReadAnalysisIndexesTable(dao::Database &db, const std::string &tableName,
                              std::vector<std::string> &names, std::vector<std::string> &casNumbers,
                              std::vector<bool> &officiallyAssigned, std::vector<long> &indexes) {
  const size_t size = names.size();
  casNumbers.resize(size);
  officiallyAssigned.resize(size);
  indexes.resize(size);
  const long entries = static_cast<long>(size) - 1; // 1-based
  // Rows are found by their "TableIndexer" number, whatever index the table carries.
  auto rs = db.OpenRecordset(tableName, dao::dbOpenTable);
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
    const dao::Value key = rs->Fields("TableIndexer").Value();
    if (key.IsNull())
      continue;
    const long i = static_cast<long>(key.AsLong());
    if (i < 1 || i > entries - 11)
      continue;
    const auto idx = static_cast<size_t>(i);
    if (auto v = rs->Fields("Assigned Contaminant Names").Value(); !v.IsNull())
      names[idx] = v.AsString();
    if (auto v = rs->Fields("Assigned CasNumbers").Value(); !v.IsNull())
      casNumbers[idx] = v.AsString();
    if (auto v = rs->Fields("Officially Assigned").Value(); !v.IsNull())
      officiallyAssigned[idx] = v.AsBool();
    if (auto v = rs->Fields("Index").Value(); !v.IsNull())
      indexes[idx] = static_cast<long>(v.AsLong());
  }
  rs->Close();
  for (long i = std::max(1L, entries - 10); i <= entries; ++i) {
    names[static_cast<size_t>(i)] = "Pooled Data";
    casNumbers[static_cast<size_t>(i)].clear();
  }
}

void SortAnalyteNamesAlphabetically(dao::Database *, long count, const std::vector<bool> &included,
                                    bool onlyIncluded, const std::vector<long> &contaminantsOfMedium, long,
                                    const std::vector<std::string> &names,
                                    std::vector<std::string> &sortedNames, std::vector<long> &sortedNumbers) {
  sortedNames.assign(1, std::string());
  sortedNumbers.assign(1, 0);
  std::vector<long> chosen;
  for (long i = 1; i <= count && i < static_cast<long>(contaminantsOfMedium.size()); ++i) {
    const long number = contaminantsOfMedium[static_cast<size_t>(i)];
    if (number < 1 || number >= static_cast<long>(names.size()))
      continue;
    if (onlyIncluded &&
        (number >= static_cast<long>(included.size()) || !included[static_cast<size_t>(number)]))
      continue;
    chosen.push_back(number);
  }
  std::stable_sort(chosen.begin(), chosen.end(), [&](long a, long b) {
    return QString::fromStdString(names[static_cast<size_t>(a)])
               .compare(QString::fromStdString(names[static_cast<size_t>(b)]), Qt::CaseInsensitive) < 0;
  });
  for (long number : chosen) {
    sortedNames.push_back(names[static_cast<size_t>(number)]);
    sortedNumbers.push_back(number);
  }
}

void SortInclusionListAlphabetically(const std::vector<std::string> &names, const std::vector<long> &numbers,
                                     std::vector<std::string> &sortedNames,
                                     std::vector<long> &sortedNumbers) {
  if (names.size() < 2)
    return;
  std::vector<std::size_t> order;
  for (std::size_t i = 1; i < names.size(); ++i)
    order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return QString::fromStdString(names[a]).compare(QString::fromStdString(names[b]), Qt::CaseInsensitive) <
           0;
  });
  sortedNames.assign(1, "");
  sortedNumbers.assign(1, 0);
  for (std::size_t i : order) {
    sortedNames.push_back(names[i]);
    sortedNumbers.push_back(i < numbers.size() ? numbers[i] : 0);
  }
}

} // namespace modGeneral
