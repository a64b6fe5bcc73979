/*
 * Checks the message window's starting texts and its lifetime: closing hides it with its text
 * kept, and UnloadMessageBox ends it through deferred deletion.
 */
#include "main/ui/frmGeneralMessageForm.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

TEST(frmGeneralMessageForm, StartsWithItsDesignTexts) {
  auto *form = new frmGeneralMessageForm();
  EXPECT_EQ(form->windowTitle(), "Caption");
  EXPECT_EQ(form->lblMessage->text(), "General Analysis Goal");
  EXPECT_FALSE(form->ProgressBar->isHidden());
  form->UnloadMessageBox();
}

TEST(frmGeneralMessageForm, ClosingOnlyHidesItUntilItsUserLetsItGo) {
  QPointer<frmGeneralMessageForm> form = new frmGeneralMessageForm();
  form->lblMessage->setText("Loading report...");
  form->show();
  EXPECT_FALSE(form->close());
  // Runs any pending deleteLater at once; otherwise a wrongly scheduled deletion would go
  // unnoticed by the next check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(form);
  EXPECT_TRUE(form->isHidden());
  EXPECT_EQ(form->lblMessage->text(), "Loading report...");

  form->show();
  form->UnloadMessageBox();
  // The window may already be gone or be hidden and waiting for deletion; QPointer turns null in
  // the first case.
  EXPECT_TRUE(!form || form->isHidden());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(form.isNull());
}

} // namespace
