#pragma once
// The chemical parameter grid editor's window "Chemical Parameters": the recordset in a
// read-only grid (its first five fields frozen, "TableIndexer" hidden) under the tool bar of
// grid outputs. Closing checks every value column (a number not below zero, or empty) and
// writes the grid back into the recordset in one transaction; a failed check asks whether
// to close without writing, and a grid that could not be filled completely is never written.
#include <string>
#include <vector>

#include "risklib/ui/humanhealth/HHGridEditorWindow.h"

namespace dao {
class Recordset;
}
namespace forms {
class FlexGrid;
} // namespace forms

class frmHHToxicologicalEditor : public HHGridEditorWindow {
  Q_OBJECT
public:
  explicit frmHHToxicologicalEditor(QWidget *parent = nullptr);

  dao::Recordset *ToxicologicalRecordSet() const { return mRecords; }
  void setToxicologicalRecordSet(dao::Recordset *records) { mRecords = records; }
  // Kept; the grid shows every record whatever they hold.
  std::vector<long> ToxicologicalIndexesToShow;

  // Fills the grid and shows the window modally; "Add To Report" is there when the report
  // name is not empty. Raises when no recordset was given.
  void ShowTheForm(const std::string &reportDirectory, const std::string &reportName);
  // True when every cell of the columns from 5 on (below the header row) is empty or a number
  // of at least zero; otherwise the message naming the first cell that is not, that cell made
  // current, false.
  void CheckToxicologicalEntries(forms::FlexGrid &grid, bool &ok);
  // What closing does: the check, then the write-back. False when the window is to stay open.
  bool CloseAndWriteBack();

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  // The first five fields fixed, "TableIndexer" hidden. Raises when no recordset was given.
  void FieldLists(std::vector<long> &fixed, std::vector<long> &hidden) const;
  void ToolbarClick(const QString &key) override;

  dao::Recordset *mRecords = nullptr;
  bool mFilled = false;
};
