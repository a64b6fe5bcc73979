// Every test of the main program starts on a fresh session: what one test retrieved, drew
// or set is never what the next one finds, whichever order they run in.
#include <gtest/gtest.h>

#include "main/core/Session.h"

namespace {

class FreshSession : public ::testing::EmptyTestEventListener {
public:
  void OnTestStart(const ::testing::TestInfo &) override { kova::CurrentSession() = kova::Session(); }
};

const bool gListening = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSession);
  return true;
}();

} // namespace
