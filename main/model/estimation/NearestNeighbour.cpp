#include "main/model/estimation/NearestNeighbour.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/model/estimation/EstimationLayer.h"
#include "main/model/estimation/LibraryOutput.h"
#include "main/model/estimation/ParameterFileParts.h"
#include "main/model/estimation/SingleValueMethod.h"
#include "main/model/estimation/WorkFileText.h"
#include "platform/gislib/GisLib.h"

namespace modGeneralModeling {

void WriteNearestNeighborParametersToFile(const estimation::SuperBlock &block, bool threeDimensional,
                                          const clsGeospatialParameters &settings, long sampleCount,
                                          const std::filesystem::path &folder) {
  const clsGridDefinition &grid = *settings.GridDefinition();
  // Two-dimensional data lie at depth 0: a level of no thickness there finds them by plan distance.
  const double thickness = threeDimensional ? block.layer->ZThickness() : 0.0;
  const double bottom = estimation::EstimationLevel(block, threeDimensional) - thickness / 2;
  estimation::WorkFileText text;
  text.Line({block.x0, block.y0, bottom});
  text.Line({grid.XSize(), grid.YSize(), thickness});
  text.Line({double(block.width), double(block.height), 1});
  text.Line({double(sampleCount)});
  text.Save(folder / "nn.dat");
}

void ReadNearestNeighborGrid(const std::filesystem::path &file, const estimation::SuperBlock &block,
                             std::vector<double> &estimate) {
  estimation::LibraryOutput out(file);
  for (long r = 1; r <= block.height; ++r)
    for (long q = 1; q <= block.width; ++q) {
      const double value = out.Next();
      estimate[std::size_t(block.Index(r, q))] = value == -999 ? -1e20 : value;
    }
}

void CalculateNearestNeighbor(const estimation::SuperBlock &block, const clsGeospatialParameters &settings,
                              bool threeDimensional, long sampleCount, std::vector<double> &estimate,
                              clsErrorReport &errors, const std::filesystem::path &folder) {
  ErrorLocationScope scope(errors, "CalculateNearestNeighbor");
  estimation::TrapStepErrors(errors, "An error (", ") occured while modeling.", [&] {
    WriteNearestNeighborParametersToFile(block, threeDimensional, settings, sampleCount, folder);
    estimation::CallEstimationLibrary(&gislib::DoNearNeighbor, folder, "nn.out", "Nearest neighbor");
    ReadNearestNeighborGrid(folder / "nn.out", block, estimate);
  });
  if (errors.ErrorID() != 0)
    errors.setErrorLocation(errors.ErrorLocation() + "\\Settingup");
}

void NearestNeighborMethod(const estimation::EstimationContext &c, std::vector<double> &estimate) {
  const long sampleCount = c.samples.Count();
  estimation::RunSingleValueMethod(
      c, "NearestNeighborMethod", estimate,
      [&](const estimation::SuperBlock &block) {
        CalculateNearestNeighbor(block, c.settings, c.threeDimensional, sampleCount, estimate, c.errors,
                                 c.folder);
      },
      false);
}

} // namespace modGeneralModeling
