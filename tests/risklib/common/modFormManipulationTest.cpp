/*
 * Checks the validators that clean up what a user typed, and the arithmetic that centres a window.
 * A validator rewrites the text in place, sets a flag and may raise a prompt, so the cases look at
 * these three results together. Each table row gets its own responder, which keeps the prompts of
 * one entry out of the next.
 */
#include "risklib/common/modFormManipulation.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/forms/ScriptedResponder.h"

namespace {

using namespace modFormManipulation;

// One entry before and after validation: shown is the text the validator must leave behind, which
// for an accepted entry can still differ from typed, as "007" becomes "7".
struct Entry {
  std::string typed, shown;
  bool ok;
  bool message;
};

// Holds the field name "Koc" and the wording of message kind 1, so it matches only calls made with
// both.
const std::string kNonNegative1 = "Koc value is non-numeric or less than zero.  It was not stored: the value "
                                  "stored before is kept.  Either enter a positive "
                                  "value or, if the value is unknown, leave it blank.";

TEST(EntryChecks, NonNegativeEntries) {
  for (const Entry &e :
       {Entry{"", "", true, false}, Entry{"007", "7", true, false}, Entry{"1.50", "1.5", true, false},
        Entry{"0", "0", true, false}, Entry{"-3", "", false, true}, Entry{"abc", "", false, true}}) {
    SCOPED_TRACE(e.typed);
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    std::string text = e.typed;
    bool ok = !e.ok;
    ValidateNonNegativeEntry(text, "Koc", ok, 1);
    EXPECT_EQ(text, e.shown);
    EXPECT_EQ(ok, e.ok);
    EXPECT_EQ(responder.promptTexts(),
              e.message ? QStringList{QString::fromStdString(kNonNegative1)} : QStringList{});
  }
}

TEST(EntryChecks, NonNegativeMessageKinds) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  bool ok = true;
  for (long kind : {2, 3}) {
    // Set anew for each kind, because the call before has emptied it.
    std::string text = "-1";
    ValidateNonNegativeEntry(text, "Kd", ok, kind);
    EXPECT_EQ(text, "");
    EXPECT_FALSE(ok);
  }
  ASSERT_EQ(responder.promptTexts().size(), 1) << "kind 3 empties the text without a message";
  EXPECT_TRUE(
      responder.promptTexts()[0].startsWith("Kd value is non-numeric or less than zero.  It has been reset "
                                            "to a blank value or its previous value."));
  EXPECT_TRUE(responder.promptTexts()[0].endsWith("if it is a required part of the pathway calculation."));
}

TEST(EntryChecks, NumericAndFractionEntries) {
  struct Case {
    bool fraction;
    Entry entry;
  } cases[] = {{false, {"-1", "-1", true, false}}, {false, {"-5", "-5", true, false}},
               {false, {"x", "", false, true}},    {true, {"0", "0", true, false}},
               {true, {"1", "1", true, false}},    {true, {".5", "0.5", true, false}},
               {true, {"1.5", "0", false, true}},  {true, {"-0.1", "0", false, true}},
               {true, {"half", "0", false, true}}, {true, {"", "", true, false}}};
  // The two validators refuse differently: a bad number leaves an empty text, a bad fraction
  // leaves "0". A blank fraction is accepted and stays blank, and both ends of the range, 0 and 1,
  // pass.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.entry.typed);
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    std::string text = c.entry.typed;
    bool ok = !c.entry.ok;
    if (c.fraction)
      ValidateFractionEntry(text, "Fraction", ok);
    else
      ValidateNumericEntry(text, "Depth", ok);
    EXPECT_EQ(text, c.entry.shown);
    EXPECT_EQ(ok, c.entry.ok);
    // Stops the test on a wrong count, since the check below reads element 0.
    ASSERT_EQ(responder.promptTexts().size(), c.entry.message ? 1 : 0);
    if (c.entry.message)
      EXPECT_TRUE(responder.promptTexts()[0].startsWith(
          c.fraction ? "Fraction value is non-numeric or outside the range of zero to one.  It has been "
                       "reset to zero"
                     : "Depth value is non-numeric.  It was not stored: the value stored before is kept."));
  }
}

TEST(CenteredOnScreen, AWindowLargerThanTheScreenStartsAtItsEdge) {
  // Each offset is half the space left over: (15360 - 5190) / 2 = 5085 and (11520 - 1710) / 2 =
  // 4905.
  const Position centred = CenteredOnScreen(15360, 11520, 5190, 1710);
  EXPECT_EQ(centred.left, 5085);
  EXPECT_EQ(centred.top, 4905);
  const Position tall = CenteredOnScreen(15360, 11520, 5190, 20000);
  // Half the leftover would be (11520 - 20000) / 2 = -4240, which is held at 0; the horizontal
  // offset is unaffected.
  EXPECT_EQ(tall.top, 0);
  EXPECT_EQ(tall.left, 5085);
}

} // namespace
