#pragma once
// A combo box with the program's list vocabulary: ListIndex (-1 = nothing chosen),
// List(i), ListCount, ItemData, AddItem, RemoveItem, Clear and Text. Setting ListIndex
// or Text from code raises Click before the setting returns, when the position
// changes; the person's choice of an entry raises Click once, also when that entry was
// already chosen. Filling and clearing the list raise nothing.
#include <QComboBox>

namespace forms {

class FormsComboBox : public QComboBox {
  Q_OBJECT
public:
  // Style 0: drop-down combo (editable text); 2: drop-down list.
  enum Style { DropdownCombo = 0, DropdownList = 2 };

  explicit FormsComboBox(QWidget *parent = nullptr, Style style = DropdownList);

  int ListIndex() const { return currentIndex(); }
  // -1 clears the choice; other numbers outside the list raise 380.
  void SetListIndex(int index);
  int ListCount() const { return count(); }
  QString List(int index) const;
  void SetList(int index, const QString &text);
  long ItemData(int index) const;
  void SetItemData(int index, long value);
  // A sorted list puts every added entry at its place in text order (without case).
  bool Sorted() const { return mSorted; }
  void SetSorted(bool on) { mSorted = on; }
  // Adds an entry at the end (index -1) or before `index` (at its sorted place in a
  // sorted list); NewIndex is its position.
  void AddItem(const QString &text, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int NewIndex() const { return mNewIndex; }
  // The text shown: the chosen entry, or the typed text of a drop-down combo.
  QString Text() const { return currentText(); }
  // Chooses the first entry equal to the text (without regard to case). A drop-down
  // combo takes any text; a drop-down list refuses a text it does not hold (error 383).
  void SetText(const QString &text);
  void showPopup() override;

signals:
  void Click();

protected:
  void keyPressEvent(QKeyEvent *event) override;
#if QT_CONFIG(wheelevent)
  void wheelEvent(QWheelEvent *event) override;
#endif

private:
  void raiseIfOutOfRange(int index) const;
  int mNewIndex = -1;
  // Whether the position changed (and Click was raised) since a person began a choice.
  bool mClickedSinceTheChoiceBegan = false;
  bool mSorted = false;
};

} // namespace forms
