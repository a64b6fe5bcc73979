/*
 * Checks the set-up that copies the ecological tables of a source database into a project. A test
 * writes a source file, runs the set-up through the fixture with a matcher that answers in place
 * of the user, and reads the project back by query or as a dump. The first fixture covers what a
 * successful copy holds. The derived one starts from a project already set up and mostly shows
 * that a refused, cancelled or failed run leaves it as it was. Prompts and progress labels are
 * recorded in the fixture, so both are cleared where an earlier run would disturb a comparison.
 */
#include "risklib/ecological/EcoTableCopy.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "platform/dao/Constants.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Field.h"
#include "platform/dao/Index.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ecological/EcologicalTables.h"
#include "tests/risklib/ecological/EcoTestSupport.h"
#include "tests/support/DatabaseProbe.h"

namespace {

using Texts = std::vector<std::string>;

// Reads in binary mode, so that the comparison before and after a run sees the stored bytes
// without any newline translation.
std::string Bytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class EcoTableCopyTest : public ::testing::Test {
protected:
  // The lists count from 1: element 0 only fills the place, and names[i] belongs with cas[i], so
  // both need the same length. An empty CAS number leaves the name alone to find the contaminant.
  // The matcher takes the place of the matching dialog, and reset = false asks the set-up to leave
  // the project alone.
  EcoContaminantScan::Results Run(const std::string &source, const Texts &names, const Texts &cas,
                                  const EcoContaminantScan::Matcher &matcher, bool reset = true) {
    EcoTableCopy::Inputs inputs;
    inputs.chemicalDatabaseName = source;
    inputs.project = project.get();
    inputs.resetToxicologicalData = reset;
    inputs.recordSetNames = {"", "Ecological SW Benchmarks", "Ecological SD Benchmarks",
                             "Ecological SO Benchmarks", "Ecological BIO Benchmarks"};
    inputs.fieldNames = {"", "casnum", "Analyte"};
    inputs.contaminantNames = names;
    inputs.casNumbers = cas;
    return EcoTableCopy::ProcessEcologicalSetup(inputs, progress.Sink(), matcher);
  }
  // Copper, arsenic (by its CAS number), Arsenic (by name), Pyrene and Tin.
  EcoContaminantScan::Results RunStandard(const std::string &source) {
    // Two entries lead to the same Arsenic rows, which lets the subset test check that a row is
    // not copied twice. Tin is in no benchmark table of the source, so a contaminant without a
    // match is part of every standard run.
    return Run(source, {"", "Copper", "arsenic", "Arsenic", "Pyrene", "Tin"},
               {"", "7440508", "7440382", "", "", "7440315"}, ecotest::RegisterProposals());
  }
  std::vector<std::string> ProjectTables() {
    std::vector<std::string> names;
    project->TableDefs().Refresh();
    for (const auto &t : project->TableDefs())
      if (t->Name().rfind("MSys", 0) != 0 && t->Name().rfind("kova", 0) != 0)
        names.push_back(t->Name());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Held by shared pointer so that a test can swap in another project; Run takes whichever project
  // is current when it is called.
  std::shared_ptr<dao::Database> project = ecotest::ScratchProject("eco-copy");
  ecotest::RecordedProgress progress;
  forms::ScriptedResponder responder;
  // Declared after the responder it refers to: members are built in this order and destroyed in
  // reverse, so the scope ends before its responder does.
  forms::ScopedResponder scope{responder};
};

TEST_F(EcoTableCopyTest, ElevenTablesAreCopiedWholeAsTextNumberedAnewWithTheirOwnIndexes) {
  const std::string source = ecotest::WriteEcoFile("copy-whole");
  const auto results = RunStandard(source);
  // The prompts are printed on failure because a refused run gives its reason there. Stopping here
  // also keeps the later lookups from running on tables that were not copied.
  ASSERT_TRUE(results.riskSetupComplete) << responder.promptTexts().join("\n").toStdString();
  for (const std::string &table : ecotables::WholeTablesInCopyOrder())
    EXPECT_NE(project->TableDefs().Find(table), nullptr) << table;
  const dao::TableDef &physical = project->TableDefs("Ecological Physical Parameters");
  ASSERT_EQ(physical.Fields().Count(), 3);
  const char *names[] = {"Parameter", "Value", "TableIndexer"};
  // Value is a Double in the source and Text in the project: a whole copy turns the source's
  // fields into text and adds only its own numbering as a Long.
  const int types[] = {dao::dbText, dao::dbText, dao::dbLong};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(physical.Fields(i).Name(), names[i]);
    EXPECT_EQ(physical.Fields(i).Type(), types[i]) << names[i];
  }
  EXPECT_TRUE(physical.Fields("Value").AllowZeroLength());
  // Attributes is a set of bits, so the mask picks out the auto-number bit and ignores others that
  // may be set with it.
  EXPECT_EQ(physical.Fields("TableIndexer").Attributes() & dao::dbAutoIncrField, dao::dbAutoIncrField);
  // The new numbering carries the primary key, which is why the indexes brought over from the
  // source must not be primary.
  EXPECT_TRUE(physical.Indexes("TableIndexer").Primary() && physical.Indexes("TableIndexer").Unique());
  EXPECT_FALSE(physical.Indexes("Parameter").Primary());
  // The source's primary key over its own numbering stays an index, and the table is whole.
  EXPECT_FALSE(physical.Indexes("PrimaryKey").Primary());
  // The numbers are compared as the text they became: 100.0 reads back as 100 and 0.0 as 0.
  // Ordering by TableIndexer shows that the rows keep the source's order and are numbered from 1.
  EXPECT_EQ(ecotest::Rows(*project,
                          "SELECT Parameter, Value, TableIndexer FROM [Ecological Physical Parameters] "
                          "ORDER BY TableIndexer"),
            (Texts{"Water Type|0|1", "Hardness|100|2", "pH|7.8|3", "Sediment Organic Carbon content|0.01|4",
                   "Soil Organic Carbon content|0.01|5"}));
  // The source table has three fields, ID, Version and Date; the fourth value, the last 1, is the
  // numbering that the copy adds.
  EXPECT_EQ(ecotest::Rows(*project, "SELECT * FROM [Ecological Benchmark Version]"),
            (Texts{"1|4.1|5/12/2004|1"}));
  EXPECT_FALSE(
      project->TableDefs("Ecological Terrestrial Exposure Parameters SSL").Indexes("CommonName").Primary());
  // Element 4 is the fifth row. The source lists only three soil choices and no Biota order at
  // all, so both fields are Null there and must not turn into empty text.
  EXPECT_EQ(ecotest::Rows(*project, "SELECT [Soil Choices], [Biota], TableIndexer FROM "
                                    "[Ecological Benchmark Hierarchies] ORDER BY TableIndexer")[4],
            "<null>|<null>|5")
      << "Nulls stay Null";
  EXPECT_EQ(progress.labels.back(), EcoTableCopy::kFinished);
}

TEST_F(EcoTableCopyTest, BenchmarkSubsetsHoldTheRegisteredRowsOnceWithTheirOwnTypes) {
  const std::string source = ecotest::WriteEcoFile("copy-subsets");
  RunStandard(source);
  // Here TableIndexer is a field of the source table itself, and the subset keeps its numbers:
  // Arsenic is row 5 and Copper row 1 of the source, not 1 and 2 of the subset.
  EXPECT_EQ(ecotest::Rows(*project,
                          "SELECT Analyte, [NAWQC- Acute], TableIndexer FROM [Ecological SW Benchmarks] "
                          "ORDER BY Analyte"),
            (Texts{"Arsenic|0.34|5", "Copper|0.013|1"}))
      << "two contaminants registered to one row give it once";
  // Zinc is in the source table but no contaminant is registered to it, so it is left out.
  EXPECT_EQ(
      ecotest::Rows(*project, "SELECT Analyte, Organics FROM [Ecological SD Benchmarks] ORDER BY Analyte"),
      (Texts{"Copper|False", "Pyrene|True"}))
      << "Arsenic stands only in the surface water and soil tables";
  EXPECT_EQ(ecotest::Rows(*project, "SELECT Analyte FROM [Ecological SO Benchmarks] ORDER BY Analyte"),
            (Texts{"Arsenic", "Copper", "Pyrene"}));
  EXPECT_EQ(ecotest::Rows(*project, "SELECT Analyte FROM [Ecological BIO Benchmarks] ORDER BY Analyte"),
            (Texts{"Copper", "Pyrene"}));
  const dao::TableDef &sw = project->TableDefs("Ecological SW Benchmarks");
  // Unlike the whole tables, the subsets keep the source's field types, so a benchmark stays a
  // number and Organics a yes or no.
  EXPECT_EQ(sw.Fields("NAWQC- Acute").Type(), dao::dbDouble);
  EXPECT_EQ(project->TableDefs("Ecological SD Benchmarks").Fields("Organics").Type(), dao::dbBoolean);
  EXPECT_TRUE(sw.Indexes("Analyte").Primary() && sw.Indexes("Analyte").Unique());
}

TEST_F(EcoTableCopyTest, TheCombinedListStaysInTheSourcesPrivateCopyAndTheFileIsUntouched) {
  ecotest::EcoFileOptions options;
  // The two changes test how the list merges rows: one name in two letter cases with the same CAS
  // number, and one name whose CAS number is written with and without hyphens.
  options.more = [](dao::Database &db) {
    db.Execute("UPDATE [Ecological BIO Benchmarks] SET Analyte = 'COPPER' WHERE Analyte = 'Copper'");
    db.Execute("INSERT INTO [Ecological SO Benchmarks] (Analyte, casnum) VALUES ('Lead', '7439-92-1')");
  };
  const std::string source = ecotest::WriteEcoFile("copy-list", options);
  // Taken before the run, since the set-up builds its list while it works on this source and the
  // file must not show it.
  const std::string before = Bytes(source);
  ASSERT_TRUE(RunStandard(source).riskSetupComplete);
  EXPECT_EQ(Bytes(source), before);
  // Opening the same source again reaches the private copy that the set-up worked in, where its
  // list can still be read although the file has not changed.
  auto copy = dao::DBEngine().Workspaces(0).OpenPrivateCopy(source);
  // The intermediate table must be gone once the list is finished.
  EXPECT_EQ(copy->TableDefs().Find("TemporaryRecordsTemp"), nullptr);
  const dao::TableDef &list = copy->TableDefs("TemporaryRecords");
  ASSERT_EQ(list.Fields().Count(), 3);
  EXPECT_EQ(list.Fields(0).Name(), "casnum");
  EXPECT_EQ(list.Fields(1).Name(), "Analyte");
  EXPECT_TRUE(list.Indexes("TableIndexer").Primary());
  // Copper and COPPER with one CAS number are one row; Lead with its CAS number written two
  // ways is two rows. Rows in CAS number then name order, numbered from 1.
  EXPECT_EQ(ecotest::Rows(*copy, "SELECT * FROM TemporaryRecords ORDER BY TableIndexer"),
            (Texts{"129000|Pyrene|1", "50293|4,4'-DDT|2", "7439-92-1|Lead|3", "7439921|Lead|4",
                   "7440382|Arsenic|5", "7440382|ARSENIC III|6", "7440439|Cadmium|7", "7440508|Copper|8",
                   "7440666|Zinc|9", "87865|Pentachlorophenol|10"}));
  // The copied row keeps the spelling of its own table, COPPER, although the contaminant was given
  // as Copper.
  EXPECT_EQ(ecotest::Rows(*project, "SELECT Analyte FROM [Ecological BIO Benchmarks] ORDER BY Analyte"),
            (Texts{"COPPER", "Pyrene"}))
      << "rows are chosen by name without regard to letter case";
}

TEST_F(EcoTableCopyTest, WithoutResetNothingIsOpenedOrWritten) {
  const auto before = kova::test::DumpDatabase(*project);
  // The path leads to no file, so a run that tried to open it could not pass unnoticed: the checks
  // below allow no prompt and no label but the one for termination.
  const auto results =
      Run("/nowhere/eco_toxdata.mdb", {"", "Copper"}, {"", ""}, ecotest::RegisterProposals(), false);
  EXPECT_FALSE(results.riskSetupComplete);
  // The one element is the filler at place 0; no contaminant was added after it.
  EXPECT_EQ(results.officiallyRegistered.size(), 1u) << "the result lists stay empty";
  EXPECT_EQ(kova::test::DumpDatabase(*project), before);
  EXPECT_EQ(progress.labels, Texts{EcoTableCopy::kTerminated});
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// Starts each test from a project with a complete set-up, so that "nothing was written" means the
// earlier tables are still there unchanged, not merely that the project is empty.
class HostileSource : public EcoTableCopyTest {
protected:
  // A complete set-up first; the hostile run must leave it as it is.
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test compares against a
    // half-made baseline.
    ASSERT_TRUE(RunStandard(ecotest::WriteEcoFile("hostile-good")).riskSetupComplete);
    good = kova::test::DumpDatabase(*project);
    // Drops what the good run recorded; otherwise its labels and prompts would count towards the
    // run under test.
    responder.clear();
    progress = {};
  }
  // Expects exactly one prompt with exactly this text, so the responder must be empty on entry;
  // tests that call this in a loop clear it before each call.
  void ExpectRefused(const std::string &source, const std::string &message) {
    const auto results = RunStandard(source);
    EXPECT_FALSE(results.riskSetupComplete);
    EXPECT_EQ(responder.promptTexts(), QStringList{QString::fromStdString(message)})
        << responder.promptTexts().join("\n").toStdString();
    EXPECT_EQ(kova::test::DumpDatabase(*project), good) << "the previous set-up is intact";
  }
  // The project's content before the run under test. It must be taken again whenever the project
  // is replaced.
  kova::test::DatabaseDump good;
};

// Every table the set-up reads that the file lacks is named, with the template that shows
// them, before anything is copied.
TEST_F(HostileSource, EveryMissingTableIsNamedWithTheTemplateAndNothingIsWritten) {
  // The ending shared by the messages below. The folder is asked for at run time because it
  // depends on the installation.
  const std::string fix =
      "The template eco_toxdata.mdb in " + forms::AppPaths::installDataFolder().toStdString() +
      " shows the tables and fields KOVA reads, and the help (F1) describes them. Nothing "
      "was copied into the project.";
  struct Case {
    std::set<std::string> without;
    std::string says;
  };
  // The message does not follow the order of the set: sorted by name, the second case would begin
  // with the SW benchmarks, yet its text begins with Web Resources. The cases also cover the
  // wording for one table, for two joined by "and", and for three with a comma.
  const Case cases[] = {
      {{"Ecological Web Resources"}, "it has no table \"Ecological Web Resources\". "},
      {{"Ecological SW Benchmarks", "Ecological Terrestrial Exposure Parameters SSL",
        "Ecological Web Resources"},
       "it lacks the tables \"Ecological Web Resources\", \"Ecological Terrestrial Exposure Parameters SSL\" "
       "and \"Ecological SW Benchmarks\". "},
      {{"Ecological Population Model Parameters", "Ecological BIO Benchmarks"},
       "it lacks the tables \"Ecological Population Model Parameters\" and \"Ecological BIO Benchmarks\". "},
  };
  int k = 0;
  for (const Case &c : cases) {
    responder.clear();
    ecotest::EcoFileOptions options;
    options.withoutTables = c.without;
    // The counter gives each case its own folder hint.
    const std::string source = ecotest::WriteEcoFile("hostile-missing-" + std::to_string(++k), options);
    ExpectRefused(source,
                  "The ecological parameters database " + source + " cannot be used: " + c.says + fix);
  }
}

TEST_F(HostileSource, DuplicateAnalytesOfARegisteredNameAreRefused) {
  ecotest::EcoFileOptions options;
  options.more = [](dao::Database &db) {
    // The source table already holds Pyrene, Copper and Zinc, so the new row is the fourth and
    // clashes with row 2. The names differ only in letter case, which shows that the check ignores
    // case; the message quotes the later spelling.
    db.Execute("INSERT INTO [Ecological SD Benchmarks] (Analyte, casnum) VALUES ('COPPER', '7440508')");
  };
  const std::string source = ecotest::WriteEcoFile("hostile-duplicates", options);
  // Refused with the rows named before anything is copied or matched.
  ExpectRefused(source,
                "The ecological parameters database " + source +
                    " cannot be used: in its table \"Ecological SD Benchmarks\", rows 2 and 4 both have "
                    "the \"Analyte\" \"COPPER\". Keep one row per name. Nothing was copied into the "
                    "project.");
}

TEST_F(HostileSource, TextInANumericFieldIsRefused) {
  ecotest::EcoFileOptions options;
  options.more = [](dao::Database &db) {
    // The engine accepts text in a field declared as Double, so the field type alone does not keep
    // such a value out and the set-up has to check the values it reads.
    db.Execute("UPDATE [Ecological SW Benchmarks] SET [NAWQC- Acute] = 'abc' WHERE Analyte = 'Copper'");
  };
  const std::string source = ecotest::WriteEcoFile("hostile-text", options);
  ExpectRefused(source,
                "The ecological parameters database " + source +
                    " cannot be used: in its table \"Ecological SW Benchmarks\", row 1 (\"Copper\"), the "
                    "field \"NAWQC- Acute\" holds \"abc\", which is not a number. Write a number there, "
                    "or leave the cell empty (NULL). Nothing was copied into the project.");
}

// The language reads "&H10" as 16 and "1d1" as 10; a laboratory file means no number by them.
TEST_F(HostileSource, AHexadecimalOrDExponentTextInANumericFieldIsRefused) {
  for (const std::string text : {"&H10", "1d1"}) {
    ecotest::EcoFileOptions options;
    options.more = [text](dao::Database &db) {
      db.Execute("UPDATE [Ecological SW Benchmarks] SET [NAWQC- Acute] = '" + text +
                 "' WHERE Analyte = 'Copper'");
    };
    const std::string source = ecotest::WriteEcoFile("hostile-radix", options);
    // Clears the prompt of the previous text, as ExpectRefused compares the whole list.
    responder.clear();
    ExpectRefused(source,
                  "The ecological parameters database " + source +
                      " cannot be used: in its table \"Ecological SW Benchmarks\", row 1 (\"Copper\"), "
                      "the field \"NAWQC- Acute\" holds \"" +
                      text +
                      "\", which is not a number. Write a number there, or leave the cell empty "
                      "(NULL). Nothing was copied into the project.");
  }
}

// A yes or no is True, False or a decimal number, as the readers take it: "&H1" is neither.
TEST_F(HostileSource, AHexadecimalYesOrNoIsRefused) {
  ecotest::EcoFileOptions options;
  options.more = [](dao::Database &db) {
    // Picks the first row by position; it is the one for Pyrene, which the message names.
    db.Execute("UPDATE [Ecological SD Benchmarks] SET [Organics] = '&H1' WHERE rowid = 1");
  };
  const std::string source = ecotest::WriteEcoFile("hostile-yes-no", options);
  ExpectRefused(
      source, "The ecological parameters database " + source +
                  " cannot be used: in its table \"Ecological SD Benchmarks\", row 1 (\"Pyrene\"), the "
                  "field \"Organics\" holds \"&H1\", which is neither True nor False. Write True or False "
                  "(or 1 or 0) there, or leave the cell empty (NULL). Nothing was copied into the project.");
}

// Each list of a medium in the hierarchies names fields of the medium's benchmark table: an
// entry whose field the table lacks is refused, naming the hierarchies' row and field, the
// entry and the benchmark table, before anything is copied.
TEST_F(HostileSource, AnEntryOfTheHierarchiesWhoseFieldTheBenchmarkTableLacksIsRefused) {
  // Each case breaks one link between a list and its benchmark table: the field is renamed,
  // dropped, or belongs to another medium. In the last, Washington NEL stands in row 2 of the
  // hierarchies, and NAWQC- Acute is a field of the surface water table but not of the sediment
  // table. The says text is the middle of the message, which the loop completes.
  const struct {
    const char *what, *sql, *says;
  } cases[] = {
      {"a renamed benchmark",
       "ALTER TABLE [Ecological SO Benchmarks] RENAME COLUMN [Eco-SSL Plants] TO "
       "[Eco-SSL PlantsX]",
       "row 1, the field \"Soil Choices\" names \"Eco-SSL Plants\", but its table \"Ecological SO "
       "Benchmarks\" has no field of that name. Write there the name of a field of \"Ecological SO "
       "Benchmarks\""},
      {"a TRV source the soil table lacks",
       "ALTER TABLE [Ecological SO Benchmarks] DROP COLUMN [Deer mouse LOAEL]",
       "row 2, the field \"Soil TRV Choices\" names \"Deer mouse LOAEL\", but its table \"Ecological SO "
       "Benchmarks\" has no field of that name. Write there the name of a field of \"Ecological SO "
       "Benchmarks\""},
      {"an order of preference naming another medium's benchmark",
       "UPDATE [Ecological Benchmark Hierarchies] SET [Sediment] = 'NAWQC- Acute' WHERE [Sediment Choices] = "
       "'Washington NEL'",
       "row 2, the field \"Sediment\" names \"NAWQC- Acute\", but its table \"Ecological SD Benchmarks\" "
       "has no field of that name. Write there the name of a field of \"Ecological SD Benchmarks\""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    responder.clear();
    ecotest::EcoFileOptions options;
    const std::string sql = c.sql;
    // Runs after the tables are filled, so a renamed or dropped column leaves the hierarchies
    // still naming the old field.
    options.more = [sql](dao::Database &db) { db.Execute(sql); };
    const std::string source = ecotest::WriteEcoFile("hostile-hierarchy", options);
    ExpectRefused(source, "The ecological parameters database " + source +
                              " cannot be used: in its table \"Ecological Benchmark Hierarchies\", " +
                              c.says +
                              ", spelt as that table spells it, or add the field to that table. Nothing was "
                              "copied into the project.");
  }
}

// The database compares field names without regard to letter case, and so do the readers
// of the lists; an empty or blank entry names nothing.
TEST_F(HostileSource, AnEntryOfTheHierarchiesInOtherLetterCaseOrBlankIsTaken) {
  ecotest::EcoFileOptions options;
  options.more = [](dao::Database &db) {
    db.Execute("UPDATE [Ecological Benchmark Hierarchies] SET [Soil Choices] = 'eco-ssl PLANTS' WHERE "
               "[Soil Choices] = 'Eco-SSL Plants'");
    // Without a WHERE clause this changes every row, so both kinds of blank entry, spaces and
    // empty text, are tried in each of them.
    db.Execute("UPDATE [Ecological Benchmark Hierarchies] SET [Biota] = '  ', [Soil] = ''");
  };
  EXPECT_TRUE(RunStandard(ecotest::WriteEcoFile("hierarchy-case", options)).riskSetupComplete);
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("\n").toStdString();
}

TEST_F(HostileSource, ACancelledMatchingLeavesThePreviousSetUp) {
  ecotest::EcoFileOptions options;
  options.more = [](dao::Database &db) {
    // Makes the new source differ from the set-up in place. With equal values, a table copied
    // before the cancel would not show in the comparison.
    db.Execute("UPDATE [Ecological Physical Parameters] SET Value = 250");
  };
  const auto results = Run(ecotest::WriteEcoFile("hostile-cancel", options), {"", "Copper"}, {"", "7440508"},
                           ecotest::QuitMatching());
  EXPECT_FALSE(results.riskSetupComplete);
  EXPECT_EQ(kova::test::DumpDatabase(*project), good) << "the site's physical parameters too";
  EXPECT_EQ(progress.labels.back(), EcoTableCopy::kTerminated);
  // A cancel is the user's own choice, so it ends without a message, unlike a refusal.
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// Fails the writes of a run one after another and accepts two outcomes only: the complete new
// set-up, or the previous one with a prompt. A mixture of the two matches neither dump.
TEST_F(HostileSource, EachFailedWriteEndsInTheCompleteSetUpOrLeavesThePreviousOne) {
  ecotest::EcoFileOptions options;
  options.more = [](dao::Database &db) {
    // Makes the new set-up differ from the previous one by a row, so that the two dumps can be
    // told apart.
    db.Execute("DELETE FROM [Ecological BIO Benchmarks] WHERE Analyte = 'Pyrene'");
  };
  const std::string source = ecotest::WriteEcoFile("hostile-writes", options);
  // The complete outcome, from a project set up the same way.
  auto reference = ecotest::ScratchProject("hostile-reference");
  // Run always writes to the member project, so the reference takes its place while the complete
  // outcome is made. The second swap puts the project from SetUp back, which still matches good.
  std::swap(project, reference);
  // The good set-up goes in first because the runs under test also replace an existing set-up
  // rather than fill an empty project.
  ASSERT_TRUE(RunStandard(ecotest::WriteEcoFile("hostile-good-again")).riskSetupComplete);
  ASSERT_TRUE(RunStandard(source).riskSetupComplete);
  const auto complete = kova::test::DumpDatabase(*project);
  std::swap(project, reference);
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 400, [&](kova::test::FaultProbe &probe) {
      responder.clear();
      // Armed only around the run, so that writing source files, dumping and renewing the project
      // are not made to fail.
      probe.Arm();
      const auto results = RunStandard(source);
      probe.Disarm();
      // A run may still complete, for instance when the failed write does not stop it; its result
      // must then equal the reference in full.
      if (results.riskSetupComplete) {
        EXPECT_EQ(kova::test::DumpDatabase(*project), complete) << probe.What();
        // Back to the previous set-up for the next write.
        project = ecotest::ScratchProject("hostile-again");
        ASSERT_TRUE(RunStandard(ecotest::WriteEcoFile("hostile-good-next")).riskSetupComplete);
        // The baseline is taken from the new project, as the next write is compared with this one.
        good = kova::test::DumpDatabase(*project);
        return;
      }
      // A failure must be told to the user as well as undone.
      EXPECT_FALSE(responder.promptTexts().isEmpty()) << probe.What();
      EXPECT_EQ(kova::test::DumpDatabase(*project), good) << probe.What();
    });
    // Guards against a probe that hardly reaches any write, in which case the checks above would
    // pass without showing anything.
    EXPECT_GT(failures, 100) << kova::test::NameOf(mode);
  }
}

} // namespace
