#pragma once
// The sample data management windows that the main window's data commands open: the data
// editor over the working table of an editing command, the information grid of the current
// picture and the dialog that names a new contaminant. The commands reach them through this
// interface, so that tests can answer in their place.
#include <string>
#include <vector>

class QWidget;
class clsMediaData;
namespace dao {
class Database;
}

namespace datawindows {

// What the data editor is given and what it gives back. Lists that the program numbers
// from 1 keep element 0 unused; column numbers are 0-based field indexes, -1 for none.
struct DataEditorSetup {
  dao::Database *KOVAFile = nullptr;
  std::string RecordSetName;
  std::vector<long> ChemicalIdNumbers{0};
  std::vector<std::string> ContaminantNames{""};
  std::vector<std::string> CasNumbers{""}; // the analyst may change them
  long NamesColumnIndex = -1, MediaColumnIndex = -1, EastingColumn = -1, NorthingColumn = -1;
  long VerticalColumn = -1, DetectColumn = -1, CasNumberColumn = -1;
  long NumberOfDataImportColumns = 0;
  std::vector<long> PrimaryDataColumn; // 0 to 8
  std::vector<long> FieldIndicesToSuppress{0};
  std::string MediaName;
  bool AutomaticErrorChecking = true;
  bool ByContaminant = true;
  // What the editor says as it opens, when not empty (of rows it shows that are not stored yet).
  std::string Note;
};

class DataManagementWindows {
public:
  virtual ~DataManagementWindows() = default;
  // Shows the data editor modally over the record set. Submit writes the grid back into the
  // record set and gives true (the CAS numbers shown taken back into the set-up); Cancel or
  // the close box give false and leave the record set as it was.
  virtual bool ShowEditor(DataEditorSetup &setup) = 0;
  // The information grid of the current picture, shown modally; false when it has nothing
  // to show.
  virtual bool ShowInformation() = 0;
  // The "New Contaminant" dialog: the typed name (never empty), CAS number and chosen
  // medium; false after Cancel or the close box.
  virtual bool AskForNewContaminant(long &mediaId, std::string &name, std::string &cas,
                                    const clsMediaData &media, QWidget *caller) = 0;
};

// The windows in use (the program's own unless replaced); never null.
DataManagementWindows &CurrentDataManagementWindows();
// Puts other windows in place (nullptr brings the program's own back); gives the previous ones.
DataManagementWindows *SetDataManagementWindows(DataManagementWindows *windows);

} // namespace datawindows
