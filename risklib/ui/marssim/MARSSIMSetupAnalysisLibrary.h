#pragma once
// The library's MARSSIM analysis set-up: the file named in the file-name window is read,
// checked and imported, the analyst chooses the names and CAS columns and confirms the
// matching of the project's contaminants, and the indexes table is written, all in one
// transaction of the project database.
#include "risklib/marssim/MARSSIMSetupAnalysis.h"

class MARSSIMSetupAnalysisLibrary : public MARSSIMSetupAnalysis {
public:
  void SetupAMARSSIMAnalysis(dao::Database &db, const std::string &contaminantTable, long namesPosition,
                             long casPosition, std::string &analysisName, long &namesColumn, long &casColumn,
                             bool &ok) override;
  void ResetACustomAnalysis(dao::Database &db, const std::string &contaminantTable, long namesPosition,
                            long casPosition, const std::string &analysisName, long namesColumn,
                            long casColumn, bool &ok) override;
  MatchUp MatchUpContaminantSets(const std::vector<std::string> &namesToBeMatched,
                                 const std::vector<std::string> &casNumbersToBeMatched,
                                 const std::vector<std::string> &matchUpChoices,
                                 const std::vector<std::string> &casNumbersOfMatchUpChoices,
                                 const std::vector<long> &smartMatchResults,
                                 const std::vector<long> &smartMatchIndexRecommendations) override;
};
