#include "risklib/common/ScreeningGrid.h"

#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace ScreeningGrid {

void Fill(forms::FlexGrid &grid, dao::Recordset &records, const std::vector<long> &indexes,
          const std::vector<std::optional<double>> &concentrations, long namesField, long casField,
          int fixedColumns, const ValueCell &cell) {
  const int fields = records.Fields().Count();
  const auto n = static_cast<int>(indexes.size());
  grid.Clear();
  grid.SetFixedRows(0);
  grid.SetFixedCols(0);
  grid.SetRows(n + 1);
  grid.SetCols(fields);
  grid.SetFixedRows(1);
  grid.SetFixedCols(std::min(fixedColumns, std::max(fields - 1, 0)));
  records.SetIndex("TableIndexer");
  for (int c = 0; c + 1 < fields; ++c)
    grid.SetTextMatrix(0, c, QString::fromStdString(records.Fields(c).Name()));
  grid.SetTextMatrix(0, fields - 1, "Conc");
  for (int r = 1; r <= n; ++r) {
    const auto at = static_cast<size_t>(r) - 1;
    const std::optional<double> concentration =
        at < concentrations.size() ? concentrations[at] : std::nullopt;
    if (concentration)
      grid.SetTextMatrix(r, fields - 1, QString::fromStdString(vbrt::GeneralNumber(*concentration)));
    vbrt::IgnoreErrors([&] {
      records.Seek("=", static_cast<double>(indexes[at]));
      if (records.NoMatch())
        return;
      for (int c = 0; c + 1 < fields; ++c) {
        const dao::Value value = records.Fields(c).Value();
        if (c + 1 == namesField || c + 1 == casField) {
          if (!value.IsNull())
            grid.SetTextMatrix(r, c, QString::fromStdString(value.AsString()));
        } else if (concentration) {
          grid.SetTextMatrix(r, c, cell(value, *concentration));
        }
      }
    });
  }
}

} // namespace ScreeningGrid
