/*
 * Turns one grid node picked by a ranked search into sample points: the node number becomes a
 * column, row and layer, and the shared candidate estimator fills the caller's arrays for that
 * place.
 */
#include "main/model/design/CandidateNodePoints.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/model/modGeneralModeling.h"

namespace design {

bool CandidateNodePoints(const producers::PictureInputs &inputs, const std::vector<double> &gridValues,
                         const std::vector<bool> &blockIncluded, const estimation::SampleArrays &data,
                         const CandidateRequest &request, long node, NewNodePoints &made,
                         clsErrorReport &errors) {
  const clsGridDefinition &g = *inputs.settings.GridDefinition();
  long column = 0, row = 0, layer = 0;
  // The estimator is given the block by column, row and layer, so the flat node number is split
  // first, with the sizes of the same grid.
  modGeneralModeling::ConvertGridIndexToColumnRowLayer(node, g.NumberOfX(), g.NumberOfY(), column, row,
                                                       layer);
  modGeneralModeling::EstimateValuesAtCandidateLocations(
      inputs.media, gridValues, request.mode,
      {inputs.settings, inputs.variography, inputs.logNormal, inputs.dataSpreadInDepth, data.eastings,
       data.northings, data.depths, data.values, request.writeDataFile},
      {column, row, layer, request.core}, blockIncluded, false,
      {made.count, made.eastings, made.northings, made.depths, made.values}, errors, nullptr);
  // Success is judged by the error record alone, so an error left in it before the call can also
  // read as a failure.
  return errors.ErrorID() == 0;
}

} // namespace design
