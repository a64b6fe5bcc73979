#pragma once
// The table "Geospatial Parameters": the search-neighbourhood and estimation settings of
// every contaminant and pooled entry, with the decision values that go with them
// (concentration-based goal, cost per unit volume, post-remediation concentration,
// ecological dose criterion and the project's one density). Row n belongs to contaminant
// n (1..N) or to pooled entry n (N+1..N+11); row 0 is never stored.
//
// Writers run inside one transaction: a write that fails raises the database error and
// leaves the table as it was. The row reader raises for a missing row or table and takes
// every field it can convert, leaving a Null or unreadable field's target as it was.
#include <memory>
#include <string>
#include <vector>

class clsDataSpatialExtent;
class clsGeospatialParameters;
class clsRemedialDesign;
class colGeospatialParameters;

namespace dao {
class Database;
}
namespace kova {
class Feedback;
}

namespace modDatabaseOperations {

extern const char *const kGeospatialParametersTable;

// Creates the empty table with its 28 fields and the primary index "TableIndexer": the 27
// of older files and, after them, "Default Search Radii" (which search radii are the defaults
// that follow the site boundary: 2 all three, 1 the two horizontal ones, 0 none, and any other
// set of them 8 plus 1 for the major radius, 2 for the minor one, 4 for the vertical one).
void CreateGeospatialParametersTable(dao::Database &db, bool &ok, kova::Feedback &feedback);

// Writes row n, adding it when it is missing. "RemedialConfidenceLevel" is always 0. The
// writers add "Default Search Radii" to the table of an older file first.
void WriteGeospatialParametersRow(dao::Database &db, long n, double doseCriterion,
                                  const clsGeospatialParameters &settings, const clsRemedialDesign &remedial,
                                  double costPerUnitVolume, bool &ok);
// Reads row n. -999 in "LISAModelChoice" and "Estimation Option" reads as 1, -999 in
// "Estimation Percentile" as 0.5; every other value is taken as stored. All three radii are
// the defaults where "Default Search Radii" holds 2, the horizontal ones alone where it holds 1
// (the vertical one is the analyst's), those of its set where it holds 8 to 15, none where it
// holds anything else; a table without the field (an older file) leaves the record's choice as
// it was. Where it holds 1, a vertical radius that is no distance (0, -999) follows the boundary
// all the same.
void ReadGeospatialParametersRow(dao::Database &db, long n, clsGeospatialParameters &settings,
                                 clsRemedialDesign &remedial, double &doseCriterion,
                                 double &costPerUnitVolume, bool &ok);

// Rows 1..count from the collection's items "1".."count" and entries 1..count of the two
// per-entry lists (an entry the list does not reach is written as -999, not given).
void SaveAllGeospatialParameters(dao::Database &db, long count, const colGeospatialParameters &settings,
                                 const std::vector<double> &doseCriteria, const clsRemedialDesign &remedial,
                                 const std::vector<double> &costsPerUnitVolume, bool &ok);
// Rows 1..count into the collection's items and the two lists, which grow to hold entry
// `count` when they are shorter. Raises at the first row that is missing.
void ReadAllGeospatialParameters(dao::Database &db, long count, colGeospatialParameters &settings,
                                 clsRemedialDesign &remedial, std::vector<double> &doseCriteria,
                                 std::vector<double> &costsPerUnitVolume, bool &ok);

// The default settings of contaminant n over the data extent: horizontal search radii of
// half the ranges, a vertical radius that reaches every sample of the layer the project
// lays over the data's depths ("All", 1.1 times the depth range thick) from the depth where
// its blocks are estimated (half its thickness plus that depth's distance to its farther
// edge: its thickness), 2 to 20 data, no octant, angles 0, power 2, goal and
// post-remediation concentration 0, dose criterion 0, cost 1.
void SetDefaultGeospatialParameters(double eastingMinimum, double northingMinimum, double eastingMaximum,
                                    double northingMaximum, double verticalMinimum, double verticalMaximum,
                                    clsGeospatialParameters &settings, clsRemedialDesign &remedial,
                                    double &doseCriterion, double &costPerUnitVolume, long n, bool &ok);
// Writes default rows 1..count over the extent.
void BuildDefaultGeospatialParameters(long count, dao::Database &db, double eastingMinimum,
                                      double northingMinimum, double eastingMaximum, double northingMaximum,
                                      double verticalMinimum, double verticalMaximum);

// Brings the table of an older project file up to date: appends "Estimation Option" (1 in
// every row) and "Estimation Percentile" (0.5 in every row) where a field of exactly that
// name is missing.
void AddEstimationFieldsToGeospatialParameters(dao::Database &db);

// The default search radii over a site: half its easting range (along the major axis) and half
// its northing range (along the minor axis), without the noise of the last bits, and the
// vertical radius that reaches every sample of the one layer laid over its depths.
struct SearchRadii {
  double major = 0;
  double minor = 0;
  double vertical = 0;
  bool operator==(const SearchRadii &) const = default;
};
SearchRadii DefaultSearchRadii(double eastingMinimum, double northingMinimum, double eastingMaximum,
                               double northingMaximum, double verticalMinimum, double verticalMaximum);
SearchRadii DefaultSearchRadii(const clsDataSpatialExtent &site);
// The defaults follow the site: every radius a settings record holds as a default
// (SearchRadiiDefaults) gets the default over `site`; radii the analyst gave stay. Gives
// the records whose radii changed, with the radii they had.
struct MovedSearchRadii {
  std::shared_ptr<clsGeospatialParameters> settings;
  SearchRadii before;
};
std::vector<MovedSearchRadii> SetDefaultSearchRadiiOver(colGeospatialParameters &settings,
                                                        const clsDataSpatialExtent &site);
// Gives the records back the radii they had before the move.
void PutBackSearchRadii(const std::vector<MovedSearchRadii> &moved);

} // namespace modDatabaseOperations
