#include "main/ui/frmGeobayesianSetupScreen.h"

#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/forms/HelpViewer.h"
#include "tests/main/analysis/PriorCreationFake.h"

namespace {

// Installs a prior creation for the length of a test.
class ScopedPriorCreation {
public:
  explicit ScopedPriorCreation(analysis::PriorCreation &creation)
      : mPrevious(analysis::SetPriorCreation(&creation)) {}
  ~ScopedPriorCreation() { analysis::SetPriorCreation(mPrevious); }
  ScopedPriorCreation(const ScopedPriorCreation &) = delete;
  ScopedPriorCreation &operator=(const ScopedPriorCreation &) = delete;

private:
  analysis::PriorCreation *mPrevious;
};

TEST(GeobayesianSetupScreenTest, OkCreatesPriorWhileOpenThenUnloads) {
  frmGeobayesianSetupScreen screen;
  EXPECT_EQ(screen.windowTitle(), "Setup Geobayesian Approach");
  EXPECT_EQ(screen.Label3->text(), "If you want to continue, press the OK button.");
  EXPECT_EQ(forms::HelpViewer::HelpContextID(&screen), 1501);
  PriorCreationFake creation;
  ScopedPriorCreation installed(creation);
  bool openDuringCreation = false;
  creation.onCreate = [&] { openDuringCreation = screen.isVisible() && screen.IsLoaded(); };
  QTimer::singleShot(0, &screen, [&] { screen.Command1_Click(); });
  screen.ShowModal();
  EXPECT_EQ(creation.creations, 1);
  EXPECT_TRUE(openDuringCreation);
  EXPECT_FALSE(screen.IsLoaded());
  EXPECT_FALSE(screen.isVisible());
}

TEST(GeobayesianSetupScreenTest, CancelAndCloseBoxCreateNoPrior) {
  for (bool useCloseBox : {false, true}) {
    SCOPED_TRACE(useCloseBox);
    frmGeobayesianSetupScreen screen;
    PriorCreationFake creation;
    ScopedPriorCreation installed(creation);
    QTimer::singleShot(0, &screen, [&] {
      if (useCloseBox)
        screen.close();
      else
        screen.Command2_Click();
    });
    screen.ShowModal();
    EXPECT_EQ(creation.creations, 0);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(screen.IsLoaded());
  }
}

} // namespace
