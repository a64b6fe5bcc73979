/*
 * These tests run the value lookups, the version check of an ecological parameters file and the
 * copying of chosen rows against small databases made in a scratch folder. The base fixture builds
 * one source table and installs a scripted responder that collects message texts, so a test can
 * compare return value, success flag and prompts together. Two derived fixtures add files with a
 * chosen version and a second database as copy target. The flag is usually preset to the opposite
 * of the expected result, which shows that the routine itself wrote it. The last test makes writes
 * fail one after another and compares the target with a dump taken beforehand.
 */
#include "risklib/common/modDatabaseRoutines.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/TestHome.h"

namespace {

using namespace modDatabaseRoutines;

// The four rows stand for different outcomes: a key with an apostrophe and usable values, a tie
// for rounding with a Null flag, a text that is no number, and a row with nothing but its key.
// Changing a row alters what several tests prove.
class DatabaseRoutinesTest : public ::testing::Test {
protected:
  void SetUp() override {
    db = dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/p.kvd");
    db->Execute("CREATE TABLE [Eco] ([Analyte] TEXT, [Value] TEXT, [Flag] TEXT)");
    db->Execute(
        "INSERT INTO [Eco] VALUES (?, ?, ?)",
        {dao::Value(std::string("4,4'-DDT")), dao::Value(std::string("12.5")), dao::Value(std::string("1"))});
    db->Execute("INSERT INTO [Eco] VALUES (?, ?, ?)",
                {dao::Value(std::string("Lead")), dao::Value(std::string("2.5")), dao::Value()});
    db->Execute(
        "INSERT INTO [Eco] VALUES (?, ?, ?)",
        {dao::Value(std::string("Zinc")), dao::Value(std::string("abc")), dao::Value(std::string("0"))});
    // Only the key is given, so Value and Flag are Null. The row exists, which makes this a
    // different case from a key that is not found.
    db->Execute("INSERT INTO [Eco] ([Analyte]) VALUES (?)", {dao::Value(std::string("Nothing"))});
  }
  std::string folder = kova::test::MakeScratchFolder("dbroutines");
  std::shared_ptr<dao::Database> db;
  // The responder must be declared before the scope that refers to it: members are built in this
  // order and destroyed in reverse, so the scope never outlives its responder.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(DatabaseRoutinesTest, TypedLookupsByKey) {
  bool ok = false;
  EXPECT_EQ(LookupEcoValue(*db, "Eco", "Analyte", "4,4'-DDT", "Value", ok), 12.5);
  EXPECT_TRUE(ok);
  EXPECT_EQ(LookupEcoStringValue(*db, "Eco", "Analyte", "4,4'-DDT", "Value", ok), "12.5");
  EXPECT_TRUE(ok);
  EXPECT_TRUE(LookupEcoBooleanValue(*db, "Eco", "Analyte", "4,4'-DDT", "Flag", ok));
  EXPECT_TRUE(ok);
  EXPECT_EQ(LookupEcoLongValue(*db, "Eco", "Analyte", "Lead", "Value", ok), 2) << "2.5 rounds half to even";
  EXPECT_TRUE(ok);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  struct Refused {
    const char *key;
    const char *field;
  };
  // In turn: a text that is no number, a Null, a key without a row, and a key with quotes. If the
  // last were pasted into the SQL text, its OR part would hold for all rows and a value would come
  // back; as a plain value it matches nothing.
  for (const Refused &r : {Refused{"Zinc", "Value"}, Refused{"Nothing", "Value"}, Refused{"Nobody", "Value"},
                           Refused{"x' OR '1'='1", "Value"}}) {
    SCOPED_TRACE(r.key);
    // Set back to true before each call, since the lookup before it left false and would hide a
    // call that does not touch the flag.
    ok = true;
    EXPECT_EQ(LookupEcoValue(*db, "Eco", "Analyte", r.key, r.field, ok), 0);
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(LookupEcoLongValue(*db, "Eco", "Analyte", r.key, r.field, ok), 0);
    EXPECT_FALSE(ok);
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << "a value that is no number is refused silently";
  ok = true;
  // A text lookup has no number to refuse, yet Null still clears the flag and gives the empty
  // text.
  EXPECT_EQ(LookupEcoStringValue(*db, "Eco", "Analyte", "Nothing", "Value", ok), "");
  EXPECT_FALSE(ok);
  // Lead has a Null flag. Unlike the number lookups, the Boolean one reports this with a message,
  // and it is the only prompt of the whole test.
  EXPECT_FALSE(LookupEcoBooleanValue(*db, "Eco", "Analyte", "Lead", "Flag", ok));
  EXPECT_FALSE(ok);
  EXPECT_EQ(responder.promptTexts(), QStringList{"No value retrieved for boolean, assigned a false value."});
}

// The numbers an outside database keeps in text fields are decimal: what the language reads as
// 16, 15 or 10 is a text there, refused as any other, and no lookup fails on it.
TEST_F(DatabaseRoutinesTest, AHexadecimalOrDExponentTextIsNoNumber) {
  for (const char *text : {"&H10", "&O17", "1d1"}) {
    SCOPED_TRACE(text);
    // The same row is overwritten in each pass, so only the stored text differs between the
    // passes.
    db->Execute("UPDATE [Eco] SET [Value] = ? WHERE [Analyte] = 'Zinc'", {dao::Value(std::string(text))});
    bool ok = true;
    EXPECT_EQ(LookupEcoValue(*db, "Eco", "Analyte", "Zinc", "Value", ok), 0);
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(LookupEcoLongValue(*db, "Eco", "Analyte", "Zinc", "Value", ok), 0);
    EXPECT_FALSE(ok);
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(DatabaseRoutinesTest, NamesThatAreNoFieldOrEndTheBracketAreRefusedWithTheLookupMessage) {
  // The first name is simply absent. The other two contain the closing bracket that would end a
  // quoted SQL name, and they must end in the same message.
  for (const char *field : {"Missing", "Value] FROM [Eco]; --", "Value]"}) {
    SCOPED_TRACE(field);
    // A responder for this pass alone takes the prompts, so the count below starts at zero each
    // time.
    forms::ScriptedResponder own;
    forms::ScopedResponder ownScope(own);
    bool ok = true;
    EXPECT_EQ(LookupEcoValue(*db, "Eco", "Analyte", "Lead", field, ok), 0);
    EXPECT_FALSE(ok);
    // This has to be an ASSERT, because the next check reads element 0.
    ASSERT_EQ(own.promptTexts().size(), 1);
    EXPECT_TRUE(
        own.promptTexts()[0].startsWith("There has been an error retrieving ecological data from the "
                                        "source file.  It may be necessary to setup the ecological risk "
                                        "assessment (again if necessary).  "));
  }
}

class VersionCheck : public DatabaseRoutinesTest {
protected:
  // Makes a file holding one version number, or a database without the version table when no
  // number is given. The result is the path, because the check under test opens the file by
  // itself.
  std::string FileWithVersion(const char *name, std::optional<double> version) {
    const std::string path = folder + "/" + name;
    auto file = dao::DBEngine().Workspaces(0).CreateDatabase(path);
    if (version) {
      file->Execute("CREATE TABLE [Ecological Benchmark Version] ([Version] DOUBLE)");
      file->Execute("INSERT INTO [Ecological Benchmark Version] VALUES (?)", {dao::Value(*version)});
    }
    return path;
  }
};

TEST_F(VersionCheck, VersionFourOnIsAcceptedAnythingElseSaysWhy) {
  // Each message says what was found, what is needed and where the shipped files are.
  const std::string shipped =
      "  KOVA ships an empty template, eco_toxdata.mdb, and a worked example, eco_toxdata-Example.mdb, in " +
      forms::AppPaths::installDataFolder().toStdString() + "; the help (F1) describes their tables.";
  const std::string tooOld =
      "The Version Number of this ecological parameters file (3.99) is too old for this "
      "version of KOVA, which needs version 4 or later.  Please use a more recent version "
      "of the ecological parameters file." +
      shipped;
  // The reason goes in without its full stop, which the text after it supplies. The lambda holds
  // the shipped text by reference and so is used only inside this test.
  const auto improper = [&](const std::string &why) {
    return QString::fromStdString(
        "This file is not a proper format for a ecological parameters file: " + why +
        ".  Please select a proper KOVA ecological parameters file." + shipped);
  };
  // The messages are compared as a complete list, so an empty one asserts that an accepted file
  // causes no prompt.
  struct Case {
    const char *name;
    std::optional<double> version;
    bool ok;
    QStringList messages;
  } cases[] = {
      {"v4.kvd", 4.0, true, {}},
      {"v5.kvd", 5.5, true, {}},
      {"old.kvd", 3.99, false, {QString::fromStdString(tooOld)}},
      {"none.kvd", std::nullopt, false, {improper("it has no table \"Ecological Benchmark Version\"")}},
      {"zero.kvd", 0.0, false, {improper("its version is 0")}},
      // A negative version is no version: the caller's preset must not pass it.
      {"negative.kvd", -1.0, false, {improper("its version is -1")}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    forms::ScriptedResponder own;
    forms::ScopedResponder ownScope(own);
    // The flag starts as the opposite of the expected result: an accepted file has to set it and a
    // refused one has to clear it.
    bool ok = !c.ok;
    CheckEcologicalDatabaseVersion(FileWithVersion(c.name, c.version), ok);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(own.promptTexts(), c.messages);
  }
  bool ok = true;
  CheckEcologicalDatabaseVersion(folder + "/missing.kvd", ok);
  EXPECT_FALSE(ok);
  // A file that cannot be opened gives two prompts in this order: the open error, then the general
  // refusal. They reach the fixture's responder because the ones made in the loop are out of scope
  // by now.
  EXPECT_EQ(responder.promptTexts(),
            QStringList({QString::fromStdString("Cannot open database: " + folder + "/missing.kvd"),
                         improper("it could not be opened")}));
}

// Adds a target database whose table already holds one row, so that replacing it, or leaving it
// alone, can be seen.
class RowCopy : public DatabaseRoutinesTest {
protected:
  void SetUp() override {
    DatabaseRoutinesTest::SetUp();
    target = dao::DBEngine().Workspaces(0).CreateDatabase(targetPath);
    target->Execute("CREATE TABLE [Chosen] ([Analyte] TEXT, [Value] TEXT, [Flag] TEXT)");
    target->Execute("INSERT INTO [Chosen] VALUES ('Old', '1', '1')");
  }
  std::string targetPath = folder + "/target.kvd";
  std::shared_ptr<dao::Database> target;
};

TEST_F(RowCopy, ReplacesTheTargetTableByTheChosenRows) {
  // Three keys are asked for but "Absent" has no source row. It is passed over without a message
  // and does not fail the copy.
  ASSERT_TRUE(CopyRowsIntoOtherDatabase({"4,4'-DDT", "Zinc", "Absent"}, folder + "/p.kvd", "Eco", targetPath,
                                        "Chosen", "Analyte"));
  const auto dump = kova::test::DumpDatabase(*target);
  ASSERT_EQ(dump.count("Chosen"), 1u);
  const std::vector<std::string> &rows = dump.at("Chosen");
  ASSERT_EQ(rows.size(), 3u) << "the field names, then two rows";
  EXPECT_NE(rows[1].find("4,4'-DDT"), std::string::npos);
  EXPECT_NE(rows[2].find("Zinc"), std::string::npos);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(RowCopy, AnEmptyKeyListOrAFailedStatementLeavesTheTargetTable) {
  // The target is dumped once for both refused calls. Only one prompt is expected in the end, so
  // the empty list is refused silently and the unknown key field is the one that reports.
  const auto before = kova::test::DumpDatabase(*target);
  EXPECT_FALSE(CopyRowsIntoOtherDatabase({}, folder + "/p.kvd", "Eco", targetPath, "Chosen", "Analyte"));
  EXPECT_FALSE(
      CopyRowsIntoOtherDatabase({"Lead"}, folder + "/p.kvd", "Eco", targetPath, "Chosen", "NoSuchKey"));
  EXPECT_EQ(kova::test::DumpDatabase(*target), before);
  EXPECT_EQ(responder.promptTexts().size(), 1) << "the failed statement says why";
  // A source database that cannot be opened raises instead of returning false, so callers have two
  // kinds of failure to handle.
  EXPECT_THROW(
      CopyRowsIntoOtherDatabase({"Lead"}, folder + "/absent.kvd", "Eco", targetPath, "Chosen", "Analyte"),
      vbrt::RtError);
}

TEST_F(RowCopy, EachFailedWriteLeavesTheTargetAsItWas) {
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 200, [&](kova::test::FaultProbe &probe) {
      // A run that succeeds replaces the table, so each run rebuilds it first. This happens before
      // the probe is armed, which keeps the faults to the copy alone.
      target->Execute("DROP TABLE IF EXISTS [Chosen]");
      target->Execute("CREATE TABLE [Chosen] ([Analyte] TEXT, [Value] TEXT, [Flag] TEXT)");
      target->Execute("INSERT INTO [Chosen] VALUES ('Old', '1', '1')");
      const auto before = kova::test::DumpDatabase(*target);
      forms::ScriptedResponder own;
      forms::ScopedResponder ownScope(own);
      probe.Arm();
      const bool copied = CopyRowsIntoOtherDatabase({"4,4'-DDT", "Lead", "Zinc"}, folder + "/p.kvd", "Eco",
                                                    targetPath, "Chosen", "Analyte");
      // Disarmed before the dumps below, so that checking the result does not run under the fault.
      probe.Disarm();
      if (probe.reached) {
        EXPECT_FALSE(copied) << probe.What();
        EXPECT_EQ(kova::test::DumpDatabase(*target), before) << probe.What();
        EXPECT_EQ(own.promptTexts().size(), 1) << probe.What();
      } else {
        EXPECT_TRUE(copied) << probe.What();
        // Four lines: the field names and the three copied rows.
        EXPECT_EQ(kova::test::DumpDatabase(*target).at("Chosen").size(), 4u) << probe.What();
      }
    });
    // Without this the test would also pass if no write had ever been made to fail.
    EXPECT_GT(failures, 0) << kova::test::NameOf(mode);
  }
}

} // namespace
