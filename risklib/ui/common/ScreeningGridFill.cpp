/*
 * Screens records into a table and shows that table in a flex grid. Fill takes the table from
 * Screen, has WithMediumColumn put the media in front, then clears, sizes and writes the grid.
 */
#include "risklib/ui/common/ScreeningGridFill.h"

#include "platform/forms/FlexGrid.h"

namespace ScreeningGrid {

Table WithMediumColumn(Table table, const std::vector<std::string> &media) {
  if (media.empty() || table.columns < 1)
    return table;
  // Row 0 is the heading, so row r takes media[r - 1]. With two media and three data rows the
  // third gets an empty text, which keeps all rows shifted alike.
  for (size_t r = 0; r < table.texts.size(); ++r) {
    const QString text = r == 0                 ? QStringLiteral("Medium")
                         : r - 1 < media.size() ? QString::fromStdString(media[r - 1])
                                                : QString();
    table.texts[r].insert(table.texts[r].begin(), text);
  }
  ++table.columns;
  // Fixed columns keep the rows' names in view: the medium is one of them.
  if (table.fixedColumns > 0)
    ++table.fixedColumns;
  return table;
}

void Fill(forms::FlexGrid &grid, dao::Recordset &records, const std::vector<long> &indexes,
          const std::vector<std::optional<double>> &concentrations, long namesField, long casField,
          int fixedColumns, const ValueCell &cell, const std::vector<std::string> &media,
          std::vector<UnreadValue> *unread) {
  const Table table = WithMediumColumn(
      Screen(records, indexes, concentrations, namesField, casField, fixedColumns, cell, unread), media);
  grid.Clear();
  // Fixed counts drop to 0 before the size changes, so that those of an earlier, larger table
  // never exceed the new one.
  grid.SetFixedRows(0);
  grid.SetFixedCols(0);
  grid.SetRows(table.rows);
  grid.SetCols(table.columns);
  grid.SetFixedRows(1);
  grid.SetFixedCols(table.fixedColumns);
  // Empty texts are skipped, as the grid was cleared above.
  for (int r = 0; r < table.rows; ++r)
    for (int c = 0; c < table.columns; ++c)
      if (const QString &text = table.texts[static_cast<size_t>(r)][static_cast<size_t>(c)]; !text.isEmpty())
        grid.SetTextMatrix(r, c, text);
}

} // namespace ScreeningGrid
