#pragma once
// A screening window's grid filled with the screened table (risklib/common/ScreeningGrid.h):
// its headings row fixed and its first columns as the screening asks.
#include "risklib/common/ScreeningGrid.h"

namespace forms {
class FlexGrid;
}

namespace ScreeningGrid {

// Screens the contaminants (as Screen does) into the grid, which is cleared first.
void Fill(forms::FlexGrid &grid, dao::Recordset &records, const std::vector<long> &indexes,
          const std::vector<std::optional<double>> &concentrations, long namesField, long casField,
          int fixedColumns, const ValueCell &cell, std::vector<UnreadValue> *unread = nullptr);

} // namespace ScreeningGrid
