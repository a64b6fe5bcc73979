// When an entry is stored: once the program waits for the analyst again, before the next press
// of a button or a key, never under a question of the program's own or under work that runs
// with its own event pump, and a box only once it is left.
#include "main/ui/EntryStore.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A button that notes in the log when a press reaches it.
class LoggingButton : public QPushButton {
public:
  explicit LoggingButton(std::vector<std::string> &log) : mLog(log) {}

protected:
  void mousePressEvent(QMouseEvent *event) override {
    mLog.push_back("press handled");
    QPushButton::mousePressEvent(event);
  }

private:
  std::vector<std::string> &mLog;
};

class EntryStoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    before = entrystore::Install([this](bool) { log.push_back("stored"); });
  }
  void TearDown() override { entrystore::Install(before); }

  // The program waits for the analyst a moment in its own event loop.
  static void Wait() {
    QEventLoop loop;
    QTimer::singleShot(30, &loop, &QEventLoop::quit);
    loop.exec();
  }
  static void Press(QWidget &widget) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
  }
  static void Release(QWidget &widget) {
    const QPointF at(2, 2);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
  }
  static void Key(QWidget &widget, int key, const QString &text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &release);
  }
  long Stores() const { return static_cast<long>(std::count(log.begin(), log.end(), "stored")); }

  std::vector<std::string> log;
  entrystore::Store before;
};

TEST_F(EntryStoreTest, AClickIsStoredOnceTheProgramWaitsAndOnlyOnce) {
  QPushButton button;
  Press(button);
  Release(button);
  EXPECT_EQ(Stores(), 0) << "stored while the click was handled";
  Wait();
  EXPECT_EQ(Stores(), 1);
  Wait();
  EXPECT_EQ(Stores(), 1) << "stored again with nothing noted";
  entrystore::StoreBeforeACommand();
  EXPECT_EQ(Stores(), 1) << "a command stored with nothing noted";
}

TEST_F(EntryStoreTest, WhatIsNotedIsStoredBeforeTheNextPressIsHandled) {
  LoggingButton button(log);
  Wait();
  // Noted, and pressed before the program waited again (a box left by the press itself).
  entrystore::Note();
  Press(button);
  Release(button);
  EXPECT_EQ(log, (std::vector<std::string>{"stored", "press handled"}));
}

TEST_F(EntryStoreTest, NothingIsStoredUnderAQuestionOrUnderWorkWithItsOwnEventPump) {
  QPushButton button;
  Wait();
  // A question of the program's own: a modal window with its own loop.
  QDialog question;
  QTimer::singleShot(0, &question, [&] {
    Press(button);
    Release(button);
    QTimer::singleShot(40, &question, &QDialog::accept);
  });
  question.exec();
  EXPECT_EQ(Stores(), 0) << "stored under a question";
  Wait();
  EXPECT_EQ(Stores(), 1) << "not stored once the question was answered";

  // Work that runs from a click and pumps the events itself: a press on its Cancel stores
  // nothing under it.
  Press(button);
  Release(button);
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::processEvents();
    Press(button);
    Release(button);
  }
  EXPECT_EQ(Stores(), 1) << "stored under running work";
  Wait();
  EXPECT_EQ(Stores(), 2);
}

TEST_F(EntryStoreTest, ABoxIsStoredWhenItIsLeftNotAtEveryKey) {
  QLineEdit box;
  box.show();
  Wait();
  for (const char *key : {"8", "8"})
    Key(box, Qt::Key_8, key);
  Wait();
  EXPECT_EQ(Stores(), 0) << "stored while the analyst types";
  EXPECT_EQ(box.text(), "88");
  Key(box, Qt::Key_Tab);
  Wait();
  EXPECT_EQ(Stores(), 1) << "not stored once the box was left with Tab";

  // Left by the mouse: the box loses its focus.
  Key(box, Qt::Key_7, "7");
  QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
  QApplication::sendEvent(&box, &out);
  Wait();
  EXPECT_EQ(Stores(), 2) << "not stored once the box was left";
  // A box the program filled and the analyst never typed in is no entry when it is left.
  QLineEdit filled;
  filled.setText("5");
  QApplication::sendEvent(&filled, &out);
  Wait();
  EXPECT_EQ(Stores(), 2);
}

} // namespace

namespace {

// The keyboard's and the mouse's events as the windowing system gives them: to the window, which
// hands them to its focus widget or the widget under the mouse.
void KeyThroughTheWindow(QWidget &box, int key, const QString &text = {}) {
  QWindow *window = box.window()->windowHandle();
  ASSERT_TRUE(window);
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(window, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(window, &release);
}

void ClickThroughTheWindow(QWidget &widget) {
  QWindow *window = widget.window()->windowHandle();
  ASSERT_TRUE(window);
  const QPointF at = widget.mapTo(widget.window(), QPointF(3, 3));
  QMouseEvent press(QEvent::MouseButtonPress, at, window->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(window, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, window->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(window, &release);
}

} // namespace

// What is typed into a box, and a click into the box to mend what is typed, is no entry until the
// box is left, when the keys and the click come through the window as the windowing system gives
// them: a value half typed is never stored.
TEST_F(EntryStoreTest, KeysAndClicksInABoxThroughItsWindowAreStoredOnlyWhenTheBoxIsLeft) {
  QWidget window;
  auto *box = new QLineEdit(&window);
  auto *other = new QLineEdit(&window);
  other->move(0, 40);
  window.resize(200, 100);
  window.show();
  Wait();
  box->setFocus();
  Wait();
  const long before = Stores();
  KeyThroughTheWindow(*box, Qt::Key_8, "8");
  Wait();
  ASSERT_EQ(box->text(), "8");
  EXPECT_EQ(Stores(), before) << "stored while the analyst types";
  ClickThroughTheWindow(*box);
  Wait();
  EXPECT_EQ(Stores(), before) << "stored at a click inside the box being typed";
  KeyThroughTheWindow(*box, Qt::Key_8, "8");
  KeyThroughTheWindow(*box, Qt::Key_Tab);
  Wait();
  ASSERT_EQ(box->text(), "88");
  EXPECT_EQ(Stores(), before + 1) << "not stored once, when the box was left with Tab";
}
