#include "main/app/LeftoverWorkRecovery.h"

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modKOVAINIFileOperations.h"
#include "main/project/ProjectRecovery.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/ReplacementLeftovers.h"
#include "platform/vbrt/RtError.h"

#include <filesystem>
#include <vector>

namespace app {

namespace {

// The folders of the recent projects: a broken-off save leaves its copy beside its project.
std::vector<std::string> RecentProjectFolders() {
  std::vector<std::string> folders;
  vbrt::IgnoreErrors([&] {
    for (const std::string &project :
         modKOVAINIFileOperations::ReadPreviousWorkspaceNames(modGlobalVariables::gdbSettings))
      folders.push_back(std::filesystem::path(project).parent_path().string());
  });
  return folders;
}

} // namespace

bool OfferToRecoverLeftoverWork() {
  // The temporaries of files replaced anywhere, as this program's writers noted them while
  // they ran (in a hidden folder of the program folder); from now on this program notes its
  // own.
  const std::string notes = forms::AppPaths::programFolderU8() + "/.replacing";
  std::vector<vbrt::KeptLeftover> kept = vbrt::SettleNotedLeftovers(notes);
  vbrt::NoteTemporariesIn(notes);
  projectfile::LeftoverScan scan(forms::AppPaths::programFolderU8(), RecentProjectFolders());
  vbrt::AddEachOnce(kept, scan.KeptContents());
  scan.NoteCutFiles(kept);
  // A file whose save was broken off and that may be cut: where its complete content is.
  kept = projectfile::NotNamedBefore(kept);
  if (!kept.empty())
    forms::MsgBox(QString::fromStdString(vbrt::KeptLeftoversMessage(kept)),
                  forms::vbOKOnly | forms::vbExclamation);
  for (const projectfile::LeftoverWorkingCopy &leftover : scan.Recoverable()) {
    const int answer = forms::MsgBox(QString::fromStdString(projectfile::RecoveryQuestion(leftover)),
                                     forms::vbYesNoCancel | forms::vbQuestion);
    if (answer == forms::vbNo) {
      scan.Discard(leftover);
      continue;
    }
    if (answer != forms::vbYes)
      continue;
    const std::string refusal = modGlobalizedRoutines::OpenTheWorkspaceFromLeftover(
        leftover.workingCopy, leftover.projectFile, leftover.opened, leftover.found, leftover.since);
    if (!refusal.empty())
      forms::MsgBox(QString::fromStdString(refusal), forms::vbOKOnly);
    // A leftover that could not be opened (the analyst has been told why) stays for another
    // start.
    if (!kova::CurrentSession().ProjectDatabase())
      continue;
    scan.Discard(leftover);
    return true;
  }
  return false;
}

} // namespace app
