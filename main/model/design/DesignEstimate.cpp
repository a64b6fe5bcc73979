#include "main/model/design/DesignEstimate.h"

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMediaData.h"
#include "main/model/design/LocalReestimation.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/ProducerContract.h"

namespace design {

kova::Feedback &ProgressOf(const producers::PictureInputs &inputs) {
  return inputs.progress ? *inputs.progress : kova::NoFeedback();
}

bool IncludeForDesign(const producers::PictureInputs &inputs, std::vector<bool> &blocks,
                      std::vector<bool> &dataIncluded, clsErrorReport &errors) {
  const auto &s = inputs.samples;
  modGeneralModeling::ConfigureSpatialInclusions(13, s.eastings, s.northings, s.depths, inputs.layers,
                                                 *inputs.settings.GridDefinition(), blocks, dataIncluded,
                                                 errors, inputs.media, 0, ProgressOf(inputs));
  return errors.ErrorID() == 0;
}

bool DesignEstimate::Start() {
  return IncludeForDesign(mInputs, mBlocks, mDataIncluded, mErrors) &&
         producers::GatherEstimationData(mInputs, mDataIncluded, mData, mErrors) &&
         Estimate(mInputs, mData, nullptr);
}

bool DesignEstimate::Reestimate() {
  const auto redo = BlocksWithinReach(mInputs.settings, mData, mEstimatedCount + 1, mInputs.dataSpreadInDepth,
                                      mInputs.logNormal);
  const std::vector<bool> all(mData.values.size(), true);
  producers::PictureInputs onData = producers::OnSamples(mInputs, mData);
  onData.useOnlySelectedData = false;
  // The first estimate told the analyst about blocks out of reach; a box after every
  // placement would only repeat it.
  onData.showMessages = false;
  estimation::SampleArrays gathered;
  return producers::GatherEstimationData(onData, all, gathered, mErrors) &&
         Estimate(onData, gathered, redo ? &*redo : nullptr);
}

bool DesignEstimate::Estimate(const producers::PictureInputs &inputs, const estimation::SampleArrays &data,
                              const std::vector<bool> *redo) {
  auto request = producers::EstimationRequest(inputs, data, mBlocks, inputs.settings.GSLIBEstimationOption(),
                                              inputs.settings.GSLIBEstimationParameter());
  request.keptKriging = &mKriged;
  request.blocksToRedo = redo;
  modGeneralModeling::ProduceRawContourMap(request, mEstimate, mVariance, mErrors);
  if (mErrors.ErrorID() != 0) {
    // A run that stopped part way leaves kept results that no later run may build on.
    mKriged = {};
    return false;
  }
  mEstimatedCount = mData.Count();
  return true;
}

bool DesignEstimate::PointsOf(long node, bool core, long mode, NewNodePoints &made) {
  const clsGridDefinition &g = *mInputs.settings.GridDefinition();
  long column = 0, row = 0, layer = 0;
  modGeneralModeling::ConvertGridIndexToColumnRowLayer(node, g.NumberOfX(), g.NumberOfY(), column, row,
                                                       layer);
  modGeneralModeling::EstimateValuesAtCandidateLocations(
      mInputs.media, mEstimate, mode, mInputs.settings, mInputs.variography, mInputs.logNormal,
      mInputs.dataSpreadInDepth, column, row, layer, core, mBlocks, mData.eastings, mData.northings,
      mData.depths, mData.values, false, false, made.count, made.eastings, made.northings, made.depths,
      made.values, mErrors, nullptr);
  return mErrors.ErrorID() == 0;
}

void DesignEstimate::Commit(std::vector<double> blockValues, NewSamplePoints &&points,
                            producers::PictureResults &results) {
  producers::PictureOutputs out;
  out.dataIncluded = mDataIncluded;
  out.blockIncluded = mBlocks;
  out.blockValues = std::move(blockValues);
  CommitWithNewSamples(std::move(out), std::move(points), results);
}

} // namespace design
