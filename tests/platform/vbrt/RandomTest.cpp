#include "platform/vbrt/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

// The generator written out from its published definition, independent of the class.
struct ReferenceLcg {
  std::uint64_t x;
  float Next() {
    x = (x * 1140671485ull + 12820163ull) % 16777216ull;
    return static_cast<float>(static_cast<double>(x) / 16777216.0);
  }
};

std::uint32_t SeedFromNegative(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return ((bits & 0xFFFFFF) + (bits >> 24)) & 0xFFFFFF;
}

TEST(RandomTest, FirstValuesOfAFreshSequenceArePublishedOnes) {
  vbrt::RandomSequence seq;
  EXPECT_FLOAT_EQ(seq.Next(), 0.7055475f);
  EXPECT_FLOAT_EQ(seq.Next(), 0.533424f);
  EXPECT_FLOAT_EQ(seq.Next(), 0.5795186f);
  EXPECT_FLOAT_EQ(seq.Next(), 0.2895625f);
}

TEST(RandomTest, NegativeArgumentReseedsDeterministically) {
  vbrt::RandomSequence seq;
  float first = seq.Next(-1.0f);
  EXPECT_FLOAT_EQ(first, 0.224007f); // the widely published value of Rnd(-1)
  ReferenceLcg ref{SeedFromNegative(-1.0f)};
  EXPECT_EQ(first, ref.Next());
  float a = seq.Next(), b = seq.Next();
  EXPECT_EQ(a, ref.Next());
  EXPECT_EQ(b, ref.Next());
  // The same negative argument anywhere later restarts the same numbers.
  for (int i = 0; i < 10; ++i)
    seq.Next();
  EXPECT_EQ(seq.Next(-1.0f), first);
  EXPECT_EQ(seq.Next(), a);
  EXPECT_EQ(seq.Next(), b);
}

TEST(RandomTest, OtherNegativeSeedsFollowTheFloatBits) {
  for (float seed : {-2.0f, -0.5f, -12345.678f, -1e-20f}) {
    vbrt::RandomSequence seq;
    ReferenceLcg ref{SeedFromNegative(seed)};
    EXPECT_EQ(seq.Next(seed), ref.Next()) << seed;
    for (int i = 0; i < 100; ++i)
      ASSERT_EQ(seq.Next(), ref.Next()) << seed;
  }
}

TEST(RandomTest, ZeroRepeatsTheLastNumber) {
  vbrt::RandomSequence seq;
  float a = seq.Next();
  EXPECT_EQ(seq.Next(0.0f), a);
  EXPECT_EQ(seq.Next(0.0f), a);
  float b = seq.Next(5.0f);
  EXPECT_NE(b, a);
  EXPECT_FLOAT_EQ(b, 0.533424f);
}

TEST(RandomTest, RandomizeMixesIntoTheMiddleBitsOfTheState) {
  vbrt::RandomSequence seq;
  seq.Next(-1.0f);
  std::uint32_t before = seq.State();
  seq.Randomize(1.0);
  // 1.0 has the high word 0x3FF00000: (0x0000 ^ 0x3FF0) << 8 replaces bits 8-23.
  EXPECT_EQ(seq.State(), (before & 0xFFu) | 0x3FF000u);
  ReferenceLcg ref{seq.State()};
  EXPECT_EQ(seq.Next(), ref.Next());
  // Randomize with the same number after the same reseed gives the same numbers.
  vbrt::RandomSequence other;
  other.Next(-1.0f);
  other.Randomize(1.0);
  vbrt::RandomSequence again;
  again.Next(-1.0f);
  again.Randomize(1.0);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(other.Next(), again.Next());
}

TEST(RandomTest, ValuesStayInTheUnitInterval) {
  vbrt::RandomSequence seq;
  for (int i = 0; i < 100000; ++i) {
    float v = seq.Next();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
  }
}

TEST(RandomTest, ProcessSequenceIsShared) {
  vbrt::Rnd(-3.0f);
  float a = vbrt::Rnd();
  vbrt::RandomSequence::Process().Next(-3.0f);
  EXPECT_EQ(vbrt::RandomSequence::Process().Next(), a);
  EXPECT_EQ(vbrt::Rnd(0.0f), a);
  vbrt::Randomize(); // from the clock: only the middle bits change
  std::uint32_t s = vbrt::RandomSequence::Process().State();
  EXPECT_LE(s, 0xFFFFFFu);
}

} // namespace
