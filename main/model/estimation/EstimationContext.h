#pragma once
// What every estimation method routine is handed: the samples, the contaminant's settings,
// the block include flags, the choices of the caller, the error record, the progress
// window (or none) and the folder of the work files.
#include <filesystem>
#include <string>
#include <vector>

class clsErrorReport;
class clsGeospatialParameters;

namespace kova {
class Feedback;
}

namespace estimation {

// Parallel 1-based arrays (element 0 unused): the number of samples is the values' upper bound.
struct SampleArrays {
  std::vector<double> values, eastings, northings, depths;
  long Count() const { return values.empty() ? 0 : static_cast<long>(values.size()) - 1; }
};

struct EstimationContext {
  EstimationContext(const SampleArrays &samples_, const clsGeospatialParameters &settings_,
                    const std::vector<bool> &blockIncluded_, clsErrorReport &errors_)
      : samples(samples_), settings(settings_), blockIncluded(blockIncluded_), errors(errors_) {}
  const SampleArrays &samples;
  const clsGeospatialParameters &settings;
  const std::vector<bool> &blockIncluded;
  clsErrorReport &errors;
  bool writeDataFile = true;
  // Estimates from the samples given, in this process, leaving the work files alone (the
  // numbers are those of a run through them).
  bool inProcess = false;
  bool threeDimensional = false;
  bool showMessages = true;
  // The run's line in its caller's progress; none: the run shows a window of its own.
  kova::Feedback *progress = nullptr;
  std::filesystem::path folder;
  // Receives, at the closing check, the short note of samples the search could not reach
  // (empty when it reached them all); none: not wanted.
  std::string *note = nullptr;
  // The blocks of a layer (1-based, nx·ny, column fastest) whose estimates a method that
  // keeps its earlier run must make again; the method's other blocks keep their values.
  // None: every block. Methods that keep no earlier run estimate every block.
  const std::vector<bool> *blocksToRedo = nullptr;
  // Inverse distance, nearest neighbour and indicator kriging: the estimates (all layers) of
  // the earlier run the blocks to redo were found against; the other blocks keep them.
  const std::vector<double> *keptEstimate = nullptr;
};

} // namespace estimation
