// Damaged and hostile project files: random bytes, files cut short, tables missing, crafted
// counts and versions, Access files in place of a project, read-only files. Every open ends
// in one clear message and no project open, or in a sound project; the file is never changed
// and no working copy is left behind.
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/ProjectFileErrors.h"
#include "main/project/ProjectLoadTables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/project/frmCreationProgress.h"
#include "platform/dao/DBEngine.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/TestPaths.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

using namespace projecttest;
using namespace modGlobalVariables;
namespace fs = std::filesystem;

namespace {

enum class Outcome { Opens, OpensReadOnly, Refused };

struct HostileCase {
  std::string name;
  std::function<void(const std::string &path)> spoil; // applied to a copy of a sound project
  bool withData;                                      // start from the project with data
  Outcome outcome;
  // The refusal's message: the text it starts with (empty: any text naming the file).
  std::function<std::string(const std::string &path)> message;
};

std::string ReadAll(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string &path, const std::string &bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string RandomBytes(size_t size, unsigned seed) {
  std::mt19937 generator(seed);
  std::string bytes(size, '\0');
  for (char &c : bytes)
    c = static_cast<char>(generator() & 0xff);
  return bytes;
}

void Truncate(const std::string &path, size_t size) {
  WriteAll(path, ReadAll(path).substr(0, size));
}

void Execute(const std::string &path, const std::string &sql, const std::vector<dao::Value> &params = {}) {
  auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
  db->Execute(sql, params);
  db->Close();
}

class ProjectHostileInputTest : public ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    withoutData = dir + "/base.kvd";
    CreateSiteWithoutData(withoutData);
    modMiscellaneousCode::ResetSession();
    withData = dir + "/data.kvd";
    const std::string csv = dir + "/samples.csv";
    std::ofstream(csv) << "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Date\n"
                          "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                          "Zinc,,10,0,0,3,0,GW,3/1/2020\n"
                          "Arsenic,,2,8,0,1,1,SO,6/6/2020\n";
    std::string projectPath = withData;
    std::vector<std::string> names = {"",      "Name",  "CAS",    "Easting", "Northing",
                                      "Depth", "Value", "Detect", "Media",   "Date"};
    clsMediaData media;
    clsAnalysisTypes types;
    bool back = false;
    modDatabaseOperations::CreateProjectFile(projectPath, "", 3, csv, "Version 4.1.50", 9, names,
                                             {1, 2, 3, 4, 5, 6, 7, 8, 9}, media, 1, 1e-6, 1, types,
                                             frmCreationProgress::DefaultInstance(), back);
    ASSERT_TRUE(gdbKOVAFile) << responder.promptTexts().join("|").toStdString();
    modMiscellaneousCode::ResetSession();
    responder.clear();
  }

  void Open(const std::string &path) {
    gsKOVAFileName = path;
    modGlobalizedRoutines::OpenTheWorkspace();
  }

  // Runs one case on a fresh copy of its project and checks what every case must hold.
  void Run(const HostileCase &c, int number) {
    const std::string path = dir + "/hostile" + std::to_string(number) + ".kvd";
    fs::copy_file(c.withData ? withData : withoutData, path, fs::copy_options::overwrite_existing);
    c.spoil(path);
    const size_t before = Bytes(path);
    const auto permissions = fs::status(path).permissions();
    responder.clear();
    Open(path);
    const QStringList asked = responder.promptTexts();
    const std::string working = gsWorkingCopyName;
    switch (c.outcome) {
    case Outcome::Opens:
      EXPECT_TRUE(gdbKOVAFile) << c.name << ": " << asked.join("|").toStdString();
      EXPECT_TRUE(asked.isEmpty()) << c.name << ": " << asked.join("|").toStdString();
      break;
    case Outcome::OpensReadOnly:
      EXPECT_TRUE(gdbKOVAFile) << c.name;
      EXPECT_EQ(asked,
                QStringList{QString::fromStdString(modGlobalizedRoutines::ReadOnlyOpenedMessage(path))})
          << c.name;
      break;
    case Outcome::Refused: {
      EXPECT_FALSE(gdbKOVAFile) << c.name;
      ASSERT_EQ(asked.size(), 1) << c.name << ": " << asked.join("|").toStdString();
      const std::string text = asked[0].toStdString();
      // The analyst's file is named, never the program's private working copy, and no more
      // than a short excerpt of the file reaches the message.
      if (!c.message || c.message(path).find(path) != std::string::npos)
        EXPECT_NE(text.find(path), std::string::npos) << c.name << ": " << text;
      EXPECT_EQ(text.find(fs::path(working).filename().string()), std::string::npos)
          << c.name << ": " << text;
      EXPECT_LT(text.size(), 1500u) << c.name;
      if (c.message)
        EXPECT_EQ(text.rfind(c.message(path), 0), 0u) << c.name << ": " << text;
      break;
    }
    }
    modMiscellaneousCode::ResetSession();
    EXPECT_EQ(WorkingCopies(), std::vector<std::string>{}) << c.name;
    EXPECT_EQ(Bytes(path), before) << c.name;
    EXPECT_EQ(fs::status(path).permissions(), permissions) << c.name;
  }

  std::string withoutData;
  std::string withData;
};

std::function<std::string(const std::string &)> Loading() {
  return [](const std::string &path) { return "An error occured while loading " + path + " ("; };
}

std::function<std::string(const std::string &)> MissingTables(std::vector<std::string> tables) {
  return
      [tables](const std::string &path) { return modGlobalizedRoutines::MissingTablesMessage(path, tables); };
}

std::function<std::string(const std::string &)> Starting(const std::string &lead) {
  return [lead](const std::string &path) { return lead + path; };
}

TEST_F(ProjectHostileInputTest, EveryCaseEndsInAMessageOrASoundProjectAndLeavesTheFile) {
  std::vector<HostileCase> cases = {
      {"sound project without data", [](const std::string &) {}, false, Outcome::Opens, {}},
      {"sound project with data", [](const std::string &) {}, true, Outcome::Opens, {}},
      {"read-only file",
       [](const std::string &p) {
         fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       true,
       Outcome::OpensReadOnly,
       {}},
      {"contaminant count of two billion",
       [](const std::string &p) {
         Execute(p, "UPDATE [Miscellaneous] SET [Value] = '2000000000' WHERE [TableIndexer] = 2");
       },
       true, Outcome::Refused, Loading()},
      {"contaminant count beyond the data summary",
       [](const std::string &p) {
         Execute(p, "UPDATE [Miscellaneous] SET [Value] = '4' WHERE [TableIndexer] = 2");
       },
       true, Outcome::Refused, Loading()},
      {"negative contaminant count",
       [](const std::string &p) {
         Execute(p, "UPDATE [Miscellaneous] SET [Value] = '-3' WHERE [TableIndexer] = 2");
       },
       true, Outcome::Refused, Loading()},
      {"contaminant count in a project without data",
       [](const std::string &p) {
         Execute(p, "UPDATE [Miscellaneous] SET [Value] = '2000000000' WHERE [TableIndexer] = 2");
       },
       false, Outcome::Refused, Loading()},
      {"version text of binary bytes",
       [](const std::string &p) {
         Execute(p, "UPDATE [Version] SET [Version] = ?", {dao::Value(std::string("\x01\xff\xfe\x80 4", 6))});
       },
       false, Outcome::Refused, Starting("The version of the KOVA file ")},
      {"version text without numbers",
       [](const std::string &p) { Execute(p, "UPDATE [Version] SET [Version] = 'Version x.y.z'"); }, false,
       Outcome::Refused, Starting("The version of the KOVA file ")},
      {"version row without text",
       [](const std::string &p) { Execute(p, "UPDATE [Version] SET [Version] = NULL"); }, false,
       Outcome::Refused, Starting("The version of the KOVA file ")},
      {"two tables missing",
       [](const std::string &p) {
         Execute(p, "DROP TABLE [Miscellaneous]");
         Execute(p, "DROP TABLE [GIS Table]");
       },
       false, Outcome::Refused, MissingTables({"Miscellaneous", "GIS Table"})},
      {"a large version text is shown as a short excerpt",
       [](const std::string &p) {
         Execute(p, "UPDATE [Version] SET [Version] = ?", {dao::Value(std::string(1 << 20, 'v'))});
       },
       false, Outcome::Refused, Starting("The version of the KOVA file ")},
  };
  // Random bytes, with and without the header of a database.
  for (size_t size : {size_t{0}, size_t{1}, size_t{100}, size_t{4096}, size_t{70000}})
    cases.push_back(
        {"random bytes, " + std::to_string(size),
         [size](const std::string &p) { WriteAll(p, RandomBytes(size, static_cast<unsigned>(size))); },
         false,
         Outcome::Refused,
         {}});
  for (size_t size : {size_t{100}, size_t{4096}, size_t{70000}})
    cases.push_back({"database header and random bytes, " + std::to_string(size),
                     [size](const std::string &p) {
                       WriteAll(p, std::string("SQLite format 3\0", 16) + RandomBytes(size, 7));
                     },
                     false,
                     Outcome::Refused,
                     {}});
  // Cut short at several sizes, down to one byte less than the whole.
  for (const bool data : {false, true}) {
    const size_t whole = fs::file_size(data ? withData : withoutData);
    for (size_t size : {size_t{50}, size_t{1024}, whole / 4, whole / 2, whole - 4096, whole - 1})
      cases.push_back({"cut at " + std::to_string(size) + (data ? " with data" : " without data"),
                       [size](const std::string &p) { Truncate(p, size); },
                       data,
                       Outcome::Refused,
                       {}});
  }
  // One page overwritten inside the file: the integrity check finds it.
  cases.push_back({"a page of zeros inside",
                   [](const std::string &p) {
                     std::string bytes = ReadAll(p);
                     std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\0');
                     WriteAll(p, bytes);
                   },
                   true,
                   Outcome::Refused,
                   {}});
  // An Access file, whole and cut short, in place of a project.
  cases.push_back({"Access file cut in half",
                   [](const std::string &p) {
                     const std::string bytes = ReadAll(kova::test::FixturesDir() + "/mdb/nwind.mdb");
                     WriteAll(p, bytes.substr(0, bytes.size() / 2));
                   },
                   false,
                   Outcome::Refused,
                   {}});
  cases.push_back(
      {"Access file of another program",
       [](const std::string &p) {
         WriteAll(p, ReadAll(kova::test::FixturesDir() + "/mdb/DateTestDatabase.mdb"));
       },
       false, Outcome::Refused,
       [](const std::string &) { return std::string(modGlobalizedRoutines::kBackwardsMessage); }});
  // Each table the load reads, missing alone.
  for (const bool data : {false, true})
    for (const auto &table : modGlobalizedRoutines::TablesTheLoadReads(data ? 1 : 2, true))
      cases.push_back({"without " + table + (data ? " with data" : ""),
                       [table](const std::string &p) { Execute(p, "DROP TABLE [" + table + "]"); }, data,
                       Outcome::Refused, MissingTables({table})});
  int number = 0;
  for (const auto &c : cases)
    Run(c, ++number);
}

} // namespace
