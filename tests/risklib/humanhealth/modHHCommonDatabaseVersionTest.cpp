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
#include "tests/support/TestHome.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace modHHCommonDatabase;

const QString kToxicologicalImproper =
    "This file is not a proper format for a toxicological parameters file.  Please select a proper KOVA "
    "toxicological parameters file.";
const QString kScenarioImproper =
    "This file is not a proper format for a scenario parameters file.  Please select a proper KOVA scenario "
    "parameters file.";

QString TooOld(const char *kind, const char *version) {
  if (std::string(kind) == "toxicological")
    return QString("The Version Number of this toxicological file (%1) is too old for this version of KOVA.  "
                   "Please "
                   "use a more recent version of the toxicological parameters file.")
        .arg(version);
  return QString(
             "The Version Number of this scenario parameters file (%1) is too old for this version of KOVA.  "
             "Please use a more recent version of the scenario parameters file.")
      .arg(version);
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
    const std::string path = folder + "/f" + std::to_string(++count) + ".db";
    auto db = dao::DBEngine().Workspaces(0).CreateDatabase(path);
    db->Execute("CREATE TABLE [Other] ([X] TEXT)");
    if (!table.empty()) {
      db->Execute("CREATE TABLE [" + table + "] ([Version] " + type + ")");
      auto records = db->OpenRecordset(table);
      for (const dao::Value &v : rows) {
        records->AddNew();
        records->Set("Version", v);
        records->Update();
      }
    }
    db->Close();
    return path;
  }
  std::string folder = kova::test::MakeScratchFolder("versions");
  int count = 0;
};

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
      {"empty table", "DOUBLE", {}, false, {kToxicologicalImproper}},
      {"Null", "DOUBLE", {dao::Value()}, false, {kToxicologicalImproper}},
      {"text in the number field", "TEXT", {"four"}, false, {kToxicologicalImproper}},
      {"zero", "DOUBLE", {0.0}, false, {kToxicologicalImproper}},
      {"negative", "DOUBLE", {-4.0}, false, {kToxicologicalImproper}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    const std::string path = File("Version", c.type, c.rows);
    const std::string bytes = ReadBytes(path);
    bool ok = !c.ok;
    CheckToxicologicalDatabaseVersion(path, ok);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(responder.promptTexts(), c.messages);
    EXPECT_EQ(ReadBytes(path), bytes) << "the check changes nothing in the file";
  }
}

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
  CheckScenarioDatabaseVersion(File("Version", "DOUBLE", {5.0}), ok) /* the other check's table */;
  EXPECT_FALSE(ok);
  const std::string csv = folder + "/not a database.mdb";
  std::ofstream(csv) << "Version\n4.1\n";
  ok = true;
  CheckToxicologicalDatabaseVersion(csv, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(responder.promptTexts(),
            (QStringList{kScenarioImproper, kScenarioImproper,
                         QString::fromStdString("Cannot open database: " + csv), kToxicologicalImproper}));
  EXPECT_EQ(ReadBytes(csv), "Version\n4.1\n");
}

TEST_F(VersionChecks, TheOpenTestTellsDatabasesFromOtherFiles) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  const std::string csv = folder + "/samples.csv";
  std::ofstream(csv) << "Easting,Northing,Value\n1,2,3\n";
  const int open = dao::DBEngine().Workspaces(0).DatabaseCount();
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
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

} // namespace
