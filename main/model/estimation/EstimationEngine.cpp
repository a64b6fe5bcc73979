/*
 * Carries out the two jobs of the estimation driver: it hands a run to the contour map routine as
 * one request, and it adds lines to the sample work file by reading the file whole and saving it
 * anew. Installing the engine also ties the work folders to the program's life: stale ones go at
 * once, this process's own at exit.
 */
#include "main/model/estimation/EstimationEngine.h"

#include "main/core/clsErrorReport.h"
#include "main/model/WorkFileText.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "main/model/estimation/LibraryOutput.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "platform/forms/AppPaths.h"
#include "platform/gislib/WorkFiles.h"
#include "platform/vbrt/RtError.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace estimation {

void EstimationEngine::ProduceRawContourMap(const model::EstimationRun &run, std::vector<double> &estimate,
                                            std::vector<double> &variance, clsErrorReport &errors) {
  // Copies the four arrays; the copy lives until the call that uses the request has returned.
  const SampleArrays samples{run.values, run.eastings, run.northings, run.depths};
  modGeneralModeling::RawContourMapRequest request(run.settings, samples, run.blockIncluded);
  request.variography = run.variography;
  request.logNormal = run.logNormal;
  request.threeDimensional = run.threeDimensionalData;
  request.gslibOption = run.gslibEstimationOption;
  request.gslibParameter = run.gslibEstimationParameter;
  request.writeDataFile = run.writeDataFile;
  request.showMessages = run.showMessages;
  request.progress = run.progress;
  modGeneralModeling::ProduceRawContourMap(request, estimate, variance, errors);
}

void EstimationEngine::AppendSampleLines(const std::vector<model::SampleFileLine> &lines,
                                         clsErrorReport &errors) {
  ErrorLocationScope scope(errors, "AppendSampleLines");
  try {
    // The folder is created when missing, so only the file itself can be absent here; a failure to
    // create the folder (75) ends in the same handler.
    const std::filesystem::path file = EstimationWorkFolder() / "temp.dat";
    if (!std::filesystem::exists(file))
      throw vbrt::RtError(53, vbrt::StandardDescription(53) + " (temp.dat)");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream old;
    // A file that cannot be read is never rewritten with only the new lines.
    if (!in || !(old << in.rdbuf()))
      throw vbrt::RtError(75, vbrt::StandardDescription(75) + " (temp.dat)");
    WorkFileText text;
    text.Text(old.str());
    for (const auto &line : lines)
      text.Line({line.easting, line.northing, line.vertical, line.value});
    text.Save(file);
  } catch (const vbrt::RtError &error) {
    errors.setErrorDescription(error.Description());
    errors.setErrorID(error.Number());
  }
}

void InstallEstimationEngine() {
  // Static because the driver is set by address and must stay valid after this function returns.
  static EstimationEngine engine;
  model::SetEstimationDriver(&engine);
  // Work folders of programs that ended without removing theirs, and this one's at the end.
  static const bool cleanedUp = [] {
    // Runs once however often the engine is installed, so the exit handler is registered a single
    // time.
    RemoveStaleEstimationWorkFolders(forms::AppPaths::programFolderU8());
    std::atexit(RemoveEstimationWorkFolder);
    return true;
  }();
  (void)cleanedUp;
}

} // namespace estimation
