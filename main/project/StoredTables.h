#pragma once
// The project tables that belong to subsystems whose own table code is not in the program
// yet: statistical test parameters, sample designs, priors, grid definitions, layer designs,
// geospatial parameters, title and axis formats, number formats, legend keys, correlation
// models and the statistical lookup tables. Project creation, load and save, the imports and
// the results gallery reach them only through this interface; the table code of each owner
// replaces the implementation in use (StandInStoredTables) when it comes.
#include <memory>
#include <string>
#include <vector>

#include "main/core/PriorValueClasses.h"

class clsDataSpatialExtent;
class clsErrorReport;
class clsGridDefinition;
class clsTestParameters;
class colAxisFormats;
class colLayer;
class colLayerDesigns;
class colMARSSIMSampleDesigns;
class colTitles;

namespace dao {
class Database;
}

namespace kova {
class Feedback;
}

class StoredTables {
public:
  virtual ~StoredTables() = default;
  // The 26 statistical lookup tables, in copy order.
  virtual const std::vector<std::string> &StatisticalTableNames() = 0;
  // Copies the 26 tables (fields, key index and rows) from the statistical database.
  virtual void AddStatisticalTablesToAccessDatabase(dao::Database &statistics, dao::Database &project) = 0;
  // Test parameter tables: "Description", "Value" (Text), "TableIndexer"; rows Alpha, Beta,
  // LBGR, Standard Deviation. The record names its table.
  virtual void SaveTestParameters(dao::Database &db, const clsTestParameters &parameters, bool &ok) = 0;
  virtual void ReadTestParameters(dao::Database &db, clsTestParameters &parameters, bool &ok) = 0;
  virtual void SaveMARSSIMDesigns(dao::Database &db, const colMARSSIMSampleDesigns &designs, bool &ok) = 0;
  // Names indexed from 1.
  virtual void SaveUserDefinedSampleNames(dao::Database &db, const std::vector<std::string> &names,
                                          bool &ok) = 0;
  virtual void ReadUserDefinedSampleDesignNames(dao::Database &db, std::vector<std::string> &names,
                                                clsErrorReport &report) = 0;
  virtual void CreateProfessionalJudgmentManagerTable(dao::Database &db, bool &ok) = 0;
  virtual void CreateSampleDesignsTable(dao::Database &db, bool &ok) = 0;
  virtual void SaveTwoDEllipGridParameters(dao::Database &db, bool &ok) = 0;
  // Names and matches indexed from 1.
  virtual void SaveBackgroundMatches(dao::Database &db, long numberOfContaminants,
                                     const std::vector<std::string> &names, const std::vector<long> &matches,
                                     bool &ok) = 0;
  virtual void ReadBackgroundMatches(dao::Database &db, long numberOfContaminants,
                                     std::vector<long> &matches) = 0;
  virtual void CreateGeospatialParametersTable(dao::Database &db, long numberOfContaminants, bool &ok,
                                               kova::Feedback &feedback) = 0;
  // One row per entry 1..entries with the default estimation option and percentile.
  virtual void BuildDefaultGeospatialParameters(long entries, dao::Database &db) = 0;
  virtual void CreateGridDefinitionTable(dao::Database &db, const std::string &table, bool &ok) = 0;
  virtual void SetDefaultGridDefinition(double minimumEasting, double minimumNorthing, double maximumEasting,
                                        double maximumNorthing, clsGridDefinition &grid, bool &ok) = 0;
  virtual void WriteGridDefinition(dao::Database &db, const std::string &table, const clsGridDefinition &grid,
                                   bool &ok) = 0;
  virtual void ReadGridDefinition(dao::Database &db, const std::string &table, clsGridDefinition &grid,
                                  bool &ok) = 0;
  // n layers of thickness 1.1 * |z1 - z0| / (n - 1) (the full difference for n = 1).
  virtual std::shared_ptr<colLayer> CreateEvenlySpacedLayers(double z0, double z1, long n) = 0;
  virtual void SaveLayerNames(dao::Database &db, const colLayerDesigns &designs, bool &ok) = 0;
  virtual void SaveLayerDesignTables(dao::Database &db, const colLayerDesigns &designs, bool &ok) = 0;
  virtual void ReadLayerDesigns(dao::Database &db, colLayerDesigns &designs) = 0;
  // Entries 1..21 / 1..61.
  virtual void SaveNumberFormatTable(dao::Database &db, const std::vector<std::string> &formats) = 0;
  virtual void SaveLegendKeys(dao::Database &db, const std::vector<std::string> &legendKeys) = 0;
  // The value classes 1..NumberOfValues of the table prior name + " AlphaBetaIndexValues".
  virtual void ReadAlphaBetaIndexValues(dao::Database &db, const std::string &priorName,
                                        PriorValueClasses &classes, bool &done) = 0;
  // Adds a design of evenly spaced layers named "Default" or "Default " + the first free
  // number; one layer when minimum and maximum are equal.
  virtual void AddDefaultLayerDesign(colLayerDesigns &designs, double verticalMinimum, double verticalMaximum,
                                     long numberOfLayers, std::string &name) = 0;
  // "Title Formats" and "Axis Formats" with one row per key.
  virtual void SaveTitleFormats(dao::Database &db, const colTitles &titles) = 0;
  virtual void SaveAxisFormats(dao::Database &db, const colAxisFormats &formats) = 0;
};

// The implementation in use.
StoredTables &StoredTablesInUse();
