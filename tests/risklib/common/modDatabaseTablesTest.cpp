/*
 * These tests cover the routines that work on whole tables: copying one between databases,
 * creating indexes, deleting, opening with a message, and measuring text width. The fixture fills
 * a source table whose layout, indexes and row numbers differ from what a copy should have, and
 * puts an unrelated table of the same name into the target. A copy must either replace that table
 * completely or leave it as it was, which is checked by comparing dumps, also with failing writes.
 * The index tests reuse the same two databases.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStringList>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Field.h"
#include "platform/dao/Index.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "tests/risklib/common/ProbedWork.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/TestHome.h"

namespace {

using namespace modDatabaseRoutines;
using kova::test::DumpDatabase;

// The type is one of the layer's field type constants, such as dao::dbText.
struct FieldMade {
  std::string name;
  int type;
};

// A table made through the layer's definitions, with a primary unique index "NameKey" on
// its first field and a plain index named "TableIndexer".
void MakeSource(dao::Database &db, const std::string &name, const std::vector<FieldMade> &fields) {
  // The list may not be empty, since its first and last entries are used for the indexes. The
  // second index is put on the last field, whatever that field is called.
  auto table = db.CreateTableDef(name);
  for (const FieldMade &f : fields) {
    auto field = table->CreateField(f.name, f.type);
    field->SetAllowZeroLength(true);
    table->Fields().Append(field);
  }
  auto key = table->CreateIndex("NameKey");
  key->Fields().Append(key->CreateField(fields[0].name));
  key->SetPrimary(true);
  key->SetUnique(true);
  table->Indexes().Append(key);
  // It has the name of the index that is primary in a copy, but here it is a plain one, so a copy
  // cannot simply take it over.
  auto own = table->CreateIndex("TableIndexer");
  own->Fields().Append(own->CreateField(fields.back().name));
  table->Indexes().Append(own);
  db.TableDefs().Append(table);
}

class TableCopy : public ::testing::Test {
protected:
  void SetUp() override {
    source = dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/source.kvd");
    target = dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/target.kvd");
    MakeSource(*source, "Benchmarks",
               {{"Analyte", dao::dbText},
                {"kovaCasNumbers", dao::dbText},
                {"Value", dao::dbDouble},
                {"TableIndexer", dao::dbLong}});
    auto rows = source->OpenRecordset("Benchmarks", dao::dbOpenTable);
    struct Row {
      dao::Value analyte, cas, value;
      long indexer;
    };
    // The numbers 7, 3 and 9 are neither consecutive nor ascending, so a copy that kept them or
    // sorted by them would be noticed. The rows also bring a Null, an empty text as key and a
    // number with a fraction.
    for (const Row &r : {Row{"4,4'-DDT", "50-29-3", 12.5, 7}, Row{"Lead", dao::Value(), dao::Value(), 3},
                         Row{"", "x", 0.25, 9}}) {
      rows->AddNew();
      rows->Set("Analyte", r.analyte);
      rows->Set("kovaCasNumbers", r.cas);
      rows->Set("Value", r.value);
      rows->Set("TableIndexer", dao::Value(r.indexer));
      rows->Update();
    }
    rows->Close();
    // The old table has the same name but another layout, so it is clear at once whether it was
    // replaced.
    target->Execute("CREATE TABLE [Benchmarks] ([Old] TEXT)");
    target->Execute("INSERT INTO [Benchmarks] VALUES ('kept until replaced')");
  }
  std::string folder = kova::test::MakeScratchFolder("tablecopy");
  std::shared_ptr<dao::Database> source, target;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(TableCopy, CopyTakesTheStoredTableLayoutAndNumbersTheRowsInReadingOrder) {
  ASSERT_TRUE(CopyTablesBetweenDatabases(*source, "Benchmarks", *target, "Benchmarks"));
  // The definitions are read again because the copy has replaced the table behind this name.
  target->TableDefs().Refresh();
  dao::TableDef &copy = target->TableDefs("Benchmarks");
  // Four source fields become three: kovaCasNumbers is not carried over, and Value changes from
  // Double to text.
  ASSERT_EQ(copy.Fields().Count(), 3);
  const std::vector<std::pair<std::string, int>> layout = {
      {"Analyte", dao::dbText}, {"Value", dao::dbText}, {"TableIndexer", dao::dbLong}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(copy.Fields(i).Name(), layout[i].first);
    EXPECT_EQ(copy.Fields(i).Type(), layout[i].second) << layout[i].first;
  }
  EXPECT_TRUE(copy.Indexes("TableIndexer").Primary());
  EXPECT_FALSE(copy.Indexes("NameKey").Primary()) << "only TableIndexer is primary in a copy";
  EXPECT_TRUE(copy.Indexes("NameKey").Unique());

  auto rows = target->OpenRecordset("SELECT * FROM [Benchmarks] ORDER BY [TableIndexer]");
  struct Expected {
    dao::Value analyte, value;
    // Numbers follow the order in which the rows were added: 7, 3, 9 become 1, 2, 3. Sorted by the
    // old numbers, Lead would have come first.
    long indexer;
  } expected[] = {{"4,4'-DDT", "12.5", 1}, {"Lead", dao::Value(), 2}, {"", "0.25", 3}};
  for (const Expected &e : expected) {
    ASSERT_FALSE(rows->Eof());
    EXPECT_EQ(rows->Fields("Analyte").Value(), e.analyte);
    EXPECT_EQ(rows->Fields("Value").Value(), e.value) << "numbers are kept as their text; Null stays empty";
    EXPECT_EQ(rows->Fields("TableIndexer").Value().AsLong(), e.indexer);
    rows->MoveNext();
  }
  EXPECT_TRUE(rows->Eof());
  bool ok = false;
  EXPECT_EQ(LookupEcoValue(*target, "Benchmarks", "Analyte", "4,4'-DDT", "Value", ok), 12.5);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(TableCopy, TextOfAnyLengthIsCopied) {
  const std::string longText(5000, 'x');
  // Number 3 in the source is the Lead row. It is the second one read, so the copy is asked for
  // number 2 below.
  source->Execute("UPDATE [Benchmarks] SET [Analyte] = ? WHERE [TableIndexer] = 3", {dao::Value(longText)});
  ASSERT_TRUE(CopyTablesBetweenDatabases(*source, "Benchmarks", *target, "Copy"));
  auto rows = target->OpenRecordset("SELECT [Analyte] FROM [Copy] WHERE [TableIndexer] = 2");
  EXPECT_EQ(rows->Fields(0).Value().AsString(), longText);
}

TEST_F(TableCopy, SystemTablesAreNotCopiedButOtherCasesAre) {
  source->Execute("CREATE TABLE [MSysX] ([A] TEXT)");
  source->Execute("CREATE TABLE [msysY] ([A] TEXT)");
  // The target has a table of that name too, so the dump would show if the refused copy had
  // removed or replaced it.
  target->Execute("CREATE TABLE [MSysX] ([Mine] TEXT)");
  const auto before = DumpDatabase(*target);
  EXPECT_FALSE(CopyTablesBetweenDatabases(*source, "MSysX", *target, "MSysX"));
  EXPECT_EQ(DumpDatabase(*target), before);
  // The system prefix is matched with its case, so "msysY" counts as an ordinary table.
  EXPECT_TRUE(CopyTablesBetweenDatabases(*source, "msysY", *target, "msysY"));
  target->TableDefs().Refresh();
  EXPECT_NE(target->TableDefs().Find("msysY"), nullptr);
}

TEST_F(TableCopy, AMissingSourceOrATableOntoItselfChangesNothing) {
  const auto before = DumpDatabase(*target);
  EXPECT_FALSE(CopyTablesBetweenDatabases(*source, "Absent", *target, "Benchmarks"));
  EXPECT_EQ(DumpDatabase(*target), before) << "the old table is only replaced by a complete copy";
  const auto sourceBefore = DumpDatabase(*source);
  // Source and target are the same table, and replacing it would remove the very rows to be
  // copied. The call returns false and leaves it alone.
  EXPECT_FALSE(CopyTablesBetweenDatabases(*source, "Benchmarks", *source, "Benchmarks"));
  EXPECT_EQ(DumpDatabase(*source), sourceBefore);
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << "the copy is silent";
}

TEST_F(TableCopy, EachFailedWriteLeavesTheTargetAsItWas) {
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 100, [&](kova::test::FaultProbe &probe) {
      const auto before = DumpDatabase(*target);
      // The dump is taken before arming and the results are read after disarming, so only the copy
      // runs under the fault.
      probe.Arm();
      const bool copied = CopyTablesBetweenDatabases(*source, "Benchmarks", *target, "Benchmarks");
      probe.Disarm();
      if (probe.reached) {
        EXPECT_FALSE(copied) << probe.What();
        EXPECT_EQ(DumpDatabase(*target), before) << probe.What();
      } else {
        EXPECT_TRUE(copied) << probe.What();
        // Four lines: the field names and three rows.
        EXPECT_EQ(DumpDatabase(*target).at("Benchmarks").size(), 4u) << probe.What();
        // The next run starts again from the old table.
        target->TableDefs().Delete("Benchmarks");
        target->Execute("CREATE TABLE [Benchmarks] ([Old] TEXT)");
        target->Execute("INSERT INTO [Benchmarks] VALUES ('kept until replaced')");
      }
    });
    // More than three runs must have met a fault, so the failures reach past the first few writes
    // of a copy.
    EXPECT_GT(failures, 3) << kova::test::NameOf(mode);
  }
}

class IndexCreation : public TableCopy {};

TEST_F(IndexCreation, IndexesAreNamedAfterTheirField) {
  // The table and its first field share a name on purpose: the index "Names" looked up below is
  // named after the field.
  source->Execute("CREATE TABLE [Names] ([Names] TEXT, [Description] TEXT)");
  CreatePrimaryIndex(*source, "Names", "Names");
  CreateFieldIndex(*source, "Names", "Description");
  // Asking again for an index on the same field is accepted without an error. The primary one is
  // stricter and raises when it already exists.
  CreateFieldIndex(*source, "Names", "Description");
  source->TableDefs().Refresh();
  dao::TableDef &table = source->TableDefs("Names");
  EXPECT_TRUE(table.Indexes("Names").Primary());
  EXPECT_FALSE(table.Indexes("Description").Primary());
  EXPECT_FALSE(table.Indexes("Description").Unique());
  EXPECT_THROW(CreatePrimaryIndex(*source, "Names", "Names"), vbrt::RtError) << "an index already there";
  struct Refused {
    const char *table, *field;
  };
  // In turn: no such table, no such field, and a name containing the closing bracket. Both
  // routines raise for all three.
  for (const Refused &r : {Refused{"Absent", "Names"}, Refused{"Names", "Absent"}, Refused{"Names", "x]"}}) {
    SCOPED_TRACE(std::string(r.table) + "." + r.field);
    EXPECT_THROW(CreatePrimaryIndex(*source, r.table, r.field), vbrt::RtError);
    EXPECT_THROW(CreateFieldIndex(*source, r.table, r.field), vbrt::RtError);
  }
}

TEST_F(IndexCreation, AFailedIndexWriteRaisesAndMakesNoIndex) {
  source->Execute("CREATE TABLE [Names] ([Names] TEXT)");
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 10, [&](kova::test::FaultProbe &probe) {
      const bool raised =
          kova::test::RaisesWhileProbed(probe, [&] { CreatePrimaryIndex(*source, "Names", "Names"); });
      // The index is looked for in definitions read anew, so the answer does not come from a list
      // made before the call.
      source->TableDefs().Refresh();
      const bool made = source->TableDefs("Names").Indexes().Find("Names") != nullptr;
      EXPECT_EQ(raised, probe.reached) << probe.What();
      EXPECT_EQ(made, !probe.reached) << probe.What();
      // A successful run leaves the index behind. It is deleted because creating it a second time
      // would raise even without a fault.
      if (made)
        source->TableDefs("Names").Indexes().Delete("Names");
    });
    EXPECT_GT(failures, 0) << kova::test::NameOf(mode);
  }
}

TEST_F(TableCopy, DeleteTableAndOpenRecordsetReportThroughTheirFlag) {
  bool ok = false;
  DeleteTable(*target, "Benchmarks", ok);
  EXPECT_TRUE(ok);
  // The second call finds no table. It clears the flag and gives no message, unlike the opening
  // routine below.
  DeleteTable(*target, "Benchmarks", ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  auto rows = OpenRecordsetWithMessage("Benchmarks", *source, ok);
  ASSERT_TRUE(ok);
  // Seek needs a current index and a recordset opened on a table, so a query result would not do
  // here.
  rows->SetIndex("NameKey");
  rows->Seek("=", dao::Value("Lead"));
  EXPECT_FALSE(rows->NoMatch()) << "a table gives a recordset that seeks";
  CloseRecordset(*rows);
  EXPECT_EQ(OpenRecordsetWithMessage("Absent", *source, ok), nullptr);
  EXPECT_FALSE(ok);
  // The one prompt comes from opening the missing table, so the two deletions and the successful
  // opening were silent.
  EXPECT_EQ(responder.promptTexts().size(), 1);
}

TEST(TextWidth, IsTheDefaultFontsAdvanceInTwips) {
  EXPECT_EQ(MeasureTextWidth(""), 0);
  // Twips at 96 dpi: 1440 / 96 = 15 per pixel of advance.
  const QFontMetricsF metrics(QGuiApplication::font());
  // The tolerance of 15 twips is one pixel and leaves room for rounding. An advance of 30.4 pixels
  // is 456 twips, so results from 441 to 471 would pass.
  for (const char *text : {"Lead", "Arsenic - Lead Value", "W"})
    EXPECT_NEAR(MeasureTextWidth(text), 15 * metrics.horizontalAdvance(QString::fromLatin1(text)), 15)
        << text;
  EXPECT_GT(MeasureTextWidth("WWWW"), MeasureTextWidth("W"));
}

} // namespace
