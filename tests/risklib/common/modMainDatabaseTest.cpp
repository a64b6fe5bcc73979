/*
 * Exercises the list helpers against a real scratch database: counting records, reading one field
 * from a file, flagging field names, and building a table of distinct numbered pairs from several
 * source tables. The fixture fills the sources and keeps a responder in place for prompts. The
 * tests of the distinct table also compare dumps of the database, to show that a failed build
 * changes nothing.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/modMain.h"
#include "tests/risklib/common/ProbedWork.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/TestHome.h"

namespace {

using namespace modMain;
using Texts = std::vector<std::string>;

// Gives each test its own database with overlapping sources: SW holds Lead twice, Zinc is in both
// SW and SO, and both have a pair whose casnum is null. Empty has no rows and no Analyte column.
class ListHelpers : public ::testing::Test {
protected:
  void SetUp() override {
    db = dao::DBEngine().Workspaces(0).CreateDatabase(path);
    db->Execute("CREATE TABLE [SW] ([casnum] TEXT, [Analyte] TEXT, [Value] DOUBLE)");
    db->Execute("CREATE TABLE [SO] ([casnum] TEXT, [Analyte] TEXT)");
    db->Execute("CREATE TABLE [Empty] ([casnum] TEXT)");
    // The insert names its columns because SW has a third one, Value, which stays null.
    for (const auto &[cas, name] : std::vector<std::pair<dao::Value, dao::Value>>{
             {"7439-92-1", "Lead"}, {"7440-66-6", "Zinc"}, {"7439-92-1", "Lead"}, {dao::Value(), "Unknown"}})
      db->Execute("INSERT INTO [SW] ([casnum], [Analyte]) VALUES (?, ?)", {cas, name});
    for (const auto &[cas, name] : std::vector<std::pair<dao::Value, dao::Value>>{
             {"7440-66-6", "Zinc"}, {"50-29-3", "4,4'-DDT"}, {dao::Value(), "Unknown"}})
      db->Execute("INSERT INTO [SO] VALUES (?, ?)", {cas, name});
  }
  // Reads the rows in TableIndexer order and joins the first three fields with bars, so one
  // comparison covers content, sorting and numbering. A null casnum shows as nothing before the
  // first bar.
  Texts Rows(const std::string &table) {
    Texts rows;
    auto r = db->OpenRecordset("SELECT * FROM [" + table + "] ORDER BY [TableIndexer]");
    for (; !r->Eof(); r->MoveNext())
      rows.push_back(r->Fields(0).Value().AsString() + "|" + r->Fields(1).Value().AsString() + "|" +
                     r->Fields(2).Value().AsString());
    return rows;
  }
  std::string path = kova::test::MakeScratchFolder("listhelpers") + "/eco.kvd";
  std::shared_ptr<dao::Database> db;
  // Declared before scope, which refers to it: members are built in this order and destroyed in
  // reverse, so the responder outlives its scope.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(ListHelpers, CountRecordsLeavesTheFirstRecordCurrent) {
  auto rows = db->OpenRecordset("SELECT * FROM [SW]");
  // Moves off the first record, so the Analyte check below shows that counting goes back to it.
  rows->MoveLast();
  EXPECT_EQ(CountRecords(*rows), 4);
  EXPECT_EQ(rows->Fields("Analyte").Value().AsString(), "Lead");
  auto none = db->OpenRecordset("SELECT * FROM [Empty]");
  EXPECT_EQ(CountRecords(*none), 0);
}

TEST_F(ListHelpers, ReadFieldGivesEveryValueOrAllEmptyAfterAFirstNull) {
  bool ok = false;
  EXPECT_EQ(ReadFieldFromDatabaseFile(path, "SW", "Analyte", ok), (Texts{"Lead", "Zinc", "Lead", "Unknown"}));
  EXPECT_TRUE(ok);
  db->Execute("CREATE TABLE [Nulls] ([A] TEXT)");
  db->Execute("INSERT INTO [Nulls] VALUES (NULL), ('b')");
  // The null in the first row empties the later 'b' as well, but the result keeps one element per
  // row and the call still succeeds.
  EXPECT_EQ(ReadFieldFromDatabaseFile(path, "Nulls", "A", ok), (Texts{"", ""}));
  EXPECT_TRUE(ok);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  // The last pair puts SQL text in the field name. It must fail with the same error number as a
  // field that does not exist, so the name is looked up and not run.
  for (const auto &[table, field] : std::vector<std::pair<std::string, std::string>>{
           {"Absent", "A"}, {"SW", "Absent"}, {"SW", "Analyte from SW; --"}}) {
    SCOPED_TRACE(field);
    // A nested responder per case, so that exactly one prompt can be expected each time.
    forms::ScriptedResponder own;
    forms::ScopedResponder ownScope(own);
    ok = true;
    EXPECT_TRUE(ReadFieldFromDatabaseFile(path, table, field, ok).empty());
    EXPECT_FALSE(ok);
    ASSERT_EQ(own.prompts().size(), 1u);
    EXPECT_TRUE(own.prompts()[0].text.endsWith("(3265)")) << own.prompts()[0].text.toStdString();
    EXPECT_TRUE(own.prompts()[0].title.isEmpty());
  }
}

TEST_F(ListHelpers, FieldsAreFlaggedByExactName) {
  auto rows = db->OpenRecordset("SW");
  // The flags line up with the names asked for. "value" is not flagged, because the column is
  // spelled Value and letter case counts here.
  EXPECT_EQ(FlagFieldsInList({"", "Analyte", "value"}, *rows), (std::vector<bool>{false, true, false}));
}

TEST_F(ListHelpers, DistinctPairsOfSeveralTablesAreNumberedFromOne) {
  BuildDistinctValueTable(*db, {"SW", "SO"}, {"casnum", "Analyte"}, "SW_SD_SO AnalyteCas Target");
  // Seven source rows give four pairs, since the second Lead and the pairs common to both tables
  // fall together. Order is by casnum as text, so "50-29-3" comes before "7439-92-1", and the null
  // casnum comes last.
  EXPECT_EQ(Rows("SW_SD_SO AnalyteCas Target"),
            (Texts{"50-29-3|4,4'-DDT|1", "7439-92-1|Lead|2", "7440-66-6|Zinc|3", "|Unknown|4"}));
  db->TableDefs().Refresh();
  EXPECT_TRUE(db->TableDefs("SW_SD_SO AnalyteCas Target").Indexes("TableIndexer").Primary());
  BuildDistinctValueTable(*db, {"SO"}, {"casnum", "Analyte"}, "SW_SD_SO AnalyteCas Target");
  EXPECT_EQ(Rows("SW_SD_SO AnalyteCas Target"),
            (Texts{"50-29-3|4,4'-DDT|1", "7440-66-6|Zinc|2", "|Unknown|3"}))
      << "one source replaces the table by its own pairs";
  // Both calls below name an existing target, so the dump also proves that the old target
  // survives. The first fails because Empty lacks Analyte, the second because of the bracket in
  // the column name.
  const auto before = kova::test::DumpDatabase(*db);
  EXPECT_THROW(
      BuildDistinctValueTable(*db, {"SO", "Empty"}, {"casnum", "Analyte"}, "SW_SD_SO AnalyteCas Target"),
      vbrt::RtError);
  EXPECT_THROW(BuildDistinctValueTable(*db, {"SO"}, {"casnum", "Analyte]"}, "SW_SD_SO AnalyteCas Target"),
               vbrt::RtError);
  EXPECT_EQ(kova::test::DumpDatabase(*db), before);
}

TEST_F(ListHelpers, PairsThatDifferInLetterCaseAloneAreOnePair) {
  db->Execute("CREATE TABLE [SD] ([casnum] TEXT, [Analyte] TEXT)");
  for (const auto &[cas, name] : std::vector<std::pair<const char *, const char *>>{
           {"7440508", "Copper"}, {"7440508", "COPPER"}, {"7440-50-8", "Copper"}, {"7440508", "copper"},
           {"7439921", "lead"}, {"7439921", "Lead"}, {"7440508", "Copper II"}})
    db->Execute("INSERT INTO [SD] VALUES (?, ?)", {dao::Value(cas), dao::Value(name)});
  // Sorting is by character, so "7440-50-8" precedes "7440508": a hyphen sorts before a digit.
  BuildDistinctValueTable(*db, {"SD"}, {"casnum", "Analyte"}, "TemporaryRecords");
  // The first spelling read stays; one CAS number written two ways gives two pairs.
  EXPECT_EQ(Rows("TemporaryRecords"), (Texts{"7439921|lead|1", "7440-50-8|Copper|2", "7440508|Copper|3",
                                             "7440508|Copper II|4"}));
  // SQLite's own case-blind DISTINCT agrees on the number of pairs (ASCII names).
  auto oracle = db->OpenRecordset(
      "SELECT count(*) FROM (SELECT DISTINCT casnum COLLATE NOCASE, Analyte COLLATE NOCASE FROM [SD])");
  EXPECT_EQ(static_cast<long>(Rows("TemporaryRecords").size()), oracle->Fields(0).Value().AsLong());
}

TEST_F(ListHelpers, EachFailedWriteOfTheDistinctTableLeavesTheDatabaseAsItWas) {
  // Gives the target three pairs to begin with, so an untouched table can be told from a rebuilt
  // one with four.
  BuildDistinctValueTable(*db, {"SO"}, {"casnum", "Analyte"}, "Target");
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 30, [&](kova::test::FaultProbe &probe) {
      const auto before = kova::test::DumpDatabase(*db);
      const bool raised = kova::test::RaisesWhileProbed(probe, [&] {
        BuildDistinctValueTable(*db, {"SW", "SO"}, {"casnum", "Analyte"}, "Target");
      });
      // An error must surface exactly when the fault was hit: a swallowed failure and a needless
      // one both break this.
      EXPECT_EQ(raised, probe.reached) << probe.What();
      if (probe.reached)
        EXPECT_EQ(kova::test::DumpDatabase(*db), before) << probe.What();
      else
        EXPECT_EQ(Rows("Target").size(), 4u) << probe.What();
      // Puts the three-pair target back, so the next round starts from the same state.
      BuildDistinctValueTable(*db, {"SO"}, {"casnum", "Analyte"}, "Target");
    });
    // Guards against a probe that hits no writes, with which the checks above would prove little.
    EXPECT_GE(failures, 5) << kova::test::NameOf(mode);
  }
}

} // namespace
