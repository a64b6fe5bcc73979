#include "main/plot/PictureDispatcherLibrary.h"

#include "main/model/PictureProducers.h"
#include "main/plot/DrawDispatch.h"
#include "main/plot/PictureContents.h"
#include "main/plot/PictureDispatcherWindows.h"
#include "main/plot/PictureRun.h"

namespace plot {

DrawHalf DrawDispatchHalf() {
  return {DrawCurrentPicture, DrawCurrentPictureOnThePrinter, CurrentMapScaleSize};
}

PictureDispatcherLibrary::PictureDispatcherLibrary(DrawHalf drawHalf) : mDrawHalf(std::move(drawHalf)) {}

namespace {
// Marks the dispatcher as computing until the picture is drawn (the run's draw ends it, so
// that what follows a draw, such as the new-samples picture's nested redraw, may run) or
// the call ends in any way.
class ComputingScope {
public:
  explicit ComputingScope(bool &computing) : mComputing(computing) { mComputing = true; }
  ~ComputingScope() { mComputing = false; }
  ComputingScope(const ComputingScope &) = delete;
  ComputingScope &operator=(const ComputingScope &) = delete;

private:
  bool &mComputing;
};
} // namespace

void PictureDispatcherLibrary::InitiateMajorMappingFunctions(long pictureContent) {
  if (mComputing)
    return;
  PictureDispatcherWindows &windows = CurrentPictureDispatcherWindows();
  windows.ResetThePlotWindow();
  const PictureBranch branch = BranchOfContent(pictureContent);
  PictureRun run(pictureContent, windows, model::CurrentPictureProducers(), [this] {
    mComputing = false;
    mDrawHalf.draw();
  });
  if (!branch) {
    run.Tail();
    return;
  }
  ComputingScope computing(mComputing);
  branch(run);
}

void PictureDispatcherLibrary::MasterGraphControl() {
  mDrawHalf.draw();
}

void PictureDispatcherLibrary::MasterGraphControlOnThePrinter(bool drawIn2D) {
  mDrawHalf.print(drawIn2D);
}

void PictureDispatcherLibrary::MapScaleSize(double &scaleWidth, double &scaleHeight) const {
  mDrawHalf.mapScaleSize(scaleWidth, scaleHeight);
}

} // namespace plot
