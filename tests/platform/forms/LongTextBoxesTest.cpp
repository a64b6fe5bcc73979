// Text boxes too narrow for their number show its first digits and the whole number in
// their tool tip, whatever window or code sets the text.
#include "platform/forms/LongTextBoxes.h"

#include <QApplication>
#include <QLineEdit>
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

} // namespace
