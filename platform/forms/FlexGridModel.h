#pragma once
// The cells of a FlexGrid: text by row and column (fixed rows and columns are ordinary
// cells), per-column alignment, and sparse per-cell styles. Rows are stored one after
// the other, so a grid of a million rows costs one text per cell and nothing more.
#include <QAbstractTableModel>
#include <QColor>
#include <unordered_map>
#include <vector>

namespace forms {

class FlexGridModel : public QAbstractTableModel {
  Q_OBJECT
public:
  struct CellStyle {
    bool bold = false;
    long foreColor = -1; // -1: the grid's own
    long backColor = -1;
    bool operator==(const CellStyle &) const = default;
  };

  explicit FlexGridModel(QObject *parent = nullptr);

  int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : mRows; }
  int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : mCols; }
  QVariant data(const QModelIndex &index, int role) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;

  void resize(int rows, int cols);
  const QString &text(int row, int col) const { return mCells[std::size_t(row) * mCols + col]; }
  void setText(int row, int col, const QString &value);
  void setFixed(int rows, int cols);
  int fixedRows() const { return mFixedRows; }
  int fixedCols() const { return mFixedCols; }
  int alignment(int col) const { return mAlign[std::size_t(col)]; }
  void setAlignment(int col, int value);
  CellStyle style(int row, int col) const;
  void setStyle(int row, int col, const CellStyle &style);
  // Clears every text and style.
  void clearAll();
  // Inserts a row before `row` (row == rowCount appends) and removes one.
  void insertRowAt(int row, const QStringList &cells);
  void removeRowAt(int row);
  // Puts rows first..first+order.size()-1 into the given order (order[i] = old row).
  void permuteRows(int first, const std::vector<int> &order);
  // Repaint the whole grid (after many changes with signals off).
  void refreshAll();
  // While off, cell changes notify no view; turning it on again repaints everything.
  void setNotify(bool on);

private:
  static quint64 key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }
  int mRows = 0;
  int mCols = 0;
  int mFixedRows = 0;
  int mFixedCols = 0;
  bool mNotify = true;
  std::vector<QString> mCells;
  std::vector<int> mAlign;
  std::unordered_map<quint64, CellStyle> mStyles;
};

} // namespace forms
