// The table picker of the set-ups: the engine's tables left out, a preview of at most ten
// records and fields, and the answers of OK, Cancel and a file without tables.
#include "risklib/ui/custom/frmRecordsetSelection.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "platform/dao/Database.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ui/custom/modUserPicksTableFromDatabase.h"
#include "tests/risklib/custom/CustomTestSupport.h"

namespace {

// A database file with tables of `records` records of 14 fields.
std::string SourceFile(const std::string &name, const std::vector<std::string> &tables, int records) {
  auto db = kova::test::ScratchProject(name);
  for (const auto &table : tables) {
    std::string fields;
    for (int f = 1; f <= 14; ++f)
      fields += std::string(f > 1 ? ", " : "") + "F" + std::to_string(f) + " INTEGER";
    db->Execute("CREATE TABLE [" + table + "] (" + fields + ")");
    for (int r = 1; r <= records; ++r) {
      std::string values;
      for (int f = 1; f <= 14; ++f)
        values += std::string(f > 1 ? ", " : "") + std::to_string(100 * r + f);
      db->Execute("INSERT INTO [" + table + "] VALUES (" + values + ")");
    }
  }
  const std::string path = db->Name();
  db->Close();
  return path;
}

TEST(TablePicker, EngineTablesAreLeftOutAndThePreviewShowsTenByTen) {
  const std::string path = SourceFile("picker", {"Values", "MSysObjects", "msysX", "MSy"}, 25);
  QStringList listed;
  int rows = -1, cols = -1;
  QString corner, last;
  QTimer::singleShot(0, [&] {
    auto *window = dynamic_cast<frmRecordsetSelection *>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    window->close(); // refused
    EXPECT_TRUE(window->isVisible());
    for (int k = 0; k < window->List1->count(); ++k)
      listed << window->List1->item(k)->text();
    rows = window->MSFlexGrid1->Rows();
    cols = window->MSFlexGrid1->Cols();
    corner = window->MSFlexGrid1->TextMatrix(0, 0);
    last = window->MSFlexGrid1->TextMatrix(10, 9);
    window->List1->setCurrentRow(listed.indexOf("msysX"));
    window->cmdOk->click();
  });
  std::string table;
  bool ok = false;
  modUserPicksTableFromDatabase::PickTableFromDatabase(path, table, ok);
  listed.sort();
  EXPECT_EQ(listed, (QStringList{"MSy", "Values", "msysX"}));
  EXPECT_EQ(rows, 11);
  EXPECT_EQ(cols, 10);
  EXPECT_EQ(corner, "F1");
  EXPECT_EQ(last, "1010");
  EXPECT_TRUE(ok);
  EXPECT_EQ(table, "msysX");
}

TEST(TablePicker, AShortTableShowsItsRecordsAndCancelAnswersNone) {
  const std::string path = SourceFile("pickershort", {"Values"}, 3);
  int rows = -1;
  QTimer::singleShot(0, [&] {
    auto *window = dynamic_cast<frmRecordsetSelection *>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    rows = window->MSFlexGrid1->Rows();
    window->cmdCancel->click();
  });
  std::string table = "kept";
  bool ok = true;
  modUserPicksTableFromDatabase::PickTableFromDatabase(path, table, ok);
  EXPECT_EQ(rows, 4);
  EXPECT_FALSE(ok);
  EXPECT_EQ(table, "");
}

TEST(TablePicker, AFileWithoutTablesSaysSoAndMARSSIMNeedsNoWindow) {
  const std::string path = SourceFile("pickerempty", {"MSysOnly"}, 0);
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  std::string table = "kept";
  bool ok = true;
  modUserPicksTableFromDatabase::PickTableFromDatabase(path, table, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"There are no tables in this database.  Terminating import."});
  modUserPicksTableFromDatabase::PickMARSSIMTable("/no/such/file.mdb", table, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(table, "MARSSIM");
}

} // namespace
