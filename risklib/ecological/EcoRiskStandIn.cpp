/*
 * Answers the calls of the terrestrial exposure interface with a message naming the feature, and
 * neither computes a dose nor touches a database. MakeDefault hands out this class, so code that
 * asks for the default EcoRisk gets these answers. Where a method reports through flags, they are
 * set to say that no result was produced.
 */
#include "risklib/common/NotAvailable.h"
#include "risklib/ecological/EcoRisk.h"

namespace {

// The terrestrial exposure until it is built.
class EcoRiskStandIn : public EcoRisk {
public:
  void ShowDailyExposureDose(long, const std::vector<std::string> &, const std::vector<double> &,
                             dao::Database &, const std::string &, const std::string &) override {
    plova::SayNotAvailable("The daily exposure dose");
  }
  void KOVARetrieveDailyDose(const std::string &, const std::vector<double> &, long, dao::Database &,
                             std::string &, std::string &, std::string &, std::array<bool, 5> &,
                             std::vector<double> &, bool &cancelled, bool) override {
    // Only this flag is written; the dose vector and the text outputs keep what the caller put in
    // them, so they mean nothing after the call.
    cancelled = true;
    plova::SayNotAvailable("Computing ecological daily doses");
  }
  void KOVARetrieveDailyDosePRGforGivenTRV(const std::string &, long, dao::Database &, std::string &,
                                           std::string &, double, double &, bool &exists, std::string &,
                                           std::array<bool, 5> &, bool &cancelled, bool) override {
    // Both flags are set, so a caller that tests either one learns that the numeric output was not
    // filled.
    exists = false;
    cancelled = true;
    plova::SayNotAvailable("Looking up an ecological benchmark or dose-based value");
  }
  void SetTerrestrialExposureParameters(dao::Database &, const std::string &, const std::string &) override {
    plova::SayNotAvailable("Editing the terrestrial exposure parameters");
  }
  void SetTerrestrialContaminantParameters(dao::Database &, const std::string &, const std::string &,
                                           const std::string &) override {
    plova::SayNotAvailable("Editing the terrestrial contaminant parameters");
  }
};

} // namespace

template <> std::unique_ptr<EcoRisk> plova::MakeDefault<EcoRisk>() {
  return std::make_unique<EcoRiskStandIn>();
}
