#include "risklib/common/NotAvailable.h"
#include "risklib/humanhealth/HumanHealth.h"
#include "risklib/humanhealth/frmHHSetExposureParametersWater.h"

namespace {

constexpr long kSurfaceWater = 1, kGroundwater = 3;

// The parameter editors of the library: the exposure parameters of the water media. The
// soil and sediment exposure editor and the contaminant editors are not built yet and say so.
class HumanHealthLibrary : public HumanHealth {
public:
  void SetHumanHealthExposureParameters(dao::Database &db, long mediaId, const std::string &reportFolder,
                                        const std::string &workingReport) override {
    if (mediaId == kSurfaceWater || mediaId == kGroundwater) {
      frmHHSetExposureParametersWater window;
      window.setDatabase(db);
      window.ShowTheForm(mediaId, reportFolder, workingReport);
      return;
    }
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

template <> std::unique_ptr<HumanHealth> plova::MakeDefault<HumanHealth>() {
  return std::make_unique<HumanHealthLibrary>();
}
