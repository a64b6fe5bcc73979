// The random sequence at the program's start: a design drawn with the seed left blank is
// another one at each start, and a typed seed repeats its design.
#include "main/app/RandomStart.h"

#include "main/core/clsErrorReport.h"
#include "main/model/design/SimpleRandomDesign.h"
#include "platform/vbrt/Random.h"
#include "tests/main/model/ShapeBuilders.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct Designs {
  design::NewSamplePoints blank, typed;
};

// A start of the program at `clock` seconds after midnight, then two Simple Random designs of
// 20 samples: the seed left blank, then the seed 12345.
Designs DesignsOfAStartAt(float clock) {
  vbrt::RandomSequence::Process().SetState(vbrt::RandomSequence().State()); // a new process
  app::StartTheRandomSequence(clock);
  const auto layers = shapes::Layers({{0, 2, true}}, 0, 0, 100, 100);
  Designs designs;
  clsErrorReport errors;
  design::SimpleRandomDesign(designs.blank, 20, 0, 100, 0, 100, *layers, false, -999, errors);
  EXPECT_EQ(errors.ErrorID(), 0);
  design::SimpleRandomDesign(designs.typed, 20, 0, 100, 0, 100, *layers, false, 12345, errors);
  EXPECT_EQ(errors.ErrorID(), 0);
  return designs;
}

TEST(RandomStart, ABlankSeedDrawsAnotherDesignAtEachStartATypedSeedTheSame) {
  const std::uint32_t saved = vbrt::RandomSequence::Process().State();
  const Designs first = DesignsOfAStartAt(9 * 3600 + 12.25f);
  const Designs second = DesignsOfAStartAt(9 * 3600 + 13.5f);
  vbrt::RandomSequence::Process().SetState(saved);
  ASSERT_EQ(first.blank.Count(), 20);
  ASSERT_EQ(second.blank.Count(), 20);
  EXPECT_NE(first.blank.eastings, second.blank.eastings);
  EXPECT_NE(first.blank.northings, second.blank.northings);
  ASSERT_EQ(first.typed.Count(), 20);
  EXPECT_EQ(first.typed.eastings, second.typed.eastings);
  EXPECT_EQ(first.typed.northings, second.typed.northings);
}

} // namespace
