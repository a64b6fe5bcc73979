// The plot tests run with the printer and the window controls that start-up installs for
// the pictures, so that a picture drawn on a printer surface or beside real widgets behaves
// as it does in the program.
#include <gtest/gtest.h>

#include "main/ui/plot/PicturePrinter.h"
#include "main/ui/plot/PictureWindowControls.h"

namespace {

class PictureSeamsEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    uiplot::InstallPicturePrinter();
    uiplot::InstallPictureWindowControls();
  }
};

const ::testing::Environment *const gInstalled =
    ::testing::AddGlobalTestEnvironment(new PictureSeamsEnvironment);

} // namespace
