#pragma once
// The "Data Editor": the modal spreadsheet in which the analyst corrects sample data held in
// a table of the open project. In whole-table mode (the rows of an import) every column is
// shown and every row written back; in per-contaminant mode (a working copy of the selected
// samples) the combo box switches between contaminants, whose name, medium and CAS number
// stay out of the grid and are written back from the contaminant's own values. Cells are
// checked by the role of their column; bad ones turn red and Submit refuses while one is
// left. A write-back stores every row of the shown contaminant or, when the database refuses
// one, none: the table keeps its previous rows, the analyst is told, and the window stays.
//
// A caller creates a fresh window, sets its properties, calls ShowEditor (which returns when
// the window hides), reads EditingWasCanceled (and, per contaminant, CasNumbers) and ends
// with UnloadDataEditor.
#include "main/data/DataEditorCells.h"
#include "main/data/DataEditorTransfers.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DataEditorModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableView;
namespace dao {
class Database;
}
namespace dataeditor {
class EditorProgress;
}

class frmDataEditor : public QDialog {
  Q_OBJECT
public:
  explicit frmDataEditor(QWidget *parent = nullptr);
  ~frmDataEditor() override;

  // --- set before ShowEditor ---
  void setKOVAFile(dao::Database *db) { mDatabase = db; }
  const std::string &RecordSetName() const { return mRecordSetName; }
  void setRecordSetName(const std::string &name) { mRecordSetName = name; }
  bool ByContaminant() const { return mByContaminant; }
  void setByContaminant(bool on) { mByContaminant = on; }
  bool AutomaticErrorChecking() const { return mAutomaticErrorChecking; }
  void setAutomaticErrorChecking(bool on) { mAutomaticErrorChecking = on; }
  long NumberOfDataImportColumns() const { return mNumberOfDataImportColumns; }
  void setNumberOfDataImportColumns(long n) { mNumberOfDataImportColumns = n; }
  // Indexed properties grow their lists to the index written and keep the entries there.
  void setPrimaryDataColumn(long role, long column);
  void setFieldIndicesToSuppress(long index, long field);
  void setContaminantNames(long index, const std::string &name);
  void setChemicalIdNumbers(long index, long id);
  void setCasNumbers(long index, const std::string &cas);
  std::string CasNumbers(long index) const;
  long CasNumberCount() const { return static_cast<long>(mCasNumbers.size()) - 1; }
  void setMediaName(const std::string &name) { mMediaName = name; }
  // The 0-based field indexes of the roles' columns, kept for the caller.
  void setNamesColumnIndex(long f) { mNamesColumnIndex = f; }
  void setMediaColumnIndex(long f) { mMediaColumnIndex = f; }
  void setEastingColumn(long f) { mEastingColumn = f; }
  void setNorthingColumn(long f) { mNorthingColumn = f; }
  void setVerticalColumn(long f) { mVerticalColumn = f; }
  void setDetectColumn(long f) { mDetectColumn = f; }
  void setCasNumberColumn(long f) { mCasNumberColumn = f; }
  long DetectColumn() const { return mDetectColumn; }
  // The cell the window opens on (cell numbers from 1) with a note that says where it is.
  void setStartingCell(long row, long col, const std::string &note);
  // Where a cell came from in the analyst's source ("on line 7 of the file samples.csv,
  // column 6 (Value)"), by the cell's row in the order the rows were loaded (from 1) and its
  // 0-based field index: the note of every bad cell of a loaded row then names it. Rows entered
  // in the window have no place.
  void setCellPlaces(std::function<std::string(long loadedRow, long fieldIndex)> places);

  // --- the calling protocol ---
  void ShowEditor();
  bool EditingWasCanceled() const { return mEditingWasCanceled; }
  void UnloadDataEditor();

  // --- what the window does, as its controls do it ---
  // ShowEditor up to the modal display; false when it refused its lists.
  bool PrepareEditor();
  void Command1_Click(); // Submit
  void Command2_Click(); // Cancel
  void Command3_Click(); // Find next error
  void cmdUpdate_Click();
  void cmdDelete_Click();
  void CheckBox1_Click();
  void Combo1_Click();
  void CopyFromGrid();
  void PasteAndCheck();
  void RemoveLastRowIfItsBlank();
  void BehaviorWhenAddingNewData(bool adding);
  // The new row being entered is complete (the current cell left it).
  void NewRowAdded();
  // Writes the grid back; true when every row was stored.
  bool UpdateRecordSet();
  // Puts the note of the cell (from 1) into Label1.
  void ErrorMessageLabelControl(long row, long col);

  // The grid's cells and their columns (for the caller's checks and the tests).
  dataeditor::DataEditorCells &Cells() { return mCells; }
  const dataeditor::GridFields &Fields() const { return mFields; }
  long ChemicalIdNumber() const { return mChemicalIdNumber; }
  long LastErrorRow() const { return mvarLastErrorRow; }
  long LastErrorColumn() const { return mvarLastErrorColumn; }
  bool AddingNewRow() const { return mvarAddingNewRow; }

  QComboBox *Combo1;
  QCheckBox *CheckBox1;
  QLabel *lblCAS, *Label1;
  QLineEdit *Text1;
  QTableView *Grid;
  QPushButton *Command1, *cmdUpdate, *Command3, *cmdDelete, *Command2, *cmdHelp;
  QStatusBar *StatusBar1;
  QLabel *StatusPanel1;

  // Escape and any other rejection of the dialog cancel, as Cancel does.
  void reject() override;

protected:
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void FillContaminantList();
  void LoadDataIntoGrid(long chemicalId, bool withProgress);
  // The load of the rows, a failure told to the analyst; false when the grid is not complete.
  bool LoadDataIntoGridTellingWhy(long chemicalId, bool withProgress);
  void CheckWholeDataSet(bool reportErrors, bool reportNoErrors, bool withProgress);
  bool CheckAllStoppingAtFirstError();
  void CheckTheCellEntry(long row, long col);
  // Rows about to be deleted (cell numbers from 1); false when the deletion is refused.
  bool RowsMayBeDeleted(long count);
  void DeleteRows(const std::vector<long> &rows);
  long FieldOfColumn(long col) const;
  // The note the cell (from 1) shows: the check's words and, for a bad cell of a loaded row
  // whose place is known, where it stands in the source.
  std::string NoteOf(long row, long col) const;
  void SetCurrentCell(long row, long col);
  void Hide(bool canceled);
  void Redraw();

  dao::Database *mDatabase = nullptr;
  std::string mRecordSetName;
  bool mByContaminant = false;
  bool mAutomaticErrorChecking = false;
  long mNumberOfDataImportColumns = 0;
  std::vector<long> mPrimaryDataColumn;
  std::vector<long> mFieldIndicesToSuppress{0};
  std::vector<std::string> mContaminantNames{""};
  std::vector<long> mChemicalIdNumbers{0};
  std::vector<std::string> mCasNumbers{""};
  std::string mMediaName;
  long mNamesColumnIndex = -1, mMediaColumnIndex = -1, mEastingColumn = -1, mNorthingColumn = -1;
  long mVerticalColumn = -1, mDetectColumn = -1, mCasNumberColumn = -1;
  bool mEditingWasCanceled = false;
  // Whether the grid holds every row of its last load; a grid whose load failed is never
  // written back (the write-back replaces the stored rows by the grid's).
  bool mGridIsComplete = false;
  long mStartRow = 0, mStartColumn = 0;
  std::string mStartNote;
  std::function<std::string(long, long)> mCellPlaces;
  // For every data row, its place in the last load (from 1); 0 for a row entered since.
  std::vector<long> mLoadedRows;
  // The key of each row loaded, in the order loaded: a row written back keeps it.
  std::vector<std::int64_t> mLoadedKeys;

  dataeditor::DataEditorCells mCells;
  dataeditor::GridFields mFields;
  DataEditorModel *mModel = nullptr;
  long mChemicalIdNumber = 0;
  int mvarCurrentContaminantIndex = 0;
  bool mvarFillingContaminantList = false;
  bool mvarRestoringContaminantChoice = false;
  bool mvarSettingCheckBox = false;
  bool mvarUnloadRequested = false;
  bool mvarAddingNewRow = false;
  long mvarLastErrorRow = 0, mvarLastErrorColumn = 0;
};
