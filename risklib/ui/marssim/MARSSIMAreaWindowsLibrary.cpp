#include "risklib/marssim/MARSSIMAreaWindows.h"
#include "risklib/ui/LibraryWindows.h"
#include "risklib/ui/marssim/frmMARSSIMGetArea.h"
#include "risklib/ui/marssim/frmMARSSIMGetAreaFactor.h"

namespace {

// The library's two lookups: a new window for every lookup.
class MARSSIMAreaWindowsLibrary : public MARSSIMAreaWindows {
public:
  bool GetAreaFactor(const std::vector<double> &areas, const std::vector<double> &areaFactors,
                     double suggestedArea, double &chosenAreaFactor) override {
    frmMARSSIMGetAreaFactor window;
    bool ok = false;
    window.InitializeForm(areas, areaFactors, suggestedArea, chosenAreaFactor, ok);
    return ok;
  }
  bool GetArea(const std::vector<double> &areas, const std::vector<double> &areaFactors,
               double suggestedAreaFactor, double &chosenArea) override {
    frmMARSSIMGetArea window;
    bool ok = false;
    window.InitializeForm(areas, areaFactors, chosenArea, suggestedAreaFactor, ok);
    return ok;
  }
};

} // namespace

template <> std::unique_ptr<MARSSIMAreaWindows> plova::MakeWindow<MARSSIMAreaWindows>() {
  return std::make_unique<MARSSIMAreaWindowsLibrary>();
}
