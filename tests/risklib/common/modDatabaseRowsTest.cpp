/*
 * These tests cover the routines that work on rows: finding field positions, collecting and
 * listing values, selecting by a list of keys, storing single values and merging one row from
 * another database. A helper builds a numbered benchmark table and another reads a column back in
 * the order of those numbers, so expected results are plain lists. The merge fixture extends the
 * row fixture with a source database whose values carry a prefix, which shows where a row came
 * from. Routines that write are also run with failing writes, and the table must then equal the
 * dump taken before the call.
 */
#include <gtest/gtest.h>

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
using Texts = std::vector<std::string>;

// A benchmark table in the stored layout: Analyte, Value (prefix + "1.5", "2.5" ...),
// TableIndexer numbered 1...
void MakeBenchmarks(dao::Database &db, const std::string &table, const Texts &analytes,
                    const std::string &valuePrefix = "") {
  // The definition is completed first, with its fields and index, and only then appended to the
  // database. The inserts below need the table to exist, so they come last.
  auto made = db.CreateTableDef(table);
  for (const char *field : {"Analyte", "Value"}) {
    auto text = made->CreateField(field, dao::dbText);
    // Several tests store the empty text in these fields, so zero length has to be allowed.
    text->SetAllowZeroLength(true);
    made->Fields().Append(text);
  }
  auto indexer = made->CreateField("TableIndexer", dao::dbLong);
  // The field numbers itself, although the inserts below give the numbers explicitly. The merge
  // test relies on it when an added row takes the number after the highest.
  indexer->SetAttributes(dao::dbAutoIncrField);
  made->Fields().Append(indexer);
  auto index = made->CreateIndex("TableIndexer");
  index->Fields().Append(index->CreateField("TableIndexer"));
  index->SetPrimary(true);
  made->Indexes().Append(index);
  db.TableDefs().Append(made);
  // The first row, i = 0, gets the value "1.5" and the number 1; with the prefix "new " the value
  // is "new 1.5".
  for (size_t i = 0; i < analytes.size(); ++i)
    db.Execute("INSERT INTO [" + table + "] VALUES (?, ?, ?)",
               {dao::Value(analytes[i]), dao::Value(valuePrefix + std::to_string(i + 1) + ".5"),
                dao::Value(long(i + 1))});
}

// Reads one column sorted by TableIndexer, so position 0 is the row with the lowest number. Null
// is written as "<null>", which keeps it apart from a stored empty text.
Texts Column(dao::Database &db, const std::string &table, const std::string &field) {
  Texts values;
  auto rows = db.OpenRecordset("SELECT [" + field + "] FROM [" + table + "] ORDER BY [TableIndexer]");
  for (; !rows->Eof(); rows->MoveNext())
    values.push_back(rows->Fields(0).Value().IsNull() ? "<null>" : rows->Fields(0).Value().AsString());
  return values;
}

// Every test gets a fresh table of five analytes numbered 1 to 5, and its own responder for the
// messages.
class RowRoutines : public ::testing::Test {
protected:
  void SetUp() override {
    db = dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/rows.kvd");
    MakeBenchmarks(*db, "SW", {"4,4'-DDT", "Lead", "Zinc", "Copper", "Nickel"});
  }
  std::string folder = kova::test::MakeScratchFolder("dbrows");
  std::shared_ptr<dao::Database> db;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(RowRoutines, FieldPositionsAreExactAndCaseSensitive) {
  // Positions count from 0: Analyte, Value, TableIndexer. A name that differs only in case is not
  // found and gives -1.
  auto rows = db->OpenRecordset("SW");
  EXPECT_EQ(FieldIndexInRecordset(*rows, "Analyte"), 0);
  EXPECT_EQ(FieldIndexInRecordset(*rows, "TableIndexer"), 2);
  EXPECT_EQ(FieldIndexInRecordset(*rows, "analyte"), -1);
}

TEST(CollectSelectedIndexes, TakesTheValueOfEachSelectedMatchedName) {
  const Texts first = {"Lead", "Zinc", "Lead"}, values = {"k1", "k2", "k3"};
  // The flags belong to the third argument and the values to the first. Zinc is selected and
  // stands second in the first list, which gives "k2"; Tin is selected but unmatched; Lead is
  // matched but not selected.
  EXPECT_EQ(CollectSelectedIndexes(first, {true, true, false}, {"Zinc", "Tin", "Lead"}, values), Texts{"k2"});
  // Lead occurs twice in the first list, at positions 0 and 2. The first one counts, so the result
  // has "k1" and not "k3".
  EXPECT_EQ(CollectSelectedIndexes(first, {true, true, true}, {"Lead", "Tin", "Zinc"}, values),
            (Texts{"k1", "k2"}))
      << "an unmatched name adds nothing; the first equal name wins";
  EXPECT_TRUE(CollectSelectedIndexes(first, {false}, {"Lead"}, values).empty());
}

TEST_F(RowRoutines, ListFieldValuesSkipsEmptyAndNullValues) {
  db->Execute("CREATE TABLE [Choices] ([Surface Water Choices] TEXT)");
  bool ok = false;
  // With no rows the result is a list of one empty text, not an empty list. Callers cannot tell
  // from its size that nothing was read; the flag has to tell them.
  EXPECT_EQ(ListFieldValues(*db, "Choices", "Surface Water Choices", ok), Texts{""});
  EXPECT_FALSE(ok) << "nothing read leaves the preset";
  // The first value is Null and the second the empty text. Both are left out, and the other two
  // keep their order.
  for (const dao::Value &v : {dao::Value(), dao::Value(""), dao::Value("ORNL"), dao::Value("EPA Region 4")})
    db->Execute("INSERT INTO [Choices] VALUES (?)", {v});
  EXPECT_EQ(ListFieldValues(*db, "Choices", "Surface Water Choices", ok), (Texts{"ORNL", "EPA Region 4"}));
  EXPECT_TRUE(ok);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  // The successful call above left the flag true, so it is reset before the failing one.
  ok = false;
  EXPECT_EQ(ListFieldValues(*db, "Choices", "Absent", ok), Texts{""});
  EXPECT_FALSE(ok);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{QString::fromStdString("Cannot open Choices in " + db->Name() +
                                               ".  The ecological risk component may need to be set up "
                                               "(again if necessary).")});
}

TEST_F(RowRoutines, SelectRowsByKeyListFindsQuotedKeysAndLongLists) {
  bool ok = true;
  // The third key would close the quotes and the list if it were pasted into the SQL. As a value
  // it matches no row, so only the two real keys are found.
  auto rows = SelectRowsByKeyList({"4,4'-DDT", "Zinc", "x') OR ('1'='1"}, *db, "SW", "Analyte", ok);
  ASSERT_NE(rows, nullptr);
  Texts found;
  for (; !rows->Eof(); rows->MoveNext())
    found.push_back(rows->Fields("Analyte").Value().AsString());
  EXPECT_EQ(found, (Texts{"4,4'-DDT", "Zinc"}));
  // A chain of one comparison per key would pass the engine's expression depth here.
  Texts many(3000, "absent");
  // Only the last of the 3001 keys has a row, so finding Nickel proves that the whole list takes
  // part in the search.
  many.push_back("Nickel");
  rows = SelectRowsByKeyList(many, *db, "SW", "Analyte", ok);
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->Fields("Analyte").Value().AsString(), "Nickel");
  EXPECT_TRUE(ok);
  // An empty list raises here, while the routine that copies rows returns false for one.
  EXPECT_THROW(SelectRowsByKeyList({}, *db, "SW", "Analyte", ok), vbrt::RtError);
  // A field name that ends the bracket gives a null recordset, a cleared flag and a message. That
  // is the only prompt so far, so the calls before it were silent.
  EXPECT_EQ(SelectRowsByKeyList({"Lead"}, *db, "SW", "Analyte] FROM [SW]; --", ok), nullptr);
  EXPECT_FALSE(ok);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith(
      "There has been an error retrieving data from the source file.  It may be necessary to restup the "
      "ecological risk assessment.  "));
}

TEST_F(RowRoutines, WriteListIntoFieldFillsTheRestWithEmptyText) {
  // Three texts for five rows: the first three are filled in the order of the list, and the
  // remaining two lose their old values to the empty text.
  WriteListIntoField(*db, "SW", "Value", {"a", "b", "c"});
  EXPECT_EQ(Column(*db, "SW", "Value"), (Texts{"a", "b", "c", "", ""}));
  const auto before = DumpDatabase(*db);
  // Six texts do not fit five rows. The call raises, and the dump shows that not even the first
  // five were written.
  EXPECT_THROW(WriteListIntoField(*db, "SW", "Value", Texts(6, "z")), vbrt::RtError);
  EXPECT_EQ(DumpDatabase(*db), before) << "a list longer than the table writes nothing";
  EXPECT_THROW(WriteListIntoField(*db, "SW", "Absent", {"a"}), vbrt::RtError);
}

TEST_F(RowRoutines, EachFailedWriteOfTheListLeavesTheTableAsItWas) {
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 20, [&](kova::test::FaultProbe &probe) {
      // Puts known texts into all five rows before the probed call, so a run does not depend on
      // what the one before it left behind.
      WriteListIntoField(*db, "SW", "Value", {"1", "2", "3", "4", "5"});
      const auto before = DumpDatabase(*db);
      const bool raised = kova::test::RaisesWhileProbed(probe, [&] {
        WriteListIntoField(*db, "SW", "Value", {"Surface", "Water"});
      });
      // The routine must raise exactly when a fault was hit: a failure may not be swallowed, and a
      // run without one may not raise.
      EXPECT_EQ(raised, probe.reached) << probe.What();
      if (probe.reached)
        EXPECT_EQ(DumpDatabase(*db), before) << probe.What();
      else
        EXPECT_EQ(Column(*db, "SW", "Value"), (Texts{"Surface", "Water", "", "", ""})) << probe.What();
    });
    // The call rewrites five rows, so at least that many runs must have met a failing write.
    EXPECT_GE(failures, 5) << kova::test::NameOf(mode);
  }
}

TEST_F(RowRoutines, StoredValuesGoIntoTheRowThatTheIndexFinds) {
  // The stores look up their row through the named index, so the recordset is opened on the table
  // itself. The key is passed as text even though the index is on a Long field.
  auto rows = db->OpenRecordset("SW", dao::dbOpenTable);
  StoreDoubleValue(0.125, *rows, "TableIndexer", "2", "Value");
  StoreStringValue("Pb", *rows, "TableIndexer", "2", "Analyte");
  StoreLongValue(7, *rows, "TableIndexer", "5", "Value");
  // Value is a text field, so the numbers are kept as their text, 0.125 as "0.125" and 7 as "7".
  // The rows in between are untouched.
  EXPECT_EQ(Column(*db, "SW", "Value"), (Texts{"1.5", "0.125", "3.5", "4.5", "7"}));
  EXPECT_EQ(Column(*db, "SW", "Analyte")[1], "Pb");
  // A key without a row raises, whereas the missing field below only gives a message and stores
  // nothing.
  EXPECT_THROW(StoreDoubleValue(1, *rows, "TableIndexer", "99", "Value"), vbrt::RtError);
  const auto before = DumpDatabase(*db);
  StoreDoubleValue(1, *rows, "TableIndexer", "1", "Absent");
  StoreStringValue("x", *rows, "TableIndexer", "1", "Absent");
  EXPECT_EQ(DumpDatabase(*db), before);
  // The two messages are not identical: the one for a Double ends in a full stop and a space, the
  // one for a String does not.
  EXPECT_EQ(responder.promptTexts(), QStringList({"Could not find field called Absent in table of SW. ",
                                                  "Could not find field called Absent in table of SW"}));
  for (const forms::PromptRequest &prompt : responder.prompts())
    EXPECT_TRUE(prompt.title.isEmpty()) << "the missing field message has no title of its own";
}

// A text field takes the empty text, a field of numbers Null (it cannot hold a text).
TEST_F(RowRoutines, AnEmptyValueIsTheEmptyTextOfATextFieldAndNullOfANumberField) {
  auto numbers = db->CreateTableDef("Typed");
  numbers->Fields().Append(numbers->CreateField("Key", dao::dbText));
  numbers->Fields().Append(numbers->CreateField("Number", dao::dbDouble));
  // The index bears the name of its field, and that name is what the store below passes to find
  // the row.
  auto index = numbers->CreateIndex("Key");
  index->Fields().Append(index->CreateField("Key"));
  numbers->Indexes().Append(index);
  db->TableDefs().Append(numbers);
  db->Execute("INSERT INTO [Typed] VALUES ('a', 2.5)");
  auto typed = db->OpenRecordset("Typed", dao::dbOpenTable);
  StoreEmptyValue(*typed, "Key", "a", "Number");
  auto rows = db->OpenRecordset("SW", dao::dbOpenTable);
  StoreEmptyValue(*rows, "TableIndexer", "3", "Value");
  EXPECT_EQ(Column(*db, "SW", "Value"), (Texts{"1.5", "2.5", "", "4.5", "5.5"}));
  EXPECT_TRUE(db->OpenRecordset("SELECT Number FROM Typed")->Fields(0).Value().IsNull());
  EXPECT_THROW(StoreEmptyValue(*rows, "TableIndexer", "99", "Value"), vbrt::RtError) << "no row";
  // As with the other stores, a missing field is reported by a message and does not raise.
  StoreEmptyValue(*rows, "TableIndexer", "1", "Absent");
  EXPECT_EQ(responder.promptTexts(), QStringList({"Could not find field called Absent in table of SW"}));
}

TEST_F(RowRoutines, AFailedStoreRaisesAndChangesNothing) {
  // One recordset serves all the runs, so a store that failed must leave it usable for the next
  // one.
  auto rows = db->OpenRecordset("SW", dao::dbOpenTable);
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 5, [&](kova::test::FaultProbe &probe) {
      const auto before = DumpDatabase(*db);
      const bool raised = kova::test::RaisesWhileProbed(
          probe, [&] { StoreStringValue("Pb", *rows, "TableIndexer", "2", "Analyte"); });
      EXPECT_EQ(raised, probe.reached) << probe.What();
      if (probe.reached)
        EXPECT_EQ(DumpDatabase(*db), before) << probe.What();
      else
        EXPECT_EQ(Column(*db, "SW", "Analyte")[1], "Pb");
      // Puts the old name back after each run, so that the next one again has a real change to
      // make.
      StoreStringValue("Lead", *rows, "TableIndexer", "2", "Analyte");
    });
    // Exactly one run per mode meets a fault, so a store makes a single write that can fail.
    EXPECT_EQ(failures, 1) << kova::test::NameOf(mode);
  }
}

class RowMerge : public RowRoutines {
protected:
  void SetUp() override {
    RowRoutines::SetUp();
    source = dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/eco.kvd");
    // Lead, 4,4'-DDT and Arsenic get "new 1.5", "new 2.5" and "new 3.5". Their numbers differ from
    // those in the target, which shows whether a merge takes the number along.
    MakeBenchmarks(*source, "SW", {"Lead", "4,4'-DDT", "Arsenic"}, "new ");
  }
  // Opens both tables anew for each merge. The rows are matched on Analyte, a field without an
  // index in these tables.
  void Merge(const std::string &sourceKey, const std::string &targetKey) {
    auto from = source->OpenRecordset("SW", dao::dbOpenTable);
    auto to = db->OpenRecordset("SW", dao::dbOpenTable);
    UpdateTableFromSource(*source, *from, "Analyte", sourceKey, *db, *to, "Analyte", targetKey);
  }
  std::shared_ptr<dao::Database> source;
};

TEST_F(RowMerge, TheTargetRowIsReplacedAddedOrDeleted) {
  // The cases build on one another and their order matters. 4,4'-DDT is in both tables and is
  // replaced in place; Arsenic is only in the source and is added; Zinc is only in the target and
  // is deleted; Tin is in neither and changes nothing.
  struct Case {
    const char *sourceKey, *targetKey;
    Texts analytes, values;
  } cases[] = {
      {"4,4'-DDT",
       "4,4'-DDT",
       {"4,4'-DDT", "Lead", "Zinc", "Copper", "Nickel"},
       {"new 2.5", "2.5", "3.5", "4.5", "5.5"}},
      {"Arsenic",
       "Arsenic",
       {"4,4'-DDT", "Lead", "Zinc", "Copper", "Nickel", "Arsenic"},
       {"new 2.5", "2.5", "3.5", "4.5", "5.5", "new 3.5"}},
      {"Zinc",
       "Zinc",
       {"4,4'-DDT", "Lead", "Copper", "Nickel", "Arsenic"},
       {"new 2.5", "2.5", "4.5", "5.5", "new 3.5"}},
      {"Tin",
       "Tin",
       {"4,4'-DDT", "Lead", "Copper", "Nickel", "Arsenic"},
       {"new 2.5", "2.5", "4.5", "5.5", "new 3.5"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sourceKey);
    Merge(c.sourceKey, c.targetKey);
    EXPECT_EQ(Column(*db, "SW", "Analyte"), c.analytes);
    EXPECT_EQ(Column(*db, "SW", "Value"), c.values);
  }
  // Arsenic has number 3 in the source but gets 6 here, one after the five original rows. Deleting
  // Zinc does not renumber the rows that stay.
  EXPECT_EQ(Column(*db, "SW", "TableIndexer").back(), "6") << "an added row takes the next number";
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(RowMerge, TablesOfOtherFieldsAreNotMerged) {
  // Wide has four fields against three and fails on the count. Renamed has the right count but a
  // different second name, so it gets as far as the comparison of names.
  source->Execute("CREATE TABLE [Wide] ([Analyte] TEXT, [Value] TEXT, [TableIndexer] INTEGER, [More] TEXT)");
  source->Execute("CREATE TABLE [Renamed] ([Analyte] TEXT, [Amount] TEXT, [TableIndexer] INTEGER)");
  const auto before = DumpDatabase(*db);
  for (const char *table : {"Wide", "Renamed"}) {
    auto from = source->OpenRecordset(table, dao::dbOpenTable);
    auto to = db->OpenRecordset("SW", dao::dbOpenTable);
    UpdateTableFromSource(*source, *from, "Analyte", "Lead", *db, *to, "Analyte", "Lead");
  }
  EXPECT_EQ(DumpDatabase(*db), before);
  const std::string tables = " of " + source->Name() + " and SW of " + db->Name() + " Terminating update.";
  EXPECT_EQ(responder.promptTexts(),
            QStringList({QString::fromStdString("Different number of fields for Wide" + tables),
                         QString::fromStdString("Inconsistent field names for Renamed" + tables)}));
}

TEST_F(RowMerge, EachFailedWriteLeavesTheTargetAsItWas) {
  // The three keys cover the three kinds of change: Lead is replaced, Arsenic added and Zinc
  // deleted.
  for (const char *key : {"Lead", "Arsenic", "Zinc"}) {
    for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
      const long failures = kova::test::ProbeEveryWrite(mode, 5, [&](kova::test::FaultProbe &probe) {
        const auto before = DumpDatabase(*db);
        const bool raised = kova::test::RaisesWhileProbed(probe, [&] { Merge(key, key); });
        EXPECT_EQ(raised, probe.reached) << key << " " << probe.What();
        if (probe.reached)
          EXPECT_EQ(DumpDatabase(*db), before) << key << " " << probe.What();
        else
          EXPECT_NE(DumpDatabase(*db), before) << key;
      });
      EXPECT_GE(failures, 1) << key << " " << kova::test::NameOf(mode);
      // The run that succeeded changed the table, so it is built again for the next mode and key;
      // otherwise Zinc, for one, would already be gone.
      db->Execute("DROP TABLE [SW]");
      MakeBenchmarks(*db, "SW", {"4,4'-DDT", "Lead", "Zinc", "Copper", "Nickel"});
    }
  }
}

} // namespace
