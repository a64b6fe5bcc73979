#include "main/ui/model/frmRoseDegreeResolution.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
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
    EXPECT_EQ(dialog.sDegreeResolution->Value(), 72);
    dialog.txtbxCurrentResolution->setText("7");
    dialog.txtbxCurrentResolution_LostFocus();
    EXPECT_EQ(dialog.sDegreeResolution->Value(), 25);
    EXPECT_EQ(dialog.txtbxCurrentResolution->text(), "7.2");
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
  EXPECT_EQ(dialog.ShowTheForm(10, input, direction), -1);
  QTimer::singleShot(0, &dialog, [&] { dialog.cmbCancel_Click(); });
  EXPECT_EQ(dialog.ShowTheForm(10, input, direction), -1);
}

} // namespace

#include "main/ui/model/frmShowCorrelationPlotFromARose.h"
#include "platform/forms/PictureBox.h"

namespace {

TEST(VariographyPlotWindow, HoldsItsPictureBoxWithAHiddenReferenceCircle) {
  frmShowCorrelationPlotFromARose window;
  EXPECT_EQ(window.windowTitle(), "Variography Plot");
  EXPECT_EQ(window.pbxPicturebox->parentWidget(), &window);
  EXPECT_FALSE(window.shpReferenceCircle->isVisibleTo(&window));
  EXPECT_TRUE(window.pbxPicturebox->AutoRedraw);
}

} // namespace
