// The sign test and rank sum analysis windows: what they show of the worked survey unit,
// and each output of their tool bar read back equal to what is shown.
#include "risklib/ui/marssim/MARSSIMAnalysisForm.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <filesystem>
#include <fstream>

#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/OpenUrl.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/common/modOutputFunctions.h"
#include "risklib/ui/marssim/frmMARSSIMPerformAnalysisSignTest.h"
#include "risklib/ui/marssim/frmMARSSIMPerformAnalysisWRSTest.h"
#include "tests/risklib/marssim/MARSSIMTestSupport.h"
#include "tests/risklib/marssim/OutputReadBack.h"
#include "tests/support/TestHome.h"

namespace {

using kova::test::TextRows;

// Builds the input shared by the tests. The twelve results add up to 84.4, one lies above the
// DCGLw of 10 and one equals it. The planned number 14 differs from both the twelve results and
// the 15 that the sign test window works out, so a mix-up of the three would show.
MARSSIMAnalysisWindows::Analysis WorkedUnit(const std::string &name) {
  MARSSIMAnalysisWindows::Analysis a;
  a.testType = 1;
  a.classType = 1;
  a.surveyData = {4, 5, 6, 7, 8, 9, 9.5, 9.9, 10, 11, 3, 2};
  a.contaminantName = name;
  a.dcglW = 10;
  a.dcglEmc = 20;
  a.lbgr = 5;
  a.sigma = 2.5;
  a.alpha = 0.05;
  a.beta = 0.05;
  a.numberOfOriginalSamples = 14;
  return a;
}

// What the window shows, cell by cell as its grid is laid out.
TextRows Shown(const MARSSIMAnalysisForm &window) {
  // Row 0 holds the frame's title, rows 1 to 5 the verdict and sentence of the five steps, and row
  // 6 the overall verdict. The second cell of the first and last rows stays empty, and the outputs
  // must keep these empty cells to compare equal.
  TextRows rows(7, std::vector<std::string>(2));
  rows[0][0] = window.Frame1->title().toStdString();
  for (size_t i = 0; i < 5; ++i) {
    rows[i + 1][0] = window.lblStepPassFail[i]->text().toStdString();
    rows[i + 1][1] = window.lblStepText[i]->text().toStdString();
  }
  rows[6][0] = window.lblPassFailOverall->text().toStdString();
  return rows;
}

// Reads the colour from the palette, so the check depends on the window colouring its labels
// through the WindowText role.
QColor TextColour(const QLabel *label) {
  return label->palette().color(QPalette::WindowText);
}

TEST(MARSSIMAnalysisWindows, TheSignTestWindowShowsTheWorkedUnit) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  frmMARSSIMPerformAnalysisSignTest window;
  // The analysis is handed over before the form is prepared, because preparing fills the labels,
  // the hidden grid and the picture from it. The two empty arguments are the report's folder and
  // file, and without them the report button stays disabled.
  window.setAnalysis(WorkedUnit("Cs137"));
  window.PrepareTheForm("Unit A", "", "");
  EXPECT_EQ(window.windowTitle(), "Perform MARSSIM Sign Test Analysis");
  EXPECT_EQ(window.Frame1->title(), "MARSSIM Analysis for Sign Test- Cs137 (Unit A)");
  // The arrays start at 0 while the titles count from 1, so index 4 is step 5.
  EXPECT_EQ(window.fraStep[0]->title(), "Step 1- Compare Sample Size to Minimum Sample Size");
  EXPECT_EQ(window.fraStep[4]->title(), "Step 5- Class II: Compare all measurements to DCGLw");
  EXPECT_EQ(window.lblStepPassFail[1]->text(), "Fail");
  // A failed step is red and a passed one green. The overall verdict is red here although step 4
  // passed, because step 2 failed.
  EXPECT_EQ(TextColour(window.lblStepPassFail[1]), QColor(238, 0, 0));
  EXPECT_EQ(window.lblStepPassFail[3]->text(), "Pass");
  EXPECT_EQ(TextColour(window.lblStepPassFail[3]), QColor(0, 187, 0));
  EXPECT_EQ(TextColour(window.lblPassFailOverall), QColor(238, 0, 0));
  // The mean is 84.4 / 12, shown with seven decimals.
  EXPECT_EQ(window.lblStepText[2]->text(), "Area mean (7.0333333) is less than the DCGLw (10).");
  // The hidden grid holds what the window shows, 7 rows of 2 columns.
  EXPECT_EQ(window.ResultGrid(), Shown(window));
  // By the standard MARSSIM formula the relative shift is (10 - 5) / 2.5 = 2, which needs about
  // 11.9 samples. The usual addition of 20 percent makes 14.3, rounded up to 15. This replaces the
  // 14 that was handed in.
  EXPECT_EQ(window.NumberofOriginalSamples(), 15) << "the design formula's size";
  EXPECT_EQ(window.NumberofActualSamples(), 12);
  EXPECT_FALSE(window.Toolbar1->Button("AddToReport")->isEnabled()) << "no report is open";
  EXPECT_EQ(forms::HelpViewer::HelpContextID(window.lblStepText[0]), 5012);
  EXPECT_EQ(window.RiskHelpContextID(), 5012);
  // The power curve picture carries the two curves in blue and black.
  const QImage picture = window.picRetrospective->Image();
  // The pixels must match exactly, so blends at smoothed edges do not count. Both colours are
  // looked for in one pass over the whole picture.
  bool blue = false, black = false;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      blue |= c == QColor(0, 0, 255);
      black |= c == QColor(0, 0, 0);
    }
  EXPECT_TRUE(blue);
  EXPECT_TRUE(black);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// Gives the output tests a scratch folder with a started report in it. The report's path is built
// from the folder, so the folder has to be declared first.
class MARSSIMAnalysisOutputs : public ::testing::Test {
protected:
  // The temporary stream closes at the end of the statement, so the opening line is on disk before
  // a window appends to the report.
  void SetUp() override { std::ofstream(report) << "<html>\n"; }
  // The opener set by a test is a lambda that refers to a local variable of that test. It must be
  // removed here, or a later call would use a variable that no longer exists.
  void TearDown() override { forms::SetUrlOpener({}); }

  std::string folder = kova::test::MakeScratchFolder("marssimanalysis");
  std::string report = folder + "/tempSite.htm";
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(MARSSIMAnalysisOutputs, EachOutputOfTheSignTestIsReadBackEqual) {
  frmMARSSIMPerformAnalysisSignTest window;
  // The name holds angle brackets, an ampersand and quotes, characters with a meaning of their own
  // in HTML, and in the case of quotes in a CSV file too.
  window.setAnalysis(WorkedUnit("Cs<137> & \"co\""));
  window.PrepareTheForm("Unit A", folder + "/", report);
  EXPECT_TRUE(window.Toolbar1->Button("AddToReport")->isEnabled());
  // Taken once from the labels and then compared with all the outputs, so the test does not repeat
  // the sentences themselves.
  const TextRows shown = Shown(window);

  // The comma-separated file, under its default name.
  responder.queueOpenFile(QString::fromStdString(folder + "/sign.csv"));
  // The dialog's answer is queued before the click, because the click runs the whole output before
  // it returns.
  window.Toolbar1_ButtonClick("CopyToFloppyTool");
  ASSERT_EQ(responder.dialogs().size(), 1u);
  // The name offered in the dialog is checked apart from the path that was answered, since the
  // answer replaces it.
  EXPECT_EQ(responder.dialogs()[0].fileName, "signtestmarssimanalysis.csv");
  EXPECT_EQ(kova::test::ReadCsvCells(folder + "/sign.csv"), shown);

  // The clipboard: tabs between the cells, a carriage return and a line feed after each row.
  window.Toolbar1_ButtonClick("copy");
  std::string expectedClipboard;
  for (size_t r = 0; r < shown.size(); ++r)
    expectedClipboard += shown[r][0] + "\t" + shown[r][1] + "\r\n";
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expectedClipboard);

  // The workbook, opened with the desktop's program.
  QString opened;
  // Replaces the desktop's opener, so no other program is started and the path it would have been
  // given is kept for the checks below.
  forms::SetUrlOpener([&](const QUrl &url) {
    opened = url.toLocalFile();
    return true;
  });
  responder.queueOpenFile(QString::fromStdString(folder + "/sign.xlsx"));
  window.Toolbar1_ButtonClick("excel");
  // Stops the test if the path is wrong, because the next line opens that file.
  ASSERT_EQ(opened.toStdString(), folder + "/sign.xlsx") << "written where the analyst said";
  EXPECT_EQ(kova::test::ReadSheetCells(opened.toStdString(), 7, 2), shown);

  // The report: the table under its title, the picture beside the report and its line.
  window.Toolbar1_ButtonClick("AddToReport");
  const std::string html = kova::test::ReadWholeFile(report);
  EXPECT_NE(html.find("<br><b>MARSSIM Analysis Sign Test</b>"), std::string::npos);
  EXPECT_NE(html.find("<td>MARSSIM Analysis for Sign Test- Cs&lt;137&gt; &amp; &quot;co&quot; (Unit A)</td>"),
            std::string::npos)
      << "names from the data are written as text";
  // Only 11 exceeds the limit. The result of exactly 10 does not count as above it.
  EXPECT_NE(html.find("<td>1 of 12 values (max = 11) exceed the DCGLw (10).</td>"), std::string::npos);
  // The picture's name is not fixed, so it is taken from the report's own line. It carries no
  // folder, which means that it is looked for beside the report.
  const QRegularExpressionMatch picture =
      QRegularExpression("<img src = \"(pic[0-9_]+\\.jpg)\">").match(QString::fromStdString(html));
  ASSERT_TRUE(picture.hasMatch()) << html;
  const std::string jpeg = folder + "/" + picture.captured(1).toStdString();
  EXPECT_TRUE(std::filesystem::exists(jpeg));
  // Loading the image also shows that it can be decoded, since an unreadable file would give an
  // empty size.
  EXPECT_EQ(QImage(QString::fromStdString(jpeg)).size(), window.picRetrospective->size());
  EXPECT_EQ(responder.promptTexts().back(), "Autodocumentation file updated.");
  // A second click appends another table and another picture.
  window.Toolbar1_ButtonClick("AddToReport");
  const std::string twice = kova::test::ReadWholeFile(report);
  EXPECT_EQ(QString::fromStdString(twice).count("<b>MARSSIM Analysis Sign Test</b>"), 2);
  EXPECT_EQ(QString::fromStdString(twice).count("<img src = "), 2);
}

TEST_F(MARSSIMAnalysisOutputs, ThePrintedResultsHoldEveryWordShown) {
  // The printed file is read back with an outside program. Where that is missing the test is
  // skipped and does not fail.
  if (!kova::test::PdfReaderInstalled())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  frmMARSSIMPerformAnalysisWRSTest window;
  MARSSIMAnalysisWindows::Analysis a = WorkedUnit("Cs137");
  a.testType = 2;
  a.backgroundData = {1, 2, 3, 4.5, 7.5};
  a.numberOfReferenceSamples = 14;
  window.setAnalysis(a);
  window.PrepareTheForm("Unit B", folder + "/", report);
  forms::PrinterCanvas &printer = forms::PrinterCanvas::Instance();
  // The printer is one shared object, so the device name is kept here and put back after the click
  // to leave other tests unaffected.
  const QString previous = printer.DeviceName();
  printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
  const std::string pdf = folder + "/printed.pdf";
  // The output file is set before the click, as printing starts with it. With the PDF printer
  // chosen, the words can be read back from this file.
  printer.SetOutputFileName(QString::fromStdString(pdf));
  window.Toolbar1_ButtonClick("PrintTool");
  printer.SetDeviceName(previous);
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  // Long sentences are printed over several lines of their cell, none of them cut.
  EXPECT_EQ(kova::test::PdfWords(pdf).join(" ").toStdString(),
            kova::test::GridWords(Shown(window)).join(" ").toStdString());
}

TEST_F(MARSSIMAnalysisOutputs, TheRankSumWindowsOwnNamesAndTitle) {
  frmMARSSIMPerformAnalysisWRSTest window;
  MARSSIMAnalysisWindows::Analysis a = WorkedUnit("Cs137");
  a.testType = 2;
  a.backgroundData = {1, 2, 3, 4.5, 7.5};
  a.numberOfReferenceSamples = 14;
  window.setAnalysis(a);
  window.PrepareTheForm("Unit B", folder + "/", report);
  EXPECT_EQ(window.windowTitle(), "Perform MARSSIM WRS Test Analysis");
  EXPECT_EQ(window.Frame1->title(), "MARSSIM Analysis for WRS Test- Cs137 (Unit B)");
  // The rank sum window keeps the 14 it was given, where the sign test window works out its own
  // number.
  EXPECT_EQ(window.NumberofOriginalSamples(), 14) << "the caller's number stays";
  // The 14 handed in for the reference samples is replaced by the count of the background data,
  // five values.
  EXPECT_EQ(window.NumberofReferenceSamples(), 5);
  responder.queueOpenFile(QString::fromStdString(folder + "/wrs.csv"));
  window.Toolbar1_ButtonClick("CopyToFloppyTool");
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_EQ(responder.dialogs()[0].fileName, "wrsmarssimanalysis.csv");
  EXPECT_EQ(kova::test::ReadCsvCells(folder + "/wrs.csv"), Shown(window));
  window.Toolbar1_ButtonClick("AddToReport");
  EXPECT_NE(kova::test::ReadWholeFile(report).find("<br><b>MARSSIM Analysis- Wilcoxon Rank Sum Test</b>"),
            std::string::npos);
}

TEST_F(MARSSIMAnalysisOutputs, AReportThatCannotBeWrittenGetsNoPictureAndIsNotCalledUpdated) {
  frmMARSSIMPerformAnalysisSignTest window;
  window.setAnalysis(WorkedUnit("Cs137"));
  // The report lies in a folder that does not exist, so opening it for writing fails even though a
  // path was given.
  const std::string gone = folder + "/no such folder/tempSite.htm";
  window.PrepareTheForm("Unit A", folder + "/no such folder/", gone);
  window.Toolbar1_ButtonClick("AddToReport");
  // Exactly one prompt means that the error was told and the message about the updated file did
  // not follow it.
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("An error ("))
      << responder.promptTexts()[0].toStdString();
  // The folder was not created on the way, so no picture can have been left in it either.
  EXPECT_FALSE(std::filesystem::exists(folder + "/no such folder"));
}

TEST(MARSSIMAnalysisWindows, TheLibraryShowsTheWindowOfTheTestUntilItIsClosed) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  std::unique_ptr<MARSSIMAnalysisWindows> windows = plova::Create<MARSSIMAnalysisWindows>();
  auto db = kova::test::ScratchProject("analysiswindow");
  QString seen;
  // The timer is set before the call because SignTest does not return while its window is open. It
  // fires inside the window's own event loop, notes what is shown and presses the button that
  // closes it.
  QTimer::singleShot(0, [&] {
    if (auto *shown = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
      // The text is copied while the window is open, because the window belongs to the call and is
      // not reachable after it.
      seen = shown->objectName() + ": " + shown->findChild<QGroupBox *>("Frame1")->title();
      shown->findChild<QPushButton *>("Command1")->click();
    }
  });
  EXPECT_TRUE(windows->SignTest(*db, WorkedUnit("Cs137"), {"Unit A", "", ""}));
  EXPECT_EQ(seen, "frmMARSSIMPerformAnalysisSignTest: MARSSIM Analysis for Sign Test- Cs137 (Unit A)");
}

} // namespace
