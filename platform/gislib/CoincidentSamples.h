#pragma once
#include "platform/gislib/SampleData.h"

#include <memory>

// Two samples at one place make a kriging system singular: every block whose
// neighbourhood holds both would silently go missing. Samples at one place with the
// same value carry no more information than one of them and are kept once; samples at
// one place with different values contradict each other, and the call refuses them
// with the place and the values, so that the analyst can resolve the duplicates first.
namespace gislib {

// The samples with each group of coincident equal-valued samples reduced to its first
// member (file order is kept). Returns the given set itself when nothing was merged,
// and the set made before when called again with the same set, so that the neighbour
// search built for it is reused. Throws InputError for coincident samples whose values
// differ.
std::shared_ptr<const SampleSet> WithoutCoincidentSamples(std::shared_ptr<const SampleSet> samples);

} // namespace gislib
