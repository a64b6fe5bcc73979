/*
 * Fills the per-analysis contaminant lists from a database table and builds alphabetical pick
 * lists from names already in memory. The table reader works on its own; the three sorts share one
 * scheme. Each gathers the entry numbers to show, orders those numbers by the names they stand
 * for, then copies names and numbers out in that order. Since only numbers move during sorting,
 * the input lists stay unchanged and a name keeps its number. Entry 0 is a filler throughout, so
 * real entries start at 1.
 */
#include "main/data/modGeneral.h"

#include <algorithm>
#include <functional>

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TextOrder.h"
#include "platform/vbrt/RtError.h"

namespace modGeneral {

namespace {

constexpr long kPooledEntries = 11;

// Stable ascending order of 1-based entries by the database's text order.
void SortByName(std::vector<std::size_t> &order, const std::function<const std::string &(std::size_t)> &nameOf) {
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return dao::CompareText(nameOf(a), nameOf(b)) < 0; });
}

// The places 1..n of the names in their sorted order.
std::vector<std::size_t> OrderOfNames(const std::vector<std::string> &names) {
  std::vector<std::size_t> order;
  for (std::size_t i = 1; i < names.size(); ++i)
    order.push_back(i);
  SortByName(order, [&](std::size_t i) -> const std::string & { return names[i]; });
  return order;
}

// Reads outside the list, negative indexes included, give the type's default (0 or false) instead
// of failing. The T(...) conversion turns the proxy element of a bool list into a plain value.
template <class T> T At(const std::vector<T> &list, long index) {
  return index >= 0 && index < static_cast<long>(list.size()) ? T(list[static_cast<std::size_t>(index)]) : T{};
}

} // namespace

// Only the size of the incoming names matters. With 15 entries upper is 14, so rows 1 to 3 come
// from the table and 4 to 14 are pooled. On an error the lists are already cleared and may be
// partly filled.
void ReadAnalysisIndexesTable(dao::Database &db, const std::string &tableName,
                              std::vector<std::string> &names, std::vector<std::string> &casNumbers,
                              std::vector<bool> &officiallyAssigned, std::vector<long> &indexes) {
  // The four lists take the size of the names, cleared (the earlier contents are gone).
  const std::size_t size = names.size();
  names.assign(size, std::string());
  casNumbers.assign(size, std::string());
  officiallyAssigned.assign(size, false);
  indexes.assign(size, 0);
  const long upper = static_cast<long>(size) - 1;
  if (upper < kPooledEntries)
    vbrt::Raise(9, "Subscript out of range");
  // Rows are found by their "TableIndexer" number, whatever index the table carries.
  const long contaminants = upper - kPooledEntries;
  std::vector<bool> found(static_cast<std::size_t>(contaminants) + 1, false);
  auto rs = db.OpenRecordset(tableName, dao::dbOpenTable);
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
    const dao::Value key = rs->Fields("TableIndexer").Value();
    const long k = key.IsNull() ? 0 : static_cast<long>(key.AsLong());
    // A Null key has become 0 and is skipped here with the other numbers out of range. When a
    // number repeats, the first row read wins.
    if (k < 1 || k > contaminants || found[static_cast<std::size_t>(k)])
      continue;
    found[static_cast<std::size_t>(k)] = true;
    const auto at = static_cast<std::size_t>(k);
    if (auto v = rs->Fields("Assigned Contaminant Names").Value(); !v.IsNull())
      names[at] = v.AsString();
    if (auto v = rs->Fields("Assigned CasNumbers").Value(); !v.IsNull())
      casNumbers[at] = v.AsString();
    if (auto v = rs->Fields("Officially Assigned").Value(); !v.IsNull())
      officiallyAssigned[at] = v.AsBool();
    if (auto v = rs->Fields("Index").Value(); !v.IsNull())
      indexes[at] = static_cast<long>(v.AsLong());
  }
  rs->Close();
  for (long k = 1; k <= contaminants; ++k)
    if (!found[static_cast<std::size_t>(k)])
      vbrt::Raise(3021, "No current record.");
  for (long j = 1; j <= kPooledEntries; ++j) {
    names[static_cast<std::size_t>(upper - kPooledEntries + j)] = "Pooled Data";
    casNumbers[static_cast<std::size_t>(upper - kPooledEntries + j)].clear();
  }
}

void SortAnalyteNamesAlphabetically(dao::Database *, long count, const std::vector<bool> &included,
                                    bool onlyIncluded, const std::vector<long> &contaminantsOfMedium, long,
                                    const std::vector<std::string> &names,
                                    std::vector<std::string> &sortedNames, std::vector<long> &sortedNumbers) {
  // Holds contaminant numbers, not positions in the medium: with contaminantsOfMedium {0, 7, 3}
  // and count 2 it becomes {7, 3}.
  std::vector<std::size_t> chosen;
  for (long k = 1; k <= count; ++k) {
    const long number = At(contaminantsOfMedium, k);
    if (onlyIncluded && !At(included, number))
      continue;
    chosen.push_back(static_cast<std::size_t>(std::max(0L, number)));
  }
  // The lambda returns a reference, so the empty text for a number beyond the names must outlive
  // the call.
  static const std::string none;
  SortByName(chosen, [&](std::size_t number) -> const std::string & {
    return number < names.size() ? names[number] : none;
  });
  // Outputs are reset even when nothing was chosen, leaving just entry 0. As names is still read
  // below, sortedNames must be a different list.
  sortedNames.assign(1, std::string());
  sortedNumbers.assign(1, 0);
  for (const std::size_t number : chosen) {
    sortedNames.push_back(number < names.size() ? names[number] : std::string());
    sortedNumbers.push_back(static_cast<long>(number));
  }
}

void SortNamesAndIdsAlphabetically(const std::vector<std::string> &names, std::vector<std::string> &sortedNames) {
  if (names.size() < 2)
    return;
  const std::vector<std::size_t> order = OrderOfNames(names);
  sortedNames.assign(1, std::string());
  for (const std::size_t i : order)
    sortedNames.push_back(names[i]);
}

void SortInclusionListAlphabetically(const std::vector<std::string> &names, const std::vector<long> &numbers,
                                     std::vector<std::string> &sortedNames,
                                     std::vector<long> &sortedNumbers) {
  if (names.size() < 2)
    return;
  // For names {"", "Zinc", "Benzene", "Lead"} the order is {2, 3, 1}, so numbers {0, 40, 10, 20}
  // come out as {0, 10, 20, 40}. A name with no number beside it gets 0.
  const std::vector<std::size_t> order = OrderOfNames(names);
  sortedNames.assign(1, std::string());
  sortedNumbers.assign(1, 0);
  for (const std::size_t i : order) {
    sortedNames.push_back(names[i]);
    sortedNumbers.push_back(At(numbers, static_cast<long>(i)));
  }
}

} // namespace modGeneral
