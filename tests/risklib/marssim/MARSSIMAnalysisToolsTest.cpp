// Deleting a MARSSIM analysis, the analysis-based decision value and the parameter editor.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/marssim/MARSSIMDeleteAnalysis.h"
#include "risklib/marssim/MARSSIMSingleCustomValue.h"
#include "risklib/ui/marssim/frmMARSSIMAnalysisBasedDecisionGoal.h"
#include "risklib/ui/marssim/frmMARSSIMEditData.h"
#include "tests/risklib/marssim/MARSSIMTestSupport.h"
#include "tests/support/DatabaseProbe.h"

namespace {

// The table list is refreshed before the lookup, so the answer reflects tables that SQL has
// created or dropped since the last look.
bool Exists(dao::Database &db, const std::string &table) {
  db.TableDefs().Refresh();
  return db.TableDefs().Find(table) != nullptr;
}

TEST(MARSSIMDeleteAnalysis, BothTablesGoAndOkSaysWhetherBothWereThere) {
  // With one table missing, the other must still go, and only ok tells the difference. In {true,
  // false, false}, Screens is dropped although it has no index table, and ok comes back false.
  const struct {
    bool analysis, indexes, ok;
  } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  for (const auto &c : cases) {
    auto db = kova::test::ScratchProject("delete");
    if (c.analysis)
      db->Execute("CREATE TABLE Screens (A TEXT)");
    if (c.indexes)
      db->Execute("CREATE TABLE [Screens Indexes] (A TEXT)");
    // A bystander table, to show that the deletion takes nothing beyond the two names.
    db->Execute("CREATE TABLE Other (A TEXT)");
    // Starting from the opposite of the expected answer makes the check fail if Delete never
    // writes ok.
    bool ok = !c.ok;
    plova::Create<MARSSIMDeleteAnalysis>()->Delete(*db, "Screens", ok);
    EXPECT_EQ(ok, c.ok);
    EXPECT_FALSE(Exists(*db, "Screens"));
    EXPECT_FALSE(Exists(*db, "Screens Indexes"));
    EXPECT_TRUE(Exists(*db, "Other"));
  }
}

TEST(MARSSIMDeleteAnalysis, AFailedDropLeavesBothTables) {
  auto db = kova::test::ScratchProject("deletefault");
  db->Execute("CREATE TABLE Screens (A TEXT)");
  db->Execute("CREATE TABLE [Screens Indexes] (A TEXT)");
  // One dump serves both fault modes, so the tables created again at the end of the loop must
  // match these in columns and content.
  const auto before = kova::test::DumpDatabase(*db);
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 10, [&](kova::test::FaultProbe &probe) {
      bool ok = true;
      // The fault is armed around Delete alone, so the dumps and the set-up statements are not hit
      // by it.
      probe.Arm();
      plova::Create<MARSSIMDeleteAnalysis>()->Delete(*db, "Screens", ok);
      probe.Disarm();
      // A run whose fault was never reached is an ordinary deletion: it succeeds and both tables
      // are gone. Comparing with the dump would fail here, hence the early return.
      if (!probe.reached) {
        EXPECT_TRUE(ok);
        return;
      }
      EXPECT_FALSE(ok) << probe.What();
      EXPECT_EQ(kova::test::DumpDatabase(*db), before) << probe.What();
    });
    // Two tables are dropped, so at least two writes must have failed in turn. A smaller count
    // would mean that a failure of the second drop, after the first had succeeded, was never
    // tried.
    EXPECT_GE(failures, 2);
    // The run that met no fault removed both tables, and the next mode needs them back.
    db->Execute("CREATE TABLE Screens (A TEXT)");
    db->Execute("CREATE TABLE [Screens Indexes] (A TEXT)");
  }
}

// TableIndexer comes first here, so the fields count as TableIndexer 0, Radionuclide 1, CAS 2,
// DCGLw 3, DCGLemc 4 and Note 5. Row 1 has numeric values, while row 2 has 'x' in DCGLw for the
// failing case.
std::shared_ptr<dao::Database> AnalysisProject() {
  auto db = kova::test::ScratchProject("decision");
  db->Execute(
      "CREATE TABLE Screens (TableIndexer INTEGER, Radionuclide TEXT, CAS TEXT, DCGLw TEXT, DCGLemc TEXT, "
      "Note TEXT)");
  db->Execute("CREATE UNIQUE INDEX TableIndexer ON Screens (TableIndexer)");
  db->Execute("INSERT INTO Screens VALUES (1, 'Cs-137', '', '4.5', '13.5', NULL), (2, 'Sr-90', '', 'x', '1', "
              "'')");
  return db;
}

TEST(MARSSIMDecisionValue, TheValueColumnsAreOfferedAndTheChosenValueComesBack) {
  auto db = AnalysisProject();
  QStringList offered;
  int preselected = -2;
  // The timer must be set before the call, because GetCustomCriteria shows a modal window and
  // returns only after it closes. The lambda runs inside that window's event loop.
  QTimer::singleShot(0, [&] {
    auto *window = dynamic_cast<frmMARSSIMAnalysisBasedDecisionGoal *>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    for (int k = 0; k < window->List1->count(); ++k)
      offered << window->List1->item(k)->text();
    preselected = window->List1->currentRow();
    window->close(); // refused
    EXPECT_TRUE(window->isVisible());
    // The list starts at field 3, so row 1 stands for field 4, DCGLemc, whose value for index 1 is
    // 13.5.
    window->List1->setCurrentRow(1);
    window->Command1->click();
  });
  long field = 3; // DCGLw, counting TableIndexer as field 0
  double value = -1;
  std::string name;
  bool ok = false;
  // The names field is field 1 (position 2 counting from 1), CAS field 2 (position 3).
  plova::Create<MARSSIMSingleCustomValue>()->GetCustomCriteria(*db, 1, "Screens", 2, 3, field, value, name,
                                                               ok);
  // Columns are offered by position and not by content: Note is NULL in this row and still
  // appears.
  EXPECT_EQ(offered, (QStringList{"DCGLw", "DCGLemc", "Note"}));
  EXPECT_EQ(preselected, 0) << "field 3 preselected";
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(value, 13.5);
  EXPECT_EQ(field, 4);
  EXPECT_EQ(name, "DCGLemc");
}

TEST(MARSSIMDecisionValue, AValueThatIsNoNumberGivesZeroAndAMissingTableNoWindow) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto db = AnalysisProject();
  QTimer::singleShot(0, [&] {
    auto *window = dynamic_cast<frmMARSSIMAnalysisBasedDecisionGoal *>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    // The preselected row is accepted as it stands: field 3, DCGLw, which holds 'x' for index 2.
    window->Command1->click();
  });
  long field = 3;
  double value = -1;
  std::string name;
  bool ok = true;
  plova::Create<MARSSIMSingleCustomValue>()->GetCustomCriteria(*db, 2, "Screens", 2, 3, field, value, name,
                                                               ok);
  EXPECT_FALSE(ok);
  EXPECT_DOUBLE_EQ(value, 0);
  EXPECT_EQ(name, "DCGLw");
  EXPECT_EQ(responder.promptTexts(), QStringList{"Value in DCGLw doesn't have a numerical value."});
  responder.clear();
  // No timer is set for this call. If a missing table still opened the window, nothing would
  // answer it and the test would hang.
  field = 7;
  name = "kept";
  value = -1;
  plova::Create<MARSSIMSingleCustomValue>()->GetCustomCriteria(*db, 1, "Missing", 2, 3, field, value, name,
                                                               ok);
  EXPECT_FALSE(ok);
  EXPECT_DOUBLE_EQ(value, 0);
  EXPECT_EQ(field, 7);
  EXPECT_EQ(name, "kept");
  ASSERT_EQ(responder.promptTexts().size(), 1);
  // The text between the two fixed ends depends on the database error, so only the ends are
  // compared.
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("An error ("));
  EXPECT_TRUE(responder.promptTexts()[0].endsWith(") has occurred.  Returning a zero for decision value."));
}

std::shared_ptr<dao::Database> ParameterProject() {
  auto db = kova::test::ScratchProject("parameters");
  db->Execute(
      "CREATE TABLE MARSSIM (Radionuclide TEXT, DCGLw TEXT, LBGR TEXT, Sigma TEXT, AF TEXT, DCGLemc TEXT, "
      "Alpha TEXT, Beta TEXT)");
  db->Execute("INSERT INTO MARSSIM VALUES ('Default', '1', '0.8', '0.2', '1', '1', '0.025', '0.2'), "
              "('Cs-137', '2', '2', '0.3', '1', '2', '0', '0.05'), ('Sr-90', '2', '1.9', 'wide', '3', '6', "
              "'0.05', '0.1'), ('Am-241', '2', '0', '0.3', '1', '2', '0.05', '0.05')");
  return db;
}

TEST(MARSSIMParameterEditor, TheCheckAndTheListsFollowTheTable) {
  auto db = ParameterProject();
  // Stored values do not always come up in the lists: Default's Beta of 0.2 shows as 0.01 and
  // Cs-137's Alpha of 0 as 0.05, while Sr-90 shows both as stored.
  const struct {
    const char *radionuclide;
    bool proceed;
    const char *alpha, *beta, *frame, *next;
  } cases[] = {{"Default", true, "0.025", "0.01", "General", "Next"},
               {"Cs-137", false, "0.05", "0.05", "Cs-137", "OK"},
               {"Sr-90", false, "0.05", "0.1", "Sr-90", "OK"},
               {"Am-241", false, "0.05", "0.05", "Am-241", "OK"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.radionuclide);
    frmMARSSIMEditData window;
    window.setDatabase(db.get());
    window.setMARSSIMRecordsetName("MARSSIM");
    window.setContaminantName(c.radionuclide);
    bool proceedShown = !c.proceed;
    kova::test::WhileShown(
        window,
        [&] {
          // Proceed is read while the window is open, because leaving through cmdExit makes it
          // false whatever the check had found.
          proceedShown = window.Proceed();
          EXPECT_EQ(window.cmdNext->isEnabled(), c.proceed);
          EXPECT_EQ(window.cmbAlpha->currentText(), c.alpha);
          EXPECT_EQ(window.cmbBeta->currentText(), c.beta);
          EXPECT_EQ(window.fraParameters->title(), c.frame);
          EXPECT_EQ(window.cmdNext->text(), c.next);
          // This holds for Default too, where the button is enabled.
          window.cmdNext->click(); // no action
          EXPECT_TRUE(window.isVisible());
          window.cmdExit->click();
        },
        [&] { window.ShowTheForm(); });
    EXPECT_EQ(proceedShown, c.proceed);
    EXPECT_FALSE(window.Proceed()) << "Cancel ends without proceed";
  }
  frmMARSSIMEditData sigma;
  sigma.setDatabase(db.get());
  sigma.setMARSSIMRecordsetName("MARSSIM");
  sigma.setContaminantName("Sr-90");
  // Loads the data without showing the window, so the values can be read directly.
  sigma.InitializeData();
  EXPECT_DOUBLE_EQ(sigma.SigmaValue(), 0) << "a sigma that is no number reads 0";
  EXPECT_EQ(sigma.lblDCGLemc->text(), "DCGLemc = 6");
}

} // namespace
