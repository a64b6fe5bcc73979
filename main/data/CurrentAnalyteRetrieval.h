#pragma once
// Fills the program-wide current analyte arrays with one contaminant's samples, the way
// a new data query and the pooled checks need them.

namespace kova {
class Feedback;
}

namespace modDatabaseOperations {

// Retrieves the samples of contaminant `contaminantNumber` under the current data query
// (duplicates resolved) from the open project into modGlobalVariables::gCurrentAnalyte,
// with their labels, every sample included; sets their number (glNumberOfData) and the
// 3D data flag from their spread in depth. Raises error 91 when no project or no query is
// set up. The resolution of duplicate groups tells its progress to the feedback.
void RetrieveCurrentAnalyteSamples(long contaminantNumber, kova::Feedback &feedback);

} // namespace modDatabaseOperations
