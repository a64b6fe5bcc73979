/*
 * Configures the shared file-name page for custom analyses through one Look value, which holds the
 * texts, the file filters and a callback that turns a database path into a table name.
 */
#include "risklib/ui/custom/frmCustomAnalysisFileName.h"

#include "risklib/ui/custom/modUserPicksTableFromDatabase.h"

namespace {

AnalysisFileNamePage::Look CustomLook() {
  return {"frmCustomAnalysisFileName",
          "Custom Analysis Setup",
          "Please specify the comma delimited file or Microsoft Access database that contains the "
          "information you "
          "want to import.",
          "Comma Delimited (.csv)|*.csv|Microsoft Access (.mdb)|*.mdb|All Files (*.*)|*.*|",
          "",
          false,
          2001,
          [](const std::string &path) {
            // The callback has one return value for both outcomes: an empty string stands for no
            // table, whatever the picker left in table when ok is false.
            std::string table;
            bool ok = false;
            modUserPicksTableFromDatabase::PickTableFromDatabase(path, table, ok);
            return ok ? table : std::string();
          },
          outsidedb::Kind::Custom};
}

} // namespace

frmCustomAnalysisFileName::frmCustomAnalysisFileName(QWidget *parent)
    : AnalysisFileNamePage(CustomLook(), parent) {}
