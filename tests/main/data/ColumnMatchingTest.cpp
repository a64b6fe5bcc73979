/*
 * Checks how the columns of a project are paired with those of an import: pairs are proposed by
 * name, the analyst is asked about needed columns left unmatched, and free incoming columns whose
 * names clash are caught. Answers are scripted through a responder, a replaced window or fake
 * prompts, so nothing waits for a user. The checks report 0 to go on, 1 to return to the matching
 * and 2 to end the import. Column numbers start at 1; a pairing of 0 and a role of -1 both mean
 * unmatched.
 */
#include "main/data/DataWindowSeams.h"
#include "main/data/modDatabaseOperations.h"

#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/FakeAnalystPrompts.h"

#include <gtest/gtest.h>

using namespace modDatabaseOperations;

namespace {

TEST(ProposeColumnMatches, EqualNamesWithoutRegardToCase) {
  std::vector<long> pairing;
  // The result has one entry per name of the first list, holding the position in the second. Only
  // whole names count: Lead goes to "lead" at 3 and not to "Lead Value" at 2, and Notes finds
  // nothing and gets 0.
  ProposeColumnMatches({"", "Easting", "Northing", "Lead", "Notes"},
                       {"", "EASTING", "Lead Value", "lead", "northing"}, pairing);
  EXPECT_EQ(pairing, (std::vector<long>{0, 1, 4, 3, 0}));
  // A first list with only its unused entry has nothing to pair, and the vector passed in keeps
  // its old content, the 7.
  std::vector<long> untouched{7};
  ProposeColumnMatches({""}, {"", "a"}, untouched);
  EXPECT_EQ(untouched, std::vector<long>{7});
}

// Project: 1 Name, 2 CAS, 3 E, 4 N, 5 Z, 6 V, 7 Detect, 8 Media, 9 Date.
const std::vector<long> kProjectRoles{1, 2, 3, 4, 5, 6, 7, 8, 9};
// Roles count from 0 and columns from 1, so role index 6 holds column 7, Detect. The names need
// the empty entry 0 to line up with the column numbers.
const std::vector<std::string> kProjectNames{"",  "Name", "CAS",    "E",     "N",
                                             "Z", "V",    "Detect", "Media", "Date"};

struct Check {
  // The -1 is none of the result codes, so a check that never set its result would be noticed.
  long result = -1;
  long detectChoice = 0;
  QStringList asked;
};

// Runs one check with the message answers queued in the order the questions are expected, and
// returns the result with the texts that were shown.
Check RunRoleCheck(std::vector<long> incoming, std::vector<int> answers, long detectChoice = 1) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  for (int a : answers)
    responder.queueMessage(a);
  Check c;
  std::string detectCaption;
  // The replacement window writes to locals of this function by reference. It must be taken out
  // again before the return, or a later check would call it after those locals are gone.
  CurrentImportWindows().DetectChoice = [&](const std::string &caption, long &choice) {
    detectCaption = caption;
    choice = detectChoice;
  };
  CheckColumnRoleMatches(kProjectRoles, kProjectNames, incoming, c.detectChoice, c.result);
  RestoreImportWindows();
  c.asked = responder.promptTexts();
  // The caption is added after the message texts, so it comes last in the list whenever the
  // detection window was opened. An empty caption means it was not.
  if (!detectCaption.empty())
    c.asked << QString::fromStdString(detectCaption);
  return c;
}

TEST(CheckColumnRoleMatches, OrderQuestionsAndAnswers) {
  using namespace forms;
  const std::vector<long> all{1, 2, 3, 4, 5, 6, 7, 8, 9};
  // With every role matched no question is needed, so no answer is queued.
  EXPECT_EQ(RunRoleCheck(all, {}).result, 0);
  // Easting and name both unmatched: only the easting question is asked.
  auto noEastNoName = all;
  noEastNoName[kRoleEasting] = -1;
  noEastNoName[kRoleName] = -1;
  Check c = RunRoleCheck(noEastNoName, {vbYes});
  EXPECT_EQ(c.result, 1);
  ASSERT_EQ(c.asked.size(), 1);
  EXPECT_EQ(c.asked[0].toStdString(),
            "You did not match your old easting column (E) to a new import column. The import "
            "cannot continue without this matching. Do you wish to return to column "
            "matching?");
  auto noValue = all;
  noValue[kRoleValue] = -1;
  c = RunRoleCheck(noValue, {vbNo});
  EXPECT_EQ(c.result, 2);
  EXPECT_TRUE(
      c.asked[0].startsWith("You did not match your old sample value column (V) to a new import column."));
  auto noTime = all;
  noTime[kRoleTime] = -1;
  c = RunRoleCheck(noTime, {vbYes});
  EXPECT_EQ(
      c.asked[0].toStdString(),
      "You did not match your old date column (Date) to any new import colums. KOVA cannot continue with the "
      "import process without date information. Would you like to return to column matching to select a date "
      "column?");
  // CAS answered No goes on to the media question.
  auto noCasNoMedia = all;
  noCasNoMedia[kRoleCAS] = -1;
  noCasNoMedia[kRoleMedia] = -1;
  // No at the CAS question means going on without that column, so the media question follows, and
  // Cancel there ends the import.
  c = RunRoleCheck(noCasNoMedia, {vbNo, vbCancel});
  EXPECT_EQ(c.result, 2);
  ASSERT_EQ(c.asked.size(), 2);
  EXPECT_EQ(
      c.asked[1].toStdString(),
      "You did not match your old media column (Media) to any new import columns. KOVA can continue but will "
      "assign a media type of BASIC to all sample values. You must either terminated the process or return "
      "to "
      "column matching. Would you like to return to column matching?");
  // Cancel at the CAS question ends the import at once, unlike No, so the one queued answer is
  // enough.
  EXPECT_EQ(RunRoleCheck(noCasNoMedia, {vbCancel}).result, 2);
}

TEST(CheckColumnRoleMatches, DetectChoicesGoOnReturnOrStop) {
  auto noDetect = std::vector<long>{1, 2, 3, 4, 5, 6, -1, 8, 9};
  // Entry 0 only fills the place before choice 1. Both detected and non-detects go on with 0, so
  // the caller has to read detectChoice to tell them apart.
  const long expected[5] = {-1, 2, 0, 0, 1}; // choices 1..4: stop, detected, non-detects, back
  for (long choice = 1; choice <= 4; ++choice) {
    // No message answer is queued because this question goes through the DetectChoice window; the
    // single text recorded is its caption.
    Check c = RunRoleCheck(noDetect, {}, choice);
    EXPECT_EQ(c.result, expected[choice]) << choice;
    EXPECT_EQ(c.detectChoice, choice);
    ASSERT_EQ(c.asked.size(), 1);
    EXPECT_EQ(c.asked[0].toStdString(), "You did not match your old detection field (Detect) to a new import "
                                        "column. Since new data must have a "
                                        "detection column, please choose one of the following options.");
  }
}

TEST(CheckUnmatchedColumnNames, ClashesAreFoundWithoutRegardToCase) {
  using namespace forms;
  for (const char *incoming : {"Lab", "LAB"}) {
    ScriptedResponder responder;
    ScopedResponder scope(responder);
    // No to returning to the column matching ends the import, hence the 2 below.
    responder.queueMessage(vbNo);
    long result = -1;
    // Project column Lab is paired with incoming column 2 (Notes); incoming column 1 is free.
    CheckUnmatchedColumnNames({"", "E", "Lab"}, {"", incoming, "Notes", "E"}, {0, 3, 2}, result);
    EXPECT_EQ(result, 2) << incoming;
    ASSERT_EQ(responder.promptTexts().size(), 1);
    EXPECT_EQ(
        responder.promptTexts()[0].toStdString(),
        std::string("The new import column ") + incoming +
            " wasn't matched to any old import fields, yet a field by that exact name was found in the old "
            "import fields. KOVA cannot import a field with the same name unless it is matched to an older "
            "field "
            "name. You can either terminated the import process or return to the column matching window. "
            "Would "
            "you like to return to the column matching window?");
  }
  long result = -1;
  // Here the incoming Lab is itself paired with the project's Lab, and the free column, Other,
  // clashes with nothing. No question arises, so no responder is set up.
  CheckUnmatchedColumnNames({"", "E", "Lab"}, {"", "Other", "Lab", "E"}, {0, 3, 2}, result);
  EXPECT_EQ(result, 0);
}

} // namespace

namespace {

// Without an answer from the analyst (no windows, or the box closed) the import ends rather
// than going on without the column it needs.
TEST(CheckColumnRoleMatches, NoAnswerEndsTheImport) {
  for (int role : {kRoleEasting, kRoleTime, kRoleCAS, kRoleMedia}) {
    // New prompts for each role keep the count of questions to that role alone. No answers are
    // given, so even the CAS question, where No would go on, ends the import.
    kova::test::FakeAnalystPrompts analyst;
    auto incoming = kProjectRoles;
    incoming[role] = -1;
    long detectChoice = 0, result = -1;
    CheckColumnRoleMatches(kProjectRoles, kProjectNames, incoming, detectChoice, result);
    EXPECT_EQ(result, 2) << role;
    EXPECT_EQ(analyst.asked.size(), 1u) << role;
  }
  kova::test::FakeAnalystPrompts analyst;
  // The same gap in the CAS column with a Yes gives 1, which shows that the 2 above comes from the
  // missing answer and not from the missing column.
  analyst.answers = {kova::QuestionAnswer::Yes};
  auto incoming = kProjectRoles;
  incoming[kRoleCAS] = -1;
  long detectChoice = 0, result = -1;
  CheckColumnRoleMatches(kProjectRoles, kProjectNames, incoming, detectChoice, result);
  EXPECT_EQ(result, 1) << "Yes returns to the matching";
}

} // namespace
