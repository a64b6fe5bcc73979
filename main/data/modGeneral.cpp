#include "main/data/modGeneral.h"

#include <QString>

#include <algorithm>

namespace modGeneral {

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
