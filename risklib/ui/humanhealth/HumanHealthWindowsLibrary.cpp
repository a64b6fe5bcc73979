// The human-health parameter editors' windows, each made for one call, shown modally and
// released.
#include "risklib/humanhealth/HumanHealthWindows.h"
#include "risklib/ui/LibraryWindows.h"
#include "risklib/ui/humanhealth/frmHHSetContaminantParameters.h"
#include "risklib/ui/humanhealth/frmHHSetContaminantToxicity.h"
#include "risklib/ui/humanhealth/frmHHSetExposureParametersSoil.h"
#include "risklib/ui/humanhealth/frmHHSetExposureParametersWater.h"

namespace {

// Serves both contaminant editors, which take the same inputs. A window class used here needs
// setDatabase, the two Contaminant fields and a ShowTheForm taking two strings. The database,
// choices and selection are set before the form is shown.
template <class Window>
void ShowContaminantWindow(dao::Database &db, std::vector<std::string> choices, const std::string &selected,
                           const std::string &reportFolder, const std::string &workingReport) {
  Window window;
  window.setDatabase(db);
  // The list was received by value, so moving it on saves a copy and does not empty a list the
  // caller kept.
  window.ContaminantChoices = std::move(choices);
  window.ContaminantSelected = selected;
  window.ShowTheForm(reportFolder, workingReport);
}

// The exposure editors take a medium number in place of a contaminant list. The window is a local
// object and is destroyed on return, so the next call starts with a new one.
template <class Window>
void ShowExposureWindow(dao::Database &db, long mediaId, const std::string &reportFolder,
                        const std::string &workingReport) {
  Window window;
  window.setDatabase(db);
  window.ShowTheForm(mediaId, reportFolder, workingReport);
}

// Picks the window class for each editor and leaves the rest to the two templates above. It holds
// no state between calls.
class HumanHealthWindowsLibrary : public HumanHealthWindows {
public:
  void EditExposureParameters(dao::Database &db, ExposureMedia media, long mediaId,
                              const std::string &reportFolder, const std::string &workingReport) override {
    // Water has its own editor; any other medium opens the soil one. The medium number is passed
    // on unchanged in both cases.
    if (media == ExposureMedia::Water)
      ShowExposureWindow<frmHHSetExposureParametersWater>(db, mediaId, reportFolder, workingReport);
    else
      ShowExposureWindow<frmHHSetExposureParametersSoil>(db, mediaId, reportFolder, workingReport);
  }
  void EditContaminantToxicity(dao::Database &db, std::vector<std::string> choices,
                               const std::string &selected, const std::string &reportFolder,
                               const std::string &workingReport) override {
    ShowContaminantWindow<frmHHSetContaminantToxicity>(db, std::move(choices), selected, reportFolder,
                                                       workingReport);
  }
  void EditContaminantParameters(dao::Database &db, std::vector<std::string> choices,
                                 const std::string &selected, const std::string &reportFolder,
                                 const std::string &workingReport) override {
    ShowContaminantWindow<frmHHSetContaminantParameters>(db, std::move(choices), selected, reportFolder,
                                                         workingReport);
  }
};

} // namespace

// Gives callers the library's windows through the HumanHealthWindows base class, as the class
// itself cannot be named outside this file.
template <> std::unique_ptr<HumanHealthWindows> plova::MakeWindow<HumanHealthWindows>() {
  return std::make_unique<HumanHealthWindowsLibrary>();
}
