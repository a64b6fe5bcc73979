#include "main/data/CurrentAnalyteRetrieval.h"

#include "main/core/modGlobalVariables.h"
#include "main/core/clsDuplicatesData.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"

#include "platform/vbrt/RtError.h"

#include <algorithm>

namespace modDatabaseOperations {

void RetrieveCurrentAnalyteSamples(long contaminantNumber, kova::Feedback &feedback) {
  using namespace modGlobalVariables;
  if (!gdbKOVAFile || !gclsMediaData || !gclsDuplicatesData || !gclsQueryParameters)
    vbrt::Raise(91, "Object variable or With block variable not set");
  SampleArrays samples;
  long count = 0;
  bool spreadIn3D = false;
  bool canceled = false;
  RetrieveContaminantDataWithExtent(
      *gdbKOVAFile, *gclsMediaData, *gclsDuplicatesData, glNumberOfContaminants, contaminantNumber,
      *gclsQueryParameters, modGlobalizedRoutines::gasDataColumnNames, samples, count, gbThreeDFramework,
      spreadIn3D, modGlobalizedRoutines::galPrimaryDataColumns, feedback, canceled);
  CurrentAnalyteData &analyte = gCurrentAnalyte;
  analyte.sampleValues = std::move(samples.Values);
  analyte.sampleEastings = std::move(samples.Eastings);
  analyte.sampleNorthings = std::move(samples.Northings);
  analyte.sampleDepths = std::move(samples.Depths);
  analyte.sampleRecordIds = std::move(samples.RecordIds);
  analyte.sampleLabels = std::move(samples.Labels);
  analyte.dataIncluded.assign(static_cast<std::size_t>(std::max(0L, count)) + 1, true);
  analyte.dataIncluded[0] = false;
  glNumberOfData = std::max(0L, count);
  modGlobalizedRoutines::gbDataAre3D = spreadIn3D;
}

} // namespace modDatabaseOperations
