/*
 * Hands a producer's finished arrays over to the program-wide results, field by field, and leaves
 * a result alone when the producer did not set it.
 */
#include "main/model/producers/PictureState.h"

namespace producers {

namespace {
// An optional that holds an empty vector still counts as written and clears the earlier array.
template <class T> void Take(std::optional<T> &from, T &to) {
  if (from)
    to = std::move(*from);
}
} // namespace

void CommitOutputs(PictureOutputs &&outputs, PictureResults &results) {
  Take(outputs.plottedValues, results.plottedValues);
  Take(outputs.dataIncluded, results.dataIncluded);
  Take(outputs.blockValues, results.blockValues);
  Take(outputs.blockVariances, results.blockVariances);
  Take(outputs.blockEstimates, results.blockEstimates);
  Take(outputs.blockIncluded, results.blockIncluded);
  Take(outputs.dataScreenFlags, results.dataScreenFlags);
  Take(outputs.requiredNumberOfSamples, results.requiredNumberOfSamples);
  Take(outputs.newSampleEastings, results.newSampleEastings);
  Take(outputs.newSampleNorthings, results.newSampleNorthings);
  Take(outputs.newSampleDepths, results.newSampleDepths);
}

} // namespace producers
