#include "risklib/ui/ecological/frmEcoBenchmarkShow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ui/ecological/frmEcoBenchmarkShowBIO.h"
#include "risklib/ui/ecological/frmEcoBenchmarkShowSD.h"
#include "risklib/ui/ecological/frmEcoBenchmarkShowSO.h"
#include "risklib/ui/ecological/frmEcoBenchmarkShowSW.h"
#include "tests/risklib/ecological/EcoTestSupport.h"
#include "tests/support/ModalScript.h"

namespace {

QStringList FirstColumn(const forms::FlexGrid &grid) {
  QStringList names;
  for (int r = 1; r < grid.Rows(); ++r)
    names << grid.TextMatrix(r, 0);
  return names;
}

// A press and release of the left button on a cell of the grid.
void ClickCell(forms::FlexGrid &grid, int row, int col) {
  const QPoint at = grid.visualRect(grid.model()->index(row, col)).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &event);
  }
}

// The soil window over the soil benchmarks of a test file, for the analytes with their
// concentrations, with the analyst's prompts answered by a script.
class SoilWindowTest : public ::testing::Test {
protected:
  void Open(const std::string &hint, const std::vector<std::pair<const char *, double>> &analytes) {
    db = dao::DBEngine().OpenDatabase(ecotest::WriteEcoFile(hint));
    window.setDatabase(*db);
    window.setTheRecordSet(db->OpenRecordset("SELECT * FROM [Ecological SO Benchmarks]"));
    modBenchmarkRoutines::SiteStatistics site;
    for (const auto &[name, concentration] : analytes) {
      site.selectedAnalytes.push_back(name);
      site.concentrations.push_back(concentration);
    }
    window.setSiteStatistics(site);
  }
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  std::shared_ptr<dao::Database> db;
  frmEcoBenchmarkShowSO window;
  kova::test::ModalScript script;
};

// Each benchmark box shows the name of the field it reads whole ("Tolvan R6 Earthworms", not
// cut to "Tolvan R6 Earthworn"), inside its frame and clear of the other boxes' captions and of
// the sort options and the help button standing in the frame; the frame runs into nothing
// beside it, and the window holds it.
TEST(BenchmarkBoxes, EachShowsTheFieldNameItReadsWholeInsideItsFrameAndClearOfTheOthers) {
  frmEcoBenchmarkShowSW water;
  frmEcoBenchmarkShowSD sediment;
  frmEcoBenchmarkShowSO soil;
  frmEcoBenchmarkShowBIO biota;
  for (frmEcoBenchmarkShow *window :
       std::initializer_list<frmEcoBenchmarkShow *>{&water, &sediment, &soil, &biota}) {
    SCOPED_TRACE(window->objectName().toStdString());
    const QGroupBox &frame = *window->fraBenchmarks;
    // What a box draws: its mark and its caption, from its left edge.
    auto drawn = [](const QWidget *item) {
      const auto *box = qobject_cast<const QCheckBox *>(item);
      return box ? QRect(box->pos(), QSize(box->sizeHint().width(), box->height())) : item->geometry();
    };
    std::vector<const QWidget *> inside;
    for (const QWidget *item : frame.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
      if (!item->isHidden())
        inside.push_back(item);
    int boxes = 0;
    for (const QWidget *item : inside) {
      const auto *box = qobject_cast<const QCheckBox *>(item);
      if (!box)
        continue;
      ++boxes;
      SCOPED_TRACE(box->text().toStdString());
      EXPECT_GE(box->width(), box->sizeHint().width()) << "the caption is cut";
      EXPECT_LE(drawn(box).right(), frame.contentsRect().right()) << "the caption reaches out of its frame";
      for (const QWidget *other : inside)
        if (other != item)
          EXPECT_FALSE(drawn(box).intersects(drawn(other)))
              << "runs into " << other->objectName().toStdString();
    }
    EXPECT_GT(boxes, 10);
    for (const QWidget *sibling : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
      if (sibling != &frame && !sibling->isHidden() && sibling->x() >= frame.x())
        EXPECT_FALSE(frame.geometry().intersects(sibling->geometry()))
            << "the frame covers " << sibling->objectName().toStdString();
    EXPECT_LE(frame.geometry().right(), window->width());
  }
}

// A click on a heading sorts every data row on that column, in the order the sort options
// choose; the soil values come sorted by analyte.
TEST_F(SoilWindowTest, AHeadingClickSortsAllRowsOfItsColumn) {
  Open("eco-show", {{"Copper", 1}, {"Arsenic", 1}, {"Pyrene", 1}});
  QStringList shown, descending, ascending;
  script.On(window.objectName(), [&](QWidget &w) {
    auto &show = dynamic_cast<frmEcoBenchmarkShow &>(w);
    forms::FlexGrid &grid = *show.MSFlexGrid1;
    shown = FirstColumn(grid);
    show.optSort[1]->setChecked(true);
    ClickCell(grid, 0, 0);
    descending = FirstColumn(grid);
    show.optSort[0]->setChecked(true);
    ClickCell(grid, 0, 0);
    ascending = FirstColumn(grid);
    w.hide();
  });
  window.ShowTheBenchmarks("", "");
  ASSERT_EQ(script.handled.size(), 1);
  EXPECT_EQ(shown, (QStringList{"Arsenic", "Copper", "Pyrene"}));
  EXPECT_EQ(descending, (QStringList{"Pyrene", "Copper", "Arsenic"}));
  EXPECT_EQ(ascending, (QStringList{"Arsenic", "Copper", "Pyrene"}));
}

// A ticked benchmark whose name the benchmark table does not hold adds no column, and the
// window names it above the grid; the note goes when no such box is ticked.
TEST_F(SoilWindowTest, ATickedBenchmarkTheTableDoesNotHoldIsNamedAboveTheGrid) {
  Open("eco-show-missing", {{"Arsenic", 36}});
  QString before, named, after;
  QStringList headings;
  bool shown = false, clear = false, gone = true;
  script.On(window.objectName(), [&](QWidget &w) {
    auto &show = dynamic_cast<frmEcoBenchmarkShow &>(w);
    before = show.lblNoColumn->text();
    gone = show.lblNoColumn->isHidden();
    // "Olvek Plants" (box 0) and "Eco-SSL Avian" (box 10) are not fields of the test file's
    // soil table; "Eco-SSL Plants" (box 7) is.
    for (int k : {0, 7, 10})
      show.chkBench[static_cast<size_t>(k)]->click();
    named = show.lblNoColumn->text();
    shown = !show.lblNoColumn->isHidden();
    clear = show.lblNoColumn->geometry().bottom() < show.MSFlexGrid1->geometry().top();
    for (int c = 0; c < show.MSFlexGrid1->Cols(); ++c)
      headings << show.MSFlexGrid1->TextMatrix(0, c);
    for (int k : {0, 10})
      show.chkBench[static_cast<size_t>(k)]->click();
    after = show.lblNoColumn->text();
    gone = gone && show.lblNoColumn->isHidden();
    w.hide();
  });
  window.ShowTheRatios("", "");
  ASSERT_EQ(script.handled.size(), 1);
  EXPECT_TRUE(before.isEmpty());
  EXPECT_EQ(named.toStdString(),
            "No columns for \"Olvek Plants\" and \"Eco-SSL Avian\": the benchmark table read "
            "from the ecological parameters file has no fields of those names.");
  EXPECT_TRUE(shown);
  EXPECT_TRUE(clear) << "the note stands above the grid";
  EXPECT_EQ(headings, (QStringList{"Analyte", "Concentration", "Units    ", "Eco-SSL Plants"}));
  EXPECT_TRUE(after.isEmpty());
  EXPECT_TRUE(gone);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// A text field that holds notes is no benchmark source: its ticked box adds no column and the
// window names it above the grid; a text field that holds numbers alone is one.
TEST_F(SoilWindowTest, ATickedBenchmarkWhoseFieldHoldsNotesAddsNoColumnAndIsNamedAboveTheGrid) {
  ecotest::EcoFileOptions options;
  options.more = [](dao::Database &file) {
    file.Execute("ALTER TABLE [Ecological SO Benchmarks] ADD COLUMN [Tolvan R5 ESL] TEXT");
    file.Execute("ALTER TABLE [Ecological SO Benchmarks] ADD COLUMN [Tolvan R6 Plants] TEXT");
    file.Execute("UPDATE [Ecological SO Benchmarks] SET [Tolvan R5 ESL] = 'see the screening table', "
                 "[Tolvan R6 Plants] = '12' WHERE Analyte = 'Arsenic'");
  };
  db = dao::DBEngine().OpenDatabase(ecotest::WriteEcoFile("eco-show-notes", options));
  window.setDatabase(*db);
  window.setTheRecordSet(db->OpenRecordset("SELECT * FROM [Ecological SO Benchmarks]"));
  modBenchmarkRoutines::SiteStatistics site;
  site.selectedAnalytes.push_back("Arsenic");
  site.concentrations.push_back(36);
  window.setSiteStatistics(site);
  QString named;
  QStringList headings, arsenic;
  script.On(window.objectName(), [&](QWidget &w) {
    auto &show = dynamic_cast<frmEcoBenchmarkShow &>(w);
    // "Eco-SSL Plants" (box 7), "Tolvan R5 ESL" (box 3, notes), "Tolvan R6 Plants" (box 11).
    for (int k : {7, 3, 11})
      show.chkBench[static_cast<size_t>(k)]->click();
    named = show.lblNoColumn->isHidden() ? QString() : show.lblNoColumn->text();
    forms::FlexGrid &grid = *show.MSFlexGrid1;
    for (int c = 0; c < grid.Cols(); ++c)
      headings << grid.TextMatrix(0, c);
    for (int r = 1; r < grid.Rows(); ++r)
      if (grid.TextMatrix(r, 0) == "Arsenic")
        for (int c = 0; c < grid.Cols(); ++c)
          arsenic << grid.TextMatrix(r, c);
    w.hide();
  });
  window.ShowTheRatios("", "");
  ASSERT_EQ(script.handled.size(), 1);
  EXPECT_EQ(named.toStdString(),
            "No column for \"Tolvan R5 ESL\": the field of that name in the benchmark "
            "table holds notes, not benchmarks (\"see the screening table\" for Arsenic).");
  EXPECT_EQ(headings,
            (QStringList{"Analyte", "Concentration", "Units    ", "Eco-SSL Plants", "Tolvan R6 Plants"}));
  ASSERT_EQ(arsenic.size(), 5);
  EXPECT_EQ(arsenic[4], "3"); // 36 mg/kg over the benchmark of 12
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// A window larger than the screen is made to fit it when it is shown, so that the grid and
// its scroll bars lie on the screen: on a small screen the last columns are reached by
// scrolling, not lost below its edge.
TEST_F(SoilWindowTest, AWindowLargerThanTheScreenIsFittedSoThatItsGridCanBeScrolled) {
  Open("eco-show-fit", {});
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  window.resize(screen.width() + 400, screen.height() + 300);
  QRect shown, grid;
  script.On(window.objectName(), [&](QWidget &w) {
    shown = w.frameGeometry();
    grid = dynamic_cast<frmEcoBenchmarkShow &>(w).MSFlexGrid1->geometry();
    w.hide();
  });
  window.ShowTheRatios("", "");
  ASSERT_EQ(script.handled.size(), 1);
  EXPECT_LE(shown.width(), screen.width());
  EXPECT_LE(shown.height(), screen.height());
  EXPECT_TRUE(screen.contains(shown)) << "the window stands on the screen";
  EXPECT_LE(grid.bottom(), shown.height()) << "the grid ends inside the window";
  EXPECT_GT(grid.height(), 0);
}

} // namespace
