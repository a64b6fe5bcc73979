#include "risklib/ui/ecological/modTRVRoutines.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

#include "platform/dao/Field.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FontMap.h"
#include "platform/vbrt/DecimalText.h"
#include "platform/vbrt/Format.h"
#include "risklib/common/modMain.h"

namespace modTRVRoutines {

namespace {

// The text's width times 1.15 and the cell's own margins, so that no text is cut.
int WidthOf(const QWidget &window, const std::string &text) {
  constexpr int kCellMargins = 180;
  return static_cast<int>(std::nearbyint(
             1.15 * forms::FontMap::TextWidthTwips(window.font(), QString::fromStdString(text)))) +
         kCellMargins;
}

// A number (or a text that reads as one) rounded to seven decimals; any other text as it is.
std::string CellText(const dao::Value &value) {
  if (const std::string *text = value.TextIf()) {
    const std::optional<double> number = vbrt::DecimalNumber(*text);
    return number ? vbrt::CStr(modMain::RoundToSevenDecimals(*number)) : *text;
  }
  return vbrt::CStr(modMain::RoundToSevenDecimals(value.AsDouble()));
}

} // namespace

void LoadSoilTRVGrid(QWidget &window, dao::Recordset &records, forms::FlexGrid &grid, long fixedRows,
                     long fixedCols, const std::vector<std::string> &fieldsToInclude, bool &success) {
  success = false;
  const std::vector<bool> flags = modMain::FlagFieldsInList(fieldsToInclude, records);
  const int m = static_cast<int>(std::count(flags.begin(), flags.end(), true));
  const int columns = std::max(m, 2);
  grid.setUpdatesEnabled(false);
  grid.Clear();
  grid.SetFixedRows(0);
  grid.SetFixedCols(0);
  grid.SetCols(columns);
  grid.SetRows(1);
  const int fields = records.Fields().Count();
  for (int f = 0, c = 0; f < fields; ++f) {
    if (!flags[size_t(f)])
      continue;
    const std::string name = records.Fields(f).Name();
    grid.SetTextMatrix(0, c, QString::fromStdString(name));
    grid.SetColWidth(c, WidthOf(window, name));
    ++c;
  }
  const bool any = !(records.Bof() && records.Eof());
  if (any)
    records.MoveFirst();
  for (int row = 1; any && !records.Eof(); ++row, records.MoveNext()) {
    grid.SetRows(row + 1);
    for (int f = 0, c = 0; f < fields; ++f) {
      if (!flags[size_t(f)])
        continue;
      const dao::Value value = records.Fields(f).Value();
      if (!value.IsNull()) {
        const std::string text = CellText(value);
        grid.SetColWidth(c, std::max(grid.ColWidth(c), WidthOf(window, text)));
        grid.SetTextMatrix(row, c, QString::fromStdString(text));
      }
      ++c;
    }
  }
  // The heading row stays fixed where a row remains below it; the analyte column scrolls
  // with the values, as in the other result grids, so that its names are shown whole.
  (void)fixedCols;
  grid.SetFixedRows(grid.Rows() > fixedRows + 1 ? int(fixedRows) : std::min(1, grid.Rows() - 1));
  grid.setUpdatesEnabled(true);
  success = true;
}

} // namespace modTRVRoutines
