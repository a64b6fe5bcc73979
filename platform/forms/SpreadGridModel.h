#pragma once
// The cells of a SpreadGrid: variants (text, whole numbers, doubles) by data row and
// data column from 0, with a read-only flag and a fore colour per cell, and column
// captions.
#include <QAbstractTableModel>
#include <QStringList>
#include <unordered_map>
#include <vector>

namespace forms {

class SpreadGridModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit SpreadGridModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

  // The data rows, and the row for new entries below them when adding is allowed.
  int rowCount(const QModelIndex &parent = {}) const override {
    return parent.isValid() ? 0 : mRows + (mAllowAddNew ? 1 : 0);
  }
  int dataRows() const { return mRows; }
  bool allowAddNew() const { return mAllowAddNew; }
  void setAllowAddNew(bool on);
  // Removes data rows (ascending indexes not needed).
  void removeDataRows(std::vector<int> rows);
  int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : mCols; }
  QVariant data(const QModelIndex &index, int role) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void resize(int rows, int cols);
  const QVariant &value(int row, int col) const { return mCells[std::size_t(row) * mCols + col]; }
  void setValue(int row, int col, const QVariant &value);
  bool readOnly(int row, int col) const;
  void setReadOnly(int row, int col, bool on);
  long foreColor(int row, int col) const; // -1: the grid's own
  void setForeColor(int row, int col, long color);
  long backColor(int row, int col) const; // -1: the grid's own
  void setBackColor(int row, int col, long color);
  QString caption(int col) const { return mCaptions.value(col); }
  void setCaption(int col, const QString &caption);
  QString rowHeaderCaption() const { return mRowHeaderCaption; }
  void setRowHeaderCaption(const QString &caption);
  bool gridReadOnly = false;
  void refreshAll();

signals:
  // The person changed a cell.
  void cellEdited(int row, int col);
  // The person began the row for new entries (it is a data row from then on).
  void newRowStarted();
  void newRowAdded(int row);

private:
  static quint64 key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }
  int mRows = 0;
  int mCols = 0;
  std::vector<QVariant> mCells;
  std::unordered_map<quint64, bool> mReadOnly;
  std::unordered_map<quint64, long> mForeColor;
  std::unordered_map<quint64, long> mBackColor;
  bool mAllowAddNew = false;
  QStringList mCaptions;
  QString mRowHeaderCaption;
};

} // namespace forms
