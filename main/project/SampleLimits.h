#pragma once
// The largest magnitudes a sample may hold. A coordinate of 1e10 lies 250 times the Earth's
// circumference from its origin in metres (a quarter of it in millimetres); a value of 1e15
// is a whole sample in parts per quadrillion. Beyond them a number is a mistake, and the
// estimation's distances and variances would leave the range of a double: the import refuses
// such a number, and the open refuses a project whose samples hold one.

namespace modDatabaseOperations {

constexpr double kLargestCoordinate = 1e10;
constexpr double kLargestSampleValue = 1e15;

} // namespace modDatabaseOperations
