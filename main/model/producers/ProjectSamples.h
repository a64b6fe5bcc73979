#pragma once
// A contaminant's samples of the project open in a session under its data query, for the
// computations that need another contaminant's samples than the current one's.
#include "main/model/estimation/EstimationContext.h"

namespace kova {
class Session;
}

namespace model {

// 1-based arrays; none for a contaminant the project does not hold. `spreadInDepth` tells
// whether the samples lie at more than one depth. A failed retrieval raises vbrt::RtError.
void RetrieveProjectSamples(const kova::Session &session, long contaminant, estimation::SampleArrays &samples,
                            bool &spreadInDepth);

} // namespace model
