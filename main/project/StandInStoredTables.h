#pragma once
// The stored tables as the program writes and reads them until their owners bring their own
// table code: each writes the table under its name with the columns and rows that project
// creation, load and save rely on. A failed write of a row fails the call.
#include "main/project/StoredTables.h"

class StandInStoredTables final : public StoredTables {
public:
  const std::vector<std::string> &StatisticalTableNames() override;
  void AddStatisticalTablesToAccessDatabase(dao::Database &statistics, dao::Database &project) override;
  void SaveTestParameters(dao::Database &db, const clsTestParameters &parameters, bool &ok) override;
  void ReadTestParameters(dao::Database &db, clsTestParameters &parameters, bool &ok) override;
  void SaveMARSSIMDesigns(dao::Database &db, const colMARSSIMSampleDesigns &designs, bool &ok) override;
  void SaveUserDefinedSampleNames(dao::Database &db, const std::vector<std::string> &names,
                                  bool &ok) override;
  void ReadUserDefinedSampleDesignNames(dao::Database &db, std::vector<std::string> &names,
                                        clsErrorReport &report) override;
  void CreateProfessionalJudgmentManagerTable(dao::Database &db, bool &ok) override;
  void CreateSampleDesignsTable(dao::Database &db, bool &ok) override;
  void SaveTwoDEllipGridParameters(dao::Database &db, bool &ok) override;
  void SaveBackgroundMatches(dao::Database &db, long numberOfContaminants,
                             const std::vector<std::string> &names, const std::vector<long> &matches,
                             bool &ok) override;
  void ReadBackgroundMatches(dao::Database &db, long numberOfContaminants,
                             std::vector<long> &matches) override;
  void CreateCorrelationModelingTable(dao::Database &db) override;
  void CreateVariographyTable(dao::Database &db) override;
  void ReadAlphaBetaIndexValues(dao::Database &db, const std::string &priorName, PriorValueClasses &classes,
                                bool &done) override;
  void SaveAllCorrelationModels(dao::Database &db, long numberOfContaminants,
                                const colVariographySets *sets) override;
};
