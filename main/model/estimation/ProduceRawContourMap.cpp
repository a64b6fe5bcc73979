/*
 * Sizes the result arrays for the whole grid, gathers the request into an estimation context and
 * runs the one method the settings choose. Memory is checked before the full arrays are made, and
 * the methods then write into those arrays. Failures raised as RtError are turned into an ID and
 * description in errors, so callers must look there before using the estimates.
 */
#include "main/model/estimation/ProduceRawContourMap.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsVariographySet.h"
#include "main/model/EstimationLimits.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "main/model/estimation/IndicatorKriging.h"
#include "main/model/estimation/InverseDistance.h"
#include "main/model/estimation/NaturalNeighbour.h"
#include "main/model/estimation/NearestNeighbour.h"
#include "main/model/estimation/OrdinaryKriging.h"
#include "main/model/modGeneralModeling.h"
#include "platform/vbrt/RtError.h"

namespace modGeneralModeling {

namespace {

// A false return makes RunScheme skip the kriging, so the arrays stay at 0 and errors holds the
// reason.
bool VariographyIsGiven(const RawContourMapRequest &request, clsErrorReport &errors) {
  if (request.variography)
    return true;
  errors.setErrorDescription(
      "The contaminant has no variogram model. Set up the correlation model and try again.");
  errors.setErrorID(-1);
  return false;
}

// Only ordinary kriging is handed the variance array; under the other schemes it keeps the zeros
// it was sized with.
void RunScheme(long scheme, const RawContourMapRequest &request, const estimation::EstimationContext &context,
               std::vector<double> &estimate, std::vector<double> &variance, clsErrorReport &errors) {
  if (scheme == 5) {
    NaturalNeighborMethod(context, estimate);
  } else if (scheme == 4) {
    if (VariographyIsGiven(request, errors))
      IndicatorKrigingMethod(context, *request.variography, request.gslibOption, request.gslibParameter,
                             estimate);
  } else if (scheme == 3) {
    // Ordinary kriging takes the single model at cutoff 0, where indicator kriging gets the whole
    // set. Its kept results travel as an argument of their own, not in the context.
    if (VariographyIsGiven(request, errors))
      OrdinaryKrigingMethod(context, request.variography->Cutoff(0), request.logNormal, estimate, variance,
                            request.gslibOption, request.gslibParameter, request.keptKriging);
  } else if (scheme == 2) {
    InverseDistanceMethod(context, estimate);
  } else if (scheme == 1) {
    NearestNeighborMethod(context, estimate);
  }
}

} // namespace

void ProduceRawContourMap(const RawContourMapRequest &request, std::vector<double> &estimate,
                          std::vector<double> &variance, clsErrorReport &errors) {
  ErrorLocationScope scope(errors, "ProduceRawContourMap");
  // Until the block count is known and accepted, both arrays hold just the unused element 0, so a
  // refusal or an early error leaves no results of a former run behind.
  estimate.assign(1, 0.0);
  variance.assign(1, 0.0);
  try {
    const std::size_t blocks = std::size_t(NumberOfBlocks(request.settings));
    // An empty text means the size is accepted; otherwise the text becomes the error description
    // and the large arrays are never allocated.
    if (const std::string refusal = estimation::EstimationMemoryRefusal(long(blocks)); !refusal.empty()) {
      errors.setErrorDescription(refusal);
      errors.setErrorID(7);
      return;
    }
    // One entry more than there are blocks, because blocks count from 1: 200 blocks need 201
    // entries.
    estimate.assign(blocks + 1, 0.0);
    variance.assign(blocks + 1, 0.0);
    estimation::EstimationContext context{request.samples, request.settings, request.blockIncluded, errors};
    context.writeDataFile = request.writeDataFile;
    context.inProcess = request.inProcess;
    context.threeDimensional = request.threeDimensional;
    context.showMessages = request.showMessages;
    context.progress = request.progress;
    context.note = request.note;
    context.blocksToRedo = request.blocksToRedo;
    // This must be a different array from estimate, which has already been zeroed above: the kept
    // values would be lost before the method could read them.
    context.keptEstimate = request.keptEstimate;
    context.folder = estimation::EstimationWorkFolder();
    RunScheme(request.settings.ChosenInterpolationScheme(), request, context, estimate, variance, errors);
  } catch (const vbrt::RtError &error) {
    // The arrays keep their full size and whatever the method had written before the error.
    errors.setErrorDescription(error.Description());
    errors.setErrorID(error.Number());
  }
}

} // namespace modGeneralModeling
