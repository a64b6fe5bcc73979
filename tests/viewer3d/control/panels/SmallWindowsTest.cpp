/*
 * Builds each of the three small windows by itself, with no host or view, and checks the texts,
 * colours and geometry a user would see. Labels and buttons are looked up by object name, so
 * renaming a child breaks the test even where its text stays the same. Message boxes go to a
 * scripted responder, and the loading window is handed its time instead of waiting for it.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include "platform/forms/ScriptedResponder.h"
#include "viewer3d/control/panels/frmAbout.h"
#include "viewer3d/control/panels/frmLoadingAForm.h"
#include "viewer3d/control/panels/frmMouseMoveMentHelp.h"

using namespace oxel;

namespace {

QLabel *label(const QWidget &window, const char *name) {
  return window.findChild<QLabel *>(name);
}

TEST(AboutBoxTest, ShowsTheTitleAndVersion) {
  frmAbout about;
  EXPECT_EQ(about.windowTitle(), "About Oxel3D");
  EXPECT_EQ(label(about, "lblTitle")->text(), "Oxel3D");
  EXPECT_TRUE(label(about, "lblVersion")->text().contains(QRegularExpression("^Version \\d+\\.\\d+\\.\\d+$")))
      << label(about, "lblVersion")->text().toStdString();
}

TEST(AboutBoxTest, TheSystemInformationButtonStartsNothingAndSaysSo) {
  // Declared before its scope, so the scope is destroyed first and never outlives the responder it
  // refers to.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  frmAbout about;
  about.findChild<QPushButton *>("cmdSysInfo")->click();
  EXPECT_EQ(responder.promptTexts(), QStringList{"System Information Is Unavailable At This Time"});
}

TEST(LoadingFormTest, ShowsTheSecondsTwice) {
  frmLoadingAForm loading;
  loading.startTicking();
  EXPECT_TRUE(loading.isTicking());
  const QDateTime start = QDateTime::currentDateTime();
  struct Case {
    int ms;
    const char *shown;
  } cases[] = {{7000, "07:07"}, {65000, "05:05"}};
  // With the added 100 ms the first case lies 7.1 s after `start` and must read 7. The second lies
  // 65.1 s after it and must read 05, so the count starts again at each minute.
  for (const Case &c : cases) {
    // The start was taken a moment before `start`, so a few milliseconds are added.
    loading.showElapsed(start.addMSecs(c.ms + 100));
    EXPECT_EQ(label(loading, "lblTicking")->text(), c.shown);
  }
  loading.stopTicking();
  EXPECT_FALSE(loading.isTicking());
}

TEST(LoadingFormTest, TheMessageTakesTheRoomLeftOfTheTicker) {
  frmLoadingAForm loading;
  loading.resize(400, 80);
  loading.setMessage("Loading the blocks");
  QLabel *message = label(loading, "lblMainMessage");
  QLabel *ticking = label(loading, "lblTicking");
  EXPECT_EQ(message->text(), "Loading the blocks");
  EXPECT_EQ(message->geometry().left(), loading.contentsRect().left());
  // The message takes what the ticker leaves of the contents width, and the next check has the
  // ticker begin exactly where the message ends: no gap and no overlap.
  EXPECT_EQ(message->width(), loading.contentsRect().width() - ticking->width());
  EXPECT_EQ(ticking->x(), message->x() + message->width());
}

TEST(MovementHelpTest, ListsTheMovesOfEveryKey) {
  frmMouseMoveMentHelp help;
  EXPECT_EQ(help.windowTitle(), "How to Move Image");
  QStringList texts;
  // The labels alternate between key and move, four pairs to a group of eight: 0 to 7 rotate, 8 to
  // 15 translate, 16 to 23 twist and zoom.
  for (int i = 0; i < 24; ++i) {
    QLabel *l = help.findChild<QLabel *>(QStringLiteral("Label1_%1").arg(i));
    // A fatal check, because the next lines dereference the label.
    ASSERT_NE(l, nullptr) << i;
    texts << l->text();
    EXPECT_EQ(l->palette().color(QPalette::Window), QColor(Qt::white));
  }
  EXPECT_EQ(texts.mid(0, 8), (QStringList{"Left Arrow", "Rotate Left", "Right Arrow", "Rotate Right",
                                          "Up Arrow", "Rotate Up", "Down Arrow", "Rotate Down"}));
  EXPECT_EQ(texts.mid(8, 8), (QStringList{"Left Arrow", "Translate Left", "Right Arrow", "Translate Right",
                                          "Up Arrow", "Translate Up", "Down Arrow", "Translate Down"}));
  EXPECT_EQ(texts.mid(16, 8), (QStringList{"Left Arrow", "Twist Left", "Right Arrow", "Twist Right",
                                           "Up Arrow", "Zoom In", "Down Arrow", "Zoom Out"}));
}

} // namespace
