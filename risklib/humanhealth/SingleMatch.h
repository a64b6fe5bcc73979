#pragma once
// The library's single-match window: for one contaminant the analyst picks a row of a table
// (of the project the caller holds open, or of an outside database) as its new match. The
// caller sets the inputs, calls ShowMatchupOptions and, when ReplacementWasSelected, reads
// the chosen row's name, CAS number and TableIndexer.
#include <memory>
#include <string>

#include "risklib/common/ObjectFactory.h"

class SingleMatch {
public:
  virtual ~SingleMatch() = default;

  // Inputs.
  // False makes the CAS position -1 (names only).
  bool ThereIsACasNumberColumn = false;
  // Kept; the window is shown as "Chemicals from <file name>." (see SourceFileTitle).
  std::string CaptionForMatchupForm;
  // 0-based positions of the CAS and name fields in the source table (-1: no CAS field).
  long FieldWhereMatchingCASMayBeFound = 0;
  long FieldWhereMatchingNameMayBeFound = 0;
  // The contaminant's present name (preselection and search text) and CAS number.
  std::string ChemicalName;
  std::string CasNumber;
  // The source table, with its index "TableIndexer", and the database file that holds it:
  // a file open in the program is shared; any other is read through a private copy.
  std::string SourceRecordSetName;
  std::string SourceDatabaseName;
  // The name the window's caption gives the source ("Chemicals from <name>."): the project
  // file's name when the source is the working copy of the open project, which the analyst
  // never sees; empty: the source file's own name.
  std::string SourceFileTitle;

  // Shows the list of the source's rows and waits for the analyst's choice; never raises.
  virtual void ShowMatchupOptions() = 0;

  // Results.
  bool ReplacementWasSelected = false;
  std::string ReplacementName;
  long ReplacementIndex = 0;
  std::string ReplacementCasNumber;
};

// A window of the library implements it: the windows library installs its maker.
template <> inline std::unique_ptr<SingleMatch> plova::MakeDefault<SingleMatch>() {
  return plova::WindowMaker<SingleMatch>::Make("SingleMatch");
}
