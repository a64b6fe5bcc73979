#pragma once
// Whether an analysis type can be run on the samples of a medium; the analysis type list
// and the command state both ask it.

namespace kova::analyses {

bool MediaTypeAndAnalysisTypeAreCompatible(long mediaId, long analysisType);

} // namespace kova::analyses
