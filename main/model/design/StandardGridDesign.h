#pragma once
// The standard grid design: one new sample (or core) at the centre of every block of the
// standard sample grid that the current layer includes, at the layer's top, middle or
// bottom.
#include "main/model/producers/PictureState.h"

class clsErrorReport;
class clsStandardSampleDesignParameters;

namespace design {

// A producer here that gives a bool gives true when its picture was made; otherwise the
// failure is in the error record.
// The depth of the sample depth rule: 0 the layer's ZMinimum, 1 the middle, 2 ZMaximum.
double StandardGridSampleDepth(long rule, double zMinimum, double zMaximum);

// Leaves the new locations in the results' new-sample arrays and the samples' include flags
// and values for the picture; tells the analyst the number of included blocks.
[[nodiscard]] bool CalculateStandardGridSampleDesign(const producers::PictureInputs &inputs, bool coreSamples,
                                                     const clsStandardSampleDesignParameters &standard,
                                                     producers::PictureResults &results,
                                                     clsErrorReport &errors);

} // namespace design
