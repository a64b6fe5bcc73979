#pragma once
// A screening window's grid filled with the screened table (risklib/common/ScreeningGrid.h):
// its headings row fixed and its first columns as the screening asks.
#include "risklib/common/ScreeningGrid.h"

namespace forms {
class FlexGrid;
}

namespace ScreeningGrid {

// Screens the contaminants (as Screen does) into the grid, which is cleared first. Given the
// medium of each contaminant (from element 0), a first column "Medium" names it, so that a
// contaminant screened once per medium has rows told apart at a glance.
void Fill(forms::FlexGrid &grid, dao::Recordset &records, const std::vector<long> &indexes,
          const std::vector<std::optional<double>> &concentrations, long namesField, long casField,
          int fixedColumns, const ValueCell &cell, const std::vector<std::string> &media,
          std::vector<UnreadValue> *unread = nullptr);

// The table with a first column "Medium", row r + 1 naming media[r], fixed with the columns
// the table fixes; the table as it is without media or columns.
Table WithMediumColumn(Table table, const std::vector<std::string> &media);

} // namespace ScreeningGrid
