// The ecological risk's windows, each made for one call, shown modally and released.

#include "platform/dao/Database.h"
#include "risklib/common/modFileFunctions.h"
#include "risklib/ecological/EcologicalWindows.h"
#include "risklib/ui/LibraryWindows.h"
#include "risklib/ui/ecological/EcoBenchmarkPresenter.h"
#include "risklib/ui/ecological/EcoBrowseDialog.h"
#include "risklib/ui/ecological/EcoFileChoice.h"
#include "risklib/ui/ecological/clsEcoSOTRV.h"
#include "risklib/ui/ecological/frmEcoBenchmarkScreening.h"
#include "risklib/ui/ecological/frmEcoBenchmarkShow.h"
#include "risklib/ui/ecological/frmEcoBrowseHistograms.h"
#include "risklib/ui/ecological/frmEcoBrowseTables.h"
#include "risklib/ui/ecological/frmEcoHistogramChart.h"
#include "risklib/ui/ecological/frmEcoSelectTerrestrialPathways.h"
#include "risklib/ui/ecological/frmEcoSetPhysicalParameters.h"
#include "risklib/ui/ecological/frmEcoSetTerrModelingContaminantParameters.h"
#include "risklib/ui/ecological/frmEcoSetTerrSpeciesExposureParameters.h"
#include "risklib/ui/ecological/frmEcoShowTerrDailyExposureDose.h"
#include "risklib/ui/ecological/frmEcoShowTerrDailyRadDose.h"
#include "risklib/ui/ecological/frmEcoShowTerrRiskRatio.h"
#include "risklib/ui/ecological/frmEcoTRVSelection.h"
#include "risklib/ui/ecological/frmEcoTRVShowSO.h"

namespace {

using modBenchmarkRoutines::GridKind;

// Media numbers that decide which site parameters a benchmark window gets; other media get neither
// the water values nor the sediment's organic carbon in ShowBenchmarks.
constexpr long kSurfaceWater = 1, kSediment = 4;

// Shows the source choice until the analyst is finished or cancels.
template <class Window>
std::vector<std::string> ChooseFrom(Window &choice, dao::Database &db, long medium, const std::string &table,
                                    bool &cancelled) {
  // Everything is set before the first show, because the window reads its choices only once, at
  // that moment.
  choice.setMediaType(medium);
  choice.SourceRecordSetName = table;
  choice.setDatabase(db);
  // An OK whose hierarchy edit was left unfinished hides the window with both flags off. The loop
  // then shows the same window again, its list still loaded.
  while (!choice.RetrieveCanceled() && !choice.Finished())
    choice.ShowModal();
  // The flag and a copy of the list are taken before Unload. Chosen returns a reference into the
  // window, which is gone once the caller returns.
  cancelled = choice.RetrieveCanceled();
  std::vector<std::string> chosen = choice.Chosen();
  choice.Unload();
  return chosen;
}

// Despite its name it opens nothing: it hands over the inputs the three terrestrial result windows
// share, and the caller shows the window. That leaves room for the risk ratio to add its TRVs in
// between.
template <class Window>
void ShowTerrestrialResult(Window &window, dao::Database &db, const std::vector<std::string> &analytes,
                           const std::vector<double> &concentrations,
                           const std::vector<std::string> &species) {
  window.setDatabase(db);
  window.setContaminantChoices(analytes);
  window.setConcentrations(concentrations);
  window.setSpeciesChoices(species);
}

// Implements the window interface with local objects, so no window carries state from one call to
// the next. The usual order is to set the inputs, show, read the results, then unload; results are
// read before Unload throughout.
class EcologicalWindowsLibrary : public EcologicalWindows {
public:
  PathwayChoice ChooseTerrestrialPathways(const std::vector<std::string> &species) override {
    frmEcoSelectTerrestrialPathways dialog;
    dialog.setSpeciesChoices(species);
    dialog.ShowModal();
    PathwayChoice choice;
    choice.species = dialog.SpeciesSelected;
    choice.sexAge = dialog.SexAgeSelected;
    choice.cancelled = dialog.RetrieveCanceled();
    // Entry 0 is a filler, so pathways count from 1: food, soil, dermal contact, inhalation. Soil
    // ingestion alone gives {false, false, true, false, false}.
    choice.pathways = {false, dialog.FoodIngestion, dialog.SoilIngestion, dialog.DermalContact,
                       dialog.Inhalation};
    // The choice has been filled by now, also after a cancel, so the caller has to look at
    // cancelled before using the rest.
    dialog.Unload();
    return choice;
  }

  // Any kind other than TRVs gets the benchmark screening. The result counts from 1: one chosen
  // source A comes back as {"", A}, and no choice as {""}.
  std::vector<std::string> ChooseSources(Sources kind, dao::Database &db, long medium,
                                         const std::string &sourceTable, bool &cancelled) override {
    if (kind == Sources::TRVs) {
      frmEcoTRVSelection choice;
      return ChooseFrom(choice, db, medium, sourceTable, cancelled);
    }
    frmEcoBenchmarkScreening choice;
    return ChooseFrom(choice, db, medium, sourceTable, cancelled);
  }

  // The report folder and working report pass straight through to the window, as in the other
  // methods that take them.
  void ShowDailyExposureDose(dao::Database &db, const std::vector<std::string> &analytes,
                             const std::vector<double> &concentrations,
                             const std::vector<std::string> &species, const std::string &reportFolder,
                             const std::string &workingReport) override {
    frmEcoShowTerrDailyExposureDose window;
    ShowTerrestrialResult(window, db, analytes, concentrations, species);
    window.ShowTheForm(reportFolder, workingReport);
    window.Unload();
  }

  void ShowDailyRiskRatio(dao::Database &db, const std::vector<std::string> &analytes,
                          const std::vector<double> &concentrations, const std::vector<std::string> &species,
                          const std::vector<double> &trvs) override {
    frmEcoShowTerrRiskRatio window;
    ShowTerrestrialResult(window, db, analytes, concentrations, species);
    window.setTRVs(trvs);
    // This call receives no report folder or working report from its caller, so the window gets
    // empty ones.
    window.ShowTheForm("", "");
    window.Unload();
  }

  // Takes the same steps as the exposure dose with another window; a change to the shared inputs
  // belongs in ShowTerrestrialResult, where it reaches all three.
  void ShowDailyRadDose(dao::Database &db, const std::vector<std::string> &analytes,
                        const std::vector<double> &concentrations, const std::vector<std::string> &species,
                        const std::string &reportFolder, const std::string &workingReport) override {
    frmEcoShowTerrDailyRadDose window;
    ShowTerrestrialResult(window, db, analytes, concentrations, species);
    window.ShowTheForm(reportFolder, workingReport);
    window.Unload();
  }

  void ShowSoilTRVs(dao::Database &db, std::shared_ptr<dao::Recordset> rows,
                    const std::vector<std::string> &analytes, const std::string &reportFolder,
                    const std::string &workingReport) override {
    clsEcoSOTRV presenter;
    presenter.SelectedAnalytes = analytes;
    // The recordset is moved into the call, so rows must not be used after this line.
    presenter.setSOTRVRecordset(std::move(rows));
    presenter.setDatabase(db);
    auto window = std::make_unique<frmEcoTRVShowSO>();
    // The presenter and the window each need the analytes, so both are given the same list.
    window->setSelectedAnalytes(analytes);
    // The owning pointer itself is passed, so the presenter can work on it; unlike the windows
    // made on the stack, this one gets no Unload here.
    presenter.ShowSoilTRVs(window, reportFolder, workingReport);
  }

  // Nothing is returned: the window works on the database it is given.
  void EditSpeciesExposureParameters(dao::Database &db, const std::vector<std::string> &species,
                                     const std::string &reportFolder,
                                     const std::string &workingReport) override {
    frmEcoSetTerrSpeciesExposureParameters window;
    window.setDatabase(db);
    window.setSpeciesChoices(species);
    window.ShowTheForm(reportFolder, workingReport);
    window.Unload();
  }

  void EditContaminantParameters(dao::Database &db, const std::vector<std::string> &analytes,
                                 const std::string &selected, const std::string &reportFolder,
                                 const std::string &workingReport) override {
    frmEcoSetTerrModelingContaminantParameters window;
    window.setDatabase(db);
    window.setContaminantChoices(analytes);
    // Set before the form opens, since ShowTheForm is the last call that can use it.
    window.ContaminantSelected = selected;
    window.ShowTheForm(reportFolder, workingReport);
    window.Unload();
  }

  void ShowChart(const Chart &request, const std::string &reportFolder,
                 const std::string &workingReport) override {
    frmEcoHistogramChart chart;
    chart.SetBenchmarks(request.sources, request.value);
    chart.Title = request.title;
    chart.YAxisText = request.yAxisText;
    chart.MediaType = request.medium;
    // Water comes first: a request with both flags set gets the water values and no organic
    // carbon, and one with neither flag gets no site parameters at all.
    if (request.showsWater) {
      chart.setWaterType(request.waterType);
      chart.setHardness(request.hardness);
      chart.setpH(request.pH);
    } else if (request.showsSediment) {
      chart.setOrganicCarbonSediment(request.organicCarbonSediment);
    }
    chart.SetupHistogram(reportFolder, workingReport);
    chart.Unload();
  }

  void BrowseEcologicalFile(Browse kind, long medium, const std::string &startFolder,
                            const BrowseChoice &chosen) override {
    // No file means the analyst's callback is never called. Otherwise this pointer keeps the
    // database open while the browser runs and the callback uses it.
    const std::shared_ptr<dao::Database> file = ecofile::ChooseEcologicalFile(startFolder);
    if (!file)
      return;
    // Adapts the browser to the caller's callback: it adds the opened file and reads the medium
    // from the browser, which may differ from the one the method was called with.
    const auto choice = [&](const EcoBrowseDialog &browse) {
      chosen(*file, browse.MediaType(), browse.SelectedAnalytes());
    };
    if (kind == Browse::Tables)
      BrowseUntilDone<frmEcoBrowseTables>(medium, *file, choice);
    else
      BrowseUntilDone<frmEcoBrowseHistograms>(medium, *file, choice);
  }

  // Shows the benchmarks for a medium and returns the parameters as the presenter holds them
  // afterwards, so the caller can go on with values changed during the display.
  Physical ShowBenchmarks(GridKind kind, long medium, dao::Database &db, std::shared_ptr<dao::Recordset> rows,
                          const modBenchmarkRoutines::SiteStatistics &site, const Physical &physical,
                          const std::string &reportFolder, const std::string &workingReport) override {
    EcoBenchmarkPresenter presenter(medium);
    presenter.setBenchmarkRecordset(std::move(rows));
    presenter.setDatabase(db);
    presenter.setSiteStatistics(site);
    if (medium == kSurfaceWater) {
      // Both kinds hand over the same three values; only the order of the calls differs.
      if (kind == GridKind::Values) {
        presenter.setHardness(physical.hardness);
        presenter.setpH(physical.pH);
        presenter.setWaterType(physical.waterType);
      } else {
        presenter.setWaterType(physical.waterType);
        presenter.setpH(physical.pH);
        presenter.setHardness(physical.hardness);
      }
    } else if (medium == kSediment) {
      presenter.setOrganicCarbonSediment(physical.organicCarbonSediment);
    }
    std::unique_ptr<frmEcoBenchmarkShow> window = EcoBenchmarkPresenter::MakeWindow(medium);
    // The organic carbon goes to the window as well as to the presenter, and both have to get the
    // same figure.
    if (medium == kSediment)
      window->setOrganicCarbonSediment(physical.organicCarbonSediment);
    // Only the grid of values gets the database in its window; for the other kinds the presenter
    // alone has it.
    if (kind == GridKind::Values)
      window->setDatabase(db);
    presenter.Show(kind, window, reportFolder, workingReport);
    // Starts as a copy because the presenter does not give back organicCarbonSoil, which would
    // otherwise be lost.
    Physical confirmed = physical;
    confirmed.waterType = presenter.WaterType();
    confirmed.hardness = presenter.Hardness();
    confirmed.pH = presenter.pH();
    confirmed.organicCarbonSediment = presenter.OrganicCarbonSediment();
    return confirmed;
  }

  // Shows benchmarks from a browsed file rather than a project. No site statistics are set, which
  // is why concentrations are suppressed, and nothing is returned.
  void ShowBrowsedBenchmarks(long medium, dao::Database &file, std::shared_ptr<dao::Recordset> rows,
                             const std::vector<std::string> &analytes, const std::string &reportFolder,
                             const std::string &workingReport) override {
    EcoBenchmarkPresenter presenter(medium);
    presenter.setBenchmarkRecordset(std::move(rows));
    presenter.setDatabase(file);
    // The caller passes no physical parameters, so fixed ones are used: hardness 100, pH 7.8,
    // water type 0 and organic carbon 0.01. The window below repeats the 0.01 for sediment, so a
    // change has to be made in both places.
    presenter.setHardness(100);
    presenter.setpH(7.8);
    presenter.setWaterType(0);
    presenter.setOrganicCarbonSediment(0.01);
    std::unique_ptr<frmEcoBenchmarkShow> window = EcoBenchmarkPresenter::MakeWindow(medium);
    // A medium for which no window is made ends the call here, with nothing shown.
    if (!window)
      return;
    window->setDatabase(file);
    window->setBenchmarkFileName(modFileFunctions::FileNameFromPath(file.Name()));
    window->setSelectedAnalytes(analytes);
    window->setSuppressConcentrations(true);
    if (medium == kSediment)
      window->setOrganicCarbonSediment(0.01);
    presenter.Show(GridKind::Values, window, reportFolder, workingReport);
  }

  // Returns all five parameters as the window holds them after it closes. There is no cancel flag,
  // so the caller cannot tell an unchanged result from a dismissed window.
  Physical EditPhysicalParameters(const Physical &physical, const std::string &reportFolder,
                                  const std::string &workingReport) override {
    frmEcoSetPhysicalParameters window;
    window.setHardness(physical.hardness);
    window.setpH(physical.pH);
    window.setWaterType(physical.waterType);
    window.setOrganicCarbonSediment(physical.organicCarbonSediment);
    window.setOrganicCarbonSoil(physical.organicCarbonSoil);
    window.ShowTheForm(reportFolder, workingReport);
    // Starts without the old values, so a field added to Physical has to be read back here too, or
    // the caller's figure is lost.
    Physical edited;
    edited.hardness = window.Hardness();
    edited.pH = window.pH();
    edited.waterType = window.WaterType();
    edited.organicCarbonSediment = window.OrganicCarbonSediment();
    edited.organicCarbonSoil = window.OrganicCarbonSoil();
    window.Unload();
    return edited;
  }
};

} // namespace

// Lets callers obtain the windows through the EcologicalWindows interface without knowing this
// class, which is local to the file.
template <> std::unique_ptr<EcologicalWindows> plova::MakeWindow<EcologicalWindows>() {
  return std::make_unique<EcologicalWindowsLibrary>();
}
