#include "risklib/ui/common/FlexGridOutputs.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/forms/AppPaths.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/OpenUrl.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ui/custom/frmCustomAnalysisTable.h"
#include "risklib/ui/custom/frmGeneralSpreadsheet.h"
#include "risklib/ui/humanhealth/frmHHScenarioParameterEditor.h"
#include "risklib/ui/humanhealth/frmHHToxicologicalEditor.h"
#include "risklib/ui/marssim/frmMARSSIMAnalysisTable.h"
#include "risklib/ui/marssim/frmMARSSIMGeneralSpreadsheet.h"
#include "tests/main/core/XlsxTestSupport.h"
#include "tests/support/TestHome.h"

namespace {

namespace fs = std::filesystem;

// A grid window of the library: its grid and tool bar, and the key of its "Export to Excel".
struct GridWindow {
  std::unique_ptr<QWidget> window;
  forms::FlexGrid *grid;
  forms::FormsToolBar *toolbar;
};

template <class Window> GridWindow Make() {
  auto window = std::make_unique<Window>();
  forms::FlexGrid *grid = window->MSFlexGrid1;
  forms::FormsToolBar *toolbar = window->Toolbar1;
  return {std::move(window), grid, toolbar};
}

struct ExcelKeyCase {
  const char *window;
  const char *key;
  std::function<GridWindow()> make;
};

const ExcelKeyCase kCases[] = {
    {"custom screen table", "Excel", Make<frmCustomAnalysisTable>},
    {"custom values table", "ExportToExcel", Make<frmGeneralSpreadsheet>},
    {"MARSSIM screening table", "Excel", Make<frmMARSSIMAnalysisTable>},
    {"MARSSIM values table", "ExportToExcel", Make<frmMARSSIMGeneralSpreadsheet>},
    {"human-health scenario editor", "excel", Make<frmHHScenarioParameterEditor>},
    {"human-health toxicological editor", "excel", Make<frmHHToxicologicalEditor>},
};

const std::vector<std::vector<std::string>> kCells = {
    {"Contaminant", "CAS", "Value"}, {"Lead", "7439-92-1", "400"}, {"Sr<90> & co", "", "12.5"}};

void Fill(forms::FlexGrid &grid) {
  grid.SetRows(static_cast<int>(kCells.size()));
  grid.SetCols(static_cast<int>(kCells[0].size()));
  for (std::size_t r = 0; r < kCells.size(); ++r)
    for (std::size_t c = 0; c < kCells[r].size(); ++c)
      grid.SetTextMatrix(static_cast<int>(r), static_cast<int>(c), QString::fromStdString(kCells[r][c]));
}

// The cells of the workbook's sheet as the grid's texts (numbers in their shortest text).
std::vector<std::vector<std::string>> SheetTexts(const std::string &path) {
  std::vector<std::vector<std::string>> rows(kCells.size(), std::vector<std::string>(kCells[0].size()));
  for (const auto &[reference, cell] : kova::test::ReadFirstSheet(path)) {
    const std::size_t row = std::stoul(reference.substr(1)) - 1, column = reference[0] - 'A';
    if (row >= rows.size() || column >= rows[0].size())
      return {{"a cell beyond the grid: " + reference}};
    rows[row][column] =
        cell.isNumber ? QString::number(std::stod(cell.value), 'g', 15).toStdString() : cell.value;
  }
  return rows;
}

// Every "Export to Excel" of the grid windows asks where the workbook goes, writes it there
// whole, opens it and says where it went; a cancel writes nothing. Nothing is ever written
// into the program folder unasked (a time-stamped workbook was, before).
TEST(FlexGridOutputs, EveryGridWindowsExcelKeyAsksWhereWritesThereAndSaysSo) {
  const std::string program = forms::AppPaths::programFolderU8();
  for (const ExcelKeyCase &c : kCases) {
    SCOPED_TRACE(c.window);
    const std::string folder = kova::test::MakeScratchFolder("excel-key");
    GridWindow window = c.make();
    Fill(*window.grid);
    const std::vector<std::string> programFiles = kova::test::FileNamesIn(program);
    std::vector<std::string> opened;
    forms::SetUrlOpener([&](const QUrl &url) {
      opened.push_back(url.toLocalFile().toStdString());
      return true;
    });
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);

    // Cancelled: nothing is written and nothing is said.
    responder.queueDialogCancel();
    emit window.toolbar->ButtonClick(c.key);
    EXPECT_EQ(responder.dialogs().size(), 1u) << "no save dialog";
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(kova::test::FileNamesIn(folder).empty());
    EXPECT_EQ(kova::test::FileNamesIn(program), programFiles) << "a workbook went to the program folder";

    // Chosen: the workbook is there, whole, with the grid's cells, and the analyst is told.
    const std::string path = folder + "/grid.xlsx";
    responder.clear();
    responder.queueDialog(forms::FileDialogAnswer{true, QString::fromStdString(path), 1});
    emit window.toolbar->ButtonClick(c.key);
    forms::SetUrlOpener({});
    EXPECT_EQ(responder.dialogs().size(), 1u);
    EXPECT_EQ(SheetTexts(path), kCells);
    const auto cells = kova::test::ReadFirstSheet(path);
    EXPECT_TRUE(cells.count("C2") && cells.at("C2").isNumber) << "a number stays a number";
    const std::string sheet = kova::test::ReadWorkbookPart(path, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.size() > 12 && sheet.compare(sheet.size() - 12, 12, "</worksheet>") == 0);
    EXPECT_EQ(opened, std::vector<std::string>{path});
    EXPECT_EQ(responder.promptTexts(),
              QStringList{QString::fromStdString("The workbook was written to " + path + ".")});
    EXPECT_EQ(kova::test::FileNamesIn(program), programFiles) << "a workbook went to the program folder";
  }
}

} // namespace
