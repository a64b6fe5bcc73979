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

void EstimationEngine::ProduceRawContourMap(
    const clsGeospatialParameters &settings, const std::vector<double> &values,
    const std::vector<double> &eastings, const std::vector<double> &northings,
    const std::vector<double> &depths, const clsVariographySet *variography, bool logNormal,
    bool threeDimensionalData, long gslibEstimationOption, double gslibEstimationParameter,
    bool writeDataFile, std::vector<double> &estimate, std::vector<double> &variance,
    const std::vector<bool> &blockIncluded, bool showMessages, clsErrorReport &errors,
    kova::Feedback *progress) {
  const SampleArrays samples{values, eastings, northings, depths};
  modGeneralModeling::RawContourMapRequest request(settings, samples, blockIncluded);
  request.variography = variography;
  request.logNormal = logNormal;
  request.threeDimensional = threeDimensionalData;
  request.gslibOption = gslibEstimationOption;
  request.gslibParameter = gslibEstimationParameter;
  request.writeDataFile = writeDataFile;
  request.showMessages = showMessages;
  request.progress = progress;
  modGeneralModeling::ProduceRawContourMap(request, estimate, variance, errors);
}

void EstimationEngine::AppendSampleLines(const std::vector<model::SampleFileLine> &lines,
                                         clsErrorReport &errors) {
  ErrorLocationScope scope(errors, "AppendSampleLines");
  try {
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
  static EstimationEngine engine;
  model::SetEstimationDriver(&engine);
  // Work folders of programs that ended without removing theirs, and this one's at the end.
  static const bool cleanedUp = [] {
    RemoveStaleEstimationWorkFolders(forms::AppPaths::programFolderU8());
    std::atexit(RemoveEstimationWorkFolder);
    return true;
  }();
  (void)cleanedUp;
}

} // namespace estimation
