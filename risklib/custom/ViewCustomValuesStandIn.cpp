#include "risklib/common/NotAvailable.h"
#include "risklib/custom/ViewCustomValues.h"

namespace {

// The custom values view until it is built.
class ViewCustomValuesStandIn : public ViewCustomValues {
public:
  void ShowValues(const std::string &, const std::string &) override {
    plova::SayNotAvailable("The custom values table");
  }
};

} // namespace

template <> std::unique_ptr<ViewCustomValues> plova::MakeDefault<ViewCustomValues>() {
  return std::make_unique<ViewCustomValuesStandIn>();
}
