#include "platform/forms/TitleRoom.h"

#include "platform/forms/ApplicationFilter.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

namespace forms {

namespace {

// The title bar's icon, its buttons and margins, which the title shares the bar with.
constexpr int kTitleBarFurniture = 130;

class TitleRoomFilter : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::Show)
      return false;
    auto *dialog = qobject_cast<QDialog *>(watched);
    if (!dialog || !dialog->isWindow() || dialog->windowTitle().isEmpty())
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
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + kTitleBarFurniture;
}

void GiveDialogTitlesRoom() {
  InstallOnTheApplicationOnce<TitleRoomFilter>();
}

} // namespace forms
