#pragma once
// Entry points of the import windows that the drivers open (each makes a fresh window,
// shows it modally and hands back the analyst's answer), and their installation in the
// import drivers' table of windows.
#include <string>
#include <vector>

namespace modDatabaseOperations {

namespace frmImportDataForm {
void Show(std::string &fileToImport, std::string &importTableName, long &fileType, long &numberOfColumns,
          std::vector<std::string> &columnNames, bool &ok);
}
namespace frmColumnDefinitionsForm2 {
void Show(std::vector<long> &primaryDataColumns, long numberOfColumns,
          const std::vector<std::string> &columnNames, bool &ok);
}
namespace frmFieldMatching {
void Show(const std::vector<std::string> &secondNames, const std::vector<std::string> &firstNames,
          std::vector<long> &matchingIds, std::vector<bool> &accepted, bool &ok);
}
namespace frmChoicesForDetectFieldDiscrepencies {
void Show(const std::string &caption, long &choiceId);
}
// The contaminant matching window of one medium.
void ShowContaminantMatchWindow(const std::vector<std::string> &newNames,
                                const std::vector<std::string> &newCAS,
                                const std::vector<std::string> &choiceNames,
                                const std::vector<std::string> &choiceCAS, const std::vector<long> &classes,
                                const std::vector<long> &recommendations, std::vector<bool> &registered,
                                long &numberRegistered, std::vector<long> &registeredChoices,
                                const std::string &caption, bool &ok);

// Puts these windows in the import drivers' table (start-up does, before any import).
void InstallProgramImportWindows();

} // namespace modDatabaseOperations
