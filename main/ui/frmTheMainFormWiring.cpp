// The main window's menu wiring: each menu item and tool bar key runs the function of the
// command controller of its menu family.
#include "main/ui/frmTheMainForm.h"

#include "main/ui/project/ImportNewData.h"

#include "main/ui/commands/CanvasCommands.h"
#include "main/ui/commands/DataCommands.h"
#include "main/ui/commands/FileCommands.h"
#include "main/ui/commands/HelpCommands.h"
#include "main/ui/commands/LegendCommands.h"
#include "main/ui/commands/PriorCommands.h"
#include "main/ui/commands/StatisticsCommands.h"

// Creates one controller per command family, keeps it in a member of the frame, and wires its
// functions by name. The lambdas hold plain pointers, so each controller must live as long as its
// commands can run. Several names, such as NewMenu and mnuLegendManager, are also wired by the
// frame's own wiring steps; since a later wiring replaces an earlier one, the order of those calls
// decides which function runs.
void frmTheMainForm::WireControllerCommands() {
  mFileCommands = std::make_unique<commands::FileCommands>(*this);
  auto *file = mFileCommands.get();
  SetCommand("NewMenu", [file] { file->NewMenu(); });
  SetCommand("OpenWorkspaceMenu", [file] { file->OpenWorkspaceMenu(); });
  SetCommand("CloseMenu", [file] { file->CloseMenu(); });
  // Saving can end without completing, so its result is passed on; a false result keeps a tool bar
  // key's closing steps from running.
  SetCompletingCommand("SaveWorkspace", [file] { return file->SaveWorkspace(); });
  SetCompletingCommand("SaveAsMenu", [file] { return file->SaveAsMenu(); });
  SetCommand("PageSetupMenu", [file] { file->PageSetupMenu(); });
  SetCommand("PrintMenu", [file] { file->PrintMenu(); });
  SetCompletingCommand("ExitMenu", [file] { return file->ExitMenu(); });
  SetCommand("mnuShowOpenDialogueAtStartup", [file] { file->ShowOpenDialogueAtStartup(); });
  // The Open button leaves the status text of the Open command standing.
  SetCompletingCommand("OpenTool", [file] {
    file->OpenWorkspaceMenu();
    // False on every press, even when a project was opened, so the key's closing steps are
    // skipped.
    return false;
  });
  SetCommand("SaveTool", [file] { file->SaveTool(); });

  // This controller takes no reference to the frame, unlike the others created here.
  mHelpCommands = std::make_unique<commands::HelpCommands>();
  auto *help = mHelpCommands.get();
  SetCommand("ContentsandIndexMenu", [help] { help->ContentsandIndexMenu(); });
  SetCommand("mnuKOVAWebSite", [help] { help->mnuKOVAWebSite(); });
  SetCommand("mnuReportAProblem", [help] { help->mnuReportAProblem(); });
  SetCommand("AboutKOVAMenu", [help] { help->AboutKOVAMenu(); });

  mLegendCommands = std::make_unique<commands::LegendCommands>(*this);
  auto *legend = mLegendCommands.get();
  SetCommand("mnuLegendManager", [legend] { legend->mnuLegendManager(); });

  mCanvasCommands = std::make_unique<commands::CanvasCommands>(*this);
  auto *canvas = mCanvasCommands.get();
  SetCommand("SetCircleRadiusMenu", [canvas] { canvas->SetCircleRadiusMenu(); });
  SetCommand("mnuViewMorvel", [canvas] { canvas->mnuViewMorvel(); });
  SetCommand("mnuSearchLabels", [canvas] { canvas->mnuSearchLabels(); });
  SetCommand("CopyPolygonMenu", [canvas] { canvas->CopyPolygonMenu(); });
  SetCommand("PastePolygonMenu", [canvas] { canvas->PastePolygonMenu(); });
  SetCommand("InsertAVertexMenu", [canvas] { canvas->InsertAVertexMenu(); });

  mDataCommands = std::make_unique<commands::DataCommands>(*this);
  auto *data = mDataCommands.get();
  SetCommand("mnuEditData", [data] { data->mnuEditData(); });
  SetCommand("mnuAddANewContaminant", [data] { data->mnuAddANewContaminant(); });
  // Calls a free function, so this command does not depend on the data controller.
  SetCommand("mnuImportNewData", [] { modGlobalizedRoutines::ImportNewData(); });
  SetCommand("ContaminantMangerMenu", [data] { data->ContaminantMangerMenu(); });
  SetCompletingCommand("InformationTool", [data] { return data->InformationTool(); });

  mPriorCommands = std::make_unique<commands::PriorCommands>(*this);
  // This pointer is also handed to the analysis code below, so replacing or destroying the
  // controller affects the set-up screen as well as the menu commands.
  auto *prior = mPriorCommands.get();
  SetCommand("mnuCreateANewPrior", [prior] { prior->mnuCreateANewPrior(); });
  SetCommand("mnuSetupGeoBayesianApproach", [prior] { prior->mnuSetupGeoBayesianApproach(); });
  // The Geobayesian set-up screen goes on to this window's creation of a prior.
  analysis::SetPriorCreation(prior);

  mStatisticsCommands = std::make_unique<commands::StatisticsCommands>(*this);
  auto *statistics = mStatisticsCommands.get();
  // The only statistics command here that reports completion; the others are wired as plain
  // commands with no result to pass on.
  SetCompletingCommand("StatisticsTool", [statistics] { return statistics->StatisticsTool(); });
  SetCommand("ShowHistogramMenu", [statistics] { statistics->ShowHistogramMenu(); });
  SetCommand("mnuShowCDF", [statistics] { statistics->mnuShowCDF(); });
  SetCommand("mnuSignTest", [statistics] { statistics->mnuSignTest(); });
  SetCommand("mnuWilcoxonRankSumTest", [statistics] { statistics->mnuWilcoxonRankSumTest(); });
  SetCommand("mnuSignTestNumberOfSamples", [statistics] { statistics->mnuSignTestNumberOfSamples(); });
  SetCommand("mnuWilcoxonRankNumberofSamples", [statistics] { statistics->mnuWilcoxonRankNumberofSamples(); });
  SetCommand("mnuMARSSIMDataAnalysis", [statistics] { statistics->mnuMARSSIMDataAnalysis(); });
}
