/*
 * Checks the responder that shows real Qt dialogs: how it turns a filter string into Qt name
 * filters, and how the buttons, icon, title and text of its boxes map to the values MsgBox and
 * InputBox return. Those calls block until the dialog closes, so each test first queues a zero
 * timer, which then fires inside the dialog's own event loop and operates it from there.
 */
#include <gtest/gtest.h>

#include "platform/forms/InputBox.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/QtResponder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

using forms::QtResponder;

TEST(QtResponder, FilterStringBecomesQtNameFilters) {
  // The string alternates description and pattern. The pattern is appended in brackets even where
  // the description already shows one, so "(*.kvd)" appears twice.
  EXPECT_EQ(QtResponder::qtNameFilters("KOVA files (*.kvd)|*.kvd|All files|*.*"),
            QStringList({"KOVA files (*.kvd) (*.kvd)", "All files (*.*)"}));
  EXPECT_EQ(QtResponder::qtNameFilters("Text|*.txt;*.csv"), QStringList({"Text (*.txt *.csv)"}));
  // A dangling description without a pattern is dropped.
  EXPECT_EQ(QtResponder::qtNameFilters("Text|*.txt|Lonely"), QStringList({"Text (*.txt)"}));
  EXPECT_TRUE(QtResponder::qtNameFilters("").isEmpty());
}

namespace {
// Presses a button of the message box that the responder shows next.
void pressNext(QMessageBox::StandardButton which, QString *title, QStringList *buttons,
               QMessageBox::Icon *icon) {
  // Must be queued before the box opens, since the caller is blocked afterwards. The lambda copies
  // the pointers, so the variables they point to must live until the box has closed.
  QTimer::singleShot(0, [=] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // A failed assertion leaves only this lambda; it keeps the null pointer from being used below.
    ASSERT_NE(box, nullptr);
    *title = box->windowTitle();
    *icon = box->icon();
    for (QAbstractButton *b : box->buttons())
      *buttons << b->text();
    // Comes last because the click ends the box; title, icon and button texts have been read by
    // then.
    box->button(which)->click();
  });
}
} // namespace

TEST(QtResponder, MessageBoxButtonsMapToTheAnswerCodes) {
  QtResponder responder;
  forms::ScopedResponder guard(responder);
  struct Case {
    int style;
    QMessageBox::StandardButton press;
    int expected;
    // Counts the buttons the style must produce, for example 3 for Yes, No and Cancel.
    int buttonCount;
    QMessageBox::Icon icon;
  };
  const Case cases[] = {
      {forms::vbYesNo + forms::vbQuestion, QMessageBox::No, forms::vbNo, 2, QMessageBox::Question},
      {forms::vbYesNoCancel + forms::vbExclamation, QMessageBox::Cancel, forms::vbCancel, 3,
       QMessageBox::Warning},
      {forms::vbOKCancel + forms::vbCritical, QMessageBox::Ok, forms::vbOK, 2, QMessageBox::Critical},
      {forms::vbOKOnly + forms::vbInformation, QMessageBox::Ok, forms::vbOK, 1, QMessageBox::Information},
      {forms::vbRetryCancel, QMessageBox::Retry, forms::vbRetry, 2, QMessageBox::NoIcon},
  };
  for (const Case &c : cases) {
    QString title;
    QStringList buttons;
    QMessageBox::Icon icon{};
    pressNext(c.press, &title, &buttons, &icon);
    EXPECT_EQ(forms::MsgBox("Question?", c.style, "Save Project"), c.expected) << c.style;
    EXPECT_EQ(title, "Save Project");
    EXPECT_EQ(buttons.size(), c.buttonCount);
    EXPECT_EQ(icon, c.icon);
  }
}

TEST(QtResponder, InputBoxReturnsTheTextOrEmptyOnCancel) {
  QtResponder responder;
  forms::ScopedResponder guard(responder);
  QTimer::singleShot(0, [] {
    auto *dlg = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->textValue(), "10");
    dlg->setTextValue("12.5");
    dlg->accept();
  });
  EXPECT_EQ(forms::InputBox("Cell size:", "Grid", "10"), "12.5");
  // Closing the dialog counts as Cancel, so the proposed "10" is not returned.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(forms::InputBox("Cell size:", "Grid", "10"), QString());
}
