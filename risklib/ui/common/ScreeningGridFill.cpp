#include "risklib/ui/common/ScreeningGridFill.h"

#include "platform/forms/FlexGrid.h"

namespace ScreeningGrid {

void Fill(forms::FlexGrid &grid, dao::Recordset &records, const std::vector<long> &indexes,
          const std::vector<std::optional<double>> &concentrations, long namesField, long casField,
          int fixedColumns, const ValueCell &cell, std::vector<UnreadValue> *unread) {
  const Table table =
      Screen(records, indexes, concentrations, namesField, casField, fixedColumns, cell, unread);
  grid.Clear();
  grid.SetFixedRows(0);
  grid.SetFixedCols(0);
  grid.SetRows(table.rows);
  grid.SetCols(table.columns);
  grid.SetFixedRows(1);
  grid.SetFixedCols(table.fixedColumns);
  for (int r = 0; r < table.rows; ++r)
    for (int c = 0; c < table.columns; ++c)
      if (const QString &text = table.texts[static_cast<size_t>(r)][static_cast<size_t>(c)]; !text.isEmpty())
        grid.SetTextMatrix(r, c, text);
}

} // namespace ScreeningGrid
