#pragma once
// Default while the "Polygon Data" window is not built: the analyst is told that it is not
// available yet.
#include "main/ui/site/PolygonDataWindow.h"
#include "platform/forms/MsgBox.h"

namespace site {

class PolygonDataWindowStandIn : public PolygonDataWindow {
public:
  void ShowPolygonStructureData(colLayer &, const std::string &) override {
    forms::MsgBox("The Polygon Data window is not available yet.", forms::vbInformation);
  }
};

} // namespace site
