#pragma once
// The post-processing of indicator kriging: for every super block kept by the kriging pass
// the outside library reduces each block's distribution to the value asked for, through
// "postik.par" and "postik.out", and the values go into the estimate array.
#include "main/model/estimation/SuperBlock.h"

#include <filesystem>
#include <string>
#include <vector>

class clsErrorReport;

namespace kova {
class Feedback;
}

namespace modGeneralModeling {

// One super block of the kriging pass and the file that holds its distributions, or the
// distributions themselves (one per block, row by row from the south; none for a block not
// estimated) when the pass ran in process.
struct IndicatorSuperBlock {
  estimation::SuperBlock block;
  std::string fileName;
  bool inMemory = false;
  std::vector<std::vector<double>> distributions;
};

struct PostIKRequest {
  std::vector<double> thresholds; // 1-based
  double smallest = 0, largest = 0;
  long option = 1;
  double parameter = 0;
  long layerCount = 0;
  std::string captionPrefix;
  // The estimates of an earlier run (blockCount + 1 entries), kept for the blocks of no
  // super block given; none: those blocks are 0.
  const std::vector<double> *kept = nullptr;
};

// Writes "postik.par" for one super block.
void WritePostIKParametersToFile(const PostIKRequest &request, const IndicatorSuperBlock &superBlock,
                                 const std::filesystem::path &folder);
// A block's post-processed value as the estimates keep it: above 1 taken as 1 under
// option 2, exactly -999 (the library's missing value) as missing (-1e20).
double StoredPostIKValue(double value, long option);

// Reads "postik.out" of one super block into the estimates: above 1 read as 1 under
// option 2, exactly -999 as missing (-1e20).
void ReadPostIKResults(const estimation::SuperBlock &block, long option, std::vector<double> &estimate,
                       const std::filesystem::path &folder);
// Sizes the estimates (nx·ny·N + 1 entries, 0) and post-processes the super blocks layer by
// layer; a cancel at the start of a layer leaves the later layers at 0 (ErrorID -1).
void PostIKAnalysis(const PostIKRequest &request, const std::vector<IndicatorSuperBlock> &superBlocks,
                    std::size_t blockCount, kova::Feedback &progress, std::vector<double> &estimate,
                    clsErrorReport &errors, const std::filesystem::path &folder);

} // namespace modGeneralModeling
