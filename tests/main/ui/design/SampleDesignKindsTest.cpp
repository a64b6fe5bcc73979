// The design kinds of the sampling step: which designs each kind of project offers, in
// list order, and the descriptions and help topics by design code.
#include "main/ui/design/SampleDesignKinds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "tests/support/TestPaths.h"

namespace {

// Holds the offered design codes against a table of project situations, then walks a grid of
// inputs for rules that must hold in all of them. The codes tie the functions together: the offer
// yields codes, and each code leads to a list name, a description and a help topic. The last test
// joins the offer with the help's index file and checks both directions, so a change to the
// offered designs usually needs a matching change to the help pages.
struct OfferCase {
  const char *situation;
  long projectKind;
  bool hardData;
  long medium;
  bool pooled;
  long analysisType;
  std::vector<long> codes;
};

// The order counts, because whole vectors are compared and the list shows the designs in this
// order.
const std::vector<long> kEleven = {6, 7, 19, 8, 29, 30, 10, 18, 11, 12, 13};

// Works on a copy, so kEleven stays as it is. ElevenAnd({9, 5, 1}) gives 14 codes, the added ones
// last.
std::vector<long> ElevenAnd(std::vector<long> more) {
  std::vector<long> codes = kEleven;
  codes.insert(codes.end(), more.begin(), more.end());
  return codes;
}

TEST(SampleDesignKinds, EachSituationOffersItsDesignsInListOrder) {
  // The rows also fix which condition wins. Medium 10 or 11 leaves only code 6, even in a site
  // without data (kind 2); otherwise kind 2 gives the eleven whatever the other arguments are.
  // Medium 6 with hard data gives an empty list.
  const std::vector<OfferCase> cases = {
      {"site without data", 2, false, 0, false, 0, kEleven},
      {"medium 10 offers only judgmental", 1, true, 10, false, 1, {6}},
      {"medium 11 with hard data", 1, true, 11, false, 1, {6}},
      {"medium 11 without hard data", 1, false, 11, false, 1, {6}},
      {"medium 10 in a site without data", 2, false, 10, false, 0, {6}},
      {"medium 11 in a site without data", 2, false, 11, false, 0, {6}},
      {"site without data, any analysis type", 2, true, 1, true, 2, kEleven},
      {"soft data with hard data offers none", 1, true, 6, false, 1, {}},
      {"measured medium, one contaminant", 1, true, 1, false, 1, ElevenAnd({9, 5, 21, 22, 23, 1, 3, 20})},
      {"measured medium 9, one contaminant", 1, true, 9, false, 3, ElevenAnd({9, 5, 21, 22, 23, 1, 3, 20})},
      {"pooled under analysis type 2", 1, true, 4, true, 2, ElevenAnd({9, 5, 1})},
      {"pooled under analysis type 3", 1, true, 7, true, 3, ElevenAnd({5})},
      {"prior data medium", 1, true, 8, false, 1, ElevenAnd({1, 27, 3, 28, 20})},
      {"without hard data", 1, false, 1, false, 1, ElevenAnd({27, 28, 20})},
  };
  for (const OfferCase &c : cases)
    EXPECT_EQ(design::SampleDesignsOffered(c.projectKind, c.hardData, c.medium, c.pooled, c.analysisType),
              c.codes)
        << c.situation;
}

TEST(SampleDesignKinds, NoListOffersTheCodesWithoutAnEntryOfTheirOwn) {
  // The loops cover 2 x 2 x 12 x 2 x 6 = 576 combinations, including ones the table above does not
  // name.
  for (long kind : {1L, 2L})
    for (bool hard : {false, true})
      for (long medium = 0; medium <= 11; ++medium)
        for (bool pooled : {false, true})
          for (long analysis = 1; analysis <= 6; ++analysis)
            for (long code : design::SampleDesignsOffered(kind, hard, medium, pooled, analysis)) {
              EXPECT_FALSE(code == 2 || code == 4 || (code >= 14 && code <= 17) || code == 24 || code == 25 ||
                           code == 26)
                  << code;
              // An offered code without a name would appear as a blank line in the list.
              EXPECT_FALSE(design::SampleDesignListName(code).empty()) << code;
            }
}

TEST(SampleDesignKinds, NamesDescriptionsAndHelpTopicsByCode) {
  EXPECT_EQ(design::SampleDesignListName(6), "Judgmental");
  EXPECT_EQ(design::SampleDesignListName(18), "Hot Spot: Minimize Sample Size By Hot Spot Definition");
  EXPECT_EQ(design::SampleDesignListName(30), "Standard Unaligned Grid");
  // 0 and 31 lie just outside the codes 1 to 30 and give an empty name, not an error.
  EXPECT_EQ(design::SampleDesignListName(0), "");
  EXPECT_EQ(design::SampleDesignListName(31), "");

  std::string text = "kept";
  EXPECT_TRUE(design::SampleDesignDescription(6, text));
  EXPECT_EQ(text, "User places samples where they wish by clicking on the map.");
  // Code 25 has a description although no list offers it, so a description does not show that a
  // design can be chosen.
  EXPECT_TRUE(design::SampleDesignDescription(25, text));
  EXPECT_EQ(text,
            "Samples in areas where product of interpolant esimate and local sample correlation are lowest.");
  // For a code without a description the function returns false and must leave the caller's text
  // alone, which the preset "kept" shows.
  for (long code : {14L, 15L, 16L, 17L, 0L, 31L}) {
    text = "kept";
    EXPECT_FALSE(design::SampleDesignDescription(code, text)) << code;
    EXPECT_EQ(text, "kept") << code;
  }

  // Codes may share a topic, as 21 and 23 share 6529, and 0 means that the code has none.
  const std::vector<std::pair<long, long>> topics = {
      {1, 6523},  {2, 6525},  {6, 6513}, {14, 6523}, {15, 6526}, {17, 6525}, {21, 6529}, {23, 6529},
      {26, 6519}, {30, 6518}, {4, 0},    {16, 0},    {24, 0},    {25, 0},    {0, 0},     {31, 0}};
  for (const auto &[code, topic] : topics)
    EXPECT_EQ(design::SampleDesignHelpContextId(code), topic) << code;
}

// The help documents the designs the analyst can choose, and no other: every design a list
// offers (and the MARSSIM grid, which the MARSSIM goal chooses by itself) opens a page of its
// own, and every design page of the help is opened by such a design.
TEST(SampleDesignKinds, TheHelpDocumentsTheDesignsTheListsOfferAndNoOther) {
  // No list yields 26, as the test of the missing codes shows, so it has to be put in by hand.
  std::set<long> offered{26};
  for (long kind : {1L, 2L})
    for (bool hard : {false, true})
      for (long medium = 0; medium <= 11; ++medium)
        for (bool pooled : {false, true})
          for (long analysis = 1; analysis <= 6; ++analysis)
            for (long code : design::SampleDesignsOffered(kind, hard, medium, pooled, analysis))
              offered.insert(code);
  // A set, because several designs can lead to the same topic.
  std::set<long> offeredTopics;
  for (long code : offered)
    offeredTopics.insert(design::SampleDesignHelpContextId(code));

  std::map<long, std::string> pages;
  std::ifstream index(kova::test::SourceDir() + "/data/help/index.txt");
  ASSERT_TRUE(index) << "the help's topic list";
  for (std::string line; std::getline(index, line);) {
    std::istringstream fields(line);
    std::string id, file;
    // Skips blank lines, lines starting with # and lines without two fields. The fields are parted
    // by |, so a line "6513|design-x" stores "design-x" under 6513.
    if (line.empty() || line[0] == '#' || !std::getline(fields, id, '|') || !std::getline(fields, file, '|'))
      continue;
    // An id that does not start with a number makes stol throw, which fails the test. If an id
    // appears twice, the later line wins.
    pages[std::stol(id)] = file;
  }
  for (long code : offered) {
    const long topic = design::SampleDesignHelpContextId(code);
    // Checked apart from the page lookup, so a design without any topic is told from one whose
    // topic lacks a page.
    EXPECT_NE(topic, 0) << design::SampleDesignListName(code);
    EXPECT_TRUE(pages.count(topic)) << design::SampleDesignListName(code) << " has no page";
  }
  // The opposite direction: only pages whose file name starts with "design-" must belong to an
  // offered design, and other help pages are passed over.
  for (const auto &[topic, file] : pages)
    if (file.rfind("design-", 0) == 0)
      EXPECT_TRUE(offeredTopics.count(topic)) << file << " documents a design no list offers";
}

} // namespace
