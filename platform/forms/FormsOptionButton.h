#pragma once
// An option button: selecting one clears the other option buttons of the same container
// (parent widget). Selecting it from code raises Click when it was not selected; a
// click by the person on a selected button changes nothing. Code may clear every
// option of a container (SetValue(false)), which raises nothing.
#include <QRadioButton>

namespace forms {

class FormsOptionButton : public QRadioButton {
  Q_OBJECT
public:
  explicit FormsOptionButton(QWidget *parent = nullptr);
  explicit FormsOptionButton(const QString &caption, QWidget *parent = nullptr);

  bool Value() const { return isChecked(); }
  void SetValue(bool selected);

signals:
  // The button became selected (by the person or by code).
  void Click();

protected:
  void nextCheckState() override;

private:
  void clearSiblings();
  bool mSelecting = false;
};

} // namespace forms
