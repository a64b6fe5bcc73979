// What the set-ups tell an analyst whose outside database cannot be used, one case per
// message: a file that is not there names the database, the path tried and where the shipped
// templates and examples are; a version too old names the version found and the one needed; a
// file without the version table names that table.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include <QStringList>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/OutsideTableCheck.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/common/modFileFunctions.h"
#include "risklib/ecological/EcoOutsideLayout.h"
#include "risklib/humanhealth/modHHCommonDatabase.h"
#include "tests/support/ShippedDatabases.h"
#include "tests/support/TestHome.h"

namespace {

using outsidedb::Kind;

std::string Data() {
  return forms::AppPaths::installDataFolder().toStdString();
}

class OutsideDatabaseMessages : public ::testing::Test {
protected:
  std::string folder = kova::test::MakeScratchFolder("messages");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(OutsideDatabaseMessages, AFileThatIsNotThereIsNamedWithItsDatabaseAndTheShippedFiles) {
  const std::string pipe = folder + "/pipe.mdb";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string ways =
      ". Type the file's full name, or choose the file with Browse.  KOVA ships an empty template, ";
  struct Case {
    Kind kind;
    std::string path, says;
  } cases[] = {
      {Kind::Toxicological, folder + "/",
       "The toxicological profiles database you selected was not found: " + folder +
           "/ is a folder, not a database "
           "file" +
           ways + "ToxicologicalProfiles.mdb, and a worked example, ToxicologicalProfiles-Example.mdb, in " +
           Data() + "; the help (F1) describes their tables."},
      {Kind::Scenario, folder + "/ScenarioParameters.mdb",
       "The scenario parameters database you selected was not found: there is no file " + folder +
           "/ScenarioParameters.mdb" + ways +
           "ScenarioParameters.mdb, and a worked example, "
           "ScenarioParameters-Example.mdb, in " +
           Data() + "; the help (F1) describes their tables."},
      {Kind::Ecological, folder + "/no folder/eco_toxdata.mdb",
       "The ecological parameters database you selected was not found: there is no folder " + folder +
           "/no folder" + ways + "eco_toxdata.mdb, and a worked example, eco_toxdata-Example.mdb, in " +
           Data() + "; the help (F1) describes their tables."},
      {Kind::MARSSIM, pipe,
       "The MARSSIM set-up file you selected was not found: " + pipe + " is not a regular file" + ways +
           "marssim.mdb, and a worked example, marssim-Example.mdb, in " + Data() +
           "; the help (F1) describes their tables."},
      {Kind::Custom, "",
       "The custom screening values file you selected was not found: no file name was given" + ways +
           "zarn_screeningvalues.mdb, and a worked example, zarn_screeningvalues-Example.mdb, in " + Data() +
           "; the help (F1) describes their tables."},
  };
  for (const Case &c : cases) {
    responder.clear();
    bool ok = true;
    modFileFunctions::CheckDatabaseFileName(c.path, ok, c.kind);
    EXPECT_FALSE(ok) << c.path;
    EXPECT_EQ(responder.promptTexts(), QStringList{QString::fromStdString(c.says)}) << c.path;
  }
}

TEST_F(OutsideDatabaseMessages, AVersionTooOldNamesTheVersionFoundAndTheOneNeeded) {
  struct Case {
    std::string file, change;
    void (*check)(const std::string &, bool &);
    std::string says;
  } cases[] = {
      {"ToxicologicalProfiles-Example.mdb", "UPDATE Version SET Version = 3.9",
       modHHCommonDatabase::CheckToxicologicalDatabaseVersion,
       "The Version Number of this toxicological file (3.9) is too old for this version of KOVA, which needs "
       "version 4 "
       "or later.  Please use a more recent version of the toxicological parameters file.  KOVA ships an "
       "empty "
       "template, ToxicologicalProfiles.mdb, and a worked example, ToxicologicalProfiles-Example.mdb, in " +
           Data() + "; the help (F1) describes their tables."},
      {"ScenarioParameters-Example.mdb", "UPDATE ScenarioVersion SET Version = 4",
       modHHCommonDatabase::CheckScenarioDatabaseVersion,
       "The Version Number of this scenario parameters file (4) is too old for this version of KOVA, which "
       "needs "
       "version 4.1 or later.  Please use a more recent version of the scenario parameters file.  KOVA ships "
       "an empty "
       "template, ScenarioParameters.mdb, and a worked example, ScenarioParameters-Example.mdb, in " +
           Data() + "; the help (F1) describes their tables."},
      {"eco_toxdata-Example.mdb", "UPDATE [Ecological Benchmark Version] SET Version = 3",
       modDatabaseRoutines::CheckEcologicalDatabaseVersion,
       "The Version Number of this ecological parameters file (3) is too old for this version of KOVA, which "
       "needs "
       "version 4 or later.  Please use a more recent version of the ecological parameters file.  KOVA ships "
       "an empty "
       "template, eco_toxdata.mdb, and a worked example, eco_toxdata-Example.mdb, in " +
           Data() + "; the help (F1) describes their tables."},
  };
  for (const Case &c : cases) {
    responder.clear();
    bool ok = true;
    c.check(kova::test::BuildShippedFile(c.file, c.change), ok);
    EXPECT_FALSE(ok) << c.file;
    EXPECT_EQ(responder.promptTexts(), QStringList{QString::fromStdString(c.says)}) << c.file;
    responder.clear();
    c.check(kova::test::BuildShippedFile(c.file), ok);
    EXPECT_TRUE(ok) << c.file << ": the shipped example passes";
    EXPECT_TRUE(responder.promptTexts().isEmpty());
  }
}

TEST_F(OutsideDatabaseMessages, AFileWithoutItsVersionTableNamesThatTable) {
  bool ok = true;
  modHHCommonDatabase::CheckToxicologicalDatabaseVersion(
      kova::test::BuildShippedFile("ToxicologicalProfiles-Example.mdb", "DROP TABLE Version"), ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{QString::fromStdString(
                "This file is not a proper format for a toxicological parameters file: it has no table "
                "\"Version\".  "
                "Please select a proper KOVA toxicological parameters file.  KOVA ships an empty template, "
                "ToxicologicalProfiles.mdb, and a worked example, ToxicologicalProfiles-Example.mdb, in " +
                Data() + "; the help (F1) describes their tables.")});
}

// An ecological parameters file cut off while it was copied (at a tenth, half and nine tenths
// of its length) is said to be cut off, with what it holds and what its header declares (the
// whole file's length), by the file page's check and by the set-up's; one whose first page is
// overwritten past its header is said to be damaged.
TEST_F(OutsideDatabaseMessages, AFileCutOffOrDamagedIsSaidToBeSo) {
  const std::string whole = kova::test::BuildShippedFile("eco_toxdata-Example.mdb");
  std::ifstream in(whole, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  for (const int percent : {10, 50, 90}) {
    SCOPED_TRACE(percent);
    const std::size_t kept = bytes.size() * percent / 100;
    const std::string path = folder + "/cut" + std::to_string(percent) + ".mdb";
    std::ofstream(path, std::ios::binary) << bytes.substr(0, kept);
    const std::string cut = "cut off: it holds " + std::to_string(kept) + " of the " +
                            std::to_string(bytes.size()) + " bytes its header declares";
    responder.clear();
    bool ok = true;
    modDatabaseRoutines::CheckEcologicalDatabaseVersion(path, ok);
    EXPECT_FALSE(ok);
    ASSERT_FALSE(responder.promptTexts().isEmpty());
    EXPECT_EQ(responder.promptTexts().front().toStdString(),
              "Cannot open database: " + path + ". The file is " + cut + ".");
    try {
      ecooutside::CheckEcologicalDatabase(path);
      ADD_FAILURE() << "a cut-off file was taken";
    } catch (const outsidetables::Refused &refusal) {
      EXPECT_EQ(
          std::string(refusal.what()),
          "The ecological parameters database " + path + " cannot be used: the file is " + cut +
              ". Use a whole copy of the file (one that was not cut off while it was copied or downloaded), "
              "or repair it with an SQLite tool. Nothing was copied into the project.");
    }
  }
  std::string damaged = bytes;
  damaged.replace(100, 1000, std::string(1000, '\x5a'));
  const std::string path = folder + "/damaged.mdb";
  std::ofstream(path, std::ios::binary) << damaged;
  responder.clear();
  bool ok = true;
  modDatabaseRoutines::CheckEcologicalDatabaseVersion(path, ok);
  EXPECT_FALSE(ok);
  ASSERT_FALSE(responder.promptTexts().isEmpty());
  EXPECT_EQ(responder.promptTexts().front().toStdString().rfind(
                "Cannot open database: " + path + ". The file is damaged (", 0),
            0u)
      << responder.promptTexts().front().toStdString();
}

} // namespace
