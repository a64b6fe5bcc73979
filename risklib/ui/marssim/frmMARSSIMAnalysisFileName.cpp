#include "risklib/ui/marssim/frmMARSSIMAnalysisFileName.h"

#include "platform/forms/AppPaths.h"
#include "risklib/marssim/MARSSIMSetupFileCheck.h"
#include "risklib/ui/custom/modUserPicksTableFromDatabase.h"

namespace {

AnalysisFileNamePage::Look MARSSIMLook() {
  return {
      "frmMARSSIMAnalysisFileName", "MARSSIM Analysis Setup",
      "Please specify the comma delimited file or Microsoft Access 97 database that contains the information "
      "you want to import.  The default file is marssim.mdb.",
      "Microsoft Access (.mdb)|*.mdb|Comma Delimited (.csv)|*.csv|All Files (*.*)|*.*",
      (forms::AppPaths::installDataFolder() + "/marssim.mdb").toStdString(), true, 5010,
      // A database file's table is always MARSSIM.
      [](const std::string &) { return std::string("MARSSIM"); }, outsidedb::Kind::MARSSIM,
      // The values the MARSSIM windows read by name, checked before the page lets the file go.
      [](const SetupValuesImport::SetupSource &source) {
        std::vector<std::string> columns;
        return SetupValuesImport::ReadColumnNames(source, SetupValuesImport::kMARSSIMSetupFile, columns) &&
               MARSSIMSetupFileCheck::ValuesUsable(source, columns);
      }};
}

} // namespace

frmMARSSIMAnalysisFileName::frmMARSSIMAnalysisFileName(QWidget *parent)
    : AnalysisFileNamePage(MARSSIMLook(), parent) {}
