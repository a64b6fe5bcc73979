/*
 * Holds the single program-wide copy of the canvas editing state and its reset, which swaps in a
 * new sample collection, so a holder of the old pointer keeps the old samples.
 */
#include "main/core/CanvasEditingState.h"

#include "main/core/clsUserSample.h"

namespace modGlobalVariables {

bool gbNewPolygonInProgress = false;
long glSelectedVertexID = 0;
long glVertexInsertionLine = -1;
double gdVertexInsertionX = 0;
double gdVertexInsertionY = 0;
std::shared_ptr<colUserSamples> gcolUserSamples = std::make_shared<colUserSamples>();
std::vector<long> galNewSampleCoreIDs;

void ResetCanvasEditingState() {
  gbNewPolygonInProgress = false;
  glSelectedVertexID = 0;
  glVertexInsertionLine = -1;
  gcolUserSamples = std::make_shared<colUserSamples>();
  galNewSampleCoreIDs.clear();
}

} // namespace modGlobalVariables
