/*
 * Turns samples into one value per block by way of local distributions at the indicator cutoffs.
 * After the input checks, IndicatorKrigingMethod hands its steps to RunLayerFrame as lambdas that
 * share this method's locals. Each super block is kriged either from samples in memory, with the
 * distributions kept in its list entry, or through ik3d.par and the library, with the output file
 * kept under a name of its own. The finishing step passes that list to PostIKAnalysis, which fills
 * the estimate. Errors raised while a super block is kriged go into the error report instead of
 * leaving the step as exceptions.
 */
#include "main/model/estimation/IndicatorKriging.h"

#include "main/analysis/modStatisticalFunctions.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsVariographySet.h"
#include "main/model/ProgressWindows.h"
#include "main/model/WorkFileText.h"
#include "main/model/estimation/EstimationChecks.h"
#include "main/model/estimation/InProcessEstimation.h"
#include "main/model/estimation/LayerRunFrame.h"
#include "main/model/estimation/LibraryOutput.h"
#include "main/model/estimation/ParameterFileParts.h"
#include "main/model/estimation/PostIK.h"
#include "main/model/estimation/SingleValueMethod.h"
#include "main/model/estimation/TemporaryDataFile.h"
#include "main/model/modGeneralModeling.h"
#include "platform/gislib/GisLib.h"
#include "platform/gislib/WorkFiles.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <system_error>

namespace modGeneralModeling {

namespace {

// "z F nst c0": the numbers in their shortest form, single blanks between them.
std::string CutoffLine(double threshold, double fraction, std::size_t structures, double nugget) {
  std::string line;
  for (double value : {threshold, fraction, double(structures), nugget}) {
    // A blank goes in before each number but the first, so 5, 0.25, 2 and 0.1 give "5 0.25 2 0.1"
    // with no blank at either end.
    if (!line.empty())
      line += ' ';
    gislib::AppendNumber(line, value);
  }
  return line;
}

// The distributions of a super block kriged from the samples in memory, as the library
// kriges them from the files; kept with the super block for the post-processing.
void CalculateIndicatorKrigingValuesInProcess(
    const estimation::LibrarySamples &samples, const estimation::SuperBlock &block,
    const clsGeospatialParameters &settings, const clsVariographySet &variography,
    const std::vector<double> &globalDistribution, bool threeDimensional,
    std::vector<IndicatorSuperBlock> &superBlocks, clsErrorReport &errors) {
  ErrorLocationScope scope(errors, "CalculateIndicatorKrigingValues");
  try {
    // The nodes come from the description that also goes into ik3d.par, so both paths krige the
    // same points in the same order.
    const estimation::NodePoints nodes =
        estimation::CentresOf(estimation::ParameterFileNodes(block, settings, threeDimensional));
    IndicatorSuperBlock kriged{block, "", true, {}};
    estimation::RunAsLibraryCall("Indicator kriging", [&] {
      kriged.distributions = gislib::IndicatorKrigeAtPoints(
          samples.Set(), estimation::LibrarySearch(settings),
          estimation::LibraryIndicatorCutoffs(variography, threeDimensional, globalDistribution), nodes.x,
          nodes.y, nodes.z);
    });
    // A cancel inside the call comes back without distributions. The size check then keeps the
    // unfinished super block out of the list the post-processing reads.
    if (kriged.distributions.size() == nodes.x.size())
      superBlocks.push_back(std::move(kriged));
  } catch (const vbrt::RtError &error) {
    errors.setErrorDescription(error.Description());
    errors.setErrorID(error.Number());
  }
}

} // namespace

// Goes through the cutoffs from 1 to Count and stops at the first refusal; for each one the value
// box is looked at before the variogram model.
bool CheckIndicatorCutoffs(const clsVariographySet &variography, bool threeDimensional,
                           clsErrorReport &errors) {
  // Without this test the loop below would not run for an empty set, and the set would pass.
  if (variography.Count() < 1) {
    errors.setErrorDescription(
        "Indicator kriging needs at least one indicator cutoff. Set up the cutoffs and try "
        "again.");
    errors.setErrorID(-1);
    return false;
  }
  for (long k = 1; k <= variography.Count(); ++k) {
    const std::string whose = " of indicator cutoff " + std::to_string(k);
    if (estimation::IsEmptyBox(variography.Cutoff(k).Cutoff)) {
      errors.setErrorDescription(estimation::EmptyBoxRefusal("value" + whose, "Edit, Correlation Modeling"));
      errors.setErrorID(-1);
      return false;
    }
    if (!estimation::CheckVariogramModel(variography.Cutoff(k), threeDimensional, errors, whose))
      return false;
  }
  return true;
}

std::string IndicatorSuperBlockFileName(const estimation::SuperBlock &block,
                                        const estimation::SuperBlockDivision &division) {
  // Full super blocks have the numbers 1 to fullY and 1 to fullX, so a higher number means the
  // partial one at the edge. With 120 columns fullX is 2: column 3 is partial, and layer 1, row 1
  // gives "ik3dSuperYPartialX1_1_3.out".
  const bool partialY = block.j > division.fullY, partialX = block.k > division.fullX;
  const std::string prefix =
      std::string("ik3d") + (partialY ? "PartialY" : "SuperY") + (partialX ? "PartialX" : "SuperX");
  return prefix + std::to_string(block.layerNumber) + "_" + std::to_string(block.j) + "_" +
         std::to_string(block.k) + ".out";
}

// The values written here carry no labels, so their position alone tells what they are; a line
// moved, added or dropped changes the meaning of those after it.
void WriteIndicatorKrigingParametersToFile(bool threeDimensional, const clsGeospatialParameters &settings,
                                           const clsVariographySet &variography,
                                           const std::vector<double> &globalDistribution,
                                           const estimation::SuperBlock &block,
                                           const std::string &outputFileName,
                                           const std::filesystem::path &folder) {
  estimation::WorkFileText text;
  text.Text("'temp.dat'").EndLine();
  text.Line({1, 2, 3, 4});
  text.Text("'directik'").EndLine();
  // These are the trimming limits WithinTrimmingLimits applies to samples in memory; change both
  // together or the two paths use different samples.
  text.Line({-1e20, 1e20});
  text.Text(outputFileName).EndLine();
  text.Line({0});
  text.Text("'ik3d.dbg'").EndLine();
  estimation::AppendNodeGrid(text, block, settings, threeDimensional);
  text.Line({double(settings.MinimumData()), double(settings.MaximumData())});
  text.Line({settings.SearchRadiusAlongMajorAxis()});
  estimation::AppendSearchEllipsoid(text, settings);
  text.Line({double(settings.Octant())});
  text.Line({0, 0});
  text.Line({1});
  const long n = variography.Count();
  text.Line({double(n)});
  for (long k = 1; k <= n; ++k) {
    const clsVariographyCutoff &cutoff = variography.Cutoff(k);
    // One list gives both the structure count on the cutoff line and the structure lines below it,
    // so the two cannot disagree.
    const auto structures = estimation::PresentStructures(cutoff);
    text.Text(CutoffLine(cutoff.Cutoff, globalDistribution.at(std::size_t(k)), structures.size(),
                         cutoff.Nugget))
        .EndLine();
    for (const clsCorrelationStructure *s : structures)
      estimation::AppendVariogramStructure(text, *s, threeDimensional);
  }
  text.Save(folder / "ik3d.par");
}

// The option and its parameter play no part in the kriging; after the check they only tell the
// post-processing which value to draw from each distribution.
void IndicatorKrigingMethod(const estimation::EstimationContext &c, const clsVariographySet &variography,
                            long gslibOption, double gslibParameter, std::vector<double> &estimate) {
  clsErrorReport &errors = c.errors;
  {
    ErrorLocationScope scope(errors, "IndicatorKrigingMethod");
    // The first failed check ends the chain and the method, with the caller's estimate still
    // untouched.
    if (!estimation::CheckPercentile(gslibOption, gslibParameter, errors) ||
        !estimation::CheckSamplesPresent(c.samples, errors) ||
        !estimation::CheckKrigingValues(c.samples, false, errors) ||
        !estimation::CheckSearch(c.settings, c.threeDimensional, errors) ||
        !CheckIndicatorCutoffs(variography, c.threeDimensional, errors))
      return;
  }
  const std::vector<double> thresholds = variography.ReturnArrayOfCutoffValues();
  std::vector<double> globalDistribution;
  // Taken once from all the samples, these fractions serve every super block on both paths.
  modStatisticalFunctions::CalculateEmpiricalCDFAtCutoffs(variography.Count(), thresholds, c.samples.values,
                                                          globalDistribution, true);
  const clsGridDefinition &grid = *c.settings.GridDefinition();
  estimation::SuperBlockDivision division;
  std::vector<IndicatorSuperBlock> superBlocks;
  std::unique_ptr<kova::Feedback> ownWindow;
  estimation::LibrarySamples inMemory;
  bool resumed = false;

  // The steps hold references to locals of this method, which is sound because RunLayerFrame runs
  // them before the method returns.
  estimation::MethodSteps steps;
  steps.locationName = "IndicatorKrigingMethod";
  steps.prepare = [&] {
    // Indicator kriging takes the values as they are, hence false for logarithms on both paths.
    // The work file is written only when the context asks for it.
    if (c.inProcess) {
      // A refusal is in the record, which the frame reads once the preparation ends.
      if (!estimation::TakeSamples(c, false, true, inMemory))
        return;
    } else if (c.writeDataFile)
      SetupTheTemporaryDataFile(c.samples.values, c.samples.eastings, c.samples.northings, c.samples.depths,
                                false, c.threeDimensional, c.settings, errors, c.folder);
    // A super block spans at most 50 by 50 blocks. With 120 columns there are 2 full super blocks
    // across and a remainder of 20.
    division.remainderX = grid.NumberOfX() % 50;
    division.remainderY = grid.NumberOfY() % 50;
    division.fullX = grid.NumberOfX() / 50;
    division.fullY = grid.NumberOfY() / 50;
    // Blocks count from 1, so the vector has one entry more than there are blocks and entry 0
    // stays unused.
    const std::size_t blocks = std::size_t(modGeneralModeling::NumberOfBlocks(c.settings)) + 1;
    resumed = estimation::ResumesEarlierRun(c, blocks);
    estimate.assign(blocks, 0.0);
  };
  steps.runs = [&](estimation::SuperBlock &block) {
    // A new run takes each super block whole. The list of blocks to redo is dereferenced only on a
    // resumed run.
    return !resumed || estimation::CutToBlocksToRedo(block, *c.blocksToRedo);
  };
  steps.estimate = [&](const estimation::SuperBlock &block) {
    if (c.inProcess) {
      CalculateIndicatorKrigingValuesInProcess(inMemory, block, c.settings, variography, globalDistribution,
                                               c.threeDimensional, superBlocks, errors);
      return;
    }
    ErrorLocationScope scope(errors, "CalculateIndicatorKrigingValues");
    const std::string name = IndicatorSuperBlockFileName(block, division);
    try {
      {
        ErrorLocationScope writer(errors, "WriteIndicatorKrigingParametersToFile");
        WriteIndicatorKrigingParametersToFile(c.threeDimensional, c.settings, variography, globalDistribution,
                                              block, name, c.folder);
      }
      estimation::CallEstimationLibrary(&gislib::DoIK, c.folder, "ik3d.out", "Indicator kriging");
      // The next super block's call writes ik3d.out again, so this output has to move to its own
      // name first. The entry is added after the rename, so a failed call or rename leaves none
      // behind.
      std::filesystem::rename(c.folder / "ik3d.out", c.folder / name);
      superBlocks.push_back({block, name});
    } catch (const vbrt::RtError &error) {
      errors.setErrorDescription(error.Description());
      errors.setErrorID(error.Number());
    } catch (const std::filesystem::filesystem_error &) {
      // File system exceptions carry no Visual Basic number, so they are reported as its error 75,
      // path/file access error.
      errors.setErrorDescription(vbrt::StandardDescription(75));
      errors.setErrorID(75);
    }
  };
  steps.finish = [&] {
    PostIKRequest request;
    request.thresholds = thresholds;
    // Samples count from 1, so the search starts after entry 0: stored values 0, 3, 8 give
    // smallest 3, not 0. CheckSamplesPresent has already refused an empty set, for which there
    // would be no element to dereference.
    request.smallest = *std::min_element(c.samples.values.begin() + 1, c.samples.values.end());
    request.largest = *std::max_element(c.samples.values.begin() + 1, c.samples.values.end());
    request.option = gslibOption;
    request.parameter = gslibParameter;
    request.layerCount = c.settings.Layers()->Count();
    // The super blocks of a resumed run cover just the blocks to redo, so the earlier estimate
    // goes along for the others.
    if (resumed)
      request.kept = c.keptEstimate;
    // The context's window is used when there is one; otherwise ownWindow owns a new one until the
    // post-processing is over.
    kova::Feedback *window = c.progress;
    if (!window) {
      ownWindow = model::CreateEstimationWindow();
      window = ownWindow.get();
      window->SetText(" - Post processing ik...");
    }
    PostIKAnalysis(request, superBlocks, estimate.size() - 1, *window, estimate, errors, c.folder);
    ownWindow.reset();
  };
  // The written return type makes this a reference to the caller's vector; without it the lambda
  // would return a copy.
  steps.finalEstimate = [&]() -> const std::vector<double> & { return estimate; };
  steps.usesSearchRadius = true;
  estimation::RunLayerFrame(c, steps);
}

} // namespace modGeneralModeling
