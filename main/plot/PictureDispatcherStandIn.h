#pragma once
// Default dispatcher while the picture producers and renderers are not built: a requested
// picture is not produced and the analyst is told so, once: every goal change and project
// load asks for a picture, and a message at each of them would stand in the way of the
// work that can be done. A redraw has nothing to draw. Printing a picture fails with a
// description that says it is not available yet, so the print command reports it.
#include "main/plot/PictureDispatcher.h"

namespace plot {

class PictureDispatcherStandIn : public PictureDispatcher {
public:
  void InitiateMajorMappingFunctions(long pictureContent) override;
  void MasterGraphControl() override {}
  void MasterGraphControlOnThePrinter(bool) override;

private:
  bool mTold = false;
};

} // namespace plot
