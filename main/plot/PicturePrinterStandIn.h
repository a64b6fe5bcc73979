#pragma once
// Default picture printer while the renderers are not built: nothing can be drawn, so
// nothing is printed, and the analyst is told so rather than given an empty page.
#include "main/plot/PicturePrinter.h"

namespace plot {

class PicturePrinterStandIn : public PicturePrinter {
public:
  bool PrintCurrentPicture(bool drawIn2D) override;
};

} // namespace plot
