#pragma once
// The table of soil TRVs: one column per chosen field of the soil table's rows ("Analyte"
// and the ticked TRV sources, in the table's field order), one row per record. Numbers are
// rounded to seven decimals; an empty value shows empty.
#include <string>
#include <vector>

class QWidget;

namespace dao {
class Recordset;
}

namespace forms {
class FlexGrid;
}

namespace modTRVRoutines {

// The grid has at least two columns; texts are measured in the window's font and every
// column is as wide as its widest text times 1.15. Only heading rows are fixed: a fixed
// analyte column would not follow its names' widths. `success` is true once it is filled.
void LoadSoilTRVGrid(QWidget &window, dao::Recordset &records, forms::FlexGrid &grid, long fixedRows,
                     long fixedCols, const std::vector<std::string> &fieldsToInclude, bool &success);

} // namespace modTRVRoutines
