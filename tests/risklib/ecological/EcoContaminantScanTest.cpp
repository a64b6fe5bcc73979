/*
 * Checks how contaminants are matched to the rows of a toxicological list, first through the
 * proposal finder alone and then through the whole scan. The scan reads the list from a source
 * database, reports progress, hands categories and proposed rows to a matcher that plays the part
 * of the matching window, and turns the answer into arrays per contaminant. Those arrays count
 * from 1, with filler at index 0. A failure on the way is expected as a prompt and an incomplete
 * result, not as an exception.
 */
#include "risklib/ecological/EcoContaminantScan.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/dao/Constants.h"
#include "platform/dao/Database.h"
#include "platform/dao/TextOrder.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/DecimalText.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "tests/risklib/ecological/EcoTestSupport.h"

namespace {

using EcoContaminantScan::Choice;
using EcoContaminantScan::Proposal;
using EcoContaminantScan::ProposalFinder;
using Texts = std::vector<std::string>;

// The combined list of the fixture's benchmark tables, in name order.
std::vector<Choice> FixtureChoices() {
  // The order ignores case, and the last number is the row that a proposal returns. Copper appears
  // twice, once with a hyphenated CAS number and once with plain digits, so a search by name finds
  // row 5 and a search by number row 6.
  return {{"4,4'-DDT", "50293", 1},  {"Arsenic", "7440382", 2},         {"ARSENIC III", "7440382", 3},
          {"Cadmium", "7440439", 4}, {"Copper", "7440-50-8", 5},        {"Copper", "7440508", 6},
          {"Lead", "7439921", 7},    {"Pentachlorophenol", "87865", 8}, {"Pyrene", "", 9}};
}

// Category 2 means that number and name agree on a row, 1 that just one of them led to it, and 0
// that nothing was found, with row -1. A decimal CAS number rules out the search by name, so
// 9999999 with Copper finds nothing although the name is listed.
TEST(EcoContaminantScanTest, ProposalsFollowTheCasNumberThenTheName) {
  const std::vector<Choice> choices = FixtureChoices();
  const ProposalFinder finder(choices);
  struct Case {
    const char *cas, *name;
    long category, row;
  } cases[] = {
      {"7440382", "arsenic", 2, 2},        // CAS of Arsenic and ARSENIC III: the row of the name
      {"7440382", "Arsenic, total", 1, 3}, // no name among them: the last of them in name order
      {"7440-38-2", "Arsenic", 1, 2},      // hyphens: not numeric, searched by name only
      {"7440-38-2", "Arsenic, total", 0, -1},
      {"9999999", "Copper", 0, -1}, // a numeric CAS number the list does not hold
      {"", "COPPER", 1, 5},         // no CAS number: the first row of the name
      {"", "4,4'-ddt", 1, 1},       // an apostrophe is compared like any character
      {"", "Unobtainium", 0, -1},
      {"7440508", "Copper", 2, 6},
      {"50293", "DDT", 1, 1},
      {"&H10", "COPPER", 1, 5}, // no CAS number by the decimal rule
      {"1d1", "COPPER", 1, 5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.cas) + " " + c.name);
    const Proposal p = finder.Find(c.cas, c.name);
    EXPECT_EQ(p.category, c.category);
    EXPECT_EQ(p.row, c.row);
  }
}

// The proposal as the scan is described row by row, searching the rows in name order.
Proposal SearchedRowByRow(const std::vector<Choice> &choices, const std::string &cas,
                          const std::string &name) {
  // Stays at category 0 and row -1 unless a row matches, which is the answer for a contaminant
  // that is not in the list.
  Proposal p;
  // Text that is not a decimal number, such as 7440-50-8, counts as no CAS number, even where the
  // list holds exactly that text.
  if (cas.empty() || !vbrt::IsDecimalNumber(cas)) {
    for (const Choice &c : choices)
      if (dao::TextsEqual(c.name, name))
        return {1, c.tableIndexer};
    return p;
  }
  for (const Choice &c : choices) {
    if (c.casNumber != cas)
      continue;
    if (dao::TextsEqual(c.name, name))
      return {2, c.tableIndexer};
    // Kept while the search goes on, so a later row of the same number replaces it, and a row
    // whose name matches too returns at once. For 7440382 with an unlisted name, row 2 is replaced
    // by row 3.
    p = {1, c.tableIndexer};
  }
  return p;
}

TEST(EcoContaminantScanTest, ProposalsAgreeWithARowByRowSearchOnRandomContaminants) {
  const std::vector<Choice> choices = FixtureChoices();
  const ProposalFinder finder(choices);
  const Texts names{"arsenic", "ARSENIC III", "Copper",   "copper", "Lead",
                    "Zinc",    "Pyrene",      "4,4'-DDT", "DDT"};
  // The numbers include one in decimal form that no row holds, 12, and one that is not numeric,
  // abc, so that both ways of finding nothing are drawn.
  const Texts cas{"", "7440382", "7440508", "7440-50-8", "7439921", "87865", "50293", "12", "abc"};
  // The seed is fixed and the generator's sequence is laid down by the C++ standard. With the
  // plain remainder used below, each run draws the same pairs and a failure can be repeated.
  std::mt19937 random(20240512);
  for (int k = 0; k < 500; ++k) {
    const std::string &n = names[random() % names.size()], &c = cas[random() % cas.size()];
    SCOPED_TRACE(c + " " + n);
    const Proposal expected = SearchedRowByRow(choices, c, n), got = finder.Find(c, n);
    EXPECT_EQ(got.category, expected.category);
    EXPECT_EQ(got.row, expected.row);
  }
}

// The # places of a pattern print no zero that carries no meaning, so a share that rounds to 0
// gives an empty text and not "0". Halves go up: 3 of 8 is 37.5 and prints as 38.
TEST(EcoContaminantScanTest, PercentagesAreWholeNumbersWithoutALeadingZero) {
  struct Case {
    long i, total;
    const char *pattern, *text;
  } cases[] = {{1, 150, "###", "1"}, // 0.667 %
               {1, 300, "###", ""},  // 0.333 %: no digit at all
               {1, 200, "###", "1"}, // 0.5 % goes away from zero
               {3, 8, "###", "38"},  // 37.5 %
               {150, 150, "###", "100"}, {1, 3, "####", "33"}, {2, 3, "####", "67"}};
  for (const Case &c : cases)
    EXPECT_EQ(EcoContaminantScan::PercentText(c.i, c.total, c.pattern), c.text) << c.i << "/" << c.total;
}

class ScanOfAList : public ::testing::Test {
protected:
  // A source holding "TemporaryRecords" of `count` rows named "Analyte 0001" ... or the
  // given rows.
  void MakeList(const std::vector<ecotest::Row> &rows) {
    // Each call replaces the source with a new scratch project, so a test can scan several lists
    // in turn without rows of one showing up in the next.
    source = ecotest::ScratchProject("scan-list");
    ecotest::MakeTable(*source, "TemporaryRecords",
                       {{"casnum", dao::dbText}, {"Analyte", dao::dbText}, {"TableIndexer", dao::dbLong}},
                       rows);
  }
  EcoContaminantScan::Results Scan(const Texts &names, const Texts &cas,
                                   const EcoContaminantScan::Matcher &matcher) {
    return EcoContaminantScan::ScanEcologicalDatabase(names, cas, *source, "TemporaryRecords",
                                                      progress.Sink(), matcher);
  }
  std::shared_ptr<dao::Database> source;
  ecotest::RecordedProgress progress;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(ScanOfAList, ProgressTextsCountTheRowsAndTheContaminants) {
  // The first row is 0.67 % of 150 rows, which prints as 1, but 0.33 % of 300 rows, which prints
  // no digit and leaves a bare percent sign.
  for (long m : {150L, 300L}) {
    std::vector<ecotest::Row> rows;
    // Counting from 1001 keeps the numbers at four digits, so the order by name is also the order
    // of the rows.
    for (long t = 1; t <= m; ++t)
      rows.push_back({std::to_string(1000 + t), "Analyte " + std::to_string(1000 + t), t});
    MakeList(rows);
    progress = {};
    Scan({"", "Analyte 1001"}, {"", ""}, ecotest::RegisterProposals());
    ASSERT_GE(progress.labels.size(), 4u);
    EXPECT_EQ(progress.labels[0], "Scanning toxicological database 0%");
    EXPECT_EQ(progress.labels[1],
              m == 150 ? "Scanning toxicological database 1%" : "Scanning toxicological database %");
    // Label 0 is the opening text and one label follows for each row, so the label at index m
    // belongs to the last row and the one after it opens the matching stage.
    EXPECT_EQ(progress.labels[static_cast<size_t>(m)], "Scanning toxicological database 100%");
    EXPECT_EQ(progress.labels[static_cast<size_t>(m) + 1], "Matching contaminants to database 0%");
    EXPECT_EQ(progress.labels.back(), "Matching Contaminants to database 100%");
    EXPECT_EQ(progress.maximum, 1);
  }
}

TEST_F(ScanOfAList, RegistrationsBecomeOrdinalsNamesAndCasNumbersPerContaminant) {
  MakeList({{"7440508", "Copper", 1}, {dao::Value(), "Pyrene", 2}, {"7439921", "Lead", 3}});
  // Copper twice: contaminants that share a name share the results.
  const Texts names{"", "Copper", "Zinc", "Pyrene", "Copper"}, cas{"", "7440508", "", "", "7440508"};
  const auto results = Scan(names, cas, ecotest::RegisterProposals());
  EXPECT_TRUE(results.riskSetupComplete);
  EXPECT_EQ(results.officiallyRegistered, (std::vector<bool>{false, true, false, true, true}));
  EXPECT_EQ(results.officialTableIndexes, (std::vector<long>{0, 1, 0, 2, 1}));
  EXPECT_EQ(results.resultantContaminantNames, (Texts{"", "Copper", "", "Pyrene", "Copper"}));
  EXPECT_EQ(results.resultantCasNumbers, (Texts{"", "7440508", "", "", "7440508"}))
      << "a Null CAS reads empty";
  EXPECT_EQ(results.distinctNames, (Texts{"", "Copper", "Zinc", "Pyrene"}));
  EXPECT_EQ(results.distinctRegistered, (std::vector<bool>{false, true, false, true}));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(ScanOfAList, TheWindowIsGivenCategoriesProposalsChoicesInNameOrderAndBothMaps) {
  // By name the rows stand as 2, 1, 3. Since that order just swaps two rows, the map from position
  // to row and the map from row to position hold the same numbers.
  MakeList({{"7440382", "ARSENIC III", 1}, {"7440382", "Arsenic", 2}, {"7440508", "copper", 3}});
  EcoContaminantScan::MatchRequest given;
  Scan({"", "arsenic", "Copper", "Tin"}, {"", "7440382", "", ""},
       [&](const EcoContaminantScan::MatchRequest &r) {
         // The request is copied, because it is checked after the scan has returned and its own
         // reference may have ended.
         given = r;
         return ecotest::RegisterProposals()(r);
       });
  EXPECT_EQ(given.names, (Texts{"", "arsenic", "Copper", "Tin"}));
  EXPECT_EQ(given.categories, (std::vector<long>{0, 2, 1, 0}));
  EXPECT_EQ(given.recommendations, (std::vector<long>{0, 2, 3, -1}));
  EXPECT_EQ(given.choiceNames, (Texts{"", "Arsenic", "ARSENIC III", "copper"}));
  EXPECT_EQ(given.tableIndexAtPosition, (std::vector<long>{0, 2, 1, 3}));
  EXPECT_EQ(given.positionOfTableIndex, (std::vector<long>{0, 2, 1, 3}));
}

TEST_F(ScanOfAList, AQuitLeavesEveryContaminantUnregisteredAndHidesTheWindow) {
  MakeList({{"7440508", "Copper", 1}});
  // Quitting is a choice and not an error: the result is incomplete and the progress window is
  // hidden, but no prompt appears. The flags still have one entry for each contaminant besides the
  // filler.
  const auto results = Scan({"", "Copper"}, {"", "7440508"}, ecotest::QuitMatching());
  EXPECT_FALSE(results.riskSetupComplete);
  EXPECT_EQ(results.officiallyRegistered, (std::vector<bool>{false, false}));
  EXPECT_TRUE(progress.hidden);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(ScanOfAList, FailuresOfTheListOrOfARegisteredRowSayWhatHappened) {
  const std::string failure =
      "occurred while accessing the chemical parameter database. This may have resulted from "
      "an incorrect file/path name or there may be an error in the database itself.";
  // An empty list ends in run-time error 9, whose number is appended directly to the sentence.
  MakeList({});
  auto results = Scan({"", "Copper"}, {"", ""}, ecotest::RegisterProposals());
  EXPECT_FALSE(results.riskSetupComplete);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(responder.promptTexts()[0].toStdString(), "An error (Subscript out of range) " + failure + "9");
  responder.clear();
  // The matcher registers row 1 although its name is Null. Reading that name as text raises
  // run-time error 94, invalid use of Null, which is reported in the same form as a failure of the
  // list.
  MakeList({{"7440508", dao::Value(), 1}});
  results = Scan({"", "Copper"}, {"", ""}, [](const EcoContaminantScan::MatchRequest &) {
    return EcoContaminantScan::MatchAnswer{true, {false, true}, {0, 1}};
  });
  EXPECT_FALSE(results.riskSetupComplete) << "a registered row without a name";
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].endsWith("itself.94"));
  responder.clear();
  MakeList({{"7440508", "Copper", 1}});
  results = Scan({"", "Copper"}, {"", ""},
                 [](const EcoContaminantScan::MatchRequest &) -> EcoContaminantScan::MatchAnswer {
                   // An error raised by the matcher has a message of its own, which carries the
                   // error's description but not its number.
                   throw vbrt::RtError(5, "Invalid procedure call or argument");
                 });
  EXPECT_FALSE(results.riskSetupComplete);
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{"An error (Invalid procedure call or argument) has occurred while matching up contaminant "
                  "names. Process terminating."});
  responder.clear();
  // With the filler alone there is no contaminant to scan. The prompt is then the bare error text,
  // without the sentence about the database.
  results = Scan({""}, {""}, ecotest::RegisterProposals());
  EXPECT_FALSE(results.riskSetupComplete);
  EXPECT_EQ(responder.promptTexts(), QStringList{"Subscript out of range"}) << "no names were given";
}

} // namespace
