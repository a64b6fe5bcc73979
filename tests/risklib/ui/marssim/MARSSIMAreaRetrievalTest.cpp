/*
 * Follows the areas and area factors from a workbook's range into a table, and from there to the
 * boxes of the design window. The tests write small workbooks to a scratch folder, and a scripted
 * responder answers first the message and then the file dialog of the reader. The last test puts
 * fakes in place of the pickers and the statistics, so that the window's buttons can be pressed
 * without further windows opening. The answers must be queued before each read, as the read runs
 * through both questions before it returns.
 */
#include "risklib/ui/marssim/MARSSIMAreaRetrieval.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <fstream>

#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/marssim/MARSSIMAreaWindows.h"
#include "risklib/ui/marssim/frmMARSSIMInstrumentCheck.h"
#include "tests/platform/spreadsheet/RangeWorkbooks.h"
#include "tests/risklib/marssim/MARSSIMTestSupport.h"

namespace {

using kova::test::RangeWorkbook;

// The static makes the folder at the first call and gives the same one to all later calls, so the
// workbooks of these tests lie together and need different names.
std::string Folder() {
  static const std::string folder = kova::test::MakeScratchFolder("areas");
  return folder;
}

// Writes the rows as a workbook and hands back its path. A failed write is recorded as a test
// failure, but the path is still returned.
std::string AreaWorkbook(const std::string &name, std::vector<std::vector<kova::test::WorkbookCell>> rows,
                         const std::string &reference) {
  RangeWorkbook book;
  book.cells = std::move(rows);
  book.reference = reference;
  const std::string path = Folder() + "/" + name;
  EXPECT_TRUE(kova::test::WriteRangeWorkbook(path, book));
  return path;
}

// A heading and three rows, with the areas falling and a third column of text that the reader has
// to pass over.
std::string GoodWorkbook() {
  return AreaWorkbook("good.xlsx",
                      {{std::string("Area"), std::string("AF"), std::string("Source")},
                       {100.0, 1.5, std::string("table 5.6")},
                       {50.0, 2.0, std::string("table 5.6")},
                       {25.0, 3.1, std::string("table 5.6")}},
                      "=Sheet1!$A$1:$C$4");
}

class AreaTableTest : public ::testing::Test {
protected:
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(AreaTableTest, TheRangesFirstTwoColumnsAreTheAreasAndFactors) {
  // The message comes before the file dialog. Without an OK to it the file would not be asked for.
  responder.queueMessage(forms::vbOK);
  responder.queueOpenFile(QString::fromStdString(GoodWorkbook()));
  MARSSIMAreaRetrieval::AreaTable table;
  ASSERT_TRUE(MARSSIMAreaRetrieval::ReadAreaTable(table));
  // The heading is left out and the rows keep the order of the sheet, so the falling areas are not
  // sorted.
  EXPECT_EQ(table.areas, (std::vector<double>{100, 50, 25}));
  EXPECT_EQ(table.areaFactors, (std::vector<double>{1.5, 2.0, 3.1}));
  const auto prompts = responder.prompts();
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts[0].title, "KOVA 4");
  EXPECT_EQ(prompts[0].buttons, forms::vbOKCancel);
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_TRUE(responder.dialogs()[0].filter.contains("*.xlsx"));
}

TEST_F(AreaTableTest, RefusedWorkbooksSayWhyAndGiveNothing) {
  const std::string text = Folder() + "/notes.xlsx";
  // A plain text file under a workbook's extension, which shows that the content is judged and not
  // the name.
  std::ofstream(text) << "Area,AF\n";
  const std::string unnamed = AreaWorkbook("unnamed.xlsx", {{std::string("Area"), std::string("AF")}}, "");
  // The text stands in the second row of the sheet. The message calls it row 1 because it counts
  // from below the heading.
  const std::string textCell =
      AreaWorkbook("textcell.xlsx", {{std::string("Area"), std::string("AF")}, {100.0, std::string("high")}},
                   "=Sheet1!$A$1:$B$2");
  // The range reaches two rows further than the data. These empty rows count as no data and are
  // not reported as cells without a number.
  const std::string headingOnly =
      AreaWorkbook("heading.xlsx", {{std::string("Area"), std::string("AF")}}, "=Sheet1!$A$1:$B$3");
  const std::string oneColumn = AreaWorkbook("one.xlsx", {{std::string("Area")}, {1.0}}, "=Sheet1!$A$1:$A$2");
  const struct {
    std::string path;
    const char *message;
  } cases[] = {
      {text, "Selected database not in expected Excel format."},
      {unnamed, "Cannot find range called 'Marssim' in excel file."},
      {textCell, "Row 1 of the range called 'Marssim' does not hold a number for both its area and its "
                 "area factor."},
      {headingOnly, "The range called 'Marssim' holds no areas and area factors below its heading."},
      {oneColumn, "The range called 'Marssim' must hold two columns: the areas and their area factors."}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path);
    responder.clear();
    responder.queueMessage(forms::vbOK);
    responder.queueOpenFile(QString::fromStdString(c.path));
    // The table starts with a value in both lists, so that a refusal must empty the areas and
    // cannot just leave them as they were.
    MARSSIMAreaRetrieval::AreaTable table{{9}, {9}};
    EXPECT_FALSE(MARSSIMAreaRetrieval::ReadAreaTable(table));
    EXPECT_TRUE(table.areas.empty());
    const auto prompts = responder.prompts();
    // The first prompt is the question before the file dialog and the second is the refusal.
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[1].text, c.message);
    EXPECT_EQ(prompts[1].title, "KOVA 4");
    EXPECT_EQ(prompts[1].icon, 0);
  }
}

TEST_F(AreaTableTest, CancelInTheMessageOrTheFileDialogEndsQuietly) {
  // A cancel here ends the read before the file dialog, so no dialog is recorded.
  responder.queueMessage(forms::vbCancel);
  MARSSIMAreaRetrieval::AreaTable table;
  EXPECT_FALSE(MARSSIMAreaRetrieval::ReadAreaTable(table));
  EXPECT_TRUE(responder.dialogs().empty());
  responder.clear();
  responder.queueMessage(forms::vbOK);
  responder.queueDialogCancel();
  EXPECT_FALSE(MARSSIMAreaRetrieval::ReadAreaTable(table));
  // The question is the one prompt, so a cancelled dialog is not reported as an error.
  EXPECT_EQ(responder.prompts().size(), 1u);
}

// The pickers answer with a factor and an area of their own, and record what they were given.
class AreaWindowsFake : public MARSSIMAreaWindows {
public:
  // One call to a picker: which of the two it was, the areas it was given and the value suggested
  // to it.
  struct Asked {
    std::string which;
    std::vector<double> areas;
    double suggested;
  };
  // Keeps a reference to the caller's list but a copy of the flag. The records therefore outlast
  // the fake, and the flag is the one in force when the fake was made.
  AreaWindowsFake(std::vector<Asked> &asked, bool ok) : mAsked(asked), mOk(ok) {}
  bool GetAreaFactor(const std::vector<double> &areas, const std::vector<double> &, double suggested,
                     double &chosen) override {
    // Recorded before the flag is looked at, so a cancelled pick is counted too. The chosen value
    // is written just for an accepted pick, as with the real windows.
    mAsked.push_back({"factor", areas, suggested});
    if (mOk)
      chosen = 2.345678912;
    return mOk;
  }
  bool GetArea(const std::vector<double> &areas, const std::vector<double> &, double suggested,
               double &chosen) override {
    mAsked.push_back({"area", areas, suggested});
    if (mOk)
      chosen = 1.25;
    return mOk;
  }

private:
  std::vector<Asked> &mAsked;
  bool mOk;
};

TEST_F(AreaTableTest, TheDesignWindowsButtonsFillTheirBoxesFromThePick) {
  kova::test::ScopedStatisticsFake statistics({});
  statistics.answer.size = 25;
  statistics.answer.criterion = 1;
  std::vector<AreaWindowsFake::Asked> asked;
  bool pickOk = true;
  // The maker refers to the list and the flag, so both are declared before it and outlive it. It
  // reads the flag whenever it makes a fake, which lets the test change the answer while the
  // window is open.
  kova::test::ScopedMaker<MARSSIMAreaWindows> pickers(
      [&] { return std::make_unique<AreaWindowsFake>(asked, pickOk); });
  const QString workbook = QString::fromStdString(GoodWorkbook());
  auto db = kova::test::ScratchProject("pick");
  frmMARSSIMInstrumentCheck window;
  window.setDatabase(db.get());
  window.setTestType(1);
  window.setSurveyArea(100);
  window.setElipGridShape(1);
  kova::test::WhileShown(
      window,
      [&] {
        window.cmdNext->click();
        // The responder's answers are used up by a read, so both are queued again for the second
        // press.
        for (int press = 0; press < 2; ++press) {
          responder.queueMessage(forms::vbOK);
          responder.queueOpenFile(workbook);
          window.cmdRetrieveAreaFactor->click();
        }
        EXPECT_EQ(window.txtAF->text(), "2.3456789") << "rounded to seven decimals";
        // Takes effect at the next press, when a new fake is made with this value.
        pickOk = false;
        responder.queueMessage(forms::vbOK);
        responder.queueOpenFile(workbook);
        // The box gets a value other than the earlier pick, so that an unwanted write would be
        // seen.
        window.txtAF->setText("1");
        window.cmdRetrieveAreaFactor->click();
        EXPECT_EQ(window.txtAF->text(), "1") << "a cancelled pick leaves the box";
        window.cmdNext->click();
        window.txtMDC->setText("2");
        window.cmdNext->click();
        pickOk = true;
        responder.queueMessage(forms::vbOK);
        responder.queueOpenFile(workbook);
        window.cmdRetrieveGridArea->click();
        EXPECT_EQ(window.txtGridAreaAF->text(), "1.25");
        // The pick fills the text box, and the window's own value still has to be taken over by
        // moving on.
        EXPECT_DOUBLE_EQ(window.GridAreaAF(), 0) << "the box alone changes until Next";
        window.cmdExit->click();
      },
      [&] { window.ShowTheForm(); });
  // Two accepted picks, the cancelled one and the grid area make four.
  ASSERT_EQ(asked.size(), 4u) << "each press reads the workbook again";
  EXPECT_EQ(asked[0].areas, (std::vector<double>{100, 50, 25}));
  // The survey area of 100 over the 25 samples of the statistics fake gives 4.
  EXPECT_DOUBLE_EQ(asked[0].suggested, 4) << "the grid area is suggested";
  EXPECT_EQ(asked[3].which, "area");
  EXPECT_DOUBLE_EQ(asked[3].suggested, 2) << "MDC / DCGLw is suggested";
}

} // namespace
