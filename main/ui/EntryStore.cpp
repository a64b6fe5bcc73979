#include "main/ui/EntryStore.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QThread>

#include <utility>

namespace entrystore {

namespace {

struct State {
  Store store;
  bool pending = false;
  bool storing = false;
  // Whether the program's own event loop has waited for the analyst since the last input began
  // to be handled: an input that comes while work runs (a press on a progress window's Cancel,
  // handled by the work's own event pump) finds it false, and stores nothing under that work.
  bool waitedSinceTheLastInput = false;
};

State &TheState() {
  static State state;
  return state;
}

// A key that ends an entry in a text box (the box is left or its text taken); any other key
// typed into a box is part of the entry, which is stored once the box is left.
bool EndsATypedEntry(const QKeyEvent &key) {
  switch (key.key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Tab:
  case Qt::Key_Backtab:
  case Qt::Key_Escape:
    return true;
  default:
    return false;
  }
}

// Watches the program's windows for what may make an entry, and stores it once the program
// waits for the analyst again: in the program's own event loop, with no window of its own
// asking (a question on screen may stand in the middle of a command) and no store under way.
class Watcher : public QObject {
public:
  Watcher() {
    qApp->installEventFilter(this);
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(qApp->thread()))
      connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [] { Waits(); });
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    // The windowing system gives the keys and the mouse to a window, which hands them on to the
    // widget they are for: they are judged there, where a key typed into a box is told apart.
    if (watched->isWindowType())
      return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Shortcut:
      // What the analyst does next (a button, a menu, a list) begins with the entries made so far
      // in the project: a road that fills the steps again finds them there.
      if (TheState().waitedSinceTheLastInput && Waiting())
        StoreBeforeACommand();
      TheState().waitedSinceTheLastInput = false;
      break;
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
      TheState().waitedSinceTheLastInput = false;
      // A click into a box (to mend what is typed) is part of the entry, stored once it is left.
      if (!qobject_cast<QLineEdit *>(watched))
        Note();
      break;
    case QEvent::KeyRelease:
      TheState().waitedSinceTheLastInput = false;
      if (!qobject_cast<QLineEdit *>(watched) || EndsATypedEntry(*static_cast<QKeyEvent *>(event)))
        Note();
      break;
    case QEvent::FocusOut:
      // A box left after the analyst typed in it (the program's own fill of a box is no entry).
      if (auto *box = qobject_cast<QLineEdit *>(watched); box && box->isModified())
        Note();
      break;
    default:
      break;
    }
    return false;
  }

private:
  // In the program's own event loop, with nothing noted being stored and no window of its own
  // asking.
  static bool Waiting() {
    const State &state = TheState();
    return state.pending && !state.storing && state.store && QThread::currentThread()->loopLevel() <= 1 &&
           !QApplication::activeModalWidget();
  }
  // The program's own event loop waits for what comes next (a loop of a window of its own, or a
  // question, is not the program waiting for the analyst).
  static void Waits() {
    if (QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget())
      return;
    TheState().waitedSinceTheLastInput = true;
    if (Waiting())
      StoreNow();
  }
};

void Watch() {
  static Watcher *watcher = nullptr;
  if (!watcher && qApp)
    watcher = new Watcher;
}

} // namespace

Store Install(Store store) {
  Store before = std::move(TheState().store);
  TheState().store = std::move(store);
  TheState().pending = false;
  if (TheState().store)
    Watch();
  return before;
}

void Note() {
  TheState().pending = true;
}

bool Pending() {
  return TheState().pending;
}

namespace {

void RunTheStore(bool tell) {
  State &state = TheState();
  if (!state.store || state.storing)
    return;
  state.pending = false;
  state.storing = true;
  struct Done {
    ~Done() { TheState().storing = false; }
  } done;
  state.store(tell);
}

} // namespace

void StoreNow() {
  RunTheStore(true);
}

void StoreBeforeACommand() {
  if (TheState().pending)
    RunTheStore(false);
}

} // namespace entrystore
