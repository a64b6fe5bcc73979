/*
 * Drives the save dialog by filling its fields and clicking its buttons, then reads the answer
 * from saveIt, viewName and viewComment. Saving with a usable name hides the dialog and sets
 * saveIt, while a blank name prompts and leaves it open. The comment is also taken through the
 * view text to show what happens to its line breaks.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/forms/ScriptedResponder.h"
#include "viewer3d/view/frmGetInfoForSaveView.h"
#include "viewer3d/view/modViewText.h"

using namespace oxel;

TEST(frmGetInfoForSaveView, ABlankNameIsRefusedAndTheDialogStays) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped(responder);
  frmGetInfoForSaveView dialog;
  dialog.show();
  // Spaces alone count as blank, so testing for an empty string would not be enough.
  dialog.txtNameForView()->setText("   ");
  dialog.cmdSaveView()->click();
  EXPECT_FALSE(dialog.saveIt());
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(responder.promptTexts().front(), "The view name cannot be blank");
}

TEST(frmGetInfoForSaveView, SaveGivesTheNameAndTheCommentAsTyped) {
  frmGetInfoForSaveView dialog;
  dialog.show();
  dialog.txtNameForView()->setText("Well 3's view");
  dialog.txtCommentForView()->setPlainText("north slope\nafter rain");
  dialog.cmdSaveView()->click();
  EXPECT_TRUE(dialog.saveIt());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.viewName(), "Well 3's view");
  EXPECT_EQ(dialog.viewComment(), "north slope\nafter rain");
  // The comment's line breaks come back from a saved view on any platform.
  CViewSaver saver;
  modViewText::setComment(saver, dialog.viewComment());
  CViewSaver back;
  modViewText::parseViewText(back, modViewText::getViewText(saver, "D"));
  EXPECT_EQ(modViewText::getComment(back), "north slope\r\nafter rain");
}

TEST(frmGetInfoForSaveView, CancelAndShowingAgainClearTheAnswer) {
  frmGetInfoForSaveView dialog;
  dialog.show();
  dialog.txtNameForView()->setText("a");
  dialog.cmdSaveView()->click();
  ASSERT_TRUE(dialog.saveIt());
  // Showing the dialog clears the earlier answer, so a caller must read saveIt before showing it
  // again.
  dialog.show();
  EXPECT_FALSE(dialog.saveIt());
  dialog.cmdCancel()->click();
  EXPECT_FALSE(dialog.saveIt());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.windowTitle(), "Save View");
}
