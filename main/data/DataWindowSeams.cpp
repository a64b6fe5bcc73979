#include "main/data/DataWindowSeams.h"

#include "main/core/AnalystPrompts.h"
#include "main/data/modDataManagerFunctions.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/vbrt/RtError.h"

namespace modDatabaseOperations {

namespace {
ImportWindows HeadlessWindows() {
  ImportWindows w;
  w.EditImportedData = modDataManagerFunctions::ReviewImportedDataWithoutEditor;
  // The import stops on a failed write; the analyst is told why first, as an import tells.
  w.WriteAllSettings = [](dao::Database &db) {
    try {
      modGlobalizedRoutines::UpdateAllSettings(db, nullptr, 0);
      return true;
    } catch (const vbrt::RtError &failure) {
      CurrentImportWindows().ShowMessage(failure.Description());
    }
    return false;
  };
  // Through the program's one prompts seam: the message box once the windows are installed,
  // the error stream before (where a command-line run reads it).
  w.ShowMessage = [](const std::string &text) { kova::Prompts().Tell(text); };
  return w;
}

ImportWindows &InstalledWindows() {
  static ImportWindows windows = HeadlessWindows();
  return windows;
}
} // namespace

ImportWindows &CurrentImportWindows() {
  static ImportWindows windows = InstalledWindows();
  return windows;
}

void InstallImportWindows(const ImportWindows &windows) {
  InstalledWindows() = windows;
  CurrentImportWindows() = windows;
}

void RestoreImportWindows() {
  CurrentImportWindows() = InstalledWindows();
}

} // namespace modDatabaseOperations
