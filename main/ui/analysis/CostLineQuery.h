#pragma once
// The "Line Inquiry" window over one curve of the current picture (a cost curve or a CDF):
// the analyst reads the curve's values at chosen points.
#include <string>
#include <vector>

namespace analysis {

class CostLineQuery {
public:
  virtual ~CostLineQuery() = default;
  // Shows the window modally over the curve's x and y values (1-based, entry 0 unused)
  // with the axis number formats of the current picture.
  virtual void ShowTheForm(const std::vector<double> &xValues, const std::vector<double> &yValues,
                           const std::string &xFormat, const std::string &yFormat) = 0;
};

// The window in use; never null.
CostLineQuery &CurrentCostLineQuery();
// Installs the window (nullptr restores the default); gives the previous one.
CostLineQuery *SetCostLineQuery(CostLineQuery *query);

} // namespace analysis
