#pragma once
// The data commands of the Tools menu: editing the samples of a contaminant (or of all
// included contaminants of a medium) in the data editor, adding a contaminant by typing its
// samples, importing a further data file, the Contaminant Manager, and the information tool.
// Edited rows reach "Selected Data" only as a whole: the move back is one transaction. Rows
// that a write refused are not lost: the editor shows them again (or, when it cannot be opened
// at once, the next time it is opened over the same samples).
#include <string>
#include <vector>

class clsMediaData;
namespace dao {
class Database;
}

namespace commands {

class MainWindowHost;

class DataCommands {
public:
  explicit DataCommands(MainWindowHost &host) : mHost(host) {}
  void mnuEditData();
  void mnuAddANewContaminant();
  void ContaminantMangerMenu();
  // The "InformationTool" key; false when it ends without completing.
  bool InformationTool();

private:
  // The data editor over "Temporary Selected Data" for one contaminant, or for the included
  // contaminants of the medium when `chemicalId` is a pooled entry; gives the contaminants
  // edited (1-based) and ok when the analyst submitted rows for each of them.
  // The project's contaminants as the editor sees them: how many there are and in the medium,
  // which are included, their names and CAS numbers (the edited ones take the editor's), the
  // medium and the contaminants of each medium.
  struct EditorContaminants {
    long numberOfContaminants;
    long numberOfContaminantsInThisMedia;
    const std::vector<bool> &contaminantIsIncluded;
    const std::vector<std::string> &contaminantNames;
    std::vector<std::string> &casNumbers;
    const clsMediaData &media;
    const std::vector<std::vector<long>> &mediaTypeContaminants;
  };
  // `note`, when given, is what the editor says as it opens (of rows it shows that are not
  // stored yet).
  void InitializeAndShowTheDataEditor(dao::Database &db, long chemicalId,
                                      const EditorContaminants &contaminants,
                                      const std::vector<long> &primaryDataColumns, long numberOfImportColumns,
                                      const std::vector<std::string> &columnNames,
                                      std::vector<std::string> &contaminantNamesUsedInDataEditing,
                                      std::vector<long> &chemicalsUsedInDataEditing, bool &ok,
                                      const std::string &note = {});
  // Moves the edited rows back into the permanent table, marks their duplicates again and
  // drops the temporary table, as one transaction: a failure is reported (or, with `told`,
  // given there to be told later), changes nothing and clears ok.
  void MoveNewDataIntoDataSet(dao::Database &db, long numberOfContaminants,
                              const std::vector<long> &contaminantIds,
                              const std::vector<std::string> &columnNames,
                              std::vector<bool> &contaminantHasDuplicates,
                              const std::vector<long> &primaryDataColumns, const clsMediaData &media,
                              const std::string &temporaryTable, const std::string &permanentTable,
                              bool threeD, bool &ok, std::string *told = nullptr);
  // One showing of the editor of Edit Sampled Data and the storing of its Submit; true when a
  // write refused the Submit, whose rows the editor is to show again: `refused` is then why,
  // told at the next showing with what becomes of the rows.
  bool EditTheSamples(std::string &refused);
  // The same for Add New Data Directly, of the contaminant `name` (CAS number `cas`) of `medium`.
  bool AddTheTypedSamples(long medium, const std::string &name, const std::string &cas, std::string &refused);
  // Gives the rows of the table that belong to the contaminant being added its number.
  void AssignTheNewContaminantTheCorrectChemicalID(dao::Database &db, const std::string &temporaryTable,
                                                   long correctChemicalId);

  MainWindowHost &mHost;
};

} // namespace commands
