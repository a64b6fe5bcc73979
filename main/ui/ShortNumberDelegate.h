#pragma once
#include <QStyledItemDelegate>

// Draws a grid cell that holds a number with at most seven significant digits, so that the
// number can be read in the cell's width. The cell keeps its text as it was written: editing
// shows it whole and reading the cell takes it whole. Cells of other text are drawn as they are.
class ShortNumberDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant &value, const QLocale &locale) const override;
  static constexpr int kDigits = 7;
};
