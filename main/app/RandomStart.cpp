/*
 * Widens the given clock value and hands it to vbrt::Randomize.
 */
#include "main/app/RandomStart.h"

namespace app {

void StartTheRandomSequence(float clock) {
  vbrt::Randomize(static_cast<double>(clock));
}

} // namespace app
