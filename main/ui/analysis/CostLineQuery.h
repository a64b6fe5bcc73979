#pragma once
// The "Line Inquiry" window over one curve of the current picture (a cost curve or a CDF):
// the analyst reads the curve's values at chosen points.
#include <string>
#include <vector>

namespace analysis {

// What a curve is known to hold beyond its ends in x: its end point's y (a cost curve whose
// goals beyond an end clean as much as at that end), or nothing.
struct CurveEnds {
  bool belowHoldsTheEnd = false;
  bool aboveHoldsTheEnd = false;
  bool operator==(const CurveEnds &) const = default;
};

class CostLineQuery {
public:
  virtual ~CostLineQuery() = default;
  // Shows the window modally over the curve's x and y values (1-based, entry 0 unused)
  // with the axis number formats of the current picture.
  virtual void ShowTheForm(const std::vector<double> &xValues, const std::vector<double> &yValues,
                           const std::string &xFormat, const std::string &yFormat, CurveEnds ends) = 0;
};

// The window in use; never null.
CostLineQuery &CurrentCostLineQuery();
// Installs the window (nullptr restores the default); gives the previous one.
CostLineQuery *SetCostLineQuery(CostLineQuery *query);

} // namespace analysis
