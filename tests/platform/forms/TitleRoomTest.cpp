// Dialogs are shown at least as wide as their titles need.
#include "platform/forms/TitleRoom.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

TEST(TitleRoom, ADialogNarrowerThanItsTitleIsWidenedWhenShown) {
  forms::GiveDialogTitlesRoom();
  struct Case {
    QString title;
    int width;
    bool widened;
  } cases[] = {{"Matching New Contaminants to Existing Contaminants", 260, true}, {"OK", 260, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.title.toStdString());
    QDialog dialog;
    dialog.setWindowTitle(c.title);
    dialog.resize(c.width, 100);
    dialog.show();
    QApplication::processEvents();
    EXPECT_GE(dialog.width(), forms::TitleWidth(dialog) * (c.widened ? 1 : 0));
    EXPECT_EQ(dialog.width() > c.width, c.widened);
    EXPECT_EQ(dialog.height(), 100);
  }
}

TEST(TitleRoom, ADialogOfAFixedSizeGrowsToo) {
  forms::GiveDialogTitlesRoom();
  QDialog dialog;
  dialog.setWindowTitle("Matching New Contaminants to Existing Contaminants");
  dialog.setFixedSize(200, 100);
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(dialog.width(), forms::TitleWidth(dialog));
  EXPECT_EQ(dialog.height(), 100);
}

// The program writes its windows in a small 8-point face; the window manager writes titles in
// the desktop's own, larger one. The room is measured for the larger face whatever the
// program's face is.
TEST(TitleRoom, TheRoomIsThatOfTheDesktopsTitleFaceNotOfTheProgramsSmallFace) {
  const QFont before = QApplication::font();
  QApplication::setFont(QFont("Liberation Sans", 8));
  QDialog dialog;
  dialog.setWindowTitle("Matching Headers with Categories");
  QFont desktop("Sans Serif", 10, QFont::Bold);
  const int titleWidth = QFontMetrics(desktop).horizontalAdvance(dialog.windowTitle());
  EXPECT_GT(forms::TitleWidth(dialog), titleWidth + 100);
  QApplication::setFont(before);
}

// The creation windows and other windows of their own are plain widgets, not dialogs: they
// get the room too; the main window and a window without a title bar keep their size.
TEST(TitleRoom, AWindowWithATitleBarGetsTheRoomWhateverItsClass) {
  forms::GiveDialogTitlesRoom();
  const QString title = "Matching Headers with Categories";
  QWidget window;
  window.setWindowTitle(title);
  window.resize(200, 100);
  QMainWindow main;
  main.setWindowTitle(title);
  main.resize(200, 100);
  QWidget frameless(nullptr, Qt::FramelessWindowHint);
  frameless.setWindowTitle(title);
  frameless.resize(200, 100);
  for (QWidget *w : {&window, static_cast<QWidget *>(&main), &frameless})
    w->show();
  QApplication::processEvents();
  EXPECT_EQ(window.width(), forms::TitleWidth(window));
  EXPECT_EQ(main.width(), 200);
  EXPECT_EQ(frameless.width(), 200);
}

} // namespace
