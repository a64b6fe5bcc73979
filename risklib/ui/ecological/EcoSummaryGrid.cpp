/*
 * Rewrites a hidden grid from rows of three texts and fits its column widths to them.
 */
#include "risklib/ui/ecological/EcoSummaryGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/FlexGrid.h"
#include "platform/forms/FontMap.h"

namespace ecosummary {

void LoadSummaryGrid(forms::FlexGrid &grid, const std::vector<Row> &rows, const QFont &font) {
  auto width = [&](const QString &text) {
    return static_cast<int>(std::lround(1.25 * forms::FontMap::TextWidthTwips(font, text)));
  };
  grid.setVisible(false);
  grid.Clear();
  grid.SetCols(3);
  grid.SetRows(static_cast<int>(rows.size()));
  if (rows.empty())
    return;
  // The heading sets the widths first, so the comparison below never meets one from an earlier
  // load: heading 400 and value 900 twips give 500, then 1125.
  for (int c = 0; c < 3; ++c)
    grid.SetColWidth(c, width(rows[0][size_t(c)]));
  for (size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < 3; ++c) {
      grid.SetTextMatrix(static_cast<int>(r), c, rows[r][size_t(c)]);
      grid.SetColWidth(c, std::max(grid.ColWidth(c), width(rows[r][size_t(c)])));
    }
}

} // namespace ecosummary
