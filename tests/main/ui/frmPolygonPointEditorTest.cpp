/*
 * Drives the vertex coordinate dialog through its modal ShowTheForm call, with a zero-delay timer
 * typing into the boxes once the dialog's loop runs. The coordinates and ok are passed by
 * reference: OK with numeric text writes them back, while Cancel and the close box set ok to false
 * and leave the numbers alone. A scripted responder records the prompts.
 */
#include "main/ui/frmPolygonPointEditor.h"

#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/forms/ScriptedResponder.h"

namespace {

TEST(PolygonPointEditorTest, RefusesCoordinatesThatAreNoNumbersAndReturnsTypedOnes) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  frmPolygonPointEditor dialog;
  double easting = 1250.5, northing = -20;
  bool ok = true;
  QTimer::singleShot(0, &dialog, [&] {
    EXPECT_EQ(dialog.txtEasting->text(), "1250.5");
    EXPECT_EQ(dialog.txtNorthing->text(), "-20");
    dialog.txtNorthing->setText("north");
    dialog.cmdOK_Click(); // refused: stays open
    EXPECT_TRUE(dialog.isVisible());
    dialog.txtEasting->setText("1300");
    // Exponent notation counts as a number: 1e3 comes back as 1000.
    dialog.txtNorthing->setText("1e3");
    dialog.cmdOK_Click();
  });
  dialog.ShowTheForm(easting, northing, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(easting, 1300);
  EXPECT_EQ(northing, 1000);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"You must enter valid coordinates for the easting and northing coordinate."});

  QTimer::singleShot(0, &dialog, [&] {
    dialog.txtEasting->setText("1");
    dialog.cmdCancel_Click();
  });
  dialog.ShowTheForm(easting, northing, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(easting, 1300);
  dialog.UnloadTheForm();
}

TEST(PolygonPointEditorTest, TheCloseBoxLeavesTheVertexWhereItWas) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  frmPolygonPointEditor dialog;
  double easting = 5, northing = 6;
  // Starts true, so the false expected below has to be written by the dialog.
  bool ok = true;
  QTimer::singleShot(0, &dialog, [&] {
    dialog.txtEasting->setText("50");
    dialog.txtNorthing->setText("60");
    dialog.close();
  });
  dialog.ShowTheForm(easting, northing, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(easting, 5);
  EXPECT_EQ(northing, 6);
  EXPECT_TRUE(dialog.IsLoaded()); // hidden, not unloaded, until its owner allows it
  dialog.UnloadTheForm();
  EXPECT_FALSE(dialog.IsLoaded());
  EXPECT_TRUE(responder.records().empty());
}

} // namespace
