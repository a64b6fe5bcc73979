// The toxicological stage of the human-health set-up on the self-made profiles file: the
// matching rule (kind and recommended row per distinct contaminant), the progress texts, the
// per-entry results after the matching results page, and the failures it tells.
#include "risklib/humanhealth/HHSetupMatching.h"

#include <gtest/gtest.h>

#include "platform/forms/ScriptedResponder.h"
#include "tests/risklib/humanhealth/HHSetupTestSupport.h"

namespace {

using HHSetupMatching::MatchAnswer;
using HHSetupMatching::MatchRequest;
using Texts = std::vector<std::string>;

struct RecordedProgress {
  std::vector<std::string> labels;
  HHSetupMatching::Progress Sink() {
    return {[this](const std::string &text) { labels.push_back(text); }, [](long, long, long) {}};
  }
};

// Registers every contaminant that has a recommendation to it, and keeps the request.
struct RegisteringMatcher {
  MatchRequest request;
  bool asked = false;
  HHSetupMatching::Matcher Matcher() {
    return [this](const MatchRequest &r) {
      request = r;
      asked = true;
      MatchAnswer answer;
      answer.completed = true;
      for (size_t d = 1; d < r.names.size(); ++d) {
        answer.registered.push_back(r.recommendations[d] >= 1);
        answer.chosenRows.push_back(r.recommendations[d]);
      }
      return answer;
    };
  }
};

class HHSetupMatchingTest : public ::testing::Test {
protected:
  HHSetupMatching::Results Run(const Texts &names, const Texts &cas, const std::string &path,
                               const HHSetupMatching::Matcher &matcher) {
    Texts n{""}, c{""};
    n.insert(n.end(), names.begin(), names.end());
    c.insert(c.end(), cas.begin(), cas.end());
    return HHSetupMatching::MatchContaminantsToDatabase(n, c, path, progress.Sink(), matcher);
  }
  RecordedProgress progress;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

// The rule's table of cases on tox_ok.mdb, worked by hand from the rows and checked with an
// independent sqlite3 reference (Python: WHERE CAS = ? ORDER BY rowid, then the first of the
// name without case, else the last; WHERE Names = ? COLLATE NOCASE for the name search).
TEST_F(HHSetupMatchingTest, EachDistinctContaminantGetsTheKindAndRowOfTheMatchingRule) {
  struct Case {
    const char *name, *cas;
    long kind, row;
  };
  const Case cases[] = {
      {"Benzene", "71432", 2, 1},
      {"BENZENE", "71432", 2, 1},
      {"Chromium", "7440473", 1, 3},
      {"Lead", "1234567", 0, -1},
      {"Arsenic", "7440-38-2", 1, 7},
      {"4,4'-DDT", "", 1, 5},
      {"Mercury", "", 0, -1},
      {"Uranium-238", "", 1, 6},
      {"Lead", "   ", 1, 4},
      {"chromium vi", "7440473", 2, 3},
      // No CAS number by the decimal rule, though the language reads them as 16 and 10.
      {"Lead", "&H10", 1, 4},
      {"Lead", "1d1", 1, 4},
  };
  const std::string path = hhsetuptest::WriteToxFile("match-rule");
  for (const Case &c : cases) {
    RegisteringMatcher matcher;
    Run({c.name}, {c.cas}, path, matcher.Matcher());
    ASSERT_TRUE(matcher.asked) << c.name;
    EXPECT_EQ(matcher.request.kinds.at(1), c.kind) << c.name << " " << c.cas;
    EXPECT_EQ(matcher.request.recommendations.at(1), c.row) << c.name << " " << c.cas;
  }
}

TEST_F(HHSetupMatchingTest,
       EntriesOfOneNameShareTheFirstEntrysMatchAndRowWhileOtherCaseIsAnotherContaminant) {
  const std::string path = hhsetuptest::WriteToxFile("match-entries");
  RegisteringMatcher matcher;
  const auto results =
      Run({"Benzene", "BENZENE", "Chromium", "Lead", "Arsenic", "4,4'-DDT", "Mercury", "Benzene"},
          {"71432", "71432", "7440473", "1234567", "7440-38-2", "", "", "999"}, path, matcher.Matcher());
  ASSERT_TRUE(results.complete);
  // Seven distinct contaminants: the last Benzene is the first one again.
  EXPECT_EQ(matcher.request.names,
            (Texts{"", "Benzene", "BENZENE", "Chromium", "Lead", "Arsenic", "4,4'-DDT", "Mercury"}));
  EXPECT_EQ(matcher.request.casNumbers.at(1), "71432");
  // The choices stand at their TableIndexer; a Null CAS number is an empty text.
  EXPECT_EQ(matcher.request.choiceNames.at(3), "Chromium VI");
  EXPECT_EQ(matcher.request.choiceCasNumbers.at(6), "");
  // Registered in order: Benzene 1, BENZENE 2, Chromium 3, Arsenic 4, DDT 5; Lead and Mercury
  // have no recommendation and stay unregistered.
  const struct {
    bool registered;
    const char *name, *cas;
    long row;
  } expected[] = {{true, "Benzene", "71432", 1},
                  {true, "Benzene", "71432", 2},
                  {true, "Chromium VI", "7440473", 3},
                  {false, "", "", 0},
                  {true, "Arsenic", "7440382", 4},
                  {true, "4,4'-DDT", "50293", 5},
                  {false, "", "", 0},
                  {true, "Benzene", "71432", 1}};
  for (size_t i = 1; i <= 8; ++i) {
    EXPECT_EQ(results.officiallyRegistered[i], expected[i - 1].registered) << i;
    EXPECT_EQ(results.resultantContaminantNames[i], expected[i - 1].name) << i;
    EXPECT_EQ(results.resultantCasNumbers[i], expected[i - 1].cas) << i;
    EXPECT_EQ(results.officialTableIndexes[i], expected[i - 1].row) << i;
  }
  EXPECT_EQ(results.distinctChosenRows, (std::vector<long>{0, 1, 1, 3, 0, 7, 5, 0}));
}

TEST_F(HHSetupMatchingTest, ProgressTextsRoundHalfUpAndLeaveAZeroPercentEmpty) {
  // R = 8: 12.5 -> 13, 37.5 -> 38, 62.5 -> 63, 87.5 -> 88 (Python decimal ROUND_HALF_UP).
  auto profiles = hhsetuptest::StandardProfiles();
  profiles.push_back(profiles.back());
  profiles.back().key = 8;
  profiles.back().name = "Mercury";
  hhsetuptest::ToxOptions options;
  options.profiles = profiles;
  const std::string path = hhsetuptest::WriteToxFile("match-progress", options);
  RegisteringMatcher matcher;
  Run({"Benzene", "Lead", "Arsenic"}, {"71432", "7439921", "7440382"}, path, matcher.Matcher());
  const Texts expected = {"Scanning toxicological database 0%",    "Scanning toxicological database 13%",
                          "Scanning toxicological database 25%",   "Scanning toxicological database 38%",
                          "Scanning toxicological database 50%",   "Scanning toxicological database 63%",
                          "Scanning toxicological database 75%",   "Scanning toxicological database 88%",
                          "Scanning toxicological database 100%",  "Matching contaminants to database 0%",
                          "Matching Contaminants to database 33%", "Matching Contaminants to database 67%",
                          "Matching Contaminants to database 100%"};
  EXPECT_EQ(progress.labels, expected);
}

TEST_F(HHSetupMatchingTest, OneRowOfAThousandRoundsToNoNumberAtAll) {
  std::vector<hhsetuptest::Profile> profiles;
  for (long k = 1; k <= 1000; ++k)
    profiles.push_back(
        {k, "Profile " + std::to_string(k), std::to_string(100000 + k), "Organics", "No", "Both", {}});
  hhsetuptest::ToxOptions options;
  options.profiles = profiles;
  RegisteringMatcher matcher;
  Run({"Profile 7"}, {""}, hhsetuptest::WriteToxFile("match-thousand", options), matcher.Matcher());
  ASSERT_GE(progress.labels.size(), 2u);
  EXPECT_EQ(progress.labels[1], "Scanning toxicological database %");
  EXPECT_EQ(matcher.request.recommendations.at(1), 7);
}

// A file that cannot be read, a table that is not keyed 1 .. R, or one without profiles: the
// analyst is told, the page is never shown and the stage does not complete.
TEST_F(HHSetupMatchingTest, FilesThatCannotBeMatchedAreToldAndEndTheStageBeforeThePage) {
  std::vector<hhsetuptest::Profile> gapped = hhsetuptest::StandardProfiles();
  gapped.resize(3);
  gapped[2].key = 4;
  hhsetuptest::ToxOptions gaps, empty;
  gaps.profiles = gapped;
  empty.profiles = std::vector<hhsetuptest::Profile>{};
  const std::string missing = hhsetuptest::WriteToxFile("match-missing") + ".gone";
  const std::string kAccessError = "An error (";
  struct Case {
    const char *what;
    std::string path;
    std::string message;
  };
  const Case cases[] = {
      {"missing file", missing, ""},
      {"keys 1, 2, 4", hhsetuptest::WriteToxFile("match-gaps", gaps),
       "An error (No current record.) occurred while accessing the chemical parameter database. This may "
       "have "
       "resulted from an incorrect file/path name or there may be an error in the database itself.3021"},
      {"no profiles", hhsetuptest::WriteToxFile("match-empty", empty),
       "The toxicological database holds no profiles: its table \"ToxicologicalProfiles\" is empty, so no "
       "contaminant can be matched.  Please select a proper KOVA toxicological parameters file."},
  };
  for (const Case &c : cases) {
    responder.clear();
    RegisteringMatcher matcher;
    const auto results = Run({"Benzene"}, {"71432"}, c.path, matcher.Matcher());
    EXPECT_FALSE(results.complete) << c.what;
    EXPECT_FALSE(matcher.asked) << c.what;
    const QStringList told = responder.promptTexts();
    ASSERT_EQ(told.size(), 1) << c.what;
    if (c.message.empty()) {
      EXPECT_TRUE(told[0].startsWith("An error (")) << told[0].toStdString();
      EXPECT_TRUE(told[0].endsWith("itself.3024")) << told[0].toStdString();
    } else {
      EXPECT_EQ(told[0].toStdString(), c.message) << c.what;
    }
  }
}

TEST_F(HHSetupMatchingTest, LeavingThePageCompletesNothing) {
  const auto results = Run({"Benzene"}, {"71432"}, hhsetuptest::WriteToxFile("match-quit"),
                           [](const MatchRequest &) { return MatchAnswer{}; });
  EXPECT_FALSE(results.complete);
  EXPECT_FALSE(results.officiallyRegistered.at(1));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

} // namespace
