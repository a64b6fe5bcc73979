#include "main/ui/WindowKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "platform/forms/HelpViewer.h"

namespace windowkeys {

namespace {

// Watches the key strokes that no control of the window took: Enter presses the window's
// OK or Next (whichever button has the focus; Space presses that one), Escape its Cancel.
class EnterAndEscape : public QObject {
public:
  EnterAndEscape(QWidget &window, QAbstractButton *accept, QAbstractButton *cancel)
      : QObject(&window), mAccept(accept), mCancel(cancel) {}

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() != QEvent::KeyPress)
      return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
      return false;
    QAbstractButton *target = nullptr;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
      target = mAccept.data();
    else if (key->key() == Qt::Key_Escape)
      target = mCancel.data();
    if (!target || !target->isVisible() || !target->isEnabled())
      return false;
    target->click();
    return true;
  }

private:
  QPointer<QAbstractButton> mAccept;
  QPointer<QAbstractButton> mCancel;
};

} // namespace

void WireEnterAndEscape(QWidget &window, QAbstractButton *accept, QAbstractButton *cancel) {
  window.installEventFilter(new EnterAndEscape(window, accept, cancel));
}

void WireHelpButton(QAbstractButton &help) {
  QObject::connect(&help, &QAbstractButton::clicked, &help,
                   [button = &help] { forms::HelpViewer::SendF1(button); });
}

} // namespace windowkeys
