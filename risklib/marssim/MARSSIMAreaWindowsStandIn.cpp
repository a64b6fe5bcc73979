/*
 * Answers both picking requests with a message naming the choice and returns false, as a cancelled
 * window would.
 */
#include "risklib/common/NotAvailable.h"
#include "risklib/marssim/MARSSIMAreaWindows.h"

namespace {

// The area and area factor pickers until they are built: nothing is picked.
class MARSSIMAreaWindowsStandIn : public MARSSIMAreaWindows {
public:
  // The last parameter is not written, so the caller's factor keeps its value, as the interface
  // promises when the result is false.
  bool GetAreaFactor(const std::vector<double> &, const std::vector<double> &, double, double &) override {
    plova::SayNotAvailable("Picking the area factor from the workbook's table");
    return false;
  }
  bool GetArea(const std::vector<double> &, const std::vector<double> &, double, double &) override {
    plova::SayNotAvailable("Picking the grid area from the workbook's table");
    return false;
  }
};

} // namespace

template <> std::unique_ptr<MARSSIMAreaWindows> plova::MakeDefault<MARSSIMAreaWindows>() {
  return std::make_unique<MARSSIMAreaWindowsStandIn>();
}
