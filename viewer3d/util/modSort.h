#pragma once
// The two sorts of the viewer: a Shell sort in place and a sort that leaves the values as
// they are and gives the positions in sorted order (used to visit scene pieces from the
// farthest to the nearest). Both work on positions 1 to n; a position 0 is left alone.
#include <cstdint>
#include <optional>

#include "platform/vbrt/Array.h"

namespace oxel::modSort {

// n defaults to the array's upper bound. A failure (n beyond the array) is logged and
// leaves the array partly sorted.
void ShellSortD(vbrt::Array<double> &values, std::optional<long> n = std::nullopt, bool bDescending = false);
// index gets the bounds of values; equal values receive their positions in ascending order.
void SortArray(const vbrt::Array<double> &values, vbrt::Array<std::int32_t> &index,
               std::optional<long> n = std::nullopt, bool bDescending = false);

} // namespace oxel::modSort
