#pragma once
// The box the samples of a project fill.

namespace modDatabaseOperations {

// The smallest and largest easting, northing and depth of the samples stored.
struct SampleBounds {
  double minimumEasting = 0, maximumEasting = 0;
  double minimumNorthing = 0, maximumNorthing = 0;
  double minimumDepth = 0, maximumDepth = 0;
};

} // namespace modDatabaseOperations
