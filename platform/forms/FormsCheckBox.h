#pragma once
// A check box with the program's Value (0 unchecked, 1 checked, 2 grayed) that raises
// Click whenever its value changes, whether the person clicked it or code set it.
// A click by the person moves between unchecked and checked only.
#include <QCheckBox>

namespace forms {

enum CheckValue : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class FormsCheckBox : public QCheckBox {
  Q_OBJECT
public:
  explicit FormsCheckBox(QWidget *parent = nullptr);
  explicit FormsCheckBox(const QString &caption, QWidget *parent = nullptr);

  int Value() const;
  // Raises Click (before returning) when the value changes; 5 is raised for other values.
  void SetValue(int value);

signals:
  void Click();

protected:
  void nextCheckState() override;
};

} // namespace forms
