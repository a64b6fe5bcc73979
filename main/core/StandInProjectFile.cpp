#include "main/core/StandInProjectFile.h"

#include "main/core/StandInWindows.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modKOVAINIFileOperations.h"
#include "main/ui/frmTheMainForm.h"

namespace standin {

void OpenTheWorkspace() {
  // Until the project file subsystem opens projects, an opened path only heads the
  // recent-project list and names the window.
  using namespace modGlobalVariables;
  frmTheMainForm::DefaultInstance().setWindowTitle(QString::fromStdString("KOVA (" + gsKOVAFileName + ")"));
  modKOVAINIFileOperations::SavePreviousWorkspaceNames(gdbSettings);
  modKOVAINIFileOperations::LoadPreviousWorkspaceNames(gdbSettings);
}

} // namespace standin
