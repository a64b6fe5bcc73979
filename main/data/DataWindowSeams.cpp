#include "main/data/DataWindowSeams.h"

#include "main/data/DataWindows.h"
#include "main/data/modDataManagerFunctions.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"

#include "platform/forms/MsgBox.h"

#include <QString>

namespace modDatabaseOperations {

namespace {
ImportWindows DefaultWindows() {
  ImportWindows w;
  w.ImportDataForm = frmImportDataForm::Show;
  w.ColumnDefinitionsForm2 = frmColumnDefinitionsForm2::Show;
  w.FieldMatching = frmFieldMatching::Show;
  w.DetectChoice = frmChoicesForDetectFieldDiscrepencies::Show;
  w.ContaminantMatchWindow = ShowContaminantMatchWindow;
  w.EditImportedData = modDataManagerFunctions::EditImportedDataInDataEditor;
  w.WriteAllSettings = [](dao::Database &db) {
    return modGlobalizedRoutines::UpdateAllSettings(db, nullptr, 0);
  };
  w.ShowMessage = [](const std::string &text) {
    forms::MsgBox(QString::fromStdString(text), forms::vbOKOnly);
  };
  return w;
}
} // namespace

ImportWindows &CurrentImportWindows() {
  static ImportWindows windows = DefaultWindows();
  return windows;
}

void RestoreImportWindows() {
  CurrentImportWindows() = DefaultWindows();
}

} // namespace modDatabaseOperations
