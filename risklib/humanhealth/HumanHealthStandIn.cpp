/*
 * Serves HumanHealth with editors that only report themselves unavailable: each override ignores
 * its arguments, so no database is read or changed, and control returns to the caller after the
 * message.
 */
#include "risklib/common/NotAvailable.h"
#include "risklib/humanhealth/HumanHealth.h"

namespace {

// The parameter editors until they are built.
class HumanHealthStandIn : public HumanHealth {
public:
  void SetHumanHealthExposureParameters(dao::Database &, long, const std::string &,
                                        const std::string &) override {
    plova::SayNotAvailable("Editing the scenario parameters");
  }
  void SetHumanHealthContaminantToxicity(dao::Database &, const std::string &, const std::string &,
                                         const std::string &) override {
    plova::SayNotAvailable("Editing the toxicological parameters");
  }
  void SetHumanHealthContaminantParameters(dao::Database &, const std::string &, const std::string &,
                                           const std::string &) override {
    plova::SayNotAvailable("Editing the physical parameters");
  }
};

} // namespace

// A full specialization that is not inline: a second definition in the same program breaks the
// one-definition rule, so just one maker for HumanHealth may be linked.
template <> std::unique_ptr<HumanHealth> plova::MakeDefault<HumanHealth>() {
  return std::make_unique<HumanHealthStandIn>();
}
