#pragma once
// Moving rows between a table of the project and the data editor's cells: the load of a
// table (or of one contaminant's rows) in TableIndexer order, and the write-back that
// replaces the rows it came from by the rows of the grid. The write-back is one
// transaction: it stores every row or, when any row is refused, none, and the table keeps
// its previous rows.
#include "main/data/DataEditorCells.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace dataeditor {

class EditorProgress;

// Which field each grid column shows, and what the table's fields are.
struct GridFields {
  std::vector<long> columnToField{0};       // by grid column from 1: the field's index from 0
  std::vector<long> fieldToColumn;          // by field index: its grid column, 0 when not shown
  std::vector<std::string> columnNames{""}; // by grid column from 1
  std::vector<std::string> fieldNames;      // by field index
  std::vector<int> fieldTypes;              // by field index, the database's field types
};

// Loads the rows of `table` whose ChemicalID is `chemicalId` (every row for 0), ordered by
// TableIndexer, into the cells: one grid column per field that `hiddenFields` (1-based list
// of field indexes) does not name, in the table's field order, a Null value as an empty text,
// a number as the text that reads back as exactly that number. Every loaded cell gets the note
// "Cell is ok."; an empty result gives one empty data row. Gives the number of rows read.
// With `progress`, the share loaded is reported every 5 % of the rows. `keys`, when given,
// receives the TableIndexer of each row read, in their order (0 for none).
long LoadDataIntoGrid(dao::Database &db, const std::string &table, long chemicalId,
                      const std::vector<long> &hiddenFields, DataEditorCells &cells, GridFields &fields,
                      EditorProgress *progress, std::vector<std::int64_t> *keys = nullptr);

// What the rows of one contaminant take from the window in per-contaminant mode.
struct ContaminantOfRows {
  long chemicalId = 0;
  std::string name, casNumber, mediaName;
};

// Replaces the rows the grid came from, all of the table's (whole-table mode, `contaminant`
// null) or those of the contaminant, by one new row per data row of the cells. With `keys` (one
// per data row), a row is written under its key (TableIndexer), so that a row loaded keeps the
// key it was loaded with; the table numbers a row of key 0, and every row without `keys`,
// itself. In per-contaminant mode each row takes the contaminant's name, number, CAS number and
// medium from `contaminant`, is marked included and counts as a single sample (duplicate group
// 0) until the groups are numbered again. A text that its
// field cannot hold (a number field holding no number) refuses the write-back. `status`,
// when given, shows "Updating records...", the share written every 5 % of the rows and
// "Finished.". Raises vbrt::RtError on failure, with the table as it was.
void UpdateRecordSet(const DataEditorCells &cells, const std::string &table, dao::Database &db,
                     const std::vector<long> &primaryDataColumn, const GridFields &fields,
                     const ContaminantOfRows *contaminant, EditorProgress *status,
                     const std::vector<std::int64_t> *keys = nullptr);

} // namespace dataeditor
