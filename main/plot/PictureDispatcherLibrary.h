#pragma once
// The picture dispatcher: turns a picture content number into a computed and drawn picture.
// It resets the plot window, runs the content's branch (frame, parameter check, producer,
// error screen or draw) and finishes with the command state, "Ready." and the
// autodocumentation step. Numbers without a branch are only reset and finished. While a
// picture is being computed (producers pump window events under their progress windows)
// a further request returns at once, so that no run refills the result arrays under
// another; the drawing calls go to the draw half.
#include <functional>

#include "main/plot/PictureDispatcher.h"

namespace plot {

// The draw half the dispatcher hands its drawing to.
struct DrawHalf {
  std::function<void()> draw;
  std::function<void(bool)> print;
  std::function<void(double &, double &)> mapScaleSize;
};

// The draw dispatcher's functions.
DrawHalf DrawDispatchHalf();

class PictureDispatcherLibrary : public PictureDispatcher {
public:
  explicit PictureDispatcherLibrary(DrawHalf drawHalf = DrawDispatchHalf());

  void InitiateMajorMappingFunctions(long pictureContent) override;
  void MasterGraphControl() override;
  void MasterGraphControlOnThePrinter(bool drawIn2D) override;
  void MapScaleSize(double &scaleWidth, double &scaleHeight) const override;

  // True while a picture is being computed.
  bool IsComputing() const { return mComputing; }

private:
  DrawHalf mDrawHalf;
  bool mComputing = false;
};

} // namespace plot
