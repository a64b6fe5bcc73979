/*
 * Checks the record of eleven media types: their fixed codes and names, the availability flag of
 * each, the two risk summaries drawn from those flags, cloning and index checks. Ids run from 1 to
 * 11, and slot 0 exists but starts out blank.
 */
#include <gtest/gtest.h>

#include "main/core/clsMediaData.h"
#include "platform/vbrt/RtError.h"

TEST(clsMediaData, NewRecordHasTheFixedTextsAndNoData) {
  clsMediaData media;
  EXPECT_EQ(media.MediaId(), 0);
  // The blank first element lines the table up with ids that start at 1, so the id can index it
  // directly.
  const char *codes[] = {
      "", "SW", "SO", "GW", "SD", "BIO", "SOFT", "AIR", "PJ", "Basic", "Results Gallery", "Background"};
  const char *names[] = {
      "",    "Surfacewater",     "Soil",  "Groundwater",     "Sediment",  "Biota", "Soft Data",
      "Air", "Geobayesian Data", "Basic", "Results Gallery", "Background"};
  for (long id = 1; id <= 11; ++id) {
    EXPECT_EQ(media.MediaString(id), codes[id]) << id;
    EXPECT_EQ(media.FullMediaName(id), names[id]) << id;
    EXPECT_FALSE(media.MediaIsAvailable(id)) << id;
  }
  EXPECT_FALSE(media.MediaAreAvailableForHumanHealth());
  EXPECT_FALSE(media.MediaAreAvailableForEcological());
}

TEST(clsMediaData, RiskAvailabilityFollowsTheMediaWithData) {
  // Soil (3) counts for human health alone and sediment (5) for ecological risk alone, while 1, 2
  // and 4 count for both. Ids 6 to 11 never count, even when they are all available together.
  struct Case {
    std::vector<long> available;
    bool humanHealth;
    bool ecological;
  };
  const Case cases[] = {
      {{3}, true, false}, {{5}, false, true}, {{1}, true, true},
      {{2}, true, true},  {{4}, true, true},  {{6, 7, 8, 9, 10, 11}, false, false},
      {{}, false, false},
  };
  for (const Case &c : cases) {
    clsMediaData media;
    for (long id : c.available)
      media.setMediaIsAvailable(id, true);
    EXPECT_EQ(media.MediaAreAvailableForHumanHealth(), c.humanHealth) << c.available.size();
    EXPECT_EQ(media.MediaAreAvailableForEcological(), c.ecological) << c.available.size();
  }
}

TEST(clsMediaData, CloneIsIndependent) {
  clsMediaData media;
  media.setMediaIsAvailable(2, true);
  media.setMediaIsAvailable(10, true);
  media.setMediaId(2);
  auto copy = media.Clone();
  EXPECT_TRUE(copy->MediaIsAvailable(2));
  EXPECT_TRUE(copy->MediaIsAvailable(10));
  EXPECT_FALSE(copy->MediaIsAvailable(3));
  EXPECT_EQ(copy->MediaId(), 2);
  // Changing the copy after reading it shows that the flags are not shared with the source.
  copy->setMediaIsAvailable(2, false);
  copy->setMediaId(5);
  EXPECT_TRUE(media.MediaIsAvailable(2));
  EXPECT_EQ(media.MediaId(), 2);
}

TEST(clsMediaData, IndexOutsideTheTableRaisesSubscriptOutOfRange) {
  clsMediaData media;
  // These are the nearest indexes outside the table, whose valid slots are 0 to 11.
  for (long bad : {-1L, 12L}) {
    try {
      (void)media.MediaIsAvailable(bad);
      // Reached when the read raised nothing, which counts as a failure for an index outside the
      // table.
      FAIL() << bad;
    } catch (const vbrt::RtError &e) {
      EXPECT_EQ(e.Number(), 9);
    }
    EXPECT_THROW(media.setMediaIsAvailable(bad, true), vbrt::RtError);
    EXPECT_THROW(media.setFullMediaName(bad, "x"), vbrt::RtError);
  }
  EXPECT_NO_THROW(media.setMediaString(0, "zero"));
}
