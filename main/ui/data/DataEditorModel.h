#pragma once
// The data editor's grid as a table model over its cells: the texts of the value array,
// a red or white background where a check made a cell so, the cell's note as its tip, the
// field names as column captions, and a row for new entries below the data rows (shown with
// a "*"). The person's first entry in that row makes it a data row.
#include "main/data/DataEditorCells.h"

#include <QAbstractTableModel>

#include <functional>
#include <string>
#include <vector>

class DataEditorModel : public QAbstractTableModel {
  Q_OBJECT
public:
  DataEditorModel(dataeditor::DataEditorCells &cells, QObject *parent = nullptr);

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void SetCaptions(const std::vector<std::string> &captions) { mCaptions = captions; }
  // Whether the row for new entries is offered (not while the window is busy).
  void SetAllowAddNew(bool on);
  bool AllowAddNew() const { return mAllowAddNew; }
  // The note a cell shows (cell numbers from 1).
  void SetNoteSource(std::function<std::string(long row, long col)> note) { mNote = std::move(note); }
  // After the cells changed as a whole (load, paste, deletion): every view reads them again.
  void CellsChanged();
  // After the states or texts of cells changed where the shape did not.
  void CellsRepainted();

signals:
  // A cell edit by the person completed (cell numbers from 1).
  void CellEdited(long row, long col);
  void NewRowStarted();

private:
  dataeditor::DataEditorCells &mCells;
  std::vector<std::string> mCaptions;
  std::function<std::string(long, long)> mNote;
  bool mAllowAddNew = true;
};
