#pragma once
// Stand-ins for services of other subsystems that the sample-data routines call and
// that are not in the tree yet. Each keeps the behaviour the callers rely on; replace a
// stand-in by the owner's routine once it exists.
#include <algorithm>
#include <vector>

namespace standin {

// Reduction of a duplicate group's counted members (values and detect flags 1..n).
// Maximum/minimum: start from member 1 and walk the members; a member whose value
// differs makes the current value the larger (smaller) of the two and brings its own
// flag when it now holds it; an equal member sets the flag when it is a detect.
void MaximumDuplicateValue(const std::vector<double> &values, const std::vector<bool> &detects, double &value,
                           bool &detect);
void MinimumDuplicateValue(const std::vector<double> &values, const std::vector<bool> &detects, double &value,
                           bool &detect);
// Mean of members 1..n; a detect when any member is a detect.
void AverageDuplicateValues(const std::vector<double> &values, const std::vector<bool> &detects,
                            double &value, bool &detect);

} // namespace standin

#include <string>

class clsDataSpatialExtent;
namespace dao {
class Database;
}

namespace standin {

// The value classes of a Geobayesian prior (alpha, beta, colour per class, 1-based).
struct AlphaBetaData {
  long NumberOfValues = 0;
  std::vector<double> alpha{0}, beta{0};
  std::vector<long> color{0};
};

// The settings row of a prior in "Professional Judgment Manager" (found by its name as
// a bound value); a missing row raises the no-current-record error.
void RetrieveProfessionalJudgmentSettings(dao::Database &db, const std::string &priorName,
                                          clsDataSpatialExtent &extent, long &eastingBlockResolution,
                                          long &northingBlockResolution, std::string &layerDesignName,
                                          double &threshold, bool &hasOnlyDefaultValues);
// Reads classes 1..NumberOfValues of the table prior name + " AlphaBetaIndexValues".
void ReadAlphaBetaIndexValues(dao::Database &db, const std::string &priorName, AlphaBetaData &data,
                              bool &done);

} // namespace standin

class clsAnalysisTypes;
class clsMediaData;
class colLayerDesigns;

namespace standin {

// The data editor on freshly imported rows: every cell is checked by its column's role
// (quietly); clean rows go on, and the first failing cell is shown and stops the import.
void EditImportedDataInDataEditor(dao::Database &db, const std::vector<long> &primaryDataColumns,
                                  long numberOfColumns, const std::string &tableName, bool &goOn);
// Registers new contaminants (1-based lists) in the project's per-contaminant tables after
// the m registered ones: the index tables and Data Summary (whose pooled rows move behind
// them); then, unless skipped, the date limits and the number of contaminants.
void UpdateContaminantTablesAfterImport(const std::vector<std::string> &names,
                                        const std::vector<std::string> &cas, const std::vector<long> &media,
                                        dao::Database &db, const clsAnalysisTypes &types, long previousCount,
                                        const clsMediaData &mediaRecord, long numberOfColumns,
                                        const std::vector<long> &primaryDataColumns, bool skip, bool &ok);
// Adds a design of evenly spaced layers named "Default" or "Default " + the first free
// number; one layer when minimum and maximum are equal.
void AddDefaultLayerDesign(colLayerDesigns &designs, double verticalMinimum, double verticalMaximum,
                           long numberOfLayers, std::string &name);
void SaveLayerNames(dao::Database &db, const colLayerDesigns &designs, bool &ok);
void SaveLayerDesignTables(dao::Database &db, const colLayerDesigns &designs, bool &ok);

} // namespace standin

namespace standin {
// Sorts names 1..n with their numbers alphabetically without regard to case (equal names
// keep their order); leaves the outputs untouched when there is no name.
void SortInclusionListAlphabetically(const std::vector<std::string> &names, const std::vector<long> &numbers,
                                     std::vector<std::string> &sortedNames, std::vector<long> &sortedNumbers);
} // namespace standin
