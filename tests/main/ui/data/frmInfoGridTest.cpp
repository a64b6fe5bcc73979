// The information grid window: the grid of each kind of picture with its captions and
// trailing rows, its outputs (comma-delimited file, clipboard, printout) carrying the same
// cells, a press on a resolved duplicate group's row, and Add to Report with and without a
// report and a writer.
#include "main/ui/data/frmInfoGrid.h"

#include "main/core/CurrentAnalyteData.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/results/ReportServicesWithoutViewer.h"
#include "main/ui/GridPrinting.h"
#include "main/ui/TableViewGridSource.h"
#include "main/ui/data/InformationGridModel.h"
#include "main/ui/data/frmShowDuplicateData.h"
#include "platform/forms/FormsToolBar.h"
#include "tests/main/data/DataTestSupport.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/ModalAnswer.h"

#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QColor>
#include <QFile>
#include <QPrinter>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using infogrid::GridKind;

// The estimation grid of two columns, three rows and two layers (tops 0 and 2, bottoms 2 and
// 5, each valued at its middle).
std::shared_ptr<clsGeospatialParameters> Geospatial() {
  auto settings = std::make_shared<clsGeospatialParameters>();
  auto grid = std::make_shared<clsGridDefinition>();
  grid->setNumberOfX(2);
  grid->setNumberOfY(3);
  grid->setXbegin(100);
  grid->setYbegin(200);
  grid->setXSize(10);
  grid->setYSize(20);
  settings->setGridDefinition(grid);
  auto layers = std::make_shared<colLayer>();
  for (const auto &[top, bottom] : std::vector<std::pair<double, double>>{{0, 2}, {2, 5}}) {
    auto layer = std::make_shared<clslayer>();
    layer->setZMinimum(top);
    layer->setZMaximum(bottom);
    layer->setLayerInterpolationOption(1);
    layers->Add(layer);
  }
  settings->setLayers(layers);
  return settings;
}

class frmInfoGridTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    settings = Geospatial();
    analyte.blockValues.assign(13, 4.5);
    analyte.blockValues[3] = infogrid::kNotEstimated;
    analyte.blockIncluded.assign(13, true);
    source.analyte = &analyte;
    source.geospatial = settings.get();
  }
  std::vector<std::string> Cells(const frmInfoGrid &window) {
    std::vector<std::string> cells;
    const TableViewGridSource grid(*window.Grid);
    for (long r = 0; r < grid.DataRowCount(); ++r)
      for (long c = 0; c < grid.DataColCount(); ++c)
        cells.push_back(grid.CellText(r, c));
    return cells;
  }
  CurrentAnalyteData analyte;
  std::shared_ptr<clsGeospatialParameters> settings;
  frmInfoGrid::Source source;
};

TEST_F(frmInfoGridTest, AnEstimateIsListedBlockByBlockWithATrailingEmptyRow) {
  source.pictureContent = 8;
  frmInfoGrid window;
  bool ok = false;
  window.InformationRetrieval(source, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(window.windowTitle(), "Information Retrieval");
  InformationGridModel &model = window.Model();
  EXPECT_EQ(model.Kind(), GridKind::Blocks);
  EXPECT_EQ(model.DataColCount(), 7);
  EXPECT_EQ(model.DataRowCount(), 13);
  EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "Easting");
  const QAbstractItemModel &m = model;
  EXPECT_EQ(m.data(m.index(2, 0), Qt::DisplayRole).toInt(), 2); // the third block: row 2, column 1
  EXPECT_EQ(m.data(m.index(2, 1), Qt::DisplayRole).toInt(), 1);
  EXPECT_EQ(m.data(m.index(2, 6), Qt::DisplayRole).toString(), "Not Estimated");
  EXPECT_EQ(m.data(m.index(6, 5), Qt::DisplayRole).toDouble(), 3.5); // layer 2's middle
  EXPECT_FALSE(m.data(m.index(12, 0), Qt::DisplayRole).isValid());

  analyte.blockIncluded.assign(13, false);
  window.InformationRetrieval(source, ok);
  EXPECT_EQ(model.DataRowCount(), 2) << "no included block: two empty rows";
}

TEST_F(frmInfoGridTest, APictureWithoutAGridKindOpensEmpty) {
  for (const long content : {2L, 13L}) {
    source.pictureContent = content; // 13 without new sample locations
    frmInfoGrid window;
    bool ok = false;
    window.InformationRetrieval(source, ok);
    EXPECT_TRUE(ok) << content;
    EXPECT_EQ(window.Model().DataRowCount(), 0) << content;
    EXPECT_EQ(window.Model().DataColCount(), 0) << content;
    EXPECT_EQ(window.windowTitle(), "Information Retrieval");
  }
  analyte.newSampleEastings = {0, 1.5, 2.5};
  analyte.newSampleNorthings = {0, 3, 4};
  source.pictureContent = 42;
  frmInfoGrid window;
  bool ok = false;
  window.InformationRetrieval(source, ok);
  EXPECT_EQ(window.Model().DataRowCount(), 2) << "one row per location, no trailing row";
  EXPECT_EQ(window.Model().headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "New Depth");
  EXPECT_FALSE(window.Model().data(window.Model().index(1, 2), Qt::DisplayRole).isValid()) << "no depths";
}

TEST_F(frmInfoGridTest, TheFileTheClipboardAndThePrintoutCarryTheGridsCells) {
  source.pictureContent = 9;
  frmInfoGrid window;
  bool ok = false;
  window.InformationRetrieval(source, ok);
  ASSERT_TRUE(ok);
  const TableViewGridSource grid(*window.Grid);
  const std::string csv = dir + "/grid.csv";
  modMiscellaneousCode::WriteGridToCSVStream(grid, csv);
  QFile file(QString::fromStdString(csv));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 14);
  EXPECT_EQ(lines[0], "Row,Column,Layer,Easting,Northing,Vertical,Value");
  // The first cell of a row stands in double quotes.
  EXPECT_EQ(lines[1], "\"1\",1,1,105,210,1,4.5");
  EXPECT_EQ(lines[3], "\"2\",1,1,105,230,1,Not Estimated");

  window.Toolbar1_ButtonClick("copy");
  const QStringList rows = QGuiApplication::clipboard()->text().split('\r', Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 13);
  std::vector<std::string> fromClipboard;
  for (const QString &row : rows)
    for (const QString &cell : row.split('\t'))
      fromClipboard.push_back(cell.toStdString());
  fromClipboard.resize(13 * 7);
  EXPECT_EQ(fromClipboard, Cells(window));

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(dir + "/grid.pdf"));
  EXPECT_EQ(ui::PrintGrid(grid, &printer), 1); // 13 rows: one page of 25
  EXPECT_GT(QFile(QString::fromStdString(dir + "/grid.pdf")).size(), 0);
}

class SampleGridTest : public frmInfoGridTest {
protected:
  void SetUp() override {
    frmInfoGridTest::SetUp();
    const std::string csv = datatest::WriteFile("grid.csv", "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Note\n"
                                                            "Lead,7439-92-1,1,2,0,5,1,SO,first\n"
                                                            "Lead,7439-92-1,1,2,0,6,1,SO,second\n");
    p = datatest::BuildProject(csv, "grid");
    auto rs = p.db->OpenRecordset("Select TableIndexer from [Selected Data] Order by TableIndexer", dao::dbOpenSnapshot);
    const long first = static_cast<long>(rs->Fields(0).Value().AsLong());
    analyte.sampleRecordIds = {0, first, 0};
    analyte.sampleEastings = {0, 1, 1};
    analyte.sampleNorthings = {0, 2, 2};
    analyte.sampleDepths = {0, 0, 0};
    analyte.sampleValues = {0, 5, 5.5};
    analyte.dataIncluded = {false, true, true};
    duplicates.setNumberOfData(2);
    duplicates.setDuplicateID(2, 1);
    names = {"", "Lead"};
    columnNames = p.fieldNames;
    source.sampleCount = 2;
    source.chemicalId = 1;
    source.numberOfContaminants = 1;
    source.db = p.db.get();
    source.contaminantNames = &names;
    source.primaryDataColumns = p.roles;
    source.columnNames = &columnNames;
    source.duplicates = &duplicates;
    source.media = &p.mediaRecord;
    source.query = &query;
  }
  datatest::Project p;
  clsDuplicatesData duplicates;
  clsQueryParameters query = datatest::UnboundedQuery();
  std::vector<std::string> names, columnNames;
};

TEST_F(SampleGridTest, ThePictureSamplesWithTheirFieldsAndAGroupsRowInBlue) {
  source.pictureContent = 1;
  frmInfoGrid window;
  bool ok = false;
  window.InformationRetrieval(source, ok);
  ASSERT_TRUE(ok);
  InformationGridModel &model = window.Model();
  EXPECT_EQ(model.DataRowCount(), 3) << "two samples and the trailing empty row";
  EXPECT_EQ(model.headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(), "Note");
  EXPECT_EQ(model.data(model.index(0, 8), Qt::DisplayRole).toString(), "first");
  EXPECT_EQ(model.data(model.index(1, 8), Qt::DisplayRole).toString(), "*****");
  EXPECT_EQ(model.data(model.index(1, 5), Qt::DisplayRole).toString(), "5.5");
  EXPECT_EQ(model.data(model.index(1, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
  EXPECT_FALSE(model.data(model.index(0, 0), Qt::ForegroundRole).isValid());
}

TEST_F(SampleGridTest, APressOnAGroupsRowOpensItsDuplicatesUnderADataPlotOnly) {
  source.pictureContent = 1;
  frmInfoGrid window;
  bool ok = false;
  window.InformationRetrieval(source, ok);
  ASSERT_TRUE(ok);
  QString shown;
  kova::test::AnswerNextModal<frmShowDuplicateData>([&](frmShowDuplicateData &duplicatesWindow) {
    shown = duplicatesWindow.windowTitle();
    duplicatesWindow.close();
  });
  window.GridCellPressed(1, 3);
  EXPECT_EQ(shown, "Duplicate Data");
  window.GridCellPressed(0, 3); // a stored sample
  window.GridCellPressed(2, 3); // the trailing empty row
  source.pictureContent = 32;
  window.InformationRetrieval(source, ok);
  window.GridCellPressed(1, 3); // nothing opens: no window would answer a modal wait
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SampleGridTest, AStaleSampleNumberIsToldAndTheWindowIsNotShown) {
  analyte.sampleRecordIds[1] = 999;
  source.pictureContent = 7;
  frmInfoGrid window;
  bool ok = true;
  window.InformationRetrieval(source, ok);
  EXPECT_FALSE(ok);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].contains("the sample numbered 999 is not in the project any more"));
}

// Report services that record the viewer's hand-over and answer the grid writer.
class RecordingReportServices : public results::ReportServicesWithoutViewer {
public:
  void PrepareCurrentlyLoadedReportForOutsideControl() override { calls.push_back("prepare"); }
  void UpdateTheReportAfterAnExternalSourceHasModified() override { calls.push_back("reload"); }
  bool CanWriteInformationGrid() const override { return canWrite; }
  bool WriteInformationGridToReport(const clsHTMLReport &report, const GridOutputSource &grid) override {
    calls.push_back("write " + report.ReportName() + " " + std::to_string(grid.DataRowCount()));
    return written;
  }
  std::vector<std::string> calls;
  bool canWrite = true, written = true;
};

TEST_F(frmInfoGridTest, AddToReportWritesIntoTheCurrentReportAndTheViewerReloadsInEveryCase) {
  RecordingReportServices services;
  results::ReportServices *previous = results::SetReportServices(&services);
  source.pictureContent = 8;
  frmInfoGrid window;
  bool ok = false;
  window.InformationRetrieval(source, ok);
  const auto reportsBefore = modGlobalVariables::gcolHTMLReports;
  modGlobalVariables::gcolHTMLReports = std::make_shared<colHTMLReports>();
  window.Toolbar1_ButtonClick("AddToReport");
  auto report = std::make_shared<clsHTMLReport>();
  report->setReportName("Site.html");
  report->setActive(true);
  modGlobalVariables::gcolHTMLReports->Add(report);
  window.Toolbar1_ButtonClick("AddToReport");
  services.written = false;
  window.Toolbar1_ButtonClick("AddToReport");
  EXPECT_EQ(services.calls, (std::vector<std::string>{"prepare", "reload", "prepare", "write Site.html 13", "reload",
                                                      "prepare", "write Site.html 13", "reload"}));
  EXPECT_EQ(responder.promptTexts(),
            (QStringList{"There is no Active Report.", "Update Successful.",
                         "An Error Occured while updating the report.  Error: the grid's table was not written."}));
  modGlobalVariables::gcolHTMLReports = reportsBefore;
  results::SetReportServices(previous == &services ? nullptr : previous);
}

TEST_F(frmInfoGridTest, AddToReportStaysDisabledWhileNoWriterCanAddAGrid) {
  RecordingReportServices services;
  services.canWrite = false;
  results::ReportServices *previous = results::SetReportServices(&services);
  source.pictureContent = 2;
  frmInfoGrid window;
  kova::test::AnswerNextModal<frmInfoGrid>([](frmInfoGrid &shown) { shown.close(); });
  EXPECT_TRUE(window.ShowInformation());
  EXPECT_FALSE(window.Toolbar1->Button("AddToReport")->isEnabled());
  EXPECT_EQ(window.Toolbar1->Button("AddToReport")->toolTip(), "Adding the grid to a report is not available yet.");
  results::SetReportServices(previous == &services ? nullptr : previous);
}

} // namespace
