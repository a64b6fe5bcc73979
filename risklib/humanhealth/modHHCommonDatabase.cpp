/*
 * Works out which grid column shows which recordset field and fills a grid by that map; a small
 * probe beside them tells whether a file opens as a database. MapRecordsetFieldsToGrid comes
 * first: its fieldToColumn goes into LoadRecordsetIntoGrid, and its columnToField leads back from
 * a column to its field. Both steps need the same hidden mark. They tell a refusal in a message
 * and leave ok false.
 */
#include "risklib/humanhealth/modHHCommonDatabase.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"

namespace modHHCommonDatabase {

namespace {

bool Contains(const std::vector<long> &list, long value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The number of shown columns of a field-to-column map.
long ShownColumns(const std::vector<long> &fieldToColumn, long hiddenMark) {
  return static_cast<long>(std::count_if(fieldToColumn.begin(), fieldToColumn.end(),
                                         [&](long column) { return column != hiddenMark; }));
}

} // namespace

// Opens the file read-only, so the probe does not change it. A vbrt::RtError is turned into the
// result 3 and goes no further.
long TestDatabaseOpens(const std::string &path) {
  try {
    auto database = dao::DBEngine().OpenDatabase(path, false, true);
    database->Close();
    return 1;
  } catch (const vbrt::RtError &) {
    return 3;
  }
}

void MapRecordsetFieldsToGrid(long numberOfFields, const std::vector<long> &fixedFields,
                              const std::vector<long> &hiddenFields, long hiddenMark,
                              std::vector<long> &fieldToColumn, std::vector<long> &columnToField, bool &ok) {
  ok = false;
  // Runs before the maps are touched, so a refusal leaves the caller's vectors as they were.
  // Negative entries stand for no field.
  for (long field : fixedFields)
    if (field >= 0 && Contains(hiddenFields, field)) {
      plova::Inform("User is requesting a field to be both hidden and fixed at the same time. This is not "
                    "allowed.");
      return;
    }
  fieldToColumn.assign(static_cast<size_t>(std::max(0L, numberOfFields)), hiddenMark);
  columnToField.clear();
  // The growing size of columnToField numbers the columns, so there are no gaps; repeated or
  // out-of-range entries are dropped. With 6 fields, fixed {2, 0}, hidden {4} and mark -1,
  // columnToField becomes {2, 0, 1, 3, 5} and fieldToColumn {1, 2, 0, 3, -1, 4}.
  for (long field : fixedFields)
    if (field >= 0 && field < numberOfFields && !Contains(columnToField, field)) {
      fieldToColumn[static_cast<size_t>(field)] = static_cast<long>(columnToField.size());
      columnToField.push_back(field);
    }
  for (long field = 0; field < numberOfFields; ++field)
    if (!Contains(hiddenFields, field) && !Contains(fixedFields, field)) {
      fieldToColumn[static_cast<size_t>(field)] = static_cast<long>(columnToField.size());
      columnToField.push_back(field);
    }
  ok = true;
}

void LoadRecordsetIntoGrid(forms::FlexGrid &grid, dao::Recordset &records, long fixedRows, long fixedColumns,
                           const std::vector<long> &fieldToColumn, long hiddenMark, bool &ok) {
  ok = false;
  try {
    grid.Clear();
    if (fieldToColumn.empty()) {
      plova::Inform(
          "You must provide a mapping array from the recordset to the grid columns.  Terminating . . .");
      return;
    }
    const long columns = ShownColumns(fieldToColumn, hiddenMark);
    if (columns == 0) {
      plova::Inform("You must have at least one visible field. Terminating . . .");
      return;
    }
    long count = 0;
    // Bof and Eof both true means no records, where MoveFirst would raise an error. The count is
    // needed before the cells, to size the grid.
    if (!records.Bof() || !records.Eof()) {
      records.MoveFirst();
      for (; !records.Eof(); records.MoveNext())
        ++count;
    }
    const long rows = count + 1;
    // Reset first so that fixed counts left from an earlier fill cannot exceed the new size; the
    // wanted ones are set after the cells.
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    grid.SetRows(static_cast<int>(rows));
    grid.SetCols(static_cast<int>(columns));
    // At least one row stays unfixed: an empty recordset gives 1 row, so a request for 1 fixed row
    // is lowered to 0.
    if (fixedRows >= rows) {
      plova::Inform("You don't have enough rows to have " + std::to_string(fixedRows) +
                    " fixed rows. Providing as many fixed rows as permitted.");
      fixedRows = rows - 1;
    }
    const QFontMetrics metrics(grid.font());
    // Indexed without a bounds check, so shown columns must run from 0 to columns - 1, as
    // MapRecordsetFieldsToGrid numbers them. The widest text wins: 1000 twips count 1150 as a
    // heading and 1200 as a value, and the final 120 makes 1320.
    std::vector<double> widths(static_cast<size_t>(columns), 0);
    auto widen = [&](long column, const QString &text, double factor) {
      const double twips = forms::Twips::FromPixels(metrics.horizontalAdvance(text)) * factor;
      widths[static_cast<size_t>(column)] = std::max(widths[static_cast<size_t>(column)], twips);
    };
    const auto &fields = records.Fields();
    for (long field = 0; field < static_cast<long>(fieldToColumn.size()) && field < fields.Count(); ++field) {
      const long column = fieldToColumn[static_cast<size_t>(field)];
      if (column == hiddenMark)
        continue;
      const QString name = QString::fromStdString(fields[static_cast<int>(field)].Name());
      grid.SetTextMatrix(0, static_cast<int>(column), name);
      widen(column, name, 1.15);
    }
    if (count > 0) {
      records.MoveFirst();
      for (long row = 1; !records.Eof(); records.MoveNext(), ++row)
        for (long field = 0; field < static_cast<long>(fieldToColumn.size()) && field < fields.Count();
             ++field) {
          const long column = fieldToColumn[static_cast<size_t>(field)];
          const dao::Value value = fields[static_cast<int>(field)].Value();
          if (column == hiddenMark || value.IsNull())
            continue;
          const QString text = QString::fromStdString(value.AsString());
          grid.SetTextMatrix(static_cast<int>(row), static_cast<int>(column), text);
          widen(column, text, 1.2);
        }
      records.MoveFirst();
    }
    grid.SetFixedRows(static_cast<int>(std::max(0L, fixedRows)));
    grid.SetFixedCols(static_cast<int>(std::clamp(fixedColumns, 0L, columns - 1)));
    for (long column = 0; column < columns; ++column)
      grid.SetColWidth(static_cast<int>(column), static_cast<int>(widths[static_cast<size_t>(column)]) + 120);
    ok = true;
  } catch (const vbrt::RtError &error) {
    plova::Inform("An error (" + error.Description() +
                  ") has occured while processing the information. Terminating . . .");
  }
}

} // namespace modHHCommonDatabase
