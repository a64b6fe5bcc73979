#pragma once
// The grids of the benchmark result windows (risklib/ecological/BenchmarkTable.h says what
// they hold); every adjusted cell is bold. Each build starts from an empty grid.
#include <string>
#include <vector>

#include "risklib/ecological/BenchmarkTable.h"

class QWidget;

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace forms {
class FlexGrid;
}

namespace modBenchmarkRoutines {

// Fills the grid from every record of the recordset (the rows of the medium's benchmark
// table for the selected analytes; "Analyte" is its first field). Texts are measured in
// the window's font. `success` is true once the build reached its end; an error of the
// database or of an adjustment raises (vbrt::RtError) with the grid as far as it got.
// A recordset without rows gives the header row alone.
void LoadBenchmarkGrid(QWidget &window, dao::Recordset &records, forms::FlexGrid &grid,
                       const SiteStatistics &site, const GridRequest &request, bool &success);

// The header row: "Analyte", unless suppressed "Concentration", "Units    " and the chosen
// statistics, then the flagged fields after the first. Gives the column count and the
// numbers of statistics and benchmark columns.
void LoadBenchmarkGridHeader(QWidget &window, dao::Recordset &records, forms::FlexGrid &grid,
                             const StatisticsFlags &statistics, bool suppressConcentrations,
                             const std::vector<bool> &fieldFlags, long &columnCount, long &statisticsColumns,
                             long &benchmarkColumns);

} // namespace modBenchmarkRoutines
