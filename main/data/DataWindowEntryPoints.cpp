#include "main/data/DataWindows.h"
#include "main/data/modDatabaseOperations.h"

namespace modDatabaseOperations {
namespace frmImportDataForm {
void Show(std::string &, std::string &, long &, long &, std::vector<std::string> &, bool &ok) {
  ok = false;
}
} // namespace frmImportDataForm
namespace frmColumnDefinitionsForm2 {
void Show(std::vector<long> &, long, const std::vector<std::string> &, bool &ok) {
  ok = false;
}
} // namespace frmColumnDefinitionsForm2
namespace frmFieldMatching {
void Show(const std::vector<std::string> &, const std::vector<std::string> &, std::vector<long> &,
          std::vector<bool> &, bool &ok) {
  ok = false;
}
} // namespace frmFieldMatching
namespace frmChoicesForDetectFieldDiscrepencies {
void Show(const std::string &, long &choiceId) {
  choiceId = 1;
}
} // namespace frmChoicesForDetectFieldDiscrepencies
void ShowContaminantMatchWindow(const std::vector<std::string> &, const std::vector<std::string> &,
                                const std::vector<std::string> &, const std::vector<std::string> &,
                                const std::vector<long> &, const std::vector<long> &, std::vector<bool> &,
                                long &, std::vector<long> &, const std::string &, bool &ok) {
  ok = false;
}
} // namespace modDatabaseOperations
