/*
 * Runs the toxicological editor on a small Chemical Parameters table and follows the values from
 * the recordset into the grid, through the check made on closing, and back into the table. The
 * fixture's Show queues a callback that changes the grid or reads it and then closes the window,
 * so the write-back takes place before Show returns. Tests that expect nothing to be written
 * compare a dump of the database from before with one from after. The check and the index lists
 * are also tested on their own, without showing a window.
 */
#include "risklib/ui/humanhealth/ToxicologicalEditor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QStringList>

#include <fstream>
#include <iterator>

#include "platform/dao/Database.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "risklib/ui/humanhealth/frmHHToxicologicalEditor.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TestHome.h"

namespace {

// Gives the number of the runtime error that f throws, or 0 when it throws nothing. Other
// exception types pass through and fail the test.
long ErrorOf(const std::function<void()> &f) {
  try {
    f();
  } catch (const vbrt::RtError &error) {
    return error.Number();
  }
  return 0;
}

class ToxicologicalEditorTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Each row holds five descriptive texts, then the values, then the key. In the grid the values
    // therefore begin at column 5, and Benzene, Lead and Arsenic are rows 1, 2 and 3.
    hhtest::MakeChemicalParameters(
        *db, {{"Benzene", "71432", "Organics", "YES", "Carcinogen", {"0.004", "0.055"}, 1},
              {"Lead", "7439921", "Inorganics", "No", "Noncarcinogen", {"1E-05"}, 2},
              {"Arsenic", "7440382", "Inorganics", "Yes", "Both", {"0.0003"}, 3}});
    editor.IndexedToxicologicalRecordSet = db->OpenRecordset("Chemical Parameters", dao::dbOpenTable);
  }
  // Shows the editor; `whileShown` looks at the window and then it is closed.
  void Show(std::function<void(frmHHToxicologicalEditor &)> whileShown, const std::string &report = "") {
    kova::test::AnswerNextModal<frmHHToxicologicalEditor>([whileShown](frmHHToxicologicalEditor &window) {
      whileShown(window);
      window.close();
    });
    editor.ShowTheToxicologicalEditor("", report);
  }
  std::shared_ptr<dao::Database> db = hhtest::MakeProjectDatabase("toxeditor");
  ToxicologicalEditor editor;
  // The responder must outlive the scope that refers to it, so it is declared first.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(ToxicologicalEditorTest, FiveDescriptiveFieldsAreFrozenAndTheKeyIsHidden) {
  QStringList header;
  int fixedCols = 0, rows = 0;
  bool reportButton = false;
  Show(
      [&](frmHHToxicologicalEditor &window) {
        for (int c = 0; c < 7; ++c)
          header << window.MSFlexGrid1->TextMatrix(0, c);
        fixedCols = window.MSFlexGrid1->FixedCols();
        rows = window.MSFlexGrid1->Rows();
        reportButton = window.Toolbar1->Button("AddToReport")->isVisible();
        EXPECT_EQ(window.MSFlexGrid1->Cols(), 39) << "39 fields shown, TableIndexer not";
        // Lead's value appears just as it was stored, not rewritten as 0.00001.
        EXPECT_EQ(window.MSFlexGrid1->TextMatrix(2, 5), "1E-05");
      },
      "/tmp/report.htm");
  EXPECT_EQ(header,
            (QStringList{"Names", "CAS", "ANATYPE", "VOL_ORG", "Type", "Oral RfD Water", "Oral SF Water"}));
  EXPECT_EQ(fixedCols, 5);
  // One header row and three chemicals.
  EXPECT_EQ(rows, 4);
  EXPECT_TRUE(reportButton);
  EXPECT_EQ(editor.Window()->RiskHelpContextID(), 4515);
  EXPECT_EQ(editor.Window()->windowTitle(), "Chemical Parameters");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// Names from the outside profile file reach the report as text, never as markup.
TEST_F(ToxicologicalEditorTest, AddToReportWritesTheCellsAsText) {
  // The name mixes a tag, an ampersand and quotation marks, so each of these characters has to be
  // escaped for the text to come out as expected.
  db->Execute("UPDATE [Chemical Parameters] SET [Names] = '<b>Tin & \"Co\"</b>' WHERE [TableIndexer] = 2");
  const std::string report = kova::test::MakeScratchFolder("toxeditorreport") + "/report.htm";
  Show([](frmHHToxicologicalEditor &window) { window.Toolbar1->ButtonClick("AddToReport"); }, report);
  std::ifstream in(report, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The title's own bold tags must stay as markup, while the same tag inside a cell must not: the
  // search for "<b>Tin" has to find nothing.
  EXPECT_NE(text.find("<br><b>Chemical Parameters</b>"), std::string::npos) << text.substr(0, 200);
  EXPECT_NE(text.find("&lt;b&gt;Tin &amp; &quot;Co&quot;&lt;/b&gt;"), std::string::npos);
  EXPECT_EQ(text.find("<b>Tin"), std::string::npos);
  // The report message is the only one, so the close that follows passed its check and wrote the
  // grid back without a complaint.
  EXPECT_EQ(responder.promptTexts(), QStringList{"Autodocumentation file updated."});
}

// Unlike the scenario check, this one accepts an empty cell, since a chemical may lack a value.
// Text and negative numbers get different messages.
TEST_F(ToxicologicalEditorTest, ValueColumnsHoldNumbersNotBelowZeroOrNothing) {
  const struct {
    const char *cell;
    const char *message; // nullptr: passes
  } cases[] = {
      {"-0.5",
       "An invalid entry '-0.5' occurred in column Oral RfD Water for Benzene.  Tox values must not be less "
       "than zero."},
      {"abc", "An invalid entry 'abc' occurred in column Oral RfD Water for Benzene."},
      {"0", nullptr},
      {"1E-05", nullptr},
      {"", nullptr},
  };
  for (const auto &c : cases) {
    forms::ScriptedResponder answers;
    forms::ScopedResponder answering(answers);
    frmHHToxicologicalEditor window;
    forms::FlexGrid grid;
    grid.SetRows(3);
    grid.SetCols(8);
    grid.SetTextMatrix(0, 5, "Oral RfD Water");
    grid.SetTextMatrix(1, 0, "Benzene");
    // Column 2 lies before the value columns, which start at 5, so -3 passes there even in the
    // cases that expect no message.
    grid.SetTextMatrix(1, 2, "-3"); // a descriptive column is never checked
    grid.SetTextMatrix(1, 5, c.cell);
    // The flag starts at the opposite of the expected result, so the check has to set it in both
    // directions.
    bool ok = c.message != nullptr;
    window.CheckToxicologicalEntries(grid, ok);
    EXPECT_EQ(ok, c.message == nullptr) << c.cell;
    EXPECT_EQ(answers.promptTexts(), c.message ? QStringList{c.message} : QStringList{}) << c.cell;
  }
}

TEST_F(ToxicologicalEditorTest, TheFirstFailingCellRowByRowIsNamedAndMadeCurrent) {
  frmHHToxicologicalEditor window;
  forms::FlexGrid grid;
  grid.SetRows(4);
  grid.SetCols(8);
  grid.SetTextMatrix(0, 5, "Oral RfD Water");
  grid.SetTextMatrix(0, 7, "Oral RfD Soil");
  grid.SetTextMatrix(2, 0, "Lead");
  grid.SetTextMatrix(3, 0, "Arsenic");
  // The two bad cells tell the search order apart: row by row, row 2 column 7 comes first; column
  // by column, row 3 column 5 would. Only the first is reported and made current.
  grid.SetTextMatrix(2, 7, "-1");
  grid.SetTextMatrix(3, 5, "-2");
  bool ok = true;
  window.CheckToxicologicalEntries(grid, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{"An invalid entry '-1' occurred in column Oral RfD Soil for Lead.  Tox values must not be "
                  "less than zero."});
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Col(), 7);
}

TEST_F(ToxicologicalEditorTest, TheListsGrowFromZeroAndRefuseReadsOutsideThem) {
  ToxicologicalEditor fresh;
  // Error 9 is Visual Basic's "Subscript out of range". A list that was never set has no entry 0
  // either.
  EXPECT_EQ(ErrorOf([&] { fresh.FieldsToSuppress(0); }), 9) << "never set";
  // Setting entry 3 makes the list four long; entries 0 to 2 are filled with empty text. Entry 4
  // is still outside.
  fresh.setFieldsToSuppress(3, "CAS");
  // A negative index is ignored on writing but raises error 9 on reading.
  fresh.setFieldsToSuppress(-1, "ignored");
  EXPECT_EQ(fresh.FieldsToSuppress(0), "");
  EXPECT_EQ(fresh.FieldsToSuppress(2), "");
  EXPECT_EQ(fresh.FieldsToSuppress(3), "CAS");
  EXPECT_EQ(ErrorOf([&] { fresh.FieldsToSuppress(4); }), 9);
  EXPECT_EQ(ErrorOf([&] { fresh.FieldsToSuppress(-1); }), 9);
  fresh.setToxicologicalIndexesToShow(2, 7);
  // Setting a lower entry afterwards must not shorten the list: entry 2 keeps its 7, and the gap
  // at 1 reads as 0.
  fresh.setToxicologicalIndexesToShow(0, 5);
  EXPECT_EQ(fresh.ToxicologicalIndexesToShow(0), 5);
  EXPECT_EQ(fresh.ToxicologicalIndexesToShow(1), 0);
  EXPECT_EQ(fresh.ToxicologicalIndexesToShow(2), 7);
  EXPECT_EQ(ErrorOf([&] { fresh.ToxicologicalIndexesToShow(3); }), 9);
}

TEST_F(ToxicologicalEditorTest, ClosingWritesTheGridBack) {
  Show([](frmHHToxicologicalEditor &window) {
    // What an edit in place would leave in the grid.
    window.MSFlexGrid1->SetTextMatrix(3, 5, "0.0004");
  });
  auto check =
      db->OpenRecordset("SELECT [Oral RfD Water], [Oral SF Water] FROM [Chemical Parameters] ORDER BY "
                        "[TableIndexer]");
  // Ordered by the key, Arsenic (3) is the last record.
  check->MoveLast();
  EXPECT_EQ(check->Fields(0).Value().AsString(), "0.0004");
  // The grid can only show a Null as an empty cell. The write-back must not turn that into empty
  // text, which would be a different value in the table.
  EXPECT_TRUE(check->Fields(1).Value().IsNull()) << "a Null shown empty stays Null";
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  EXPECT_NO_THROW(editor.IndexedToxicologicalRecordSet->MoveFirst()) << "the caller's recordset stays open";
}

// A profile file holding "NA" would keep the window open for good: the analyst is asked and
// may leave without the write-back; No keeps the window.
TEST_F(ToxicologicalEditorTest, AFailedCheckAsksAndLeavesWithoutWriting) {
  db->Execute("UPDATE [Chemical Parameters] SET [Oral SF Water] = 'NA' WHERE [TableIndexer] = 2");
  // The dump is taken after the "NA" is stored, so it is the state that has to survive both
  // closes.
  const auto before = kova::test::DumpDatabase(*db);
  // OK answers the invalid entry message and No the question, which keeps the window open. The
  // second close, made by Show, gets the default answers.
  responder.queueMessage(forms::vbOK);
  responder.queueMessage(forms::vbNo);
  bool stillOpen = false;
  Show([&](frmHHToxicologicalEditor &window) {
    // A valid change in Benzene's row gives a write-back something to write; without it the
    // unchanged dump would prove little.
    window.MSFlexGrid1->SetTextMatrix(1, 5, "0.9");
    window.close();
    stillOpen = window.isVisible();
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(kova::test::DumpDatabase(*db), before) << "Yes at the second close: nothing written";
  const QString invalid = "An invalid entry 'NA' occurred in column Oral SF Water for Lead.";
  const QString question = "Do you want to close the chemical parameters without writing the grid back?";
  EXPECT_EQ(responder.promptTexts(), (QStringList{invalid, question, invalid, question}));
}

// A grid that could not be filled (the key among the frozen fields) is never written back.
TEST_F(ToxicologicalEditorTest, AnIncompleteGridIsNotWrittenBack) {
  // The key is the first column here, so it falls among the five frozen fields and would have to
  // be hidden and frozen at once. The grid cannot be filled with such a table.
  db->Execute(
      "CREATE TABLE [Keyed First] ([TableIndexer] LONG, [Names] TEXT, [CAS] TEXT, [A] TEXT, [B] TEXT, "
      "[C] TEXT)");
  db->Execute("INSERT INTO [Keyed First] VALUES (1, 'Benzene', '71432', 'a', 'b', '1')");
  editor.IndexedToxicologicalRecordSet = db->OpenRecordset("Keyed First", dao::dbOpenTable);
  const auto before = kova::test::DumpDatabase(*db);
  // The callback does nothing; the close in Show is what could trigger a write-back.
  Show([](frmHHToxicologicalEditor &) {});
  EXPECT_EQ(kova::test::DumpDatabase(*db), before);
  // The list must be known to have an entry before its first one is read.
  ASSERT_FALSE(responder.promptTexts().isEmpty());
  EXPECT_EQ(responder.promptTexts()[0],
            "User is requesting a field to be both hidden and fixed at the same time. This is not allowed.");
}

TEST_F(ToxicologicalEditorTest, NoRecordsetShowsNoWindow) {
  ToxicologicalEditor fresh;
  // The fixture's editor already has a recordset, so a fresh one is used. Its window exists after
  // the call but was not shown.
  fresh.ShowTheToxicologicalEditor("", "");
  ASSERT_NE(fresh.Window(), nullptr);
  EXPECT_FALSE(fresh.Window()->isVisible());
}

TEST_F(ToxicologicalEditorTest, EachFailedWriteOfTheWriteBackLeavesTheTableAsItWas) {
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 20, [&](kova::test::FaultProbe &probe) {
      // A run in which no fault is reached ends with the new values stored, so both cells are set
      // back before each run. Otherwise a later run might find nothing changed.
      db->Execute("UPDATE [Chemical Parameters] SET [Oral RfD Water] = '0.004' WHERE [TableIndexer] = 1");
      db->Execute("UPDATE [Chemical Parameters] SET [Oral RfD Water] = '0.0003' WHERE [TableIndexer] = 3");
      const auto before = kova::test::DumpDatabase(*db);
      forms::ScriptedResponder answers;
      forms::ScopedResponder answering(answers);
      // The probe is armed only after the values are reset and dumped, so that a fault hits the
      // editor's writes and not the preparation.
      probe.Arm();
      Show([](frmHHToxicologicalEditor &window) {
        // Two rows are changed so that a failure after the first write would show as a
        // half-updated table if the write-back were not undone.
        window.MSFlexGrid1->SetTextMatrix(1, 5, "0.005");
        window.MSFlexGrid1->SetTextMatrix(3, 5, "0.0004");
      });
      probe.Disarm();
      if (probe.reached) {
        EXPECT_EQ(kova::test::DumpDatabase(*db), before) << probe.What();
        ASSERT_EQ(answers.promptTexts().size(), 1) << probe.What();
        // Only the end of the message is compared, because its beginning depends on the error.
        EXPECT_TRUE(answers.promptTexts()[0].endsWith(
            " has occurred while updating the recordset. Terminating . . ."));
      } else {
        // When the fault was not reached, the write-back has to have gone through: the table
        // differs and no message appears.
        EXPECT_NE(kova::test::DumpDatabase(*db), before) << probe.What();
        EXPECT_TRUE(answers.promptTexts().isEmpty()) << probe.What();
      }
    });
    // At least one run must have met a fault, or the checks for failed writes would never have
    // been made.
    EXPECT_GT(failures, 0) << kova::test::NameOf(mode);
  }
}

} // namespace
