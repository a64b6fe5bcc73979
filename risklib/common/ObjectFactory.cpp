/*
 * Raises error 429 with the class name in its text, ending the attempt to make it.
 */
#include "risklib/common/ObjectFactory.h"

#include <string>

#include "platform/vbrt/RtError.h"

namespace plova {

void RaiseWindowsNotInstalled(const char *className) {
  vbrt::Raise(429,
              std::string(className) + " cannot be made: the windows of the risk library are not installed");
}

} // namespace plova
