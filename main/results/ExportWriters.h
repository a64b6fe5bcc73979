#pragma once
// The file writers of the picture exports: each writes the numbers of the current picture
// (data points, estimates, grid files, cost curves, distributions, variograms) to a file
// the analyst chose on the plot window.
#include <QString>
#include <vector>

namespace results {

class ExportWriters {
public:
  virtual ~ExportWriters() = default;
  virtual void ExportDataPoints(const QString &path) = 0;
  virtual void ExportCrossValidationScreen(const QString &path) = 0;
  // The screen flags (True where a point exceeds the decision goal) come from the screen's
  // producer, as the cumulative frequencies of ExportCDFValues do.
  virtual void ExportDataScreen(const std::vector<bool> &screenFlags, const QString &path) = 0;
  virtual void ExportHistogramBins(const QString &path) = 0;
  virtual void ExportGridEstimates(const QString &path) = 0;
  // Writes the current layer's grid file as pathWithoutExtension + ".idw"; false, with the
  // analyst told why, when it could not be written (then nothing is to be converted).
  virtual bool WriteIdwGridFile(const QString &pathWithoutExtension) = 0;
  // Each conversion reads idwFolder/idwFile, writes the grid into `folder` and removes the
  // grid file, whether the conversion worked or not.
  virtual void ConvertIdwToArcViewGrid(const QString &idwFolder, const QString &idwFile,
                                       const QString &folder, const QString &gridName) = 0;
  virtual void ConvertIdwToEarthVision2DGrid(const QString &idwFolder, const QString &idwFile,
                                             const QString &folder, const QString &fileName) = 0;
  virtual void ConvertIdwToEarthVision3DGrid(const QString &idwFolder, const QString &idwFile,
                                             const QString &folder, const QString &fileName) = 0;
  virtual void ExportGridSpecification(const QString &path) = 0;
  virtual void ExportNewSampleLocations(const QString &path) = 0;
  virtual void ExportBlockScaleCostCurve(const QString &path) = 0;
  virtual void ExportSiteScaleCostCurve(const QString &path) = 0;
  virtual void ExportCDFValues(const std::vector<double> &values, const std::vector<double> &frequencies,
                               const QString &path) = 0;
  virtual void ExportVariogramValues(const QString &path) = 0;
};

// The writers installed in place of the file writers of the picture's session (a test's
// recorder); null while none are.
ExportWriters *InstalledExportWriters();
// Installs writers (nullptr goes back to the file writers); gives the previous ones (null
// when the file writers served).
ExportWriters *SetExportWriters(ExportWriters *writers);

} // namespace results
