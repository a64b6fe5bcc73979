/*
 * Passes each store call on to the function that writes the tables: formats, the results list,
 * layer designs and correlation models go to modDatabaseOperations, the result's own tables to
 * modResultsGalleryCode, the registration as a contaminant to modDataManagerFunctions. The class
 * holds no state, so the calls are tied together only by the database and the error record the
 * caller hands in. Nothing here begins or ends a transaction or catches an error: what a writer
 * raises goes straight to the caller, whose transaction has to span the whole sequence.
 */
#include "main/results/ResultsGalleryStore.h"

#include "main/data/modDataManagerFunctions.h"
#include "main/project/CorrelationModelingTable.h"
#include "main/project/LayerDesignTables.h"
#include "main/project/StoredStyleTables.h"
#include "main/project/modDatabaseOperations.h"
#include "main/results/modResultsGalleryCode.h"
#include "platform/vbrt/RtError.h"

namespace results {

void ProjectResultsGalleryStore::SaveAxisFormats(dao::Database &db, const colAxisFormats &formats) {
  modDatabaseOperations::SaveAxisFormats(db, formats);
}

void ProjectResultsGalleryStore::SaveTitleFormats(dao::Database &db, const colTitles &titles) {
  modDatabaseOperations::SaveTitleFormats(db, titles);
}

// Returns nothing, so besides a raised error the caller has only `errors` to learn of a failure
// from, and has to look at it before going on to the next table.
void ProjectResultsGalleryStore::SaveAResultGalleryNewSampleArray(
    dao::Database &db, const std::string &resultName, const std::vector<double> &eastings,
    const std::vector<double> &northings, const std::vector<double> &depths, clsErrorReport &errors) {
  modResultsGalleryCode::SaveAResultGalleryNewSampleArray(db, resultName, eastings, northings, depths,
                                                          errors);
}

// Takes no error record, like the line graph and the general information: a failure of these three
// can reach the caller only as a raised error.
void ProjectResultsGalleryStore::SaveAResultGalleryGridDefinition(dao::Database &db,
                                                                  const clsGridDefinition &grid,
                                                                  const std::string &resultName) {
  modResultsGalleryCode::SaveAResultGalleryGridDefinition(db, grid, resultName);
}

void ProjectResultsGalleryStore::SaveAResultGalleryGridResultIncludeArray(
    dao::Database &db, const std::string &resultName, const std::vector<bool> &blockIncluded,
    clsErrorReport &errors) {
  modResultsGalleryCode::SaveAResultGalleryGridResultIncludeArray(db, resultName, blockIncluded, errors);
}

void ProjectResultsGalleryStore::SaveAResultGalleryGridResultArray(dao::Database &db,
                                                                   const std::string &resultName,
                                                                   const std::vector<double> &blockValues,
                                                                   clsErrorReport &errors) {
  modResultsGalleryCode::SaveAResultGalleryGridResultArray(db, resultName, blockValues, errors);
}

void ProjectResultsGalleryStore::SaveAResultGalleryPointArray(
    dao::Database &db, const std::string &resultName, const std::vector<double> &eastings,
    const std::vector<double> &northings, const std::vector<double> &depths,
    const std::vector<double> &values, const std::vector<bool> &screenedOut,
    const std::vector<bool> &included, clsErrorReport &errors) {
  modResultsGalleryCode::SaveAResultGalleryPointArray(db, resultName, eastings, northings, depths, values,
                                                      screenedOut, included, errors);
}

void ProjectResultsGalleryStore::SaveAResultGalleryLineGraph(dao::Database &db,
                                                             const clsGraphStructure &graph,
                                                             const std::string &resultName) {
  modResultsGalleryCode::SaveAResultGalleryLineGraph(db, graph, resultName);
}

void ProjectResultsGalleryStore::SaveAResultGalleryTwoDimensionalArray(
    dao::Database &db, const std::string &resultName, const std::vector<std::vector<double>> &values,
    clsErrorReport &errors) {
  modResultsGalleryCode::SaveAResultGalleryTwoDimensionalArray(db, resultName, values, errors);
}

// No name is passed because the table is named after the result itself. The result must therefore
// already bear the name given as `resultName` to the other writers, or its tables would not be
// found together when it is read back.
void ProjectResultsGalleryStore::SaveAResultGalleryGeneralInformation(dao::Database &db,
                                                                      const clsResult &result) {
  modResultsGalleryCode::SaveAResultGalleryGeneralInformation(db, result);
}

// The list is written before the designs, and an error raised by the first leaves the second
// unwritten; only the caller's transaction keeps the two tables in step.
void ProjectResultsGalleryStore::SaveTheResultsListAndLayerDesigns(dao::Database &db,
                                                                   const colResults &results,
                                                                   const colLayerDesigns &designs) {
  modDatabaseOperations::SaveResultGalleryTable(db, results);
  modDatabaseOperations::WriteLayerDesigns(db, designs);
}

void ProjectResultsGalleryStore::SaveAllCorrelationModels(dao::Database &db, long numberOfContaminants,
                                                          const colVariographySets *sets) {
  // Without variography sets there is nothing the registration could keep.
  if (!sets)
    vbrt::Raise(91, "Object variable or With block variable not set");
  // The dereference relies on the check above: null sets have already ended the call with error
  // 91, before anything was written.
  modDatabaseOperations::SaveAllCorrelationModels(db, numberOfContaminants, *sets);
}

// `outValue` is handed through by reference and is neither set nor read here.
void ProjectResultsGalleryStore::AddResultToContaminantTables(const std::string &resultName,
                                                              dao::Database &db,
                                                              const clsAnalysisTypes &analysisTypes,
                                                              const clsMediaData &media,
                                                              const std::vector<long> &mediumOfContaminant,
                                                              long numberOfContaminants, long &outValue) {
  modDataManagerFunctions::AddResultToContaminantTables(resultName, db, analysisTypes, media,
                                                        mediumOfContaminant, numberOfContaminants, outValue);
}

} // namespace results
