#pragma once
// Program-wide state of the plot window's canvas tools that the command state rules and
// the step forms read: a new shape in progress, the picked vertex of the shape under edit,
// the judgmental design's hand-placed samples and the core ids of the new samples. Reset
// with the rest of the program-wide state.
#include <memory>
#include <vector>

class colUserSamples;

namespace modGlobalVariables {

// Set from the press that starts a new shape on the canvas until the shape is finished or
// dropped.
extern bool gbNewPolygonInProgress;
// The vertex (or ellipse handle) of the shape under edit picked by the last press; 0 none.
extern long glSelectedVertexID;
// The side of the shape under edit at which the analyst asked for a new vertex (the right
// press that opened the polygon menu), and where that press was; -1 none.
extern long glVertexInsertionLine;
extern double gdVertexInsertionX;
extern double gdVertexInsertionY;
// The judgmental design's hand-placed samples being shown or edited (never null after a
// reset).
extern std::shared_ptr<colUserSamples> gcolUserSamples;
// The core id of each new sample location (1-based, like the new-sample arrays).
extern std::vector<long> galNewSampleCoreIDs;

// Back to no shape in progress, no vertex picked or asked for and an empty sample
// collection.
void ResetCanvasEditingState();

} // namespace modGlobalVariables
