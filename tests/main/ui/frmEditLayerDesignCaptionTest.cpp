/*
 * Runs the rename dialog modally on a layer design and checks that an accepted, non-empty text
 * replaces the caption, while refusal, Cancel and the close box leave it alone.
 */
#include "main/ui/frmEditLayerDesignCaption.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "main/core/clsLayerDesign.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

TEST(EditLayerDesignCaptionTest, EmptyNameIsRefusedAndAnyOtherTextBecomesTheCaption) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  clsLayerDesign design;
  design.setName("Key");
  design.setCaption("Old");
  frmEditLayerDesignCaption dialog;
  EXPECT_EQ(dialog.windowTitle(), "Rename layer design");
  QTimer::singleShot(0, &dialog, [&] {
    EXPECT_EQ(dialog.txtName->text(), "Old");
    dialog.txtName->setText("");
    dialog.cmdOK_Click(); // refused: stays open
    EXPECT_TRUE(dialog.isVisible());
    // The leading blank, markup and punctuation must all survive, so the text may be neither
    // trimmed nor filtered on its way to the caption.
    dialog.txtName->setText(" <i>Key</i>. !");
    dialog.cmdOK_Click();
  });
  dialog.ShowTheFrom(design);
  // Two OK clicks but one prompt: the second click was accepted without a message.
  EXPECT_EQ(responder.promptTexts(), QStringList{"You must enter a valid name."});
  EXPECT_EQ(design.Caption(), " <i>Key</i>. !");
  EXPECT_EQ(design.Name(), "Key");
}

TEST(EditLayerDesignCaptionTest, CancelAndTheCloseBoxKeepTheCaption) {
  clsLayerDesign design;
  design.setCaption("Kept");
  for (bool closeBox : {false, true}) {
    // A new dialog for each pass, so Ok() cannot carry over from the previous one.
    frmEditLayerDesignCaption dialog;
    QTimer::singleShot(0, &dialog, [&] {
      dialog.txtName->setText("Changed");
      if (closeBox)
        dialog.close();
      else
        dialog.cmdCancel_Click();
    });
    dialog.ShowTheFrom(design);
    EXPECT_EQ(design.Caption(), "Kept") << closeBox;
    EXPECT_FALSE(dialog.Ok());
  }
}

} // namespace
