/*
 * Runs the help viewer on small help folders written by the tests and checks how it finds, shows
 * and closes topics. The viewer is a single instance that lives on between tests, so each test
 * sets the topic folder before asking for anything, and those that open the help window hide it
 * again. Events are sent straight to widgets where possible; a running event loop is used only
 * where closing, modality or window activation depends on it.
 */
#include <gtest/gtest.h>

#include "platform/forms/CommonDialog.h"
#include "platform/forms/FindControl.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/TestHome.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>
#include <QTextStream>
#include <QThread>
#include <QTimer>

using namespace forms;

namespace {
// ASSERT_TRUE returns from the enclosing function, which must therefore be void; a failure ends
// this write but not the caller. The temporary stream flushes when its statement ends, before the
// file is closed.
void write(const QString &path, const QString &text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
  QTextStream(&f) << text;
}

// A help folder with two topics and an index line that tries to leave the folder.
QString makeHelpFolder() {
  const QString folder = QString::fromStdString(kova::test::MakeScratchFolder("help"));
  write(folder + "/index.txt", "# context id | file | title\n"
                               "6004|filetype.html|Choosing the file type\n"
                               "1007|steps/sampling.html|Sample design\n"
                               "1013|../outside.html|Outside\n"
                               "bad line\n");
  // Opening a file for writing does not create its folder, so this must come before the page in it
  // is written.
  QDir(folder).mkpath("steps");
  write(folder + "/filetype.html", "<html><body><h1>File type</h1>KOVA can set up a file.</body></html>");
  write(folder + "/steps/sampling.html", "<html><body>Sampling steps</body></html>");
  // This page really exists beside the help folder, so an empty answer for 1013 comes from the
  // folder rule and not from a missing file.
  write(folder + "/../outside.html", "<html><body>not help</body></html>");
  return folder;
}
} // namespace

TEST(HelpViewer, TopicsByContextIdStayInsideTheHelpFolder) {
  HelpViewer &viewer = HelpViewer::instance();
  const QString folder = makeHelpFolder();
  viewer.setTopicFolder(folder);
  EXPECT_EQ(viewer.topicFile(6004), folder + "/filetype.html");
  EXPECT_EQ(viewer.topicFile(1007), folder + "/steps/sampling.html");
  EXPECT_EQ(viewer.topicFile(1013), QString()) << "index entries may not leave the help folder";
  EXPECT_EQ(viewer.topicFile(9999), QString());

  ScriptedResponder script;
  // While this guard lives, prompts go to the script, so the message about an unknown topic is
  // recorded and waits for nobody. The script is declared first and so outlives the guard.
  ScopedResponder guard(script);
  viewer.showTopic(6004);
  auto *browser = viewer.window()->findChild<QTextBrowser *>();
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->toPlainText().contains("KOVA can set up a file."));
  EXPECT_TRUE(script.records().empty());

  viewer.showTopic(9999);
  // Must stop the test on failure, since the next line reads the first prompt.
  ASSERT_EQ(script.prompts().size(), 1u);
  EXPECT_TRUE(script.prompts()[0].text.contains("9999"));
  viewer.window()->hide();
}

TEST(HelpViewer, MissingHelpFolderRaisesForTheCallerToReport) {
  HelpViewer &viewer = HelpViewer::instance();
  // The scratch folder exists but "missing" below it is never created.
  viewer.setTopicFolder(QString::fromStdString(kova::test::MakeScratchFolder("nohelp")) + "/missing");
  try {
    viewer.showTopic(6004);
    FAIL();
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 53);
  }
  // The common dialog's ShowHelp passes the error on, so the caller's trap shows its text.
  QObject form;
  // The form owns the dialog object and deletes it; the object name is what the lookup below finds
  // it by.
  auto *dlg = new CommonDialog(&form);
  dlg->setObjectName("CommonDialog1");
  CommonDialog &found = Control<CommonDialog>(&form, "CommonDialog1");
  found.HelpCommand = cdlHelpFinder;
  EXPECT_THROW(found.ShowHelp(), vbrt::RtError);
}

TEST(HelpViewer, F1OpensTheNearestContextId) {
  HelpViewer &viewer = HelpViewer::instance();
  viewer.setTopicFolder(makeHelpFolder());
  viewer.installF1Handler();
  QWidget window;
  HelpViewer::SetHelpContextID(&window, 1007);
  auto *edit = new QLineEdit(&window);
  // The edit has no id of its own yet, so the one of the window around it applies. Once the edit
  // gets 6004, that nearer id wins, and F1 opens filetype.html and not the sampling page.
  EXPECT_EQ(HelpViewer::EffectiveHelpContextID(edit), 1007);
  HelpViewer::SetHelpContextID(edit, 6004);
  EXPECT_EQ(HelpViewer::EffectiveHelpContextID(edit), 6004);
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(edit, &f1);
  auto *browser = viewer.window()->findChild<QTextBrowser *>();
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(viewer.window()->isVisible());
  EXPECT_TRUE(browser->source().toLocalFile().endsWith("filetype.html"));
  viewer.window()->hide();
}

TEST(HelpViewer, OpenHelpWindowDoesNotKeepTheProgramRunningAfterItsMainWindowCloses) {
  HelpViewer &viewer = HelpViewer::instance();
  viewer.setTopicFolder(makeHelpFolder());
  // A window left visible by another test would keep Qt from seeing the main window as the last
  // one.
  for (QWidget *w : QApplication::topLevelWidgets())
    w->hide();
  QWidget mainWindow;
  mainWindow.show();
  viewer.showTopic(6004);
  ASSERT_TRUE(viewer.window()->isVisible());
  bool ended = false;
  bool stillRunning = false;
  // With mainWindow as the context object, this connection and the timers below end when it is
  // destroyed, so their lambdas cannot run after the test has returned.
  QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &mainWindow, [&] { ended = true; });
  // A zero timer fires only once exec() below is processing events, so the window closes inside
  // the running loop.
  QTimer::singleShot(0, &mainWindow, [&] { mainWindow.close(); });
  // Only a program that failed to end reaches this guard.
  QTimer::singleShot(5000, &mainWindow, [&] {
    stillRunning = true;
    QApplication::quit();
  });
  // This setting belongs to the whole application, so it is saved here and restored after the
  // loop. It must be on for exec() to return when the last window closes.
  const bool quitOnLast = QApplication::quitOnLastWindowClosed();
  QApplication::setQuitOnLastWindowClosed(true);
  QApplication::exec();
  QApplication::setQuitOnLastWindowClosed(quitOnLast);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(stillRunning);
  viewer.window()->hide();
}

TEST(HelpViewer, HelpFromAModalDialogIsNotBlockedByIt) {
  HelpViewer &viewer = HelpViewer::instance();
  viewer.setTopicFolder(makeHelpFolder());
  QDialog dialog;
  bool modalSeen = false;
  // dialog.exec() does not return until the dialog ends, so the help request is queued to run
  // inside its loop, while the dialog is modal. The reject() call at the end lets exec() return.
  QTimer::singleShot(0, &dialog, [&] {
    viewer.showTopic(6004);
    // A modal dialog blocks input to ordinary windows, so the help window has to be modal itself
    // while one is open.
    modalSeen = viewer.window()->windowModality() == Qt::ApplicationModal && viewer.window()->isVisible();
    viewer.window()->hide();
    dialog.reject();
  });
  dialog.exec();
  EXPECT_TRUE(modalSeen);
  // The same window is asked for again once the dialog has gone, so the modality must be decided
  // anew at each request.
  viewer.showTopic(6004);
  EXPECT_EQ(viewer.window()->windowModality(), Qt::NonModal) << "without a dialog it is an ordinary window";
  viewer.window()->hide();
}

// Escape closes the help window from its search box, its topic list and its page alike; other
// keys leave it open.
TEST(HelpViewer, EscapeClosesTheShownHelpWindow) {
  HelpViewer &viewer = HelpViewer::instance();
  viewer.setTopicFolder(makeHelpFolder());
  viewer.showContents();
  QWidget *window = viewer.window();
  const QList<QWidget *> parts = {window->findChild<QLineEdit *>(), window->findChild<QListWidget *>(),
                                  window->findChild<QTextBrowser *>()};
  for (QWidget *part : parts) {
    ASSERT_NE(part, nullptr);
    // Escape hid the window in the previous round, so it has to be opened again for the next part.
    viewer.showTopic(6004);
    ASSERT_TRUE(window->isVisible());
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(part, &other);
    EXPECT_TRUE(window->isVisible()) << part->metaObject()->className();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(part, &escape);
    EXPECT_FALSE(window->isVisible()) << part->metaObject()->className();
  }
  // Closed by Escape, it opens again at the next request.
  viewer.showTopic(6004);
  EXPECT_TRUE(window->isVisible());
  window->hide();
}

namespace {
void WaitABit() {
  QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  QThread::msleep(10);
}

// The window system grants activation some time after the request, so this polls and returns as
// soon as it has happened. It gives up after 200 rounds, each with a sleep of 10 ms, which is at
// least about two seconds.
bool BecomesActive(QWidget &window) {
  for (int i = 0; i < 200 && !window.isActiveWindow(); ++i)
    WaitABit();
  return window.isActiveWindow();
}
} // namespace

// Asked for again while another window has the keyboard, the help window takes it back, so
// Escape reaches it at once.
TEST(HelpViewer, HelpAskedForAgainTakesTheKeyboard) {
  HelpViewer &viewer = HelpViewer::instance();
  viewer.setTopicFolder(makeHelpFolder());
  viewer.showTopic(6004);
  QWidget *window = viewer.window();
  QWidget form;
  form.show();
  form.activateWindow();
  // Makes sure the form really took the keyboard; without that, the check at the end could succeed
  // although the help window never lost it.
  ASSERT_TRUE(BecomesActive(form));
  ASSERT_TRUE(window->isVisible());
  viewer.showTopic(1007);
  EXPECT_TRUE(BecomesActive(*window));
  window->hide();
}
