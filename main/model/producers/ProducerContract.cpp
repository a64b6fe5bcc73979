/*
 * Holds the steps that picture producers chain together: flag the samples and blocks to use,
 * gather the estimation data, run the interpolation, and leave the outcome in the error record.
 * The flags come first, because the gathering takes the sample flags and the estimation takes the
 * block flags. Flag and value arrays are 1-based with an unused entry 0, so n items need n + 1
 * entries. Steps such as IncludeSamplesAndBlocks answer by reading the error record after their
 * work, so an error left there by an earlier step also makes them answer false.
 */
#include "main/model/producers/ProducerContract.h"

#include <algorithm>

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsMediaData.h"
#include "main/core/colLayer.h"
#include "main/model/AnalystMessages.h"
#include "main/model/ModelErrorTrap.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "main/model/modGeneralModeling.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace producers {

bool ProducerRan(clsErrorReport &errors, const std::string &name, const std::function<void()> &body) {
  // A named local, so that the location stands until the return value is computed; a temporary
  // would end before the body ran.
  ErrorLocationScope scope(errors, name);
  // Both tests are needed: TrapErrors covers a body that throws, the ErrorID a body that returns
  // normally after putting an error in the record.
  return model::TrapErrors(errors, body) && errors.ErrorID() == 0;
}

void RunProducer(clsErrorReport &errors, const std::string &name, const std::function<void()> &body) {
  // The outcome stays in the record, where these producers' callers read it.
  static_cast<void>(ProducerRan(errors, name, body));
}

void ShowCalculating(const PictureInputs &inputs) {
  if (inputs.status)
    inputs.status->SetText(kCalculatingText);
}

void IncludeSamples(const PictureInputs &inputs, std::vector<bool> &dataIncluded, clsErrorReport &errors) {
  const auto &s = inputs.samples;
  // Sized before the inclusion runs, with every flag off: 3 samples give 4 flags, of which entry 0
  // belongs to no sample.
  dataIncluded.assign(std::size_t(s.Count()) + 1, false);
  modGeneralModeling::DetermineDataInclusion(s.eastings, s.northings, s.depths, dataIncluded, inputs.layers,
                                             inputs.media.MediaId(), errors);
}

bool PlotIncludedSamples(const PictureInputs &inputs, PictureOutputs &out, clsErrorReport &errors) {
  // The emplace replaces the output flags before the inclusion has succeeded. After a false answer
  // they belong to the failed run and the plotted values were not set by it, so the two must not
  // be used together.
  IncludeSamples(inputs, out.dataIncluded.emplace(), errors);
  if (errors.ErrorID() != 0)
    return false;
  out.plottedValues = CopyOfSampleValues(inputs);
  return true;
}

bool IncludeSamplesAndBlocks(const PictureInputs &inputs, long pictureContent, PictureOutputs &out,
                             clsErrorReport &errors) {
  const auto &grid = inputs.settings.GridDefinition();
  // A missing grid is raised, not written to the record. Called under ProducerRan or RunProducer,
  // the trap turns it into error 91 of the record.
  if (!grid)
    vbrt::Raise(91);
  // The returned count is dropped; the call is made for its check alone, before the flags are
  // filled.
  modGeneralModeling::NumberOfBlocks(inputs.settings);
  const auto &s = inputs.samples;
  kova::Feedback &progress = inputs.status ? *inputs.status : kova::NoFeedback();
  modGeneralModeling::ConfigureSpatialInclusions(
      pictureContent, s.eastings, s.northings, s.depths, inputs.layers, *grid, out.blockIncluded.emplace(),
      out.dataIncluded.emplace(), errors, inputs.media, 0, progress);
  return errors.ErrorID() == 0;
}

bool IncludeBlocksOfGrid(const clsGridDefinition &grid, const colLayer &layers, std::vector<bool> &included,
                         clsErrorReport &errors, kova::Feedback *status) {
  // The count refuses a grid above the block limit before the flags are sized.
  const long count = modGeneralModeling::NumberOfBlocks(grid.NumberOfX(), grid.NumberOfY(), layers.Count());
  // One flag per block plus the unused entry 0: a grid of 10 by 20 over 3 layers has 600 blocks
  // and gets 601 flags.
  included.assign(std::size_t(count) + 1, false);
  modGeneralModeling::ConfigureBlockInclusion(grid.NumberOfX(), grid.XSize(), grid.Xbegin(), grid.NumberOfY(),
                                              grid.YSize(), grid.Ybegin(), included, layers, errors,
                                              status ? *status : kova::NoFeedback());
  return errors.ErrorID() == 0;
}

bool GatherEstimationData(const PictureInputs &inputs, const std::vector<bool> &dataIncluded,
                          estimation::SampleArrays &data, clsErrorReport &errors) {
  const auto &s = inputs.samples;
  // Stays 0 when there are no samples at all, so that case and the case of samples that are all
  // left out end in the same refusal below.
  long count = 0;
  if (s.Count() > 0)
    modGeneralModeling::ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
        s.values, s.eastings, s.northings, s.depths, dataIncluded, data.values, data.eastings, data.northings,
        data.depths, inputs.useOnlySelectedData, count);
  if (count > 0)
    return true;
  Refuse(errors, kNoDataText);
  return false;
}

modGeneralModeling::RawContourMapRequest EstimationRequest(const PictureInputs &inputs,
                                                           const estimation::SampleArrays &data,
                                                           const std::vector<bool> &blockIncluded,
                                                           long gslibOption, double gslibParameter) {
  modGeneralModeling::RawContourMapRequest request{inputs.settings, data, blockIncluded};
  request.variography = inputs.variography;
  request.logNormal = inputs.logNormal;
  // Follows the spread of the samples in depth, not the number of layers being estimated.
  request.threeDimensional = inputs.dataSpreadInDepth;
  request.gslibOption = gslibOption;
  request.gslibParameter = gslibParameter;
  request.writeDataFile = true;
  request.showMessages = inputs.showMessages;
  request.progress = inputs.progress;
  request.note = inputs.estimationNote;
  request.inProcess = inputs.inProcess;
  return request;
}

void EstimateBlocks(const PictureInputs &inputs, const estimation::SampleArrays &data,
                    const std::vector<bool> &blockIncluded, long gslibOption, double gslibParameter,
                    std::vector<double> &estimate, std::vector<double> &variance, clsErrorReport &errors) {
  modGeneralModeling::ProduceRawContourMap(
      EstimationRequest(inputs, data, blockIncluded, gslibOption, gslibParameter), estimate, variance,
      errors);
}

bool EstimateIncludedData(const PictureInputs &inputs, const std::vector<bool> &dataIncluded,
                          const std::vector<bool> &blockIncluded, long gslibOption, double gslibParameter,
                          std::vector<double> &estimate, std::vector<double> &variance,
                          clsErrorReport &errors, estimation::SampleArrays *gathered) {
  estimation::SampleArrays own;
  // With `gathered` given, the data stay in the caller's arrays even when the estimation fails
  // afterwards; otherwise they last only for this call.
  estimation::SampleArrays &data = gathered ? *gathered : own;
  if (!GatherEstimationData(inputs, dataIncluded, data, errors))
    return false;
  EstimateBlocks(inputs, data, blockIncluded, gslibOption, gslibParameter, estimate, variance, errors);
  // EstimateBlocks returns nothing, so the record is the only sign of a failure.
  return errors.ErrorID() == 0;
}

bool EstimateIncludedData(const PictureInputs &inputs, const std::vector<bool> &dataIncluded,
                          const std::vector<bool> &blockIncluded, std::vector<double> &estimate,
                          std::vector<double> &variance, clsErrorReport &errors,
                          estimation::SampleArrays *gathered) {
  return EstimateIncludedData(inputs, dataIncluded, blockIncluded, inputs.settings.GSLIBEstimationOption(),
                              inputs.settings.GSLIBEstimationParameter(), estimate, variance, errors,
                              gathered);
}

std::vector<double> CopyOfSampleValues(const PictureInputs &inputs) {
  const auto &v = inputs.samples.values;
  // Entry 0 stays 0.0 and an empty sample set gives one entry, so the copy is never empty. The
  // values must reach index Count().
  std::vector<double> copy(std::size_t(inputs.samples.Count()) + 1, 0.0);
  for (std::size_t i = 1; i < copy.size(); ++i)
    copy[i] = v[i];
  return copy;
}

namespace {
PictureInputs OnSamplesAndLayers(const PictureInputs &inputs, const estimation::SampleArrays &samples,
                                 const colLayer &layers) {
  // Only samples and layers are exchanged. A field added to PictureInputs must be copied here too,
  // or OnLayers and OnSamples would hand on its default.
  PictureInputs moved{inputs.session, samples, layers, inputs.media, inputs.settings};
  moved.variography = inputs.variography;
  moved.dataSpreadInDepth = inputs.dataSpreadInDepth;
  moved.useOnlySelectedData = inputs.useOnlySelectedData;
  moved.logNormal = inputs.logNormal;
  moved.status = inputs.status;
  moved.progress = inputs.progress;
  moved.showMessages = inputs.showMessages;
  moved.estimationNote = inputs.estimationNote;
  moved.inProcess = inputs.inProcess;
  return moved;
}
} // namespace

PictureInputs OnLayers(const PictureInputs &inputs, const colLayer &layers) {
  return OnSamplesAndLayers(inputs, inputs.samples, layers);
}

PictureInputs OnSamples(const PictureInputs &inputs, const estimation::SampleArrays &samples) {
  return OnSamplesAndLayers(inputs, samples, inputs.layers);
}

void Refuse(clsErrorReport &errors, const std::string &description) {
  // Replaces whatever description and number the record held. The -1 is non-zero, so the ErrorID
  // checks of the callers take the refusal as a failure.
  errors.setErrorDescription(description);
  errors.setErrorID(-1);
}

void TellAndRefuse(clsErrorReport &errors, const std::string &text) {
  model::TellAnalyst(text);
  Refuse(errors, text);
}

std::shared_ptr<clslayer> StartStandardGrid(const PictureInputs &inputs, PictureOutputs &out,
                                            clsErrorReport &errors) {
  const auto layer = inputs.layers.CurrentLayer();
  // No current layer at all is refused in the same words as a layer that is turned off.
  if (!layer || !layer->Interpolate()) {
    const std::string refusal = "Current layer not turned on.";
    model::TellAnalyst(refusal);
    Refuse(errors, refusal);
    return nullptr;
  }
  if (inputs.layers.Count() > 1)
    model::TellAnalyst("Building standard grid based on layer [" + vbrt::GeneralNumber(layer->ZMinimum()) +
                       "," + vbrt::GeneralNumber(layer->ZMaximum()) + "].");
  // Entry 0 alone is the empty form of the 1-based arrays. It stands when there are no samples;
  // otherwise PlotIncludedSamples replaces both outputs.
  out.dataIncluded.emplace(1, false);
  out.plottedValues.emplace(1, 0.0);
  if (inputs.samples.Count() > 0 && !PlotIncludedSamples(inputs, out, errors))
    return nullptr;
  return layer;
}

} // namespace producers
