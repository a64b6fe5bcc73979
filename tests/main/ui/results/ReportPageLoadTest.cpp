// The report viewer lays a long page out piece by piece from the event loop.
#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>

#include "main/ui/results/ReportPageLoader.h"
#include "main/ui/results/ReportPagePieces.h"
#include "main/ui/results/frmEditHTMLReport.h"
#include "tests/main/ui/results/ReportsUiTestSupport.h"
#include "tests/support/FakeAnalystPrompts.h"

using namespace reportsuitest;

namespace {

// Each piece has to be a table of its own: a cut closes the table, and the next piece opens with
// the original start tag, attributes included. Five rows at two a piece give 2, 2 and 1; the text
// before the table stays in the first piece and the text after it in the last. Tags count in
// either case, as the row in capitals shows.
TEST(ReportPagePieces, LongTablesAreCutBetweenRowsAndReopened) {
  const struct {
    const char *html;
    // The limit at which a table is cut, and only if another row follows: two rows at a limit of 2
    // stay whole. A limit of 0 works like 1, so every piece still carries a row.
    int rowsPerPiece;
    QStringList pieces;
  } cases[] = {
      {"<p>no table</p>", 2, {"<p>no table</p>"}},
      {"<p>a</p><table border=1><tr>1</tr><tr>2</tr></table>",
       2,
       {"<p>a</p><table border=1><tr>1</tr><tr>2</tr></table>"}},
      {"<p>a</p><table border=1><tr>1</tr><tr>2</tr><tr>3</tr><tr>4</tr><TR>5</TR></table><p>b</p>",
       2,
       {"<p>a</p><table border=1><tr>1</tr><tr>2</tr></table>",
        "<table border=1><tr>3</tr><tr>4</tr></table>", "<table border=1><TR>5</TR></table><p>b</p>"}},
      // A table inside a cell is never cut; the row count starts again with every table.
      {"<table a><tr><td><table b><tr>x</tr><tr>y</tr><tr>z</tr></table></td></tr><tr>2</tr></table>"
       "<table c><tr>1</tr></table>",
       1,
       {"<table a><tr><td><table b><tr>x</tr><tr>y</tr><tr>z</tr></table></td></tr></table>",
        "<table a><tr>2</tr></table><table c><tr>1</tr></table>"}},
      {"<table t><tr>1</tr><tr>2</tr></table>",
       0,
       {"<table t><tr>1</tr></table>", "<table t><tr>2</tr></table>"}},
      {"<table t><tr>1</tr><tr", 1, {"<table t><tr>1</tr><tr"}},
  };
  // In the last case the second row's tag is unfinished. It does not count as a row, so the text
  // comes back in one piece, unchanged.
  for (const auto &c : cases)
    EXPECT_EQ(reportpage::SplitIntoPieces(QString::fromLatin1(c.html), c.rowsPerPiece), c.pieces) << c.html;
}

// The rows are numbered from 1, and a closing paragraph follows the table, so a test can check
// both the order and the end of what was loaded. The body is left open, which lets a test append
// to the page.
std::string PageWithRows(int rows) {
  std::string page =
      "<html><head><meta charset=\"utf-8\"><title>t</title></head><body>\r\n<br><b>Points</b>\r\n"
      "<table width= 400 border= 1 > ";
  for (int i = 1; i <= rows; ++i)
    page += "<tr>\r\n     <td> &nbsp Row " + std::to_string(i) + "</td>\r\n</tr>\r\n";
  return page + "</table>\r\n<p>End of page</p>\r\n";
}

// Rows of every table of the page, counted by the document itself.
int TableRows(QTextDocument &document) {
  // Adding up the tables gives the right sum whether the pieces ended up as one table or as
  // several. Tables inside a cell are not visited.
  int rows = 0;
  for (QTextFrame *frame : document.rootFrame()->childFrames())
    if (auto *table = qobject_cast<QTextTable *>(frame))
      rows += table->rows();
  return rows;
}

class ReportPageLoad : public ::testing::Test {
protected:
  void SetUp() override { folder = ScratchFolder(); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  void WaitUntilLoaded() {
    // Without this return a page that is already complete would wait for a signal that has been
    // sent before, until the time limit.
    if (viewer.PageLoader().IsComplete())
      return;
    QEventLoop loop;
    QObject::connect(&viewer.PageLoader(), &ReportPageLoader::loaded, &loop, &QEventLoop::quit);
    // After 20 seconds the loop ends anyway, so a load that never finishes fails the checks that
    // follow instead of hanging the run.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
  }

  std::filesystem::path folder;
  frmEditHTMLReport viewer;
  kova::test::FakeAnalystPrompts prompts;
};

TEST_F(ReportPageLoad, AnEventQueuedWhileALongPageLoadsIsServedBeforeTheLoadEnds) {
  // Enough rows that the load must still be running when ShowForm returns.
  const int rows = 3000;
  const auto report = MakeReport(folder, "Long", PageWithRows(rows));
  viewer.ShowForm(report);
  bool servedWhileLoading = false;
  bool served = false;
  // Queued after the load has begun. One flag tells whether the event was served at all, the other
  // whether the loader was still busy at that moment.
  QTimer::singleShot(0, &viewer, [&] {
    served = true;
    servedWhileLoading = !viewer.PageLoader().IsComplete();
  });
  WaitUntilLoaded();
  EXPECT_TRUE(served);
  EXPECT_TRUE(servedWhileLoading);
  ASSERT_TRUE(viewer.PageLoader().IsComplete());
  EXPECT_EQ(TableRows(*viewer.ReportViewer().document()), rows);
  const QString text = viewer.ReportViewer().toPlainText();
  // The pieces must be put in their order on the page: a middle row before the last one, and the
  // closing paragraph at the end.
  EXPECT_LT(text.indexOf("Row 1500"), text.indexOf("Row 3000"));
  EXPECT_TRUE(text.trimmed().endsWith("End of page"));
}

TEST_F(ReportPageLoad, AShortPageIsCompleteWhenShown) {
  const auto report = MakeReport(folder, "Short", PageWithRows(3));
  viewer.ShowForm(report);
  // No events are handled between showing and checking, so the three rows must have been laid out
  // within ShowForm itself.
  EXPECT_TRUE(viewer.PageLoader().IsComplete());
  EXPECT_EQ(TableRows(*viewer.ReportViewer().document()), 3);
}

// A new load replaces one still running: the page holds the new page's rows only.
TEST_F(ReportPageLoad, ANewLoadDropsTheOneStillRunning) {
  const auto report = MakeReport(folder, "Twice", PageWithRows(2000));
  viewer.ShowForm(report);
  // Fewer rows than before: rows left over from the first load would push the count above 900.
  Write(report->WorkingReportName(), PageWithRows(900));
  viewer.UpdateTheReportAfterAnExternalSourceHasModified();
  WaitUntilLoaded();
  // Gives a step of the dropped load that might still be queued its chance to run before the rows
  // are counted.
  QCoreApplication::processEvents();
  EXPECT_EQ(TableRows(*viewer.ReportViewer().document()), 900);
}

// While the text pane is shown, an outside append reloads the text only; the page follows
// when it is shown again.
TEST_F(ReportPageLoad, ThePageIsLoadedWhenItIsShown) {
  const auto report = MakeReport(folder, "Lazy", PageWithRows(2));
  viewer.ShowForm(report);
  // Switches to the text pane, which leaves the page hidden during the append.
  viewer.ToolButton("ViewHTML")->trigger();
  Write(report->WorkingReportName(), PageWithRows(2) + "<p>Appended</p>\r\n");
  viewer.UpdateTheReportAfterAnExternalSourceHasModified();
  EXPECT_TRUE(viewer.HTMLSourceCodeBox().toPlainText().contains("Appended"));
  EXPECT_FALSE(viewer.ReportViewer().toPlainText().contains("Appended"));
  // Brings the page back, and with it the load that was put off.
  viewer.ToolButton("Update")->trigger();
  WaitUntilLoaded();
  EXPECT_TRUE(viewer.ReportViewer().toPlainText().contains("Appended"));
  EXPECT_TRUE(prompts.told.empty());
}

} // namespace
