#pragma once
// Entry points of the import windows that the drivers open (each makes a fresh window,
// shows it modally and hands back the analyst's answer).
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

} // namespace modDatabaseOperations
