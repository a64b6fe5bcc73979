#include "main/data/DataWindowSeams.h"

#include "main/data/modDataManagerFunctions.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/vbrt/RtError.h"

#include <iostream>

namespace modDatabaseOperations {

namespace {
ImportWindows HeadlessWindows() {
  ImportWindows w;
  w.EditImportedData = modDataManagerFunctions::EditImportedDataInDataEditor;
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
  // Headless: the program's windows install the message box; without them the message goes
  // to the error stream, where a command-line run can read it.
  w.ShowMessage = [](const std::string &text) { std::cerr << text << '\n'; };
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
