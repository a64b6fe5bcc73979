/*
 * Reduces the indicator kriging distribution of each block to one number and stores it in the
 * estimate array. PostIKAnalysis prepares the array and walks the layers, handing over each super
 * block in turn. One whose distributions are in memory is computed directly; otherwise a parameter
 * file is written, the library called and its output read back, in that order. Both ways pass
 * their values through StoredPostIKValue, so they follow the same rules for missing and capped
 * values.
 */
#include "main/model/estimation/PostIK.h"

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/model/WorkFileText.h"
#include "main/model/estimation/LibraryOutput.h"
#include "platform/gislib/GisLib.h"
#include "platform/gislib/PostIK.h"
#include "platform/vbrt/RtError.h"

namespace modGeneralModeling {

void WritePostIKParametersToFile(const PostIKRequest &r, const IndicatorSuperBlock &superBlock,
                                 const std::filesystem::path &folder) {
  estimation::WorkFileText text;
  // Element 0 is unused but must exist: the size of an empty vector less 1 would wrap round to a
  // huge count. Four elements give three thresholds, written from index 1.
  const std::size_t n = r.thresholds.size() - 1;
  text.Text(superBlock.fileName).EndLine();
  text.Text("'postik.out'").EndLine();
  text.Line({double(r.option), r.parameter});
  text.Line({double(n)});
  for (std::size_t k = 1; k <= n; ++k)
    text.Line({r.thresholds[k]});
  text.Line({0, 1, 0});
  text.Text("'temp.dat'").EndLine();
  text.Line({4, 0, r.smallest, r.largest});
  text.Line({r.smallest, r.largest});
  for (int tail = 0; tail < 3; ++tail)
    text.Line({1, 1});
  text.Line({100});
  text.Line({0});
  // Width and height must be those of the same super block that ReadPostIKResults is given, since
  // it takes exactly width times height values.
  text.Line({double(superBlock.block.width), 1});
  text.Line({double(superBlock.block.height), 1});
  text.Line({1, 1});
  text.Save(folder / "postik.par");
}

double StoredPostIKValue(double value, long option) {
  // The cap cannot hide a missing value, as -999 is not above 1. Under option 2, 1.02 becomes 1
  // and 0.4 stays; under other options 1.02 stays too.
  if (option == 2 && value > 1)
    return 1;
  return value == -999 ? -1e20 : value;
}

void ReadPostIKResults(const estimation::SuperBlock &block, long option, std::vector<double> &estimate,
                       const std::filesystem::path &folder) {
  estimation::LibraryOutput out(folder / "postik.out");
  // Values come row by row with q running fastest: in a block 3 wide the fourth value belongs to p
  // = 2, q = 1.
  for (long p = 1; p <= block.height; ++p)
    for (long q = 1; q <= block.width; ++q)
      estimate[block.Index(p, q)] = StoredPostIKValue(out.Next(), option);
}

namespace {

std::string LayerCaption(const PostIKRequest &r, long layer) {
  return r.captionPrefix + " - Post processing ik (" + std::to_string(layer) + " of " +
         std::to_string(r.layerCount) + " layers)";
}

// What the library reduces a super block's distributions to, computed from the distributions
// in memory.
void PostProcessInMemory(const PostIKRequest &request, const IndicatorSuperBlock &superBlock,
                         std::vector<double> &estimate, clsErrorReport &errors) {
  ErrorLocationScope scope(errors, "CalculatePostIKValues");
  // Checked before the option is cast and handed to the library function, so that an unknown one
  // is raised as an error and not computed.
  if (request.option < 0 || request.option > 3)
    estimation::RaiseMissingOutput("The post-processing of indicator kriging",
                                   "postik.par line 3: unknown option");
  // Drops the unused element 0, so that the first threshold stands at index 0, beside the first
  // value of each distribution.
  const std::vector<double> thresholds(request.thresholds.begin() + 1, request.thresholds.end());
  const estimation::SuperBlock &block = superBlock.block;
  std::size_t node = 0;
  // node runs on across the rows and is not reset, matching the order in which the distributions
  // are kept: in a block 3 wide, p = 2, q = 1 is node 3.
  for (long p = 1; p <= block.height; ++p)
    for (long q = 1; q <= block.width; ++q, ++node) {
      const std::vector<double> &cdf = superBlock.distributions.at(node);
      const double value =
          cdf.empty() ? gislib::kMissing
                      : gislib::DistributionValue(
                            gislib::LocalDistribution(thresholds, cdf, request.smallest, request.largest),
                            static_cast<int>(request.option), request.parameter);
      estimate[block.Index(p, q)] = StoredPostIKValue(value, request.option);
    }
}

void PostProcessSuperBlock(const PostIKRequest &request, const IndicatorSuperBlock &superBlock,
                           std::vector<double> &estimate, clsErrorReport &errors,
                           const std::filesystem::path &folder) {
  // This way returns before the work files are touched, so the folder is not used.
  if (superBlock.inMemory)
    return PostProcessInMemory(request, superBlock, estimate, errors);
  {
    // The braces end this location before the reading step opens its own, so that the two are not
    // nested.
    ErrorLocationScope scope(errors, "CalculatePostIKValues");
    WritePostIKParametersToFile(request, superBlock, folder);
    estimation::CallEstimationLibrary(&gislib::DoPostIK, folder, "postik.out",
                                      "The post-processing of indicator kriging");
  }
  ErrorLocationScope scope(errors, "ReadPostIKResults");
  ReadPostIKResults(superBlock.block, request.option, estimate, folder);
}

} // namespace

void PostIKAnalysis(const PostIKRequest &request, const std::vector<IndicatorSuperBlock> &superBlocks,
                    std::size_t blockCount, kova::Feedback &progress, std::vector<double> &estimate,
                    clsErrorReport &errors, const std::filesystem::path &folder) {
  ErrorLocationScope scope(errors, "PostIKAnalysis");
  // Earlier estimates are taken only when their size fits this grid: for 200 blocks, 201 entries.
  // With any other size each block starts at 0.
  if (request.kept && request.kept->size() == blockCount + 1)
    estimate = *request.kept;
  else
    estimate.assign(blockCount + 1, 0.0);
  progress.SetMaximum(double(request.layerCount));
  try {
    // next is carried from layer to layer, so the super blocks must be sorted by ascending layer
    // number. With layers 1, 1, 3, layer 2 takes none and layer 3 goes on at index 2; one out of
    // order would stop the walk there for good.
    std::size_t next = 0;
    for (long layer = 1; layer <= request.layerCount; ++layer) {
      progress.SetText(LayerCaption(request, layer));
      progress.SetProgress(double(layer));
      // Layers already done keep their new values; the rest keep what they started with, 0 or the
      // earlier estimates.
      if (progress.IsCanceled()) {
        errors.setErrorID(-1);
        return;
      }
      for (; next < superBlocks.size() && superBlocks[next].block.layerNumber == layer; ++next)
        PostProcessSuperBlock(request, superBlocks[next], estimate, errors, folder);
    }
  } catch (const vbrt::RtError &error) {
    // The error ends the run but is not passed on: the caller must look at errors, and estimate
    // may be partly filled.
    errors.setErrorDescription(error.Description());
    errors.setErrorID(error.Number());
  }
}

} // namespace modGeneralModeling
