#pragma once
// The library's single-contaminant match: the analyst picks, for one contaminant, a row of
// a table in a database (its list shows the name and CAS columns given by position) as the
// contaminant's new match. The caller sets the inputs, calls ShowMatchupOptions and reads
// whether a row was chosen and its name, CAS number and place in the list.
#include <memory>
#include <string>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class SingleMatch {
public:
  virtual ~SingleMatch() = default;

  std::string CasNumber, ChemicalName;
  // The database and its table; an open database given here is read instead of opening
  // the path (a private copy the caller wrote the table into).
  std::string SourceDatabaseName, SourceRecordSetName;
  dao::Database *SourceDatabase = nullptr;
  bool ThereIsACasNumberColumn = false;
  // 0-based positions of the CAS and name columns the list shows.
  long FieldWhereMatchingCASMayBeFound = -1, FieldWhereMatchingNameMayBeFound = 0;
  std::string CaptionForMatchupForm;

  virtual void ShowMatchupOptions() = 0;

  bool ReplacementWasSelected = false;
  std::string ReplacementName, ReplacementCasNumber;
  long ReplacementIndex = 0;
};

template <> std::unique_ptr<SingleMatch> plova::MakeDefault<SingleMatch>();
