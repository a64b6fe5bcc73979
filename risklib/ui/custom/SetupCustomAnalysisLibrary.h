#pragma once
// The library's custom analysis set-up: the wizard's pages, the import of the source, the
// analyst's names and CAS fields, the matching of the project's contaminants and the index
// table, all in one transaction of the project database.
#include "risklib/custom/SetupCustomAnalysis.h"

class SetupCustomAnalysisLibrary : public SetupCustomAnalysis {
public:
  void SetupACustomAnalysis(dao::Database &adbDataBase, const std::string &asTableOfOriginalNames,
                            long alNameFieldIndex, long alCasNumberFieldIndex,
                            std::string &asCustomAnalysisName, long &alExternalNamesColumn,
                            long &alExternalCasColumn, bool &abOK) override;
  void ResetACustomAnalysis(dao::Database &adbDataBase, const std::string &asTableOfOriginalNames,
                            long alNameFieldIndex, long alCasNumberFieldIndex,
                            const std::string &asCustomAnalysisName, long alCustomNamesColumn,
                            long alCustomCasColumn, bool &abOK) override;
  void MatchUpContaminantSets(const std::vector<std::string> &asNamesOfContaminantsToBeMatched,
                              const std::vector<std::string> &asCasNumbersOfContaminantsToBeMatched,
                              const std::vector<std::string> &asNamesOfMatchUpChoices,
                              const std::vector<std::string> &asCasNumbersOfMatchUpChoices,
                              const std::vector<long> &alSmartMatchResults,
                              const std::vector<long> &alSmartMatchIndexRecommendations,
                              std::vector<bool> &abOfficiallyMatched, long &alNumberOfOfficialMatches,
                              std::vector<long> &alOfficialMatchupResults, bool &abMatchUpComplete) override;

  // Why the name cannot be the name of a new custom analysis; empty when it is free. A name
  // is in use when a table of that name or of its index table's name is in the project, or
  // when it names one of the program's own analysis types.
  static std::string NameInUse(dao::Database &db, const std::string &name);
  static bool AnalysisNameExists(dao::Database &db, const std::string &name) {
    return !NameInUse(db, name).empty();
  }
};
