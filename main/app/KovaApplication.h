#pragma once
// The application object of KOVA4. An error that no command handled must not end the
// program with the analyst's work in it: whatever escapes the handling of a window event
// (a click, a key, a timer) is stopped at the message loop, the analyst is told that the
// command was not completed, and the program goes on.
#include <QApplication>
#include <functional>

namespace app {

class KovaApplication : public QApplication {
public:
  KovaApplication(int &argc, char **argv);
  bool notify(QObject *receiver, QEvent *event) override;
};

// Runs the delivery of one event; an error it raises is reported to the analyst and the
// event counts as not handled.
bool DeliverGuarded(const std::function<bool()> &deliver);

} // namespace app
