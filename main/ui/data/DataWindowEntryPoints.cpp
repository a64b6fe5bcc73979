// The import windows as the drivers open them: a fresh window per use.
#include "main/ui/data/DataWindowEntryPoints.h"

#include "main/data/DataWindowSeams.h"
#include "main/ui/data/ImportWindows.h"
#include "main/ui/data/ProgramDataManagementWindows.h"
#include "main/ui/data/frmFieldMatching.h"

namespace modDatabaseOperations {

namespace frmImportDataForm {
void Show(std::string &fileToImport, std::string &importTableName, long &fileType, long &numberOfColumns,
          std::vector<std::string> &columnNames, bool &ok) {
  ::frmImportDataForm window;
  window.ShowTheForm(fileToImport, importTableName, fileType, numberOfColumns, columnNames, ok);
}
} // namespace frmImportDataForm

namespace frmColumnDefinitionsForm2 {
void Show(std::vector<long> &primaryDataColumns, long numberOfColumns,
          const std::vector<std::string> &columnNames, bool &ok) {
  ::frmColumnDefinitionsForm2 window;
  window.ShowTheForm(primaryDataColumns, numberOfColumns, columnNames, ok);
}
} // namespace frmColumnDefinitionsForm2

namespace frmFieldMatching {
void Show(const std::vector<std::string> &secondNames, const std::vector<std::string> &firstNames,
          std::vector<long> &matchingIds, std::vector<bool> &accepted, bool &ok) {
  ::frmFieldMatching window;
  window.ShowTheForm(secondNames, firstNames, matchingIds, accepted, ok);
}
} // namespace frmFieldMatching

namespace frmChoicesForDetectFieldDiscrepencies {
void Show(const std::string &caption, long &choiceId) {
  ::frmChoicesForDetectFieldDiscrepencies window;
  window.ShowTheForm(caption, choiceId);
}
} // namespace frmChoicesForDetectFieldDiscrepencies

void InstallProgramImportWindows() {
  ImportWindows windows = CurrentImportWindows();
  windows.ImportDataForm = frmImportDataForm::Show;
  windows.ColumnDefinitionsForm2 = frmColumnDefinitionsForm2::Show;
  windows.FieldMatching = frmFieldMatching::Show;
  windows.DetectChoice = frmChoicesForDetectFieldDiscrepencies::Show;
  windows.ContaminantMatchWindow = ShowContaminantMatchWindow;
  windows.EditImportedData = modDataManagerFunctions::EditImportedDataInDataEditor;
  InstallImportWindows(windows);
}

} // namespace modDatabaseOperations
