#pragma once
// The standard grid design: one new sample (or core) at the centre of every block of the
// standard sample grid that the current layer includes, at the layer's top, middle or
// bottom.
#include "main/model/producers/PictureState.h"

class clsErrorReport;
class clsStandardSampleDesignParameters;

namespace design {

// The depth of the sample depth rule: 0 the layer's ZMinimum, 1 the middle, 2 ZMaximum.
double StandardGridSampleDepth(long rule, double zMinimum, double zMaximum);

// Leaves the new locations in the results' new-sample arrays and the samples' include flags
// and values for the picture; tells the analyst the number of included blocks.
void CalculateStandardGridSampleDesign(const producers::PictureInputs &inputs, bool coreSamples,
                                       const clsStandardSampleDesignParameters &standard,
                                       producers::PictureResults &results, bool &success,
                                       clsErrorReport &errors);

} // namespace design
