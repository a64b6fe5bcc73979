// Text boxes too narrow for their number show its first digits and the whole number in
// their tool tip, whatever window or code sets the text.
#include "platform/forms/LongTextBoxes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QString kNugget = "0.618709610458056";

class LongTextBoxesTest : public ::testing::Test {
protected:
  void SetUp() override {
    forms::ShowTheBeginningOfLongTexts();
    window.resize(300, 100);
    box = new QLineEdit(&window); // made after the rule was installed, as every window is
    box->setGeometry(10, 10, 60, 24);
    box->setToolTip("Nugget");
    elsewhere = new QLineEdit(&window); // where the analyst works meanwhile
    elsewhere->setGeometry(10, 50, 200, 24);
    window.show();
    elsewhere->setFocus();
    QApplication::processEvents();
  }
  // The first character the box shows: the one at its left edge.
  QChar FirstShown() const {
    const int at = box->cursorPositionAt(QPoint(box->contentsRect().left() + 4, box->height() / 2));
    return at < box->text().size() ? box->text().at(at) : QChar();
  }

  QWidget window;
  QLineEdit *box = nullptr, *elsewhere = nullptr;
};

TEST_F(LongTextBoxesTest, ALongNumberShowsItsBeginningAndTheWholeNumberInTheTip) {
  box->setText(kNugget);
  QApplication::processEvents();
  EXPECT_EQ(FirstShown(), QChar('0'));
  EXPECT_EQ(box->cursorPosition(), 0);
  EXPECT_EQ(box->toolTip(), kNugget);
}

TEST_F(LongTextBoxesTest, AFittingTextKeepsTheBoxsOwnTip) {
  box->setText("5.0045");
  QApplication::processEvents();
  EXPECT_EQ(box->toolTip(), "Nugget");
  box->setText(kNugget);
  QApplication::processEvents();
  EXPECT_EQ(box->toolTip(), kNugget);
  box->resize(280, 24); // wide enough now
  QApplication::processEvents();
  EXPECT_EQ(box->toolTip(), "Nugget");
}

TEST_F(LongTextBoxesTest, TheAnalystTypingKeepsTheCursorAndLeavingShowsTheBeginning) {
  box->setFocus();
  QApplication::processEvents();
  if (!box->hasFocus())
    GTEST_SKIP() << "this platform gives no keyboard focus";
  box->setText(kNugget);
  QApplication::processEvents();
  EXPECT_EQ(box->cursorPosition(), kNugget.size()) << "typing goes on at the end";
  elsewhere->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(box->cursorPosition(), 0);
}

// A key typed on a grid cell opens the cell's editor with its text selected, and the key takes its
// place: the rule leaves the editor of a grid cell as the grid sets it.
TEST_F(LongTextBoxesTest, TypingOnAGridCellReplacesItsText) {
  QStandardItemModel model(2, 2);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c)
      model.setItem(r, c, new QStandardItem("seven"));
  QTableView grid(&window);
  grid.setGeometry(10, 80, 280, 100);
  grid.setModel(&model);
  grid.setEditTriggers(QAbstractItemView::AnyKeyPressed);
  grid.show();
  grid.setCurrentIndex(model.index(1, 1));
  grid.setFocus();
  QApplication::processEvents();
  QKeyEvent seven(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
  QApplication::sendEvent(&grid, &seven);
  QApplication::processEvents();
  auto *editor = grid.viewport()->findChild<QLineEdit *>();
  ASSERT_NE(editor, nullptr) << "the key opened no editor";
  EXPECT_EQ(editor->text().toStdString(), "7");
}

} // namespace
