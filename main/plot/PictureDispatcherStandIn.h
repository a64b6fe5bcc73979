#pragma once
// Default dispatcher until every step form is filled from the project before its values are
// stored back (producing a picture stores the step forms into the settings, and opening a
// project asks for a picture): a requested picture is not produced and the analyst is told
// so, once: every goal change and project load asks for a picture, and a message at each of
// them would stand in the way of the work that can be done. Redraws and printing go to the
// draw dispatcher. The producing dispatcher is PictureDispatcherLibrary.
#include "main/plot/PictureDispatcher.h"

namespace plot {

class PictureDispatcherStandIn : public PictureDispatcher {
public:
  void InitiateMajorMappingFunctions(long pictureContent) override;
  void MasterGraphControl() override;
  void MasterGraphControlOnThePrinter(bool drawIn2D) override;
  void MapScaleSize(double &scaleWidth, double &scaleHeight) const override;

private:
  bool mTold = false;
};

} // namespace plot
