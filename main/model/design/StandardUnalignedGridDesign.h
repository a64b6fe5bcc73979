#pragma once
// The standard unaligned grid sample design: one random point in every included block of
// the current layer of the design grid. A positive seed always gives the same design; the
// blank seed (-999) continues the program's running random sequence.
#include "main/model/producers/PictureState.h"

class clsErrorReport;
class clsGridDefinition;

namespace modGeneralModeling {

// A producer here that gives a bool gives true when its picture was made; otherwise the
// failure is in the error record.
// The most draws for the point of one block; a block that admits no point within them
// ends the design with a message instead of drawing for ever.
inline constexpr long kMostDrawsPerBlock = 10000;

// Leaves the new locations in the results' new-sample arrays and the samples' include
// flags and values for the picture; their number is told to the analyst.
[[nodiscard]] bool
CalculateStandardUnalignedGridSampleDesign(const producers::PictureInputs &inputs, bool designCoreSamples,
                                           const clsGridDefinition &designGrid, long randomSeed,
                                           producers::PictureResults &results, clsErrorReport &errors);

} // namespace modGeneralModeling
