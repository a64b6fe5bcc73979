/*
 * Checks the dialog that picks the angular resolution of a rose diagram, and the state in which
 * the correlation plot window is created. The resolution is held twice, as a slider position and
 * as degrees in a text box, with degrees = 180 / position; leaving the text box brings the two
 * back in line. ShowTheForm blocks until a button or a close ends it, so each interaction is
 * queued on a zero timer before the call.
 */
#include "main/ui/model/frmRoseDegreeResolution.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

#include "main/core/clsVariographyDirection.h"
#include "platform/forms/FormsSlider.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

TEST(RoseDegreeResolution, TypedDegreesMoveTheSliderAndBadOnesAreRefused) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  frmRoseDegreeResolution dialog;
  clsVariographyDirection direction;
  modRoseDiagram::RoseInput input;
  double chosen = 0;
  QTimer::singleShot(0, &dialog, [&] {
    EXPECT_EQ(dialog.txtbxCurrentResolution->text(), "2.5");
    // 180 / 72 = 2.5 degrees, the text checked above.
    EXPECT_EQ(dialog.sDegreeResolution->Value(), 72);
    dialog.txtbxCurrentResolution->setText("7");
    dialog.txtbxCurrentResolution_LostFocus();
    // 180 / 7 is about 25.7, which becomes the whole position 25; the text is then rewritten from
    // the slider as 180 / 25 = 7.2, so the typed 7 does not survive.
    EXPECT_EQ(dialog.sDegreeResolution->Value(), 25);
    EXPECT_EQ(dialog.txtbxCurrentResolution->text(), "7.2");
    // One entry below the range, one that is no number and one above the range. Each puts back the
    // last good text and leaves the slider alone, and each adds one of the three messages counted
    // below.
    for (const char *bad : {"0.5", "x", "181"}) {
      dialog.txtbxCurrentResolution->setText(bad);
      dialog.txtbxCurrentResolution_LostFocus();
      EXPECT_EQ(dialog.sDegreeResolution->Value(), 25) << bad;
      EXPECT_EQ(dialog.txtbxCurrentResolution->text(), "7.2") << bad;
    }
    dialog.cmbDrawRose_Click();
  });
  chosen = dialog.ShowTheForm(72, input, direction);
  EXPECT_EQ(chosen, 25);
  EXPECT_EQ(responder.promptTexts(), QStringList(3, "Resolution must be a numeric value between 1 and 180."));

  QTimer::singleShot(0, &dialog, [&] { dialog.close(); });
  // Closing the window and pressing Cancel both give -1, not the position 10 passed in, so a
  // caller can tell them from a choice.
  EXPECT_EQ(dialog.ShowTheForm(10, input, direction), -1);
  QTimer::singleShot(0, &dialog, [&] { dialog.cmbCancel_Click(); });
  EXPECT_EQ(dialog.ShowTheForm(10, input, direction), -1);
}

TEST(RoseDegreeResolution, TheTimeEstimateShowsItsWholeText) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  frmRoseDegreeResolution dialog;
  dialog.setFont(QFont("Liberation Sans", 8)); // the program's face
  clsVariographyDirection direction;
  direction.LagNumber = 8;
  direction.LagLength = 10;
  direction.LagTolerance = 5;
  direction.HorizontalAngleTolerance = 22.5;
  direction.HorizontalBandwidth = 1e10;
  modRoseDiagram::RoseInput input;
  for (int i = 0; i < 400; ++i) {
    // A 20 by 20 grid: i % 20 is the column and the whole-number division i / 20 is the row, so
    // sample 45 lies at 5 * 7 = 35 east and 2 * 6.5 = 13 north.
    input.eastings.push_back(i % 20 * 7.0);
    input.northings.push_back(i / 20 * 6.5);
    input.depths.push_back(0);
    input.values.push_back(std::sin(i * 0.37));
  }
  input.count = 400;
  QStringList shown;
  QTimer::singleShot(0, &dialog, [&] {
    // Goes through the button itself, so its connection to the handler is exercised too.
    dialog.cmbTimeCalculation->click();
    shown << dialog.txtTimeCalculation->text();
    dialog.cmbCancel_Click();
  });
  dialog.ShowTheForm(72, input, direction);
  // An assertion that stops the test here, because shown[0] is read below.
  ASSERT_EQ(shown.size(), 1);
  // 400 samples take far less than 0.05 s an increment: the shortest estimate.
  const QString start = "For the current resolution, the Rose Diagram needs about: ";
  EXPECT_EQ(shown[0], start + "3 seconds to display");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  QLabel &label = *dialog.txtTimeCalculation;
  for (const QPushButton *button : {dialog.cmbDrawRose, dialog.cmbCancel, dialog.cmdHelp}) {
    EXPECT_TRUE(dialog.rect().contains(button->geometry())) << button->text().toStdString();
    EXPECT_GT(button->geometry().top(), label.geometry().bottom()) << button->text().toStdString();
  }
  for (const QString &text : {shown[0], start + "12.5 minutes to display."}) {
    label.setText(text);
    // heightForWidth is the height the wrapped text needs at the label's present width; if it
    // exceeded the label's height, the last line would be cut off.
    EXPECT_LE(label.heightForWidth(label.width()), label.height()) << text.toStdString();
  }
}

} // namespace

#include "main/ui/model/frmShowCorrelationPlotFromARose.h"
#include "platform/forms/PictureBox.h"

namespace {

TEST(VariographyPlotWindow, HoldsItsPictureBoxWithAHiddenReferenceCircle) {
  frmShowCorrelationPlotFromARose window;
  EXPECT_EQ(window.windowTitle(), "Variography Plot");
  EXPECT_EQ(window.pbxPicturebox->parentWidget(), &window);
  // The window is never shown, so isVisible would be false for every child; isVisibleTo tells
  // whether the circle would appear along with the window.
  EXPECT_FALSE(window.shpReferenceCircle->isVisibleTo(&window));
  EXPECT_TRUE(window.pbxPicturebox->AutoRedraw);
}

} // namespace
