/*
 * Answers the three Show calls with a message naming the table asked for; the folder texts and the
 * inputs set on the object are not read, no table is computed, and KOVAHTMLReportWasUpdated is not
 * raised.
 */
#include "risklib/common/NotAvailable.h"
#include "risklib/humanhealth/HumanHealthTable.h"

namespace {

// The human-health tables until the risk engine is built.
class HumanHealthTableStandIn : public HumanHealthTable {
public:
  void ShowTabularPRGs(const std::string &, const std::string &, const std::string &) override {
    plova::SayNotAvailable("The PRG table");
  }
  void ShowTabularScreen(const std::string &, const std::string &, const std::string &) override {
    plova::SayNotAvailable("The PRG screen table");
  }
  void ShowTabularRisk(const std::string &, const std::string &, const std::string &) override {
    plova::SayNotAvailable("The risk table");
  }
};

} // namespace

template <> std::unique_ptr<HumanHealthTable> plova::MakeDefault<HumanHealthTable>() {
  return std::make_unique<HumanHealthTableStandIn>();
}
