/*
 * Checks that the radius dialog refuses text that is not a positive number, leaving both the text
 * and the stored multiplier alone, and that a good value is stored and closes the window.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "main/core/Session.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/frmDataPlotRadius.h"
#include "platform/forms/ScriptedResponder.h"

TEST(frmDataPlotRadius, AcceptsOnlyPositiveNumbers) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  modGlobalVariables::CreateGlobalObjects();
  frmDataPlotRadius dialog;
  dialog.show();
  EXPECT_EQ(dialog.radiuschoice->text(), "1");
  for (const char *bad : {"0", "-1", "", "abc"}) {
    // Clearing makes entry 0 this input's own prompt. If none was raised, value(0) gives an empty
    // string and the comparison fails without an out-of-range access.
    responder.clear();
    dialog.radiuschoice->setText(bad);
    dialog.Command1_Click();
    EXPECT_EQ(responder.promptTexts().value(0),
              "You must enter a numerical value greater than zero (e.g. 1 or .5).")
        << bad;
    EXPECT_EQ(kova::CurrentSession().Records().pictureProperties->RadiusMultiplier(), 1.0) << bad;
    EXPECT_EQ(dialog.radiuschoice->text(), bad);
  }
  dialog.radiuschoice->setText(".5");
  dialog.Command1_Click();
  EXPECT_EQ(kova::CurrentSession().Records().pictureProperties->RadiusMultiplier(), 0.5);
  EXPECT_FALSE(dialog.isVisible());
  dialog.show();
  // Typed as ".5" but shown as "0.5": reopening fills the box from the stored number, not from the
  // old text.
  EXPECT_EQ(dialog.radiuschoice->text(), "0.5");
}
