// Opening a project file of any bytes, as the File menu does: every open must end in a
// loaded project or a message and a closed session, never a crash, an escaped exception
// or unbounded memory. Message boxes are answered with their default button.
//
// The seed corpus holds a project as the program creates it; KOVA_FUZZ_WRITE_SEED=<path>
// makes the target write a fresh one there and stop.
#include "main/app/AppWindows.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/data/frmCreationProgress.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/fuzz/FuzzQtApplication.h"
#include "tests/support/ProjectCommandsTellingWhy.h"
#include "tests/support/TestHome.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

std::string gFolder;

void WriteSeed(const std::string &path) {
  std::string projectPath = path;
  bool back = true;
  clsMediaData media;
  clsAnalysisTypes types;
  modDatabaseOperations::CreateProjectFile(projectPath, {"", 3, "", 0, {}, {}},
                                           modGlobalVariables::gsVersionText, media, {1, 1e-6, 1}, types,
                                           frmCreationProgress::DefaultInstance(), back);
  modMiscellaneousCode::ResetSession();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  kova::fuzz::StartQtApplication((*argv)[0]);
  kova::test::MakeFreshProgramFolder();
  forms::AppPaths::setInstallFolderOverride(KOVA_BINARY_DIR "/bin");
  static forms::ScriptedResponder responder;
  static forms::ScopedResponder scope(responder);
  app::InstallAppWindows(kova::CurrentSession());
  frmTheMainForm::DefaultInstance().ControlPanel();
  modGlobalVariables::CreateGlobalObjects();
  modGlobalVariables::gsVersionText = "Version 4.1.50";
  gFolder = kova::test::MakeScratchFolder("fuzz");
  if (const char *seed = std::getenv("KOVA_FUZZ_WRITE_SEED")) {
    WriteSeed(seed);
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string path = gFolder + "/fuzzed.kvd";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
  }
  kova::CurrentSession().SetProjectFileName(path);
  kova::test::OpenTheWorkspaceTellingWhy();
  modMiscellaneousCode::ResetSession();
  return 0;
}
