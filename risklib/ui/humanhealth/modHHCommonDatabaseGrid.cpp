// The grid editing helpers of the parameter editors: a table shown in a grid and the grid
// written back.
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>

#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"
#include "platform/vbrt/Variant.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/common/modFileFunctions.h"
#include "risklib/common/modMain.h"
#include "risklib/humanhealth/modHHCommonDatabase.h"
#include "risklib/ui/humanhealth/modHHCommonDatabaseGrid.h"

namespace modHHCommonDatabase {

namespace {

// The messages of the editors' helpers carry no title of their own.
void Say(const std::string &text) {
  forms::MsgBox(QString::fromStdString(text), forms::vbOKOnly);
}

int Width(double measured, int present) {
  return std::max(static_cast<int>(std::lround(measured)), present);
}

void FitColumn(forms::FlexGrid &grid, int column, const std::string &text, double factor) {
  grid.SetColWidth(column,
                   Width(factor * modDatabaseRoutines::MeasureTextWidth(text), grid.ColWidth(column)));
}

} // namespace

void LoadRecordsetIntoGrid(QWidget *gridWidget, dao::Recordset &records, long fixedRows, long fixedColumns,
                           const std::vector<long> &fieldToColumn, long hiddenMarker, bool &success) {
  success = false;
  auto *grid = qobject_cast<forms::FlexGrid *>(gridWidget);
  if (!grid)
    return;
  try {
    grid->Clear();
    const long count = CountRecords(&records);
    if (count < 0)
      vbrt::Raise(3021, "The records could not be read");
    if (count == 0) {
      success = true;
      return;
    }
    grid->SetRows(static_cast<int>(count + 1));
    if (fixedRows < grid->Rows()) {
      grid->SetFixedRows(static_cast<int>(fixedRows));
    } else {
      Say("You don't have enough rows to have " + std::to_string(fixedRows) +
          " fixed rows. Providing as many fixed rows as permitted.");
      grid->SetFixedRows(grid->Rows() - 1);
    }
    if (fieldToColumn.empty()) {
      Say("You must provide a mapping array from the recordset to the grid columns.  Terminating . . .");
      return;
    }
    const long visible = static_cast<long>(fieldToColumn.size()) -
                         std::count(fieldToColumn.begin(), fieldToColumn.end(), hiddenMarker);
    if (visible <= 0) {
      Say("You must have at least one visible field. Terminating . . .");
      return;
    }
    grid->SetCols(static_cast<int>(visible));
    grid->SetFixedCols(static_cast<int>(std::min(visible - 1, fixedColumns)));
    const auto column = [&](size_t f) { return static_cast<int>(fieldToColumn[f]); };
    for (size_t f = 0; f < fieldToColumn.size(); ++f) {
      if (fieldToColumn[f] == hiddenMarker)
        continue;
      const std::string &name = records.Fields(static_cast<int>(f)).Name();
      grid->SetTextMatrix(0, column(f), QString::fromStdString(name));
      FitColumn(*grid, column(f), name, 1.15);
    }
    int row = 1;
    for (records.MoveFirst(); !records.Eof(); records.MoveNext(), ++row)
      for (size_t f = 0; f < fieldToColumn.size(); ++f) {
        const dao::Value value = records.Fields(static_cast<int>(f)).Value();
        if (fieldToColumn[f] == hiddenMarker || value.IsNull())
          continue;
        const std::string text = value.AsString();
        grid->SetTextMatrix(row, column(f), QString::fromStdString(text));
        FitColumn(*grid, column(f), text, 1.2);
      }
    success = true;
  } catch (const vbrt::RtError &error) {
    Say("An error (" + error.Description() +
        ") has occurred while processing the information. Terminating . . .");
  }
}

void SetupRecordsetEditor(QWidget *grid, dao::Recordset *records, const std::vector<long> &fixedFields,
                          const std::vector<long> &hiddenFields, long fixedRows) {
  bool filled = false;
  SetupRecordsetEditor(grid, records, fixedFields, hiddenFields, fixedRows, filled);
}

void SetupRecordsetEditor(QWidget *grid, dao::Recordset *records, const std::vector<long> &fixedFields,
                          const std::vector<long> &hiddenFields, long fixedRows, bool &filled) {
  filled = false;
  if (!records) {
    Say("The recordset has not been set. You must pass a non-empty recordset to the spreadsheet.");
    return;
  }
  if (CountRecords(records) == 0) {
    Say("The recordset has no records. You must pass a non-empty recordset to the spreadsheet.");
    return;
  }
  std::vector<long> fieldToColumn, columnToField;
  bool mapped = false;
  try {
    MapRecordsetFieldsToGrid(records->Fields().Count(), fixedFields, hiddenFields, kHiddenField,
                             fieldToColumn, columnToField, mapped);
  } catch (const vbrt::RtError &error) {
    Say("An error (" + error.Description() +
        ") has occurred while setting up the recordset editor.  Terminating.");
    return;
  }
  LoadRecordsetIntoGrid(grid, *records, fixedRows, CountFixedFields(fixedFields), fieldToColumn, kHiddenField,
                        filled);
  filled = filled && mapped;
}

void SaveGridToRecordset(QWidget *gridWidget, dao::Recordset &records, const std::vector<long> &columnToField,
                         bool &success) {
  success = false;
  auto *grid = qobject_cast<forms::FlexGrid *>(gridWidget);
  if (!grid || !vbrt::IgnoreErrors([&] { records.MoveFirst(); }))
    return;
  try {
    plova::InOneTransaction([&] {
      for (int row = 1; !records.Eof(); ++row, records.MoveNext()) {
        records.Edit();
        for (int c = 0; c < grid->Cols(); ++c) {
          if (static_cast<size_t>(c) >= columnToField.size())
            vbrt::Raise(9);
          dao::Field &field = records.Fields(static_cast<int>(columnToField[static_cast<size_t>(c)]));
          const QString text = grid->TextMatrix(row, c);
          // An empty cell shows a Null as it was loaded; it stays Null.
          if (text.isEmpty() && field.Value().IsNull())
            continue;
          field.SetValue(dao::Value(text.toStdString()));
        }
        records.Update();
      }
    });
    success = true;
  } catch (const vbrt::RtError &error) {
    vbrt::IgnoreErrors([&] { records.CancelUpdate(); });
    Say("An error (" + error.Description() + " has occurred while updating the recordset. Terminating . . .");
  }
}

} // namespace modHHCommonDatabase
