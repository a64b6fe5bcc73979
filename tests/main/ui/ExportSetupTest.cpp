#include "main/ui/ExportSetup.h"

#include <QStringList>
#include <gtest/gtest.h>

#include "tests/main/plot/PictureContentTestsFake.h"

#include "main/core/modGlobalVariables.h"
#include "main/ui/frmControlPanel.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

// Records every exporter call as one line: name and arguments.
class RecordingWriters : public ExportWriters {
public:
  QStringList calls;
  void ExportDataPoints(const QString &p) override { calls << "DataPoints " + p; }
  void ExportCrossValidationScreen(const QString &p) override { calls << "CrossValidation " + p; }
  void ExportDataScreen(const QString &p) override { calls << "DataScreen " + p; }
  void ExportHistogramBins(const QString &p) override { calls << "HistogramBins " + p; }
  void ExportGridEstimates(const QString &p) override { calls << "GridEstimates " + p; }
  void WriteIdwGridFile(const QString &p) override { calls << "Idw " + p; }
  void ConvertIdwToArcViewGrid(const QString &idw, const QString &folder, const QString &name,
                               const QString &arcView) override {
    calls << QStringList{"ArcView", idw, folder, name, arcView}.join(' ');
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

constexpr const char *kInvalid = "An invalid destination file was choosen. Conversion Unsuccessful.";

struct Case {
  const char *what;
  long content;
  long storedResultType;
  long samplingChoice;
  long scale;
  bool variogramParameterized;
  const char *fileName;
  QStringList expected;
  bool invalidMessage;
};

TEST(ExportSetupTest, ExportersChosenByContentAndFileEnding) {
  const PictureContentTestsFake pictureContents;
  const Case cases[] = {
      {"sample data", 18, 0, 0, 0, false, "a.csv", {"DataPoints F\\a.csv"}, false},
      {"gallery picture counts as its stored content",
       41,
       19,
       0,
       0,
       false,
       "a.csv",
       {"DataScreen F\\a.csv"},
       false},
      {"cross-validation screen", 36, 0, 0, 0, false, "a.csv", {"CrossValidation F\\a.csv"}, false},
      {"histogram", 4, 0, 0, 0, false, "h.csv", {"HistogramBins F\\h.csv"}, false},
      {"grid to csv", 8, 0, 0, 0, false, "g.csv", {"GridEstimates F\\g.csv"}, false},
      {"grid to CSV in capitals is refused", 8, 0, 0, 0, false, "g.CSV", {}, true},
      {"grid to another ending is refused", 9, 0, 0, 0, false, "g.txt", {}, true},
      {"grid to Earth Vision 2D",
       8,
       0,
       0,
       0,
       false,
       "site.2grd",
       {"Idw P\\siteTemp", "EV2D P siteTemp.idw F site.2grd"},
       false},
      {"grid to Earth Vision 3D",
       10,
       0,
       0,
       0,
       false,
       "site.3grd",
       {"Idw P\\siteTemp", "EV3D P siteTemp.idw F site.3grd"},
       false},
      {"grid to ArcView",
       8,
       0,
       0,
       0,
       false,
       "hdr.adf",
       {"Idw A\\hdrTemp", "ArcView hdrTemp.idw F hdr A"},
       false},
      {"block specifications", 7, 0, 0, 0, false, "b.csv", {"GridSpecification F\\b.csv"}, false},
      {"new samples of a design without estimates",
       42,
       0,
       0,
       0,
       false,
       "n.csv",
       {"NewSamples F\\n.csv"},
       false},
      // A sample design with estimated values exports both, the estimates first.
      {"new samples of a design with estimates",
       13,
       0,
       1,
       0,
       false,
       "n.csv",
       {"GridEstimates F\\n.csv", "NewSamples F\\n.csv"},
       false},
      {"block scale cost curve", 12, 0, 0, 1, false, "c.csv", {"BlockCost F\\c.csv"}, false},
      {"site scale cost curve", 12, 0, 0, 2, false, "c.csv", {"SiteCost F\\c.csv"}, false},
      {"cost curve without a scale", 12, 0, 0, 0, false, "c.csv", {}, false},
      {"cumulative frequencies", 44, 0, 0, 0, false, "d.csv", {"CDF 3 3 F\\d.csv"}, false},
      {"variogram with parameters", 5, 0, 0, 0, true, "v.csv", {"Variogram F\\v.csv"}, false},
      {"variogram without parameters", 5, 0, 0, 0, false, "v.csv", {}, false},
      {"content without export", 3, 0, 0, 0, false, "x.csv", {}, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    forms::ScriptedResponder responder;
    forms::ScopedResponder scoped{responder};
    ExportSituation s;
    s.pictureContent = c.content;
    s.storedResultType = c.storedResultType;
    s.mediaId = 1;
    s.samplingChoice = c.samplingChoice;
    s.decisionFrameworkScale = c.scale;
    s.variogramCutoffParameterized = c.variogramParameterized;
    s.arcViewFolder = "A";
    s.programFolder = "P";
    s.cdfValues = {1, 2, 3};
    s.cdfFrequencies = {0.25, 0.5, 1};
    RecordingWriters writers;
    RunPictureExport(s, writers, "F", c.fileName);
    EXPECT_EQ(writers.calls, c.expected);
    EXPECT_EQ(responder.promptTexts(), c.invalidMessage ? QStringList{kInvalid} : QStringList{});
  }
}

TEST(ExportSetupTest, StepPanelExportsThePictureOnThePlotWindow) {
  const long savedContent = modGlobalVariables::glPictureContent;
  modGlobalVariables::glPictureContent = 1;
  frmControlPanel panel;
  RecordingWriters writers;
  panel.Exporters = &writers;
  QString folder = "/tmp/out", fileName = "points.csv";
  panel.SetupExport(folder, fileName);
  modGlobalVariables::glPictureContent = savedContent;
  EXPECT_EQ(writers.calls, QStringList{"DataPoints /tmp/out\\points.csv"});
}

} // namespace
