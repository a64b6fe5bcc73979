#pragma once
// The picture export writers of the program: they take the numbers the current picture left
// behind in the session they are made for (its samples and blocks, the curves, the current
// contaminant's grid, layers and variography), write the chosen file and tell the analyst
// what went wrong, and that a file is incomplete when lines could not be formed.
#include <string>

#include "main/results/ExportWriters.h"

class clsVariographyCutoff;
namespace kova {
class Session;
}

namespace results {

// The current cutoff of the current contaminant's variography in `session`; null, with
// `missing` saying what is not there (no variogram yet, no such cutoff), when there is none.
const clsVariographyCutoff *CurrentVariogramCutoff(const kova::Session &session, std::string &missing);

class ExportFileWriters : public ExportWriters {
public:
  // Writes the picture of `session`, which outlives the writers.
  explicit ExportFileWriters(const kova::Session &session) : mSession(session) {}

  void ExportDataPoints(const QString &path) override;
  void ExportCrossValidationScreen(const QString &path) override;
  void ExportDataScreen(const std::vector<bool> &screenFlags, const QString &path) override;
  void ExportHistogramBins(const QString &path) override;
  void ExportGridEstimates(const QString &path) override;
  bool WriteIdwGridFile(const QString &pathWithoutExtension) override;
  void ConvertIdwToArcViewGrid(const QString &idwFolder, const QString &idwFile, const QString &folder,
                               const QString &gridName) override;
  void ConvertIdwToEarthVision2DGrid(const QString &idwFolder, const QString &idwFile, const QString &folder,
                                     const QString &fileName) override;
  void ConvertIdwToEarthVision3DGrid(const QString &idwFolder, const QString &idwFile, const QString &folder,
                                     const QString &fileName) override;
  void ExportGridSpecification(const QString &path) override;
  void ExportNewSampleLocations(const QString &path) override;
  void ExportBlockScaleCostCurve(const QString &path) override;
  void ExportSiteScaleCostCurve(const QString &path) override;
  void ExportCDFValues(const std::vector<double> &values, const std::vector<double> &frequencies,
                       const QString &path) override;
  void ExportVariogramValues(const QString &path) override;

private:
  const kova::Session &mSession;
};

} // namespace results
