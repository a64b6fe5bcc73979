#include "main/data/FirstSamples.h"

#include "main/core/Feedback.h"
#include "main/core/clsMediaData.h"
#include "main/data/DataWindowSeams.h"
#include "main/data/modDatabaseOperations.h"

namespace modDatabaseOperations {

FirstSamplesEnd BringInFirstSamples(dao::Database &db, FirstSamplesSource &source, long firstChemicalId,
                                    clsMediaData &media, kova::Feedback &feedback,
                                    const std::function<void(bool)> &showProgress, FirstSamplesFound &found) {
  bool ok = false;
  ImportedRowPlaces places;
  ConvertImportFile(db, source.path, source.table, source.columns, source.columnNames, ok, "Original Data",
                    feedback, source.roles, &places);
  if (!ok)
    return FirstSamplesEnd::SourceUnread;
  showProgress(false);
  CurrentImportWindows().EditImportedData(db, source.roles, source.columns, "Original Data", places, ok);
  if (!ok)
    return FirstSamplesEnd::Stopped;
  showProgress(true);
  std::vector<bool> logNormal;
  ScanInContaminants(db, media, found.media, source.roles, found.count, found.names, found.recordCounts,
                     found.cas, logNormal, feedback, ok);
  if (!ok)
    return FirstSamplesEnd::Stopped;
  long largest = 0;
  RecordIdTable recordIds;
  CollectDataIntoOriginalData(db, found.count, found.names, source.roles, found.recordCounts, found.media,
                              media, feedback, largest, recordIds, ok);
  showProgress(false);
  if (!ok)
    return FirstSamplesEnd::Failed;
  showProgress(true);
  BuildSelectedDataTable(db, found.count, found.recordCounts, recordIds, source.columns, source.columnNames,
                         source.roles, found.bounds, found.threeD, firstChemicalId, feedback, ok);
  showProgress(false);
  return ok ? FirstSamplesEnd::Stored : FirstSamplesEnd::Failed;
}

} // namespace modDatabaseOperations
