// The draw dispatcher reaches the main form and its plot window through the windows that
// start-up installs: a picture that fails turns the plot window into the error screen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QStatusBar>

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/DrawDispatch.h"
#include "main/plot/MasterGraphControl.h"
#include "main/plot/PlotWindowSeam.h"
#include "main/plot/PrinterSeam.h"
#include "main/plot/WindowControls.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

using namespace modGlobalVariables;

// Installs nothing itself, so the program's start-up must have run before it in this process.
TEST(DrawWindows, StartUpInstallsTheMainFormAndItsPlotWindow) {
  auto &frame = frmTheMainForm::DefaultInstance();
  // These two stop the test on null because the lines below dereference both pointers.
  ASSERT_NE(plot::DrawMainWindow(), nullptr);
  ASSERT_NE(plot::DrawPlotWindow(), nullptr);
  EXPECT_EQ(plot::DrawMainWindow()->StatusBar(), static_cast<QObject *>(frame.statusBar()));
  EXPECT_EQ(&plot::DrawPlotWindow()->GraphicsPictureBox(),
            static_cast<forms::Canvas *>(frame.Map().GraphicsPictureBox));
  EXPECT_EQ(plot::DrawPlotWindow()->ReferenceCircle(),
            static_cast<QObject *>(frame.Map().shpReferenceCircle));
  EXPECT_NE(plot::DrawPlotWindow()->Fillers(), nullptr);
}

TEST(DrawWindows, AFailingPictureShowsThePlotWindowsErrorScreen) {
  forms::ScriptedResponder responder;
  // Takes the prompts for as long as the test runs, so that a message box cannot wait for a user.
  forms::ScopedResponder scoped{responder};
  auto &frame = frmTheMainForm::DefaultInstance();
  // The main form and the flag are shared with other tests, so both signs of the error screen are
  // cleared before the draw.
  frame.Map().Label1->hide();
  gbNullPictureShown = false;
  // This copy outlives the reset and is put back after the draw, since later tests use the same
  // session.
  const auto properties = kova::CurrentSession().Records().pictureProperties;
  kova::CurrentSession()
      .Records()
      .pictureProperties.reset(); // the data symbols cannot be set: the draw fails
  glPictureContent = 8;
  plot::DrawCurrentPicture();
  // Back to 0, the content for which the dispatcher draws nothing.
  glPictureContent = 0;
  kova::CurrentSession().Records().pictureProperties = properties;
  EXPECT_TRUE(gbNullPictureShown);
  // Asks for the label's own hidden flag; isVisible would also be false whenever the main form is
  // not on screen.
  EXPECT_FALSE(frame.Map().Label1->isHidden()) << "the error screen is shown";
}

TEST(DrawWindows, WhatFailedWhileDrawingIsToldInAMessageBoxEach) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  plot::DrawMainWindow()->TellDrawingFailure("The overlay file was not found.");
  plot::DrawMainWindow()->TellDrawingFailure("An unexpected error occurred while drawing the GIS maps.");
  // Comparing the whole list checks the order too, and fails if two failures share a box or one is
  // dropped.
  EXPECT_EQ(responder.promptTexts(),
            (QStringList{"The overlay file was not found.",
                         "An unexpected error occurred while drawing the GIS maps."}));
}

TEST(DrawWindows, StartUpInstallsThePrinterAndTheWindowControlsForThePictures) {
  EXPECT_NE(plot::InstalledPrinter(), nullptr);
  auto &frame = frmTheMainForm::DefaultInstance();
  // Qt's width is in pixels, so an answer in another unit, such as twips, would not match.
  EXPECT_EQ(plot::InstalledWindowControls().WidthInPixels(*frame.Map().shpReferenceCircle),
            frame.Map().shpReferenceCircle->width());
  EXPECT_EQ(plot::DrawPlotWindow()->HelpFile(), forms::HelpViewer::instance().helpFile().toStdString());
}

TEST(DrawWindows, NothingToDrawTouchesNothing) {
  auto &frame = frmTheMainForm::DefaultInstance();
  // A marker text: a dispatcher that wrote or cleared this panel before finding nothing to draw
  // would replace it.
  frame.StatusBar1Panels[2]->setText("kept");
  glPictureContent = 0;
  plot::DrawCurrentPicture();
  EXPECT_EQ(frame.StatusBar1Panels[2]->text(), "kept");
}

} // namespace
