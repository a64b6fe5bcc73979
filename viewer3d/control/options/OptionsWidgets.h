#pragma once
// The small editors of the 3D options window whose notifications the window's handlers
// rely on: a text box that tells when Enter is released in it and when the focus moves
// from it to another control of the same window (never when another window becomes
// active, so a message box opened by a commit cannot commit the box a second time), and
// a slider that tells when the mouse button is released over it.
#include <QLineEdit>
#include <QSlider>

namespace oxel {

class OptionsTextBox : public QLineEdit {
  Q_OBJECT
public:
  explicit OptionsTextBox(QWidget *parent = nullptr);

signals:
  void enterReleased();
  void lostFocus();
  void gotFocus();

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
};

class OptionsSlider : public QSlider {
  Q_OBJECT
public:
  explicit OptionsSlider(QWidget *parent = nullptr);
  // Sets the position without telling anyone.
  void setPositionQuietly(int position);

signals:
  void mouseUp();
  // The person moved the slider (mouse or keys).
  void scrolled();

protected:
  void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace oxel
