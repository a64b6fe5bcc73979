/*
 * Checks the error numbers, the composed descriptions and the debug-mode announcement of
 * Oxel3DErrors. The tests raise through Raised, which hands the thrown error back as a value, and
 * a scripted responder stands in for the user at the message box.
 */
#include <gtest/gtest.h>

#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/util/Oxel3DErrors.h"

using namespace oxel;

namespace {
class FakeControl : public ErrorRaisingControl {
public:
  explicit FakeControl(bool debug) : mDebug(debug) {}
  bool DebugMode() const override { return mDebug; }
  std::string getErrorMessage(long number) const override { return Oxel3DErrors::ErrorListText(number); }

private:
  bool mDebug;
};

// Uses ADD_FAILURE because FAIL returns without a value, which a function with a result cannot do.
// If nothing is thrown, the caller gets an error numbered 0 and its own checks go on.
vbrt::RtError Raised(long number, const std::string &source, const std::string &message) {
  try {
    Oxel3DErrors::RaiseControlError(number, source, message);
  } catch (const vbrt::RtError &error) {
    return error;
  }
  ADD_FAILURE() << "nothing raised";
  return vbrt::RtError(0, {});
}
} // namespace

TEST(Oxel3DErrors, TheNumbersAreTheObjectErrorBasePlus513To518) {
  // The 32-bit cast makes the base negative, -2147221504; adding 513 gives -2147220991. Without it
  // a 64-bit long would hold a positive number.
  const long base = static_cast<long>(static_cast<std::int32_t>(0x80040000u));
  EXPECT_EQ(ERR_ARRAY_HAS_WRONG_DIMENSIONS, base + 513);
  EXPECT_EQ(ERR_ARRAY_HAS_WRONG_DIMENSIONS, -2147220991);
  EXPECT_EQ(ERR_INCONSISTENT_ARRAY_DIMENSIONS, base + 518);
  EXPECT_EQ(ERR_INCONSISTENT_ARRAY_DIMENSIONS, -2147220986);
}

TEST(Oxel3DErrors, TheDescriptionJoinsTheFixedTextAndTheDetail) {
  struct Case {
    long number;
    const char *source, *message, *description;
  };
  // The parts are joined by a bare ";", so the space in the first case comes from the message
  // itself. The second number has no fixed text, which leaves the semicolon in front.
  for (const Case &c :
       {Case{ERR_ILLEGAL_GRID_SETUP_PARAMETER, "Oxel3D", " xDelta must be nonzero",
             "Illegal grid setup parameter; xDelta must be nonzero"},
        Case{ERR_INCONSISTENT_ARRAY_DIMENSIONS, "PointGroup",
             "x,y,z and value arrays do not all have the same lower bound",
             ";x,y,z and value arrays do not all have the same lower bound"},
        Case{ERR_ARRAYS_NOT_CONSISTENT_WITH_GRID, "Oxel3D",
             "Value array has upper bound of 199, expected 200",
             "Array is not consistent with the grid;Value array has upper bound of 199, expected 200"}}) {
    SCOPED_TRACE(c.description);
    const vbrt::RtError error = Raised(c.number, c.source, c.message);
    EXPECT_EQ(error.Number(), c.number);
    EXPECT_EQ(error.Source(), c.source);
    EXPECT_EQ(error.Description(), c.description);
  }
}

TEST(Oxel3DErrors, OnlyADebugModeControlAnnouncesTheRaise) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped(responder);
  FakeControl quiet(false), debug(true);
  Oxel3DErrors::setCurrentControl(&quiet);
  Raised(ERR_ILLEGAL_GRID_SETUP_PARAMETER, "Oxel3D", " xDelta must be nonzero");
  EXPECT_TRUE(responder.promptTexts().isEmpty());

  // The answer has to be queued before the raise, which shows the message box; the quiet raise
  // above needed none.
  responder.queueMessage(forms::vbOK);
  Oxel3DErrors::setCurrentControl(&debug);
  Raised(ERR_ILLEGAL_GRID_SETUP_PARAMETER, "Oxel3D", " xDelta must be nonzero");
  // The current control is a pointer to a local object, so it is cleared before the ASSERT below
  // can leave the test early.
  Oxel3DErrors::setCurrentControl(nullptr);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  // Source and description run together without a separator, as in "Oxel3DIllegal".
  EXPECT_EQ(responder.promptTexts().front().toStdString(),
            "Debug mode: About to call raise error: -2147220989, Oxel3DIllegal grid setup parameter; xDelta "
            "must be "
            "nonzero");
}
