#pragma once
// A list box with the program's list vocabulary: ListIndex (-1 = none), List(i),
// ListCount, ItemData, Selected(i) for lists with several choices, Sorted, AddItem,
// RemoveItem, Clear and SelCount. Setting ListIndex or Selected(i) from code raises
// Click before returning when the choice changes, as the person's clicks do; filling
// and clearing raise nothing.
#include <QListWidget>

namespace forms {

class FormsListBox : public QListWidget {
  Q_OBJECT
public:
  // 0: one choice; 1: simple (each click toggles); 2: extended (shift and control).
  enum MultiSelectValue { MultiSelectNone = 0, MultiSelectSimple = 1, MultiSelectExtended = 2 };

  explicit FormsListBox(QWidget *parent = nullptr, int multiSelect = MultiSelectNone, bool sorted = false);

  int ListIndex() const { return currentRow(); }
  void SetListIndex(int index);
  int ListCount() const { return count(); }
  QString List(int index) const;
  long ItemData(int index) const;
  void SetItemData(int index, long value);
  bool Selected(int index) const;
  void SetSelected(int index, bool on);
  int SelCount() const { return int(selectedItems().size()); }
  // Adds an entry (at its sorted place in a sorted list); NewIndex is its position.
  void AddItem(const QString &text, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int NewIndex() const { return mNewIndex; }
  bool Sorted() const { return mSorted; }
  QString Text() const { return currentItem() != nullptr ? currentItem()->text() : QString(); }

signals:
  void Click();
  void DblClick();

private:
  void raiseIfOutOfRange(int index) const;
  bool mSorted;
  int mNewIndex = -1;
  bool mQuiet = false;
};

} // namespace forms
