/*
 * Raises errors through the logging and file routines, then reads the log file back as raw bytes
 * and compares it with exact patterns. The fixture points the shared log name at a scratch folder
 * before a test and clears it afterwards, so entries do not carry over. A scripted responder
 * answers message boxes and keeps their texts, which shows whether a routine spoke to the person
 * or stayed quiet.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/TestHome.h"
#include "viewer3d/util/modErrorHandling.h"
#include "viewer3d/util/modFileUtilities.h"
#include "viewer3d/util/modLogger.h"

using namespace oxel;

namespace {
// Binary mode keeps the \r\n endings that the patterns match literally. A file that cannot be
// opened gives an empty string.
std::string ReadAll(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class modLoggerTest : public testing::Test {
protected:
  void SetUp() override {
    folder = kova::test::MakeScratchFolder("log");
    log = folder + "/oxel3derr.log";
    modLogger::setLogFileName(log);
  }
  void TearDown() override { modLogger::setLogFileName({}); }
  std::string folder, log;
  forms::ScriptedResponder responder;
  // Takes a reference to responder, so it must stay declared after it: members are built in order
  // and destroyed in reverse.
  forms::ScopedResponder scoped{responder};
};
} // namespace

TEST_F(modLoggerTest, HandleErrorWritesOneTabSeparatedLineAndShowsNothing) {
  modErrorHandling::HandleError("modSort", "ShellSortD(arr", "d", 9, 0);
  // regex_match has to cover the whole file, so a second entry or a stray byte fails. The open
  // parenthesis comes from the procedure name as passed in.
  const std::regex line("\\d{4}_\\d{2}:\\d{2}:\\d{2}\tERROR \tError Number=9\tError description='d'\tError "
                        "line='0'\tMessage = 'Error in ShellSortD\\(arr in modSort'\r\n");
  EXPECT_TRUE(std::regex_match(ReadAll(log), line)) << ReadAll(log);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(modLoggerTest, TwoErrorsGiveTwoStampedLines) {
  modErrorHandling::HandleError("m", "p(", "first", 5, 0);
  modErrorHandling::HandleError("m", "p(", "second", 6, 3);
  const std::string text = ReadAll(log);
  // Excluding \r and \n keeps a match inside one line, so two entries count as two matches.
  const std::regex stamped("\\d{4}_\\d{2}:\\d{2}:\\d{2}\tERROR \t[^\r\n]*\r\n");
  auto begin = std::sregex_iterator(text.begin(), text.end(), stamped);
  EXPECT_EQ(std::distance(begin, std::sregex_iterator()), 2) << text;
  EXPECT_NE(text.find("Error line='3'"), std::string::npos);
}

TEST_F(modLoggerTest, TheTimeStampHoldsYearMonthHourAndSecond) {
  // Day and minute are absent: 2031_07:14:09 is July, 14 hours, 9 seconds.
  EXPECT_TRUE(std::regex_match(modLogger::LogTimeStamp(),
                               std::regex("20\\d\\d_(0[1-9]|1[0-2]):([01]\\d|2[0-3]):[0-5]\\d")))
      << modLogger::LogTimeStamp();
}

TEST_F(modLoggerTest, LogErrorTellsThePersonWhereItWasLogged) {
  // The answer must be queued before the call, which puts up a message box.
  responder.queueMessage(forms::vbOK);
  modLogger::LogError("There was an error rendering the main picture", "Overflow", 6, 0, true);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(
      responder.promptTexts().front().toStdString(),
      "Sorry, but an error occurred.  The following message has been logged to the file '" + log +
          "':\r\nError Number=6\tError description='Overflow'\tError line='0'\tMessage = 'There was an error "
          "rendering the main picture'");
}

TEST_F(modLoggerTest, AnUnwritableLogLosesTheEntrySilently) {
  // The parent folders do not exist and the logger must not create them, so the write fails.
  modLogger::setLogFileName(folder + "/missing/sub/oxel3derr.log");
  EXPECT_NO_THROW(modErrorHandling::HandleError("m", "p(", "d", 1, 0));
  EXPECT_FALSE(std::filesystem::exists(folder + "/missing"));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(modLoggerTest, AppendToFileAppendsOrReplacesExactly) {
  const std::string path = folder + "/trace.txt";
  // Both start with the opposite of success, which proves that the call resets them.
  bool failed = true;
  std::string errorText = "x";
  modFileUtilities::AppendToFile(path, "one", failed, errorText);
  modFileUtilities::AppendToFile(path, "\r\ntwo", failed, errorText);
  EXPECT_FALSE(failed);
  EXPECT_EQ(errorText, "");
  EXPECT_EQ(ReadAll(path), "one\r\ntwo");
  // The fifth argument switches from appending to replacing.
  modFileUtilities::AppendToFile(path, "only", failed, errorText, true);
  EXPECT_EQ(ReadAll(path), "only");
}

TEST_F(modLoggerTest, AFailedAppendReportsThroughItsFlagsAndLogsOnlyWhenAsked) {
  bool failed = false;
  std::string errorText;
  const std::string bad = folder + "/no/such/folder/file.txt";
  modFileUtilities::AppendToFile(bad, "text", failed, errorText, false, false);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(errorText.empty());
  EXPECT_FALSE(std::filesystem::exists(log));
  EXPECT_TRUE(responder.promptTexts().isEmpty());

  responder.queueMessage(forms::vbOK);
  modFileUtilities::AppendToFile(bad, "text", failed, errorText, false, true);
  EXPECT_TRUE(failed);
  // The path is quoted inside a message that is itself quoted, hence the two closing quotes.
  EXPECT_NE(ReadAll(log).find("Message = 'Error appending to file: '" + bad + "''"), std::string::npos);
  EXPECT_EQ(responder.promptTexts().size(), 1);
}
