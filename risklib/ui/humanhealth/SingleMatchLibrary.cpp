/*
 * Probes the source table, hands the search inputs to a local frmSingleMatch and, once
 * LaunchRelink returns, copies its choice back into the object's Replacement fields. The factory
 * at the end makes this class the SingleMatch that MakeWindow creates.
 */
#include "risklib/ui/humanhealth/SingleMatchLibrary.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"
#include "risklib/humanhealth/SingleMatchSource.h"
#include "risklib/ui/LibraryWindows.h"
#include "risklib/ui/humanhealth/frmSingleMatch.h"

void SingleMatchLibrary::ShowMatchupOptions() {
  try {
    // The table is opened and closed at once, as a test only; a failure ends here, before a window
    // exists, and leaves the earlier results untouched.
    std::shared_ptr<dao::Database> db = singlematch::OpenSourceDatabase(SourceDatabaseName);
    singlematch::OpenSourceTable(*db, SourceRecordSetName, false)->Close();
  } catch (const vbrt::RtError &) {
    forms::MsgBox("KOVA could not open the recordset within the database.", forms::vbOKOnly);
    return;
  }
  // Without a CAS number column the index becomes -1, and the object keeps that value after the
  // call.
  if (!ThereIsACasNumberColumn)
    FieldWhereMatchingCASMayBeFound = -1;
  frmSingleMatch window;
  window.CasNumber = CasNumber;
  window.ChemicalName = ChemicalName;
  window.SourceDatabaseName = SourceDatabaseName;
  window.SourceRecordSetName = SourceRecordSetName;
  window.SourceFileTitle = SourceFileTitle;
  window.FieldWhereMatchingCasNumberMayBeFound(FieldWhereMatchingCASMayBeFound);
  window.FieldWhereMatchingNamesMayBeFound(FieldWhereMatchingNameMayBeFound);
  window.setWindowTitle(QString::fromStdString(CaptionForMatchupForm));
  window.LaunchRelink();
  ReplacementWasSelected = window.ReplacementWasSelected;
  // Without a choice the three replacement fields keep their former values, so callers must test
  // ReplacementWasSelected first.
  if (!ReplacementWasSelected)
    return;
  ReplacementName = window.ReplacementName;
  ReplacementIndex = window.ReplacementIndex;
  ReplacementCasNumber = window.ReplacementCasNumber;
}

template <> std::unique_ptr<SingleMatch> plova::MakeWindow<SingleMatch>() {
  return std::make_unique<SingleMatchLibrary>();
}
