/*
 * Checks that OK on the setup screen runs the creation callback once, while the screen is still
 * open, and that Cancel and the close box never run it. The callback is passed to the constructor,
 * and a timer presses the button inside ShowModal.
 */
#include "main/ui/frmGeobayesianSetupScreen.h"

#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include "main/core/clsMediaData.h"
#include "platform/forms/HelpViewer.h"

namespace {

TEST(GeobayesianSetupScreenTest, OkCreatesPriorWhileOpenThenUnloads) {
  int creations = 0;
  bool openDuringCreation = false;
  // The callback needs the screen, which does not exist yet when the lambda is written, so it goes
  // through this pointer. It must be set before OK is pressed.
  frmGeobayesianSetupScreen *shown = nullptr;
  frmGeobayesianSetupScreen screen([&] {
    ++creations;
    openDuringCreation = shown->isVisible() && shown->IsLoaded();
  });
  shown = &screen;
  EXPECT_EQ(screen.windowTitle(), "Setup Geobayesian Approach");
  EXPECT_EQ(screen.Label3->text(), "If you want to continue, press the OK button.");
  // The window names the data category and the command that the program really offers.
  const QString guide = screen.Label2->text();
  // The expected category name is read from clsMediaData for id 8, so renaming the category
  // without updating the guide text fails here.
  EXPECT_TRUE(guide.contains(QString::fromStdString(clsMediaData().FullMediaName(8)))) << guide.toStdString();
  EXPECT_TRUE(guide.contains("Tools > Add Geobayesian Data")) << guide.toStdString();
  EXPECT_EQ(forms::HelpViewer::HelpContextID(&screen), 1501);
  QTimer::singleShot(0, &screen, [&] { screen.Command1_Click(); });
  screen.ShowModal();
  EXPECT_EQ(creations, 1);
  EXPECT_TRUE(openDuringCreation);
  EXPECT_FALSE(screen.IsLoaded());
  EXPECT_FALSE(screen.isVisible());
}

TEST(GeobayesianSetupScreenTest, CancelAndCloseBoxCreateNoPrior) {
  for (bool useCloseBox : {false, true}) {
    SCOPED_TRACE(useCloseBox);
    int creations = 0;
    frmGeobayesianSetupScreen screen([&] { ++creations; });
    QTimer::singleShot(0, &screen, [&] {
      if (useCloseBox)
        screen.close();
      else
        screen.Command2_Click();
    });
    screen.ShowModal();
    EXPECT_EQ(creations, 0);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(screen.IsLoaded());
  }
}

} // namespace
