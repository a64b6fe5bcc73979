// The human-health set-up on the toxicological profiles and scenario parameters files KOVA
// ships, built from their SQL text with SQLite alone: the worked examples set up a project,
// the templates are read as templates (an empty profiles table is said to be empty), and files
// made hostile by one change each (every required table and field removed in turn, text where
// numbers belong, keys that do not number the rows, old or unreadable versions, a damaged
// file) are refused with a message naming the file, table, field and row, and the project
// keeps every table as it was.
#include <gtest/gtest.h>

#include <QLabel>
#include <QStringList>

#include <fstream>

#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/OutsideTableCheck.h"
#include "risklib/humanhealth/HHOutsideLayout.h"
#include "risklib/ui/humanhealth/frmHHRiskSetupWizard.h"
#include "tests/risklib/humanhealth/HHSetupTestSupport.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/ShippedDatabases.h"

namespace {

using kova::test::BuildShippedFile;
using Texts = std::vector<std::string>;

// The names serve two lookups: BuildShippedFile makes a fresh file from the SQL text, and
// ShippedFilePath finds the file the build made. One test also picks the check to run by how the
// name begins, so a renamed profiles file must still start with "Toxicological".
const std::string kTox = "ToxicologicalProfiles-Example.mdb", kScenario = "ScenarioParameters-Example.mdb";

// Closes the messages about a missing table or field and about the version. The install folder is
// asked for at each call, so the expected text follows the folder the tests run with and cannot be
// a constant.
std::string Template(const std::string &file) {
  return "The template " + file + " in " + forms::AppPaths::installDataFolder().toStdString() +
         " shows the tables and fields KOVA reads, and the help (F1) describes them.";
}
// These endings are compared word for word in NamedCases, so a change to the wording of the checks
// has to be made here as well.
const char *const kValueFix = "Write a number there, or leave the cell empty (NULL).";
const char *const kKeyFix = "Number the rows 1, 2, 3 ... in the field TableIndexer, each number once.";
const char *const kNotNegativeFix = "Write a number of 0 or more there, or leave the cell empty (NULL).";
const char *const kMagnitudeFix =
    "Write 0 or a number of magnitude from 1E-25 to 1E+25 there, or leave the cell empty (NULL).";

// The QuickStart's two contaminants, registered to the profiles their names are matched to.
class ShippedHumanHealthDatabases : public ::testing::Test {
protected:
  // Runs the whole set-up once on the shared project and returns whether the wizard calls it
  // complete. Tests call it repeatedly: prompts and `finished` belong to the latest run, while
  // `kinds` is written only when the matching step is reached, so after a refusal it can still
  // hold the values of an earlier run.
  bool Run(const std::string &tox, const std::string &scenario) {
    responder.clear();
    frmHHRiskSetupWizard processing;
    processing.setKOVAFile(*project);
    // Both parts are asked for in every run, so a second run on a project that is already filled
    // takes up the files again. The hostile cases depend on this, as their project is set up
    // beforehand.
    processing.setResetToxicologicalData(true);
    processing.setResetScenarioData(true);
    processing.setChemicalDatabaseName(tox);
    processing.setScenarioDatabaseName(scenario);
    // The contaminant lists are numbered from 1, and both setters of a contaminant must get the
    // same number for its name and CAS number to belong together.
    processing.setCompleteListOfCasNumbers(1, "7440-38-2");
    processing.setCompleteListOfContaminantNames(1, "Arsenic");
    processing.setCompleteListOfCasNumbers(2, "7439-92-1");
    processing.setCompleteListOfContaminantNames(2, "Lead");
    // Takes the place of the analyst in the matching step. It notes the kinds of match offered,
    // accepts each recommended row and reports the step as completed, so no window waits for
    // input.
    processing.LaunchSetupWizard([this](const HHSetupMatching::MatchRequest &request) {
      kinds = request.kinds;
      HHSetupMatching::MatchAnswer answer;
      answer.completed = true;
      // Entry 0 of the request's lists belongs to no contaminant, hence the start at 1. Both
      // answer lists grow by one entry per pass and so stay in step; a recommendation of 0 is
      // answered as not registered.
      for (size_t d = 1; d < request.names.size(); ++d) {
        answer.registered.push_back(request.recommendations[d] > 0);
        answer.chosenRows.push_back(request.recommendations[d]);
      }
      return answer;
    });
    // The window's label is read apart from the returned flag, so a refusal can be tested for
    // both: the run must not report completion, and the window must not show it either.
    finished = processing.Label2->text() == "Zida Setup (Finished)";
    return processing.RiskSetupComplete();
  }
  // Joins the prompts with line ends. With exactly one prompt the result is that prompt's own
  // text, which is what lets the refusal tests compare it with a whole message.
  std::string Said() const { return responder.promptTexts().join("\n").toStdString(); }

  // One project serves all runs of a test, so a later run meets whatever an earlier one stored.
  std::shared_ptr<dao::Database> project = hhsetuptest::ScratchProject("shipped-hh");
  std::vector<long> kinds;
  bool finished = false;
  // Has to stay declared before `scope`: members are destroyed in reverse order, so the scope that
  // refers to the responder ends while the responder still exists.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

// Covers the path from both files into the project: the profiles end up in "Chemical Parameters"
// under the contaminants' own numbers, and the scenario tables are copied under their own names.
TEST_F(ShippedHumanHealthDatabases, TheWorkedExamplesSetUpTheProject) {
  ASSERT_TRUE(Run(BuildShippedFile(kTox), BuildShippedFile(kScenario))) << Said();
  EXPECT_TRUE(finished);
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << Said();
  // The CAS numbers are written with hyphens: both are matched by name, as partial matches.
  EXPECT_EQ(kinds, (std::vector<long>{0, 1, 1}));
  // Rows gives each record as one text with "|" between the fields and "<null>" for an empty cell.
  // Lead's line shows that a toxicity value the profile lacks stays Null in the project and does
  // not become 0.
  EXPECT_EQ(hhsetuptest::Rows(*project, "SELECT [TableIndexer], [Names], [CAS], [Oral SF Soil] FROM "
                                        "[Chemical Parameters] ORDER BY [TableIndexer]"),
            (Texts{"1|Arsenic|7440-38-2|1.5", "2|Lead|7439-92-1|<null>"}));
  // The key is written as the text '8' because the project's copy is queried by text, unlike the
  // shipped file, whose keys the SQL changes below address as numbers.
  EXPECT_EQ(hhsetuptest::Rows(*project, "SELECT [Value] FROM [Residential Soil] WHERE [TableIndexer] = '8'"),
            Texts{"200"});
  EXPECT_EQ(hhsetuptest::Rows(*project, "SELECT COUNT(*) FROM [Agricultural Farming Groundwater]"),
            Texts{"13"});
}

// The largest and the smallest magnitude KOVA computes with are taken, and so is 0.
TEST_F(ShippedHumanHealthDatabases, ValuesAtTheMagnitudesKOVACarriesAreTaken) {
  // The limits themselves belong to the accepted range: 1e25 and 1e-25 pass here, while
  // 1.0000001e25 is refused in NamedCases. The 0 is below the smallest magnitude and passes as a
  // case of its own.
  const std::string tox = BuildShippedFile(
      kTox, "UPDATE ToxicologicalProfiles SET \"Oral SF Soil\" = 1e25, \"Oral RfD Soil\" = 1e-25, "
            "\"Milk BTF\" = 0 WHERE Names = 'Arsenic'");
  // The value is a text with a blank on either side, so this run also shows that a number written
  // as padded text is accepted.
  const std::string scenario =
      BuildShippedFile(kScenario, "UPDATE \"Residential Soil\" SET Value = ' 1E+25 ' WHERE TableIndexer = 1");
  ASSERT_TRUE(Run(tox, scenario)) << Said();
  // Reads back the two limits as the project keeps them, in general number text: 1e25 has become
  // "1E+25".
  EXPECT_EQ(hhsetuptest::Rows(*project, "SELECT [Oral SF Soil], [Oral RfD Soil] FROM [Chemical Parameters] "
                                        "WHERE [Names] = 'Arsenic'"),
            Texts{"1E+25|1E-25"});
}

// The two templates fare differently. Profiles without rows offer nothing to match, so that
// template is refused, whereas scenario rows with empty values are complete in layout and are
// copied as they are.
TEST_F(ShippedHumanHealthDatabases, TheTemplatesBuiltWithSQLiteAloneAreReadAsTemplates) {
  const std::string toxTemplate = BuildShippedFile("ToxicologicalProfiles.mdb");
  EXPECT_FALSE(Run(toxTemplate, BuildShippedFile("ScenarioParameters.mdb")));
  EXPECT_EQ(Said(),
            "The toxicological profiles database " + toxTemplate +
                " cannot be used: its table \"ToxicologicalProfiles\" holds no rows. Fill in the table "
                "(the example file beside the template shows how). Nothing was copied into the project.");
  // This project has had no successful run yet, so an empty dump shows that the refused set-up did
  // not even create a table.
  EXPECT_TRUE(kova::test::DumpDatabase(*project).empty());
  // The scenario template is a file the set-up takes: its values are empty.
  ASSERT_TRUE(Run(BuildShippedFile(kTox), BuildShippedFile("ScenarioParameters.mdb"))) << Said();
  // Two rows of the copied table stand for the rest: the description and unit arrive from the
  // template, and the value is Null, so an unfilled parameter can be told from one that is 0.
  for (const auto &[key, row] : std::vector<std::pair<std::string, std::string>>{
           {"4", "Adult Soil Ingestion Rate|mg/day|<null>"}, {"15", "Exposure Duration|yr|<null>"}})
    EXPECT_EQ(
        hhsetuptest::Rows(*project, "SELECT [Description], [Unit], [Value] FROM [Residential Soil] WHERE "
                                    "[TableIndexer] = '" +
                                        key + "'"),
        Texts{row});
}

// The shipped files of the build are the ones the SQL text makes, and the readers' checks take
// every example.
TEST_F(ShippedHumanHealthDatabases, TheBuildShipsTheFilesTheCheckTakes) {
  // The profiles template is not in this list because the set-up refuses it for having no rows, as
  // the test above shows.
  for (const std::string &name : {kTox, kScenario, std::string("ScenarioParameters.mdb")}) {
    const std::string path = kova::test::ShippedFilePath(name);
    // Asks for the file first, so that a missing one stops the test with its path and is not
    // reported as a failed check.
    ASSERT_TRUE(std::ifstream(path).good()) << path;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // name begins with "Toxicological".
    if (name.rfind("Toxicological", 0) == 0)
      EXPECT_NO_THROW(hhoutside::CheckToxicologicalDatabase(path)) << name;
    else
      EXPECT_NO_THROW(hhoutside::CheckScenarioDatabase(path)) << name;
  }
}

// One changed file and the refusal it must bring. `what` is used only to label failures, and
// `change` may hold several SQL statements separated by semicolons. How strictly `says` is
// compared depends on the test: NamedCases gives the complete middle part of the message,
// RemovalCases only a piece that must occur in it.
struct Hostile {
  std::string what;
  bool toxicological; // which file the change is made in
  std::string change;
  std::string says; // the message after "... cannot be used: "
};

// Each case expects its full message, so the list also fixes the order of the parts: table, row,
// field, what was found, and then what to do about it. It is built by a function because some
// texts contain the install folder.
std::vector<Hostile> NamedCases() {
  // `tox` starts the messages about the table as a whole and `in` those about one of its rows.
  const std::string tox = "its table \"ToxicologicalProfiles\"", in = "in " + tox + ", ";
  // Starts the messages about a row of the one scenario table that most scenario cases change.
  const std::string soil = "in its table \"Residential Soil\", ";
  // A copy of the profiles without the integer key, whose keys can then be set at will.
  const std::string loose =
      "CREATE TABLE t AS SELECT * FROM ToxicologicalProfiles; DROP TABLE ToxicologicalProfiles; "
      "ALTER TABLE t RENAME TO ToxicologicalProfiles; ";
  // A row is named by its position, then by key and name as far as these can be relied on: a
  // faulty name leaves only the key in the brackets, and a faulty key leaves only the position.
  // SQLite reads 9e999 as infinity, since it lies beyond the range of a double. For the long name,
  // hex writes two digits per byte, so 524288 zero bytes give 1048576 characters, of which the
  // message quotes the first 60.
  return {
      {"text in a toxicity value", true,
       "UPDATE ToxicologicalProfiles SET \"Oral RfD Water\" = 'abc' WHERE Names = 'Arsenic'",
       in +
           "row 1 (TableIndexer 1, \"Arsenic\"), the field \"Oral RfD Water\" holds \"abc\", which is not a "
           "number. " +
           kValueFix},
      {"n/a in a toxicity value", true,
       "UPDATE ToxicologicalProfiles SET \"Oral SF Soil\" = 'n/a' WHERE Names = 'Lead'",
       in +
           "row 2 (TableIndexer 2, \"Lead\"), the field \"Oral SF Soil\" holds \"n/a\", which is not a "
           "number. " +
           kValueFix},
      {"an empty text in a toxicity value", true,
       "UPDATE ToxicologicalProfiles SET ABS = '' WHERE Names = 'Arsenic'",
       in +
           "row 1 (TableIndexer 1, \"Arsenic\"), the field \"ABS\" holds an empty text, which is not a "
           "number. " +
           kValueFix},
      // A file that lacks several tables is told with all of them, the version table among them.
      {"neither the version nor the profiles table", true,
       "DROP TABLE Version; DROP TABLE ToxicologicalProfiles",
       "it lacks the tables \"Version\" and \"ToxicologicalProfiles\". " +
           Template("ToxicologicalProfiles.mdb")},
      {"three scenario tables", false,
       "DROP TABLE \"Industrial Groundwater\"; DROP TABLE \"Food Ingestion\"; DROP TABLE ScenarioVersion",
       "it lacks the tables \"ScenarioVersion\", \"Food Ingestion\" and \"Industrial Groundwater\". " +
           Template("ScenarioParameters.mdb")},
      {"a column after TableIndexer", true, "ALTER TABLE ToxicologicalProfiles ADD COLUMN Extra TEXT",
       tox + " has the field \"Extra\" after TableIndexer. TableIndexer must be the table's last field: move "
             "or "
             "remove the fields after it."},
      {"no Oral RfD Soil", true, "ALTER TABLE ToxicologicalProfiles DROP COLUMN \"Oral RfD Soil\"",
       tox +
           " has no field \"Oral RfD Soil\" (field 8 of the layout). The 34 value fields are read by their "
           "position, in the order of the layout. " +
           Template("ToxicologicalProfiles.mdb")},
      {"a value field spelt otherwise", true, "ALTER TABLE ToxicologicalProfiles RENAME COLUMN KP TO Kp",
       tox + " spells its field 29 \"Kp\", where KOVA writes \"KP\". Spell the field as the layout does."},
      {"a negative key", true, "UPDATE ToxicologicalProfiles SET TableIndexer = -1 WHERE Names = 'Lead'",
       // The row id -1 is stored first.
       in + "row 1 has the TableIndexer -1, but the rows are numbered from 1. " + kKeyFix},
      {"an empty key", true,
       loose + "UPDATE ToxicologicalProfiles SET TableIndexer = NULL WHERE Names = 'Lead'",
       in + "row 2 has no TableIndexer (the cell is empty). " + kKeyFix},
      {"a key twice", true, loose + "UPDATE ToxicologicalProfiles SET TableIndexer = 1 WHERE Names = 'Lead'",
       in + "rows 1 and 2 both have the TableIndexer 1. " + kKeyFix},
      {"a gap in the keys", true, "UPDATE ToxicologicalProfiles SET TableIndexer = 5 WHERE TableIndexer = 3",
       in + "no row has the TableIndexer 3, although the numbers run to 5. " + kKeyFix},
      {"a text key", true, loose + "UPDATE ToxicologicalProfiles SET TableIndexer = 'a' WHERE Names = 'Lead'",
       in + "row 2 has the TableIndexer \"a\", which is not a whole number. " + kKeyFix},
      {"a key of 2.5, which the database layer would round to 2", true,
       loose + "UPDATE ToxicologicalProfiles SET TableIndexer = 2.5 WHERE Names = 'Lead'",
       in + "row 2 has the TableIndexer \"2.5\", which is not a whole number. " + kKeyFix},
      {"a key of 1e300", true,
       loose + "UPDATE ToxicologicalProfiles SET TableIndexer = 1e300 WHERE Names = 'Lead'",
       in + "row 2 has the TableIndexer \"1E+300\", which is not a whole number. " + kKeyFix},
      {"a negative toxicity value", true,
       "UPDATE ToxicologicalProfiles SET \"Oral SF Soil\" = -1.5 WHERE Names = 'Arsenic'",
       in +
           "row 1 (TableIndexer 1, \"Arsenic\"), the field \"Oral SF Soil\" holds \"-1.5\", where only a "
           "number of 0 or more can be a value. " +
           kNotNegativeFix},
      {"a negative transfer factor", true,
       "UPDATE ToxicologicalProfiles SET \"Milk BTF\" = -0.001 WHERE Names = 'Lead'",
       in +
           "row 2 (TableIndexer 2, \"Lead\"), the field \"Milk BTF\" holds \"-0.001\", where only a number "
           "of 0 or more can be a value. " +
           kNotNegativeFix},
      {"an infinite toxicity value", true,
       "UPDATE ToxicologicalProfiles SET \"Inhalation RfC Soil\" = 9e999 WHERE Names = 'Lead'",
       in +
           "row 2 (TableIndexer 2, \"Lead\"), the field \"Inhalation RfC Soil\" holds an infinite number, "
           "which is no number KOVA can compute with. " +
           kValueFix},
      // A value so large that a PRG built on it would overflow to NA, or so near 0 that it would
      // underflow.
      {"a toxicity value of 1e308", true,
       "UPDATE ToxicologicalProfiles SET \"Oral SF Soil\" = 1e308 WHERE Names = 'Arsenic'",
       in +
           "row 1 (TableIndexer 1, \"Arsenic\"), the field \"Oral SF Soil\" holds \"1E+308\", a number too "
           "large "
           "for KOVA to compute with (the risk and dose models multiply a dozen or so such numbers, and the product would exceed the largest number a computer can hold). " +
           kMagnitudeFix},
      {"a toxicity value just above what KOVA carries", true,
       "UPDATE ToxicologicalProfiles SET \"Oral SF Soil\" = 1.0000001e25 WHERE Names = 'Arsenic'",
       in +
           "row 1 (TableIndexer 1, \"Arsenic\"), the field \"Oral SF Soil\" holds \"1.0000001E+25\", a "
           "number "
           "too large for KOVA to compute with (the risk and dose models multiply a dozen or so such numbers, and the product would exceed the largest number a computer can hold). " +
           kMagnitudeFix},
      {"an exposure parameter of 1e-300", false,
       "UPDATE \"Residential Soil\" SET Value = 1e-300 WHERE TableIndexer = 2",
       soil +
           "row 2 (TableIndexer 2, \"Adult Body Weight\"), the field \"Value\" holds \"1E-300\", a number "
           "too "
           "close to 0 for KOVA to compute with (the risk and dose models multiply a dozen or so such numbers, and the product would fall below the smallest number a computer can hold). " +
           kMagnitudeFix},
      {"a profile without a name or CAS number", true,
       "UPDATE ToxicologicalProfiles SET Names = NULL, CAS = NULL WHERE Names = 'Lead'",
       in + "row 2 (TableIndexer 2), the field \"Names\" is empty. Give every row its name there."},
      {"a name with a NUL byte", true,
       "UPDATE ToxicologicalProfiles SET Names = 'Lea' || char(0) || 'd' WHERE Names = 'Lead'",
       in + "row 2 (TableIndexer 2), the field \"Names\" holds the name \"Lea<code 0>d\", which has a "
            "control character in it. Write the name without tabs, line ends or other control characters."},
      {"a name of 1 MB", true,
       "UPDATE ToxicologicalProfiles SET Names = hex(zeroblob(524288)) WHERE Names = 'Lead'",
       in + "row 2 (TableIndexer 2), the field \"Names\" holds a name of 1048576 characters (\"" +
           std::string(60, '0') +
           " ...\"), more than the 255 a name may have. Shorten the name to at most 255 characters."},
      {"a negative exposure parameter", false,
       "UPDATE \"Residential Soil\" SET Value = -70 WHERE TableIndexer = 2",
       soil +
           "row 2 (TableIndexer 2, \"Adult Body Weight\"), the field \"Value\" holds \"-70\", where only a "
           "number of 0 or more can be a value. " +
           kNotNegativeFix},
      {"an infinite exposure parameter", false,
       "UPDATE \"Food Ingestion\" SET Value = -9e999 WHERE TableIndexer = 1",
       std::string(
           "in its table \"Food Ingestion\", row 1 (TableIndexer 1, \"Adult Body Weight\"), the field "
           "\"Value\" holds a negative infinite number, which is no number KOVA can compute with. ") +
           kValueFix},
      {"no version table", true, "DROP TABLE Version",
       "it has no table \"Version\". " + Template("ToxicologicalProfiles.mdb")},
      {"a version that is no number", true, "UPDATE Version SET Version = 'four'",
       "the version in its table \"Version\" is \"four\", not a number. " +
           Template("ToxicologicalProfiles.mdb")},
      {"an old version", true, "UPDATE Version SET Version = 3.5",
       "it is of version 3.5, and this version of KOVA needs version 4 or later. Use a file of a later "
       "version. " +
           Template("ToxicologicalProfiles.mdb")},
      {"a scenario table without Value", false, "ALTER TABLE \"Residential Soil\" DROP COLUMN Value",
       "its table \"Residential Soil\" has no field \"Value\". " + Template("ScenarioParameters.mdb")},
      {"n/a in a scenario value", false,
       "UPDATE \"Residential Soil\" SET Value = 'n/a' WHERE TableIndexer = 2",
       soil +
           "row 2 (TableIndexer 2, \"Adult Body Weight\"), the field \"Value\" holds \"n/a\", which is not a "
           "number. " +
           kValueFix},
      {"a parameter row missing", false, "DELETE FROM \"Residential Soil\" WHERE TableIndexer = 15",
       soil + "it holds 14 rows, but KOVA reads the rows with TableIndexer 1 to 15: there is no row 15. " +
           kKeyFix},
      {"a scenario version of 4", false, "UPDATE ScenarioVersion SET Version = 4",
       "it is of version 4, and this version of KOVA needs version 4.1 or later. Use a file of a later "
       "version. " +
           Template("ScenarioParameters.mdb")},
      {"an empty scenario version", false, "DELETE FROM ScenarioVersion",
       "its table \"ScenarioVersion\" holds no row. " + Template("ScenarioParameters.mdb")},
  };
}

// SQL that makes TableIndexer of the table an ordinary field (SQLite drops no key field).
std::string Loosened(const std::string &table) {
  // CREATE TABLE ... AS SELECT copies columns and rows but no primary key, so the copy's
  // TableIndexer can be dropped like any other column. The name is quoted because scenario tables
  // have blanks in theirs, and the text ends in a semicolon so that the caller can append the next
  // statement.
  return "CREATE TABLE t AS SELECT * FROM \"" + table + "\"; DROP TABLE \"" + table +
         "\"; ALTER TABLE t RENAME TO \"" + table + "\"; ";
}

// One case per table and field the readers require: each removed in turn (77 files, which is
// why this test takes a few seconds).
std::vector<Hostile> RemovalCases() {
  // The lists of fields and tables come from the layout the checks themselves use, so a field or
  // table added there gets its case here without a change to this function.
  std::vector<Hostile> cases;
  cases.push_back(
      {"no profiles table", true, "DROP TABLE ToxicologicalProfiles", "\"ToxicologicalProfiles\""});
  // A copy, as the value fields and the key are appended to it below.
  std::vector<std::string> fields = hhoutside::ProfileHeadFields();
  const auto &values = hhoutside::ProfileValueFields();
  fields.insert(fields.end(), values.begin(), values.end());
  // The key is added by hand and treated apart in the loop: its table has to be loosened before
  // the drop, and its message names the field without quotation marks. For KP, by contrast, the
  // change is a plain DROP COLUMN "KP" and the message must contain: no field "KP".
  fields.push_back("TableIndexer");
  for (const std::string &field : fields)
    cases.push_back({"no " + field, true,
                     (field == "TableIndexer" ? Loosened("ToxicologicalProfiles") : std::string()) +
                         "ALTER TABLE ToxicologicalProfiles DROP COLUMN \"" + field + "\"",
                     field == "TableIndexer" ? "no field TableIndexer" : "no field \"" + field + "\""});
  // Tables not marked as required make no case here, because this list is about what a file cannot
  // do without.
  for (const auto &table : hhoutside::ScenarioTables())
    if (table.required)
      cases.push_back({"no " + table.name, false, "DROP TABLE \"" + table.name + "\"",
                       "it has no table \"" + table.name + "\""});
  // The fields are removed from one scenario table, which stands for the others, and the text
  // looked for in the message is that table's name.
  for (const char *field : {"Description", "Unit", "Symbol", "Value", "TableIndexer"})
    cases.push_back({std::string("no ") + field, false,
                     (std::string(field) == "TableIndexer" ? Loosened("Food Ingestion") : std::string()) +
                         "ALTER TABLE \"Food Ingestion\" DROP COLUMN " + field,
                     std::string("\"Food Ingestion\"")});
  return cases;
}

// Starts each test from a project that is already set up, so "unchanged" means that filled tables
// survive the refusal and not merely that an empty project stays empty.
class HostileHumanHealthDatabases : public ShippedHumanHealthDatabases {
protected:
  void SetUp() override {
    // A failed ASSERT in SetUp keeps the test body from running, so no case is judged against a
    // project that was never filled.
    ASSERT_TRUE(Run(BuildShippedFile(kTox), BuildShippedFile(kScenario))) << Said();
    // Taken once, after the successful run. As every refusal has to leave the project equal to
    // this dump, all cases of a loop can share one project.
    before = kova::test::DumpDatabase(*project);
    // Unchanged partners for the file under test: each run gets one changed file and one good one,
    // so the refusal can only come from the change.
    tox = BuildShippedFile(kTox);
    scenario = BuildShippedFile(kScenario);
  }
  // Runs the set-up with the changed file; the message it gives (one only), the project unchanged.
  std::string Refusal(const Hostile &c, std::string &path) {
    // The path is handed back through the parameter because the expected message contains it, and
    // it is known only once the file has been built.
    path = BuildShippedFile(c.toxicological ? kTox : kScenario, c.change);
    // The changed file takes its own place in the call and the good copy takes the other. For a
    // scenario case that is Run(tox, path).
    EXPECT_FALSE(Run(c.toxicological ? path : tox, c.toxicological ? scenario : path)) << c.what;
    EXPECT_FALSE(finished) << c.what;
    EXPECT_EQ(kova::test::DumpDatabase(*project), before) << c.what << ": the project is unchanged";
    // A non-fatal check, because ASSERT macros cannot be used in a function that returns a value;
    // the loop also goes on to the next case this way.
    EXPECT_EQ(responder.promptTexts().size(), 1) << c.what << ": " << Said();
    return Said();
  }
  kova::test::DatabaseDump before;
  std::string tox, scenario;
};

TEST_F(HostileHumanHealthDatabases, EachIsRefusedWithItsMessageAndTheProjectIsUnchanged) {
  for (const Hostile &c : NamedCases()) {
    std::string path;
    // Must come before the expected text is put together, since this call fills `path`.
    const std::string said = Refusal(c, path);
    const std::string what = c.toxicological ? "toxicological profiles" : "scenario parameters";
    // The whole prompt is compared, from the kind of file and its path to the closing sentence
    // that the project was left alone. Extra or missing words anywhere fail the case.
    EXPECT_EQ(said, "The " + what + " database " + path + " cannot be used: " + c.says +
                        " Nothing was copied into the project.")
        << c.what;
  }
}

// The removal cases are many and alike, so only two things are asked of each message: that it
// opens by naming the right file, and that it contains the text of the case.
TEST_F(HostileHumanHealthDatabases, EveryRequiredTableAndFieldRemovedIsNamed) {
  for (const Hostile &c : RemovalCases()) {
    std::string path;
    const std::string said = Refusal(c, path);
    // A search that starts at position 0 and runs backwards finds the text only at the very
    // beginning, so the result is 0 or npos.
    EXPECT_EQ(said.rfind("The " +
                             std::string(c.toxicological ? "toxicological profiles" : "scenario parameters") +
                             " database " + path + " cannot be used: ",
                         0),
              0u)
        << c.what << ": " << said;
    EXPECT_NE(said.find(c.says), std::string::npos) << c.what << ": " << said;
  }
}

TEST_F(HostileHumanHealthDatabases, AFileSQLiteFindsDamagedIsRefusedAsDamaged) {
  // Each file is damaged in turn while the other stays good, so the readers of both kinds have to
  // notice the damage.
  for (const bool toxicological : {true, false}) {
    const std::string path = BuildShippedFile(toxicological ? kTox : kScenario);
    {
      // Pages past the first overwritten: the header stays, the tables are gone.
      std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
      // Opening for both reading and writing does not truncate the file, so the bytes before this
      // offset are kept. The block around the stream matters too: it closes the file, and so
      // flushes the bytes, before the set-up opens it.
      file.seekp(4096);
      const std::string garbage(4096, '\x5a');
      file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    EXPECT_FALSE(Run(toxicological ? path : tox, toxicological ? scenario : path));
    EXPECT_EQ(kova::test::DumpDatabase(*project), before);
    // The comparison stops at the bracket because SQLite's own description of the damage follows
    // there, and its wording is not KOVA's.
    EXPECT_NE(Said().find(path + " cannot be used: SQLite finds the file damaged ("), std::string::npos)
        << Said();
  }
}

} // namespace
