#include "risklib/ui/common/ResultOutputs.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/forms/OpenUrl.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/TestHome.h"

namespace {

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
  forms::ScopedResponder scope{responder};
};

TEST_F(ResultOutputs, TheReportGetsTheTitledTableWithItsTextsEscaped) {
  const std::string report = folder + "/tempSite.htm";
  std::ofstream(report) << "<html>\n";
  ASSERT_TRUE(plova::AddResultGridToReport(report, "Results", plova::CellsOf(kGrid)));
  const std::string html = Read(report);
  EXPECT_NE(html.find("<b>Results</b>"), std::string::npos);
  EXPECT_NE(html.find("Value &lt;a&amp;b&gt;"), std::string::npos);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(ResultOutputs, AReportThatCannotBeWrittenSaysSoAndIsNotCalledUpdated) {
  EXPECT_FALSE(
      plova::AddResultGridToReport(folder + "/no/such/folder/r.htm", "Results", plova::CellsOf(kGrid)));
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("An error ("));
  EXPECT_FALSE(responder.promptTexts()[0].contains("Autodocumentation file updated."));
}

TEST_F(ResultOutputs, AFileThatCannotBeWrittenSaysSo) {
  EXPECT_FALSE(plova::WriteResultGrid(plova::CellsOf(kGrid), folder + "/no/such/folder/r.csv"));
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"Error writing to the output file.  Make sure the file is not in use by another "
                        "application."});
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
  std::filesystem::remove(path);
  std::string opened;
  forms::SetUrlOpener([&](const QUrl &url) {
    opened = url.toLocalFile().toStdString();
    return true;
  });
  responder.queueDialog(forms::FileDialogAnswer{true, QString::fromStdString(path), 1});
  EXPECT_TRUE(plova::ExportResultGridToExcel(plova::CellsOf(kGrid)));
  forms::SetUrlOpener({});
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_EQ(opened, path);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(responder.promptTexts(),
            QStringList{QString::fromStdString("The workbook was written to " + path + ".")});

  responder.clear();
  responder.queueDialogCancel();
  EXPECT_FALSE(plova::ExportResultGridToExcel(plova::CellsOf(kGrid))) << "a cancelled dialog writes nothing";
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  std::filesystem::remove(path);
}

TEST_F(ResultOutputs, PrintLayoutFitsTheWidestTextOfEachColumn) {
  const modOutputFunctions::GridLayout layout = plova::PrintLayoutOf(plova::CellsOf(kGrid), 1);
  ASSERT_EQ(layout.columnWidths.size(), 2u);
  EXPECT_GE(layout.columnWidths[0], 680);
  EXPECT_GT(layout.columnWidths[1], layout.columnWidths[0]) << "the longer header is wider";
  EXPECT_EQ(layout.fixedRows, 1);
}

} // namespace
