#include "main/model/design/SpatialStatisticDesign.h"

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/model/AnalystMessages.h"
#include "main/model/design/CandidateNodePoints.h"
#include "main/model/design/DesignEstimate.h"
#include "main/model/design/RankedPlacement.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "main/model/estimation/LISAMethods.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/ProducerContract.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/SeqFile.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/stats/Statistics.h"

namespace design {

namespace {

constexpr long kRipleysK = 21;
constexpr long kGearysC = 23;
constexpr long kMoransIProduct = 24;
constexpr long kEstimationPicture = 8;

// The LISA model choice of each design: 21 Ripley's K (2), 22 Moran's I (1), 23 Geary's C
// (3), 24 and 25 the products (4, 5).
long LISAChoiceOf(long type) {
  static constexpr long kChoices[] = {2, 1, 3, 4, 5};
  return kChoices[type - kRipleysK];
}

std::string NoCandidateText(long found) {
  return "Found " + std::to_string(found) + " new samples. Could not locate any more samples.";
}

// One run of a spatial-statistic design: the data grow by every new point with its value,
// and the statistic is worked out from them before each placement.
class SpatialStatisticRun {
public:
  SpatialStatisticRun(long type, const producers::PictureInputs &inputs, const RankedSearchOptions &options,
                      clsErrorReport &errors)
      : mType(type), mInputs(inputs), mOptions(options), mErrors(errors), mSettings(inputs.settings) {
    mSettings.setLISAModelChoice(LISAChoiceOf(type));
    mOptions.rank = [largest = type == kGearysC](const std::vector<double> &statistic,
                                                 const std::vector<bool> &qualifying) {
      return ExtremeStatisticNodes(statistic, qualifying, largest);
    };
    mOptions.noCandidateText = NoCandidateText;
  }

  // Inclusion and the starting data, then the placements; false after a failure or a
  // cancel (then in the record). The statistic of the last placement stays for the picture.
  [[nodiscard]] bool Run(NewSamplePoints &points, long &identified) {
    std::vector<bool> dataIncluded;
    if (!IncludeForDesign(mInputs, mBlocks, dataIncluded, mErrors) ||
        !producers::GatherEstimationData(mInputs, dataIncluded, mData, mErrors))
      return false;
    const auto grid = [&](long) -> const std::vector<double> * {
      return Statistic() ? &mStatistic : nullptr;
    };
    // A new point takes 0 for Ripley's K, for the others a fresh estimate from the current
    // data, written for the run.
    const CandidateRequest candidate{mType, mOptions.core, true};
    const auto make = [&](long node, NewNodePoints &made) {
      return CandidateNodePoints(mInputs, mStatistic, mBlocks, mData, candidate, node, made, mErrors);
    };
    const auto result = RunRankedSearch(mInputs.settings, mBlocks, mOptions, mInputs.samples, dataIncluded,
                                        grid, make, mData, points, mErrors, ProgressOf(mInputs));
    identified = result.identified;
    mDataIncluded = std::move(dataIncluded);
    return mErrors.ErrorID() == 0;
  }

  void Commit(NewSamplePoints &&points, producers::PictureResults &results) {
    producers::PictureOutputs out;
    // No node qualified: no statistic was worked out, and the earlier block values stay.
    if (!mStatistic.empty())
      out.blockValues = std::move(mStatistic);
    out.blockIncluded = std::move(mBlocks);
    out.dataIncluded = std::move(mDataIncluded);
    CommitWithNewSamples(std::move(out), std::move(points), results);
  }

private:
  estimation::EstimationContext Context(const estimation::SampleArrays &data) const {
    estimation::EstimationContext context{data, mSettings, mBlocks, mErrors};
    context.threeDimensional = mInputs.dataSpreadInDepth;
    context.progress = mInputs.progress;
    context.inProcess = mInputs.inProcess;
    // The first statistic tells the analyst about blocks out of reach; a box after every
    // placement would only repeat it.
    context.showMessages = mInputs.showMessages && mFirstStatistic;
    context.folder = estimation::EstimationWorkFolder();
    return context;
  }

  bool Statistic() {
    const bool made = mType >= kMoransIProduct ? ProductStatistic() : LISAStatistic();
    mFirstStatistic = false;
    return made;
  }

  bool LISAStatistic() {
    if (!modGeneralModeling::LISAMethod(Context(mData), mStatistic))
      return false;
    if (mType == kRipleysK)
      WriteRipleysKFile(estimation::EstimationWorkFolder() / "round2.out", mStatistic);
    return true;
  }

  // The statistic times a fresh estimate from the current data, whose inclusion then
  // holds for the blocks.
  bool ProductStatistic() {
    producers::PictureInputs onData = producers::OnSamples(mInputs, mData);
    onData.useOnlySelectedData = false;
    onData.showMessages = mInputs.showMessages && mFirstStatistic;
    producers::PictureOutputs included;
    std::vector<double> estimate, variance;
    estimation::SampleArrays gathered;
    bool done = false;
    if (producers::IncludeSamplesAndBlocks(onData, kEstimationPicture, included, mErrors)) {
      mBlocks = std::move(*included.blockIncluded);
      if (producers::EstimateIncludedData(onData, *included.dataIncluded, mBlocks, estimate, variance,
                                          mErrors, &gathered))
        done = modGeneralModeling::LISAProductMethod(Context(gathered), estimate, mStatistic);
    }
    if (done && mErrors.ErrorID() == 0)
      return true;
    model::TellAnalyst("Error generating LISA product values.");
    return false;
  }

  const long mType;
  const producers::PictureInputs &mInputs;
  RankedSearchOptions mOptions;
  clsErrorReport &mErrors;
  clsGeospatialParameters mSettings;
  std::vector<bool> mBlocks, mDataIncluded;
  estimation::SampleArrays mData;
  std::vector<double> mStatistic;
  bool mFirstStatistic = true;
};

} // namespace

std::vector<long> ExtremeStatisticNodes(const std::vector<double> &statistic,
                                        const std::vector<bool> &qualifying, bool largest) {
  long count = 0;
  std::vector<long> winners;
  bool found = false;
  auto statistics = plova::Create<Statistics>();
  if (largest)
    statistics->ReturnArrayMaximumValueforGearySampleDesigns(statistic, qualifying, count, winners, found);
  else
    statistics->ReturnArrayMinimumValueforRipleyMoranSampleDesigns(statistic, qualifying, count, winners,
                                                                   found);
  return found ? std::vector<long>(winners.begin() + 1, winners.end()) : std::vector<long>();
}

void WriteRipleysKFile(const std::filesystem::path &path, const std::vector<double> &statistic) {
  vbrt::SeqFile file(path.string(), vbrt::OpenMode::Output);
  for (std::size_t i = 1; i < statistic.size(); ++i)
    file.PrintLine(std::to_string(i) + "," + vbrt::GeneralNumber(statistic[i]));
  file.Close();
}

void CalculateSpatialStatisticSampleLocations(long type, const producers::PictureInputs &inputs,
                                              const RankedSearchOptions &options,
                                              producers::PictureResults &results, long &identified,
                                              clsErrorReport &errors) {
  identified = 0;
  producers::RunProducer(errors, "CalculateEstimateRankSampleLocations", [&] {
    if (type < kRipleysK || type > kRipleysK + 4)
      return producers::Refuse(errors, "This sample design is not a spatial-statistic design.");
    SpatialStatisticRun run(type, inputs, options, errors);
    NewSamplePoints points;
    long placed = 0;
    if (!run.Run(points, placed))
      return;
    identified = placed;
    run.Commit(std::move(points), results);
  });
}

} // namespace design
