/*
 * Stands in for the real writers wherever an ExportWriters is expected: each override turns its
 * call into one text line in calls, in call order, so that a test can compare the list with the
 * exports it expects.
 */
#pragma once
// Picture export writers for tests: record each call instead of writing a file.
#include <QStringList>

#include "main/results/ExportWriters.h"

// Records every exporter call as one line: name and arguments.
class ExportWritersFake : public results::ExportWriters {
public:
  QStringList calls;
  void ExportDataPoints(const QString &p) override { calls << "DataPoints " + p; }
  void ExportCrossValidationScreen(const QString &p) override { calls << "CrossValidation " + p; }
  void ExportDataScreen(const std::vector<bool> &flags, const QString &p) override {
    // The line keeps the length of the flags and not their values, so two calls that differ only
    // in which flags are set look the same.
    calls << QString("DataScreen %1 ").arg(flags.size()) + p;
  }
  void ExportHistogramBins(const QString &p) override { calls << "HistogramBins " + p; }
  void ExportGridEstimates(const QString &p) override { calls << "GridEstimates " + p; }
  // Whether the grid file is written (a failed one must not be converted).
  bool idwWritten = true;
  bool WriteIdwGridFile(const QString &p) override {
    // Recorded before the result is returned, so a refused grid file shows up in calls as well;
    // with idwWritten false no conversion line should follow it.
    calls << "Idw " + p;
    return idwWritten;
  }
  void ConvertIdwToArcViewGrid(const QString &idwFolder, const QString &idw, const QString &folder,
                               const QString &name) override {
    // Arguments are joined by single blanks, so a path that itself holds a blank cannot be told
    // apart from two arguments.
    calls << QStringList{"ArcView", idwFolder, idw, folder, name}.join(' ');
  }
  void ConvertIdwToEarthVision2DGrid(const QString &idwFolder, const QString &idw, const QString &folder,
                                     const QString &file) override {
    calls << QStringList{"EV2D", idwFolder, idw, folder, file}.join(' ');
  }
  void ConvertIdwToEarthVision3DGrid(const QString &idwFolder, const QString &idw, const QString &folder,
                                     const QString &file) override {
    calls << QStringList{"EV3D", idwFolder, idw, folder, file}.join(' ');
  }
  void ExportGridSpecification(const QString &p) override { calls << "GridSpecification " + p; }
  void ExportNewSampleLocations(const QString &p) override { calls << "NewSamples " + p; }
  void ExportBlockScaleCostCurve(const QString &p) override { calls << "BlockCost " + p; }
  void ExportSiteScaleCostCurve(const QString &p) override { calls << "SiteCost " + p; }
  void ExportCDFValues(const std::vector<double> &v, const std::vector<double> &f,
                       const QString &p) override {
    calls << QString("CDF %1 %2 ").arg(v.size()).arg(f.size()) + p;
  }
  void ExportVariogramValues(const QString &p) override { calls << "Variogram " + p; }
};
