// Dialogs are shown at least as wide as their titles need.
#include "platform/forms/TitleRoom.h"

#include <QApplication>
#include <QDialog>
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

} // namespace
