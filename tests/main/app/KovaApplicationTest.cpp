/*
 * Runs callables through app::DeliverGuarded while a scripted responder records the prompts: a
 * plain answer must come back unchanged and silent, an escaping exception must become false plus
 * one prompt.
 */
#include "main/app/KovaApplication.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"

namespace {

TEST(KovaApplication, AnEventHandledWithoutErrorPassesItsAnswerOnSilently) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  EXPECT_TRUE(app::DeliverGuarded([] { return true; }));
  EXPECT_FALSE(app::DeliverGuarded([] { return false; }));
  // Covers both calls above, so an answer of false is not mistaken for a failure.
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// What a command may raise past its own handling, and what the analyst is told of it.
TEST(KovaApplication, AnErrorEscapingACommandIsReportedAndTheProgramGoesOn) {
  struct Case {
    std::function<bool()> deliver;
    const char *told;
  };
  // The explicit bool is needed: a lambda that only throws deduces void, which
  // std::function<bool()> rejects.
  const Case cases[] = {
      {[]() -> bool { throw std::bad_alloc(); }, "not enough memory"},
      {[]() -> bool { vbrt::Raise(3043, "Disk or network error."); }, "Disk or network error."},
      {[]() -> bool { throw std::out_of_range("vector index"); }, "vector index"},
  };
  for (const Case &c : cases) {
    // Made anew for each case, so the count of one is that case's own.
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    EXPECT_FALSE(app::DeliverGuarded(c.deliver)) << c.told;
    // Fatal, because the checks below index the first prompt.
    ASSERT_EQ(responder.promptTexts().size(), 1) << c.told;
    EXPECT_TRUE(responder.promptTexts()[0].contains(c.told)) << c.told;
    EXPECT_TRUE(responder.promptTexts()[0].contains("not completed")) << c.told;
  }
}

} // namespace
