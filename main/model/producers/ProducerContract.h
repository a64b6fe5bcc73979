#pragma once
// What every picture producer does the same way: naming itself in the error record,
// trapping run-time failures into it, the block count of the estimation grid, the
// estimation data and the run of the contaminant's interpolation method.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/model/estimation/ProduceRawContourMap.h"
#include "main/model/producers/PictureState.h"

class clslayer;

class clsErrorReport;
class clsGridDefinition;

namespace producers {

// Runs the producer's body under its name in the error record. A run-time failure inside
// is stored as its number and description; true only when the body completed and the
// record holds no error.
[[nodiscard]] bool ProducerRan(clsErrorReport &errors, const std::string &name,
                               const std::function<void()> &body);
// The same for producers whose callers read the outcome from the record alone.
void RunProducer(clsErrorReport &errors, const std::string &name, const std::function<void()> &body);

// Shows "Calculating . . ." on the status bar, when there is one.
void ShowCalculating(const PictureInputs &inputs);
// Sample include flags (1..n) by site boundary, layers and polygons.
void IncludeSamples(const PictureInputs &inputs, std::vector<bool> &dataIncluded, clsErrorReport &errors);
// The samples' include flags and their values as the plotted values, into the outputs;
// false after a failure of the inclusion.
[[nodiscard]] bool PlotIncludedSamples(const PictureInputs &inputs, PictureOutputs &out,
                                       clsErrorReport &errors);
// Sample and block include flags of the picture content over the parameters' grid, into
// the outputs; false after a failure (then in the record). The block count is checked first.
[[nodiscard]] bool IncludeSamplesAndBlocks(const PictureInputs &inputs, long pictureContent,
                                           PictureOutputs &out, clsErrorReport &errors);
// Block include flags over the grid and the layers (nx·ny·layers, 1-based); false after a
// failure or a cancel (then in the record).
[[nodiscard]] bool IncludeBlocksOfGrid(const clsGridDefinition &grid, const colLayer &layers,
                                       std::vector<bool> &included, clsErrorReport &errors,
                                       kova::Feedback *status);
// The samples that feed the estimation (all, or only the included ones when the analyst
// uses only selected data). None gives the no-data report; false then.
[[nodiscard]] bool GatherEstimationData(const PictureInputs &inputs, const std::vector<bool> &dataIncluded,
                                        estimation::SampleArrays &data, clsErrorReport &errors);
// The estimation request of the inputs' method over the data and the included blocks.
modGeneralModeling::RawContourMapRequest EstimationRequest(const PictureInputs &inputs,
                                                           const estimation::SampleArrays &data,
                                                           const std::vector<bool> &blockIncluded,
                                                           long gslibOption, double gslibParameter);
// The contaminant's interpolation method over all layers into estimate and variance.
void EstimateBlocks(const PictureInputs &inputs, const estimation::SampleArrays &data,
                    const std::vector<bool> &blockIncluded, long gslibOption, double gslibParameter,
                    std::vector<double> &estimate, std::vector<double> &variance, clsErrorReport &errors);
// Gathers the estimation data of the include flags and runs the contaminant's interpolation
// method with them over the included blocks; false after the no-data report or a failure of
// the method (then in the record). The gathered data are left in `gathered` when given.
[[nodiscard]] bool EstimateIncludedData(const PictureInputs &inputs, const std::vector<bool> &dataIncluded,
                                        const std::vector<bool> &blockIncluded, long gslibOption,
                                        double gslibParameter, std::vector<double> &estimate,
                                        std::vector<double> &variance, clsErrorReport &errors,
                                        estimation::SampleArrays *gathered = nullptr);
// The same with the estimation option and parameter of the contaminant's settings.
[[nodiscard]] bool EstimateIncludedData(const PictureInputs &inputs, const std::vector<bool> &dataIncluded,
                                        const std::vector<bool> &blockIncluded, std::vector<double> &estimate,
                                        std::vector<double> &variance, clsErrorReport &errors,
                                        estimation::SampleArrays *gathered = nullptr);
// Entries 1..n of the sample values.
std::vector<double> CopyOfSampleValues(const PictureInputs &inputs);
// The same inputs over other layers.
PictureInputs OnLayers(const PictureInputs &inputs, const colLayer &layers);
// The same inputs over other samples.
PictureInputs OnSamples(const PictureInputs &inputs, const estimation::SampleArrays &samples);
// Ends a producer with ErrorID -1 and the description.
void Refuse(clsErrorReport &errors, const std::string &description);
// Tells the analyst `text`, then ends the producer with it as Refuse does.
void TellAndRefuse(clsErrorReport &errors, const std::string &text);
// The start of a standard grid design: a current layer that is off is told and refused; with
// several layers the analyst is told which one the grid is built on; the outputs' data flags
// and plotted values come from the samples. Gives the layer the grid is built on; null when it
// refused or the samples failed.
[[nodiscard]] std::shared_ptr<clslayer> StartStandardGrid(const PictureInputs &inputs, PictureOutputs &out,
                                                          clsErrorReport &errors);

} // namespace producers
