#pragma once
// The library's set-up of a MARSSIM analysis from a file of MARSSIM values (a comma-delimited
// file whose first line names the columns, or the table MARSSIM of a database file): the
// file becomes the analysis table of the project (every column as text, rows numbered in
// TableIndexer), and its indexes table (the analysis name followed by " Indexes") links
// each of the project's contaminants to a row. The analyst names the file, says which
// columns hold the names and the CAS numbers, and confirms the matching of names.
//
// Every run is all or nothing: an earlier analysis of the same name stays as it was until
// the new one is complete, and a refused file, a cancel or a failed write leaves the
// project unchanged. A name that would replace one of the project's own tables, or that
// another analysis of the project bears, is refused.
#include <memory>
#include <string>
#include <vector>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class MARSSIMSetupAnalysis {
public:
  virtual ~MARSSIMSetupAnalysis() = default;

  // The contaminants (their TableIndexer in the contaminant table) that the matching of the
  // set-up and the reset leaves out: the match window does not offer them, and their rows of
  // the index table keep their own name and CAS number, unregistered, for the caller to
  // register as it registers them in every analysis.
  std::vector<long> ContaminantsLeftOutOfMatching;
  // The contaminant table (read in TableIndexer order) holds the project's names and CAS
  // numbers at the 0-based field positions. `analysisName` comes in as the name of the
  // analysis the set-up replaces (empty for none): that name may be taken again, a name
  // another analysis of the project bears may not. On success ok is true, `analysisName`
  // names the analysis and the two columns are the 0-based positions of the names and CAS
  // columns of the analysis table the analyst chose (-1: no CAS column).
  virtual void SetupAMARSSIMAnalysis(dao::Database &db, const std::string &contaminantTable,
                                     long namesPosition, long casPosition, std::string &analysisName,
                                     long &namesColumn, long &casColumn, bool &ok) = 0;
  // Matches the contaminants again against the analysis table of that name (its names and
  // CAS columns 0-based, the CAS column -1 when there is none) and rewrites its indexes
  // table; nothing changes unless ok comes back true.
  virtual void ResetACustomAnalysis(dao::Database &db, const std::string &contaminantTable,
                                    long namesPosition, long casPosition, const std::string &analysisName,
                                    long namesColumn, long casColumn, bool &ok) = 0;
  // The match window over the names to match and the choices (all lists from index 0):
  // which names the analyst registered, to which choice (1-based), and whether the
  // matching was completed.
  struct MatchUp {
    std::vector<bool> officiallyMatched;
    long numberOfOfficialMatches = 0;
    std::vector<long> officialMatchupResults;
    bool complete = false;
  };
  virtual MatchUp MatchUpContaminantSets(const std::vector<std::string> &namesToBeMatched,
                                         const std::vector<std::string> &casNumbersToBeMatched,
                                         const std::vector<std::string> &matchUpChoices,
                                         const std::vector<std::string> &casNumbersOfMatchUpChoices,
                                         const std::vector<long> &smartMatchResults,
                                         const std::vector<long> &smartMatchIndexRecommendations) = 0;
};

// A window of the library implements it: the windows library installs its maker.
template <> inline std::unique_ptr<MARSSIMSetupAnalysis> plova::MakeDefault<MARSSIMSetupAnalysis>() {
  return plova::WindowMaker<MARSSIMSetupAnalysis>::Make("MARSSIMSetupAnalysis");
}
