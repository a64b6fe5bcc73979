#pragma once
// The two windows that pick from a table of areas and area factors (parallel lists, one
// entry per row of the table): the area factor of a grid area, or the grid area of an area
// factor, chosen from the list or interpolated from a typed value.
#include <memory>
#include <vector>

#include "risklib/common/ObjectFactory.h"

class MARSSIMAreaWindows {
public:
  virtual ~MARSSIMAreaWindows() = default;
  // Starts from the suggested area; true with the chosen area factor after OK, false (and
  // the factor as it was) after Cancel.
  virtual bool GetAreaFactor(const std::vector<double> &areas, const std::vector<double> &areaFactors,
                             double suggestedArea, double &chosenAreaFactor) = 0;
  // Starts from the suggested area factor; true with the window's current grid area after
  // OK, false (and the area as it was) after Cancel.
  virtual bool GetArea(const std::vector<double> &areas, const std::vector<double> &areaFactors,
                       double suggestedAreaFactor, double &chosenArea) = 0;
};

// A window of the library implements it: the windows library installs its maker.
template <> inline std::unique_ptr<MARSSIMAreaWindows> plova::MakeDefault<MARSSIMAreaWindows>() {
  return plova::WindowMaker<MARSSIMAreaWindows>::Make("MARSSIMAreaWindows");
}
