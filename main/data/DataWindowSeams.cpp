#include "main/data/DataWindowSeams.h"

#include "main/data/modDataManagerFunctions.h"
#include "main/project/modGlobalizedRoutines.h"

#include "platform/forms/MsgBox.h"

#include <QString>

namespace modDatabaseOperations {

namespace {
ImportWindows HeadlessWindows() {
  ImportWindows w;
  w.EditImportedData = modDataManagerFunctions::EditImportedDataInDataEditor;
  w.WriteAllSettings = [](dao::Database &db) {
    return modGlobalizedRoutines::UpdateAllSettings(db, nullptr, 0);
  };
  w.ShowMessage = [](const std::string &text) {
    forms::MsgBox(QString::fromStdString(text), forms::vbOKOnly);
  };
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
