#pragma once
// The rose diagrams of picture content 34: the rose of the cutoff's selected variogram
// direction over the measured samples of the current contaminant, over a prior data set's
// supporting samples turned into indicators of the probabilistic threshold, or over soft
// data drawn from a prior's own probability grid. The rose table and the include flags
// are replaced only by a complete rose; a failure or a cancelled resolution dialog leaves
// the previous rose in place.
#include <filesystem>
#include <string>
#include <vector>

#include "main/model/modRoseDiagram.h"
#include "main/model/producers/PictureState.h"
#include "main/model/producers/VariogramPlots.h"

class clsErrorReport;
class clsSampleData;
class clsVariographyCutoff;

namespace dao {
class Database;
}

namespace modGeneralModeling {

// What a rose needs beyond the picture's inputs: the resolution dialog and the folder
// that receives the work files "Major.out" or "Minor.out" and "Data.out".
struct RoseSettings {
  modRoseDiagram::ResolutionChooser chooser;
  std::filesystem::path workFolder;
};

// The status bar text when a rose is done or ends for want of data.
inline constexpr const char *kReadyText = "Ready . . .";

// The samples 1..n of the arrays (n the upper index of the eastings) in a rose's container;
// a shorter array leaves its items 0.
clsSampleData CreateSampleDataFromArrays(const estimation::SampleArrays &samples);

// The rose of the measured samples: their include flags by the layers, and the samples
// that feed it (only the included ones when the major direction uses only selected data).
// Values are logarithms for the data cutoff with LogNormal set. Neither direction in use:
// nothing happens and nothing is reported. True when the rose was made.
[[nodiscard]] bool DevelopRoseDiagram(const producers::PictureInputs &inputs, clsVariographyCutoff &cutoff,
                                      const RoseSettings &rose, modRoseDiagram::RoseTable &roseValues,
                                      std::vector<bool> &includeFlags, clsErrorReport &errors);

// The rose (cutoff 0) of the indicators (value above the threshold) of a prior's
// supporting samples; their included samples then replace the current samples, each with
// its include flag set. True when the rose was made.
[[nodiscard]] bool
DevelopBayesianRoseDiagram(const producers::PictureInputs &inputs, const SupportingSamples &supporting,
                           double threshold, clsVariographyCutoff &cutoff, const RoseSettings &rose,
                           modRoseDiagram::RoseTable &roseValues, estimation::SampleArrays &currentSamples,
                           std::vector<bool> &supportingIncludeFlags, clsErrorReport &errors);

// The rose (cutoff 0) of a prior data set on its own: the probabilities of up to 200
// qualifying blocks of its grid (every such block when there are fewer). True when the rose
// was made.
[[nodiscard]] bool DevelopSoftDataRoseDiagram(dao::Database &db, const std::string &priorName,
                                              const producers::PictureInputs &inputs,
                                              clsVariographyCutoff &cutoff, const RoseSettings &rose,
                                              modRoseDiagram::RoseTable &roseValues, clsErrorReport &errors);

} // namespace modGeneralModeling
