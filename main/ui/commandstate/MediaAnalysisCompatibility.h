#pragma once
// Whether an analysis type can be run on the samples of a medium; the analysis type list
// and the command state both ask it.

namespace commandstate {

bool MediaTypeAndAnalysisTypeAreCompatible(long mediaId, long analysisType);

} // namespace commandstate
