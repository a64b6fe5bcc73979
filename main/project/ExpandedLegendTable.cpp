/*
 * Stores a legend collection as a table with one column per legend and one row per property, and
 * reads it back. Saving picks the legends whose keys can serve as column names, turns each into a
 * column of texts and writes the table row by row in one transaction. Reading loads the whole
 * table into memory first and then builds a legend from each column. When the table does not
 * exist, the legends come from the older table and are saved in the new form at once. Writer and
 * reader must agree on the row numbers, above all on the 50 fixed rows before the categories.
 */
#include "main/project/ExpandedLegendTable.h"

#include "main/core/colLegends.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/OlderLegendTable.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/StoredText.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"

#include <optional>

namespace modDatabaseOperations {

namespace {

using namespace storedtext;

const char *const kTable = "Expanded Legend Collection";
const long kFixedRows = 50;

// "TableIndexer" is the table's own key column, and the other three are names by which SQLite
// addresses a row's number. A legend with such a key would clash with them as a column.
bool IsKeyColumnOrRowName(const std::string &key) {
  for (const char *reserved : {"TableIndexer", "rowid", "oid", "_rowid_"})
    if (modMiscellaneousCode::TextsAreEqual(key, reserved))
      return true;
  return false;
}

// The legends that get a column: keys usable as column names, each once.
std::vector<std::shared_ptr<clsLegend>> StoredLegends(const colLegends &legends) {
  std::vector<std::shared_ptr<clsLegend>> stored;
  for (const auto &legend : legends) {
    const std::string &key = legend->Key();
    if (key.empty() || !modMiscellaneousCode::NameIsAcceptable(key) || IsKeyColumnOrRowName(key))
      continue;
    // The first legend with a key wins, and later ones with an equal key get no column.
    bool repeated = false;
    for (const auto &earlier : stored)
      repeated = repeated || modMiscellaneousCode::TextsAreEqual(earlier->Key(), key);
    if (!repeated)
      stored.push_back(legend);
  }
  return stored;
}

// A legend's column, rows 1 to R (index 0 unused); empty cells stay Null.
std::vector<std::optional<std::string>> ColumnOf(const clsLegend &legend, long rows) {
  // The caller must pass at least 50 + 2n rows for a legend of n categories.
  // SaveExpandedLegendCollection ensures this by sizing for the largest legend.
  std::vector<std::optional<std::string>> cells(static_cast<size_t>(rows + 1));
  auto at = [&](long row) -> std::optional<std::string> & { return cells[static_cast<size_t>(row)]; };
  at(1) = legend.Key();
  at(2) = LongText(legend.Style);
  at(3) = legend.FontName;
  at(4) = LongText(legend.FontSize);
  at(5) = legend.NumberFormat;
  at(6) = BooleanText(legend.EvenSpacing);
  const long n = legend.NumberOfCategories();
  at(7) = LongText(n);
  at(8) = DoubleText(legend.VirtualCategoryTop);
  at(9) = DoubleText(legend.VirtualCategoryBottom);
  at(10) = BooleanText(legend.FixedContinuousLegend);
  at(11) = DoubleText(legend.FixedContinuousLegendMaximum);
  at(12) = DoubleText(legend.FixedContinuousLegendMinimum);
  at(13) = DoubleText(legend.NumbersTooHighColor);
  at(14) = DoubleText(legend.NumbersTooLowColor);
  at(15) = BooleanText(legend.Editable);
  // Colors follow directly on the legend's own thresholds, not at a place common to all columns.
  // With 3 categories the thresholds fill rows 51 to 53 and the colors 54 to 56, so row 7, the
  // number of categories, is needed to tell them apart.
  for (long k = 1; k <= n; ++k) {
    at(kFixedRows + k) = DoubleText(legend.CategoryThreshold(k));
    at(kFixedRows + n + k) = DoubleText(legend.CategoryColor(k));
  }
  return cells;
}

// Row 15: a stored flag wins; an empty cell makes only the two built-in default legends
// fixed (their names exactly, in this letter case).
void ReadEditable(clsLegend &legend, const dao::Value &cell) {
  if (!cell.IsNull()) {
    vbrt::IgnoreErrors([&] { legend.Editable = ToBool(cell); });
    return;
  }
  legend.Editable = !(legend.Key() == "Default Continuous" || legend.Key() == "Default Categorical");
}

// A Null cell or one that fails to convert leaves the value that the new legend already has, and
// the other rows are still taken.
void ReadRows10To14(clsLegend &legend, const legendcells::Cell &cell) {
  auto take = [&](long row, auto set) {
    const dao::Value v = cell(row);
    if (!v.IsNull())
      vbrt::IgnoreErrors([&] { set(v); });
  };
  take(10, [&](const dao::Value &v) { legend.FixedContinuousLegend = ToBool(v); });
  take(11, [&](const dao::Value &v) { legend.FixedContinuousLegendMaximum = ToDouble(v); });
  take(12, [&](const dao::Value &v) { legend.FixedContinuousLegendMinimum = ToDouble(v); });
  take(13, [&](const dao::Value &v) { legend.NumbersTooHighColor = ToDouble(v); });
  take(14, [&](const dao::Value &v) { legend.NumbersTooLowColor = ToDouble(v); });
}

} // namespace

void SaveExpandedLegendCollection(dao::Database &db, const colLegends &legends) {
  const auto stored = StoredLegends(legends);
  long nmax = 0;
  for (const auto &legend : stored)
    nmax = std::max(nmax, legend->NumberOfCategories());
  // The longest legend decides the height: with at most 5 categories there are 60 rows. Without
  // any legend the table still gets its 50 rows, holding only their numbers.
  const long rows = 2 * nmax + kFixedRows;
  std::vector<projecttables::FieldSpec> fields{{"TableIndexer", dao::dbLong}};
  std::vector<std::vector<std::optional<std::string>>> columns;
  // The columns are built in the order of the stored legends, so index i means the same legend in
  // both lists when the rows are written.
  for (const auto &legend : stored) {
    fields.push_back({legend->Key(), dao::dbText, true});
    columns.push_back(ColumnOf(*legend, rows));
  }

  projecttables::Transaction tx;
  projecttables::MakeKeyedTableAnew(db, kTable, fields);
  auto rs = projecttables::OpenKeyed(db, kTable);
  for (long row = 1; row <= rows; ++row) {
    rs->AddNew();
    rs->Set("TableIndexer", row);
    // Cells go by column name, so one column can never take its neighbour's values.
    for (size_t i = 0; i < stored.size(); ++i)
      if (const auto &cell = columns[i][static_cast<size_t>(row)])
        rs->Set(stored[i]->Key(), *cell);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
}

void ReadExpandedLegendCollection(dao::Database &db, std::shared_ptr<colLegends> &legends) {
  std::shared_ptr<dao::Recordset> rs;
  try {
    rs = db.OpenRecordset(kTable, dao::dbOpenTable);
  } catch (const vbrt::RtError &e) {
    // Only a missing table leads on to the older one. Any other failure to open returns with the
    // caller's legends unchanged, and nothing is written over the existing table.
    if (e.Number() != dao::errTableNotFound)
      return;
    ReadLegendCollection(db, legends);
    if (!legends)
      legends = std::make_shared<colLegends>();
    // Saving here means that the next read finds the new table. An empty collection is saved too.
    SaveExpandedLegendCollection(db, *legends);
    return;
  }
  if (!vbrt::IgnoreErrors([&] { rs->SetIndex("TableIndexer"); }))
    return;

  const int fields = rs->Fields().Count();
  std::vector<std::vector<dao::Value>> table{{}}; // rows from 1
  for (; !rs->Eof(); rs->MoveNext()) {
    // Element 0 is a filler, so the size is always the number expected next. Rows 1, 2, 4 raise at
    // the third, where 3 is due; a repeated number raises as well. This keeps list positions equal
    // to row numbers.
    if (ToLong(rs->Fields("TableIndexer").Value()) != static_cast<long>(table.size()))
      vbrt::Raise(dao::errNoCurrentRecord, "No current record.");
    std::vector<dao::Value> row;
    for (int i = 0; i < fields; ++i)
      row.push_back(rs->Fields(i).Value());
    table.push_back(std::move(row));
  }
  rs->Close();
  const long rows = static_cast<long>(table.size()) - 1;
  if (rows < kFixedRows)
    vbrt::Raise(dao::errNoCurrentRecord, "No current record.");

  auto fresh = std::make_shared<colLegends>();
  // Column 0 is "TableIndexer", so the legends start at column 1.
  for (int i = 1; i < fields; ++i) {
    legendcells::Cell cell = [&](long row) {
      return row >= 1 && row <= rows ? table[static_cast<size_t>(row)][static_cast<size_t>(i)] : dao::Value();
    };
    auto legend = std::make_shared<clsLegend>();
    // The last argument is the number of categories the table has room for: 60 rows give (60 - 50)
    // / 2 = 5. The common rows come first because ReadEditable looks at the legend's key when row
    // 15 is empty, and the palette is built last, after the categories.
    legendcells::ReadCommonRows(*legend, cell, (rows - kFixedRows) / 2);
    ReadRows10To14(*legend, cell);
    ReadEditable(*legend, cell(15));
    legendcells::ReadCategories(*legend, cell, kFixedRows);
    legend->BuildTheColorPalette();
    // A legend that the collection refuses is left out, and the remaining columns are still read.
    vbrt::IgnoreErrors([&] { fresh->Add(legend, legend->Key()); });
  }
  // The caller's collection is replaced only after all columns are done, so an error raised
  // earlier leaves it as it was.
  legends = fresh;
}

} // namespace modDatabaseOperations
