#pragma once
// Default picture export writers while the results exports are not built: no file is
// written, and each export tells the analyst that it is not available yet. The grid file
// that a grid conversion writes first says nothing, so one export shows one message.
#include "main/results/ExportWriters.h"

namespace results {

class ExportWritersStandIn : public ExportWriters {
public:
  void ExportDataPoints(const QString &path) override;
  void ExportCrossValidationScreen(const QString &path) override;
  void ExportDataScreen(const QString &path) override;
  void ExportHistogramBins(const QString &path) override;
  void ExportGridEstimates(const QString &path) override;
  void WriteIdwGridFile(const QString &pathWithoutExtension) override;
  void ConvertIdwToArcViewGrid(const QString &idwFile, const QString &folder, const QString &gridName,
                               const QString &arcViewFolder) override;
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
};

} // namespace results
