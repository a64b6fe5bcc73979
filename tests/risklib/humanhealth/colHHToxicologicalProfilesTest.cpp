/*
 * Checks a collection that hands out shared profiles by key or by one-based position and iterates
 * in the order they were added. A refused call must raise the expected error number, and a refused
 * Add must leave the count alone.
 */
#include "risklib/humanhealth/colHHToxicologicalProfiles.h"

#include <gtest/gtest.h>

#include "platform/vbrt/RtError.h"

namespace {

// Returns 0 when the work throws nothing; an exception of another type passes through and fails
// the test.
long ErrorOf(const std::function<void()> &work) {
  try {
    work();
  } catch (const vbrt::RtError &error) {
    return error.Number();
  }
  return 0;
}

TEST(ToxicologicalProfiles, KeyedAndUnkeyedProfilesInOrderOfAdding) {
  colHHToxicologicalProfiles profiles;
  auto lead = std::make_shared<clsHHToxicologicalProfile>();
  lead->SetName("Lead");
  auto unkeyed = std::make_shared<clsHHToxicologicalProfile>();
  EXPECT_EQ(profiles.Add(lead, "7").get(), lead.get());
  EXPECT_EQ(profiles.Add(unkeyed, "").get(), unkeyed.get());
  EXPECT_EQ(profiles.Count(), 2);
  EXPECT_EQ(profiles.Item("7")->Name(), "Lead");
  EXPECT_EQ(profiles.Item(2).get(), unkeyed.get()) << "an unkeyed profile is reached by position";
  EXPECT_EQ(ErrorOf([&] { profiles.Add(std::make_shared<clsHHToxicologicalProfile>(), "7"); }), 457);
  EXPECT_EQ(profiles.Count(), 2);
  EXPECT_EQ(ErrorOf([&] { profiles.Item("8"); }), 5);
  EXPECT_EQ(ErrorOf([&] { profiles.Item(3); }), 9);
  std::vector<const clsHHToxicologicalProfile *> order;
  for (const auto &profile : profiles)
    order.push_back(profile.get());
  EXPECT_EQ(order, (std::vector<const clsHHToxicologicalProfile *>{lead.get(), unkeyed.get()}));
  profiles.Remove("7");
  // Positions close up after a removal: the unkeyed profile moves from 2 to 1.
  EXPECT_EQ(profiles.Item(1).get(), unkeyed.get());
}

} // namespace
