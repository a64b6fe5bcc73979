#pragma once
// The program's sample data management windows: the data editor, the information grid and
// the new contaminant dialog, each made fresh for one use; and the data editor on the rows
// of an import that hold a bad cell.
#include "main/ui/data/DataManagementWindows.h"

#include <string>
#include <vector>

namespace modDatabaseOperations {
class ImportedRowPlaces;
}

namespace datawindows {

class ProgramDataManagementWindows : public DataManagementWindows {
public:
  bool ShowEditor(DataEditorSetup &setup) override;
  bool ShowInformation() override;
  bool AskForNewContaminant(long &mediaId, std::string &name, std::string &cas, const clsMediaData &media,
                            QWidget *caller) override;
};

} // namespace datawindows

namespace modDataManagerFunctions {

// The "New Contaminant" dialog offered the media codes of the record and preset to its
// current medium; ok is false when the analyst cancelled (the answers are then left alone).
void AskForNewContaminant(long &mediumOut, std::string &nameOut, std::string &casOut, const clsMediaData &mediaData,
                          bool &okOut, QWidget *callingForm);

// The review of freshly imported rows: when a cell fails its check, the data editor opens on
// the whole table at that cell, which it names by its place in the analyst's source; the
// import goes on when the analyst submits the corrected rows and stops on a cancel. Rows
// without a bad cell go on at once.
void EditImportedDataInDataEditor(dao::Database &db, const std::vector<long> &columnRoles,
                                  long numberOfImportColumns, const std::string &recordSetName,
                                  const modDatabaseOperations::ImportedRowPlaces &places, bool &okOut);

} // namespace modDataManagerFunctions
