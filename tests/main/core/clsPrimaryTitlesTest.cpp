/*
 * Checks how one title keeps a separate text for each basis of analysis, and when writing one text
 * also overwrites the others. The tests build titles in code, write them through the setters and
 * read them back; Of gathers six of the texts into a Texts value so that a single comparison
 * covers them. The analysis-dependent flag counts at the moment of writing, so the order of
 * setting the flag and the texts decides what a title holds. Copying and the handling of custom
 * keys are covered too.
 */
#include "main/core/clsPrimaryTitles.h"

#include <gtest/gtest.h>

#include "platform/vbrt/RtError.h"

namespace {

struct Texts {
  std::string concentration, humanHealth, eco1, eco2, marssim, custom1;
};
// A title that does not hold custom key "1" gives an empty text here; reading a missing key does
// not add it.
Texts Of(const clsPrimaryTitles &t) {
  return {t.ConcentrationBased(), t.HumanHealthBased(), t.EcologyBased(1),
          t.EcologyBased(2),      t.MARSSIMBased(),     t.CustomBased("1")};
}
// Has to stay in the namespace of Texts, because EXPECT_EQ finds it there by argument-dependent
// lookup.
bool operator==(const Texts &a, const Texts &b) {
  return a.concentration == b.concentration && a.humanHealth == b.humanHealth && a.eco1 == b.eco1 &&
         a.eco2 == b.eco2 && a.marssim == b.marssim && a.custom1 == b.custom1;
}

// MARSSIM is one-sided: a write to another text of an independent title reaches it, but writing
// MARSSIM itself leaves the other texts alone.
TEST(clsPrimaryTitles, WritingOneTextWritesAllWhileNotAnalysisDependent) {
  struct Case {
    const char *what;
    bool dependent;
    void (*write)(clsPrimaryTitles &);
    Texts expected;
  } cases[] = {
      {"ecology 2, independent",
       false,
       [](clsPrimaryTitles &t) { t.setEcologyBased(2, "x"); },
       {"x", "x", "x", "x", "x", "x"}},
      {"custom, independent",
       false,
       [](clsPrimaryTitles &t) { t.setCustomBased("1", "x"); },
       {"x", "x", "x", "x", "x", "x"}},
      {"MARSSIM, independent",
       false,
       [](clsPrimaryTitles &t) { t.setMARSSIMBased("x"); },
       {"c", "c", "c", "c", "x", "c"}},
      {"human health, dependent",
       true,
       [](clsPrimaryTitles &t) { t.setHumanHealthBased("x"); },
       {"c", "x", "c", "c", "c", "c"}},
      {"adding a held custom key, independent",
       false,
       [](clsPrimaryTitles &t) { t.AddACustomBasedTitle("x", "1"); },
       {"c", "c", "c", "c", "c", "c"}},
  };
  for (const Case &c : cases) {
    clsPrimaryTitles title;
    title.setCustomBased("1", "c");
    // A new title is independent, so this write puts "c" into all six texts. The flag of the case
    // is set only afterwards, or a dependent case would start with mostly empty texts.
    title.setConcentrationBased("c");
    title.setAnalysisDependent(c.dependent);
    c.write(title);
    EXPECT_TRUE(Of(title) == c.expected) << c.what;
  }
}

TEST(clsPrimaryTitles, CustomTextsAreAddedReadAndDeleted) {
  clsPrimaryTitles title;
  title.setAnalysisDependent(true);
  EXPECT_EQ(title.CustomBased("2"), "");
  EXPECT_EQ(title.NumberOfCustomBasedValues(), 0);
  title.setCustomBased("2", "two");
  // The text comes first and the key second, the reverse of setCustomBased. A key already held
  // keeps its text, so "other" is dropped and the count stays at 2.
  title.AddACustomBasedTitle("one", "1");
  title.AddACustomBasedTitle("other", "1");
  EXPECT_EQ(title.NumberOfCustomBasedValues(), 2);
  EXPECT_EQ(title.CustomBased("1"), "one");
  title.DeleteCustomBased("2");
  EXPECT_EQ(title.NumberOfCustomBasedValues(), 1);
  EXPECT_THROW(title.DeleteCustomBased("2"), vbrt::RtError);
  EXPECT_THROW(title.setEcologyBased(3, "x"), vbrt::RtError);
  EXPECT_THROW(title.EcologyBased(-1), vbrt::RtError);
}

TEST(clsPrimaryTitles, EcologyTextOfAnIndependentTitleReachesEveryVariantButEcologyZero) {
  clsPrimaryTitles title;
  title.setCustomBased("1", "");
  title.setCustomBased("2", "");
  title.setEcologyBased(0, "zero");
  title.setEcologyBased(2, "T");
  EXPECT_EQ(Of(title), (Texts{"T", "T", "T", "T", "T", "T"}));
  EXPECT_EQ(title.CustomBased("2"), "T");
  EXPECT_EQ(title.EcologyBased(0), "zero");
  title.setMARSSIMBased("M");
  EXPECT_EQ(title.ConcentrationBased(), "T");
}

// The copy walks the numbers 1 to the count, not the keys held. With keys "2" and "3" the count is
// 2: key "1" reads as empty and is stored, "2" is copied and "3" is left behind.
TEST(clsPrimaryTitles, CopyOfADependentTitleCopiesCustomKeysOneToTheCount) {
  clsPrimaryTitles source;
  source.setAnalysisDependent(true);
  source.setCustomBased("2", "second");
  source.setCustomBased("3", "third");
  source.setEcologyBased(0, "zero");
  source.setEcologyBased(1, "benchmark");
  source.setMARSSIMBased("marssim");
  const clsPrimaryTitles copy = clsPrimaryTitles::CopyOf(source);
  EXPECT_TRUE(copy.AnalysisDependent());
  EXPECT_EQ(copy.NumberOfCustomBasedValues(), 2);
  EXPECT_EQ(copy.CustomBased("1"), "");
  EXPECT_EQ(copy.CustomBased("2"), "second");
  EXPECT_EQ(copy.CustomBased("3"), "");
  EXPECT_EQ(copy.EcologyBased(1), "benchmark");
  EXPECT_EQ(copy.EcologyBased(0), "");
  EXPECT_EQ(copy.MARSSIMBased(), "marssim");
}

TEST(clsPrimaryTitles, CopyOfAnIndependentTitleEndsWithTheHumanHealthTextButMARSSIM) {
  clsPrimaryTitles source;
  source.setAnalysisDependent(true);
  source.setConcentrationBased("C");
  source.setHumanHealthBased("H");
  source.setEcologyBased(1, "E");
  source.setMARSSIMBased("M");
  source.setCustomBased("1", "X");
  // Clearing the flag does not even out texts already stored, so the source is independent and
  // still holds five different ones.
  source.setAnalysisDependent(false);
  const clsPrimaryTitles copy = clsPrimaryTitles::CopyOf(source);
  EXPECT_EQ(Of(copy), (Texts{"H", "H", "H", "H", "M", "H"}));
}

} // namespace
