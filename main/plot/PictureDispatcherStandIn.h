#pragma once
// Default dispatcher while the picture producers and renderers are not built: a requested
// picture is not produced and the analyst is told so; a redraw has nothing to draw.
#include "main/plot/PictureDispatcher.h"

namespace plot {

class PictureDispatcherStandIn : public PictureDispatcher {
public:
  void InitiateMajorMappingFunctions(long pictureContent) override;
  void MasterGraphControl() override {}
};

} // namespace plot
