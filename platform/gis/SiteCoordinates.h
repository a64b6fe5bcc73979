#pragma once
// How far from 0 a coordinate of an overlay may lie: no site reaches so far, so a number beyond
// it in a drawing or a shape file is damage, not a place.
namespace gis {

inline constexpr double kLargestSiteCoordinate = 1e12;

} // namespace gis
