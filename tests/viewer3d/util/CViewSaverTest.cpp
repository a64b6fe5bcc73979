/*
 * Checks that CViewSaver returns typed values unchanged under their keys, falls back to the
 * caller's default for a missing key, and refuses duplicate keys and non-numeric text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "platform/vbrt/RtError.h"
#include "viewer3d/util/CViewSaver.h"

using namespace oxel;

TEST(CViewSaver, TypedValuesComeBackUnderKeysOfAnyLetterCase) {
  CViewSaver saver;
  saver.saveBooleanValue("P_On", true);
  saver.saveBooleanValue("P_Off", false);
  saver.saveLongValue("P_Count", -12);
  saver.saveDoubleValue("P_Third", 1.0 / 3.0);
  saver.saveFloatValue("P_Grey", 0.7f);
  saver.saveStringValue("P_Name", "Default");
  EXPECT_TRUE(saver.getBooleanValue("p_on", false));
  // Here and above, the default is the opposite of the saved value, so a key that was not found
  // would fail the test.
  EXPECT_FALSE(saver.getBooleanValue("P_OFF", true));
  EXPECT_EQ(saver.getLongValue("P_Count", 0), -12);
  EXPECT_DOUBLE_EQ(saver.getDoubleValue("P_Third", 0), 1.0 / 3.0);
  EXPECT_EQ(saver.getFloatValue("P_Grey", 0), 0.7f);
  EXPECT_EQ(saver.getStringValue("p_name", ""), "Default");
  // Keys are listed in the order they were saved and in their original spelling, although lookups
  // ignore case.
  EXPECT_EQ(saver.keys(),
            (std::vector<std::string>{"P_On", "P_Off", "P_Count", "P_Third", "P_Grey", "P_Name"}));
}

TEST(CViewSaver, NumbersReadBackToTheSameValue) {
  CViewSaver saver;
  const float justAboveOne = std::nextafter(1.0f, 2.0f); // needs 9 digits
  // 0.1 + 0.2 differs from 0.3 only in the 17th digit, so a shorter text would read back as
  // another number. The comparisons below are therefore exact, and the default -1 is none of these
  // values.
  const double values[] = {1.0 / 3.0, 0.1 + 0.2, 1e20, -1e-20, 523456.78901234567, 0};
  for (size_t i = 0; i < std::size(values); ++i)
    saver.saveDoubleValue("D" + std::to_string(i), values[i]);
  saver.saveFloatValue("F", justAboveOne);
  for (size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(saver.getDoubleValue("D" + std::to_string(i), -1), values[i]);
  EXPECT_EQ(saver.getFloatValue("F", -1), justAboveOne);
}

TEST(CViewSaver, MissingKeysGiveTheCallersValue) {
  const CViewSaver saver;
  EXPECT_TRUE(saver.getBooleanValue("x", true));
  EXPECT_EQ(saver.getLongValue("x", 7), 7);
  EXPECT_EQ(saver.getDoubleValue("x", 1e-20), 1e-20);
  EXPECT_EQ(saver.getFloatValue("x", 0.9f), 0.9f);
  EXPECT_EQ(saver.getStringValue("x", "none"), "none");
}

TEST(CViewSaver, AKeyIsStoredOnceAndTextsMustBeNumbersForNumericGets) {
  CViewSaver saver;
  saver.saveStringValue("Key", "abc");
  try {
    // "KEY" collides with the "Key" saved above, since case is ignored for saving as well.
    saver.saveLongValue("KEY", 1);
    FAIL() << "a second save of a key was accepted";
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Number(), 457);
  }
  EXPECT_THROW(saver.getDoubleValue("Key", 0), vbrt::RtError);
  EXPECT_FALSE(saver.getBooleanValue("Key", true)) << "any text but 1 is false";
  saver.saveStringValue("Rounded", "2.5");
  // Rounding halves up would give 3 here.
  EXPECT_EQ(saver.getLongValue("Rounded", 0), 2) << "rounded half to even";
  saver.Clear();
  EXPECT_FALSE(saver.hasKey("Key"));
}
