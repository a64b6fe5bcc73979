// The matching of the project's contaminants to a custom analysis table: by a CAS number that
// reads as a decimal number, else by name.
#include "risklib/custom/CustomMatching.h"

#include <gtest/gtest.h>

namespace {

using CustomMatching::kMatched;
using CustomMatching::kNoMatch;
using CustomMatching::kPartialMatch;

// Rows 1 Lead (7439921), 2 Zinc (7440666), 3 Lead (&H10: a text in the CAS column).
const CustomMatching::Choices kChoices{{"Lead", "Zinc", "Lead"}, {"7439921", "7440666", "&H10"}};

TEST(CustomMatching, ACasNumberOfDigitsFindsItsRowAnyOtherTheName) {
  const struct {
    const char *name, *cas;
    long result, row;
  } cases[] = {
      {"Lead", "7439921", kMatched, 1},
      {"zinc", "7440666", kMatched, 2},
      {"Copper", "7440666", kPartialMatch, 2}, // the row of the CAS number, its name differing
      {"Copper", "7440508", kNoMatch, -1},
      {"Lead", "7439-92-1", kPartialMatch, 1}, // hyphens: by name, the first row of it
      {"Zinc", "", kPartialMatch, 2},
      // The language reads these as 16 and 10; by the decimal rule they are no CAS numbers, and
      // the name finds the first Lead, not the row whose CAS cell holds the same text.
      {"Lead", "&H10", kPartialMatch, 1},
      {"Zinc", "1d1", kPartialMatch, 2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.cas);
    AnalysisIndexTable::ProjectContaminants contaminants;
    contaminants.names = {c.name};
    contaminants.casNumbers = {c.cas};
    contaminants.leftOut = {false};
    const CustomMatching::Proposal proposal = CustomMatching::SmartMatch(contaminants, kChoices, true);
    ASSERT_EQ(proposal.names.size(), proposal.results.size());
    ASSERT_FALSE(proposal.results.empty());
    EXPECT_EQ(proposal.results.back(), c.result);
    EXPECT_EQ(proposal.recommendations.back(), c.row);
  }
}

} // namespace
