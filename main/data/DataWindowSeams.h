#pragma once
// The windows that the import drivers show (and the settings write they start with,
// and the messages they give),
// reached through one table of calls so that
// the drivers can be run without a person: the program uses the real windows, tests
// put their own answers in place of any of them.
#include <functional>
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace modDatabaseOperations {

class ImportedRowPlaces;

struct ImportWindows {
  // frmImportDataForm.ShowTheForm: path, table name, file type, column count, names.
  std::function<void(std::string &, std::string &, long &, long &, std::vector<std::string> &, bool &)>
      ImportDataForm;
  // frmColumnDefinitionsForm2.ShowTheForm: roles out, column count, names, ok.
  std::function<void(std::vector<long> &, long, const std::vector<std::string> &, bool &)>
      ColumnDefinitionsForm2;
  // frmFieldMatching.ShowTheForm: incoming names, project names, pairing, accepted, ok.
  std::function<void(const std::vector<std::string> &, const std::vector<std::string> &, std::vector<long> &,
                     std::vector<bool> &, bool &)>
      FieldMatching;
  // frmChoicesForDetectFieldDiscrepencies.ShowTheForm: caption, choice out.
  std::function<void(const std::string &, long &)> DetectChoice;
  // ShowContaminantMatchWindow (one medium).
  std::function<void(const std::vector<std::string> &, const std::vector<std::string> &,
                     const std::vector<std::string> &, const std::vector<std::string> &,
                     const std::vector<long> &, const std::vector<long> &, std::vector<bool> &, long &,
                     std::vector<long> &, const std::string &, bool &)>
      ContaminantMatchWindow;
  // The data editor on freshly imported rows: database, roles, column count, table, where
  // each row came from in the analyst's source, go on.
  std::function<void(dao::Database &, const std::vector<long> &, long, const std::string &,
                     const ImportedRowPlaces &, bool &)>
      EditImportedData;
  // Writes every settings table of the open project before an import; false on failure.
  std::function<bool(dao::Database &)> WriteAllSettings;
  // Tells the analyst something the import has to say (a failure, a warning, what it
  // made), with an OK button.
  std::function<void(const std::string &)> ShowMessage;
};

// The calls in use; tests replace members and restore them with RestoreImportWindows,
// which puts back the installed ones. The windows belong to the layer of windows, which
// installs them at start-up; until then only the members this layer can serve itself
// (EditImportedData, WriteAllSettings, ShowMessage) are set.
ImportWindows &CurrentImportWindows();
void InstallImportWindows(const ImportWindows &windows);
void RestoreImportWindows();

} // namespace modDatabaseOperations
