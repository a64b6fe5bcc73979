// The information grid window: the grid of each kind of picture with its captions and
// rows, a picture with nothing to list, its outputs (comma-delimited file, clipboard, printout) carrying the
// same cells, a press on a resolved duplicate group's row, and Add to Report with and without a report and a
// writer.
#include "main/ui/data/frmInfoGrid.h"

#include "main/core/CurrentAnalyteData.h"
#include "main/core/Session.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGraphStructure.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "main/plot/modGraphicFunctionsLibrary.h"
#include "main/results/ReportServicesWithoutViewer.h"
#include "main/ui/GridPrinting.h"
#include "main/ui/TableViewGridSource.h"
#include "main/ui/data/InformationGridModel.h"
#include "main/ui/data/frmShowDuplicateData.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/MsgBox.h"
#include "tests/main/core/XlsxTestSupport.h"
#include "tests/main/data/DataTestSupport.h"
#include "tests/main/plot/CorrelationModelTestSupport.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/FileFaults.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/StrictCsv.h"

#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QColor>
#include <QFile>
#include <QPrinter>
#include <QTableView>
#include <QTimer>

#include <map>
#include <set>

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
  // Export to Excel into `name` in the test folder; the path the workbook was handed to the
  // desktop under ("" when none was).
  std::string ExportToExcel(frmInfoGrid &window, const std::string &name) {
    std::string opened;
    modMiscellaneousCode::SetDocumentOpener([&](const std::string &path) {
      opened = path;
      return true;
    });
    responder.queueOpenFile(QString::fromStdString(dir + "/" + name));
    window.Toolbar1_ButtonClick("excel");
    modMiscellaneousCode::SetDocumentOpener([](const std::string &) { return true; });
    return opened;
  }
  CurrentAnalyteData analyte;
  std::shared_ptr<clsGeospatialParameters> settings;
  frmInfoGrid::Source source;
};

TEST_F(frmInfoGridTest, AnEstimateIsListedBlockByBlockAndNothingAfterTheLastBlock) {
  source.pictureContent = 8;
  frmInfoGrid window;
  bool ok = false;
  window.InformationRetrieval(source, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(window.windowTitle(), "Information Retrieval");
  InformationGridModel &model = window.Model();
  EXPECT_EQ(model.Kind(), GridKind::Blocks);
  EXPECT_EQ(model.DataColCount(), 7);
  EXPECT_EQ(model.DataRowCount(), 12);
  EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "Easting");
  const QAbstractItemModel &m = model;
  EXPECT_EQ(m.data(m.index(2, 0), Qt::DisplayRole).toInt(), 2); // the third block: row 2, column 1
  EXPECT_EQ(m.data(m.index(2, 1), Qt::DisplayRole).toInt(), 1);
  EXPECT_EQ(m.data(m.index(2, 6), Qt::DisplayRole).toString(), "Not Estimated");
  EXPECT_EQ(m.data(m.index(6, 5), Qt::DisplayRole).toDouble(), 3.5); // layer 2's middle
  EXPECT_EQ(m.data(m.index(11, 2), Qt::DisplayRole).toInt(), 2) << "the last block is the last row";

  analyte.blockIncluded.assign(13, false);
  window.InformationRetrieval(source, ok);
  EXPECT_EQ(model.DataRowCount(), 0) << "no included block: no row";
}

// A LISA map lists the statistic of every included block in the place of an estimate.
TEST_F(frmInfoGridTest, ALISAMapListsTheStatisticOfEveryBlock) {
  source.pictureContent = 37;
  analyte.blockValues.assign(13, -0.25);
  analyte.blockValues[5] = 1.75;
  analyte.blockIncluded[2] = false;
  frmInfoGrid window;
  bool ok = false;
  window.InformationRetrieval(source, ok);
  ASSERT_TRUE(ok);
  const QAbstractItemModel &m = window.Model();
  EXPECT_EQ(window.Model().Kind(), GridKind::Blocks);
  ASSERT_EQ(m.rowCount(), 11) << "the eleven included blocks";
  EXPECT_EQ(m.headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(), "Value");
  // Block 5 (row 3, column 1 of layer 1) is the fourth row, block 2 having been left out.
  EXPECT_EQ(m.data(m.index(3, 0), Qt::DisplayRole).toInt(), 3);
  EXPECT_EQ(m.data(m.index(3, 1), Qt::DisplayRole).toInt(), 1);
  EXPECT_EQ(m.data(m.index(3, 6), Qt::DisplayRole).toString(), "1.75");
  EXPECT_EQ(m.data(m.index(0, 6), Qt::DisplayRole).toString(), "-0.25");
}

TEST_F(frmInfoGridTest, APictureWithoutAGridKindListsNothing) {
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

// A picture with nothing to list says so: the window does not open, and its outputs write,
// copy and add nothing.
TEST_F(frmInfoGridTest, NothingToListIsSaidAndNoFileIsWritten) {
  modGlobalVariables::glPictureContent = 2; // a histogram
  {
    frmInfoGrid window;
    // An empty window that opened would be closed here and counted; the timer goes with the scope.
    bool opened = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (window.isVisible()) {
        opened = true;
        window.close();
      }
    });
    closer.start(50);
    EXPECT_FALSE(window.ShowInformation());
    EXPECT_FALSE(opened);
    EXPECT_EQ(responder.promptTexts(), QStringList{"There is nothing to list for the picture shown."});
  }
  source.pictureContent = 8;
  analyte.blockIncluded.assign(13, false);
  frmInfoGrid window;
  bool ok = false;
  window.InformationRetrieval(source, ok);
  ASSERT_TRUE(ok);
  const std::string csv = dir + "/nothing.csv";
  QGuiApplication::clipboard()->setText("kept");
  for (const char *key : {"CopyToFloppyTool", "copy", "excel", "AddToReport"}) {
    responder.clear();
    responder.queueOpenFile(QString::fromStdString(csv));
    window.Toolbar1_ButtonClick(key);
    EXPECT_EQ(responder.promptTexts(), QStringList{"There is nothing to list for the picture shown."}) << key;
  }
  EXPECT_FALSE(QFile::exists(QString::fromStdString(csv)));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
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
  // The header and the twelve blocks.
  ASSERT_EQ(lines.size(), 13);
  EXPECT_EQ(lines[0], "Row,Column,Layer,Easting,Northing,Vertical,Value");
  EXPECT_EQ(kova::test::StrictCsvFaults(csv), "");
  // The first cell of a row stands in double quotes.
  EXPECT_EQ(lines[1], "\"1\",1,1,105,210,1,4.5");
  EXPECT_EQ(lines[3], "\"2\",1,1,105,230,1,Not Estimated");

  // The clipboard holds the twelve blocks, each row ended as the desktop's readers end lines.
  window.Toolbar1_ButtonClick("copy");
  const QString copied = QGuiApplication::clipboard()->text();
  ASSERT_TRUE(copied.endsWith("\r\n"));
  const QStringList rows = copied.split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 12);
  std::vector<std::string> fromClipboard;
  for (const QString &row : rows)
    for (const QString &cell : row.split('\t'))
      fromClipboard.push_back(cell.toStdString());
  EXPECT_EQ(fromClipboard, Cells(window));

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(dir + "/grid.pdf"));
  EXPECT_EQ(ui::PrintGrid(grid, &printer), 1); // 12 rows: one page of 25
  EXPECT_GT(QFile(QString::fromStdString(dir + "/grid.pdf")).size(), 0);
}

// The grid shows a double in the general number form (at most 15 significant digits) and the
// comma-delimited file and the clipboard carry that text, while the workbook keeps the number
// itself and writes the "Not Estimated" marker as text.
// Copy to File on a disk that is full: the window says that the file was not written, and
// the file that was there stays. Run in a child process, whose files may not grow.
TEST_F(frmInfoGridTest, CopyToFileOnAFullDiskIsToldAndKeepsTheOldFile) {
  source.pictureContent = 9;
  frmInfoGrid window;
  bool ok = false;
  window.InformationRetrieval(source, ok);
  ASSERT_TRUE(ok);
  const std::string csv = dir + "/full.csv";
  {
    QFile old(QString::fromStdString(csv));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old file\r\n");
  }
  const int code = kova::test::RunWithFileSizeLimit(20, [&] {
    responder.queueOpenFile(QString::fromStdString(csv));
    responder.queueMessage(forms::vbYes);
    window.Toolbar1_ButtonClick("CopyToFloppyTool");
    const QStringList told = responder.promptTexts();
    // The question whether to replace the file, then why it was not written: the disk is
    // full, not another program at work.
    return told.size() == 2 && told[0].endsWith("full.csv already exists.  Do you want to replace it?") &&
                   told[1].startsWith(QString::fromStdString("The file " + csv +
                                                             " could not be written: the disk is full.")) &&
                   told[1].contains("full.csv: File too large") && !told[1].contains("another application")
               ? 0
               : 1;
  });
  EXPECT_EQ(code, 0) << "the analyst is told once why the file was not written";
  QFile file(QString::fromStdString(csv));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), "old file\r\n");
}

TEST_F(frmInfoGridTest, TheWorkbookKeepsTheNumbersTheGridShowsInTheGeneralForm) {
  analyte.blockValues[1] = 1.0 / 3.0;
  analyte.blockValues[2] = 1.5e-7;
  source.pictureContent = 8;
  frmInfoGrid window;
  bool ok = false;
  window.InformationRetrieval(source, ok);
  ASSERT_TRUE(ok);
  const TableViewGridSource grid(*window.Grid);
  // format(1/3, '.15G') and format(1.5e-7, '.15G') in Python
  EXPECT_EQ(grid.CellText(0, 6), "0.333333333333333");
  EXPECT_EQ(grid.CellText(1, 6), "1.5E-07");
  EXPECT_EQ(window.Grid->model()->index(0, 6).data(Qt::DisplayRole).toString(), "0.333333333333333");
  modMiscellaneousCode::WriteGridToCSVStream(grid, dir + "/general.csv");
  QFile file(QString::fromStdString(dir + "/general.csv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[1], "\"1\",1,1,105,210,1,0.333333333333333");
  EXPECT_EQ(lines[2], "\"1\",2,1,115,210,1,1.5E-07");

  // Export to Excel asks where the workbook goes and says where it went.
  const std::string opened = ExportToExcel(window, "blocks.xlsx");
  ASSERT_EQ(opened, dir + "/blocks.xlsx") << "the workbook was written where asked and handed to the desktop";
  EXPECT_EQ(responder.promptTexts(),
            QStringList{QString::fromStdString("The workbook was written to " + opened + ".")});
  const auto cells = kova::test::ReadFirstSheet(opened);
  EXPECT_EQ(cells.at("G1").value, "Value");
  EXPECT_EQ(cells.at("A1").value, "Row");
  ASSERT_TRUE(cells.at("G2").isNumber);
  EXPECT_EQ(std::stod(cells.at("G2").value), 1.0 / 3.0) << "the number, not its 15-digit text";
  ASSERT_TRUE(cells.at("D2").isNumber);
  EXPECT_EQ(std::stod(cells.at("D2").value), 105.0);
  EXPECT_TRUE(cells.at("A2").isNumber) << "row numbers stay numbers";
  EXPECT_EQ(cells.at("G4").value, "Not Estimated");
  EXPECT_FALSE(cells.at("G4").isNumber);
  EXPECT_TRUE(cells.count("A13")) << "12 value rows below the captions";
  EXPECT_EQ(cells.count("A14"), 0u);
  EXPECT_EQ(cells.count("H1"), 0u);
}

class SampleGridTest : public frmInfoGridTest {
protected:
  void SetUp() override {
    frmInfoGridTest::SetUp();
    const std::string csv =
        datatest::WriteFile("grid.csv", "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Note\n"
                                        "Lead,7439-92-1,1,2,0,5,1,SO,first\n"
                                        "Lead,7439-92-1,1,2,0,6,1,SO,second\n");
    p = datatest::BuildProject(csv, "grid");
    auto rs = p.db->OpenRecordset("Select TableIndexer from [Selected Data] Order by TableIndexer",
                                  dao::dbOpenSnapshot);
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
  EXPECT_EQ(model.DataRowCount(), 2) << "two samples and no empty row after them";
  EXPECT_EQ(model.headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(), "Note");
  EXPECT_EQ(model.data(model.index(0, 8), Qt::DisplayRole).toString(), "first");
  EXPECT_EQ(model.data(model.index(1, 8), Qt::DisplayRole).toString(), "*****");
  EXPECT_EQ(model.data(model.index(1, 5), Qt::DisplayRole).toString(), "5.5");
  EXPECT_EQ(model.data(model.index(1, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
  EXPECT_FALSE(model.data(model.index(0, 0), Qt::ForegroundRole).isValid());
}

// Information > Copy to File of a data plot: the samples, each with every field, and no line
// of empty cells, which a statistics program would read as a sample of missing values.
TEST_F(SampleGridTest, TheCommaDelimitedFileOfTheSamplesHoldsTheSamplesOnly) {
  source.pictureContent = 1;
  frmInfoGrid window;
  bool ok = false;
  window.InformationRetrieval(source, ok);
  ASSERT_TRUE(ok);
  ASSERT_EQ(window.Model().DataRowCount(), 2);
  const std::string csv = dir + "/samples.csv";
  modMiscellaneousCode::WriteGridToCSVStream(TableViewGridSource(*window.Grid), csv);
  QFile file(QString::fromStdString(csv));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
  EXPECT_EQ(lines.size(), 3) << lines.join("|").toStdString();
  EXPECT_EQ(kova::test::StrictCsvFaults(csv), "");
}

// Export to Excel of a data plot: coordinates, values and detect flags are numbers in the sheet,
// which sums and sorts them, also where the import stored them as text; names, CAS numbers and
// the group row's markers stay texts.
TEST_F(SampleGridTest, TheWorkbookOfTheSamplesHoldsTheirNumbersAsNumbers) {
  source.pictureContent = 1;
  frmInfoGrid window;
  bool ok = false;
  window.InformationRetrieval(source, ok);
  ASSERT_TRUE(ok);
  const std::string opened = ExportToExcel(window, "samples.xlsx");
  ASSERT_EQ(opened, dir + "/samples.xlsx");
  const auto cells = kova::test::ReadFirstSheet(opened);
  ASSERT_EQ(cells.at("A1").value, "Name");
  for (const char *number : {"C2", "D2", "E2", "F2", "G2"}) {
    SCOPED_TRACE(number);
    EXPECT_TRUE(cells.at(number).isNumber) << cells.at(number).value;
  }
  EXPECT_EQ(std::stod(cells.at("F2").value), 5.0);
  EXPECT_EQ(std::stod(cells.at("F3").value), 5.5) << "the group's value";
  EXPECT_EQ(std::stod(cells.at("G2").value), 1.0);
  EXPECT_FALSE(cells.at("A2").isNumber);
  EXPECT_FALSE(cells.at("B2").isNumber) << "a CAS number is a text";
  EXPECT_FALSE(cells.at("I2").isNumber);
  EXPECT_EQ(cells.at("I3").value, "*****");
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
  window.GridCellPressed(2, 3); // below the last row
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

// A data plot of one layer lists the samples the map draws, those of that layer, with their
// stored fields; a picture that did not say which samples it draws lists every included one.
TEST_F(SampleGridTest, ADataPlotOfOneLayerListsTheSamplesOfThatLayer) {
  const std::string csv =
      datatest::WriteFile("layers.csv", "Name,CAS,Easting,Northing,Depth,Value,Detect,Media\n"
                                        "Lead,7439-92-1,1,2,0,5,1,SO\n"
                                        "Lead,7439-92-1,3,4,1,6,1,SO\n"
                                        "Lead,7439-92-1,5,6,3,7,1,SO\n"
                                        "Lead,7439-92-1,7,8,4,8,1,SO\n");
  datatest::Project layered = datatest::BuildProject(csv, "layers");
  std::vector<long> ids{0};
  auto rs = layered.db->OpenRecordset("Select TableIndexer from [Selected Data] Order by TableIndexer",
                                      dao::dbOpenSnapshot);
  for (; !rs->Eof(); rs->MoveNext())
    ids.push_back(static_cast<long>(rs->Fields(0).Value().AsLong()));
  ASSERT_EQ(ids.size(), 5u);
  analyte.sampleRecordIds = ids;
  analyte.sampleEastings = {0, 1, 3, 5, 7};
  analyte.sampleNorthings = {0, 2, 4, 6, 8};
  analyte.sampleDepths = {0, 0, 1, 3, 4};
  analyte.sampleValues = {0, 5, 6, 7, 8};
  // The fourth sample is outside the layering: drawn, but not included.
  analyte.dataIncluded = {false, true, true, true, false};
  source.sampleCount = 4;
  source.db = layered.db.get();
  source.primaryDataColumns = layered.roles;
  columnNames = layered.fieldNames;
  source.media = &layered.mediaRecord;
  source.duplicates = nullptr;
  source.pictureContent = 1;
  auto depthsListed = [&] {
    frmInfoGrid window;
    bool ok = false;
    window.InformationRetrieval(source, ok);
    EXPECT_TRUE(ok);
    const InformationGridModel &model = window.Model();
    std::vector<std::string> depths;
    for (long r = 0; r < model.DataRowCount(); ++r)
      depths.push_back(model.data(model.index(int(r), 4), Qt::DisplayRole).toString().toStdString());
    return depths;
  };
  // The map of the layer from 2 to 5 draws samples 3 and 4.
  const std::vector<long> drawn{3, 4};
  source.samplesDrawn = &drawn;
  EXPECT_EQ(depthsListed(), std::vector<std::string>{"3"});
  const std::vector<long> upper{1, 2};
  source.samplesDrawn = &upper;
  EXPECT_EQ(depthsListed(), (std::vector<std::string>{"0", "1"}));
  source.samplesDrawn = nullptr;
  EXPECT_EQ(depthsListed(), (std::vector<std::string>{"0", "1", "3"}));
}

// The variogram picture lists the lags it drew, from the description it was drawn from: each
// experimental direction's lags with distance, value and pairs of samples (also when the
// picture does not write the pairs beside its points), and none of the model curve's points;
// the picture of the model alone says why it has nothing to list.
TEST_F(frmInfoGridTest, TheVariogramListsTheLagsOfItsDirections) {
  namespace lib = modGraphicFunctionsLibrary;
  clsVariographyCutoff cutoff;
  MakeOneSphericalStructure(cutoff);
  cutoff.Major.Parameterized = cutoff.Minor.Parameterized = true;
  cutoff.Major.Caption = "EW";
  lib::VariogramTable distances(4, std::vector<std::vector<double>>(3, std::vector<double>(1)));
  lib::VariogramTable values = distances;
  lib::VariogramPairTable pairs(4, std::vector<std::vector<long>>(3, std::vector<long>(1)));
  lib::VariogramLagCounts counts(3, std::vector<long>(1));
  const double h[3][4] = {{0, 2.5, 5.25, 0}, {0, 3, 6, 9}};
  const double g[3][4] = {{0, 0.4, 0.875, 0}, {0, 0.5, 0.75, 1.125}};
  const long n[3][4] = {{0, 12, 30, 0}, {0, 8, 16, 4}};
  for (long d = 1; d <= 2; ++d) {
    counts[d][0] = d == 1 ? 2 : 3;
    for (long j = 1; j <= counts[d][0]; ++j) {
      distances[j][d][0] = h[d - 1][j];
      values[j][d][0] = g[d - 1][j];
      pairs[j][d][0] = n[d - 1][j];
    }
  }
  clsGraphStructure graph;
  long curves = 0;
  std::vector<double> modelDistances;
  std::vector<std::vector<double>> modelValues;
  lib::LoadVariogramGraphLines(cutoff, {counts, distances, values, pairs}, 0, curves, graph, modelDistances,
                               modelValues, false, true, true);
  graph.XAxisTitle = "Distance";
  graph.YAxisTitle = "Semivariogram";
  source.pictureContent = 5;
  source.graph = &graph;
  frmInfoGrid window;
  bool ok = false;
  window.InformationRetrieval(source, ok);
  ASSERT_TRUE(ok);
  const InformationGridModel &model = window.Model();
  EXPECT_EQ(model.Kind(), GridKind::GraphPoints);
  QStringList captions;
  for (int c = 0; c < model.DataColCount(); ++c)
    captions << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
  EXPECT_EQ(captions, (QStringList{"Direction", "Lag", "Distance", "Semivariogram", "Pairs"}));
  EXPECT_EQ(Cells(window), (std::vector<std::string>{"EW",
                                                     "1",
                                                     "2.5",
                                                     "0.4",
                                                     "12", //
                                                     "EW",
                                                     "2",
                                                     "5.25",
                                                     "0.875",
                                                     "30", //
                                                     "Minor direction",
                                                     "1",
                                                     "3",
                                                     "0.5",
                                                     "8", //
                                                     "Minor direction",
                                                     "2",
                                                     "6",
                                                     "0.75",
                                                     "16", //
                                                     "Minor direction",
                                                     "3",
                                                     "9",
                                                     "1.125",
                                                     "4"}));

  // The model alone: no direction drawn.
  lib::LoadVariogramGraphLines(cutoff, {counts, distances, values, pairs}, 0, curves, graph, modelDistances,
                               modelValues, false, false, true);
  window.InformationRetrieval(source, ok);
  EXPECT_EQ(model.DataRowCount(), 0);
  responder.clear();
  window.Toolbar1_ButtonClick("copy");
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"The variogram picture shows the correlation model only: no direction of the "
                        "experimental variogram is chosen, so there are no lags to list."});
}

// A cost curve lists its points under the graph's axis titles, for the estimates and for the
// soft data's curve alike.
TEST_F(frmInfoGridTest, ACostCurveListsItsPoints) {
  clsGraphStructure graph;
  modGraphicFunctionsLibrary::LoadCostCurveGraphLines(graph, {0, 10, 20.5, 40}, {0, 125000, 48250.5, 0},
                                                      *settings);
  graph.XAxisTitle = "Lead Concentration";
  graph.YAxisTitle = "Cost";
  source.graph = &graph;
  for (const long content : {12L, 40L}) {
    SCOPED_TRACE(content);
    source.pictureContent = content;
    frmInfoGrid window;
    bool ok = false;
    window.InformationRetrieval(source, ok);
    ASSERT_TRUE(ok);
    const InformationGridModel &model = window.Model();
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Lead Concentration");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Cost");
    EXPECT_EQ(Cells(window), (std::vector<std::string>{"10", "125000", "20.5", "48250.5", "40", "0"}));
  }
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
  const auto reportsBefore = kova::CurrentSession().Records().htmlReports;
  kova::CurrentSession().Records().htmlReports = std::make_shared<colHTMLReports>();
  window.Toolbar1_ButtonClick("AddToReport");
  auto report = std::make_shared<clsHTMLReport>();
  report->setReportName("Site.html");
  report->setActive(true);
  kova::CurrentSession().Records().htmlReports->Add(report);
  window.Toolbar1_ButtonClick("AddToReport");
  services.written = false;
  window.Toolbar1_ButtonClick("AddToReport");
  EXPECT_EQ(services.calls, (std::vector<std::string>{"prepare", "reload", "prepare", "write Site.html 12",
                                                      "reload", "prepare", "write Site.html 12", "reload"}));
  EXPECT_EQ(responder.promptTexts(),
            (QStringList{
                "There is no Active Report.", "Update Successful.",
                "An Error Occurred while updating the report.  Error: the grid's table was not written."}));
  kova::CurrentSession().Records().htmlReports = reportsBefore;
  results::SetReportServices(previous == &services ? nullptr : previous);
}

TEST_F(frmInfoGridTest, AddToReportStaysDisabledWhileNoWriterCanAddAGrid) {
  RecordingReportServices services;
  services.canWrite = false;
  results::ReportServices *previous = results::SetReportServices(&services);
  modGlobalVariables::glPictureContent = 2;
  frmInfoGrid window;
  // A histogram lists nothing, so the window is not shown; the button is set all the same.
  EXPECT_FALSE(window.ShowInformation());
  EXPECT_FALSE(window.Toolbar1->Button("AddToReport")->isEnabled());
  EXPECT_EQ(window.Toolbar1->Button("AddToReport")->toolTip(),
            "Adding the grid to a report is not available yet.");
  results::SetReportServices(previous == &services ? nullptr : previous);
}

} // namespace

namespace {

// A pooled entry's data plot lists, point by point, the sample of each included contaminant of
// the medium that lies there.
class PooledGridTest : public projecttest::ProjectTest {};

// The window lists the data plot of the current contaminant, whose samples the main window has
// retrieved.
void ListTheDataPlot(frmInfoGrid &window) {
  ASSERT_TRUE(modDatabaseOperations::RetrieveCurrentAnalyteSamples(
                  kova::CurrentSession(), kova::CurrentSession().CurrentContaminant(), kova::NoFeedback())
                  .Retrieved());
  modGlobalVariables::glPictureContent = 1;
  bool ok = false;
  window.InformationRetrieval(frmInfoGrid::ProgramSource(), ok);
  ASSERT_TRUE(ok);
}

TEST_F(PooledGridTest, APooledDataPlotListsTheMediumsSamplesContaminantByContaminant) {
  using namespace modGlobalVariables;
  CreateProjectWithData(dir + "/pooledgrid.kvd", "Lead,,0,0,0,5,1,SO,1/5/2020\n"
                                                 "Arsenic,,0,0,0,1,1,SO,6/6/2020\n"
                                                 "Arsenic,,4,4,0,9,1,SO,6/6/2020\n"
                                                 "Zinc,,0,0,0,3,0,GW,3/1/2020\n");
  kova::CurrentSession().Records().mediaData->setMediaId(2);
  kova::CurrentSession().SetCurrentContaminant(kova::CurrentSession().Contaminants().count + 1);
  frmInfoGrid window;
  ListTheDataPlot(window);
  InformationGridModel &model = window.Model();
  ASSERT_EQ(model.DataRowCount(), 3) << "the three samples of soil";
  std::multiset<std::string> listed;
  for (int r = 0; r < 3; ++r)
    listed.insert(model.data(model.index(r, 0), Qt::DisplayRole).toString().toStdString() + " " +
                  model.data(model.index(r, 5), Qt::DisplayRole).toString().toStdString());
  EXPECT_EQ(listed, (std::multiset<std::string>{"Lead 5", "Arsenic 1", "Arsenic 9"}));
}

} // namespace

namespace {

// The samples the main window retrieved for the current contaminant of an opened project are
// the ones a data plot's grid lists.
TEST_F(PooledGridTest, TheCurrentContaminantsSamplesOfAnOpenedProjectAreListed) {
  using namespace modGlobalVariables;
  CreateProjectWithData(dir + "/opened.kvd", "Lead,,0,0,0,5,1,SO,1/5/2020\n"
                                             "Lead,,4,4,0,9,1,SO,6/6/2020\n"
                                             "Lead,,8,8,0,7,1,SO,6/6/2020\n");
  glPictureContent = 1;
  const frmInfoGrid::Source source = frmInfoGrid::ProgramSource();
  EXPECT_EQ(source.chemicalId, 1);
  EXPECT_EQ(source.sampleCount, 3);
  frmInfoGrid window;
  bool ok = false;
  window.InformationRetrieval(source, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(window.Model().DataRowCount(), 3) << "the three samples";
}

} // namespace

namespace {

// Copy to File of a data plot with duplicate samples: where the window marks a group's row with
// "*****", the file holds numbers: the group's place and value, and each field all the group's
// members share; a field they differ in is an empty cell. Samples at 0, 0 (two, dated apart), at
// 4, 4 (one) and at 8, 8 (two of one date, a detect and a non-detect); the file is read back.
struct GroupFileCase {
  bool pooled;
  const char *sharedDetect; // as the group's row of each listing gives it
};

class DuplicateGroupFileTest : public projecttest::ProjectTest,
                               public ::testing::WithParamInterface<GroupFileCase> {};

TEST_P(DuplicateGroupFileTest, TheFileHoldsTheGroupsNumbersAndNeverItsMark) {
  CreateProjectWithData(dir + "/groups.kvd", "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                                             "Lead,7439-92-1,0,0,0,9,1,SO,6/6/2020\n"
                                             "Lead,7439-92-1,4,4,0,7,1,SO,6/6/2020\n"
                                             "Lead,7439-92-1,8,8,0,3,1,SO,6/6/2020\n"
                                             "Lead,7439-92-1,8,8,0,2,0,SO,6/6/2020\n");
  if (GetParam().pooled) {
    kova::CurrentSession().Records().mediaData->setMediaId(2);
    kova::CurrentSession().SetCurrentContaminant(kova::CurrentSession().Contaminants().count + 1);
  }
  frmInfoGrid window;
  ListTheDataPlot(window);
  ASSERT_EQ(window.Model().DataRowCount(), 3) << "two groups and one sample";
  const std::string csv = dir + "/groups.csv";
  responder.queueOpenFile(QString::fromStdString(csv));
  window.Toolbar1_ButtonClick("CopyToFloppyTool");
  EXPECT_EQ(kova::test::StrictCsvFaults(csv), "");
  QFile file(QString::fromStdString(csv));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 4) << lines.join("|").toStdString();
  const QStringList captions = lines[0].split(',');
  // The lines by their place, each field by its caption.
  std::map<QString, std::map<QString, QString>> at;
  for (int l = 1; l < lines.size(); ++l) {
    const QStringList fields = lines[l].split(',');
    ASSERT_EQ(fields.size(), captions.size()) << lines[l].toStdString();
    EXPECT_FALSE(fields.contains("*****")) << lines[l].toStdString();
    std::map<QString, QString> line;
    // The first field of a line stands in quotation marks.
    for (int f = 0; f < fields.size(); ++f)
      line[captions[f]] = f == 0 ? QString(fields[f]).remove('"') : fields[f];
    at[line["Easting"] + " " + line["Northing"]] = line;
  }
  ASSERT_EQ(at.size(), 3u);
  auto &first = at["0 0"], &single = at["4 4"], &mixed = at["8 8"];
  EXPECT_EQ(first["Name"], "Lead");
  EXPECT_EQ(first["Value"], "9") << "the larger of 5 and 9, as the window shows";
  EXPECT_EQ(first["CAS"], "7439-92-1");
  EXPECT_EQ(first["Depth"], "0");
  EXPECT_EQ(first["Media"], "SO");
  EXPECT_EQ(first["Detect"], GetParam().sharedDetect);
  EXPECT_EQ(first["Date"], "") << "the two dates differ";
  EXPECT_FALSE(single["Date"].isEmpty());
  EXPECT_EQ(mixed["Date"], single["Date"]) << "both members were taken on 6/6/2020";
  if (!GetParam().pooled)
    EXPECT_EQ(mixed["Detect"], "") << "a detect and a non-detect";
  else
    EXPECT_FALSE(mixed["Detect"].isEmpty()) << "the group's resolved flag, as the window shows";
}

INSTANTIATE_TEST_SUITE_P(OneContaminantAndThePooledEntry, DuplicateGroupFileTest,
                         ::testing::Values(GroupFileCase{false, "1"}, GroupFileCase{true, "True"}));

} // namespace
