/*
 * Tests the checks that decide whether a chosen file is a usable parameters file: one for
 * toxicological files, one for scenario files, and one that only asks whether a database opens.
 * Each case writes a small database with the version table it needs, runs the check, and compares
 * the flag or status returned and the exact prompts caught by a scripted responder. The two
 * version checks read different tables and have different minimum versions, 4 and 4.1. They report
 * through a reference argument, so the tests choose its starting value with care.
 */
#include "risklib/humanhealth/modHHCommonDatabase.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/risklib/humanhealth/HHSetupTestSupport.h"
#include "tests/support/TestHome.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace modHHCommonDatabase;

// Each message says what was found (and for an old file the version needed) and where the
// templates and examples ship.
QString Improper(const char *kind, const std::string &why) {
  // Compared as strings, since comparing the two char pointers would compare addresses. The kind
  // also decides which shipped files the message points to.
  const bool toxicological = std::string(kind) == "toxicological";
  return QString::fromStdString("This file is not a proper format for a " + std::string(kind) +
                                " parameters file: " + why + ".  Please select a proper KOVA " + kind +
                                " parameters file.  " + hhsetuptest::ShippedFiles(toxicological));
}

QString TooOld(const char *kind, const char *version) {
  // Both values go in through one call to arg, which replaces the markers in a single pass; a
  // percent sign and digit inside the folder text is then not taken for another marker.
  if (std::string(kind) == "toxicological")
    return QString("The Version Number of this toxicological file (%1) is too old for this version of KOVA, "
                   "which needs version 4 or later.  Please use a more recent version of the toxicological "
                   "parameters file.  %2")
        .arg(version, QString::fromStdString(hhsetuptest::ShippedFiles(true)));
  return QString(
             "The Version Number of this scenario parameters file (%1) is too old for this version of KOVA, "
             "which needs version 4.1 or later.  Please use a more recent version of the scenario "
             "parameters file.  %2")
      .arg(version, QString::fromStdString(hhsetuptest::ShippedFiles(false)));
}

std::string ReadBytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class VersionChecks : public ::testing::Test {
protected:
  // A parameters file whose version table holds the rows, in a field of the given type.
  std::string File(const std::string &table, const char *type, const std::vector<dao::Value> &rows) {
    // The counter gives each database a new name, so one test can create several in its folder.
    const std::string path = folder + "/f" + std::to_string(++count) + ".db";
    auto db = dao::DBEngine().Workspaces(0).CreateDatabase(path);
    // This table is there in each file, so a file made with an empty table name is still a real
    // database that merely lacks the version table.
    db->Execute("CREATE TABLE [Other] ([X] TEXT)");
    if (!table.empty()) {
      db->Execute("CREATE TABLE [" + table + "] ([Version] " + type + ")");
      auto records = db->OpenRecordset(table);
      // Rows are added in the order given, which the cases about the last row rely on.
      for (const dao::Value &v : rows) {
        records->AddNew();
        records->Set("Version", v);
        records->Update();
      }
    }
    // Closed before the path is handed out, so that the check under test opens the file by itself
    // and the bytes read for comparison are those of a finished file.
    db->Close();
    return path;
  }
  std::string folder = kova::test::MakeScratchFolder("versions");
  int count = 0;
};

// The last row decides: 5.0 followed by 3.5 is refused, 3.5 followed by 4.0 is accepted. Text that
// reads as a number counts as one. Zero and negative versions are reported as a wrong format, not
// as too old. An accepted file gives no prompt.
TEST_F(VersionChecks, ToxicologicalFilesFromVersionFourOn) {
  struct Case {
    const char *what;
    const char *type;
    std::vector<dao::Value> rows;
    bool ok;
    QStringList messages;
  } cases[] = {
      {"4", "DOUBLE", {4.0}, true, {}},
      {"4.5", "DOUBLE", {4.5}, true, {}},
      {"3.9", "DOUBLE", {3.9}, false, {TooOld("toxicological", "3.9")}},
      {"4 as text", "TEXT", {"4"}, true, {}},
      {"last row counts", "DOUBLE", {5.0, 3.5}, false, {TooOld("toxicological", "3.5")}},
      {"last row counts too", "DOUBLE", {3.5, 4.0}, true, {}},
      {"empty table", "DOUBLE", {}, false, {Improper("toxicological", "its table \"Version\" holds no row")}},
      {"Null",
       "DOUBLE",
       {dao::Value()},
       false,
       {Improper("toxicological", "the version in its table \"Version\" is empty, not a number")}},
      {"text in the number field",
       "TEXT",
       {"four"},
       false,
       {Improper("toxicological", "the version in its table \"Version\" is \"four\", not a number")}},
      {"zero", "DOUBLE", {0.0}, false, {Improper("toxicological", "its version is 0")}},
      {"negative", "DOUBLE", {-4.0}, false, {Improper("toxicological", "its version is -4")}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // A new responder for each case, so that prompts of an earlier case do not add to the list
    // compared.
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    const std::string path = File("Version", c.type, c.rows);
    const std::string bytes = ReadBytes(path);
    // Starts as the opposite of the expected answer, so a check that never sets it fails in both
    // directions.
    bool ok = !c.ok;
    CheckToxicologicalDatabaseVersion(path, ok);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(responder.promptTexts(), c.messages);
    EXPECT_EQ(ReadBytes(path), bytes) << "the check changes nothing in the file";
  }
}

// The limit must hold for single precision too. 4.1 stored as a float reads back as about
// 4.0999999, which a plain comparison with the double 4.1 would refuse. 4.09 has to stay refused,
// and the message must show it as 4.09 without the digits that widening adds.
TEST_F(VersionChecks, ScenarioFilesFromVersionFourPointOneOn) {
  struct Case {
    const char *what;
    const char *type;
    std::vector<dao::Value> rows;
    bool ok;
    QStringList messages;
  } cases[] = {
      {"4", "DOUBLE", {4.0}, false, {TooOld("scenario", "4")}},
      {"4.1", "DOUBLE", {4.1}, true, {}},
      {"4.1 in single precision", "SINGLE", {4.1}, true, {}},
      {"4.09 in single precision", "SINGLE", {4.09}, false, {TooOld("scenario", "4.09")}},
      {"4.5", "DOUBLE", {4.5}, true, {}},
      {"text 4.1", "TEXT", {"4.1"}, true, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    bool ok = !c.ok;
    CheckScenarioDatabaseVersion(File("ScenarioVersion", c.type, c.rows), ok);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(responder.promptTexts(), c.messages);
  }
}

TEST_F(VersionChecks, AFileWithoutTheTableOrNoDatabaseAtAllIsNoParametersFile) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  bool ok = true;
  CheckScenarioDatabaseVersion(File("", "", {}), ok);
  EXPECT_FALSE(ok);
  // Version 5 would satisfy the toxicological check, but the scenario check looks only for its own
  // table and gives the same message as for a file with no version table.
  CheckScenarioDatabaseVersion(File("Version", "DOUBLE", {5.0}), ok) /* the other check's table */;
  EXPECT_FALSE(ok);
  // The extension suggests a database but the content is plain text, so the refusal must come from
  // trying to open it. This gives two prompts: the open error, then the format message.
  const std::string csv = folder + "/not a database.mdb";
  std::ofstream(csv) << "Version\n4.1\n";
  ok = true;
  CheckToxicologicalDatabaseVersion(csv, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(responder.promptTexts(), (QStringList{Improper("scenario", "it has no table \"ScenarioVersion\""),
                                                  Improper("scenario", "it has no table \"ScenarioVersion\""),
                                                  QString::fromStdString("Cannot open database: " + csv),
                                                  Improper("toxicological", "it could not be opened")}));
  EXPECT_EQ(ReadBytes(csv), "Version\n4.1\n");
}

TEST_F(VersionChecks, TheOpenTestTellsDatabasesFromOtherFiles) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  const std::string csv = folder + "/samples.csv";
  std::ofstream(csv) << "Easting,Northing,Value\n1,2,3\n";
  // Compared with the count at the end instead of with zero, so databases that are already open do
  // not disturb the test.
  const int open = dao::DBEngine().Workspaces(0).DatabaseCount();
  // Neither of the two answers, 1 for a file that opens and 3 for one that does not, so the first
  // call must set it.
  long status = -1;
  TestDatabaseOpens(csv, status);
  EXPECT_EQ(status, 3);
  TestDatabaseOpens(folder + "/missing.mdb", status);
  EXPECT_EQ(status, 3);
  TestDatabaseOpens(File("Version", "DOUBLE", {4.0}), status);
  EXPECT_EQ(status, 1);
  TestDatabaseOpens(kova::test::FixturesDir() + "/mdb/DateTestDatabase.mdb", status);
  EXPECT_EQ(status, 1) << "an Access file";
  EXPECT_EQ(dao::DBEngine().Workspaces(0).DatabaseCount(), open) << "each opened file is closed again";
  // Unlike the version checks, this test of a file is silent when opening fails; the caller gets
  // only the status.
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

} // namespace
