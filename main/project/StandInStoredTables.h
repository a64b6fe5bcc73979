/*
 * Puts the table storage behind the StoredTables interface; StoredTablesInUse hands out the shared
 * object. Some calls depend on others: CreateGeospatialParametersTable must run before
 * BuildDefaultGeospatialParameters, and CreateGridDefinitionTable before WriteGridDefinition.
 * Saves that rebuild a table replace its contents, so callers pass the complete set and not just
 * the additions.
 */
#pragma once
// The stored tables as the program writes and reads them until their owners bring their own
// table code: each writes the table under its name with the columns and rows that project
// creation, load and save rely on. A failed write of a row fails the call.
#include "main/project/StoredTables.h"

// Declares no data members, so the order of calls matters only through what is in the database.
class StandInStoredTables final : public StoredTables {
public:
  const std::vector<std::string> &StatisticalTableNames() override;
  void AddStatisticalTablesToAccessDatabase(dao::Database &statistics, dao::Database &project) override;
  void SaveTestParameters(dao::Database &db, const clsTestParameters &parameters, bool &ok) override;
  void ReadTestParameters(dao::Database &db, clsTestParameters &parameters, bool &ok) override;
  void SaveMARSSIMDesigns(dao::Database &db, const colMARSSIMSampleDesigns &designs, bool &ok) override;
  void SaveUserDefinedSampleNames(dao::Database &db, const std::vector<std::string> &names,
                                  bool &ok) override;
  // Has no ok flag; the caller learns of an engine error from report.
  void ReadUserDefinedSampleDesignNames(dao::Database &db, std::vector<std::string> &names,
                                        clsErrorReport &report) override;
  void CreateProfessionalJudgmentManagerTable(dao::Database &db, bool &ok) override;
  void CreateSampleDesignsTable(dao::Database &db, bool &ok) override;
  void SaveTwoDEllipGridParameters(dao::Database &db, bool &ok) override;
  // names needs at least numberOfContaminants + 1 elements because element 0 is skipped; matches
  // may be shorter.
  void SaveBackgroundMatches(dao::Database &db, long numberOfContaminants,
                             const std::vector<std::string> &names, const std::vector<long> &matches,
                             bool &ok) override;
  void ReadBackgroundMatches(dao::Database &db, long numberOfContaminants,
                             std::vector<long> &matches) override;
  void CreateGeospatialParametersTable(dao::Database &db, long numberOfContaminants, bool &ok,
                                       kova::Feedback &feedback) override;
  void BuildDefaultGeospatialParameters(long entries, dao::Database &db) override;
  void CreateGridDefinitionTable(dao::Database &db, const std::string &table, bool &ok) override;
  void SetDefaultGridDefinition(double minimumEasting, double minimumNorthing, double maximumEasting,
                                double maximumNorthing, clsGridDefinition &grid, bool &ok) override;
  void WriteGridDefinition(dao::Database &db, const std::string &table, const clsGridDefinition &grid,
                           bool &ok) override;
  // When ok comes back false without an error being raised, the table could not be opened and grid
  // still holds the caller's values.
  void ReadGridDefinition(dao::Database &db, const std::string &table, clsGridDefinition &grid,
                          bool &ok) override;
  // Returns a new collection that belongs to the caller and touches no database.
  std::shared_ptr<colLayer> CreateEvenlySpacedLayers(double z0, double z1, long n) override;
  void SaveLayerNames(dao::Database &db, const colLayerDesigns &designs, bool &ok) override;
  void SaveLayerDesignTables(dao::Database &db, const colLayerDesigns &designs, bool &ok) override;
  // Adds to designs without emptying it first, so the caller passes an empty collection to get
  // just the stored designs.
  void ReadLayerDesigns(dao::Database &db, colLayerDesigns &designs) override;
  void SaveNumberFormatTable(dao::Database &db, const std::vector<std::string> &formats) override;
  void SaveLegendKeys(dao::Database &db, const std::vector<std::string> &legendKeys) override;
  void ReadAlphaBetaIndexValues(dao::Database &db, const std::string &priorName, PriorValueClasses &classes,
                                bool &done) override;
  // Changes only the collection; the new design reaches the database when SaveLayerNames and
  // SaveLayerDesignTables are called.
  void AddDefaultLayerDesign(colLayerDesigns &designs, double verticalMinimum, double verticalMaximum,
                             long numberOfLayers, std::string &name) override;
  void SaveTitleFormats(dao::Database &db, const colTitles &titles) override;
  void SaveAxisFormats(dao::Database &db, const colAxisFormats &formats) override;
};
