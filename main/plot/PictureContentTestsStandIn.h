#pragma once
// Default answers about picture contents while the plot set-up is not built: no content
// is known to have any property, so nothing is offered that depends on one.
#include "main/plot/PictureContentTests.h"

namespace plot {

class PictureContentTestsStandIn : public PictureContentTests {
public:
  bool PictureContentContainsEstimatedValues(long, long, long) const override { return false; }
  bool PictureContentIsBasedOnAGridDefinition(long, long, long) const override { return false; }
  bool PictureContentUsesTheInterpolant(long, long, long) const override { return false; }
  bool PictureContentIsDataPlot(long, long) const override { return false; }
  bool PictureContentColorsDataByValue(long, long, long, bool, bool) const override { return false; }
  bool PictureContentHasNoColorLegend(long) const override { return false; }
};

} // namespace plot
