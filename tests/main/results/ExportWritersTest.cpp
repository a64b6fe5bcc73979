#include "main/results/ExportWriters.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "main/results/ExportWritersStandIn.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/results/ExportWritersFake.h"

namespace {

TEST(ExportWriters, StandInWritesNoFileAndSaysEachExportIsNotAvailableYet) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  results::ExportWriters &writers = results::CurrentExportWriters();
  ASSERT_NE(dynamic_cast<results::ExportWritersStandIn *>(&writers), nullptr);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("out.csv");
  writers.ExportDataPoints(path);
  writers.ExportCrossValidationScreen(path);
  writers.ExportDataScreen(path);
  writers.ExportHistogramBins(path);
  writers.ExportGridEstimates(path);
  writers.ExportGridSpecification(path);
  writers.ExportNewSampleLocations(path);
  writers.ExportBlockScaleCostCurve(path);
  writers.ExportSiteScaleCostCurve(path);
  writers.ExportCDFValues({1, 2}, {0.5, 1}, path);
  writers.ExportVariogramValues(path);
  EXPECT_EQ(responder.promptTexts().size(), 11);
  for (const QString &text : responder.promptTexts())
    EXPECT_TRUE(text.contains("not available yet")) << text.toStdString();
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// A grid conversion first writes the grid file, then converts it: the analyst hears once
// per conversion that it is not available.
TEST(ExportWriters, StandInSaysOncePerGridConversionThatItIsNotAvailableYet) {
  struct Conversion {
    const char *what;
    void (*convert)(results::ExportWriters &, const QString &folder);
  };
  const Conversion conversions[] = {
      {"ArcView", [](results::ExportWriters &w,
                     const QString &f) { w.ConvertIdwToArcViewGrid("gTemp.idw", f, "g", f); }},
      {"2D", [](results::ExportWriters &w,
                const QString &f) { w.ConvertIdwToEarthVision2DGrid(f, "gTemp.idw", f, "g.2grd"); }},
      {"3D", [](results::ExportWriters &w,
                const QString &f) { w.ConvertIdwToEarthVision3DGrid(f, "gTemp.idw", f, "g.3grd"); }},
  };
  for (const Conversion &c : conversions) {
    SCOPED_TRACE(c.what);
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    results::ExportWriters &writers = results::CurrentExportWriters();
    writers.WriteIdwGridFile(dir.filePath("gTemp"));
    EXPECT_TRUE(responder.promptTexts().isEmpty());
    c.convert(writers, dir.path());
    ASSERT_EQ(responder.promptTexts().size(), 1);
    EXPECT_TRUE(responder.promptTexts()[0].contains("not available yet"));
    EXPECT_TRUE(responder.promptTexts()[0].contains(c.what));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
  }
}

TEST(ExportWriters, InstalledWritersServeUntilTheDefaultIsRestored) {
  ExportWritersFake fake;
  EXPECT_NE(dynamic_cast<results::ExportWritersStandIn *>(results::SetExportWriters(&fake)), nullptr);
  results::CurrentExportWriters().ExportDataPoints("F\\points.csv");
  EXPECT_EQ(fake.calls, QStringList{"DataPoints F\\points.csv"});
  EXPECT_EQ(results::SetExportWriters(nullptr), &fake);
  EXPECT_NE(dynamic_cast<results::ExportWritersStandIn *>(&results::CurrentExportWriters()), nullptr);
}

} // namespace
