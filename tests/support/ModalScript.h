#pragma once
// Answers the modal windows a command opens, one after another, by their names: each time
// a modal window whose name has a handler is the active one, its handler runs (and must
// close it).
#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>

namespace kova::test {

// Answers the library's modal windows as they open, one after another: each time a modal
// window whose name has a handler is the active one, its handler runs (and must close it).
class ModalScript {
public:
  using Handler = std::function<void(QWidget &)>;
  ModalScript() {
    mTimer.setInterval(1);
    QObject::connect(&mTimer, &QTimer::timeout, [this] { Poll(); });
    mTimer.start();
  }
  void On(const QString &windowName, Handler handler) { mHandlers[windowName] = std::move(handler); }
  // The windows handled, in order.
  QStringList handled;

private:
  void Poll() {
    QWidget *window = QApplication::activeModalWidget();
    if (!window || !window->isVisible())
      return;
    const auto found = mHandlers.find(window->objectName());
    if (found == mHandlers.end())
      return;
    handled << window->objectName();
    found->second(*window);
  }
  QTimer mTimer;
  std::map<QString, Handler> mHandlers;
};

} // namespace kova::test
