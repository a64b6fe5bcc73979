#pragma once
// The library's custom analyses: a user's table of screening values (a comma-delimited file
// or a table of a database file) becomes the analysis table of the project, named by the
// analysis name, and the project's contaminants are matched to its rows by CAS number and
// name with the analyst's confirmation; the match is kept in the analysis's index table
// (the analysis name followed by " Indexes").
//
// A set-up or reset is all or nothing: a cancel, a refused file or a failed write leaves
// the project as it was, and an earlier index table stays until the new one is complete.
#include <memory>
#include <string>
#include <vector>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class SetupCustomAnalysis {
public:
  virtual ~SetupCustomAnalysis() = default;

  // The contaminants (their TableIndexer in the contaminant table) that the matching of the
  // set-up and the reset leaves out: the match window does not offer them, and their rows of
  // the index table keep their own name and CAS number, unregistered, for the caller to
  // register as it registers them in every analysis.
  std::vector<long> ContaminantsLeftOutOfMatching;

  // Leads the analyst through the set-up. The project contaminant table holds the names and
  // CAS numbers at the 0-based field positions given. On success abOK is true and the
  // analysis name and the 0-based positions of the names and CAS columns of the analysis
  // table are set (the CAS column -2 when the analyst chose "(none)").
  virtual void SetupACustomAnalysis(dao::Database &adbDataBase, const std::string &asTableOfOriginalNames,
                                    long alNameFieldIndex, long alCasNumberFieldIndex,
                                    std::string &asCustomAnalysisName, long &alExternalNamesColumn,
                                    long &alExternalCasColumn, bool &abOK) = 0;
  // Matches the contaminants again against the analysis table (its names and CAS columns
  // 0-based, a negative CAS column for none) and rewrites the index table; nothing changes
  // unless abOK comes back true.
  virtual void ResetACustomAnalysis(dao::Database &adbDataBase, const std::string &asTableOfOriginalNames,
                                    long alNameFieldIndex, long alCasNumberFieldIndex,
                                    const std::string &asCustomAnalysisName, long alCustomNamesColumn,
                                    long alCustomCasColumn, bool &abOK) = 0;
  // The registration window over the names to register and the choices (1-based arrays):
  // which names the analyst registered and to which choice; abMatchUpComplete only when
  // the analyst finished the registration.
  virtual void MatchUpContaminantSets(const std::vector<std::string> &asNamesOfContaminantsToBeMatched,
                                      const std::vector<std::string> &asCasNumbersOfContaminantsToBeMatched,
                                      const std::vector<std::string> &asNamesOfMatchUpChoices,
                                      const std::vector<std::string> &asCasNumbersOfMatchUpChoices,
                                      const std::vector<long> &alSmartMatchResults,
                                      const std::vector<long> &alSmartMatchIndexRecommendations,
                                      std::vector<bool> &abOfficiallyMatched, long &alNumberOfOfficialMatches,
                                      std::vector<long> &alOfficialMatchupResults,
                                      bool &abMatchUpComplete) = 0;
};

// A window of the library implements it: the windows library installs its maker.
template <> inline std::unique_ptr<SetupCustomAnalysis> plova::MakeDefault<SetupCustomAnalysis>() {
  return plova::WindowMaker<SetupCustomAnalysis>::Make("SetupCustomAnalysis");
}
