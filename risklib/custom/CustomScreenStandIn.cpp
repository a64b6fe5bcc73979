#include "risklib/common/NotAvailable.h"
#include "risklib/custom/CustomScreen.h"

namespace {

// The custom screening until it is built.
class CustomScreenStandIn : public CustomScreen {
public:
  void ShowScreeningResults(const std::string &, const std::string &) override {
    plova::SayNotAvailable("The custom screen table");
  }
};

} // namespace

template <> std::unique_ptr<CustomScreen> plova::MakeDefault<CustomScreen>() {
  return std::make_unique<CustomScreenStandIn>();
}
