#include "platform/forms/FormsListBox.h"

#include "platform/vbrt/RtError.h"

#include <QScopedValueRollback>

namespace forms {

FormsListBox::FormsListBox(QWidget *parent, int multiSelect, bool sorted)
    : QListWidget(parent), mSorted(sorted) {
  switch (multiSelect) {
  case MultiSelectSimple:
    setSelectionMode(QAbstractItemView::MultiSelection);
    break;
  case MultiSelectExtended:
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    break;
  default:
    setSelectionMode(QAbstractItemView::SingleSelection);
  }
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    if (!mQuiet)
      emit Click();
  });
  connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
}

void FormsListBox::raiseIfOutOfRange(int index) const {
  if (index < 0 || index >= count())
    vbrt::Raise(381, "Invalid property array index");
}

void FormsListBox::SetListIndex(int index) {
  if (index < -1 || index >= count())
    vbrt::Raise(380, "Invalid property value");
  if (index == currentRow() && (index < 0 || item(index)->isSelected()))
    return;
  if (index < 0) {
    setCurrentRow(-1);
    clearSelection();
    return;
  }
  if (selectionMode() == QAbstractItemView::SingleSelection)
    setCurrentRow(index);
  else
    setCurrentRow(index, QItemSelectionModel::Current);
  // Multi-choice lists: the position moves, the choices stay, and Click still follows.
  if (selectionMode() != QAbstractItemView::SingleSelection)
    emit Click();
}

QString FormsListBox::List(int index) const {
  QListWidgetItem *it = item(index);
  return it != nullptr ? it->text() : QString();
}

long FormsListBox::ItemData(int index) const {
  raiseIfOutOfRange(index);
  return long(item(index)->data(Qt::UserRole).toLongLong());
}

void FormsListBox::SetItemData(int index, long value) {
  raiseIfOutOfRange(index);
  item(index)->setData(Qt::UserRole, qlonglong(value));
}

bool FormsListBox::Selected(int index) const {
  raiseIfOutOfRange(index);
  return item(index)->isSelected();
}

void FormsListBox::SetSelected(int index, bool on) {
  raiseIfOutOfRange(index);
  item(index)->setSelected(on);
}

void FormsListBox::AddItem(const QString &text, int index) {
  if (index < -1 || index > count())
    vbrt::Raise(5);
  const QScopedValueRollback quiet(mQuiet, true);
  int at = index < 0 ? count() : index;
  if (mSorted) {
    // Text order without regard to case, after equal entries.
    at = 0;
    while (at < count() && item(at)->text().compare(text, Qt::CaseInsensitive) <= 0)
      ++at;
  }
  auto *entry = new QListWidgetItem(text);
  entry->setData(Qt::UserRole, qlonglong(0));
  insertItem(at, entry);
  mNewIndex = at;
}

void FormsListBox::RemoveItem(int index) {
  raiseIfOutOfRange(index);
  const QScopedValueRollback quiet(mQuiet, true);
  delete takeItem(index);
}

void FormsListBox::Clear() {
  const QScopedValueRollback quiet(mQuiet, true);
  clear();
  mNewIndex = -1;
}

} // namespace forms
