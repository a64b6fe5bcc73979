/*
 * Runs a check and turns its Refused exception alone into a message and false; other exceptions
 * reach the caller.
 */
#include "risklib/common/RefusalTold.h"

#include "risklib/common/LibraryMessage.h"
#include "risklib/common/OutsideTableCheck.h"

namespace plova {

bool AcceptedOrTold(const std::function<void()> &check) {
  try {
    check();
    return true;
  } catch (const outsidetables::Refused &refusal) {
    Inform(refusal.what());
    return false;
  }
}

} // namespace plova
