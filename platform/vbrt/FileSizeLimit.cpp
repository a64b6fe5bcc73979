/*
 * Reads the current disposition of SIGXFSZ first and switches it to ignored only where it is still
 * the default.
 */
#include "platform/vbrt/FileSizeLimit.h"

#include <csignal>

namespace vbrt {

void KeepRunningPastTheFileSizeLimit() {
  struct sigaction current {};
  if (::sigaction(SIGXFSZ, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
    return;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

} // namespace vbrt
