/*
 * Checks where a grid of results can go: an HTML report, a delimited file, an Excel workbook and a
 * print layout. One small grid feeds all the tests, and the fixture's scripted responder answers
 * the dialogs and records the messages. Failures are provoked with missing folders, file-size
 * limits and cancelled dialogs; the tests then compare the return value, the message told and what
 * the file holds.
 */
#include "risklib/ui/common/ResultOutputs.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/forms/OpenUrl.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TestHome.h"

namespace {

// The first row is the header. Its second text carries <, & and >, which HTML must escape, and at
// 11 characters it is longer than "Statistic" with 9, which the layout test relies on.
const plova::TextGrid kGrid = {{"Statistic", "Value <a&b>"}, {"N", "3"}, {"Mean", "1.5"}};

std::string Read(const std::string &path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

class ResultOutputs : public ::testing::Test {
protected:
  std::string folder = kova::test::MakeScratchFolder("outputs");
  forms::ScriptedResponder responder;
  // Declared after the responder it refers to, so it is built later and destroyed earlier.
  forms::ScopedResponder scope{responder};
};

TEST_F(ResultOutputs, TheReportGetsTheTitledTableWithItsTextsEscaped) {
  const std::string report = folder + "/tempSite.htm";
  // The unnamed stream is closed at the end of this statement, so the text is on disk before the
  // report is added to.
  std::ofstream(report) << "<html>\n";
  ASSERT_TRUE(plova::AddResultGridToReport(report, "Results", plova::CellsOf(kGrid)));
  const std::string html = Read(report);
  EXPECT_NE(html.find("<b>Results</b>"), std::string::npos);
  EXPECT_NE(html.find("Value &lt;a&amp;b&gt;"), std::string::npos);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(ResultOutputs, AReportThatCannotBeWrittenSaysSoAndIsNotCalledUpdated) {
  // The parent folders do not exist, so the report cannot be opened for writing.
  EXPECT_FALSE(
      plova::AddResultGridToReport(folder + "/no/such/folder/r.htm", "Results", plova::CellsOf(kGrid)));
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("An error ("));
  EXPECT_FALSE(responder.promptTexts()[0].contains("Autodocumentation file updated."));
}

// A note goes as a paragraph under its table, escaped as the cells are; a disk that fills at
// any byte of the table or the note is told, never taken for a report that holds them.
TEST_F(ResultOutputs, TheNoteGoesEscapedUnderTheTableAndADiskThatFillsIsTold) {
  const std::string report = folder + "/note.htm";
  const std::string start = "<html>\n";
  const std::string note = "The Total of Cd<0.5 & Pb is NA: \"Food\" shows NA.";
  std::ofstream(report) << start;
  ASSERT_TRUE(plova::AddResultGridToReport(report, "Results", plova::CellsOf(kGrid), note));
  const std::string whole = Read(report);
  const size_t table = whole.find("</table>");
  const size_t at =
      whole.find("<p>\r\nThe Total of Cd&lt;0.5 &amp; Pb is NA: &quot;Food&quot; shows NA.\r\n</p>");
  ASSERT_NE(table, std::string::npos) << whole;
  ASSERT_NE(at, std::string::npos) << whole;
  EXPECT_LT(table, at);
  EXPECT_EQ(responder.promptTexts(), QStringList());
  // The limit runs from the 7 bytes of the start to one byte short of the whole report. The start
  // therefore always fits, and each round cuts the added table or note at a different byte.
  for (size_t limit = start.size(); limit < whole.size(); ++limit) {
    // Every round begins again from the bare start, written before the limit applies, so nothing
    // of an earlier round counts.
    std::ofstream(report, std::ios::trunc) << start;
    const int added = kova::test::RunWithFileSizeLimit(limit, [&] {
      return plova::AddResultGridToReport(report, "Results", plova::CellsOf(kGrid), note) ? 1 : 0;
    });
    EXPECT_EQ(added, 0) << "the disk full at " << limit << " bytes";
  }
}

TEST_F(ResultOutputs, AFileThatCannotBeWrittenSaysSo) {
  // The message is expected to carry both the path and the system's own reason for the failure.
  const std::string missing = folder + "/no/such/folder/r.csv";
  EXPECT_FALSE(plova::WriteResultGrid(plova::CellsOf(kGrid), missing));
  EXPECT_EQ(responder.promptTexts(),
            QStringList{QString::fromStdString("Error writing to the output file.  Make sure the file is not "
                                               "in use by another application. (" +
                                               missing + ": No such file or directory)")});
  // A disk without room is told as such, with the file, and the file there before is kept.
  const std::string kept = folder + "/kept.csv";
  std::ofstream(kept) << "before";
  // Three bytes cannot hold even the first header text. The verdict is reached inside the limited
  // run, where the message is recorded, and comes out as 1 or 0.
  const int told = kova::test::RunWithFileSizeLimit(3, [&] {
    // Drops the message of the missing folder above, which would otherwise stand first in the list
    // compared here.
    responder.clear();
    const bool written = plova::WriteResultGrid(plova::CellsOf(kGrid), kept);
    return !written && responder.promptTexts() ==
                           QStringList{QString::fromStdString(
                               "The file " + kept +
                               " could not be written: the disk is full.  Free some space, or write the "
                               "file on another disk.")}
               ? 1
               : 0;
  });
  EXPECT_EQ(told, 1);
  // The failed write must leave the earlier content whole, neither emptied nor cut to three bytes.
  EXPECT_EQ(Read(kept), "before");
  responder.clear();
  responder.queueDialogCancel();
  EXPECT_FALSE(plova::SaveResultGridAs(plova::CellsOf(kGrid), "results.csv"))
      << "a cancelled dialog writes nothing";
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// Export to Excel asks where the workbook goes, opens it and says where it went; before, it
// wrote a workbook of a made-up name into the program folder without a word.
TEST_F(ResultOutputs, TheWorkbookGoesWhereTheAnalystSaysAndIsOpened) {
  const std::string path = (std::filesystem::path(::testing::TempDir()) / "result-grid.xlsx").string();
  // Removes what an earlier run may have left, so that the file found below was written by this
  // export.
  std::filesystem::remove(path);
  std::string opened;
  // Stands in for the real opener, so no program is started. It holds a reference to the local
  // string above and must be taken out again before that string goes out of scope.
  forms::SetUrlOpener([&](const QUrl &url) {
    opened = url.toLocalFile().toStdString();
    return true;
  });
  // Answers are queued before the call because the export asks for the path while it runs.
  responder.queueDialog(forms::FileDialogAnswer{true, QString::fromStdString(path), 1});
  EXPECT_TRUE(plova::ExportResultGridToExcel(plova::CellsOf(kGrid)));
  forms::SetUrlOpener({});
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_EQ(opened, path);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(responder.promptTexts(),
            QStringList{QString::fromStdString("The workbook was written to " + path + ".")});

  // Forgets the message of the first export, so the empty list below speaks for the cancelled one
  // alone.
  responder.clear();
  responder.queueDialogCancel();
  EXPECT_FALSE(plova::ExportResultGridToExcel(plova::CellsOf(kGrid))) << "a cancelled dialog writes nothing";
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  // The workbook lies outside the fixture's folder, so the test removes it itself.
  std::filesystem::remove(path);
}

TEST_F(ResultOutputs, PrintLayoutFitsTheWidestTextOfEachColumn) {
  // The second argument is the number of header rows and comes back as fixedRows.
  const modOutputFunctions::GridLayout layout = plova::PrintLayoutOf(plova::CellsOf(kGrid), 1);
  ASSERT_EQ(layout.columnWidths.size(), 2u);
  EXPECT_GE(layout.columnWidths[0], 680);
  EXPECT_GT(layout.columnWidths[1], layout.columnWidths[0]) << "the longer header is wider";
  EXPECT_EQ(layout.fixedRows, 1);
}

} // namespace
