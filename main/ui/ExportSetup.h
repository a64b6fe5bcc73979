#pragma once
// Which exporters write the current picture's numbers to a chosen file, and with which
// file names. The decision reads a snapshot of the program state and calls the
// exporters through an interface, so the file writers stay with their owner.
#include <QString>
#include <vector>

// The program state that the export decision reads.
struct ExportSituation {
  long pictureContent = 0;
  long storedResultType = 0; // the content of a results-gallery picture (content 41)
  long mediaId = 0;
  long samplingChoice = 0;
  long decisionFrameworkScale = 0;           // 1 block, 2 site
  bool variogramCutoffParameterized = false; // major or minor direction of the current cutoff
  QString arcViewFolder;
  QString programFolder;
  std::vector<double> cdfValues;
  std::vector<double> cdfFrequencies;
};

// The file writers of the picture exports.
class ExportWriters {
public:
  virtual ~ExportWriters() = default;
  virtual void ExportDataPoints(const QString &path) = 0;
  virtual void ExportCrossValidationScreen(const QString &path) = 0;
  virtual void ExportDataScreen(const QString &path) = 0;
  virtual void ExportHistogramBins(const QString &path) = 0;
  virtual void ExportGridEstimates(const QString &path) = 0;
  virtual void WriteIdwGridFile(const QString &pathWithoutExtension) = 0;
  virtual void ConvertIdwToArcViewGrid(const QString &idwFile, const QString &folder, const QString &gridName,
                                       const QString &arcViewFolder) = 0;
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

// Runs the exporters that apply to the picture for `folder` (no closing backslash) and
// `fileName` (with its extension). A grid picture with an ending other than .csv, .adf,
// .2grd or .3grd (compared exactly) is refused with a message and writes nothing.
void RunPictureExport(const ExportSituation &situation, ExportWriters &writers, const QString &folder,
                      const QString &fileName);

// STAND-IN for the picture exporters until the results exports are in the tree: writes
// nothing.
class StandInExportWriters : public ExportWriters {
public:
  void ExportDataPoints(const QString &) override {}
  void ExportCrossValidationScreen(const QString &) override {}
  void ExportDataScreen(const QString &) override {}
  void ExportHistogramBins(const QString &) override {}
  void ExportGridEstimates(const QString &) override {}
  void WriteIdwGridFile(const QString &) override {}
  void ConvertIdwToArcViewGrid(const QString &, const QString &, const QString &, const QString &) override {}
  void ConvertIdwToEarthVision2DGrid(const QString &, const QString &, const QString &,
                                     const QString &) override {}
  void ConvertIdwToEarthVision3DGrid(const QString &, const QString &, const QString &,
                                     const QString &) override {}
  void ExportGridSpecification(const QString &) override {}
  void ExportNewSampleLocations(const QString &) override {}
  void ExportBlockScaleCostCurve(const QString &) override {}
  void ExportSiteScaleCostCurve(const QString &) override {}
  void ExportCDFValues(const std::vector<double> &, const std::vector<double> &, const QString &) override {}
  void ExportVariogramValues(const QString &) override {}
};
