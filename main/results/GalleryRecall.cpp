#include "main/results/GalleryRecall.h"

#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsResult.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/modResultsGalleryCode.h"

namespace results {

void GalleryRecall::ReadAResultGalleryResult(dao::Database &db, clsResult &result, clsErrorReport &errors) {
  CurrentAnalyteData &analyte = mSession.Analyte();
  // Nothing of the picture shown before may be drawn as part of the stored one.
  analyte.blockValues.clear();
  analyte.blockIncluded.clear();
  analyte.roseValues.clear();
  analyte.sampleValues = {0.0};
  analyte.plottedValues = {0.0};
  analyte.dataIncluded = {false};
  analyte.sampleEastings = {0.0};
  analyte.sampleNorthings = {0.0};
  analyte.sampleDepths = {0.0};
  analyte.pointScreenedOut.clear();
  modResultsGalleryCode::ReadAResultGalleryGeneralInformation(db, result);
  if (result.IsALineGraph) {
    // The graph is drawn from the program's graph description: the stored lines replace it.
    modResultsGalleryCode::ReadAResultGalleryLineGraph(db, mSession.Records().graphStructure, result.Name());
    return;
  }
  if (result.ResultType() == 34) {
    modResultsGalleryCode::ReadAResultGalleryTwoDimensionalArray(db, result, analyte.roseValues, errors);
    return;
  }
  if (result.IsBasedOnAGridDefinition)
    modResultsGalleryCode::ReadAResultGalleryGridDefinition(db, result);
  if (result.ContainsBlockInclusionInformation)
    modResultsGalleryCode::ReadAResultGalleryGridResultIncludeArray(
        db, result.Name(), result.NumberOfGridValues, analyte.blockIncluded, errors);
  if (result.ContainsEstimatedValues) {
    modResultsGalleryCode::ReadAResultGalleryGridResultArray(db, result.Name(), result.NumberOfGridValues,
                                                             analyte.blockValues, errors);
    if (errors.ErrorID() != 0)
      return;
  }
  if (result.ContainsPointResults) {
    modResultsGalleryCode::ReadAResultGalleryPointArray(
        db, result.Name(), analyte.sampleEastings, analyte.sampleNorthings, analyte.sampleDepths,
        analyte.sampleValues, analyte.pointScreenedOut, analyte.dataIncluded, errors);
    // The map draws the values it plots at the samples: the stored ones.
    analyte.plottedValues = analyte.sampleValues;
    if (errors.ErrorID() != 0)
      return;
  }
  if (result.ContainsNewSampleValues)
    modResultsGalleryCode::ReadAResultGalleryNewValuesArray(db, result.Name(), analyte.newSampleEastings,
                                                            analyte.newSampleNorthings,
                                                            analyte.newSampleDepths, errors);
}

} // namespace results
