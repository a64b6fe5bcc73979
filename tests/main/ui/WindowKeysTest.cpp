/*
 * Sends key presses to the project creation windows and counts which button they click, then
 * checks that their Help buttons open the right topics. In the key test CountClicks first cuts the
 * buttons off from their real handlers, so that one window can take several presses in a row. The
 * help test leaves the handlers in place, because there their effect is what counts.
 */
#include "main/ui/WindowKeys.h"
#include "tests/support/ShippedHelp.h"
#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "main/ui/data/ProjectCreationWindows.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

// Replaces what a button does by a count of its clicks, so a key's effect is seen without
// the window moving on.
int *CountClicks(QAbstractButton *button) {
  // The counter lives as long as its button and is deleted with it, so callers must not read it
  // once the window is gone.
  auto *count = new int(0);
  // With null receiver and method this removes every handler of the clicked signal. It has to come
  // before the connect below, or it would remove the counter too.
  QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
  QObject::connect(button, &QAbstractButton::clicked, button, [count] { ++*count; });
  QObject::connect(button, &QObject::destroyed, [count] { delete count; });
  return count;
}

void Press(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  // sendEvent delivers at once and to the given widget, whatever holds the focus. It does not take
  // ownership, so the event may live on the stack.
  QApplication::sendEvent(target, &press);
}

struct CreationWindow {
  const char *name;
  // A function rather than a window: this table is filled during static initialization, before a
  // QApplication exists, and widgets cannot be built without one.
  std::function<std::unique_ptr<QWidget>()> make;
  const char *accept; // the OK or Next button
};

const CreationWindow kWindows[] = {
    {"introduction", [] { return std::make_unique<frmWorkspaceCreationStartupScreen>(); }, "cmdNext"},
    {"with or without data", [] { return std::make_unique<frmKOVAFileType>(); }, "cmdOK"},
    {"file names", [] { return std::make_unique<frmWorkspaceFileChoiceForm>(); }, "cmdNext"},
    {"column roles", [] { return std::make_unique<frmColumnDefinitionsForm>(); }, "cmdNext"},
};

TEST(CreationWindowKeysTest, EnterPressesOkOrNextAndEscapeCancel) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  for (const CreationWindow &w : kWindows) {
    SCOPED_TRACE(w.name);
    std::unique_ptr<QWidget> window = w.make();
    // The unique_ptr owns the window. Were it also deleted on close, it would be destroyed twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    auto *accept = window->findChild<QPushButton *>(w.accept);
    auto *cancel = window->findChild<QPushButton *>("cmdCancel");
    ASSERT_TRUE(accept && cancel);
    int *accepted = CountClicks(accept);
    int *cancelled = CountClicks(cancel);
    // A key no control takes reaches the window from wherever the analyst is.
    QWidget *inner = window->findChild<QLineEdit *>();
    // A window without a line edit gets the key itself.
    Press(inner ? inner : window.get(), Qt::Key_Return);
    Press(window.get(), Qt::Key_Enter, Qt::KeypadModifier);
    // Enter means OK or Next even where the Cancel button holds the focus.
    Press(cancel, Qt::Key_Return);
    // Three presses so far: Return from the inner control, Enter on the keypad and Return on the
    // Cancel button. The keypad modifier alone does not make it a different key.
    EXPECT_EQ(*accepted, 3);
    EXPECT_EQ(*cancelled, 0);
    Press(window.get(), Qt::Key_Escape);
    EXPECT_EQ(*cancelled, 1);
    // A disabled button is not pressed, and Enter with a modifier is no Enter.
    accept->setEnabled(false);
    Press(window.get(), Qt::Key_Return);
    accept->setEnabled(true);
    // The button is enabled again beforehand, so only the Ctrl modifier can keep this press from
    // counting. The totals stay at 3 and 1.
    Press(window.get(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(*accepted, 3);
    EXPECT_EQ(*cancelled, 1);
    window->hide();
  }
}

TEST(CreationWindowKeysTest, HelpButtonsOpenTheTopicOfTheWindowsContext) {
  kova::test::ShippedHelpTopics topics;
  forms::HelpViewer::instance().installF1Handler();
  struct Case {
    const char *name;
    std::function<std::unique_ptr<QWidget>()> make;
    long context;
  } cases[] = {{"with or without data", [] { return std::make_unique<frmKOVAFileType>(); }, 6004},
               {"column roles", [] { return std::make_unique<frmColumnDefinitionsForm>(); }, 6001}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<QWidget> window = c.make();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    auto *help = window->findChild<QPushButton *>("cmdHelp");
    ASSERT_TRUE(help);
    kova::test::ExpectHelpOpensTopic(*help, c.context);
  }
}

} // namespace
