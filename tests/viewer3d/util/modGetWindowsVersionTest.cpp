/*
 * Tests the Windows version checks on hand-made version records, and on the running system when no
 * record is passed.
 */
#include <gtest/gtest.h>

#include "viewer3d/util/modGetWindowsVersion.h"

using namespace oxel::modGetWindowsVersion;

namespace {
VersionRecord Record(long platform, long major, long minor, const std::string &servicePack = {}) {
  VersionRecord r;
  r.platformId = platform;
  r.majorVersion = major;
  r.minorVersion = minor;
  r.servicePackText = servicePack;
  return r;
}
} // namespace

TEST(modGetWindowsVersion, TheRunningSystemCanDisplay3D) {
  EXPECT_TRUE(bWindowsVersionCanDisplay3D());
  EXPECT_TRUE(bIsWindows2000OrLater());
}

TEST(modGetWindowsVersion, VersionTestsOnRecords) {
  struct Case {
    VersionRecord record;
    bool is95, is98, isNT4, is2000OrLater, can3D;
  };
  // Version 4.0 alone is ambiguous: platform 1 makes it Windows 95 and platform 2 makes it NT 4,
  // while 4.10 on platform 1 is Windows 98. For NT 4 the 3D answer depends on the service pack, no
  // with 3 and yes with 6. Platform 0 matches none of the checks.
  for (const Case &c : {Case{Record(1, 4, 0), true, false, false, false, true},
                        Case{Record(1, 4, 10), false, true, false, false, true},
                        Case{Record(2, 4, 0, "Service Pack 3"), false, false, true, false, false},
                        Case{Record(2, 4, 0, "Service Pack 6"), false, false, true, false, true},
                        Case{Record(2, 5, 1), false, false, false, true, true},
                        Case{Record(2, 10, 0), false, false, false, true, true},
                        Case{Record(0, 3, 1), false, false, false, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.record.platformId << " " << c.record.majorVersion << "."
                                    << c.record.minorVersion);
    EXPECT_EQ(bIsWindows95(c.record), c.is95);
    EXPECT_EQ(bIsWindows98(c.record), c.is98);
    EXPECT_EQ(bIsWindowsNT4(c.record), c.isNT4);
    EXPECT_EQ(bIsWindows2000OrLater(c.record), c.is2000OrLater);
    EXPECT_EQ(bWindowsVersionCanDisplay3D(c.record), c.can3D);
  }
}

TEST(modGetWindowsVersion, ServicePackNumberComesFromTheLastCharacter) {
  // The trailing space must be ignored, so that the last character is the 6.
  const VersionRecord nt4 = Record(2, 4, 0, "Service Pack 6 ");
  EXPECT_TRUE(getNT4ServicePack(nt4, 6));
  EXPECT_FALSE(getNT4ServicePack(nt4, 3));
  // The text ends in 6, but the record is not NT 4, so the answer is false.
  EXPECT_FALSE(getNT4ServicePack(Record(1, 4, 10, "Service Pack 6"), 6));
  // An empty text counts as service pack 0.
  EXPECT_TRUE(getNT4ServicePack(Record(2, 4, 0, ""), 0));
}
