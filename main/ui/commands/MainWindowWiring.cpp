// The main window's menu wiring: each menu item and tool bar key runs the function of the
// command controller of its menu family. It lives beside the controllers so that the window
// itself includes none of them.
#include "main/ui/frmTheMainForm.h"

#include "main/ui/project/ImportNewData.h"

#include "main/ui/commands/CanvasCommands.h"
#include "main/ui/commands/CustomCommands.h"
#include "main/ui/commands/DataCommands.h"
#include "main/ui/commands/EcologicalCommands.h"
#include "main/ui/commands/FileCommands.h"
#include "main/ui/commands/HelpCommands.h"
#include "main/ui/commands/HumanHealthCommands.h"
#include "main/ui/commands/LegendCommands.h"
#include "main/ui/commands/PictureToolCommands.h"
#include "main/ui/commands/PriorCommands.h"
#include "main/ui/commands/ReportCommands.h"
#include "main/ui/commands/RiskAnalysisSupport.h"
#include "main/ui/commands/StatisticsCommands.h"

namespace {

// The window keeps each controller for as long as it lives.
template <class Controller>
Controller *Keep(std::vector<std::shared_ptr<void>> &controllers, std::unique_ptr<Controller> controller) {
  Controller *kept = controller.get();
  controllers.push_back(std::shared_ptr<Controller>(std::move(controller)));
  return kept;
}

} // namespace

void frmTheMainForm::WireControllerCommands() {
  auto *file = Keep(mControllers, std::make_unique<commands::FileCommands>(*this));
  SetCommand("NewMenu", [file] { file->NewMenu(); });
  SetCommand("OpenWorkspaceMenu", [file] { file->OpenWorkspaceMenu(); });
  SetCommand("CloseMenu", [file] { file->CloseMenu(); });
  SetCompletingCommand("SaveWorkspace", [file] { return file->SaveWorkspace(); });
  SetCompletingCommand("SaveAsMenu", [file] { return file->SaveAsMenu(); });
  SetCommand("PageSetupMenu", [file] { file->PageSetupMenu(); });
  SetCommand("PrintMenu", [file] { file->PrintMenu(); });
  SetCompletingCommand("ExitMenu", [file] { return file->ExitMenu(); });
  SetCommand("mnuShowOpenDialogueAtStartup", [file] { file->ShowOpenDialogueAtStartup(); });
  // The Open button leaves the status text of the Open command standing.
  SetCompletingCommand("OpenTool", [file] {
    file->OpenWorkspaceMenu();
    return false;
  });
  SetCommand("SaveTool", [file] { file->SaveTool(); });
  mOpenRecentProject = [file](const std::string &path) { file->OpenRecentProject(path); };

  auto *help = Keep(mControllers, std::make_unique<commands::HelpCommands>());
  SetCommand("ContentsandIndexMenu", [help] { help->ContentsandIndexMenu(); });
  SetCommand("mnuKOVAWebSite", [help] { help->mnuKOVAWebSite(); });
  SetCommand("mnuReportAProblem", [help] { help->mnuReportAProblem(); });
  SetCommand("AboutKOVAMenu", [help] { help->AboutKOVAMenu(); });

  auto *legend = Keep(mControllers, std::make_unique<commands::LegendCommands>(*this));
  SetCommand("mnuLegendManager", [legend] { legend->mnuLegendManager(); });

  auto *canvas = Keep(mControllers, std::make_unique<commands::CanvasCommands>(*this));
  SetCommand("SetCircleRadiusMenu", [canvas] { canvas->SetCircleRadiusMenu(); });
  SetCommand("mnuViewMorvel", [canvas] { canvas->mnuViewMorvel(); });
  SetCommand("mnuSearchLabels", [canvas] { canvas->mnuSearchLabels(); });
  SetCommand("CopyPolygonMenu", [canvas] { canvas->CopyPolygonMenu(); });
  SetCommand("PastePolygonMenu", [canvas] { canvas->PastePolygonMenu(); });
  SetCommand("InsertAVertexMenu", [canvas] { canvas->InsertAVertexMenu(); });

  auto *data = Keep(mControllers, std::make_unique<commands::DataCommands>(*this));
  SetCommand("mnuEditData", [data] { data->mnuEditData(); });
  SetCommand("mnuAddANewContaminant", [data] { data->mnuAddANewContaminant(); });
  SetCommand("mnuImportNewData", [] { modGlobalizedRoutines::ImportNewData(); });
  SetCommand("ContaminantMangerMenu", [data] { data->ContaminantMangerMenu(); });
  SetCompletingCommand("InformationTool", [data] { return data->InformationTool(); });

  auto *prior = Keep(mControllers, std::make_unique<commands::PriorCommands>(*this));
  SetCommand("mnuCreateANewPrior", [prior] { prior->mnuCreateANewPrior(); });
  SetCommand("mnuSetupGeoBayesianApproach", [prior] { prior->mnuSetupGeoBayesianApproach(); });
  // The Geobayesian set-up screen goes on to this window's creation of a prior.
  analysis::SetPriorCreation(prior);
  mPriorCreation = prior;

  auto *statistics = Keep(mControllers, std::make_unique<commands::StatisticsCommands>(*this));
  SetCompletingCommand("StatisticsTool", [statistics] { return statistics->StatisticsTool(); });
  SetCommand("ShowHistogramMenu", [statistics] { statistics->ShowHistogramMenu(); });
  SetCommand("mnuShowCDF", [statistics] { statistics->mnuShowCDF(); });
  SetCommand("mnuSignTest", [statistics] { statistics->mnuSignTest(); });
  SetCommand("mnuWilcoxonRankSumTest", [statistics] { statistics->mnuWilcoxonRankSumTest(); });
  SetCommand("mnuSignTestNumberOfSamples", [statistics] { statistics->mnuSignTestNumberOfSamples(); });
  SetCommand("mnuWilcoxonRankNumberofSamples",
             [statistics] { statistics->mnuWilcoxonRankNumberofSamples(); });
  SetCommand("mnuMARSSIMDataAnalysis", [statistics] { statistics->mnuMARSSIMDataAnalysis(); });

  auto *reports = Keep(mControllers, std::make_unique<commands::ReportCommands>(*this));
  SetCommand("mnuChangeReport", [reports] { reports->mnuChangeReport(); });
  SetCommand("mnuSaveReport", [reports] { reports->mnuSaveReport(); });
  SetCommand("mnuSaveAllReports", [reports] { reports->mnuSaveAllReports(); });
  SetCommand("mnuPrintReport", [reports] { reports->mnuPrintReport(); });
  SetCommand("mnuShowReport", [reports] { reports->mnuShowReport(); });
  SetCommand("mnuBringReportViewerToFront", [reports] { reports->mnuBringReportViewerToFront(); });
  mReportNameChosen = [reports](int index) { reports->mnuReportName(index); };

  // The risk analyses share what they do once an analysis changed; the tool bar's screening
  // and risk keys reach the ecological and custom screens.
  auto *risk = Keep(mControllers, std::make_unique<commands::RiskAnalysisSupport>(*this));
  auto *custom = Keep(mControllers, std::make_unique<commands::CustomCommands>(*this, *risk));
  SetCommand("mnuCustomAnalysis", [custom] { custom->mnuCustomAnalysis(); });
  SetCommand("mnuViewCustomValues", [custom] { custom->mnuViewCustomValues(); });
  SetCommand("mnuScreenAgainstCustomValues", [custom] { custom->mnuScreenAgainstCustomValues(); });
  SetCommand("mnuCustScreeningStatistics", [custom] { custom->mnuCustScreeningStatistics(); });
  SetCommand("mnuRematchThisContaminant", [custom] { custom->mnuRematchThisContaminant(); });
  SetCommand("mnuDeleteThisCustomAnalysis", [custom] { custom->mnuDeleteThisCustomAnalysis(); });
  auto *ecological = Keep(mControllers, std::make_unique<commands::EcologicalCommands>(*this, *risk));
  SetCommand("mnuEcologicalRiskSetup", [ecological] { ecological->mnuEcologicalRiskSetup(); });
  SetCommand("mnuViewBenchmarks", [ecological] { ecological->mnuViewBenchmarks(); });
  SetCommand("mnuBenchmarkScreen", [ecological] { ecological->mnuBenchmarkScreen(); });
  SetCommand("mnuCalculateRatios", [ecological] { ecological->mnuCalculateRatios(); });
  SetCommand("mnuShowBenchmarkHistogram", [ecological] { ecological->mnuShowBenchmarkHistogram(); });
  SetCommand("mnuShowDailyExposureDose", [ecological] { ecological->mnuShowDailyExposureDose(); });
  SetCommand("mnuCheckEcoVersion", [ecological] { ecological->mnuCheckEcoVersion(); });
  SetCommand("mnEcoScreeningStatistics", [ecological] { ecological->mnEcoScreeningStatistics(); });
  SetCommand("mnuEcoExposureStatistics", [ecological] { ecological->mnuEcoExposureStatistics(); });
  SetCommand("mnusetPhysicalParameters", [ecological] { ecological->mnusetPhysicalParameters(); });
  SetCommand("mnuSetTerrestrialExposureParameters",
             [ecological] { ecological->mnuSetTerrestrialExposureParameters(); });
  SetCommand("mnuSetTerrestrialContaminantParameters",
             [ecological] { ecological->mnuSetTerrestrialContaminantParameters(); });
  SetCommand("mnuSingleContaminantRematch", [ecological] { ecological->mnuSingleContaminantRematch(); });
  SetCommand("mnuDeleteEcologicalRisk", [ecological] { ecological->mnuDeleteEcologicalRisk(); });
  SetCommand("mnuViewAllBenchmarks", [ecological] { ecological->mnuViewAllBenchmarks(); });
  SetCommand("mnuBrowseBenchmarkHistogramFrom",
             [ecological] { ecological->mnuBrowseBenchmarkHistogramFrom(); });
  SetCommand("mnuPhysicalParameters", [ecological] { ecological->mnuPhysicalParameters(); });
  auto *humanHealth =
      Keep(mControllers, std::make_unique<commands::HumanHealthCommands>(*this, *risk, *ecological, *custom));
  SetCommand("mnuHumanHealthRiskSetup", [humanHealth] { humanHealth->mnuHumanHealthRiskSetup(); });
  SetCommand("CalculateRBGsMenu", [humanHealth] { humanHealth->CalculateRBGsMenu(); });
  SetCommand("mnuTargetRisk", [humanHealth] { humanHealth->mnuTargetRisk(); });
  SetCommand("mnuHHSetScreeningStatistics", [humanHealth] { humanHealth->mnuHHSetScreeningStatistics(); });
  SetCommand("mnuHHSetExposureStatistics", [humanHealth] { humanHealth->mnuHHSetExposureStatistics(); });
  SetCommand("ToxicologicalLinkMenu", [humanHealth] { humanHealth->ToxicologicalLinkMenu(); });
  SetCommand("mnuDeleteHumanHealthAnalysis", [humanHealth] { humanHealth->mnuDeleteHumanHealthAnalysis(); });
  SetCommand("ScenarioParametersMenu", [humanHealth] { humanHealth->ScenarioParametersMenu(); });
  SetCommand("ToxicologicalParametersMenu", [humanHealth] { humanHealth->ToxicologicalParametersMenu(); });
  SetCompletingCommand("TableScreenTool", [humanHealth] { return humanHealth->TableScreenTool(); });
  SetCompletingCommand("DataRiskTool", [humanHealth] { return humanHealth->DataRiskTool(); });

  auto *tools = Keep(mControllers, std::make_unique<commands::PictureToolCommands>(*this));
  SetCompletingCommand("CostLinePointerTool", [tools] { return tools->CostLinePointerTool(); });
  SetCompletingCommand("CostLineQueryTool", [tools] { return tools->CostLineQueryTool(); });
  SetCompletingCommand("MeasuringTool", [tools] { return tools->MeasuringTool(); });
  SetCompletingCommand("ZoomOutTool", [tools] { return tools->ZoomOutTool(); });
  SetCompletingCommand("ZoomInTool", [tools] { return tools->ZoomInTool(); });
  SetCompletingCommand("ShiftPictureTool", [tools] { return tools->ShiftPictureTool(); });
  SetCompletingCommand("RestoreTool", [tools] { return tools->RestoreTool(); });
  SetCompletingCommand("CopyToFileTool", [tools] { return tools->CopyToFileTool(); });
  SetCompletingCommand("PrintTool", [tools] { return tools->PrintTool(); });
  SetCompletingCommand("CopyTool", [tools] { return tools->CopyTool(); });
}
