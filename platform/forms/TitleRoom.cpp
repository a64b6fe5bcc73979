#include "platform/forms/TitleRoom.h"

#include "platform/forms/ApplicationFilter.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

namespace forms {

namespace {

// The title bar's icon, its buttons and margins, which the title shares the bar with.
constexpr int kTitleBarFurniture = 150;
// The window manager writes the title in the desktop's own face, not in the program's small
// one: commonly a bold sans of 9 to 10 points. The title is measured in the larger of the two.
constexpr int kDesktopTitlePoints = 10;

// A window of its own with the window manager's title bar: a dialog, or a window such as the
// creation windows, though not the main window, which takes the screen, nor a splash screen,
// tool tip or pop-up.
bool HasATitleBar(const QWidget &window) {
  if (!window.isWindow() || qobject_cast<const QMainWindow *>(&window) ||
      window.windowFlags().testFlag(Qt::FramelessWindowHint))
    return false;
  const Qt::WindowType type = window.windowType();
  return type == Qt::Dialog || type == Qt::Window;
}

class TitleRoomFilter : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::Show)
      return false;
    auto *dialog = qobject_cast<QWidget *>(watched);
    if (!dialog || !HasATitleBar(*dialog) || dialog->windowTitle().isEmpty())
      return false;
    const int wanted = TitleWidth(*dialog);
    if (dialog->width() >= wanted)
      return false;
    // A dialog of a fixed size grows too: room to its right is better than a cut title.
    dialog->setMaximumWidth(std::max(dialog->maximumWidth(), wanted));
    dialog->resize(wanted, dialog->height());
    return false;
  }
};

} // namespace

int TitleWidth(const QWidget &window) {
  QFont own = QApplication::font("QMdiSubWindowTitleBar");
  own.setBold(true);
  QFont desktop("Sans Serif", kDesktopTitlePoints, QFont::Bold);
  desktop.setStyleHint(QFont::SansSerif);
  const QString &title = window.windowTitle();
  return std::max(QFontMetrics(own).horizontalAdvance(title), QFontMetrics(desktop).horizontalAdvance(title)) +
         kTitleBarFurniture;
}

void GiveDialogTitlesRoom() {
  InstallOnTheApplicationOnce<TitleRoomFilter>();
}

} // namespace forms
