// The one in use: a new "Line Inquiry" window for every inquiry, released afterwards, so
// nothing typed survives to the next one.
#include "main/ui/analysis/CostLineQuery.h"

#include "main/ui/analysis/frmCostLineQuery.h"

namespace analysis {

namespace {

class LineInquiryWindow : public CostLineQuery {
public:
  void ShowTheForm(const std::vector<double> &xValues, const std::vector<double> &yValues,
                   const std::string &xFormat, const std::string &yFormat, CurveEnds ends) override {
    frmCostLineQuery window;
    window.ShowTheForm(xValues, yValues, xFormat, yFormat, ends);
  }
};

CostLineQuery *gInstalled = nullptr;

} // namespace

CostLineQuery &CurrentCostLineQuery() {
  static LineInquiryWindow window;
  return gInstalled ? *gInstalled : window;
}

CostLineQuery *SetCostLineQuery(CostLineQuery *query) {
  CostLineQuery *previous = &CurrentCostLineQuery();
  gInstalled = query;
  return previous;
}

} // namespace analysis
