#pragma once
// Everything the results gallery writes into the project when the analyst stores a result:
// the title and axis format tables, the result's own tables, the gallery's list of results
// with the layer designs (each result keeps a hidden design of its own), the correlation models
// and the registration of the result as a contaminant of the results gallery medium. The gallery
// step runs these inside one transaction and keeps nothing of a store that failed. The
// gallery step writes with ProjectResultsGalleryStore unless it is given another store (a
// test's, to watch the calls or make one fail).
#include <string>
#include <vector>

class clsAnalysisTypes;
class clsErrorReport;
class clsGraphStructure;
class clsGridDefinition;
class clsMediaData;
class clsResult;
class colAxisFormats;
class colLayerDesigns;
class colResults;
class colTitles;
class colVariographySets;

namespace dao {
class Database;
}

namespace results {

class ResultsGalleryStore {
public:
  virtual ~ResultsGalleryStore() = default;
  virtual void SaveAxisFormats(dao::Database &db, const colAxisFormats &formats) = 0;
  virtual void SaveTitleFormats(dao::Database &db, const colTitles &titles) = 0;
  virtual void SaveAResultGalleryNewSampleArray(dao::Database &db, const std::string &resultName,
                                                const std::vector<double> &eastings,
                                                const std::vector<double> &northings,
                                                const std::vector<double> &depths,
                                                clsErrorReport &errors) = 0;
  virtual void SaveAResultGalleryGridDefinition(dao::Database &db, const clsGridDefinition &grid,
                                                const std::string &resultName) = 0;
  virtual void SaveAResultGalleryGridResultIncludeArray(dao::Database &db, const std::string &resultName,
                                                        const std::vector<bool> &blockIncluded,
                                                        clsErrorReport &errors) = 0;
  virtual void SaveAResultGalleryGridResultArray(dao::Database &db, const std::string &resultName,
                                                 const std::vector<double> &blockValues,
                                                 clsErrorReport &errors) = 0;
  virtual void SaveAResultGalleryPointArray(dao::Database &db, const std::string &resultName,
                                            const std::vector<double> &eastings,
                                            const std::vector<double> &northings,
                                            const std::vector<double> &depths,
                                            const std::vector<double> &values,
                                            const std::vector<bool> &screenedOut,
                                            const std::vector<bool> &included, clsErrorReport &errors) = 0;
  virtual void SaveAResultGalleryLineGraph(dao::Database &db, const clsGraphStructure &graph,
                                           const std::string &resultName) = 0;
  virtual void SaveAResultGalleryTwoDimensionalArray(dao::Database &db, const std::string &resultName,
                                                     const std::vector<std::vector<double>> &values,
                                                     clsErrorReport &errors) = 0;
  virtual void SaveAResultGalleryGeneralInformation(dao::Database &db, const clsResult &result) = 0;
  // The list is written with each result, not only when the project is saved: a project
  // recovered after the program ended without saving lists every result it holds.
  virtual void SaveTheResultsListAndLayerDesigns(dao::Database &db, const colResults &results,
                                                 const colLayerDesigns &designs) = 0;
  virtual void SaveAllCorrelationModels(dao::Database &db, long numberOfContaminants,
                                        const colVariographySets *sets) = 0;
  virtual void AddResultToContaminantTables(const std::string &resultName, dao::Database &db,
                                            const clsAnalysisTypes &analysisTypes, const clsMediaData &media,
                                            const std::vector<long> &mediumOfContaminant,
                                            long numberOfContaminants, long &outValue) = 0;
};

// The store that writes the project's tables.
class ProjectResultsGalleryStore : public ResultsGalleryStore {
public:
  void SaveAxisFormats(dao::Database &db, const colAxisFormats &formats) override;
  void SaveTitleFormats(dao::Database &db, const colTitles &titles) override;
  void SaveAResultGalleryNewSampleArray(dao::Database &db, const std::string &resultName,
                                        const std::vector<double> &eastings,
                                        const std::vector<double> &northings,
                                        const std::vector<double> &depths, clsErrorReport &errors) override;
  void SaveAResultGalleryGridDefinition(dao::Database &db, const clsGridDefinition &grid,
                                        const std::string &resultName) override;
  void SaveAResultGalleryGridResultIncludeArray(dao::Database &db, const std::string &resultName,
                                                const std::vector<bool> &blockIncluded,
                                                clsErrorReport &errors) override;
  void SaveAResultGalleryGridResultArray(dao::Database &db, const std::string &resultName,
                                         const std::vector<double> &blockValues,
                                         clsErrorReport &errors) override;
  void SaveAResultGalleryPointArray(dao::Database &db, const std::string &resultName,
                                    const std::vector<double> &eastings, const std::vector<double> &northings,
                                    const std::vector<double> &depths, const std::vector<double> &values,
                                    const std::vector<bool> &screenedOut, const std::vector<bool> &included,
                                    clsErrorReport &errors) override;
  void SaveAResultGalleryLineGraph(dao::Database &db, const clsGraphStructure &graph,
                                   const std::string &resultName) override;
  void SaveAResultGalleryTwoDimensionalArray(dao::Database &db, const std::string &resultName,
                                             const std::vector<std::vector<double>> &values,
                                             clsErrorReport &errors) override;
  void SaveAResultGalleryGeneralInformation(dao::Database &db, const clsResult &result) override;
  void SaveTheResultsListAndLayerDesigns(dao::Database &db, const colResults &results,
                                         const colLayerDesigns &designs) override;
  void SaveAllCorrelationModels(dao::Database &db, long numberOfContaminants,
                                const colVariographySets *sets) override;
  void AddResultToContaminantTables(const std::string &resultName, dao::Database &db,
                                    const clsAnalysisTypes &analysisTypes, const clsMediaData &media,
                                    const std::vector<long> &mediumOfContaminant, long numberOfContaminants,
                                    long &outValue) override;
};

} // namespace results
