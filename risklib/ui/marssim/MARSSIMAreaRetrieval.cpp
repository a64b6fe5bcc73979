/*
 * Asks the analyst for a workbook and reads its range 'Marssim' into two columns of equal length.
 * ReadAreaTable goes through the prompt, the file choice, the reading and TakeRows in turn and
 * stops at the first that fails; a cancel ends it silently, a refusal with a message.
 */
#include "risklib/ui/marssim/MARSSIMAreaRetrieval.h"

#include <QString>

#include <string>

#include "platform/forms/CommonDialog.h"
#include "platform/forms/MsgBox.h"
#include "platform/spreadsheet/XlsxRangeReader.h"

namespace MARSSIMAreaRetrieval {

namespace {

using spreadsheet::RangeCell;

void Refuse(const std::string &text) {
  forms::MsgBox(QString::fromStdString(text), forms::vbOKOnly, QStringLiteral("KOVA 4"));
}

bool AskToGoOn() {
  return forms::MsgBox(
             "KOVA will now prompt you for an excel database that contains adjoining columns for the "
             "area and area factor.  The excel file must contain a range with the name 'Marssim' "
             "delineating the data of interest.",
             forms::vbOKCancel, QStringLiteral("KOVA 4")) == forms::vbOK;
}

// The workbook the analyst chooses; empty after Cancel.
std::string ChooseWorkbook() {
  forms::CommonDialog dialog;
  dialog.FileName = QStringLiteral("*.xlsx");
  dialog.Filter = QStringLiteral("Microsoft Excel Workbook (.xlsx)|*.xlsx|All Files (*.*)|*.*");
  dialog.FilterIndex = 1;
  return dialog.ShowOpen() ? dialog.FileName.toStdString() : std::string();
}

// Columns beyond the second are ignored. A refusal can leave earlier rows in the table, which is
// why ReadAreaTable passes a local one.
bool TakeRows(const spreadsheet::RangeTable &range, AreaTable &table) {
  if (range.fieldNames.size() < 2) {
    Refuse("The range called 'Marssim' must hold two columns: the areas and their area factors.");
    return false;
  }
  for (size_t r = 0; r < range.rows.size(); ++r) {
    const RangeCell &area = range.rows[r][0], &factor = range.rows[r][1];
    // Wholly blank rows are skipped, but a row with only one blank cell is refused below.
    if (area.kind == RangeCell::Kind::Empty && factor.kind == RangeCell::Kind::Empty)
      continue;
    if (area.kind != RangeCell::Kind::Number || factor.kind != RangeCell::Kind::Number) {
      // Rows are counted from 1 with blank ones included, so r = 4 is reported as row 5.
      Refuse("Row " + std::to_string(r + 1) +
             " of the range called 'Marssim' does not hold a number for both its area and its area factor.");
      return false;
    }
    table.areas.push_back(area.number);
    table.areaFactors.push_back(factor.number);
  }
  // A range with nothing but blank rows also ends here.
  if (table.areas.empty()) {
    Refuse("The range called 'Marssim' holds no areas and area factors below its heading.");
    return false;
  }
  return true;
}

} // namespace

bool ReadAreaTable(AreaTable &table) {
  // Emptied first, so the caller never keeps old rows after a cancel or a refusal.
  table = {};
  if (!AskToGoOn())
    return false;
  const std::string path = ChooseWorkbook();
  if (path.empty())
    return false;
  spreadsheet::RangeTable range;
  std::string detail;
  switch (spreadsheet::ReadNamedRange(path, "Marssim", range, detail)) {
  case spreadsheet::RangeReadOutcome::NotAWorkbook:
    Refuse("Selected database not in expected Excel format.");
    return false;
  case spreadsheet::RangeReadOutcome::RangeMissing:
    Refuse("Cannot find range called 'Marssim' in excel file.");
    return false;
  case spreadsheet::RangeReadOutcome::Read:
    break;
  }
  AreaTable read;
  if (!TakeRows(range, read))
    return false;
  // Handed over only once every row has passed, so the caller gets the full table or an empty one.
  table = std::move(read);
  return true;
}

} // namespace MARSSIMAreaRetrieval
