#pragma once
// An indexed set of option buttons handled as one control array (optKind(0), optKind(1)
// ...): Click(index) when one becomes selected, the selected index, selection and
// clearing from code.
#include "platform/forms/FormsOptionButton.h"

#include <QObject>
#include <QPointer>
#include <map>

namespace forms {

class OptionGroup : public QObject {
  Q_OBJECT
public:
  explicit OptionGroup(QObject *parent = nullptr) : QObject(parent) {}

  // Adds a button under an index (a button already under the index is replaced).
  void Add(int index, FormsOptionButton *button);
  FormsOptionButton *Button(int index) const;
  // The index of the selected button, or -1 when none is selected.
  int SelectedIndex() const;
  // Selects a button from code (Click(index) follows when it was not selected).
  void Select(int index);
  // Clears every option; nothing is raised.
  void ClearAll();
  int Count() const { return int(mButtons.size()); }

signals:
  void Click(int index);

private:
  std::map<int, QPointer<FormsOptionButton>> mButtons;
};

} // namespace forms
