// The decision criterion of a custom analysis: the value fields offered, the chosen field's
// value of the contaminant's record, and every way it gives none (said, value 0, not ok).
#include "risklib/custom/SingleCustomValue.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ui/custom/frmAnalysisBasedDecisionGoal.h"
#include "tests/risklib/custom/CustomTestSupport.h"

namespace {

// Field positions, counted from 0, are Name 0, CAS 1, SoilRBC 2, Note 3, Zero 4 and TableIndexer
// 5; the expected field numbers in the tests rest on this order. Record 1 (Lead) holds a number, a
// text and a zero, record 2 (Zinc) a NULL and an empty text.
std::shared_ptr<dao::Database> AnalysisProject() {
  auto db = kova::test::ScratchProject("customcriterion");
  db->Execute("CREATE TABLE Screens (Name TEXT, CAS TEXT, SoilRBC TEXT, Note TEXT, Zero TEXT, TableIndexer "
              "INTEGER)");
  db->Execute("CREATE UNIQUE INDEX TableIndexer ON Screens (TableIndexer)");
  db->Execute("INSERT INTO Screens VALUES ('Lead', '7439921', '400', 'ND', '0', 1), ('Zinc', '', NULL, "
              "'', '0', 2)");
  return db;
}

// value starts at -1, so a 0 found after the call must have been written by it.
struct Answer {
  QStringList offered;
  double value = -1;
  long field = -1;
  std::string name;
  bool ok = false;
};

// Picks line `line` of the list (-1: none) and clicks OK (a second OK after a refusal).
Answer Choose(dao::Database &db, long record, long casField, int line, long preselected = -1) {
  Answer answer;
  // GetCustomCriteria blocks while its window is open, so the clicks are queued beforehand and run
  // from the window's event loop. The captured answer is still alive then, because the call has
  // not returned.
  QTimer::singleShot(0, [&answer, line] {
    auto *window = dynamic_cast<frmAnalysisBasedDecisionGoal *>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    for (int k = 0; k < window->List1->count(); ++k)
      answer.offered << window->List1->item(k)->text();
    // The window has to survive this close, since the steps below go on using it as an open one.
    window->close(); // refused
    window->List1->setCurrentRow(line);
    window->Command1->click();
    // Still visible means that OK was refused, as with line -1. Taking the first line then lets
    // the window close; otherwise the modal call would not return.
    if (window->isVisible()) {
      window->List1->setCurrentRow(0);
      window->Command1->click();
    }
  });
  // field goes in as the preselection and comes back as the position of the chosen field. Setting
  // it after queuing the clicks is early enough, as they run only inside the call below.
  answer.field = preselected;
  // The names and CAS positions are counted from 1 but field from 0: casField 2 leaves out CAS,
  // while choosing SoilRBC gives field 2.
  plova::Create<SingleCustomValue>()->GetCustomCriteria(db, record, "Screens", 1, casField, answer.field,
                                                        answer.value, answer.name, answer.ok);
  return answer;
}

TEST(CustomCriterion, TheValueFieldsAreOfferedAndTheChosenValueComesBack) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto db = AnalysisProject();
  const Answer rbc = Choose(*db, 1, 2, 0);
  EXPECT_EQ(rbc.offered, (QStringList{"SoilRBC", "Note", "Zero"})) << "names, CAS and TableIndexer left out";
  EXPECT_TRUE(rbc.ok);
  EXPECT_DOUBLE_EQ(rbc.value, 400);
  EXPECT_EQ(rbc.field, 2);
  EXPECT_EQ(rbc.name, "SoilRBC");
  const Answer zero = Choose(*db, 1, 2, 2);
  EXPECT_TRUE(zero.ok) << "zero is a value";
  EXPECT_DOUBLE_EQ(zero.value, 0);
  // A CAS position that is no field ("(none)") offers the CAS field too.
  EXPECT_EQ(Choose(*db, 1, -1, 0).offered, (QStringList{"CAS", "SoilRBC", "Note", "Zero"}));
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
}

TEST(CustomCriterion, OkWithoutAChoiceIsRefusedWithItsMessage) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto db = AnalysisProject();
  const Answer answer = Choose(*db, 1, 2, -1);
  // Comparing the whole list also proves that the second OK raised no further message.
  EXPECT_EQ(responder.promptTexts(), QStringList{"You must select a criterion source for the data screen."});
  EXPECT_TRUE(answer.ok) << "the second OK, with the first line, took its value";
  EXPECT_EQ(answer.name, "SoilRBC");
}

TEST(CustomCriterion, TheLineMadeCurrentByTheFocusIsNoChoice) {
  // The main program passes field 0 (the names field, not offered): the list opens with no
  // selection. Taking the focus makes its first line current without selecting it; OK then
  // asks for a choice instead of taking that line as the goal.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto db = AnalysisProject();
  Answer answer;
  QTimer::singleShot(0, [&answer] {
    auto *window = dynamic_cast<frmAnalysisBasedDecisionGoal *>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->List1->selectedItems().isEmpty());
    // sendEvent delivers at once, so the current row can be checked right after it, and the test
    // does not depend on the desktop giving the window real focus.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(window->List1, &focus);
    ASSERT_EQ(window->List1->currentRow(), 0) << "the focus made the first line current";
    window->Command1->click();
    answer.offered << (window->isVisible() ? "still open" : "closed");
    // setSelected leaves the current row at 0, so the current line is SoilRBC while the selected
    // one is Zero. Reading the current row would give 400 instead of 0.
    window->List1->item(2)->setSelected(true);
    window->Command1->click();
  });
  answer.field = 0;
  plova::Create<SingleCustomValue>()->GetCustomCriteria(*db, 1, "Screens", 1, 2, answer.field, answer.value,
                                                        answer.name, answer.ok);
  EXPECT_EQ(responder.promptTexts(), QStringList{"You must select a criterion source for the data screen."});
  EXPECT_EQ(answer.offered, QStringList{"still open"});
  EXPECT_TRUE(answer.ok);
  EXPECT_EQ(answer.name, "Zero") << "the selected line, not the current one";
  EXPECT_EQ(answer.field, 4);
  EXPECT_DOUBLE_EQ(answer.value, 0);
}

TEST(CustomCriterion, NoValueNoNumberOrNoRecordGiveZeroAndSaySo) {
  const struct {
    long record;
    int line;
    const char *message;
  } cases[] = {
      {2, 0, "Value in SoilRBC doesn't have a value."},
      {1, 1, "Value in Note doesn't have a numerical value."},
      {2, 1, "Value in Note doesn't have a numerical value."},
      // An unmatched contaminant (record 0) gives no value instead of an error.
      {0, 0, "The table Screens has no row 0."},
  };
  auto db = AnalysisProject();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.message);
    // A new responder for each case keeps the messages of earlier cases out of the comparison
    // below.
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    const Answer answer = Choose(*db, c.record, 2, c.line);
    EXPECT_FALSE(answer.ok);
    EXPECT_DOUBLE_EQ(answer.value, 0);
    EXPECT_EQ(responder.promptTexts(), QStringList{c.message});
  }
}

TEST(CustomCriterion, ATableWithoutValueFieldsShowsNoWindow) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto db = kova::test::ScratchProject("customnamesonly");
  db->Execute("CREATE TABLE NamesOnly (Name TEXT, TableIndexer INTEGER)");
  db->Execute("CREATE UNIQUE INDEX TableIndexer ON NamesOnly (TableIndexer)");
  // value and ok start unlike the expected results, so the checks prove that both are written even
  // when no window opens. Choose would not do here, as its queued clicks need a window.
  long field = 0;
  double value = -1;
  std::string name;
  bool ok = true;
  plova::Create<SingleCustomValue>()->GetCustomCriteria(*db, 1, "NamesOnly", 1, -1, field, value, name, ok);
  EXPECT_FALSE(ok);
  EXPECT_DOUBLE_EQ(value, 0);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"The analysis NamesOnly has no field of values to choose a decision goal from."});
}

} // namespace
