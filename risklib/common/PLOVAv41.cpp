/*
 * Hands out a string literal, which callers must not free.
 */
#include "risklib/common/PLOVAv41.h"

namespace plova {
const char *LibraryName() {
  return "PLOVAv41";
}
} // namespace plova
