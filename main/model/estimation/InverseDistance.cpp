/*
 * Estimates blocks by inverse distance, one super block at a time. InverseDistanceMethod checks
 * the search and the power, then gives RunSingleValueMethod two callbacks for the same job: one
 * writes id.par, calls the library and reads id.out, the other calls the array function on samples
 * in memory. Both store into the same estimate vector at the super block's own indexes.
 */
#include "main/model/estimation/InverseDistance.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/model/WorkFileText.h"
#include "main/model/estimation/EstimationChecks.h"
#include "main/model/estimation/InProcessEstimation.h"
#include "main/model/estimation/LibraryOutput.h"
#include "main/model/estimation/ParameterFileParts.h"
#include "main/model/estimation/SingleValueMethod.h"
#include "platform/gislib/GisLib.h"

namespace modGeneralModeling {

void WriteInverseDistanceParametersToFile(const clsGeospatialParameters &settings,
                                          const estimation::SuperBlock &block, bool threeDimensional,
                                          const std::filesystem::path &folder) {
  estimation::WorkFileText text;
  text.Text("'temp.dat'").EndLine();
  text.Line({1, 2, 3, 4});
  text.Text("'id.out'").EndLine();
  text.Text("'id.dbg'").EndLine();
  estimation::AppendNodeGrid(text, block, settings, threeDimensional);
  text.Line({double(settings.MinimumData()), double(settings.MaximumData())});
  // The octant setting stands before the search radius here, whereas ik3d.par has it after the
  // search ellipsoid, so the two writers cannot share this stretch.
  text.Line({double(settings.Octant())});
  text.Line({settings.SearchRadiusAlongMajorAxis()});
  estimation::AppendSearchEllipsoid(text, settings);
  text.Line({settings.InverseDistancePower()});
  text.Save(folder / "id.par");
}

void CalculateInverseDistanceValues(const estimation::SuperBlock &block,
                                    const clsGeospatialParameters &settings, bool threeDimensional,
                                    std::vector<double> &estimate, clsErrorReport &errors,
                                    const std::filesystem::path &folder) {
  ErrorLocationScope scope(errors, "CalculateInverseDistanceValues");
  estimation::TrapStepErrors(errors, "", "", [&] {
    {
      // The inner scope ends with the writing, so an error in the library call is not placed in
      // the writer.
      ErrorLocationScope writer(errors, "WriteInverseDistanceParametersToFile");
      WriteInverseDistanceParametersToFile(settings, block, threeDimensional, folder);
    }
    estimation::CallEstimationLibrary(&gislib::DoInvDist, folder, "id.out", "Inverse distance");
    estimation::LibraryOutput out(folder / "id.out");
    // The loops must follow the order of the output, row by row, and take exactly four numbers per
    // node. In a super block 50 wide, row 2, column 1 is node 51, and its value is the 204th
    // number taken.
    for (long r = 1; r <= block.height; ++r)
      for (long q = 1; q <= block.width; ++q) {
        for (int skipped = 0; skipped < 3; ++skipped) // the node's coordinates
          out.Skip();
        estimate[block.Index(r, q)] = estimation::StoredLibraryValue(out.Next());
      }
  });
}

namespace {

// A super block estimated from the samples in memory, as the library estimates it from the files.
void CalculateInverseDistanceValuesInProcess(const estimation::LibrarySamples &samples,
                                             const estimation::SuperBlock &block,
                                             const clsGeospatialParameters &settings, bool threeDimensional,
                                             std::vector<double> &estimate, clsErrorReport &errors) {
  ErrorLocationScope scope(errors, "CalculateInverseDistanceValues");
  estimation::TrapStepErrors(errors, "", "", [&] {
    const estimation::NodePoints nodes =
        estimation::CentresOf(estimation::ParameterFileNodes(block, settings, threeDimensional));
    // Declared outside the call so that it stays empty when a cancel cuts the call short.
    std::vector<gislib::PointEstimate> estimated;
    estimation::RunAsLibraryCall("Inverse distance", [&] {
      estimated = gislib::InverseDistanceAtPoints(samples.Set(), estimation::LibrarySearch(settings),
                                                  settings.InverseDistancePower(), nodes.x, nodes.y, nodes.z);
    });
    // After such a cancel nothing is stored, and the blocks keep what they held.
    if (estimated.empty())
      return;
    std::vector<double> values;
    // A node without an estimate gets the missing marker instead of being left out; otherwise the
    // values after it would move to the wrong blocks.
    for (const gislib::PointEstimate &e : estimated)
      values.push_back(e.estimated ? e.estimate : gislib::kMissing);
    estimation::StoreSuperBlockValues(block, values, estimate);
  });
}

} // namespace

void InverseDistanceMethod(const estimation::EstimationContext &c, std::vector<double> &estimate) {
  {
    ErrorLocationScope scope(c.errors, "InverseDistanceMethod");
    if (!estimation::CheckSearch(c.settings, c.threeDimensional, c.errors) ||
        !estimation::CheckInverseDistancePower(c.settings, c.errors))
      return;
  }
  // The callbacks write into the vector passed here by index and never resize it, so it must have
  // its full size before the first of them runs.
  estimation::RunSingleValueMethod(
      c, "InverseDistanceMethod", estimate,
      [&](const estimation::SuperBlock &block) {
        CalculateInverseDistanceValues(block, c.settings, c.threeDimensional, estimate, c.errors, c.folder);
      },
      [&](const estimation::SuperBlock &block, const estimation::LibrarySamples &inMemory) {
        CalculateInverseDistanceValuesInProcess(inMemory, block, c.settings, c.threeDimensional, estimate,
                                                c.errors);
      },
      true);
}

} // namespace modGeneralModeling
