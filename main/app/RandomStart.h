#pragma once
// The process's random sequence at start: the designs drawn without a seed of the analyst's
// differ from run to run, while a typed seed restarts the sequence and repeats its design.
#include "platform/vbrt/Random.h"

namespace app {

// Mixes the clock (seconds since local midnight, as the runtime's Timer gives them) into the
// random sequence; called once, when the program starts.
void StartTheRandomSequence(float clock = vbrt::Timer());

} // namespace app
