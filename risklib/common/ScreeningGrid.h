#pragma once
// The grid of a screening against the values of an analysis table (the MARSSIM and custom
// screening tables): row 0 the table's field names but the last (TableIndexer) and "Conc";
// one row per contaminant from its record of the table, found by TableIndexer: the names
// and CAS fields as text, every other field as the screening's rule makes it, and the
// contaminant's concentration last. A contaminant without a record keeps its value cells
// empty.
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace dao {
class Recordset;
class Value;
} // namespace dao
namespace forms {
class FlexGrid;
}

namespace ScreeningGrid {

// The text of a value cell (a field neither the names nor the CAS field) for the
// contaminant's concentration.
using ValueCell = std::function<QString(const dao::Value &value, double concentration)>;

// Indexes and concentrations per contaminant from element 0; a contaminant without a
// concentration gets no "Conc" text and no value cells. Field positions are 1-based.
void Fill(forms::FlexGrid &grid, dao::Recordset &records, const std::vector<long> &indexes,
          const std::vector<std::optional<double>> &concentrations, long namesField, long casField,
          int fixedColumns, const ValueCell &cell);

} // namespace ScreeningGrid
