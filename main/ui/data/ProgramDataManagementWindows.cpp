/*
 * Opens the sample data windows, building each one fresh on the stack, filling it through setters,
 * showing it and reading its answers before it goes. The functions at the top choose between an
 * installed set of windows and the program's own. The check of imported rows also works with a
 * store of kept corrections: those from an import that could not be stored are put back into the
 * table before the check, and newly submitted ones are kept until the import is stored.
 */
#include "main/ui/data/ProgramDataManagementWindows.h"

#include "main/core/clsMediaData.h"
#include "main/data/KeptEditorRows.h"
#include "main/data/modDataManagerFunctions.h"
#include "main/ui/data/frmAddANewContaminant.h"
#include "main/ui/data/frmDataEditor.h"
#include "main/ui/data/frmInfoGrid.h"

#include <optional>

namespace datawindows {

// What the editor of an import says as it opens over corrections an earlier import of the same
// rows could not store.
constexpr const char *kCorrectionsNotStoredYet =
    "These are the corrections you made when these rows were imported before; that import could not be "
    "stored. Submit goes on with the import; Cancel drops them and stops it.";

namespace {

// Null means the program's own windows are in use. The pointer is not owned, so an installed
// object has to live until another one replaces it.
DataManagementWindows *gInstalled = nullptr;

DataManagementWindows &ProgramWindows() {
  static ProgramDataManagementWindows windows;
  return windows;
}

// Lets lists of different lengths be read side by side: with four chemical ids and only two names,
// indexes 2 and 3 give empty names instead of reading past the end.
template <class T> T At(const std::vector<T> &list, std::size_t index) {
  return index < list.size() ? list[index] : T{};
}

} // namespace

DataManagementWindows &CurrentDataManagementWindows() {
  return gInstalled ? *gInstalled : ProgramWindows();
}

DataManagementWindows *SetDataManagementWindows(DataManagementWindows *windows) {
  // Taken before the pointer changes, and not null even when nothing was installed, since the
  // program's own windows then stand in. A caller can hand it back later to restore what was in
  // use.
  DataManagementWindows *previous = &CurrentDataManagementWindows();
  gInstalled = windows;
  return previous;
}

bool ProgramDataManagementWindows::ShowEditor(DataEditorSetup &setup) {
  frmDataEditor editor;
  // These lists count from 1 and entry 0 is skipped, so a list of size 0 or 1 passes nothing on.
  // The roles further down do start at 0.
  for (std::size_t k = 1; k < setup.ChemicalIdNumbers.size(); ++k) {
    editor.setChemicalIdNumbers(static_cast<long>(k), setup.ChemicalIdNumbers[k]);
    editor.setContaminantNames(static_cast<long>(k), At(setup.ContaminantNames, k));
    editor.setCasNumbers(static_cast<long>(k), At(setup.CasNumbers, k));
  }
  editor.setKOVAFile(setup.KOVAFile);
  editor.setNamesColumnIndex(setup.NamesColumnIndex);
  editor.setMediaColumnIndex(setup.MediaColumnIndex);
  editor.setEastingColumn(setup.EastingColumn);
  editor.setNorthingColumn(setup.NorthingColumn);
  editor.setNumberOfDataImportColumns(setup.NumberOfDataImportColumns);
  editor.setAutomaticErrorChecking(setup.AutomaticErrorChecking);
  editor.setVerticalColumn(setup.VerticalColumn);
  editor.setDetectColumn(setup.DetectColumn);
  editor.setCasNumberColumn(setup.CasNumberColumn);
  editor.setMediaName(setup.MediaName);
  editor.setRecordSetName(setup.RecordSetName);
  for (std::size_t role = 0; role < setup.PrimaryDataColumn.size(); ++role)
    editor.setPrimaryDataColumn(static_cast<long>(role), setup.PrimaryDataColumn[role]);
  for (std::size_t k = 1; k < setup.FieldIndicesToSuppress.size(); ++k)
    editor.setFieldIndicesToSuppress(static_cast<long>(k), setup.FieldIndicesToSuppress[k]);
  editor.setByContaminant(setup.ByContaminant);
  if (!setup.Note.empty())
    editor.setStartingCell(1, 1, setup.Note);
  editor.ShowEditor();
  // The cancel flag and the CAS numbers are read before the editor is unloaded. After a cancel the
  // setup keeps the CAS numbers it came with.
  const bool submitted = !editor.EditingWasCanceled();
  if (submitted)
    for (std::size_t k = 1; k < setup.CasNumbers.size(); ++k)
      setup.CasNumbers[k] = editor.CasNumbers(static_cast<long>(k));
  editor.UnloadDataEditor();
  return submitted;
}

bool ProgramDataManagementWindows::ShowInformation() {
  frmInfoGrid window;
  return window.ShowInformation();
}

bool ProgramDataManagementWindows::AskForNewContaminant(long &mediaId, std::string &name, std::string &cas,
                                                        const clsMediaData &media, QWidget *caller) {
  bool ok = false;
  modDataManagerFunctions::AskForNewContaminant(mediaId, name, cas, media, ok, caller);
  return ok;
}

} // namespace datawindows

namespace modDataManagerFunctions {

void AskForNewContaminant(long &mediumOut, std::string &nameOut, std::string &casOut, const clsMediaData &mediaData,
                          bool &okOut, QWidget *callingForm) {
  frmAddANewContaminant dialog;
  // The choices carry the same numbers as the media codes, 1 to 11, which is why the chosen index
  // can be returned as the medium without any conversion.
  for (long m = 1; m <= 11; ++m)
    dialog.setMediaChoices(m, mediaData.MediaString(m));
  dialog.setMediaChoicesIndex(mediaData.MediaId());
  if (callingForm)
    dialog.setFormWhoIsCallingMe(callingForm);
  dialog.ShowNewContaminantQuestions();
  okOut = !dialog.Canceled();
  if (!okOut)
    return;
  nameOut = dialog.ContaminantName();
  casOut = dialog.CASNumber();
  mediumOut = dialog.MediaChoicesIndex();
}

void EditImportedDataInDataEditor(dao::Database &db, const std::vector<long> &columnRoles,
                                  long numberOfImportColumns, const std::string &recordSetName,
                                  const modDatabaseOperations::ImportedRowPlaces &places, bool &okOut) {
  // Corrections an import could not store come back when the same rows are imported again; the
  // rows are read only when something is kept or the editor opens.
  dataeditor::KeptEditorRows &keptRows = dataeditor::RowsKeptFromRefusedWrites();
  const std::string place = dataeditor::ImportCorrectionsPlace(recordSetName);
  // Until its editor gives corrections, this import holds none of those kept.
  keptRows.SetRunningImport({});
  const bool holds = keptRows.Holds(place);
  dataeditor::TableRows opened;
  std::optional<dataeditor::KeptEdit> kept;
  if (holds) {
    // Read before the kept rows go in, so opened is the table as it was imported. For is asked
    // with these rows, and Keep stores them beside the submitted ones at the end.
    opened = dataeditor::RowsOfTable(db, recordSetName);
    kept = keptRows.For(place, opened);
    if (kept)
      dataeditor::PutRowsIntoTable(db, recordSetName, kept->submitted);
  }
  BadImportedCell bad;
  // Runs after any kept corrections are back in the table, so it judges the corrected rows. It may
  // find nothing bad while kept is set, and the editor then still opens at row 1, column 1.
  const bool badCell =
      FindFirstBadImportedCell(db, columnRoles, numberOfImportColumns, recordSetName, places, bad);
  if (!badCell && !kept) {
    okOut = true;
    return;
  }
  // When something was held the rows have been read already; reading again here would pick up the
  // corrections just put in instead of the imported rows.
  if (!holds)
    opened = dataeditor::RowsOfTable(db, recordSetName);
  // Roles hold column numbers counted from 1 while the editor takes field indexes from 0, so
  // column 3 becomes field 2. A role beyond the end of the list gives -1.
  auto fieldOfRole = [&](std::size_t role) { return role < columnRoles.size() ? columnRoles[role] - 1 : -1L; };
  frmDataEditor editor;
  editor.setKOVAFile(&db);
  editor.setNamesColumnIndex(fieldOfRole(0));
  editor.setMediaColumnIndex(fieldOfRole(7));
  editor.setEastingColumn(fieldOfRole(2));
  editor.setNorthingColumn(fieldOfRole(3));
  editor.setNumberOfDataImportColumns(numberOfImportColumns);
  editor.setAutomaticErrorChecking(true);
  // An unmatched detect role stays -1; one is subtracted for a matched column only.
  editor.setDetectColumn(columnRoles.size() > 6 && columnRoles[6] != -1 ? columnRoles[6] - 1 : -1);
  editor.setRecordSetName(recordSetName);
  for (std::size_t role = 0; role < columnRoles.size(); ++role)
    editor.setPrimaryDataColumn(static_cast<long>(role), columnRoles[role]);
  editor.setFieldIndicesToSuppress(1, numberOfImportColumns);
  editor.setByContaminant(false);
  editor.setAutomaticErrorChecking(true);
  if (kept) {
    // The rows are the analyst's corrected ones: where they stood in the source is not theirs.
    editor.setStartingCell(badCell ? bad.row : 1, badCell ? bad.column : 1,
                           std::string(datawindows::kCorrectionsNotStoredYet) +
                               (badCell ? " " + bad.message : ""));
  } else {
    editor.setCellPlaces(ImportedCellPlaces(db, recordSetName, places));
    // Without kept rows this point is reached only with a bad cell, as the return above took the
    // other case, so the row, column and texts in bad are filled in.
    editor.setStartingCell(
        bad.row, bad.column,
        bad.message + " This is " + bad.place +
            ". Correct it and every other red cell, then press Submit to go on with the import.");
  }
  editor.ShowEditor();
  okOut = !editor.EditingWasCanceled();
  editor.UnloadDataEditor();
  if (!okOut) {
    // The analyst dropped the corrections shown again.
    if (kept)
      keptRows.Drop(place);
    return;
  }
  // Kept until the import is stored: a write that refuses it leaves them for the next import.
  keptRows.Keep(place, {std::move(opened), dataeditor::RowsOfTable(db, recordSetName), {}});
  // Named as the running import only after Keep has stored the rows under this place.
  keptRows.SetRunningImport(place);
}

} // namespace modDataManagerFunctions
