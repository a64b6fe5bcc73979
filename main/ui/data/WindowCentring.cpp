/*
 * Centres a window once, at its first Show event, through an event filter that then removes and
 * deletes itself.
 */
#include "main/ui/data/WindowCentring.h"

#include "main/core/modMiscellaneousCode.h"
#include "main/ui/modMiscellaneousCodeWindows.h"

#include <QEvent>
#include <QWidget>

namespace modDatabaseOperations {

namespace {

class CentreOnFirstShow : public QObject {
public:
  explicit CentreOnFirstShow(QWidget &window) : QObject(&window), mWindow(window) {}

  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == &mWindow && event->type() == QEvent::Show) {
      modMiscellaneousCode::CenterForm(mWindow);
      mWindow.removeEventFilter(this);
      // The filter is still running inside its own eventFilter here, so it may only be deleted
      // later, from the event loop.
      deleteLater();
    }
    // False lets the window handle the event as usual.
    return false;
  }

private:
  QWidget &mWindow;
};

} // namespace

void CentreWhenFirstShown(QWidget &window) {
  // The window is the filter's parent and frees it even if it is never shown.
  window.installEventFilter(new CentreOnFirstShow(window));
}

} // namespace modDatabaseOperations
