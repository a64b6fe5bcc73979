// The main window's menu wiring: each menu item and tool bar key runs the function of the
// command controller of its menu family. It lives beside the controllers so that the window
// itself includes none of them.
#include "main/ui/mainwindow/frmTheMainForm.h"

#include <initializer_list>
#include <utility>

#include "main/ui/project/ImportNewData.h"

#include "main/ui/commands/CanvasCommands.h"
#include "main/ui/commands/CustomCommands.h"
#include "main/ui/commands/DataCommands.h"
#include "main/ui/commands/EcologicalCommands.h"
#include "main/ui/commands/FileCommands.h"
#include "main/ui/commands/HelpCommands.h"
#include "main/ui/commands/HumanHealthCommands.h"
#include "main/ui/commands/LegendCommands.h"
#include "main/ui/commands/MARSSIMScreeningCommands.h"
#include "main/ui/commands/PictureToolCommands.h"
#include "main/ui/commands/PriorCommands.h"
#include "main/ui/commands/ReportCommands.h"
#include "main/ui/commands/RiskAnalysisSupport.h"
#include "main/ui/commands/StatisticsCommands.h"

namespace {

using commands::CanvasCommands;
using commands::CustomCommands;
using commands::DataCommands;
using commands::EcologicalCommands;
using commands::FileCommands;
using commands::HelpCommands;
using commands::HumanHealthCommands;
using commands::LegendCommands;
using commands::MARSSIMScreeningCommands;
using commands::PictureToolCommands;
using commands::PriorCommands;
using commands::ReportCommands;
using commands::StatisticsCommands;

// The window keeps each controller for as long as it lives.
template <class Controller>
Controller *Keep(std::vector<std::shared_ptr<void>> &controllers, std::unique_ptr<Controller> controller) {
  // The raw pointer is taken before the move below, since the unique_ptr is empty afterwards. The
  // caller only borrows it: the entry in the vector owns the controller, and the pointer is good
  // for as long as that entry stays.
  Controller *kept = controller.get();
  // The typed shared_ptr is built first and then converted to shared_ptr<void>. It remembers the
  // deleter of Controller, so one vector can hold controllers of unrelated classes and still run
  // the right destructor for each.
  controllers.push_back(std::shared_ptr<Controller>(std::move(controller)));
  return kept;
}

// Each menu item or tool bar key of the list runs its function of the controller.
template <class Controller>
void Wire(frmTheMainForm &frame, Controller *controller,
          std::initializer_list<std::pair<const char *, void (Controller::*)()>> commands) {
  // The list and its pairs are gone once the call returns, so the lambda copies the member pointer
  // and the controller pointer. The init-capture is needed because a structured binding cannot be
  // captured by its plain name in C++17. The lambda does not own the controller, so the controller
  // must come from Keep or otherwise outlive the command.
  for (const auto &[name, function] : commands)
    frame.SetCommand(name, [controller, function = function] { (controller->*function)(); });
}

// The same for commands that can end without completing.
template <class Controller>
void WireCompleting(frmTheMainForm &frame, Controller *controller,
                    std::initializer_list<std::pair<const char *, bool (Controller::*)()>> commands) {
  // Differs from Wire only in that the function's bool is handed back to the window. The pair type
  // fixes the return type, so a void function put in such a list, or a bool one in a Wire list,
  // does not compile.
  for (const auto &[name, function] : commands)
    frame.SetCompletingCommand(name, [controller, function = function] { return (controller->*function)(); });
}

} // namespace

// Creates the controllers and binds their functions, family by family. Each run appends a new set
// to mControllers, so it is meant for a single call per window; a second one would leave the first
// set in memory behind the new bindings.
void frmTheMainForm::WireControllerCommands() {
  // This pointer is held in a variable because four bindings share the one FileCommands object:
  // both lists, the Open button and the recent project handler.
  auto *file = Keep(mControllers, std::make_unique<FileCommands>(*this));
  // The string is the key given to the window, and the member pointer decides what runs. The two
  // need not match: mnuShowOpenDialogueAtStartup runs ShowOpenDialogueAtStartup.
  Wire(*this, file,
       {{"NewMenu", &FileCommands::NewMenu},
        {"OpenWorkspaceMenu", &FileCommands::OpenWorkspaceMenu},
        {"CloseMenu", &FileCommands::CloseMenu},
        {"PageSetupMenu", &FileCommands::PageSetupMenu},
        {"PrintMenu", &FileCommands::PrintMenu},
        {"mnuShowOpenDialogueAtStartup", &FileCommands::ShowOpenDialogueAtStartup},
        {"SaveTool", &FileCommands::SaveTool}});
  // These three report whether they completed, so they need the completing form; the file commands
  // above return nothing.
  WireCompleting(*this, file,
                 {{"SaveWorkspace", &FileCommands::SaveWorkspace},
                  {"SaveAsMenu", &FileCommands::SaveAsMenu},
                  {"ExitMenu", &FileCommands::ExitMenu}});
  // The Open button leaves the status text of the Open command standing.
  SetCompletingCommand("OpenTool", [file] {
    // This is the function that the OpenWorkspaceMenu item runs as well. It returns void, so the
    // lambda supplies the false itself; a plain entry in either list could not express that.
    file->OpenWorkspaceMenu();
    return false;
  });
  // The recent project handler takes a path, and the functions in the lists take no argument, so
  // it is set as a member of the window instead of under a command name.
  mOpenRecentProject = [file](const std::string &path) { file->OpenRecentProject(path); };

  // HelpCommands is the one controller here that is built without the window. Where a controller
  // has a single list, the result of Keep goes straight into the call and no variable is needed.
  Wire(*this, Keep(mControllers, std::make_unique<HelpCommands>()),
       {{"ContentsandIndexMenu", &HelpCommands::ContentsandIndexMenu},
        {"mnuKOVAWebSite", &HelpCommands::mnuKOVAWebSite},
        {"mnuReportAProblem", &HelpCommands::mnuReportAProblem},
        {"AboutKOVAMenu", &HelpCommands::AboutKOVAMenu}});
  // The controller is stored in mControllers while the arguments are evaluated, so it is already
  // owned when Wire binds to it.
  Wire(*this, Keep(mControllers, std::make_unique<LegendCommands>(*this)),
       {{"mnuLegendManager", &LegendCommands::mnuLegendManager}});
  // The canvas controller receives the window as its host, and its six functions are plain
  // commands without a result.
  Wire(*this, Keep(mControllers, std::make_unique<CanvasCommands>(*this)),
       {{"SetCircleRadiusMenu", &CanvasCommands::SetCircleRadiusMenu},
        {"mnuViewMorvel", &CanvasCommands::mnuViewMorvel},
        {"mnuSearchLabels", &CanvasCommands::mnuSearchLabels},
        {"CopyPolygonMenu", &CanvasCommands::CopyPolygonMenu},
        {"PastePolygonMenu", &CanvasCommands::PastePolygonMenu},
        {"InsertAVertexMenu", &CanvasCommands::InsertAVertexMenu}});

  // The data controller serves a plain list and a completing one, so both must use this pointer; a
  // second Keep would create a separate object with state of its own.
  auto *data = Keep(mControllers, std::make_unique<DataCommands>(*this));
  Wire(*this, data,
       {{"mnuEditData", &DataCommands::mnuEditData},
        {"mnuAddANewContaminant", &DataCommands::mnuAddANewContaminant},
        {"ContaminantMangerMenu", &DataCommands::ContaminantMangerMenu}});
  // The information key of the tool bar returns a bool, unlike the data menu items above.
  WireCompleting(*this, data, {{"InformationTool", &DataCommands::InformationTool}});
  // The import is a free function, so no controller is kept for it and the lambda captures
  // nothing.
  SetCommand("mnuImportNewData", [] { modGlobalizedRoutines::ImportNewData(); });

  // The new prior command and the geobayesian set-up meet in the same controller, where the second
  // passes the creation of a prior on as a callback.
  auto *prior = Keep(mControllers, std::make_unique<PriorCommands>(*this));
  Wire(*this, prior,
       {{"mnuCreateANewPrior", &PriorCommands::mnuCreateANewPrior},
        {"mnuSetupGeoBayesianApproach", &PriorCommands::mnuSetupGeoBayesianApproach},
        {"EditProfessionalJudgmentData", &PriorCommands::EditProfessionalJudgmentData}});

  // Kept in a variable for the same reason as the data controller: its menu items and its tool bar
  // key are bound through different templates.
  auto *statistics = Keep(mControllers, std::make_unique<StatisticsCommands>(*this));
  Wire(*this, statistics,
       {{"ShowHistogramMenu", &StatisticsCommands::ShowHistogramMenu},
        {"mnuShowCDF", &StatisticsCommands::mnuShowCDF},
        {"mnuHistogramStatistics", &StatisticsCommands::mnuHistogramStatistics},
        {"mnuSignTest", &StatisticsCommands::mnuSignTest},
        {"mnuWilcoxonRankSumTest", &StatisticsCommands::mnuWilcoxonRankSumTest},
        {"mnuQuantileTest", &StatisticsCommands::mnuQuantileTest},
        {"mnuSignTestNumberOfSamples", &StatisticsCommands::mnuSignTestNumberOfSamples},
        {"mnuWilcoxonRankNumberofSamples", &StatisticsCommands::mnuWilcoxonRankNumberofSamples},
        {"mnuMARSSIMDataAnalysis", &StatisticsCommands::mnuMARSSIMDataAnalysis}});
  WireCompleting(*this, statistics, {{"StatisticsTool", &StatisticsCommands::StatisticsTool}});

  // The pointer is needed again below for the report names, which are picked by number.
  auto *reports = Keep(mControllers, std::make_unique<ReportCommands>(*this));
  Wire(*this, reports,
       {{"mnuChangeReport", &ReportCommands::mnuChangeReport},
        {"mnuSaveReport", &ReportCommands::mnuSaveReport},
        {"mnuSaveAllReports", &ReportCommands::mnuSaveAllReports},
        {"mnuPrintReport", &ReportCommands::mnuPrintReport},
        {"mnuShowReport", &ReportCommands::mnuShowReport},
        {"mnuBringReportViewerToFront", &ReportCommands::mnuBringReportViewerToFront}});
  // One handler serves the whole list of report names: the window passes the index of the chosen
  // one, and the controller receives it unchanged.
  mReportNameChosen = [reports](int index) { reports->mnuReportName(index); };

  // The risk controllers are wired in a function of their own because they refer to one another
  // and have to be created in a set order.
  WireRiskCommands();

  // The result matters for the printing key: PrintTool gives false because it runs the closing
  // steps itself, while the other nine functions give true on their normal way out.
  WireCompleting(*this, Keep(mControllers, std::make_unique<PictureToolCommands>(*this)),
                 {{"CostLinePointerTool", &PictureToolCommands::CostLinePointerTool},
                  {"CostLineQueryTool", &PictureToolCommands::CostLineQueryTool},
                  {"MeasuringTool", &PictureToolCommands::MeasuringTool},
                  {"ZoomOutTool", &PictureToolCommands::ZoomOutTool},
                  {"ZoomInTool", &PictureToolCommands::ZoomInTool},
                  {"ShiftPictureTool", &PictureToolCommands::ShiftPictureTool},
                  {"RestoreTool", &PictureToolCommands::RestoreTool},
                  {"CopyToFileTool", &PictureToolCommands::CopyToFileTool},
                  {"PrintTool", &PictureToolCommands::PrintTool},
                  {"CopyTool", &PictureToolCommands::CopyTool}});
}

// The order of creation here is a dependency order: the shared support first, then the custom and
// ecological controllers that take it, and last the human health controller, which takes all
// three. The references stay good when mControllers grows, because growth moves the shared
// pointers and not the objects they own.
void frmTheMainForm::WireRiskCommands() {
  // The risk analyses share what they do once an analysis changed; the tool bar's screening
  // and risk keys reach the ecological and custom screens.
  auto *risk = Keep(mControllers, std::make_unique<commands::RiskAnalysisSupport>(*this));
  // Created ahead of the human health controller, which is given a reference to this same object,
  // so that a custom command reached from there works on the same controller as the menu.
  auto *custom = Keep(mControllers, std::make_unique<CustomCommands>(*this, *risk));
  Wire(*this, custom,
       {{"mnuCustomAnalysis", &CustomCommands::mnuCustomAnalysis},
        {"mnuViewCustomValues", &CustomCommands::mnuViewCustomValues},
        {"mnuScreenAgainstCustomValues", &CustomCommands::mnuScreenAgainstCustomValues},
        {"mnuCustScreeningStatistics", &CustomCommands::mnuCustScreeningStatistics},
        {"mnuRematchThisContaminant", &CustomCommands::mnuRematchThisContaminant},
        {"mnuDeleteThisCustomAnalysis", &CustomCommands::mnuDeleteThisCustomAnalysis}});
  // This controller takes only the window and not the shared risk support, so its place in the
  // sequence is free as far as construction goes.
  auto *screening = Keep(mControllers, std::make_unique<MARSSIMScreeningCommands>(*this));
  Wire(*this, screening,
       {{"mnuSetupDCGLScreens", &MARSSIMScreeningCommands::mnuSetupDCGLScreens},
        {"mnuViewDCGLScreens", &MARSSIMScreeningCommands::mnuViewDCGLScreens},
        {"mnuScreenDCGLScreens", &MARSSIMScreeningCommands::mnuScreenDCGLScreens},
        {"mnuDeleteDCGLScreens", &MARSSIMScreeningCommands::mnuDeleteDCGLScreens}});
  // Has to exist before the human health controller below, which takes it by reference.
  auto *ecological = Keep(mControllers, std::make_unique<EcologicalCommands>(*this, *risk));
  // All these functions have the same signature, so the compiler cannot notice a swapped pair.
  // Take care with near twins such as mnusetPhysicalParameters and mnuPhysicalParameters, which
  // are separate commands with separate functions.
  Wire(*this, ecological,
       {{"mnuEcologicalRiskSetup", &EcologicalCommands::mnuEcologicalRiskSetup},
        {"mnuViewBenchmarks", &EcologicalCommands::mnuViewBenchmarks},
        {"mnuBenchmarkScreen", &EcologicalCommands::mnuBenchmarkScreen},
        {"mnuCalculateRatios", &EcologicalCommands::mnuCalculateRatios},
        {"mnuShowBenchmarkHistogram", &EcologicalCommands::mnuShowBenchmarkHistogram},
        {"mnuShowDailyExposureDose", &EcologicalCommands::mnuShowDailyExposureDose},
        {"mnuShowDailyRiskRatio", &EcologicalCommands::mnuShowDailyRiskRatio},
        {"mnuShowDailyRadDose", &EcologicalCommands::mnuShowDailyRadDose},
        {"mnuShowTRVValues", &EcologicalCommands::mnuShowTRVValues},
        {"mnuShowTRVHistogram", &EcologicalCommands::mnuShowTRVHistogram},
        {"mnuBrowseTRVTablesFrom", &EcologicalCommands::mnuBrowseTRVTablesFrom},
        {"mnuBrowseTRVHistogramFrom", &EcologicalCommands::mnuBrowseTRVHistogramFrom},
        {"mnuCheckEcoVersion", &EcologicalCommands::mnuCheckEcoVersion},
        {"mnEcoScreeningStatistics", &EcologicalCommands::mnEcoScreeningStatistics},
        {"mnuEcoExposureStatistics", &EcologicalCommands::mnuEcoExposureStatistics},
        {"mnusetPhysicalParameters", &EcologicalCommands::mnusetPhysicalParameters},
        {"mnuSetTerrestrialExposureParameters", &EcologicalCommands::mnuSetTerrestrialExposureParameters},
        {"mnuSetTerrestrialContaminantParameters",
         &EcologicalCommands::mnuSetTerrestrialContaminantParameters},
        {"mnuSingleContaminantRematch", &EcologicalCommands::mnuSingleContaminantRematch},
        {"mnuDeleteEcologicalRisk", &EcologicalCommands::mnuDeleteEcologicalRisk},
        {"mnuViewAllBenchmarks", &EcologicalCommands::mnuViewAllBenchmarks},
        {"mnuBrowseBenchmarkHistogramFrom", &EcologicalCommands::mnuBrowseBenchmarkHistogramFrom},
        {"mnuPhysicalParameters", &EcologicalCommands::mnuPhysicalParameters}});
  // Last of the group, since its constructor dereferences the pointers made above. Moving it up
  // would not compile, as those variables would not be declared yet.
  auto *humanHealth =
      Keep(mControllers, std::make_unique<HumanHealthCommands>(*this, *risk, *ecological, *custom));
  Wire(*this, humanHealth,
       {{"mnuHumanHealthRiskSetup", &HumanHealthCommands::mnuHumanHealthRiskSetup},
        {"CalculateRBGsMenu", &HumanHealthCommands::CalculateRBGsMenu},
        {"mnuTargetRisk", &HumanHealthCommands::mnuTargetRisk},
        {"mnuHHSetScreeningStatistics", &HumanHealthCommands::mnuHHSetScreeningStatistics},
        {"mnuHHSetExposureStatistics", &HumanHealthCommands::mnuHHSetExposureStatistics},
        {"ToxicologicalLinkMenu", &HumanHealthCommands::ToxicologicalLinkMenu},
        {"mnuDeleteHumanHealthAnalysis", &HumanHealthCommands::mnuDeleteHumanHealthAnalysis},
        {"ScenarioParametersMenu", &HumanHealthCommands::ScenarioParametersMenu},
        {"ToxicologicalParametersMenu", &HumanHealthCommands::ToxicologicalParametersMenu}});
  // Both tool bar keys are bound here and not on the other controllers, because this one holds
  // references to the ecological and custom commands as well as its own.
  WireCompleting(*this, humanHealth,
                 {{"TableScreenTool", &HumanHealthCommands::TableScreenTool},
                  {"DataRiskTool", &HumanHealthCommands::DataRiskTool}});
}
