#include "risklib/ui/ecological/frmEcoBenchmarkShow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ui/ecological/frmEcoBenchmarkShowSO.h"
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

// A click on a heading sorts every data row on that column, in the order the sort options
// choose; the soil values come sorted by analyte.
TEST(BenchmarkResultWindowTest, AHeadingClickSortsAllRowsOfItsColumn) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  auto db = dao::DBEngine().OpenDatabase(ecotest::WriteEcoFile("eco-show"));
  frmEcoBenchmarkShowSO window;
  window.setDatabase(*db);
  window.setTheRecordSet(db->OpenRecordset("SELECT * FROM [Ecological SO Benchmarks]"));
  modBenchmarkRoutines::SiteStatistics site;
  for (const char *name : {"Copper", "Arsenic", "Pyrene"}) {
    site.selectedAnalytes.push_back(name);
    site.concentrations.push_back(1);
  }
  window.setSiteStatistics(site);
  QStringList shown, descending, ascending;
  kova::test::ModalScript script;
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

} // namespace
