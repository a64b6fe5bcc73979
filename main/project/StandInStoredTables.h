#pragma once
// STAND-IN for the stored tables of other subsystems (test parameters, sample designs,
// priors, grids and layer designs, geospatial parameters, number formats and legend keys,
// and the risk library's copy of the
// statistical lookup tables) until their owners bring them. Each writes the table under
// its name with the columns and rows that project creation, load and save rely on; replace
// a stand-in by the owner's routine once it exists.
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QProgressBar;
class clsDataSpatialExtent;
class clsErrorReport;
class clsGridDefinition;
class clsTestParameters;
class colLayer;
class colLayerDesigns;
class colMARSSIMSampleDesigns;

namespace dao {
class Database;
}

namespace projectstandin {

// The 26 statistical lookup tables, in copy order.
const std::vector<std::string> &StatisticalTableNames();
// Copies the 26 tables (fields, key index and rows) from the statistical database.
void AddStatisticalTablesToAccessDatabase(dao::Database &statistics, dao::Database &project);

// Test parameter tables: "Description", "Value" (Text), "TableIndexer"; rows Alpha, Beta,
// LBGR, Standard Deviation. The record names its table.
void SaveTestParameters(dao::Database &db, const clsTestParameters &parameters, bool &ok);
void ReadTestParameters(dao::Database &db, clsTestParameters &parameters, bool &ok);

void SaveMARSSIMDesigns(dao::Database &db, const colMARSSIMSampleDesigns &designs, bool &ok);
// Names indexed from 1.
void SaveUserDefinedSampleNames(dao::Database &db, const std::vector<std::string> &names, bool &ok);
void ReadUserDefinedSampleDesignNames(dao::Database &db, std::vector<std::string> &names,
                                      clsErrorReport &report);
void CreateProfessionalJudgmentManagerTable(dao::Database &db, bool &ok);
void CreateSampleDesignsTable(dao::Database &db, bool &ok);
void SaveTwoDEllipGridParameters(dao::Database &db, bool &ok);
// Names and matches indexed from 1.
void SaveBackgroundMatches(dao::Database &db, long numberOfContaminants,
                           const std::vector<std::string> &names, const std::vector<long> &matches, bool &ok);
void ReadBackgroundMatches(dao::Database &db, long numberOfContaminants, std::vector<long> &matches);

void CreateCorrelationModelingTable(dao::Database &db);
void CreateVariographyTable(dao::Database &db);
void CreateGeospatialParametersTable(dao::Database &db, long numberOfContaminants, bool &ok, QLabel *label,
                                     QProgressBar *bar);
// One row per entry 1..entries with the default estimation option and percentile.
void BuildDefaultGeospatialParameters(long entries, dao::Database &db);

void CreateGridDefinitionTable(dao::Database &db, const std::string &table, bool &ok);
void SetDefaultGridDefinition(double minimumEasting, double minimumNorthing, double maximumEasting,
                              double maximumNorthing, clsGridDefinition &grid, bool &ok);
void WriteGridDefinition(dao::Database &db, const std::string &table, const clsGridDefinition &grid,
                         bool &ok);
void ReadGridDefinition(dao::Database &db, const std::string &table, clsGridDefinition &grid, bool &ok);

// n layers of thickness 1.1 * |z1 - z0| / (n - 1) (the full difference for n = 1).
std::shared_ptr<colLayer> CreateEvenlySpacedLayers(double z0, double z1, long n);
void SaveLayerNames(dao::Database &db, const colLayerDesigns &designs, bool &ok);
void SaveLayerDesignTables(dao::Database &db, const colLayerDesigns &designs, bool &ok);
void ReadLayerDesigns(dao::Database &db, colLayerDesigns &designs);

// Entries 1..21 / 1..61.
void SaveNumberFormatTable(dao::Database &db, const std::vector<std::string> &formats);
void SaveLegendKeys(dao::Database &db, const std::vector<std::string> &legendKeys);

} // namespace projectstandin
