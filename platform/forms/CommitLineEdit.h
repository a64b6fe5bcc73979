#pragma once
// A text box that commits its text when focus leaves it for another control of the same
// window, and when Enter is pressed; switching to another window commits nothing.
#include <QLineEdit>

namespace forms {

class CommitLineEdit : public QLineEdit {
  Q_OBJECT
public:
  explicit CommitLineEdit(QWidget *parent = nullptr);

  QString Text() const { return text(); }
  void SetText(const QString &value) { setText(value); }

signals:
  void Commit();

protected:
  void focusOutEvent(QFocusEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
};

} // namespace forms
