#pragma once
// What the DXF driver does not check in a drawing's text before the overlay takes its lines:
// every number of the drawing's entities and blocks must be a finite number a site can
// have (coordinates, radii, sizes and scales no further than kLargestDXFCoordinate from 0),
// and the file must not end in the middle of a section (a file cut off by a failed copy or
// download). Binary DXF files are left to the driver.
#include <string>

namespace gis {

inline constexpr double kLargestDXFCoordinate = 1e12;

// What is wrong with the text of the DXF file open at `fd` (read from its start), naming the
// line; empty when nothing is.
std::string DXFTextProblem(int fd);

} // namespace gis
