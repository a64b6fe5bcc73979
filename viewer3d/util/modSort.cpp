#include "viewer3d/util/modSort.h"

#include "viewer3d/util/modErrorHandling.h"

namespace oxel::modSort {

namespace {

void ShellSortUnchecked(vbrt::Array<double> &values, long n, bool bDescending) {
  long h = 1;
  do
    h = 3 * h + 1;
  while (h <= n);
  do {
    h /= 3;
    for (long i = h + 1; i <= n; ++i) {
      const double v = values(i);
      long j = i;
      // A descending sort shifts the elements not greater than v, so equal values keep
      // their relative order the way the index search of SortArray expects.
      while ((v < values(j - h)) != bDescending) {
        values(j) = values(j - h);
        j -= h;
        if (j <= h)
          break;
      }
      values(j) = v;
    }
  } while (h != 1);
}

} // namespace

void ShellSortD(vbrt::Array<double> &values, std::optional<long> n, bool bDescending) {
  try {
    ShellSortUnchecked(values, n.value_or(values.UBound()), bDescending);
  } catch (const vbrt::RtError &error) {
    modErrorHandling::HandleError("modSort", "ShellSortD(arr", error.Description(), error.Number(), 0);
  }
}

void SortArray(const vbrt::Array<double> &values, vbrt::Array<std::int32_t> &index, std::optional<long> n,
               bool bDescending) {
  index.ReDim(values.LBound(), values.UBound());
  vbrt::Array<double> sorted = values;
  ShellSortD(sorted, n, bDescending);
  vbrt::Array<char> taken(values.LBound(), values.UBound());
  for (long i = 1; i <= values.UBound(); ++i) {
    index(i) = static_cast<std::int32_t>(i);
    for (long j = 1; j <= values.UBound(); ++j)
      if (!taken(j) && values(j) == sorted(i)) {
        index(i) = static_cast<std::int32_t>(j);
        taken(j) = true;
        break;
      }
  }
}

} // namespace oxel::modSort
