#include "platform/forms/FormsComboBox.h"

#include "platform/vbrt/RtError.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace forms {

FormsComboBox::FormsComboBox(QWidget *parent, Style style) : QComboBox(parent) {
  setEditable(style == DropdownCombo);
  setInsertPolicy(QComboBox::NoInsert);
  connect(this, &QComboBox::currentIndexChanged, this, [this] {
    mClickedSinceTheChoiceBegan = true;
    emit Click();
  });
  // Choosing the entry that is already chosen changes no index but is still a click; a choice
  // that changed the entry has had its click.
  connect(this, &QComboBox::activated, this, [this] {
    if (!mClickedSinceTheChoiceBegan)
      emit Click();
    mClickedSinceTheChoiceBegan = false;
  });
}

// A person's choice begins with the list opened, a key or the wheel.
void FormsComboBox::showPopup() {
  mClickedSinceTheChoiceBegan = false;
  QComboBox::showPopup();
}

void FormsComboBox::keyPressEvent(QKeyEvent *event) {
  mClickedSinceTheChoiceBegan = false;
  QComboBox::keyPressEvent(event);
}

#if QT_CONFIG(wheelevent)
void FormsComboBox::wheelEvent(QWheelEvent *event) {
  mClickedSinceTheChoiceBegan = false;
  QComboBox::wheelEvent(event);
}
#endif

void FormsComboBox::raiseIfOutOfRange(int index) const {
  if (index < 0 || index >= count())
    vbrt::Raise(381, "Invalid property array index");
}

void FormsComboBox::SetListIndex(int index) {
  if (index < -1 || index >= count())
    vbrt::Raise(380, "Invalid property value");
  setCurrentIndex(index);
}

QString FormsComboBox::List(int index) const {
  // Reading past the end gives an empty text, as the list property does.
  return index >= 0 && index < count() ? itemText(index) : QString();
}

void FormsComboBox::SetList(int index, const QString &text) {
  raiseIfOutOfRange(index);
  setItemText(index, text);
}

long FormsComboBox::ItemData(int index) const {
  raiseIfOutOfRange(index);
  return long(itemData(index).toLongLong());
}

void FormsComboBox::SetItemData(int index, long value) {
  raiseIfOutOfRange(index);
  setItemData(index, qlonglong(value));
}

void FormsComboBox::AddItem(const QString &text, int index) {
  if (index < -1 || index > count())
    vbrt::Raise(5);
  const QSignalBlocker blocker(this);
  const int before = currentIndex();
  const QString typed = isEditable() ? currentText() : QString();
  int at = index < 0 ? count() : index;
  if (mSorted) {
    at = 0;
    while (at < count() && itemText(at).compare(text, Qt::CaseInsensitive) <= 0)
      ++at;
  }
  insertItem(at, text, qlonglong(0));
  // Qt chooses the first entry of an empty list by itself; the list keeps its choice.
  if (before < 0)
    setCurrentIndex(-1);
  else if (at <= before)
    setCurrentIndex(before + 1);
  if (before < 0 && isEditable())
    setEditText(typed);
  mNewIndex = at;
}

void FormsComboBox::RemoveItem(int index) {
  raiseIfOutOfRange(index);
  const QSignalBlocker blocker(this);
  const int before = currentIndex();
  removeItem(index);
  if (before == index)
    setCurrentIndex(-1);
  else if (before > index)
    setCurrentIndex(before - 1);
}

void FormsComboBox::Clear() {
  const QSignalBlocker blocker(this);
  clear();
  if (isEditable())
    setEditText(QString());
  mNewIndex = -1;
}

void FormsComboBox::SetText(const QString &text) {
  for (int i = 0; i < count(); ++i) {
    if (itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
      setCurrentIndex(i);
      return;
    }
  }
  if (!isEditable())
    vbrt::Raise(383, "'Text' property is read-only");
  setCurrentIndex(-1);
  setEditText(text);
}

} // namespace forms
